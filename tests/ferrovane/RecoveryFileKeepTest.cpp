#include "model/DefectRecoveryFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

CDefectItem Judged(int nTimeIndex, const QString& remark)
{
    CDefectItem item;
    item.nTimeIndex = nTimeIndex;
    item.SetCurTime(QStringLiteral("11:31:%1").arg(nTimeIndex, 2, 10, QLatin1Char('0')));
    item.m_DefectParam.DefectName = 4;
    item.m_DefectParam.DefectLevel = 2;
    item.m_DefectParam.fDistance = 12.5f + float(nTimeIndex);
    item.m_DefectParam.strRemark = remark;
    item.SetOrgImgPath(QStringLiteral("/records/DefectPic/1131%1-FerrovaneDefectPic.png").arg(nTimeIndex));
    VectorGraphItem mark;
    mark.nType = VectorGraphItem::Rect;
    mark.rect = QRectF(10, 20, 30 + nTimeIndex, 40);
    item.m_VectorGrapth << mark;
    return item;
}

// Everything a defect is put back into its file with.
QStringList Contents(const QVector<CDefectItem>& defects)
{
    QStringList contents;
    for (const CDefectItem& defect : defects)
        contents << QStringList {QString::number(defect.nTimeIndex),
                                 defect.GetCurTime(),
                                 defect.m_strOrgImgPath,
                                 defect.m_strDefectImgPath,
                                 defect.m_DefectParam.toXMLString(),
                                 defect.toXMLString()}
                        .join(QLatin1Char('|'));
    return contents;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct KeepCase
{
    const char* name;
    // What lies in the recovery file's place beside the recording before;
    // empty for nothing.
    QByteArray before;
    // Whether the file beside the recording takes the defects.
    bool besideTakesThem;
};

class RecoveryFileKeep : public ::testing::TestWithParam<KeepCase>
{
};

// Defects kept one after the other for one recording all stay in its
// recovery file as they were judged; a file in its place that cannot be
// read is left as it is, and they go to the program's folder instead.
TEST_P(RecoveryFileKeep, DefectsKeptLaterJoinThoseKeptBefore)
{
    QTemporaryDir folder;
    const QString inspection = folder.filePath(QStringLiteral("recording.hqv"));
    const QString beside = DefectRecoveryFile::PathFor(inspection);
    const QString inProgramFolder = DefectRecoveryFile::FallbackPathFor(inspection);
    QFile::remove(inProgramFolder);
    if (!GetParam().before.isEmpty()) {
        QFile file(beside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(GetParam().before) == GetParam().before.size());
    }

    const QVector<CDefectItem> atTheEnd {Judged(3, QStringLiteral("first")), Judged(4, QStringLiteral("second"))};
    const QVector<CDefectItem> afterTheEnd {Judged(5, QStringLiteral("after the end"))};
    const QString expected = GetParam().besideTakesThem ? beside : inProgramFolder;
    EXPECT_EQ(DefectRecoveryFile::Keep(inspection, atTheEnd), expected);
    EXPECT_EQ(DefectRecoveryFile::Keep(inspection, afterTheEnd), expected);

    QVector<CDefectItem> kept;
    EXPECT_TRUE(DefectRecoveryFile::Read(expected, kept));
    EXPECT_EQ(Contents(kept), Contents(atTheEnd + afterTheEnd));
    if (!GetParam().besideTakesThem) {
        EXPECT_EQ(Bytes(beside), GetParam().before);
    }
    QFile::remove(inProgramFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecoveryFileKeep,
    ::testing::Values(KeepCase {"nothing_kept_before", {}, true},
                      // The end of a file cut off by a full disk.
                      KeepCase {"a_cut_off_recovery_file",
                                "<?xml version=\"1.0\"?>\n<UnsavedDefects inspectionFile=\"recording.hqv\">\n<Defect",
                                false},
                      KeepCase {"another_kind_of_file", "<?xml version=\"1.0\"?>\n<Settings/>\n", false},
                      KeepCase {"a_defect_without_its_time_index",
                                "<UnsavedDefects inspectionFile=\"recording.hqv\"><Defect strCurTime=\"11:31:01\">"
                                "<strDefectParam/><strVectorGraph/></Defect></UnsavedDefects>",
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
