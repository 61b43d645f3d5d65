#include "records/CWellParam.h"

#include "records/XmlHelper.h"

#include <QDebug>
#include <QObject>

namespace {
const QString kElement = QStringLiteral("WellParam");
constexpr int kStartWellType = 0; // storm water inlet
constexpr int kEndWellType = 11; // others
} // namespace

CWellParam::CWellParam()
{
    Init(QString(), true);
}

void CWellParam::Init(const QString& strNum, bool bFirst)
{
    strWellNum = strNum;
    nWellType = bFirst ? kStartWellType : kEndWellType;
    nWellMeterial = 0;
    nWellLidMeterial = 0;
    WellDefectType = nWellType;
    strWellDefect.clear();
}

void CWellParam::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    QDomElement record = doc.createElement(kElement);
    VisitFields(*this, XmlFieldWriter(doc, record));
    parent.appendChild(record);
    qDebug() << "m_nWellDefectType:" << WellDefectType;
}

bool CWellParam::LoadFromXml(const QDomElement& elem)
{
    Init(QString(), true);
    VisitFields(*this, XmlFieldReader(elem));
    return true;
}

QStringList CWellParam::GetWellTypeList()
{
    return {QObject::tr("Storm water inlet"), QObject::tr("Inspection well"), QObject::tr("Continuous concealed well"),
            QObject::tr("Overflow well"),     QObject::tr("Drop well"),       QObject::tr("Trapped well"),
            QObject::tr("Flushing well"),     QObject::tr("Silt well"),       QObject::tr("Gate well"),
            QObject::tr("Tide gate well"),    QObject::tr("Inverted siphon"), QObject::tr("Others")};
}

QString CWellParam::GetWellTypeText() const
{
    const QStringList types = GetWellTypeList();
    return types.value(nWellType, types.first());
}
