/*
 * Builds the default system settings and moves them to and from a "SonarSysConfigParam" element.
 * Values and lists are visited in two separate passes. This lets loading correct the record step
 * after the values are read, and puts all lists after all values in the file. The reader and
 * writer subclasses add QStringList overloads that store each list as its entries joined by
 * commas.
 */
#include "sonar/model/SonarSysConfigParam.h"

#include "records/XmlHelper.h"
#include "system/AppPaths.h"

#include <QCoreApplication>

namespace {

const QString kElement = QStringLiteral("SonarSysConfigParam");

// Closer than this the recording would keep nearly every revolution.
constexpr int kSmallestRecordStep = 10;
// The default step, also used in place of any loaded step below kSmallestRecordStep.
constexpr int kDefaultRecordStep = 100;

// The whole option text is translated as one string and then split on commas, so "a,b,c" gives
// three entries. A translation must keep the commas as separators.
QStringList optionList(const char* text)
{
    return QCoreApplication::translate("QObject", text).split(QLatin1Char(','));
}

// A list is stored as its entries joined by ","; an empty text keeps the list.
class ListFieldReader : public XmlFieldReader
{
public:
    using XmlFieldReader::XmlFieldReader;
    using XmlFieldReader::operator();
    void operator()(const QString& tag, QStringList& list) const
    {
        QString text;
        // The text starts empty. If the base reader leaves it untouched, the list stays as it was.
        XmlFieldReader::operator()(tag, text);
        if (!text.isEmpty())
            list = text.split(QLatin1Char(','));
    }
};

class ListFieldWriter : public XmlFieldWriter
{
public:
    using XmlFieldWriter::XmlFieldWriter;
    using XmlFieldWriter::operator();
    void operator()(const QString& tag, const QStringList& list) const
    {
        // ["a","b"] is written as "a,b".
        XmlFieldWriter::operator()(tag, list.join(QLatin1Char(',')));
    }
};

} // namespace

SonarSysConfigParam::SonarSysConfigParam()
{
    SetDefault();
}

void SonarSysConfigParam::SetDefault()
{
    bDEBUG = false;
    nLanguage = 0;
    // QT_TRANSLATE_NOOP only marks the text for extraction. The translation itself happens in
    // optionList, under the same "QObject" context.
    strListWellType = optionList(QT_TRANSLATE_NOOP(
        "QObject", "雨水井,检查井,连接暗井,溢流井,跌水井,水封井,冲洗井,沉泥井,闸门井,潮门井,倒虹管,其它"));
    strListWellMaterial = optionList(QT_TRANSLATE_NOOP("QObject", "砖砌,塑料,钢筋混凝土"));
    strListLidMateria = optionList(QT_TRANSLATE_NOOP("QObject", "铸铁,钢筋混凝土,塑料"));
    strListPipeType = optionList(QT_TRANSLATE_NOOP("QObject", "雨水管道,污水管道,雨污合流管道"));
    strListPipeMaterial = optionList(QT_TRANSLATE_NOOP(
        "QObject",
        "玻璃钢管,钢管,钢筋混凝土管,双壁波纹管,混凝土管,塑料管,石棉水泥管,陶瓷管,陶土管,砖石沟,铸铁管,PVCU加筋管"));
    strListOuterWellDefect =
        optionList(QT_TRANSLATE_NOOP("QObject", "井盖埋没,井盖丢失,井盖破损,井框破损,盖框间隙,盖框高差,盖框突出或凹陷,"
                                                "跳动和声响,周边路面破损、沉降,井盖标示错误,重型井盖(道路上)"));
    strListInnerWellDefect =
        optionList(QT_TRANSLATE_NOOP("QObject", "链条或锁具,爬梯松锈蚀或缺损,井壁泥垢,井壁裂缝,井壁渗漏,抹面脱落,"
                                                "管口孔洞,流槽破损,井底积泥、杂物,水流不畅,浮渣"));
    strListOuterInletDefect = optionList(QT_TRANSLATE_NOOP(
        "QObject", "雨水箅丢失,雨水箅破损,雨水口框破损,盖框间隙,盖框高差,孔眼堵塞,雨水口框突出,异臭,路面沉降或积水"));
    strListInnerInletDefect = optionList(QT_TRANSLATE_NOOP(
        "QObject", "铰或链条损坏,裂缝或渗漏,抹面剥落,积泥或杂物,水流受阻,私接连管,井体倾斜,连管异常,防坠网"));
    nStepDistanceToRecord = kDefaultRecordStep;
    nAlarmAngle = 0;
    bShowProInfo = true;
    bShowZoom = true;
    bShowState = true;
    bShowDateTime = true;
    bShowAlarmSound = true;
    bShowAlarmInfo = true;
    bEnabledClutch = false;
    nWheelSize = 4;
    bAlarmDistance = false;
    fAlarmDistance = 50;
    fSetStartDistance = 0;
    // Both folders start at the same recording root.
    strVideoPath = AppPaths::recordRootDir();
    strCatchPicPath = AppPaths::recordRootDir();
    CatchPicType = 1;
    fAlarmMinBaro = 1.2f;
    fAlarmMaxBaro = 1.5f;
    nAzimuthType = 0;
}

bool SonarSysConfigParam::LoadFromXml(const QDomElement& scope)
{
    QDomElement record;
    if (!FindRecordElement(scope, kElement, record))
        return false;
    // One reader serves both passes.
    const ListFieldReader reader(record);
    VisitValues(*this, reader);
    // A loaded step of 5, 0 or any negative number becomes 100. A step of 10 or more is kept.
    if (nStepDistanceToRecord < kSmallestRecordStep)
        nStepDistanceToRecord = kDefaultRecordStep;
    VisitLists(*this, reader);
    return true;
}

void SonarSysConfigParam::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    QDomElement record = doc.createElement(kElement);
    const ListFieldWriter writer(doc, record);
    // Values are written before lists, the same order LoadFromXml reads them.
    VisitValues(*this, writer);
    VisitLists(*this, writer);
    parent.appendChild(record);
}
