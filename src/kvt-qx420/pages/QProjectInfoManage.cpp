/*
 * Supplies the column list of the project table, ProjectDetail, to the shared listed-columns
 * manager, through one instance made on first use. Each entry pairs a column name with a label
 * text. QT_TRANSLATE_NOOP only marks that text for the translation tools, in the QObject context,
 * and leaves it unchanged. In some entries the label text is not the column name, and the
 * translation files match the label text.
 */
#include "QProjectInfoManage.h"

#include <QtGlobal>

namespace {

// In the column order of the table.
const std::array<ManagedColumn, 22> kColumns {{
    {"ProjectNumber", QT_TRANSLATE_NOOP("QObject", "ProjectNum")},
    {"ProjectName", QT_TRANSLATE_NOOP("QObject", "ProjectName")},
    {"ProjectSite", QT_TRANSLATE_NOOP("QObject", "ProjectSite")},
    {"Principal", QT_TRANSLATE_NOOP("QObject", "Principal")},
    {"CommencementDate", QT_TRANSLATE_NOOP("QObject", "CommencementDate")},
    {"ReportNum", QT_TRANSLATE_NOOP("QObject", "ReportnNumber")},
    {"ClientUnits", QT_TRANSLATE_NOOP("QObject", "ClientnUnits")},
    {"ConstructionUnits", QT_TRANSLATE_NOOP("QObject", "ConstructionUnits")},
    {"DesignUnits", QT_TRANSLATE_NOOP("QObject", "DesignnUnits")},
    {"BuildUnits", QT_TRANSLATE_NOOP("QObject", "BuildnUnits")},
    {"SuperviseUnits", QT_TRANSLATE_NOOP("QObject", "SupervisenUnits")},
    {"MeasureType", QT_TRANSLATE_NOOP("QObject", "MeasureType")},
    {"MoveMethod", QT_TRANSLATE_NOOP("QObject", "MoveMethod")},
    {"SealMethod", QT_TRANSLATE_NOOP("QObject", "SealMethod")},
    {"DrainageMethod", QT_TRANSLATE_NOOP("QObject", "DrainageMethod")},
    {"DesiltMethod", QT_TRANSLATE_NOOP("QObject", "DesiltMethod")},
    {"VedioNums", QT_TRANSLATE_NOOP("QObject", "VedioNums")},
    {"PipeNums", QT_TRANSLATE_NOOP("QObject", "PipeNums")},
    {"Mileages", QT_TRANSLATE_NOOP("QObject", "Mileages")},
    {"StandardInterpretationNums", QT_TRANSLATE_NOOP("QObject", "StandardInterpretationNums")},
    {"iInterpretationNums", QT_TRANSLATE_NOOP("QObject", "InterpretationNums")},
    {"HashCode", QT_TRANSLATE_NOOP("QObject", "HashCode")},
}};

} // namespace

QManageInterface* QProjectInfoManage::GetInstance()
{
    // A function-local static: it is built on the first call, and C++11 initialises it only once
    // even if two threads make that first call together.
    static QProjectInfoManage instance;
    return &instance;
}

// Private, so GetInstance is the only way to reach the object; the table above goes to the base as
// its column list.
QProjectInfoManage::QProjectInfoManage()
    : QListedColumnsManage(kColumns)
{
}
