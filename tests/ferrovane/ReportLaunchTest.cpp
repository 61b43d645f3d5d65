/*
 * Checks what pressing the report button does. RecordingLauncher takes the place of the real
 * launcher and records each program and its arguments instead of starting them. Install puts an
 * empty file where a report program could be, so the recorded path shows which place the window
 * chose. The fixture points both cameras at a loopback server that listens but never answers, and
 * builds the window after the document.
 */
#include "InspectionFixtures.h"
#include "LogCapture.h"
#include "QuietDocument.h"
#include "camera/CameraSettings.h"
#include "mainwindow/FerrovaneMainDlg.h"
#include "report/GenerateReportDlg.h"
#include "sonar/model/CSonarModelDoc.h"
#include "system/ReportProgramLauncher.h"
#include "widgets/TipView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Records what would be started instead of starting it.
class RecordingLauncher : public ReportProgramLauncher
{
public:
    RecordingLauncher(const QString& strFolder, QList<QStringList>* pStarts)
        : ReportProgramLauncher(strFolder)
        , m_pStarts(pStarts)
    {
    }
    bool Start(const QString& program, const QStringList& arguments) override
    {
        *m_pStarts << (QStringList {program} + arguments);
        // Answering success lets the window go on as if the program had started.
        return true;
    }

private:
    QList<QStringList>* m_pStarts;
};

class ReportLaunch : public testing::Test
{
protected:
    ReportLaunch()
    {
        // Port 0 lets the system pick a free port, which is read back on the next line for the
        // camera address.
        m_silentCamera.listen(QHostAddress::LocalHost, 0);
        CameraSettings camera;
        camera.urlTemplate = QStringLiteral("tcp://{host}:%1").arg(m_silentCamera.serverPort());
        // The callback given to the document saves the same settings for the main and the
        // auxiliary camera, so both point at the silent server.
        m_doc = std::make_unique<QuietDocument>([camera] {
            CameraSettings::Save(QStringLiteral("main"), camera);
            CameraSettings::Save(QStringLiteral("auxiliary"), camera);
        });
        (*m_doc)->m_SysConfigParam.bDEBUG = true;
        m_window = std::make_unique<FerrovaneMainDlg>();
        m_window->SetReportLauncher(std::make_unique<RecordingLauncher>(m_programs.path(), &m_starts));
    }

    void Install(const QString& strRelativePath)
    {
        const QString strPath = m_programs.filePath(strRelativePath);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(strPath).path()));
        QFile program(strPath);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    }
    void Press() { m_window->findChild<QPushButton*>("GenerateReportBtn")->click(); }

    QTcpServer m_silentCamera;
    std::unique_ptr<QuietDocument> m_doc;
    CSonarModelDoc m_sonarDoc {SonarEndpoints()};
    QTemporaryDir m_programs;
    QList<QStringList> m_starts;
    // Declared last, so it is destroyed first, while the list its launcher writes to and the
    // document still exist.
    std::unique_ptr<FerrovaneMainDlg> m_window;
};

TEST_F(ReportLaunch, TheProgramBesideComesFirstAndEveryPressStartsOne)
{
    // With the program in both places, the one at the folder's top is the one started.
    Install("KVT-QX420");
    Install("ReportApp/KVT-QX420");
    LogCapture log;
    Press();
    Press();
    const QStringList expected = {m_programs.filePath("KVT-QX420"), "-report"};
    EXPECT_EQ(m_starts, QList<QStringList>({expected, expected}));
    EXPECT_TRUE(log.contains("cmd: \"-report\""));
}

TEST_F(ReportLaunch, TheReportAppFolderAndEnglish)
{
    Install("ReportApp/KVT-QX420");
    (*m_doc)->m_SysConfigParam.nLanguage = 1;
    Press();
    EXPECT_EQ(m_starts, QList<QStringList>({{m_programs.filePath("ReportApp/KVT-QX420"), "-report", "-english"}}));
}

TEST_F(ReportLaunch, NothingStartsWhileRecording)
{
    Install("KVT-QX420");
    (*m_doc)->m_ControlParam.bRecording = true;
    bool bDialogShown = false;
    QTimer watch;
    // Polls every 20 ms because a modal dialog would keep Press from returning, and the timer
    // still fires inside that dialog's event loop.
    QObject::connect(&watch, &QTimer::timeout, [&bDialogShown] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            bDialogShown |= widget->isVisible() && qobject_cast<GenerateReportDlg*>(widget) != nullptr;
    });
    watch.start(20);
    Press();
    EXPECT_TRUE(m_starts.isEmpty());
    EXPECT_FALSE(bDialogShown);
}

TEST_F(ReportLaunch, WithoutTheProgramTheDialogRunsAndItsFilesAreGoneAfter)
{
    InspectionFixtures files(QStringLiteral("make-report-fixtures.sh"));
    ASSERT_TRUE(files.IsReady());
    bool bShown = false;
    // Fires once events are processed, which happens while Press has the dialog open. It adds a
    // report item and closes the dialog, so the check below shows the item is dropped again.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<GenerateReportDlg*>(widget)) {
                bShown = dialog->isVisible();
                (*m_doc)->m_ModelReport.InsertReportItem(files.Path("one.hqv"));
                dialog->close();
            }
        }
    });
    Press();
    EXPECT_TRUE(bShown);
    EXPECT_TRUE(m_starts.isEmpty());
    EXPECT_TRUE((*m_doc)->m_ModelReport.m_vecReportItems.isEmpty());
}

} // namespace
