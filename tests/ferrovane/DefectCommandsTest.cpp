#include "LogCapture.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "ReadOnlyFolder.h"
#include "SimCameraPart.h"
#include "SimWorld.h"
#include "SmallFileSystem.h"
#include "TestTime.h"
#include "WhenShown.h"

#include "config/ProjectParamConfigDlg.h"
#include "defects/DefectsFoundDlg.h"
#include "defects/GraphicsArrowItem.h"
#include "defects/GraphicsRectItem.h"
#include "defects/GraphicsTextItem.h"
#include "helpers/QFileManager.h"
#include "model/OperationLog.h"
#include "system/AppPaths.h"

#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <memory>
#include <utility>

namespace {

constexpr int kWaitMs = 15000;

void Press(DefectsFoundDlg* dialog, const char* button)
{
    dialog->findChild<QPushButton*>(QLatin1String(button))->click();
}

// The dialog's warning about its picture once it shows; empty when none
// showed.
QString PictureWarningWhileOpen(DefectsFoundDlg* dialog)
{
    const auto* warning = dialog->findChild<QLabel*>(QStringLiteral("pictureWarning"));
    return TestTime::waitFor([&] { return warning->isVisible(); }) ? warning->text() : QString();
}

// Runs one statement on a file beside the program's own connection.
bool SideStatement(const QString& path, const QString& statement)
{
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("side-statement"));
        db.setDatabaseName(path);
        done = db.open() && QSqlQuery(db).exec(statement);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("side-statement"));
    return done;
}

// The window in demonstration mode, whose captures stand on the bitmap that
// the camera would have left in the cache.
class DefectCommands : public MainWindow
{
protected:
    DefectCommands()
    {
        Build();
        QFile::remove(DemonstrationPicture());
        QFile::remove(DemonstrationBitmap());
    }
    ~DefectCommands() override
    {
        QFile::remove(DemonstrationPicture());
        QFile::remove(DemonstrationBitmap());
    }

    static QString DemonstrationPicture()
    {
        return QFileManager::getInstance()->GetTempPath() + QStringLiteral("/TEST-Pic-bmp.png");
    }
    static QString DemonstrationBitmap()
    {
        return QFileManager::getInstance()->GetTempPath() + QStringLiteral("/TEST-Pic-bmp.bmp");
    }
    static void LeaveCameraBitmap()
    {
        QDir().mkpath(QFileManager::getInstance()->GetTempPath());
        QImage frame(640, 360, QImage::Format_RGB32);
        frame.fill(QColor(90, 80, 70));
        ASSERT_TRUE(frame.save(DemonstrationBitmap(), "BMP"));
    }
    void ClickDefect() { Child<QPushButton>("DefectsFoundBtn")->click(); }
    void ClickList() { Child<QPushButton>("DefectsShowBtn")->click(); }
    QVector<CDefectItem>& Kept() const { return (*doc)->m_ModelData.m_vecDefectItem; }
};

TEST_F(DefectCommands, OutsideDemonstrationModeTheDefectButtonWaitsForARecording)
{
    (*doc)->m_SysConfigParam.bDEBUG = false;
    LeaveCameraBitmap();
    ModalAnswerer answerer(true);
    WhenShown<DefectsFoundDlg> never([](DefectsFoundDlg* dialog) { Press(dialog, "CANCELBTN"); });
    ClickDefect();
    EXPECT_EQ(answerer.tips, QStringList {QStringLiteral("请先开始录像!")});
    EXPECT_FALSE(never.shown());
    EXPECT_FALSE(QFile::exists(DemonstrationPicture()));
    EXPECT_TRUE(Kept().isEmpty());
}

TEST_F(DefectCommands, AFailedCaptureIsToldAndTheDialogOpensOnTheLastPicture)
{
    QDir().mkpath(QFileManager::getInstance()->GetTempPath());
    QImage last(800, 500, QImage::Format_RGB32);
    last.fill(Qt::darkGray);
    ASSERT_TRUE(last.save(DemonstrationPicture(), "PNG"));
    ModalAnswerer answerer(true);
    WhenShown<DefectsFoundDlg> cancel([](DefectsFoundDlg* dialog) { Press(dialog, "CANCELBTN"); });
    ClickDefect();
    EXPECT_EQ(answerer.tips, QStringList {QStringLiteral("抓图失败")});
    EXPECT_TRUE(cancel.shown());
    EXPECT_TRUE(Kept().isEmpty());
}

TEST_F(DefectCommands, APictureThatCannotBeLoadedKeepsNoDefect)
{
    ModalAnswerer answerer(true);
    WhenShown<DefectsFoundDlg> never([](DefectsFoundDlg* dialog) { Press(dialog, "CANCELBTN"); });
    ClickDefect();
    EXPECT_EQ(answerer.tips, (QStringList {QStringLiteral("抓图失败"), QStringLiteral("加截判缺图失败")}));
    EXPECT_FALSE(never.shown());
    EXPECT_TRUE(Kept().isEmpty());
}

