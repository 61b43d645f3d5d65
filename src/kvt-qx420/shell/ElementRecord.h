#pragma once

#include <cstring>

// Kinds of record on the people and equipment pages.
enum ElementKind { PersonKind = 0, EquipmentKind = 1 };

// One person or piece of equipment as the people and equipment pages edit
// it: the five text fields both records share, in their stored order (name,
// type, number, card ID, then telephone or manufacturer), each in the local
// code page and ended by a zero byte.
struct ElementRecord
{
    static constexpr int FieldCount = 5;
    static constexpr int FieldSize = 40;
    enum Field { Name, Type, No, CardID, Fifth };

    char fields[FieldCount][FieldSize] = {};

    template <class Record> static ElementRecord From(const Record& record)
    {
        static_assert(Record::FieldSize == FieldSize, "records share one field size");
        ElementRecord element;
        int field = 0;
        Record::VisitFields(record, [&element, &field](const auto&, const char* value) {
            std::memcpy(element.fields[field++], value, FieldSize);
        });
        return element;
    }

    template <class Record> Record To() const
    {
        Record record;
        int field = 0;
        Record::VisitFields(
            record, [this, &field](const auto&, char* value) { std::memcpy(value, fields[field++], FieldSize); });
        return record;
    }
};
