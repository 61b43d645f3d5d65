/*
 * Holds one defect record that copies like a value although it derives from QObject: every
 * constructor binds the path references to the record's own description, copies go through
 * CopyFrom, and the marks move to and from XML text through the shared record helpers.
 */
#include "records/CDefectItem.h"

#include "records/XmlDocumentHelper.h"

namespace {
const QString kMarksRoot = QStringLiteral("VectorGrapth");
const QString kTimeFormat = QStringLiteral("hh:mm:ss");
const QString kMarkedSuffix = QStringLiteral("-Defect.png");
constexpr int kPictureSuffixLength = 4; // ".png", ".jpg"
} // namespace

CDefectItem::CDefectItem(QObject* parent)
    : QObject(parent)
    , m_strOrgImgPath(m_DefectParam.m_strOrgImgPath)
    , m_strDefectImgPath(m_DefectParam.m_strDefectImgPath)
{
}

// The references must point into this object's own description, not the other's, so they are bound
// here before CopyFrom copies the description's texts.
CDefectItem::CDefectItem(const CDefectItem& other)
    : QObject(nullptr)
    , m_strOrgImgPath(m_DefectParam.m_strOrgImgPath)
    , m_strDefectImgPath(m_DefectParam.m_strDefectImgPath)
{
    CopyFrom(other);
}

CDefectItem& CDefectItem::operator=(const CDefectItem& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

void CDefectItem::CopyFrom(const CDefectItem& other)
{
    // The description carries both picture paths.
    m_DefectParam = other.m_DefectParam;
    m_VectorGrapth = other.m_VectorGrapth;
    nTimeIndex = other.nTimeIndex;
    m_CurTime = other.m_CurTime;
}

QString CDefectItem::GetCurTime() const
{
    return m_CurTime.toString(kTimeFormat);
}

void CDefectItem::SetCurTime(const QString& strTime)
{
    m_CurTime = QTime::fromString(strTime, kTimeFormat);
}

void CDefectItem::SetOrgImgPath(const QString& path)
{
    m_strOrgImgPath = path;
    // Drops the last four characters, whatever they are: "a/b.jpg" gives "a/b-Defect.png"; a path
    // shorter than four, such as "ab", is kept whole and gives "ab-Defect.png".
    const int stemLength = path.size() >= kPictureSuffixLength ? path.size() - kPictureSuffixLength : path.size();
    m_strDefectImgPath = path.left(stemLength) + kMarkedSuffix;
}

void CDefectItem::SetDefectImgPath(const QString& path)
{
    m_strDefectImgPath = path;
}

QString CDefectItem::toXMLString() const
{
    return RecordText(kMarksRoot, [this](QDomDocument& doc, QDomElement& root) {
        for (const VectorGraphItem& item : m_VectorGrapth)
            item.SaveToXml(doc, root);
    });
}

bool CDefectItem::fromXMLString(const QString& text)
{
    return ReadRecordText(text, kMarksRoot, [this](const QDomElement& root) {
        m_VectorGrapth.clear();
        for (QDomElement elem = root.firstChildElement(); !elem.isNull(); elem = elem.nextSiblingElement()) {
            VectorGraphItem item;
            // An element the item cannot load is skipped, so one unknown mark does not make the
            // whole text fail.
            if (item.LoadFromXml(elem))
                m_VectorGrapth.append(item);
        }
    });
}