TEST_F(DefectCommands, ACancelledDialogKeepsNothingButTheNewDistance)
{
    LeaveCameraBitmap();
    (*doc)->m_DefectParam.fDistance = 1;
    (*doc)->m_ControlParam.fDistance = 12.5f;
    WhenShown<DefectsFoundDlg> cancel([](DefectsFoundDlg* dialog) { Press(dialog, "CANCELBTN"); });
    ClickDefect();
    ASSERT_TRUE(cancel.shown());
    EXPECT_EQ(QImage(DemonstrationPicture()).size(), QSize(800, 500));
    EXPECT_TRUE(Kept().isEmpty());
    EXPECT_FLOAT_EQ((*doc)->m_DefectParam.fDistance, 12.5f);
}

TEST_F(DefectCommands, APictureThatCannotBeWrittenIsShownAndItsFolderNamedInTheOpenDialog)
{
    LeaveCameraBitmap();
    // A folder in the picture's place refuses the file.
    ASSERT_TRUE(QDir().mkpath(DemonstrationPicture()));
    ModalAnswerer answerer(true);
    bool pictureShown = false;
    QString warning;
    WhenShown<DefectsFoundDlg> cancel([&](DefectsFoundDlg* dialog) {
        for (QGraphicsItem* item : dialog->findChild<QGraphicsView*>()->scene()->items())
            pictureShown = pictureShown || item->type() == QGraphicsPixmapItem::Type;
        warning = PictureWarningWhileOpen(dialog);
        Press(dialog, "CANCELBTN");
    });
    ClickDefect();
    EXPECT_TRUE(QDir().rmdir(DemonstrationPicture()));
    ASSERT_TRUE(cancel.shown());
    EXPECT_TRUE(pictureShown);
    EXPECT_TRUE(warning.contains(QDir::toNativeSeparators(QDir::cleanPath(QFileManager::getInstance()->GetTempPath()))))
        << qPrintable(warning);
    // Said once, where the operator looks.
    EXPECT_TRUE(answerer.tips.isEmpty()) << qPrintable(answerer.tips.join('|'));
    EXPECT_TRUE(Kept().isEmpty());
}

TEST_F(DefectCommands, TheNextDefectStartsFromTheAcceptedOneAtTheCurrentDistance)
{
    LeaveCameraBitmap();
    (*doc)->m_ControlParam.fDistance = 3.5f;
    (*doc)->m_CurRobotState.nTimeIndex = 42;
    WhenShown<DefectsFoundDlg> judge([](DefectsFoundDlg* dialog) {
        dialog->findChild<QComboBox*>(QStringLiteral("DefectName"))->setCurrentIndex(4);
        dialog->findChild<QComboBox*>(QStringLiteral("DefectLevel"))->setCurrentIndex(1);
        dialog->findChild<QDoubleSpinBox*>(QStringLiteral("Length"))->setValue(2.5);
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("strRemark"))->setPlainText(QStringLiteral("joint open"));
        Press(dialog, "OKBTN");
    });
    ClickDefect();
    ASSERT_EQ(Kept().size(), 1);
    const CDefectItem& first = Kept().first();
    EXPECT_EQ(first.nTimeIndex, 42);
    EXPECT_FLOAT_EQ(first.m_DefectParam.fDistance, 3.5f);
    EXPECT_EQ(first.m_DefectParam.DefectName, 4);
    EXPECT_EQ(first.m_strOrgImgPath, DemonstrationPicture());
    EXPECT_TRUE(QFile::exists(first.m_strDefectImgPath));
    EXPECT_EQ((*doc)->m_DefectParam.DefectName, 4);

    (*doc)->m_ControlParam.fDistance = 7.25f;
    DefectParam shown;
    WhenShown<DefectsFoundDlg> look([&](DefectsFoundDlg* dialog) {
        shown = dialog->m_DefectItem.m_DefectParam;
        shown.fDistance = float(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("Distance"))->value());
        Press(dialog, "CANCELBTN");
    });
    ClickDefect();
    ASSERT_TRUE(look.shown());
    EXPECT_EQ(shown.DefectName, 4);
    EXPECT_EQ(shown.DefectLevel, 1);
    EXPECT_FLOAT_EQ(shown.fLength, 2.5f);
    EXPECT_EQ(shown.strRemark, QStringLiteral("joint open"));
    EXPECT_FLOAT_EQ(shown.fDistance, 7.25f);
}

