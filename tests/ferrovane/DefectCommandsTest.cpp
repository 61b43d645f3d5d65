#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "SimCameraPart.h"
#include "SimWorld.h"
#include "TestTime.h"
#include "WhenShown.h"

#include "config/ProjectParamConfigDlg.h"
#include "defects/DefectsFoundDlg.h"
#include "defects/GraphicsArrowItem.h"
#include "defects/GraphicsRectItem.h"
#include "defects/GraphicsTextItem.h"
#include "helpers/QFileManager.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

constexpr int kWaitMs = 15000;

void Press(DefectsFoundDlg* dialog, const char* button)
{
    dialog->findChild<QPushButton*>(QLatin1String(button))->click();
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

    SimWorld world;
    SimCameraPart camera;
    QTemporaryDir records;
    std::unique_ptr<QuietDocument> doc;
    CSonarModelDoc sonarDoc {SonarEndpoints()};
    std::unique_ptr<FerrovaneMainDlg> window;
};

TEST_F(DefectsWhileRecording, TwoDefectsAcceptedInOneSecondBothReachTheInspectionFile)
{
    ASSERT_TRUE(TestTime::waitFor(
        [&] {
            QByteArray frame;
            int width = 0, height = 0;
            return (*doc)->m_VideoCtrl_HIK.LastFrame(frame, width, height);
        },
        kWaitMs));
    // A demonstration recording writes no video; the defects are then taken
    // as in a real one.
    QPushButton* record = Child<QPushButton>("RecordVideoBtn");
    {
        // A start offers the project settings first; they stay as they are.
        WhenShown<ProjectParamConfigDlg> keepProject([](ProjectParamConfigDlg* dialog) { dialog->reject(); });
        record->click();
        ASSERT_TRUE(keepProject.shown());
    }
    ASSERT_TRUE((*doc)->m_ControlParam.bRecording);
    (*doc)->m_SysConfigParam.bDEBUG = false;

    for (int i = 0; i < 2; ++i) {
        (*doc)->m_CurRobotState.nTimeIndex = 9;
        WhenShown<DefectsFoundDlg> accept([](DefectsFoundDlg* dialog) {
            QGraphicsScene* scene = dialog->findChild<QGraphicsView*>(QStringLiteral("graphicsView"))->scene();
            scene->addItem(new GraphicsRectItem(QRectF(100, 100, 200, 120)));
            scene->addItem(new GraphicsArrowItem(QLineF(500, 300, 320, 200)));
            scene->addItem(new GraphicsTextItem(QPointF(520, 300), QStringLiteral("Crack"), false));
            Press(dialog, "OKBTN");
        });
        Child<QPushButton>("DefectsFoundBtn")->click();
        ASSERT_TRUE(accept.shown());
    }
    const QVector<CDefectItem> kept = (*doc)->m_ModelData.m_vecDefectItem;
    ASSERT_EQ(kept.size(), 2);
    EXPECT_NE(kept.at(0).m_strOrgImgPath, kept.at(1).m_strOrgImgPath);
    for (const CDefectItem& defect : kept) {
        EXPECT_EQ(QImage(defect.m_strOrgImgPath).size(), QSize(800, 500));
        EXPECT_TRUE(QFile::exists(defect.m_strDefectImgPath));
    }

    QString inspection = (*doc)->m_strVideoPathName;
    inspection.replace(QLatin1String(".mp4"), QLatin1String(".hqv"));
    {
        ModalAnswerer yes(true);
        record->click();
    }
    ASSERT_FALSE((*doc)->m_ControlParam.bRecording);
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
    EXPECT_EQ(keys.size(), 2);
    EXPECT_EQ(keys.removeDuplicates(), 0);
}

} // namespace
