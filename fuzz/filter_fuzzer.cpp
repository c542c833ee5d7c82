// Filter expressions of cursors against a table with a field of every type: an expression either
// compiles, with one bound value for each placeholder of its SQL, or is refused with the engine's
// error.

#include "engine/error.h"
#include "engine/filter_expression.h"
#include "fuzz_input.h"

namespace {

engine::TableDef sampleTable() {
    using engine::FieldType;
    engine::TableDef def;
    def.name = QStringLiteral("proba");
    const struct {
        const char* name;
        FieldType type;
        int size;
    } fields[] = {
        {"Kod", FieldType::AutoInc, 0},   {"Aktywna", FieldType::Boolean, 0},
        {"Bajt", FieldType::Byte, 0},     {"Maly", FieldType::Int8, 0},
        {"Ilosc", FieldType::Int16, 0},   {"Slowo", FieldType::Word16, 0},
        {"Numer", FieldType::Int32, 0},   {"Duzy", FieldType::Word32, 0},
        {"Waga", FieldType::Single, 0},   {"Cena", FieldType::Currency, 0},
        {"Data", FieldType::DateTime, 0}, {"Nazwa", FieldType::String, 40},
        {"Symbol", FieldType::Text, 10},  {"Uwagi", FieldType::Memo, 0},
        {"Logo", FieldType::Picture, 0},  {"Zażółć", FieldType::String, 5},
    };
    for (const auto& f : fields)
        def.fields.append({QString::fromUtf8(f.name), f.type, f.size, {}});
    return def;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const engine::TableDef table = sampleTable();
    const fuzz::Input in = fuzz::inputOf(data, size);
    try {
        const engine::CompiledFilter filter = engine::compileFilter(in.text, table, in.switchOn(1));
        if (filter.sql.count(u'?') != filter.params.size())
            fuzz::fail("placeholders and bound values differ in number");
    } catch (const engine::Error&) {
    }
    return 0;
}