TEST_F(DefectCommands, TheListButtonBrowsesKeptDefectsOnly)
{
    {
        ModalAnswerer answerer(true);
        WhenShown<DefectsFoundDlg> never([](DefectsFoundDlg* dialog) { Press(dialog, "CANCELBTN"); });
        ClickList();
        EXPECT_EQ(answerer.tips, QStringList {QStringLiteral("请先判缺")});
        EXPECT_FALSE(never.shown());
    }

    CDefectItem kept;
    kept.m_DefectParam.strRemark = QStringLiteral("kept");
    Kept() << kept;
    QString title;
    WhenShown<DefectsFoundDlg> browse([&](DefectsFoundDlg* dialog) {
        title = dialog->windowTitle();
        Press(dialog, "CANCELBTN");
    });
    ClickList();
    EXPECT_EQ(title, QStringLiteral("缺陷查看"));
    EXPECT_EQ(Kept().size(), 1);
}

// The main camera is the simulated one, so each capture is a picture of its
// own under the record folder.
class DefectsWhileRecording : public ::testing::Test
{
protected:
    DefectsWhileRecording()
        : camera(QStringLiteral("camera"), world, nullptr)
    {
        EXPECT_TRUE(camera.SetPicture(320, 180, 10) && camera.Listen(0));
        CameraSettings settings;
        settings.urlTemplate = QStringLiteral("tcp://{host}:%1").arg(camera.Port());
        doc = std::make_unique<QuietDocument>([settings] {
            CameraSettings::Save(QStringLiteral("main"), settings);
            CameraSettings::Save(QStringLiteral("auxiliary"), settings);
        });
        (*doc)->m_SysConfigParam.bDEBUG = true;
        (*doc)->m_SysConfigParam.strVideoPath = records.path();
        window = std::make_unique<FerrovaneMainDlg>();
    }

    template <class T> T* Child(const char* name) const { return window->findChild<T*>(QLatin1String(name)); }

    bool CameraSendsPictures() const
    {
        return TestTime::waitFor(
            [&] {
                QByteArray frame;
                int width = 0, height = 0;
                return (*doc)->m_VideoCtrl_HIK.LastFrame(frame, width, height);
            },
            kWaitMs);
    }
    // A demonstration recording writes no video; the defects are then taken
    // as in a real one. Gives the recording's inspection file.
    QString StartRecording(bool withVideo = false)
    {
        (*doc)->m_SysConfigParam.bDEBUG = !withVideo;
        // A start offers the project settings first; they stay as they are.
        WhenShown<ProjectParamConfigDlg> keepProject([](ProjectParamConfigDlg* dialog) { dialog->reject(); });
        Child<QPushButton>("RecordVideoBtn")->click();
        EXPECT_TRUE(keepProject.shown());
        EXPECT_TRUE((*doc)->m_ControlParam.bRecording);
        (*doc)->m_SysConfigParam.bDEBUG = false;
        return (*doc)->InspectionFilePath();
    }
    // The caller's answerer confirms the stop and takes what is said.
    void StopRecording()
    {
        Child<QPushButton>("RecordVideoBtn")->click();
        EXPECT_FALSE((*doc)->m_ControlParam.bRecording);
    }
    // Judges a defect at the given second with three markings and the
    // remark "at <second>", and accepts it.
    void JudgeDefect(int nTimeIndex)
    {
        (*doc)->m_CurRobotState.nTimeIndex = nTimeIndex;
        WhenShown<DefectsFoundDlg> accept([nTimeIndex](DefectsFoundDlg* dialog) {
            dialog->findChild<QPlainTextEdit*>(QStringLiteral("strRemark"))
                ->setPlainText(QStringLiteral("at %1").arg(nTimeIndex));
            QGraphicsScene* scene = dialog->findChild<QGraphicsView*>(QStringLiteral("graphicsView"))->scene();
            scene->addItem(new GraphicsRectItem(QRectF(100, 100, 200, 120)));
            scene->addItem(new GraphicsArrowItem(QLineF(500, 300, 320, 200)));
            scene->addItem(new GraphicsTextItem(QPointF(520, 300), QStringLiteral("Crack"), false));
            Press(dialog, "OKBTN");
        });
        Child<QPushButton>("DefectsFoundBtn")->click();
        EXPECT_TRUE(accept.shown());
    }
    // Browses the kept defects and runs `act` on the dialog.
    void Browse(const std::function<void(DefectsFoundDlg*)>& act)
    {
        WhenShown<DefectsFoundDlg> browse([&](DefectsFoundDlg* dialog) {
            act(dialog);
            if (dialog->isVisible())
                Press(dialog, "CANCELBTN");
        });
        Child<QPushButton>("DefectsShowBtn")->click();
        EXPECT_TRUE(browse.shown());
    }

