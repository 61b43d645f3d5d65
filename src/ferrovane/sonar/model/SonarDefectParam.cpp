/*
 * Holds one defect entry and supplies the names, definitions and grade texts of defect kinds from
 * the shared catalogue, except that rupture takes the sonar's own definition. A kind outside the
 * catalogue gives the normal-state text as its definition and no grade texts. The entry is written
 * as a "DefectParam" element and read back field by field.
 */
#include "sonar/model/SonarDefectParam.h"

#include "records/DefectCatalogue.h"
#include "records/XmlDocumentHelper.h"
#include "records/XmlHelper.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

const QString kElement = QStringLiteral("DefectParam");

// The marker only registers the text for translation; it is translated where it is used, so the
// current language applies.
const char* const kNormalState = QT_TRANSLATE_NOOP("QObject", "正常：未发现缺陷，管道状态良好。");
// The sonar names a rupture by its cause alone, without the catalogue's forms.
const char* const kRuptureDefinition =
    QT_TRANSLATE_NOOP("QObject", "破裂：管道的外部压力超过自身的承受力致使管子发生破裂。");
constexpr int kRupture = 0;

// Deposition, scaling, corrosion, hidden branch connection, deformation,
// rupture: the order the entry dialog offers them in.
const QList<int> kDetectableKinds = {10, 11, 2, 7, 1, 0};

bool isKnownKind(int kind)
{
    return kind >= 0 && kind < static_cast<int>(DefectCatalogue::KindCount);
}

} // namespace

SonarDefectParam::SonarDefectParam()
{
    SetDefault();
}

void SonarDefectParam::SetDefault()
{
    m_strOrgImgPath.clear();
    m_strDefectImgPath.clear();
    // -1 stands for no defect chosen; isKnownKind rejects it, so its definition is the
    // normal-state text.
    DefectName = -1;
    DefectProperty = 0;
    DefectLevel = 0;
    fDistance = 0;
    fLength = 0;
    nRingStart = 0;
    nRingEnd = 0;
    strRemark = QCoreApplication::translate("QObject", kNormalState);
    strListDefectName = DefectCatalogue::GetDefectNames();
    listDetectableDefect = kDetectableKinds;
}

QString SonarDefectParam::GetDefectDefinition(int kind)
{
    if (!isKnownKind(kind))
        return QCoreApplication::translate("QObject", kNormalState);
    if (kind == kRupture)
        return QCoreApplication::translate("QObject", kRuptureDefinition);
    return DefectCatalogue::GetDefectDefinition(static_cast<unsigned int>(kind));
}

QStringList SonarDefectParam::GetDefectLevelTexts(int kind)
{
    QStringList texts;
    if (!isKnownKind(kind))
        return texts;
    const QString grade = QCoreApplication::translate("QObject", "级");
    const QStringList descriptions = DefectCatalogue::GetDefectLevelTexts(static_cast<unsigned int>(kind));
    // Each description is numbered from 1: two descriptions give "1级:" and "2级:" followed by their
    // text.
    for (int i = 0; i < descriptions.size(); ++i)
        texts << QString::number(i + 1) + grade + QLatin1Char(':') + descriptions[i];
    return texts;
}

QString SonarDefectParam::toXMLString() const
{
    // The lambda appends one record element under the root RecordText hands it, with the stored
    // fields as XmlFieldWriter writes them.
    return RecordText(kElement, [this](QDomDocument& doc, QDomElement& root) {
        QDomElement record = doc.createElement(kElement);
        VisitStoredFields(*this, XmlFieldWriter(doc, record));
        root.appendChild(record);
    });
}

bool SonarDefectParam::LoadFromXml(const QDomElement& scope)
{
    // The element is "DefectParam", but the log names the record.
    QDomElement record;
    // On failure no field is read, so the entry keeps its current values.
    if (!ReadXmlElement(scope, kElement, record)) {
        qDebug() << "no tag SonarDefectParam";
        return false;
    }
    VisitStoredFields(*this, XmlFieldReader(record));
    return true;
}
