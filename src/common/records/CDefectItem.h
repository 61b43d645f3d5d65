#pragma once

#include "records/DefectParam.h"
#include "records/VectorGraphItem.h"

#include <QObject>
#include <QString>
#include <QTime>
#include <QVector>

// One found defect: when it was taken, its pictures, its description and the
// marks drawn on its picture. Held by value in lists, so it copies like a
// value; the QObject parent is never copied.
//
// The picture paths live in the description, because the acquisition
// program's defect text carries them; m_strOrgImgPath and m_strDefectImgPath
// name the same two texts, so the record and its description cannot disagree.
class CDefectItem : public QObject
{
public:
    explicit CDefectItem(QObject* parent = nullptr);
    CDefectItem(const CDefectItem& other);
    CDefectItem& operator=(const CDefectItem& other);

    void CopyFrom(const CDefectItem& other);

    // The time of day as "hh:mm:ss"; an unreadable text gives a null time.
    QString GetCurTime() const;
    void SetCurTime(const QString& strTime);

    // The marked picture is the unmarked one's name with "-Defect.png" in
    // place of its four-character suffix.
    void SetOrgImgPath(const QString& path);
    void SetDefectImgPath(const QString& path);

    // The marks as a "VectorGrapth" document, one element per item in
    // drawing order; items of a type without element are left out.
    QString toXMLString() const;
    // Replaces the marks by those of a "VectorGrapth" text; false, with the
    // marks unchanged, for any other text.
    bool fromXMLString(const QString& text);

    // Second of the recording at which the defect was taken; the defect's key
    // in the inspection file. Set by whoever creates the record.
    int nTimeIndex = 0;
    QTime m_CurTime;
    DefectParam m_DefectParam;
    QString& m_strOrgImgPath;
    QString& m_strDefectImgPath;
    QVector<VectorGraphItem> m_VectorGrapth;
};