    // Each stored defect of an inspection file as "time index:remark", in
    // the order of their time indexes, read beside the program.
    static QStringList StoredDefects(const QString& path)
    {
        QStringList rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("defect-check"));
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery query(QStringLiteral("SELECT nTimeIndex, strDefectParam FROM DefectsFound "
                                               "ORDER BY nTimeIndex"),
                                db);
                while (query.next()) {
                    DefectParam defect;
                    defect.fromXMLString(query.value(1).toString());
                    rows << query.value(0).toString() + QLatin1Char(':') + defect.strRemark;
                }
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("defect-check"));
        return rows;
    }

    // Each defect a recovery file keeps as "time index:remark", in the
    // order of the file, read as a person putting them back would read it.
    static QStringList KeptDefects(const QString& path)
    {
        QStringList defects;
        QFile file(path);
        QDomDocument kept;
        if (!file.open(QIODevice::ReadOnly) || !kept.setContent(&file))
            return defects;
        for (QDomElement defect = kept.documentElement().firstChildElement(QStringLiteral("Defect")); !defect.isNull();
             defect = defect.nextSiblingElement(QStringLiteral("Defect"))) {
            DefectParam description;
            description.fromXMLString(defect.firstChildElement(QStringLiteral("strDefectParam")).text());
            defects << defect.attribute(QStringLiteral("nTimeIndex")) + QLatin1Char(':') + description.strRemark;
        }
        return defects;
    }
    // Ends the running recording as a failed write of its video does.
    void FailVideoWrite(const QString& video)
    {
        emit(*doc)->m_VideoCtrl_HIK.RecordingWriteFailed(video, QStringLiteral("No space left on device"));
        EXPECT_TRUE(TestTime::waitFor([&] { return !(*doc)->m_ControlParam.bRecording; }, kWaitMs));
    }

    SimWorld world;
    SimCameraPart camera;
    QTemporaryDir records;
    std::unique_ptr<QuietDocument> doc;
    CSonarModelDoc sonarDoc {SonarEndpoints()};
    std::unique_ptr<FerrovaneMainDlg> window;
};

TEST_F(DefectsWhileRecording, TwoDefectsAcceptedInOneSecondBothReachTheInspectionFile)
{
    ASSERT_TRUE(CameraSendsPictures());
    const QString inspection = StartRecording();
    for (int i = 0; i < 2; ++i)
        JudgeDefect(9);
    const QVector<CDefectItem> kept = (*doc)->m_ModelData.m_vecDefectItem;
    ASSERT_EQ(kept.size(), 2);
    EXPECT_NE(kept.at(0).m_strOrgImgPath, kept.at(1).m_strOrgImgPath);
    for (const CDefectItem& defect : kept) {
        EXPECT_EQ(QImage(defect.m_strOrgImgPath).size(), QSize(800, 500));
        EXPECT_TRUE(QFile::exists(defect.m_strDefectImgPath));
    }
    {
        ModalAnswerer yes(true);
        StopRecording();
        EXPECT_EQ(yes.boxes, QStringList {QStringLiteral("确定要停止录像吗?")});
    }
    EXPECT_TRUE((*doc)->m_ModelData.m_vecDefectItem.isEmpty());

    QStringList keys;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("defect-check"));
        db.setDatabaseName(inspection);
        ASSERT_TRUE(db.open());
        QSqlQuery query(
            QStringLiteral(
                "SELECT nTimeIndex, length(imgDataOrg), length(imgDataDefect), strVectorGraph FROM DefectsFound"),
            db);
        while (query.next()) {
            keys << query.value(0).toString();
            EXPECT_GT(query.value(1).toInt(), 0);
            EXPECT_GT(query.value(2).toInt(), 0);
            const QString markings = query.value(3).toString();
            for (const char* element : {"<Rect", "<Arrow", "<Text"})
                EXPECT_TRUE(markings.contains(QLatin1String(element))) << element;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("defect-check"));
    EXPECT_EQ(keys, (QStringList {QStringLiteral("9"), QStringLiteral("10")}));
}

// The file follows each accepted, modified and deleted defect at once, so a
// crash of the program loses none of them.
TEST_F(DefectsWhileRecording, TheInspectionFileFollowsEachDefectAsItIsAcceptedModifiedAndDeleted)
{
    ASSERT_TRUE(CameraSendsPictures());
    const QString inspection = StartRecording();
    JudgeDefect(4);
    EXPECT_EQ(StoredDefects(inspection), QStringList {QStringLiteral("4:at 4")});
    JudgeDefect(6);
    EXPECT_EQ(StoredDefects(inspection), (QStringList {QStringLiteral("4:at 4"), QStringLiteral("6:at 6")}));

    ModalAnswerer yes(true);
    Browse([](DefectsFoundDlg* dialog) {
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("strRemark"))->setPlainText(QStringLiteral("joint open"));
        Press(dialog, "ModifyBtn");
    });
    EXPECT_EQ(StoredDefects(inspection), (QStringList {QStringLiteral("4:joint open"), QStringLiteral("6:at 6")}));
    Browse([](DefectsFoundDlg* dialog) {
        Press(dialog, "NextItemBtn");
        Press(dialog, "DeleteBtn");
    });
    EXPECT_EQ(StoredDefects(inspection), QStringList {QStringLiteral("4:joint open")});
    EXPECT_EQ(yes.tips, QStringList {QStringLiteral("已经保存修改操作")});

    StopRecording();
    EXPECT_EQ(StoredDefects(inspection), QStringList {QStringLiteral("4:joint open")});
}

