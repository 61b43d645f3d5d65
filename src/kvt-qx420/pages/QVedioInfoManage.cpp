/*
 * Supplies the column list of the video table, VedioCount, to the shared listed-columns manager,
 * through one instance made on first use. Each entry pairs a column name with a label text, which
 * QT_TRANSLATE_NOOP only marks for the translation tools.
 */
#include "QVedioInfoManage.h"

#include <QtGlobal>

namespace {

// In the column order of the table.
const std::array<ManagedColumn, 15> kColumns {{
    {"RoadName", QT_TRANSLATE_NOOP("QObject", "RoadName")},
    {"PipeNum", QT_TRANSLATE_NOOP("QObject", "PipeNum")},
    {"PipeType", QT_TRANSLATE_NOOP("QObject", "PipeType")},
    {"PipeMeterial", QT_TRANSLATE_NOOP("QObject", "PipeMeterial")},
    {"VedioFileName", QT_TRANSLATE_NOOP("QObject", "VedioFileName")},
    {"RecordDate", QT_TRANSLATE_NOOP("QObject", "RecordDate")},
    {"ImportDate", QT_TRANSLATE_NOOP("QObject", "ImportDate")},
    {"iDefectNums", QT_TRANSLATE_NOOP("QObject", "DefectNums")},
    {"Longitude", QT_TRANSLATE_NOOP("QObject", "Longitude")},
    {"Latitude", QT_TRANSLATE_NOOP("QObject", "Latitude")},
    {"HashCode", QT_TRANSLATE_NOOP("QObject", "HashCode")},
    {"ProHashCode", QT_TRANSLATE_NOOP("QObject", "ProHashCode")},
    {"PipeSectionLen", QT_TRANSLATE_NOOP("QObject", "PipeSectionLen")},
    {"PipeBranchDepth", QT_TRANSLATE_NOOP("QObject", "PipeBranchDepth")},
    {"PipeSectionDiameter", QT_TRANSLATE_NOOP("QObject", "PipeSectionDiameter")},
}};

} // namespace

QManageInterface* QVedioInfoManage::GetInstance()
{
    // Built on the first call and initialised only once, as C++11 requires of a function-local
    // static.
    static QVedioInfoManage instance;
    return &instance;
}

// Private, so the single instance comes only from GetInstance.
QVedioInfoManage::QVedioInfoManage()
    : QListedColumnsManage(kColumns)
{
}
