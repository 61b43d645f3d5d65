/*
 * Holds the defect catalogue as a static table of untranslated source texts: each kind's name, its
 * definition and up to four grade descriptions. QT_TRANSLATE_NOOP marks the texts so the
 * translation tools collect them under the "QObject" context, and the accessors look them up in
 * that same context on every call, so whatever translation is installed applies.
 * GetDefectSourceNames returns the keys themselves. A kind number indexes the table directly; a
 * number out of range gives an empty result.
 */
#include "records/DefectCatalogue.h"

#include <QCoreApplication>

namespace {

// One catalogue row; each pointer is a string literal key, or null in an unused grade slot.
struct DefectKind
{
    const char* name;
    // Grade initialisers left out at the end are value-initialised to null by aggregate
    // initialisation, which is how a kind with three grades, like entry 2, ends in one null slot.
    const char* definition;
    // Mildest first; kinds with fewer than four grades end in null entries.
    const char* levels[4];
};

// The Chinese texts are the translation keys: trailing blanks, full-width
// brackets and percent signs included.
const DefectKind kKinds[DefectCatalogue::KindCount] = {
    // 0 PL
    {QT_TRANSLATE_NOOP("QObject", "（PL）破裂"),
     QT_TRANSLATE_NOOP("QObject",
                       "破裂：管道的外部压力超过自身的承受力致使管子发生破裂。其形式有纵向、环向和复合3种。"),
     {QT_TRANSLATE_NOOP("QObject", "在管壁上由细裂缝处冒出少量沉积物"),
      QT_TRANSLATE_NOOP("QObject", "破裂处形成明显间隙，但管道的形状未受影响且破裂无脱落"),
      QT_TRANSLATE_NOOP("QObject", "管壁破裂或脱落处所剩碎片的环向覆盖范围不大于弧长60 º"),
      QT_TRANSLATE_NOOP("QObject", "管壁材料发生脱落的环向范围大于弧长60º")}},
    // 1 BX
    {QT_TRANSLATE_NOOP("QObject", "（BX）变形"),
     QT_TRANSLATE_NOOP("QObject", "变形：管道受外力挤压造成形状变异。"),
     {QT_TRANSLATE_NOOP("QObject", "变形不大于管道直径的5％ "), QT_TRANSLATE_NOOP("QObject", "变形为管道直径的5%~15% "),
      QT_TRANSLATE_NOOP("QObject", "变形为管道直径的15%~25%"), QT_TRANSLATE_NOOP("QObject", "变形大于管道直径的25％")}},
    // 2 FS
    {QT_TRANSLATE_NOOP("QObject", "（FS）腐蚀"),
     QT_TRANSLATE_NOOP("QObject", "腐蚀：管道内壁受侵蚀而流失或剥落，出现麻面或露出钢筋。"),
     {QT_TRANSLATE_NOOP("QObject", "轻度腐蚀—表面轻微剥落，管壁出现凹凸面"),
      QT_TRANSLATE_NOOP("QObject", "中度腐蚀—表面剥落显露粗骨料或钢筋"),
      QT_TRANSLATE_NOOP("QObject", "重度腐蚀—粗骨料或钢筋完全显露")}},
    // 3 CK
    {QT_TRANSLATE_NOOP("QObject", "（CK）错口"),
     QT_TRANSLATE_NOOP("QObject", "错口：同一接口的两个管口产生横向偏差，未处于管道的正确位置。"),
     {QT_TRANSLATE_NOOP("QObject", "轻度错口"), QT_TRANSLATE_NOOP("QObject", "中度错口"),
      QT_TRANSLATE_NOOP("QObject", "重度错口"), QT_TRANSLATE_NOOP("QObject", "严重错口")}},
    // 4 QF
    {QT_TRANSLATE_NOOP("QObject", "（QF）起伏"),
     QT_TRANSLATE_NOOP("QObject", "起伏：接口位置偏移，管道竖向位置发生变化，在低处形成洼水。"),
     {QT_TRANSLATE_NOOP("QObject", "起伏高/管径≤20% "), QT_TRANSLATE_NOOP("QObject", "20%<起伏高/管径≤35%"),
      QT_TRANSLATE_NOOP("QObject", "35%<起伏高/管径≤50%"), QT_TRANSLATE_NOOP("QObject", "起伏高/管径>50%")}},
    // 5 TJ
    {QT_TRANSLATE_NOOP("QObject", "（TJ）脱节"),
     QT_TRANSLATE_NOOP("QObject", "脱节：两根管道的端部未充分接合或接口脱离。"),
     {QT_TRANSLATE_NOOP("QObject", "轻度脱节—管道端部有少量泥土挤入"),
      QT_TRANSLATE_NOOP("QObject", "中度脱节—脱节距离不大于20mm"),
      QT_TRANSLATE_NOOP("QObject", "重度脱节—脱节距离为20mm~50mm"),
      QT_TRANSLATE_NOOP("QObject", "严重脱节—脱节距离为50mm以上")}},
    // 6 TL
    {QT_TRANSLATE_NOOP("QObject", "（TL）接口材料脱落"),
     QT_TRANSLATE_NOOP("QObject", "接口材料脱落：橡胶圈、沥青、水泥等类似的接口材料进入管道。"),
     {QT_TRANSLATE_NOOP("QObject", "接口材料在管道内水平方向中心线上部可见"),
      QT_TRANSLATE_NOOP("QObject", "接口材料在管道内水平方向中心线下部可见")}},
    // 7 AJ
    {QT_TRANSLATE_NOOP("QObject", "（AJ）支管暗接"),
     QT_TRANSLATE_NOOP("QObject", "支管暗接：支管未通过检查井直接侧向接入主管。"),
     {QT_TRANSLATE_NOOP("QObject", "支管进入主管内的长度不大于主管直径10% "),
      QT_TRANSLATE_NOOP("QObject", "支管进入主管内的长度在主管直径10％~20%"),
      QT_TRANSLATE_NOOP("QObject", "支管进入主管内的长度大于主管直径20%")}},
    // 8 CR
    {QT_TRANSLATE_NOOP("QObject", "（CR）异物穿入"),
     QT_TRANSLATE_NOOP("QObject", "异物穿入：非管道系统附属设施的物体穿透管壁进入管内。"),
     {QT_TRANSLATE_NOOP("QObject", "异物在管道内且占用过水断面面积不大于10%"),
      QT_TRANSLATE_NOOP("QObject", "异物在管道内且占用过水断面面积为10％~30%"),
      QT_TRANSLATE_NOOP("QObject", "异物在管道内且占用过水断面面积大于30％")}},
    // 9 SL
    {QT_TRANSLATE_NOOP("QObject", "（SL）渗漏"),
     QT_TRANSLATE_NOOP("QObject", "渗漏：管外的水流入管道。"),
     {QT_TRANSLATE_NOOP("QObject", "滴漏—水持续从缺陷点滴出，沿管壁流动"),
      QT_TRANSLATE_NOOP("QObject", "线漏—水持续从缺陷点流出，并脱离管壁流动"),
      QT_TRANSLATE_NOOP("QObject", "涌漏—水从缺陷点涌出，涌漏水面的面积不大于管道断面的1/3"),
      QT_TRANSLATE_NOOP("QObject", "喷漏—水从缺陷点大量涌出或喷出，涌漏水面的面积大于管道断面的1/3")}},
    // 10 CJ
    {QT_TRANSLATE_NOOP("QObject", "（CJ）沉积"),
     QT_TRANSLATE_NOOP("QObject", "沉积：杂质在管道底部沉淀淤积。"),
     {QT_TRANSLATE_NOOP("QObject", "沉积物厚度为管径的20%~30%"),
      QT_TRANSLATE_NOOP("QObject", "沉积物厚度在管径的30%~40%"),
      QT_TRANSLATE_NOOP("QObject", "沉积物厚度在管径的40%~50%"),
      QT_TRANSLATE_NOOP("QObject", "沉积物厚度大于管径的50% ")}},
    // 11 JG
    {QT_TRANSLATE_NOOP("QObject", "（JG）结垢"),
     QT_TRANSLATE_NOOP("QObject", "结垢：管道内壁上的附着物。"),
     {QT_TRANSLATE_NOOP("QObject", "硬质结垢造成的过水断面损失不大于15％"),
      QT_TRANSLATE_NOOP("QObject", "硬质结垢造成的过水断面损失在15％~25％"),
      QT_TRANSLATE_NOOP("QObject", "硬质结垢造成的过水断面损失在25％~50%"),
      QT_TRANSLATE_NOOP("QObject", "硬质结垢造成的过水断面损失大于50%")}},
    // 12 ZW
    {QT_TRANSLATE_NOOP("QObject", "（ZW）障碍物"),
     QT_TRANSLATE_NOOP("QObject", "障碍物：管道内影响过流的阻挡物。"),
     {QT_TRANSLATE_NOOP("QObject", "过水断面损失不大于15%"), QT_TRANSLATE_NOOP("QObject", "过水断面损失在15%~25%"),
      QT_TRANSLATE_NOOP("QObject", "过水断面损失在25%~50%"), QT_TRANSLATE_NOOP("QObject", "过水断面损失大于50%")}},
    // 13 CQ
    {QT_TRANSLATE_NOOP("QObject", "（CQ）残墙、坝根"),
     QT_TRANSLATE_NOOP("QObject", "残墙、坝根：管道闭水试验时砌筑的临时砖墙封堵，试验后未拆除或拆除不彻底的遗留物。"),
     {QT_TRANSLATE_NOOP("QObject", "过水断面损失不大于15%"),
      QT_TRANSLATE_NOOP("QObject", "过水断面损失为在15%~25%之间"),
      QT_TRANSLATE_NOOP("QObject", "过水断面损失在25%~50%之间"), QT_TRANSLATE_NOOP("QObject", "过水断面损失大于50%")}},
    // 14 SG
    {QT_TRANSLATE_NOOP("QObject", "（SG）树根"),
     QT_TRANSLATE_NOOP("QObject", "树根：单根树根或是树根群自然生长进入管道。"),
     {QT_TRANSLATE_NOOP("QObject", "过水断面损失不大于15%"), QT_TRANSLATE_NOOP("QObject", "过水断面损失在15%~25%"),
      QT_TRANSLATE_NOOP("QObject", "过水断面损失在25%~50%"), QT_TRANSLATE_NOOP("QObject", "过水断面损失大于50%")}},
    // 15 FZ
    {QT_TRANSLATE_NOOP("QObject", "（FZ）浮渣"),
     QT_TRANSLATE_NOOP("QObject", "浮渣：管道内水面上的漂浮物（该缺陷需记入检测记录表，不参与计算）。"),
     {QT_TRANSLATE_NOOP("QObject", "零星的漂浮物，漂浮物占水面面积不大于30%"),
      QT_TRANSLATE_NOOP("QObject", "较多的漂浮物，漂浮物占水面面积为30%~60%"),
      QT_TRANSLATE_NOOP("QObject", "大量的漂浮物，漂浮物占水面面积大于60%")}},
};

// The context must match the table's QT_TRANSLATE_NOOP context, "QObject"; otherwise no
// translation is found and the key itself comes back.
QString translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

// Translated names in table order, so a name's position in the list is its kind number.
QStringList DefectCatalogue::GetDefectNames()
{
    QStringList names;
    for (const DefectKind& kind : kKinds)
        names << translated(kind.name);
    return names;
}

QStringList DefectCatalogue::GetDefectSourceNames()
{
    QStringList names;
    // The key bytes are decoded as UTF-8; the result is the untranslated text, whatever
    // translation is installed.
    for (const DefectKind& kind : kKinds)
        names << QString::fromUtf8(kind.name);
    return names;
}

QString DefectCatalogue::GetDefectDefinition(unsigned int kind)
{
    // kind is unsigned, so a negative number passed in wraps to a huge value and fails this same
    // test: -1 becomes 4294967295 for a 32-bit unsigned int.
    if (kind >= KindCount)
        return QString();
    return translated(kKinds[kind].definition);
}

QStringList DefectCatalogue::GetDefectLevelTexts(unsigned int kind)
{
    QStringList texts;
    // An out-of-range kind gives an empty list.
    if (kind >= KindCount)
        return texts;
    // Null slots are skipped, so the list length is the kind's grade count: four for entry 0,
    // three for entry 2, two for entry 6, with index 0 the mildest grade.
    for (const char* level : kKinds[kind].levels) {
        if (level)
            texts << translated(level);
    }
    return texts;
}