// The disk fills while the operator judges: the defect cannot go into the
// inspection file and is kept in the recovery file beside its recording.
TEST_F(DefectsWhileRecording, ADefectJudgedOnAFullDiskIsKeptBesideItsRecording)
{
    SmallFileSystem disk(8 * 1024);
    if (!disk.isMounted())
        GTEST_SKIP() << "no small file system can be mounted here: " << disk.error();
    ASSERT_TRUE(CameraSendsPictures());
    (*doc)->m_SysConfigParam.strVideoPath = disk.path();
    const QString first = StartRecording();

    ModalAnswerer yes(true);
    (*doc)->m_CurRobotState.nTimeIndex = 3;
    WhenShown<DefectsFoundDlg> fillAndAccept([&](DefectsFoundDlg* dialog) {
        // The captured picture reaches the disk while the dialog is open;
        // what is left then takes neither the marked picture nor the row
        // with its pictures.
        const QString captured = dialog->m_DefectItem.m_strOrgImgPath;
        EXPECT_TRUE(TestTime::waitFor([&] { return QFileInfo(captured).size() > 0; }));
        const qint64 picture = QFileInfo(captured).size();
        EXPECT_TRUE(disk.fillLeaving(picture / 2));
        Press(dialog, "OKBTN");
    });
    Child<QPushButton>("DefectsFoundBtn")->click();
    ASSERT_TRUE(fillAndAccept.shown());
    EXPECT_EQ(yes.tips, QStringList {QStringLiteral("缺陷未能写入检测文件,停止录像时再试")});
    StopRecording();
    ASSERT_EQ(yes.boxes.size(), 2) << qPrintable(yes.boxes.join('|'));
    const QString recovery = first.chopped(4) + QStringLiteral(".unsaved-defects.xml");
    EXPECT_TRUE(yes.boxes.last().contains(QDir::toNativeSeparators(recovery))) << qPrintable(yes.boxes.last());
    EXPECT_TRUE(QFile::exists(recovery));
    EXPECT_TRUE(StoredDefects(first).isEmpty());

    // With room again, the next recording keeps to its own defects.
    disk.emptyFiller();
    yes.boxes.clear();
    const QString second = StartRecording();
    JudgeDefect(5);
    StopRecording();
    EXPECT_EQ(yes.boxes, QStringList {QStringLiteral("确定要停止录像吗?")});
    EXPECT_EQ(StoredDefects(second), QStringList {QStringLiteral("5:at 5")});
    EXPECT_TRUE(StoredDefects(first).isEmpty());
}

struct PictureFolderCase
{
    const char* name;
    bool full;
};

class PictureFolderRefusing : public DefectsWhileRecording, public ::testing::WithParamInterface<PictureFolderCase>
{
};

// The defect pictures' folder refuses the captured picture (read-only, or
// on a full disk): the open dialog says so, naming the folder, while the
// operator judges, the defect is kept all the same and no part of the
// picture is left in the folder.
TEST_P(PictureFolderRefusing, IsNamedInTheOpenDialogAndTheDefectKept)
{
    ASSERT_TRUE(CameraSendsPictures());
    const QString inspection = StartRecording();
    const QString pictures = (*doc)->m_strSavePath + QStringLiteral("DefectPic");
    SmallFileSystem disk(256);
    std::unique_ptr<ReadOnlyFolder> readOnly;
    if (GetParam().full) {
        if (!disk.isMounted())
            GTEST_SKIP() << disk.error();
        ASSERT_TRUE(QDir(pictures).removeRecursively());
        ASSERT_TRUE(QFile::link(disk.path(), pictures));
        ASSERT_TRUE(disk.fillLeaving(0));
    } else {
        ASSERT_TRUE(QDir().mkpath(pictures));
        readOnly = std::make_unique<ReadOnlyFolder>(pictures);
        if (readOnly->isWritable())
            GTEST_SKIP() << "the folder stays writable here";
    }

    ModalAnswerer yes(true);
    (*doc)->m_CurRobotState.nTimeIndex = 8;
    QString warning;
    WhenShown<DefectsFoundDlg> judge([&](DefectsFoundDlg* dialog) {
        warning = PictureWarningWhileOpen(dialog);
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("strRemark"))->setPlainText(QStringLiteral("at 8"));
        Press(dialog, "OKBTN");
    });
    Child<QPushButton>("DefectsFoundBtn")->click();
    ASSERT_TRUE(judge.shown());
    EXPECT_TRUE(warning.contains(QDir::toNativeSeparators(QDir::cleanPath(pictures)))) << qPrintable(warning);
    EXPECT_TRUE(yes.tips.isEmpty()) << qPrintable(yes.tips.join('|'));
    EXPECT_EQ(StoredDefects(inspection), QStringList {QStringLiteral("8:at 8")});
    QStringList left = QDir(pictures).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("filler"));
    EXPECT_TRUE(left.isEmpty()) << qPrintable(left.join('|'));
    StopRecording();
    if (GetParam().full)
        QFile::remove(pictures);
}

