#pragma once

#include <QDomDocument>
#include <QDomElement>

#include <array>

// The switches of a project's data export: which parts are written, which
// folder levels are made and how the exported files are named. Kept in the
// user settings as "DataExportParam", one child per switch; the export
// dialog also hands them around as an array.
class CDataExportParam
{
public:
    static constexpr int FieldCount = 11;
    // The array form ends in one spare switch, always false.
    static constexpr int ArraySize = FieldCount + 1;
    using Array = std::array<bool, ArraySize>;

    void SetDefault();

    Array ToArray() const;
    // Field i := values[i] for first <= i < first + count, up to the last
    // field; `values` is indexed like the array form, not from `first`.
    void SetFromArray(const bool* values, int first, int count);

    // Appends "DataExportParam" as the last child of `parent`.
    void SaveToXml(QDomDocument& doc, QDomElement& parent) const;
    // Each switch from the first element of its name below `element`: exactly
    // "true" sets it, any other text clears it, a missing or empty one keeps it.
    void LoadFromXml(const QDomElement& element);

    bool bProReport = true;
    bool bInterpretation = true;
    bool bSection = false;
    bool bVideo = true;
    bool bImage = true;
    bool bSegmentImage = false;
    bool bHasPro = true;
    bool bHasRoad = true;
    bool bHasPipeType = true;
    bool bHasPipeNum = true;
    bool bHasDate = false;

private:
    // Every switch in its stored order, which is also its index in the array.
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit);
};
