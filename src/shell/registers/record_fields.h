#pragma once
// How a register's record struct maps onto the stored fields of its table, written once and
// used both ways: reading the current record into the struct and writing the struct into a
// record being edited or appended.
//
//   const RecordFields<CounterpartyData> fields = RecordFields<CounterpartyData>()
//       .text("Symbol", &CounterpartyData::symbol)
//       .flag("Firma", &CounterpartyData::firma, Flag::TakNie)
//       .money("Rabat", &CounterpartyData::rabat);

#include <QString>

#include <functional>
#include <vector>

#include "engine/currency.h"
#include "engine/table.h"

namespace shell::registers {

// How a yes/no value is stored.
enum class Flag {
    TakNie,   // the texts "TAK" and "NIE"
    OneZero,  // the integers 1 and 0
    Boolean,  // a Boolean field
};

template <typename Record>
class RecordFields {
  public:
    using Reader = std::function<void(engine::Table&, Record&)>;
    using Writer = std::function<void(engine::Table&, const Record&)>;

    RecordFields& text(const QString& field, QString Record::*member) {
        return custom(
            [=](engine::Table& t, Record& r) { r.*member = t.fieldByName(field).asString(); },
            [=](engine::Table& t, const Record& r) { t.fieldByName(field).setString(r.*member); });
    }

    RecordFields& money(const QString& field, engine::Currency Record::*member) {
        return custom(
            [=](engine::Table& t, Record& r) { r.*member = t.fieldByName(field).asCurrency(); },
            [=](engine::Table& t, const Record& r) {
                t.fieldByName(field).setCurrency(r.*member);
            });
    }

    template <typename Integer>
    RecordFields& number(const QString& field, Integer Record::*member) {
        return custom(
            [=](engine::Table& t, Record& r) {
                r.*member = static_cast<Integer>(t.fieldByName(field).asInteger());
            },
            [=](engine::Table& t, const Record& r) { t.fieldByName(field).setInteger(r.*member); });
    }

    RecordFields& flag(const QString& field, bool Record::*member, Flag form) {
        return custom(
            [=](engine::Table& t, Record& r) {
                const engine::Field f = t.fieldByName(field);
                switch (form) {
                    case Flag::TakNie:
                        r.*member = f.asString() == QStringLiteral("TAK");
                        break;
                    case Flag::OneZero:
                        r.*member = f.asInteger() == 1;
                        break;
                    case Flag::Boolean:
                        r.*member = f.asBoolean();
                        break;
                }
            },
            [=](engine::Table& t, const Record& r) {
                engine::Field f = t.fieldByName(field);
                const bool on = r.*member;
                switch (form) {
                    case Flag::TakNie:
                        f.setString(on ? QStringLiteral("TAK") : QStringLiteral("NIE"));
                        break;
                    case Flag::OneZero:
                        f.setInteger(on ? 1 : 0);
                        break;
                    case Flag::Boolean:
                        f.setBoolean(on);
                        break;
                }
            });
    }

    // A field stored in another form than the struct keeps it.
    RecordFields& custom(Reader read, Writer write) {
        fields_.push_back({std::move(read), std::move(write)});
        return *this;
    }

    void read(engine::Table& table, Record& record) const {
        for (const auto& f : fields_)
            f.read(table, record);
    }
    Record read(engine::Table& table) const {
        Record record;
        read(table, record);
        return record;
    }
    // The cursor must be editing or appending.
    void write(engine::Table& table, const Record& record) const {
        for (const auto& f : fields_)
            f.write(table, record);
    }

  private:
    struct Mapped {
        Reader read;
        Writer write;
    };
    std::vector<Mapped> fields_;
};

}  // namespace shell::registers