INSTANTIATE_TEST_SUITE_P(Refusals, PictureFolderRefusing,
                         ::testing::Values(PictureFolderCase {"ReadOnly", false}, PictureFolderCase {"FullDisk", true}),
                         [](const ::testing::TestParamInfo<PictureFolderCase>& info) { return info.param.name; });

// A track row the file does not take is said once a recording, in the
// program's log and the operation log, not every second.
TEST_F(DefectsWhileRecording, ATrackRowTheFileRefusesIsSaidOnceARecording)
{
    ASSERT_TRUE(CameraSendsPictures());
    const QString inspection = StartRecording();
    ASSERT_TRUE(SideStatement(inspection, QStringLiteral("DROP TABLE RobotTrackLog")));
    LogCapture log;
    for (int second = 0; second < 3; ++second)
        (*doc)->RecordTrackLog();
    const auto refusals = [&] { return log.messages().filter(QStringLiteral("refused a track row")).size(); };
    EXPECT_EQ(refusals(), 1) << qPrintable(log.messages().join('\n'));
    QFile operations(OperationLog::FilePath(QDateTime::currentDateTime()));
    ASSERT_TRUE(operations.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(operations.readAll()).count(QStringLiteral("TrackRowNotWritten,")), 1);
    ModalAnswerer yes(true);
    StopRecording();
}

// How the recording a defect is judged in ends while its dialog is open.
struct EndedWhileJudgingCase
{
    const char* name;
    // Makes a write of the recording on `disk` fail; the recording ends.
    std::function<void(VideoCtrl_HIK& camera, const QString& video, SmallFileSystem& disk)> fail;
    // Whether that recording's inspection file still takes the defect.
    bool storedInItsFile;
};

class EndedWhileJudging : public DefectsWhileRecording, public ::testing::WithParamInterface<EndedWhileJudgingCase>
{
};

