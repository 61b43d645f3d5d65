/*
 * Tests QDlgSystemSettings against the QSystemInfo store. The store starts from the defaults that
 * SettingsStoreGuard sets, and the written settings file is removed after each test. The fixture
 * shows the dialog and drives it like a user: it edits fields, adds or renames people through card
 * dialogs answered by NextDialogAnswer, deletes an option, and clicks OK or Cancel. The checks
 * cover what the store and the file hold after OK, after Cancel and after a failed write; the
 * error box text and contrast for each way the write can fail; sizing at several screen scales;
 * and pictures of each tab saved beside the test program.
 */
#include "MessageBoxAnswer.h"
#include "NextDialogAnswer.h"
#include "ReadOnlyFolder.h"
#include "SmallFileSystem.h"
#include "SettingsStoreGuard.h"
#include "TextContrast.h"
#include "WhenShown.h"
#include "helpers/LocalCodeText.h"
#include "settings/ApplicationDir.h"
#include "shell/QDlgSystemSettings.h"
#include "shell/QImgTableView.h"
#include "widgets/FitWidgetToScreen.h"
#include "widgets/MyMessageBox.h"
#include "widgets/ScreenScale.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Names are fixed-size char fields; CharsToQString turns each one into a QString, in store order.
QStringList PersonNames()
{
    QStringList names;
    for (const PersonInfo& person : QSystemInfo::getInstance()->GetPersons()) {
        QString name;
        CharsToQString(person.Name, PersonInfo::FieldSize, name);
        names << name;
    }
    return names;
}

// An empty array when the file cannot be opened, so a missing file reads the same as an empty one.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SystemSettingsDialog : public SettingsStoreGuard
{
protected:
    // Shown before each test, so clicks and grabs act on a visible dialog.
    SystemSettingsDialog() { m_dialog.show(); }

    QTabWidget* Tabs() const { return m_dialog.findChild<QTabWidget*>("tab_setttings"); }
    // Tab order as HasFourTabsOnTheCommonPage checks: 0 common, 1 options, 2 people, 3 equipment.
    QWidget* Page(int tab) const { return Tabs()->widget(tab); }
    void Click(const char* button) { m_dialog.findChild<QPushButton*>(button)->click(); }

    // Adds a person through the add card of the people tab.
    void AddPerson(const QString& name)
    {
        Tabs()->setCurrentIndex(2);
        auto* grid = Page(2)->findChild<QImgTableView*>();
        // Set up before the double click, so the answer is ready for the modal card the click
        // opens; otherwise the card's loop would wait for input.
        NextDialogAnswer answer([name](QDialog* dialog) {
            // Page 0 of the card's tab_switch is the form used for adding.
            QWidget* form = dialog->findChild<QTabWidget*>("tab_switch")->widget(0);
            form->findChild<QLineEdit*>("lineEdit")->setText(name);
            form->findChild<QLineEdit*>("lineEdit_3")->setText("Inspector");
            form->findChild<QLineEdit*>("lineEdit_4")->setText("X-1");
            dialog->findChild<QPushButton*>("btn_OK")->click();
        });
        // Viewport point (90, 90) is where the add card is taken to lie; RenameFirstPerson offsets
        // from a model cell instead.
        UserDoubleClick(grid->viewport(), QPoint(90, 90));
        // Fails when no dialog came up to be answered.
        EXPECT_TRUE(answer.answered());
    }

    // Renames the first person through the card's "Edit" tab.
    void RenameFirstPerson(const QString& name)
    {
        Tabs()->setCurrentIndex(2);
        auto* grid = Page(2)->findChild<QImgTableView*>();
        NextDialogAnswer answer([name](QDialog* dialog) {
            auto* tabs = dialog->findChild<QTabWidget*>("tab_switch");
            // Tab 1 of the card is the edit form.
            tabs->setCurrentIndex(1);
            QWidget* form = tabs->widget(1);
            form->findChild<QLineEdit*>("lineEdit")->setText(name);
            form->findChild<QLineEdit*>("lineEdit_3")->setText("Inspector");
            form->findChild<QLineEdit*>("lineEdit_4")->setText("X-1");
            dialog->findChild<QPushButton*>("btn_OK")->click();
        });
        // The cell is taken from the model index, so the click follows the grid's layout.
        const QRect cell = grid->visualRect(grid->model()->index(0, 1));
        UserDoubleClick(grid->viewport(), cell.topLeft() + QPoint(90, 90));
        EXPECT_TRUE(answer.answered());
    }

    void RemoveFirstOption()
    {
        Tabs()->setCurrentIndex(1);
        // Removes the first option on the option tab; afterwards option (0, 0) holds the next
        // entry.
        Page(1)->findChild<QPushButton*>("btn_delete")->click();
    }

    QDlgSystemSettings m_dialog;
};

