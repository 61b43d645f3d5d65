/*
 * Supplies the column names and header titles of DefectInfo: 18 columns in table order.
 * QT_TRANSLATE_NOOP only marks each title for extraction in the QObject context; the base class
 * translates it when asked. The base keeps a pointer into kColumns, which as a namespace-scope
 * constant lives as long as the singleton.
 */
#include "QDefectInfoManage.h"

#include <QtGlobal>

namespace {

// In the column order of the table.
const std::array<ManagedColumn, 18> kColumns {{
    {"RoadName", QT_TRANSLATE_NOOP("QObject", "RoadName")},
    {"PipeNum", QT_TRANSLATE_NOOP("QObject", "PipeNum")},
    {"PipeType", QT_TRANSLATE_NOOP("QObject", "PipeType")},
    {"PipeMeterial", QT_TRANSLATE_NOOP("QObject", "PipeMeterial")},
    {"PipeDiameter", QT_TRANSLATE_NOOP("QObject", "PipeDiameter")},
    {"DefectName", QT_TRANSLATE_NOOP("QObject", "DefectName")},
    {"DefectLevel", QT_TRANSLATE_NOOP("QObject", "DefectLevel")},
    {"DefectType", QT_TRANSLATE_NOOP("QObject", "DefectType")},
    {"DefectPosion", QT_TRANSLATE_NOOP("QObject", "DefectPosion")},
    {"TestDate", QT_TRANSLATE_NOOP("QObject", "TestDate")},
    {"InterpretaionDate", QT_TRANSLATE_NOOP("QObject", "InterpretaionDate")},
    {"HashCode", QT_TRANSLATE_NOOP("QObject", "HashCode")},
    {"VedioHashCode", QT_TRANSLATE_NOOP("QObject", "VedioHashCode")},
    {"Remark", QT_TRANSLATE_NOOP("QObject", "Remark")},
    {"ImagePath", QT_TRANSLATE_NOOP("QObject", "ImagePath")},
    {"ProHashCode", QT_TRANSLATE_NOOP("QObject", "ProHashCode")},
    {"TimeIndex", QT_TRANSLATE_NOOP("QObject", "TimeIndex")},
    {"DefectLength", QT_TRANSLATE_NOOP("QObject", "DefectLength")},
}};

} // namespace

QManageInterface* QDefectInfoManage::GetInstance()
{
    // Built on first call and shared by every caller; the private constructor leaves this as the
    // only way to get one.
    static QDefectInfoManage instance;
    return &instance;
}

QDefectInfoManage::QDefectInfoManage()
    : QListedColumnsManage(kColumns)
{
}