// A defect belongs to the recording it was judged in: when a failed write
// ends that recording while the operator judges, the accepted defect goes
// into that recording's file, or, when the file cannot take it, into that
// recording's recovery file, which the operator is told; never in the next
// recording's file.
TEST_P(EndedWhileJudging, TheDefectStaysWithTheRecordingItWasJudgedIn)
{
    SmallFileSystem disk(8 * 1024);
    if (!disk.isMounted())
        GTEST_SKIP() << disk.error();
    ASSERT_TRUE(CameraSendsPictures());
    (*doc)->m_SysConfigParam.strVideoPath = disk.path();
    const QString first = StartRecording(true);
    const QString video = (*doc)->m_strVideoPathName;
    JudgeDefect(3);

    ModalAnswerer yes(true);
    (*doc)->m_CurRobotState.nTimeIndex = 3;
    WhenShown<DefectsFoundDlg> endAndAccept([&](DefectsFoundDlg* dialog) {
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("strRemark"))->setPlainText(QStringLiteral("ended"));
        GetParam().fail((*doc)->m_VideoCtrl_HIK, video, disk);
        EXPECT_TRUE(TestTime::waitFor([&] { return !(*doc)->m_ControlParam.bRecording; }, kWaitMs));
        Press(dialog, "OKBTN");
    });
    Child<QPushButton>("DefectsFoundBtn")->click();
    ASSERT_TRUE(endAndAccept.shown());
    ASSERT_TRUE(TestTime::waitFor([&] { return !yes.boxes.filter(QStringLiteral("录像已停止")).isEmpty(); }));
    EXPECT_TRUE((*doc)->m_ModelData.m_vecDefectItem.isEmpty());
    EXPECT_FALSE(yes.tips.contains(QStringLiteral("缺陷未能写入检测文件,停止录像时再试")))
        << qPrintable(yes.tips.join('|'));
    const QString notStored =
        QStringLiteral("录像%1已停止,缺陷无法写入它的检测文件,未保存").arg(QFileInfo(video).fileName());
    EXPECT_EQ(yes.boxes.count(notStored), 0) << qPrintable(yes.boxes.join('|'));
    const QString recovery = QFileInfo(first).completeBaseName() + QStringLiteral(".unsaved-defects.xml");
    const QStringList toldKept =
        yes.boxes.filter(QStringLiteral("录像%1的1个缺陷未能保存到检测文件").arg(QFileInfo(video).fileName()));
    EXPECT_EQ(toldKept.size(), GetParam().storedInItsFile ? 0 : 1) << qPrintable(yes.boxes.join('|'));
    for (const QString& told : toldKept) {
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(QFileInfo(first).dir().filePath(recovery))) ||
                    told.contains(QDir::toNativeSeparators(AppPaths::programDir() + QLatin1Char('/') + recovery)))
            << qPrintable(told);
    }
    disk.emptyFiller();
    EXPECT_EQ(StoredDefects(first), GetParam().storedInItsFile
                                        ? (QStringList {QStringLiteral("3:at 3"), QStringLiteral("4:ended")})
                                        : QStringList {QStringLiteral("3:at 3")});

    // The next recording ends with its own defects only.
    const QString second = StartRecording();
    ASSERT_NE(second, first);
    JudgeDefect(2);
    StopRecording();
    EXPECT_EQ(StoredDefects(second), QStringList {QStringLiteral("2:at 2")});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndedWhileJudging,
    ::testing::Values(
        // The recorder reports that the video took no more, as its thread
        // does; the inspection file still takes rows.
        EndedWhileJudgingCase {"the_video_refuses_a_write",
                               [](VideoCtrl_HIK& camera, const QString& video, SmallFileSystem&) {
                                   emit camera.RecordingWriteFailed(video, QStringLiteral("No space left on device"));
                               },
                               true},
        // The disk fills: the recorder's next write fails, and so does the
        // inspection file's. The filler may stop short of its size when the
        // recorder takes the rest first.
        EndedWhileJudgingCase {"the_disk_is_full",
                               [](VideoCtrl_HIK&, const QString&, SmallFileSystem& disk) { disk.fillLeaving(0); },
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

// Where a refused defect is kept.
enum class KeptIn {
    besideTheRecording,
    theProgramFolder,
    // Nowhere but in memory, to be tried again at the next stop.
    memory,
};

struct RefusingFileCase
{
    const char* name;
    // Makes the recording's file refuse its rows for as long as `hold` is
    // kept; false where that cannot be done here.
    std::function<bool(const QString& inspection, std::shared_ptr<void>& hold)> refuse;
    KeptIn kept;
};

// Holds `folder` read-only beside what `hold` holds already; false when it
// stays writable here.
bool HoldReadOnly(const QString& folder, std::shared_ptr<void>& hold)
{
    auto readOnly = std::make_shared<ReadOnlyFolder>(folder);
    hold = std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<ReadOnlyFolder>>>(hold, readOnly);
    return !readOnly->isWritable();
}

class RefusingFile : public DefectsWhileRecording, public ::testing::WithParamInterface<RefusingFileCase>
{
};

// A defect that its recording's file does not take stays that recording's:
// kept in a recovery file beside it, or in the program's folder when the
// recording's folder refuses that too, or tried again in its own file at
// the next stop; never written into the next recording's file.
TEST_P(RefusingFile, ADefectNeverLandsInTheNextRecordingsFile)
{
    ASSERT_TRUE(CameraSendsPictures());
    // The pictures' folder is there before the file refuses.
    const QString first = StartRecording();
    ASSERT_TRUE(QDir().mkpath((*doc)->m_strSavePath + QStringLiteral("DefectPic")));
    std::shared_ptr<void> hold;
    if (!GetParam().refuse(first, hold))
        GTEST_SKIP() << "the file cannot be made to refuse its rows here";

    ModalAnswerer yes(true);
    JudgeDefect(7);
    EXPECT_EQ(yes.tips, QStringList {QStringLiteral("缺陷未能写入检测文件,停止录像时再试")});
    const QString judged = (*doc)->m_ModelData.m_vecDefectItem.first().GetCurTime();
    StopRecording();
    ASSERT_EQ(yes.boxes.size(), 2) << qPrintable(yes.boxes.join('|'));
    const QString told = yes.boxes.last();
    const QString recording = QFileInfo(first).completeBaseName() + QStringLiteral(".mp4");
    EXPECT_TRUE(told.startsWith(QStringLiteral("录像%1的1个缺陷未能保存").arg(recording))) << qPrintable(told);
    EXPECT_TRUE(told.contains(judged)) << qPrintable(told);
    const QString name = QFileInfo(first).completeBaseName() + QStringLiteral(".unsaved-defects.xml");
    const QString beside = QFileInfo(first).dir().filePath(name);
    const QString inProgramFolder = AppPaths::programDir() + QLatin1Char('/') + name;
    const KeptIn kept = GetParam().kept;
    EXPECT_EQ(QFile::exists(beside), kept == KeptIn::besideTheRecording);
    EXPECT_EQ(QFile::exists(inProgramFolder), kept == KeptIn::theProgramFolder);
    if (kept != KeptIn::memory) {
        const QString recovery = kept == KeptIn::besideTheRecording ? beside : inProgramFolder;
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(recovery))) << qPrintable(told);
        QFile file(recovery);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QDomDocument kept;
        ASSERT_TRUE(kept.setContent(&file));
        const QDomElement defect = kept.documentElement().firstChildElement(QStringLiteral("Defect"));
        EXPECT_EQ(defect.attribute(QStringLiteral("nTimeIndex")), QStringLiteral("7"));
        EXPECT_TRUE(
            defect.firstChildElement(QStringLiteral("strVectorGraph")).text().contains(QStringLiteral("<Rect")));
    }
    hold.reset();

    // The next recording ends with its own defects only.
    yes.boxes.clear();
    const QString second = StartRecording();
    ASSERT_NE(second, first);
    JudgeDefect(2);
    StopRecording();
    EXPECT_EQ(yes.boxes, QStringList {QStringLiteral("确定要停止录像吗?")});
    EXPECT_EQ(StoredDefects(second), QStringList {QStringLiteral("2:at 2")});
    EXPECT_EQ(StoredDefects(first),
              GetParam().kept == KeptIn::memory ? QStringList {QStringLiteral("7:at 7")} : QStringList());
}

