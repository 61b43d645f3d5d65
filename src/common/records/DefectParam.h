#pragma once

#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>

// The description of one defect: kind, property, grade, position, remark.
//
// Both programs keep the same ten members; they differ in defaults and in the
// tail of the XML element. A new acquisition record describes kind 0 with its
// definition as remark, ready for the judging dialog; a new report record
// describes no defect (kind and property -1). Behind the remark the
// acquisition program writes the defect's two picture paths, the report
// program the interpretation date and the pixel ratio.
class DefectParam
{
public:
    DefectParam();

    // Appends "DefectParam" to `parent`.
    void SaveToXml(QDomDocument& doc, QDomNode& parent) const;
    // Reads the first "DefectParam" at any depth below `elem`; false, with
    // the record unchanged, when there is none.
    bool LoadFromXml(const QDomElement& elem);

    // The record inside a "DefectParam" root, as the inspection file keeps
    // it. Reading first resets the description to a new record's values (the
    // picture paths stay) and refuses any other root.
    QString toXMLString() const;
    bool fromXMLString(const QString& text);

    // The sixteen kind names, index = kind: the catalogue's Chinese names,
    // or English ones where the program's source texts are English.
    static QStringList GetDefectNames();
    // The catalogue's definition and grade texts (mildest first) of a kind;
    // empty for a kind above 15.
    static QString GetDefectDefinition(unsigned int kind);
    static QStringList GetDefectLevelTexts(unsigned int kind);

    // Display texts of the report program.
    QString GetDefectNameText() const;
    QString GetDefectPropertyText() const;
    QString GetDefectLevelText() const;
    QString GetDefectPositionText() const;

    // The assessment scores of a kind, grade 1 first; empty for a kind
    // outside 0..15.
    static QList<float> GetScoreList(int nKind);
    // Score of this defect by its kind and grade; 0 for a kind or grade
    // outside the score table.
    float GetDefectScore() const;

    int DefectName; // kind 0..15; -1 no defect
    int DefectProperty; // 0 structural, 1 functional, -1 unset
    int DefectLevel = 0; // grade index 0..3 for grades 1..4
    float fDistance = 0; // metres along the section
    float fLength = 0; // metres
    int nRingStart = 0; // clock position where the defect begins
    int nRingEnd = 0; // clock position where it ends
    QString strRemark;
    QString strInterpretDate; // report program's XML
    float fRadioPixelLengthMM = 1.0f; // report program's XML
    // The defect's pictures. The acquisition program's XML carries them; the
    // defect record (CDefectItem) shows them under its own names.
    QString m_strOrgImgPath;
    QString m_strDefectImgPath;

private:
    void ResetDescription();
    bool HasKnownKind() const;

    template <class Self, class Visit> static void VisitStoredFields(Self& self, Visit&& visit);
};
