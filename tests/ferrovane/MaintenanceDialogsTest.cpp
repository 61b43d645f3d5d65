/*
 * Tests the maintenance login and motor calibration dialogs. Each test drives the dialog's widgets
 * with QTest, finding them by object name, so every name string here must match one in the forms.
 * It then checks the dialog's state, its texts and what reaches the document's motor frame. The
 * login tests share a fixture that points KVT_HOME at a temporary folder and saves a known
 * password there. The motor tests that read the frame back through SentLimits first open a
 * QuietDocument. Several tests also save screenshots for review.
 */
#include "LogCapture.h"
#include "ReviewImages.h"
#include "ScopedEnvironmentVariable.h"
#include "QuietDocument.h"
#include "instruments/CJoystickCtrl.h"
#include "instruments/CSlideCtrl.h"
#include "instruments/DebugLoginDlg.h"
#include "instruments/MaintenancePassword.h"
#include "instruments/MotorConfigDlg.h"
#include "model/WireBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The eight limit edits in the order their values sit in the motor frame, so kLimitEdits[i] pairs
// with the i-th value SentLimits returns.
const char* const kLimitEdits[] = {"nPanHeightMax",   "nPanHeightMin",   "nCameraVTiltMax", "nCameraVTiltMid",
                                   "nCameraVTiltMin", "nCameraHTiltMax", "nCameraHTiltMid", "nCameraHTiltMin"};

QLineEdit* Edit(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(name);
}

void Click(const QWidget& dialog, const char* button)
{
    auto* found = dialog.findChild<QPushButton*>(button);
    // An ASSERT in this void helper only leaves the helper, so the calling test carries on after a
    // missing button; the streamed name tells which one was absent.
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}

// The eight limits of the robot link's motor frame, in frame order.
QVector<int> SentLimits(const CModelDoc& doc)
{
    const QByteArray frame = doc.m_RobotCtrl.Frames().Motor();
    QVector<int> limits;
    // Eight 32-bit values four bytes apart, at offsets 6, 10, 14, 18, 22, 26, 30 and 34.
    for (int offset = 6; offset <= 34; offset += 4)
        limits.append(WireBytes::Int32(frame, offset));
    return limits;
}

// A login whose password lives in a test's own program folder.
class LoginTest : public ::testing::Test
{
protected:
    // Runs after the members are built, so KVT_HOME already names the temporary folder when the
    // password is saved. The password and salt are fixed, so each test knows the right answer.
    void SetUp() override { ASSERT_TRUE(MaintenancePassword::FromPassword("open sesame", "test salt", 1000).Save()); }

    void Type(DebugLoginDlg& login, const QString& text)
    {
        QLineEdit* edit = login.findChild<QLineEdit*>("strPsw");
        // Cleared first because keyClicks appends to whatever the field already holds.
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    QTemporaryDir m_home;
    // Declared after m_home, so it is built from a folder that already exists and is destroyed
    // before that folder.
    ScopedEnvironmentVariable m_homeScope {"KVT_HOME", m_home.path()};
};

} // namespace

TEST_F(LoginTest, PasswordIsHiddenWhileTyped)
{
    DebugLoginDlg login;
    EXPECT_EQ(login.findChild<QLineEdit*>("strPsw")->echoMode(), QLineEdit::Password);
    // The form's fixed size; the screenshot below shows the masked entry.
    EXPECT_EQ(login.size(), QSize(529, 327));
    login.show();
    Type(login, "secret");
    login.grab().save(ReviewPath("maintenance-login.png"));
}

TEST_F(LoginTest, WrongPasswordKeepsTheDialogOpenAndLogsNothingOfIt)
{
    DebugLoginDlg login;
    login.show();
    // One letter short of the saved password. The text looked for in the log is a substring of
    // both the typed and the stored password, so neither may appear.
    Type(login, "open sesam");
    // Capture starts after typing, so only what the OK click logs is checked.
    LogCapture log;
    Click(login, "OKBtn");
    EXPECT_TRUE(login.isVisible());
    EXPECT_EQ(login.result(), QDialog::Rejected);
    // The wrong entry is left in the field, not cleared.
    EXPECT_EQ(login.findChild<QLineEdit*>("strPsw")->text(), "open sesam");
    for (const QString& message : log.messages())
        EXPECT_FALSE(message.contains("sesam")) << message.toStdString();
}

TEST_F(LoginTest, RightPasswordAccepts)
{
    DebugLoginDlg login;
    login.show();
    Type(login, "open sesame");
    Click(login, "OKBtn");
    EXPECT_EQ(login.result(), QDialog::Accepted);
    EXPECT_FALSE(login.isVisible());
}

TEST_F(LoginTest, CancelRejects)
{
    DebugLoginDlg login;
    login.show();
    Click(login, "CANCELBtn");
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(login.result(), QDialog::Rejected);
}

TEST_F(LoginTest, ShippedEntryServesWithoutSettingsFile)
{
    // Removal must succeed, which proves SetUp wrote the file at DefaultPath. Load then falls back
    // to an entry that matches neither the test password nor an empty one.
    ASSERT_TRUE(QFile::remove(MaintenancePassword::DefaultPath()));
    EXPECT_FALSE(MaintenancePassword::Load().Matches("open sesame"));
    EXPECT_FALSE(MaintenancePassword::Load().Matches(""));
}

