#pragma once

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

// The defect found on one sonar frame: kind, property, grade, position,
// length, clock-position range and remark, with the kind names and the kinds
// a sonar can detect for the entry dialog.
class SonarDefectParam
{
public:
    SonarDefectParam();

    // Back to a new record; both lists are replaced, never extended.
    void SetDefault();

    // The kind's definition; the normal-state text for any value outside
    // 0..15, -1 (no defect) included.
    static QString GetDefectDefinition(int kind);
    // The kind's grade texts, mildest first, each as "1级:" and the text;
    // empty outside 0..15.
    static QStringList GetDefectLevelTexts(int kind);

    // A document of its own, as the sonar file keeps it per frame. The lists
    // are not written.
    QString toXMLString() const;
    // Reads the first "DefectParam" at any depth below `scope`; fields whose
    // element is missing keep their values.
    bool LoadFromXml(const QDomElement& scope);

    QString m_strOrgImgPath;
    QString m_strDefectImgPath;
    int DefectName = -1; // kind 0..15; -1 no defect
    int DefectProperty = 0; // 0 structural, 1 functional
    int DefectLevel = 0; // grade index 0..3 for grades 1..4
    float fDistance = 0; // metres along the pipe
    float fLength = 0; // metres
    int nRingStart = 0; // clock position where the defect begins
    int nRingEnd = 0; // clock position where it ends
    QString strRemark;
    QStringList strListDefectName; // names in kind order; not stored
    QList<int> listDetectableDefect; // kinds offered for a sonar; not stored

private:
    template <class Self, class Visit> static void VisitStoredFields(Self& self, Visit&& visit)
    {
        visit(QStringLiteral("DefectName"), self.DefectName);
        visit(QStringLiteral("DefectProperty"), self.DefectProperty);
        visit(QStringLiteral("DefectLevel"), self.DefectLevel);
        visit(QStringLiteral("fDistance"), self.fDistance);
        visit(QStringLiteral("fLength"), self.fLength);
        visit(QStringLiteral("nRingStart"), self.nRingStart);
        visit(QStringLiteral("nRingEnd"), self.nRingEnd);
        visit(QStringLiteral("strRemark"), self.strRemark);
        visit(QStringLiteral("m_strOrgImgPath"), self.m_strOrgImgPath);
        visit(QStringLiteral("m_strDefectImgPath"), self.m_strDefectImgPath);
    }
};