TEST_F(SystemSettingsDialog, HasFourTabsOnTheCommonPage)
{
    EXPECT_EQ(m_dialog.windowTitle(), "System settings");
    ASSERT_EQ(Tabs()->count(), 4);
    EXPECT_EQ(Tabs()->tabText(0), "Common settings");
    EXPECT_EQ(Tabs()->tabText(1), "Option settings");
    EXPECT_EQ(Tabs()->tabText(2), "Personal manager");
    EXPECT_EQ(Tabs()->tabText(3), "Equipment manager");
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    EXPECT_FALSE(m_dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_FALSE(m_dialog.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
}

TEST_F(SystemSettingsDialog, OkOnAnotherTabKeepsEveryPagesEdits)
{
    Page(0)->findChild<QLineEdit*>("lineEdit_2")->setText("Acme Inspection");
    AddPerson("Dee");
    RemoveFirstOption();
    // OK is clicked on the equipment tab, which was not edited, so edits on every other page must
    // still be taken.
    Tabs()->setCurrentIndex(3);
    Click("btn_OK");

    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    QSystemInfo* store = QSystemInfo::getInstance();
    EXPECT_EQ(store->UnitName, "Acme Inspection");
    EXPECT_EQ(PersonNames(), QStringList({"Oskel Varne", "Dee"}));
    EXPECT_EQ(store->GetOption(0, 0), "RoutineInspection");
    // Read as UTF-8 text and searched for the saved elements.
    const QString saved = QString::fromUtf8(ReadFile(SettingsFile()));
    EXPECT_TRUE(saved.contains("<UnitName>Acme Inspection</UnitName>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<Name>Dee</Name>"));
}

TEST_F(SystemSettingsDialog, CancelLeavesTheStoreAndTheFile)
{
    QSystemInfo* store = QSystemInfo::getInstance();
    // Saves first, so the bytes after Cancel have something to be compared with.
    ASSERT_TRUE(store->saveXml());
    const QByteArray file = ReadFile(SettingsFile());

    Page(0)->findChild<QLineEdit*>("lineEdit_2")->setText("Acme Inspection");
    RemoveFirstOption();
    RenameFirstPerson("Renamed");
    AddPerson("Dee");
    Click("btn_Cancel");

    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(store->UnitName.isEmpty());
    EXPECT_EQ(store->GetOption(0, 0), "RoutineWitnessTest");
    EXPECT_EQ(PersonNames(), QStringList({"Oskel Varne"}));
    // Saving again after Cancel must write the same bytes, so Cancel must leave nothing pending in
    // the store.
    ASSERT_TRUE(store->saveXml());
    EXPECT_EQ(ReadFile(SettingsFile()), file) << "nothing of the dialog reaches the next save";
}

TEST_F(SystemSettingsDialog, AFileThatCannotBeWrittenKeepsTheDialogOpen)
{
    const QString folder = GetApplicationDirPath();
    // Removing the program folder makes the save fail.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    Page(0)->findChild<QLineEdit*>("lineEdit_2")->setText("Acme Inspection");
    AddPerson("Dee");
    // Set before OK, so it catches and answers the error box.
    MessageBoxAnswer boxes;
    Click("btn_OK");
    // Recreated before any assertion, since a failing ASSERT returns at once and would leave the
    // folder missing for later tests.
    const bool recreated = QDir().mkpath(folder);

    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages().at(0).title, "Error");
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_NE(m_dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(QSystemInfo::getInstance()->UnitName.isEmpty()) << "the store keeps what it held";
    EXPECT_EQ(PersonNames(), QStringList({"Oskel Varne"}));
    EXPECT_EQ(Page(0)->findChild<QLineEdit*>("lineEdit_2")->text(), "Acme Inspection");

    // Once the folder is back, OK saves the same edits.
    ASSERT_TRUE(recreated);
    // The same dialog with its edits still in place; OK now saves them.
    Click("btn_OK");
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(PersonNames(), QStringList({"Oskel Varne", "Dee"}));
}

// Why the settings file cannot be written.
enum class Refusal { FolderGone, FolderReadOnly, FileRefusedWhenRead, DiskFull };

struct RefusalCase
{
    const char* name;
    Refusal refusal;
};

class SystemSettingsRefused : public SystemSettingsDialog, public testing::WithParamInterface<RefusalCase>
{
};

// The box names the file and why it was not written, in texts that stand
// out from their ground under the dialog's dark blue.
TEST_P(SystemSettingsRefused, TheBoxNamesTheFileAndTheReasonReadably)
{
    const QString folder = GetApplicationDirPath();
    // Held by pointer, so each setup lives past the OK click and ends at a chosen point.
    std::unique_ptr<ReadOnlyFolder> readOnly;
    std::unique_ptr<SmallFileSystem> disk;
    QByteArray before;
    QString reason;
    switch (GetParam().refusal) {
    case Refusal::FolderGone:
        ASSERT_TRUE(QDir(folder).removeRecursively());
        break;
    case Refusal::FolderReadOnly:
        readOnly = std::make_unique<ReadOnlyFolder>(folder);
        // When the folder stays writable, permissions are not enforced here and there is no
        // refusal to test.
        if (readOnly->isWritable())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        break;
    case Refusal::FileRefusedWhenRead: {
        // Eleven bytes that are not settings XML make loadXml fail, and the expected reason is
        // then the fixed sentence below rather than a system message.
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("no settings"), 11);
        file.close();
        ASSERT_FALSE(QSystemInfo::getInstance()->loadXml());
        reason = "the file could not be read and is kept as it is";
        break;
    }
    case Refusal::DiskFull:
        // The program folder on a disk that has room for the settings file
        // as it is and for nothing more.
        disk = std::make_unique<SmallFileSystem>(256);
        if (!disk->isMounted())
            GTEST_SKIP() << disk->error();
        ASSERT_TRUE(QDir(folder).removeRecursively());
        // The program folder becomes a link to the small file system.
        ASSERT_TRUE(QFile::link(disk->path(), folder));
        // Saved once while there is room, then the space is filled so the dialog's save fails;
        // before keeps the bytes so the file can be checked to be unchanged.
        ASSERT_TRUE(QSystemInfo::getInstance()->saveXml());
        before = ReadFile(SettingsFile());
        ASSERT_TRUE(disk->fillLeaving(0));
        reason = "No space left on device";
        break;
    }
    // For the folder cases the reason is whatever QSaveFile reports for the same file, so the test
    // fixes no system-specific wording.
    if (reason.isEmpty()) {
        // What the system tells any writer of the file.
        QSaveFile probe(SettingsFile());
        ASSERT_FALSE(probe.open(QIODevice::WriteOnly));
        reason = probe.errorString();
    }
    QString text;
    QImage picture;
    QList<QRect> texts;
    // Runs when the box is shown. It records the label areas, the message text and a picture, then
    // clicks the box's OK to let the test go on.
    WhenShown<MyMessageBox> box([&](MyMessageBox* shown) {
        for (const char* name : {"TitleContent", "MessageContent"}) {
            auto* label = shown->findChild<QLabel*>(name);
            // mapTo gives each label's origin in the box's coordinates, which match the grabbed
            // picture.
            texts << QRect(label->mapTo(shown, QPoint(0, 0)), label->size());
        }
        text = shown->findChild<QLabel*>("MessageContent")->text();
        picture = shown->grab().toImage();
        picture.save(QDir(QCoreApplication::applicationDirPath())
                         .filePath(QStringLiteral("system-settings-not-saved-%1.png").arg(GetParam().name)));
        shown->findChild<QPushButton*>("pButtonOk")->click();
    });
    Click("btn_OK");
    // Write access comes back and the folder is recreated before the assertions, so a failure
    // leaves no broken folder for later tests.
    readOnly.reset();
    ASSERT_TRUE(QDir().mkpath(folder));

    ASSERT_TRUE(box.shown());
    EXPECT_TRUE(m_dialog.isVisible());
    // Example: for FileRefusedWhenRead the text is the settings path followed by the fixed
    // sentence set above.
    EXPECT_EQ(text, QString("The system settings could not be saved to %1: %2").arg(SettingsFile(), reason));
    if (disk) {
        EXPECT_EQ(ReadFile(SettingsFile()), before) << "the file keeps what it held";
    }
    for (const QRect& area : texts)
        EXPECT_GE(TextContrast(picture, area), 120) << area.x() << "," << area.y();
}

INSTANTIATE_TEST_SUITE_P(Refusals, SystemSettingsRefused,
                         testing::Values(RefusalCase {"FolderGone", Refusal::FolderGone},
                                         RefusalCase {"FolderReadOnly", Refusal::FolderReadOnly},
                                         RefusalCase {"FileRefusedWhenRead", Refusal::FileRefusedWhenRead},
                                         RefusalCase {"DiskFull", Refusal::DiskFull}),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

struct SizeCase
{
    double scale;
    // The dialog size wanted before fitting to a screen; button is the size of OK and Cancel;
    // inSmallArea is what fitting to 1000 by 500 gives.
    QSize wanted;
    QSize button;
    QSize inSmallArea;
};

// The offscreen screen's available area is smaller than the wanted width, so
// a scale below the real steps shows the wanted size uncut as well.
TEST(SystemSettingsDialogSize, FollowsTheScreenScale)
{
    InitScreenScale();
    // g_dScreenScale is global and is put back at the end, so later tests see the real scale.
    const double saved = g_dScreenScale;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // At scale 1.0 the dialog wants 802 by 570 with 150 by 45 buttons. Scale 0.5 gives 401 by 285
    // and 75 by 22, and 1.5 gives 1203 by 855 and 225 by 67, halves rounded down. In 1000 by 500,
    // any side that is too large becomes 95 percent of the area: 570 becomes 475 and 1203 becomes
    // 950.
    const SizeCase cases[] = {{0.5, QSize(401, 285), QSize(75, 22), QSize(401, 285)},
                              {1.0, QSize(802, 570), QSize(150, 45), QSize(802, 475)},
                              {1.5, QSize(1203, 855), QSize(225, 67), QSize(950, 475)}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.scale);
        g_dScreenScale = c.scale;
        QDlgSystemSettings dialog;
        QWidget fitted;
        // The expected geometry comes from fitting a blank widget with the same call, so the test
        // does not depend on the offscreen screen's size.
        FitWidgetToArea(&fitted, c.wanted, area);
        EXPECT_EQ(dialog.geometry(), fitted.geometry());
        EXPECT_EQ(dialog.findChild<QPushButton*>("btn_OK")->size(), c.button);
        EXPECT_EQ(dialog.findChild<QPushButton*>("btn_Cancel")->size(), c.button);
        // An area of 1000 x 500.
        EXPECT_EQ(FitWidgetToArea(&fitted, c.wanted, QRect(0, 0, 1000, 500)), c.inSmallArea);
    }
    g_dScreenScale = saved;
}

// Pictures of every tab beside the test program, for review.
TEST_F(SystemSettingsDialog, PicturesOfEveryTab)
{
    const QDir folder(QCoreApplication::applicationDirPath());
    for (int tab = 0; tab < Tabs()->count(); ++tab) {
        Tabs()->setCurrentIndex(tab);
        const QImage picture = m_dialog.grab().toImage();
        EXPECT_FALSE(picture.isNull());
        picture.save(folder.filePath(QStringLiteral("system-settings-tab%1.png").arg(tab)));
    }
    Tabs()->setCurrentIndex(3);
    auto* grid = Page(3)->findChild<QImgTableView*>();
    // Opens the first equipment card, saves a picture of it and rejects it, so nothing is changed.
    NextDialogAnswer answer([&folder](QDialog* dialog) {
        dialog->grab().save(folder.filePath("system-settings-equipment.png"));
        dialog->reject();
    });
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    UserDoubleClick(grid->viewport(), cell.topLeft() + QPoint(90, 90));
    EXPECT_TRUE(answer.answered());
}

} // namespace
