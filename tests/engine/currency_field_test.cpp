/*
 * Tests that a Currency field refuses values it cannot hold, whether set as a double, a whole
 * number or text, and that the largest amounts read back exactly. Refusal must be an engine Error
 * with code BadValue; expectBadValue fails the test when the setter accepts the value. The last
 * test converts floating-point cells straight from a field definition, without a table.
 */
#include <limits>

#include "engine/cell.h"
#include "engine/error.h"
#include "engine_fixture.h"

using engine::Currency;
using engine::Error;
using engine::Table;
using namespace enginetest;

namespace {

void expectBadValue(const char* what, const std::function<void()>& f) {
    try {
        f();
        ADD_FAILURE() << what << ": accepted";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), Error::Code::BadValue) << what;
    }
}

// A Currency field definition used only to read cells directly, without a table.
const engine::FieldDef kAmount{"Netto", FieldType::Currency, 0, {}};

}  // namespace

using CurrencyFieldTest = EngineTest;

// An amount beyond what the field holds used to wrap to -922337203685478.
TEST_F(CurrencyFieldTest, RefusesAmountsItCannotHold) {
    db().createTable(peopleDef());
    Table t(db(), "people");
    t.open();
    t.append();
    t.fieldByName("Name").setString("Nowak");
    t.fieldByName("Amount").setFloat(12.5);
    t.post();

    // After the refused values, cancel drops the edit, so the field still holds 12.5, that is
    // 125000 units of a ten-thousandth.
    t.edit();
    expectBadValue("1e20", [&] { t.fieldByName("Amount").setFloat(1e20); });
    expectBadValue("-1e20", [&] { t.fieldByName("Amount").setFloat(-1e20); });
    expectBadValue(
        "NaN", [&] { t.fieldByName("Amount").setFloat(std::numeric_limits<double>::quiet_NaN()); });
    expectBadValue("whole 10^15", [&] { t.fieldByName("Amount").setInteger(1000000000000000); });
    expectBadValue("whole overflow", [&] {
        t.fieldByName("Amount").setInteger(std::numeric_limits<int64_t>::max());
    });
    expectBadValue("text 1e20", [&] { t.fieldByName("Amount").setString("1e20"); });
    t.cancel();
    EXPECT_EQ(t.fieldByName("Amount").asCurrency(), Currency::fromUnits(125000));
}

TEST_F(CurrencyFieldTest, KeepsTheLargestAmountsExactly) {
    db().createTable(peopleDef());
    Table t(db(), "people");
    t.open();
    t.append();
    // The text uses a decimal comma and is read exactly as the largest amount. asString writes a
    // point, and asInteger rounds the .5807 up to 922337203685478.
    t.fieldByName("Amount").setString("922337203685477,5807");
    t.post();
    EXPECT_EQ(t.fieldByName("Amount").asCurrency(), Currency::largest());
    EXPECT_EQ(t.fieldByName("Amount").asString(), "922337203685477.5807");
    EXPECT_EQ(t.fieldByName("Amount").asInteger(), 922337203685478);

    t.edit();
    t.fieldByName("Amount").setInteger(-922337203685477);
    t.post();
    EXPECT_EQ(t.fieldByName("Amount").asCurrency(), Currency::fromWhole(-922337203685477));
}

// A floating point value in a Currency column (older files) reads as its amount, or is
// refused when no amount holds it.
TEST(CurrencyCell, ReadsFloatingPointCells) {
    // 2.675 is read as the decimal it was typed as, giving 26750 units, and -0.00005 rounds away
    // from zero to -1 unit. Out-of-range and infinite cells are refused, also through
    // cellToVariant.
    EXPECT_EQ(engine::cellToCurrency(kAmount, engine::Cell{2.675}), Currency::fromUnits(26750));
    EXPECT_EQ(engine::cellToCurrency(kAmount, engine::Cell{-0.00005}), Currency::fromUnits(-1));
    for (double value : {1e20, -1e20, std::numeric_limits<double>::infinity()})
        expectBadValue("REAL", [&] { engine::cellToCurrency(kAmount, engine::Cell{value}); });
    expectBadValue("variant", [&] { engine::cellToVariant(kAmount, engine::Cell{1e20}); });
}
