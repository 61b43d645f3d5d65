/*
 * Tests how the document writes a recording's seconds: rows in the .hqv inspection file, a SQLite
 * database holding RobotTrackLog, and lines in the .ssa-log track text. The fixture fixes the
 * document's clock, points its video path at a temporary folder and sets a start distance.
 * StartRecording names the files and opens the track as the record button does. Each test then
 * calls CreateHQVFile, calls RecordTrackLog once per second, closes both files and reads them
 * back. The failure cases check that the problem is reported once or logged, and that the seconds
 * keep going.
 */
#include "LogCapture.h"
#include "QuietDocument.h"
#include "mainwindow/frmMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Fixed time for the document's clock, so the date and time text in the track can be predicted.
const QDateTime kNow(QDate(2024, 3, 1), QTime(9, 30, 5));

QString readTrack(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty string, so the contains checks fail instead
    // of crashing.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Rows of one column of a table in an inspection file, in the order of
// nTimeIndex.
QStringList columnOf(const QString& path, const QString& column, const QString& table)
{
    QStringList values;
    {
        // The handle and query live in this block and are destroyed before removeDatabase runs. A
        // file that won't open or a failed query gives an empty list.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspection-check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY nTimeIndex").arg(column, table));
            while (query.next())
                values << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspection-check"));
    return values;
}

class InspectionWriting : public ::testing::Test
{
protected:
    InspectionWriting()
    {
        doc->SetClock([] { return kNow; });
        doc->m_SysConfigParam.strVideoPath = dir.path();
        // CreateHQVFile resets the distance to this start distance of 3.
        doc->m_SysConfigParam.fSetStartDistance = 3.0f;
    }

    // A recording's files as the record button makes them.
    void StartRecording()
    {
        doc->SetVideoPathName();
        doc->m_CurRobotState.nTimeIndex = 0;
        // The stem drops the last four characters of the video path, so the .hqv and .ssa-log
        // files share it. nTimeIndex at 0 makes the first second 1.
        base = doc->m_strVideoPathName.chopped(4);
        doc->m_SubtitleFile.OpenFile(base + QStringLiteral(".ssa-log"));
    }

    QTemporaryDir dir;
    QuietDocument doc;
    QString base;
};

TEST_F(InspectionWriting, EachSecondGoesToTheFileTheRunningDataAndTheTrackFromTheZeroPoint)
{
    // The zero point of an earlier recording; the winch stands where its
    // last reply put it.
    doc->m_ControlParam.fZeroDistance = 5.0f;
    // CreateHQVFile replaces the earlier zero of 5 with the winch's current distance and sets the
    // distance to 3. Three calls write rows 1 to 3, each holding the state as XML. The track gets
    // one-second spans and a line with the fixed time, pressures to two decimals in bar and the
    // distance in metres.
    doc->UpdateWinchState();
    const float winch = doc->m_ControlParam.fWinchDistance;
    StartRecording();
    ASSERT_TRUE(doc->CreateHQVFile());
    EXPECT_FLOAT_EQ(doc->m_ControlParam.fZeroDistance, winch);
    EXPECT_FLOAT_EQ(doc->m_ControlParam.fDistance, 3.0f);
    doc->m_ControlParam.fQiYa1 = 1.2f;
    doc->m_ControlParam.fQiYa2 = 1.05f;
    for (int second = 0; second < 3; ++second)
        doc->RecordTrackLog();
    doc->m_FileHQV.CloseFile();
    doc->m_SubtitleFile.CloseFile();

    EXPECT_EQ(doc->m_ModelData.m_vecRobotState.size(), 3);
    const QString file = base + QStringLiteral(".hqv");
    EXPECT_EQ(columnOf(file, QStringLiteral("nTimeIndex"), QStringLiteral("RobotTrackLog")),
              (QStringList {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    const QStringList states = columnOf(file, QStringLiteral("strRobotState"), QStringLiteral("RobotTrackLog"));
    ASSERT_EQ(states.size(), 3);
    CRobotStateItem first;
    ASSERT_TRUE(first.fromXMLString(states.first()));
    EXPECT_FLOAT_EQ(first.fDistance, 3.0f);
    const QString track = readTrack(base + QStringLiteral(".ssa-log"));
    EXPECT_TRUE(track.contains(QStringLiteral("00:00:01.00,00:00:02.00")));
    EXPECT_TRUE(track.contains(QStringLiteral("00:00:03.00,00:00:04.00")));
    EXPECT_TRUE(track.contains(QStringLiteral("2024-03-01 09:30:05  M:1.20bar C:1.05bar D:3.00m")));
}

TEST_F(InspectionWriting, DemonstrationModeWritesPressuresDistanceAndAnglesWithoutDate)
{
    doc->m_SysConfigParam.bDEBUG = true;
    StartRecording();
    // With bDEBUG set, the line has empty fields before M: and no date. The distance comes from
    // m_CurRobotState, the two angles from nTLYyaw and nLPhead follow A:, and the line ends in
    // CRLF.
    ControlParam& c = doc->m_ControlParam;
    c.fQiYa1 = 1.2f;
    c.fQiYa2 = 1.05f;
    c.nTLYyaw = 0;
    c.nLPhead = 90;
    doc->m_CurRobotState.fDistance = 12.5f;
    doc->RecordTrackLog();
    doc->m_SubtitleFile.CloseFile();
    EXPECT_TRUE(readTrack(base + QStringLiteral(".ssa-log"))
                    .contains(QStringLiteral(",,M:1.20bar C:1.05bar D:12.50m A:0.00-90.00\r\n")));
}

TEST_F(InspectionWriting, AFileThatCannotBeMadeIsShownOnceAndTheSecondsGoOn)
{
    doc->SetVideoPathName();
    doc->m_CurRobotState.nTimeIndex = 0;
    // The record folder's place is taken by a plain file; the track lies
    // elsewhere.
    const QString folder = doc->m_strSavePath;
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // A plain file takes the record folder's name, which is the save path without its last
    // character, so the folder can't be made.
    QFile plain(folder.chopped(1));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString track = dir.filePath(QStringLiteral("track.ssa-log"));
    ASSERT_TRUE(doc->m_SubtitleFile.OpenFile(track));
    int shown = 0;
    QTimer closer;
    // Closes and counts every visible frmMessageBox while CreateHQVFile runs, so a modal box can't
    // hold up the test. Exactly one must appear.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<frmMessageBox*>(widget); box && box->isVisible()) {
                ++shown;
                box->done(0);
            }
    });
    closer.start(20);
    EXPECT_FALSE(doc->CreateHQVFile());
    closer.stop();
    EXPECT_EQ(shown, 1);

    // After the failure, the second is still kept in memory, the index still advances and the
    // track line is still written.
    doc->RecordTrackLog();
    doc->m_SubtitleFile.CloseFile();
    EXPECT_EQ(doc->m_ModelData.m_vecRobotState.size(), 1);
    EXPECT_EQ(doc->m_CurRobotState.nTimeIndex, 1);
    EXPECT_TRUE(readTrack(track).contains(QStringLiteral("00:00:01.00,00:00:02.00")));
}

TEST_F(InspectionWriting, AFileThatRefusesItsRowsIsAFailureAndTheZeroPointIsTaken)
{
    // A file of the same name already holds a project row: its tables are
    // there, the recording's project row cannot go in.
    StartRecording();
    const QString file = base + QStringLiteral(".hqv");
    {
        // Scoped so the earlier handle closes before the document opens the same file.
        CFileHQV earlier;
        ASSERT_TRUE(earlier.OpenFile(file));
        ASSERT_TRUE(earlier.CreateTable());
        ASSERT_TRUE(earlier.UpdateProjectParam());
    }
    LogCapture log;
    EXPECT_FALSE(doc->CreateHQVFile());
    EXPECT_TRUE(log.contains(QStringLiteral("lacks its project row")))
        << qPrintable(log.messages().join(QLatin1Char('\n')));
    // The start distance is set even though the file refused its project row.
    EXPECT_FLOAT_EQ(doc->m_ControlParam.fDistance, 3.0f);
    // The seconds still go into the file.
    doc->RecordTrackLog();
    doc->m_FileHQV.CloseFile();
    doc->m_SubtitleFile.CloseFile();
    EXPECT_EQ(columnOf(file, QStringLiteral("nTimeIndex"), QStringLiteral("RobotTrackLog")),
              QStringList {QStringLiteral("1")});
}

} // namespace