// A defect accepted after a failed write ended its recording, in a file
// that refuses it, joins the defects the end of that recording kept in its
// recovery file, without taking their time index, and the operator is told
// where; when no recovery file can be written it is said to be kept nowhere.
TEST_P(RefusingFile, ADefectAcceptedAfterItsRecordingEndedJoinsTheDefectsKeptFromIt)
{
    ASSERT_TRUE(CameraSendsPictures());
    const QString first = StartRecording();
    const QString video = (*doc)->m_strVideoPathName;
    ASSERT_TRUE(QDir().mkpath((*doc)->m_strSavePath + QStringLiteral("DefectPic")));
    std::shared_ptr<void> hold;
    if (!GetParam().refuse(first, hold))
        GTEST_SKIP() << "the file cannot be made to refuse its rows here";

    ModalAnswerer yes(true);
    JudgeDefect(7);
    (*doc)->m_CurRobotState.nTimeIndex = 7;
    WhenShown<DefectsFoundDlg> endAndAccept([&](DefectsFoundDlg* dialog) {
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("strRemark"))->setPlainText(QStringLiteral("ended"));
        FailVideoWrite(video);
        Press(dialog, "OKBTN");
    });
    Child<QPushButton>("DefectsFoundBtn")->click();
    ASSERT_TRUE(endAndAccept.shown());
    const QString recording = QFileInfo(video).fileName();
    const QString name = QFileInfo(first).completeBaseName() + QStringLiteral(".unsaved-defects.xml");
    const KeptIn kept = GetParam().kept;
    const QString recovery = kept == KeptIn::besideTheRecording ? QFileInfo(first).dir().filePath(name)
                                                                : AppPaths::programDir() + QLatin1Char('/') + name;
    const QString notStored = QStringLiteral("录像%1已停止,缺陷无法写入它的检测文件,未保存").arg(recording);
    EXPECT_EQ(yes.boxes.count(notStored), kept == KeptIn::memory ? 1 : 0) << qPrintable(yes.boxes.join('|'));
    if (kept != KeptIn::memory) {
        // The defect kept at the end of the recording, and the one accepted
        // after it, each told with the file that keeps it.
        const QStringList toldKept =
            yes.boxes.filter(QStringLiteral("录像%1的1个缺陷未能保存到检测文件").arg(recording));
        EXPECT_EQ(toldKept.size(), 2) << qPrintable(yes.boxes.join('|'));
        for (const QString& told : toldKept)
            EXPECT_TRUE(told.endsWith(QDir::toNativeSeparators(recovery))) << qPrintable(told);
    }
    const QStringList keptDefects =
        kept == KeptIn::memory ? QStringList() : QStringList {QStringLiteral("7:at 7"), QStringLiteral("8:ended")};
    EXPECT_EQ(KeptDefects(recovery), keptDefects);
    hold.reset();

    // The next recording ends with its own defects only, and what the
    // recovery file keeps stays there.
    const QString second = StartRecording();
    ASSERT_NE(second, first);
    JudgeDefect(2);
    StopRecording();
    EXPECT_EQ(StoredDefects(second), QStringList {QStringLiteral("2:at 2")});
    EXPECT_EQ(StoredDefects(first), kept == KeptIn::memory ? QStringList {QStringLiteral("7:at 7")} : QStringList());
    EXPECT_EQ(KeptDefects(recovery), keptDefects);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusingFile,
    ::testing::Values(RefusingFileCase {"its_table_is_gone",
                                        [](const QString& inspection, std::shared_ptr<void>&) {
                                            return SideStatement(inspection, QStringLiteral("DROP TABLE DefectsFound"));
                                        },
                                        KeptIn::besideTheRecording},
                      // Neither the file's journal nor a recovery file can be made
                      // beside the recording until its folder is writable again.
                      RefusingFileCase {"its_folder_is_read_only",
                                        [](const QString& inspection, std::shared_ptr<void>& hold) {
                                            return HoldReadOnly(QFileInfo(inspection).path(), hold);
                                        },
                                        KeptIn::theProgramFolder},
                      RefusingFileCase {"its_folder_and_the_program_folder_are_read_only",
                                        [](const QString& inspection, std::shared_ptr<void>& hold) {
                                            return HoldReadOnly(QFileInfo(inspection).path(), hold) &&
                                                   HoldReadOnly(AppPaths::programDir(), hold);
                                        },
                                        KeptIn::memory}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
