#pragma once

#include <QString>

// One person who inspects or reports, as the system settings keep it: five
// text fields in the local code page (see LocalCodeText.h), zero-filled.
struct PersonInfo
{
    static constexpr int FieldSize = 40;

    char Name[FieldSize] = {};
    char Type[FieldSize] = {};
    char No[FieldSize] = {};
    char CardID[FieldSize] = {};
    char TelNo[FieldSize] = {};

    // Every field with its element name, in the stored order.
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit)
    {
        visit(QStringLiteral("Name"), self.Name);
        visit(QStringLiteral("Type"), self.Type);
        visit(QStringLiteral("No"), self.No);
        visit(QStringLiteral("CardID"), self.CardID);
        visit(QStringLiteral("TelNo"), self.TelNo);
    }
};