TEST(MotorConfigTest, SetRightAfterOpeningSendsZeros)
{
    QuietDocument doc;
    // Plants 77 in every limit slot, so the all-zero check below can only pass if the dialog
    // overwrote each one.
    doc->m_RobotCtrl.EditFrames([](CommandFrames& frames) {
        QByteArray image(CommandFrames::kMotorLength, '\0');
        for (int offset = 6; offset <= 34; offset += 4)
            WireBytes::PutInt32(image, offset, 77);
        frames.SetMotorValues(image);
    });
    MotorConfigDlg dialog;
    // Set pressed without touching an edit sends eight zeros, so the dialog does not fill its
    // edits from the frame.
    Click(dialog, "OKBtn");
    EXPECT_EQ(SentLimits(*doc), QVector<int>(8, 0));
}

TEST(MotorConfigTest, TypedLimitsReachTheirPlaces)
{
    QuietDocument doc;
    MotorConfigDlg dialog;
    dialog.show();
    QVector<int> typed;
    for (int i = 0; i < 8; ++i) {
        // Values 100, 201, 302, 403, 504, 605, 706 and 807, all distinct, so a value landing in
        // the wrong slot shows.
        typed.append(100 * (i + 1) + i);
        QLineEdit* edit = Edit(dialog, kLimitEdits[i]);
        edit->clear();
        QTest::keyClicks(edit, QString::number(typed.last()));
    }
    // An emptied limit goes out as 0.
    Edit(dialog, "nCameraHTiltMid")->clear();
    // Index 6 of kLimitEdits is nCameraHTiltMid, the edit just emptied.
    typed[6] = 0;
    Click(dialog, "OKBtn");
    EXPECT_EQ(SentLimits(*doc), typed);
    // Set sends the limits but leaves the dialog open.
    EXPECT_TRUE(dialog.isVisible());
}

TEST(MotorConfigTest, ValidatorKeepsLimitsWithinTwelveBits)
{
    MotorConfigDlg dialog;
    for (const char* name : kLimitEdits) {
        QLineEdit* edit = Edit(dialog, name);
        edit->clear();
        // The fifth digit is refused, leaving 4096, which is still not acceptable input, so limits
        // stop at 4095; below, the minus sign is refused outright.
        QTest::keyClicks(edit, "40960");
        EXPECT_EQ(edit->text(), "4096") << name;
        EXPECT_FALSE(edit->hasAcceptableInput()) << name;
        edit->clear();
        QTest::keyClicks(edit, "-4095");
        EXPECT_EQ(edit->text(), "4095") << name;
    }
}

TEST(MotorConfigTest, ReadingButtonsTakeTheirReading)
{
    const struct
    {
        const char* button;
        const char* edit;
        QString reading;
    } cases[] = {
        {"GetnPanHeightMax", "nPanHeightMax", "4464"},     {"GetnPanHeightMin", "nPanHeightMin", "4464"},
        {"GetnCameraVTiltMax", "nCameraVTiltMax", "12"},   {"GetnnCameraVTiltMid", "nCameraVTiltMid", "12"},
        {"GetnCameraVTiltMin", "nCameraVTiltMin", "12"},   {"GetnCameraHTiltMax", "nCameraHTiltMax", "3000"},
        {"GetnCameraHTiltMid", "nCameraHTiltMid", "3000"}, {"GetnCameraHTiltMin", "nCameraHTiltMin", "3000"},
    };
    for (const auto& c : cases) {
        MotorConfigDlg dialog;
        // The test expects the first reading, 70000, to show as 4464, which is 70000 minus 65536;
        // 12 and 3000 show as given.
        dialog.MotorADChanged(70000, 12, 3000);
        EXPECT_EQ(dialog.findChild<QLabel*>("AD_Info")->text(), "云台高度AD:4464 主摄像头垂直AD:12 左右角度AD:3000");
        for (const char* name : kLimitEdits)
            Edit(dialog, name)->setText("99");
        Click(dialog, c.button);
        for (const char* name : kLimitEdits)
            EXPECT_EQ(Edit(dialog, name)->text(), qstrcmp(name, c.edit) == 0 ? c.reading : "0")
                << c.button << " " << name;
    }
}

TEST(MotorConfigTest, EmbeddedControlsAreReachable)
{
    MotorConfigDlg dialog;
    ASSERT_NE(dialog.GetCameraMoveCtrlView(), nullptr);
    ASSERT_NE(dialog.GetPanUpDownCtrl(), nullptr);
    EXPECT_EQ(dialog.GetCameraMoveCtrlView()->objectName(), "CameraMoveCtrlView");
    EXPECT_EQ(dialog.GetPanUpDownCtrl()->objectName(), "PanUpDownCtrl");
    // The form's fixed size, then a screenshot with sample readings in the label.
    EXPECT_EQ(dialog.size(), QSize(1051, 671));
    dialog.MotorADChanged(1200, 2048, 3071);
    dialog.grab().save(ReviewPath("motor-calibration.png"));
}

TEST(MotorConfigTest, EnglishTexts)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(":/translations/Ferrovane_en.qm"));
    // Installed before the dialogs are built, so their texts come out translated; the inner block
    // destroys them before the translator is removed.
    QCoreApplication::installTranslator(&translator);
    {
        MotorConfigDlg dialog;
        EXPECT_EQ(dialog.findChild<QPushButton*>("OKBtn")->text(), "Set");
        EXPECT_EQ(dialog.findChild<QPushButton*>("GetnnCameraVTiltMid")->text(), "Obtain");
        dialog.grab().save(ReviewPath("motor-calibration-en.png"));
        DebugLoginDlg login;
        EXPECT_EQ(login.findChild<QPushButton*>("CANCELBtn")->text(), "CANCEL");
    }
    QCoreApplication::removeTranslator(&translator);
}
