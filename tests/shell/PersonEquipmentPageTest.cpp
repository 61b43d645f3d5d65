/*
 * Tests the person and equipment page, whose grid shows an add card in cell 0 followed by one card
 * per record, two cells to a row. The PeopleGrid fixture seeds three persons before building and
 * showing a page. Its helpers map a cell number to a model index, read card labels and the grid's
 * own record list, and press at a fixed offset inside a card. Dialogs opened by a double click are
 * answered through NextDialogAnswer. The tests cover marking and removing by press position,
 * viewing, editing and adding, edits staying in the page until WriteBack, how stored names are cut
 * to length, and the equipment form and cards.
 */
#include "NextDialogAnswer.h"
#include "SettingsStoreGuard.h"
#include "helpers/LocalCodeText.h"
#include "shell/QAddElementWidget.h"
#include "shell/QImgTableView.h"
#include "shell/QPagePersonEquipment.h"
#include "shell/QPictureTextWinBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a PersonInfo by writing each string into its fixed-size char field through
// QStringToChars, with FieldSize as the limit.
PersonInfo Person(const QString& name, const QString& no, const QString& cardId)
{
    PersonInfo person;
    QStringToChars(name, person.Name, PersonInfo::FieldSize);
    QStringToChars(no, person.No, PersonInfo::FieldSize);
    QStringToChars(cardId, person.CardID, PersonInfo::FieldSize);
    return person;
}

// Reads a record's Name field back into a QString, bounded by ElementRecord::FieldSize.
QString NameOf(const ElementRecord& record)
{
    QString name;
    CharsToQString(record.fields[ElementRecord::Name], ElementRecord::FieldSize, name);
    return name;
}

class PeopleGrid : public SettingsStoreGuard
{
protected:
    // The persons are set before the page is constructed, so its grid starts with these three. The
    // 900x600 size lets all the cards be laid out for the points that At computes.
    PeopleGrid()
    {
        QSystemInfo::getInstance()->SetPersons(
            {Person("Ann", "Inspector", "A-1"), Person("Bob", "Reporter", "B-2"), Person("Cy", "Driver", "C-3")});
        m_page = std::make_unique<QPagePersonEquipment>(PersonKind);
        m_page->resize(900, 600);
        m_page->show();
    }

    QImgTableView* Grid() const { return m_page->findChild<QImgTableView*>(); }
    // Cell n sits at row n/2, column n%2; for example, cell 3 is row 1, column 1. The result is
    // null where the cell holds no QPictureTextWinBox, and that null ends the loops in CardNames
    // and Marked.
    QPictureTextWinBox* Card(int cell) const
    {
        return qobject_cast<QPictureTextWinBox*>(Grid()->indexWidget(Grid()->model()->index(cell / 2, cell % 2)));
    }
    // Starts at cell 1 to skip the add card and reads each card's second QLabel, which the tests
    // expect to hold the name.
    QStringList CardNames() const
    {
        QStringList names;
        for (int cell = 1; Card(cell); ++cell)
            names << Card(cell)->findChildren<QLabel*>().at(1)->text();
        return names;
    }
    // Reads the grid's own record list, so tests can check that it keeps step with the cards.
    QStringList ListNames() const
    {
        QStringList names;
        for (const ElementRecord& record : Grid()->GetList())
            names << NameOf(record);
        return names;
    }
    // Starts at cell 0 so that a mark on the add card would show up.
    QList<int> Marked() const
    {
        QList<int> cells;
        for (int cell = 0; Card(cell); ++cell)
            if (Card(cell)->IsMarked())
                cells << cell;
        return cells;
    }
    // A point of the cell's card, in the grid's viewport.
    QPoint At(int cell, QPoint inCard) const
    {
        return Grid()->visualRect(Grid()->model()->index(cell / 2, cell % 2)).topLeft() + inCard;
    }
    // A press alone, with no release, is what marks or removes a card in these tests.
    void Press(int cell, QPoint inCard) { QTest::mousePress(Grid()->viewport(), Qt::LeftButton, {}, At(cell, inCard)); }

    // A press at m_onMark on a marked card removes it. A press at m_offMark only marks the card.
    const QPoint m_onMark {10, 10};
    const QPoint m_offMark {90, 90};
    std::unique_ptr<QPagePersonEquipment> m_page;
};

TEST_F(PeopleGrid, CardsFollowTheAddCard)
{
    EXPECT_EQ(Card(0)->GetKind(), QPictureTextWinBox::PersonAdd);
    EXPECT_EQ(CardNames(), QStringList({"Ann", "Bob", "Cy"}));
    const QList<QLabel*> labels = Card(2)->findChildren<QLabel*>();
    EXPECT_EQ(labels.at(2)->text(), "Job:Reporter");
    EXPECT_EQ(labels.at(3)->text(), "ID:B-2");
}

// The first press marks the card; a second press beside the mark changes nothing. A press on
// another card moves the mark there, and a press on the mark removes that person from both the
// cards and the grid's list.
TEST_F(PeopleGrid, APressMarksAndAPressOnTheMarkRemoves)
{
    Press(2, m_offMark);
    EXPECT_EQ(Marked(), QList<int>({2}));
    EXPECT_EQ(Card(2)->GetKind(), QPictureTextWinBox::PersonMarked);

    Press(2, m_offMark);
    EXPECT_EQ(CardNames(), QStringList({"Ann", "Bob", "Cy"})) << "a press beside the mark does nothing";
    EXPECT_EQ(Marked(), QList<int>({2}));

    Press(3, m_offMark);
    EXPECT_EQ(Marked(), QList<int>({3})) << "the mark moves to the other card";

    Press(3, m_onMark);
    EXPECT_EQ(CardNames(), QStringList({"Ann", "Bob"}));
    EXPECT_EQ(ListNames(), QStringList({"Ann", "Bob"}));
    EXPECT_TRUE(Marked().isEmpty());
}

// After Ann is removed, Bob moves into cell 1, and a single press beside the mark marks him, so no
// state of the removed card carries over.
TEST_F(PeopleGrid, AfterARemovalTheNextCardMarksAtTheFirstPress)
{
    Press(1, m_offMark);
    Press(1, m_onMark);
    EXPECT_EQ(CardNames(), QStringList({"Bob", "Cy"}));
    Press(1, m_offMark);
    EXPECT_EQ(Marked(), QList<int>({1}));
}

// Pressing the add card, even on the mark's position, clears the mark on cell 1 and does not mark
// the add card.
TEST_F(PeopleGrid, TheAddCardIsNeverMarked)
{
    Press(1, m_offMark);
    Press(0, m_onMark);
    EXPECT_TRUE(Marked().isEmpty());
}

// With eight more persons there are eleven cards plus the add card, twelve cells in six rows, so
// index(5, 1) is the last cell. The ASSERT makes sure the scrolled cell is in view before the
// press, so the press has to be mapped through the scrolled viewport.
TEST_F(PeopleGrid, APressFindsTheCardOfAScrolledGrid)
{
    for (int i = 0; i < 8; ++i)
        QSystemInfo::getInstance()->SetPersons(QSystemInfo::getInstance()->GetPersons() << Person("More", "No", "Id"));
    QPagePersonEquipment page(PersonKind);
    page.resize(900, 300);
    page.show();
    auto* grid = page.findChild<QImgTableView*>();
    grid->scrollToBottom();
    const QModelIndex last = grid->model()->index(5, 1);
    ASSERT_TRUE(grid->viewport()->rect().contains(grid->visualRect(last).center()));
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(last).topLeft() + m_offMark);
    EXPECT_TRUE(qobject_cast<QPictureTextWinBox*>(grid->indexWidget(last))->IsMarked());
}

// The answer must exist before the double click, because the dialog's modal loop runs inside
// UserDoubleClick. The dialog is rejected, so only the mark made by the press stays.
TEST_F(PeopleGrid, ADoubleClickOnAnUnmarkedCardMarksItAndOpensIt)
{
    QString title;
    NextDialogAnswer answer([&title](QDialog* dialog) {
        title = dialog->windowTitle();
        const auto* tabs = dialog->findChild<QTabWidget*>("tab_switch");
        EXPECT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->tabText(0), "View");
        EXPECT_FALSE(tabs->widget(0)->findChild<QLineEdit*>("lineEdit")->isEnabled());
        EXPECT_EQ(tabs->widget(1)->findChild<QLineEdit*>("lineEdit")->text(), "Bob");
        dialog->reject();
    });
    UserDoubleClick(Grid()->viewport(), At(2, m_offMark));
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(title, "Personnel information");
    EXPECT_EQ(Marked(), QList<int>({2}));
}

// OK with the name Bert changes the card and the grid's list, but the store keeps Bob until
// WriteBack copies the page's records into it.
TEST_F(PeopleGrid, AnEditChangesTheCardAndThePagesCopyOnly)
{
    NextDialogAnswer answer([](QDialog* dialog) {
        auto* tabs = dialog->findChild<QTabWidget*>("tab_switch");
        tabs->setCurrentIndex(1);
        tabs->widget(1)->findChild<QLineEdit*>("lineEdit")->setText("Bert");
        dialog->findChild<QPushButton*>("btn_OK")->click();
    });
    UserDoubleClick(Grid()->viewport(), At(2, m_offMark));
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(CardNames(), QStringList({"Ann", "Bert", "Cy"}));
    EXPECT_EQ(ListNames(), QStringList({"Ann", "Bert", "Cy"}));
    QString stored;
    CharsToQString(QSystemInfo::getInstance()->GetPersons().at(1).Name, PersonInfo::FieldSize, stored);
    EXPECT_EQ(stored, "Bob");
    m_page->WriteBack();
    CharsToQString(QSystemInfo::getInstance()->GetPersons().at(1).Name, PersonInfo::FieldSize, stored);
    EXPECT_EQ(stored, "Bert");
}

// The first OK is pressed with lineEdit_3 still empty; the dialog must stay open, and that field's
// stylesheet is read for the two colours checked below. Only the second OK, after the field is
// filled, closes the dialog and appends Dee after Cy.
TEST_F(PeopleGrid, TheAddCardAddsAfterTheLastOnlyWhenComplete)
{
    bool stayedOpen = false;
    QString dutiesStyle;
    NextDialogAnswer answer([&](QDialog* dialog) {
        auto* form = dialog->findChild<QTabWidget*>("tab_switch")->widget(0);
        form->findChild<QLineEdit*>("lineEdit")->setText("Dee");
        form->findChild<QLineEdit*>("lineEdit_4")->setText("D-4");
        dialog->findChild<QPushButton*>("btn_OK")->click();
        stayedOpen = dialog->isVisible();
        dutiesStyle = form->findChild<QLineEdit*>("lineEdit_3")->styleSheet();
        form->findChild<QLineEdit*>("lineEdit_3")->setText("Helper");
        dialog->findChild<QPushButton*>("btn_OK")->click();
    });
    UserDoubleClick(Grid()->viewport(), At(0, m_offMark));
    ASSERT_TRUE(answer.answered());
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(dutiesStyle.contains("rgb(192, 192, 192)")) << dutiesStyle.toStdString();
    EXPECT_TRUE(dutiesStyle.contains("#ff0000"));
    EXPECT_EQ(CardNames(), QStringList({"Ann", "Bob", "Cy", "Dee"}));
    EXPECT_EQ(ListNames(), QStringList({"Ann", "Bob", "Cy", "Dee"}));
    EXPECT_EQ(QSystemInfo::getInstance()->GetPersons().size(), 3) << "the store waits for the write-back";
}

// Cancel on the add dialog leaves the cards as they were.
TEST_F(PeopleGrid, ACancelledAddChangesNothing)
{
    NextDialogAnswer answer([](QDialog* dialog) { dialog->findChild<QPushButton*>("btn_Cancel")->click(); });
    UserDoubleClick(Grid()->viewport(), At(0, m_offMark));
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(CardNames(), QStringList({"Ann", "Bob", "Cy"}));
}

// Two persons with the same name both keep a card, and both survive WriteBack.
TEST_F(PeopleGrid, TwoPeopleWithOneNameStayTwo)
{
    QSystemInfo::getInstance()->SetPersons({Person("Lee", "A", "1"), Person("Lee", "B", "2")});
    QPagePersonEquipment page(PersonKind);
    auto* grid = page.findChild<QImgTableView*>();
    EXPECT_EQ(grid->GetList().size(), 2);
    EXPECT_NE(grid->indexWidget(grid->model()->index(1, 0)), nullptr);
    page.WriteBack();
    EXPECT_EQ(QSystemInfo::getInstance()->GetPersons().size(), 2);
}

struct LengthCase
{
    const char* name;
    QString text;
    QString stored;
};

class StoredNameLength : public testing::TestWithParam<LengthCase>
{
};

// Forty bytes a field, the last one the end mark; a Chinese character takes
// two bytes and is never cut in half.
TEST_P(StoredNameLength, KeepsWholeCharactersThatFit)
{
    // The form is built with no record.
    QAddElementWidget form(PersonKind, true, nullptr);
    form.findChild<QLineEdit*>("lineEdit")->setText(GetParam().text);
    // CollectFields reads the edits first, then StoreRecord writes them into the record, the same
    // order as in the equipment test below.
    form.CollectFields();
    ElementRecord record;
    form.StoreRecord(record);
    EXPECT_EQ(NameOf(record), GetParam().stored);
}

// Latin: 50 one-byte characters keep 39, since the 40th byte is the end mark. Chinese: 25 two-byte
// characters keep 19, which is 38 bytes, because a 20th would need bytes 39 and 40 and so overlap
// the end mark.
INSTANTIATE_TEST_SUITE_P(Names, StoredNameLength,
                         testing::Values(LengthCase {"Latin", QString(50, 'a'), QString(39, 'a')},
                                         LengthCase {"Chinese", QString(25, QChar(0x4E2D)),
                                                     QString(19, QChar(0x4E2D))}),
                         [](const testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

// The equipment form offers a combo box of two names, opening on the second, and shows the
// manufacturer in a disabled edit with a set value.
TEST(EquipmentForm, ChoosesTheNameAndFixesTheManufacturer)
{
    QAddElementWidget form(EquipmentKind, true, nullptr);
    auto* names = form.findChild<QComboBox*>();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->count(), 2);
    EXPECT_EQ(names->itemText(0), "Pipeline periscope");
    EXPECT_EQ(names->itemText(1), "CCTV Pipeline robot");
    EXPECT_EQ(names->currentText(), "CCTV Pipeline robot");
    auto* manufacturer = form.findChild<QLineEdit*>("lineEdit_5");
    EXPECT_FALSE(manufacturer->isEnabled());
    EXPECT_EQ(manufacturer->text(), "Kestrova");
    EXPECT_EQ(form.findChild<QLabel*>("label")->text(), "Equipment name:");
}

// A record whose name is not one of the combo's entries opens on the robot entry but keeps the
// record's manufacturer. IsInputValid passes with only lineEdit_3 and lineEdit_4 filled, and the
// combo's text is what gets stored as the name.
TEST(EquipmentForm, AnUnknownNameOpensOnTheRobotAndIsStoredSo)
{
    EquipmentInfo drone;
    QStringToChars("Drone", drone.Name, EquipmentInfo::FieldSize);
    QStringToChars("Acme", drone.Manufacturers, EquipmentInfo::FieldSize);
    ElementRecord record = ElementRecord::From(drone);
    QAddElementWidget form(EquipmentKind, true, &record);
    EXPECT_EQ(form.findChild<QComboBox*>()->currentText(), "CCTV Pipeline robot");
    EXPECT_EQ(form.findChild<QLineEdit*>("lineEdit_5")->text(), "Acme");
    form.findChild<QLineEdit*>("lineEdit_3")->setText("N-1");
    form.findChild<QLineEdit*>("lineEdit_4")->setText("C-1");
    ASSERT_TRUE(form.IsInputValid()) << "an equipment needs no name typed";
    form.CollectFields();
    form.StoreRecord(record);
    const EquipmentInfo stored = record.To<EquipmentInfo>();
    QString name;
    CharsToQString(stored.Name, EquipmentInfo::FieldSize, name);
    EXPECT_EQ(name, "CCTV Pipeline robot");
}

// After SetDefaultEquipments, cell 1 holds an equipment card whose third label shows its type.
// SetMarked switches the card's kind to EquipmentMarked, and its first label is expected to carry
// a picture.
TEST(EquipmentGrid, CardsShowTheTypeAndTheEquipmentPictures)
{
    QSystemInfo::getInstance()->SetDefaultEquipments();
    QPagePersonEquipment page(EquipmentKind);
    auto* grid = page.findChild<QImgTableView*>();
    auto* add = qobject_cast<QPictureTextWinBox*>(grid->indexWidget(grid->model()->index(0, 0)));
    auto* robot = qobject_cast<QPictureTextWinBox*>(grid->indexWidget(grid->model()->index(0, 1)));
    EXPECT_EQ(add->GetKind(), QPictureTextWinBox::EquipmentAdd);
    EXPECT_EQ(add->findChildren<QLabel*>().at(1)->text(), "Add Equipment");
    EXPECT_EQ(robot->GetKind(), QPictureTextWinBox::Equipment);
    EXPECT_EQ(robot->findChildren<QLabel*>().at(2)->text(), "Type:KVT-QX420");
    robot->SetMarked(true);
    EXPECT_EQ(robot->GetKind(), QPictureTextWinBox::EquipmentMarked);
    EXPECT_FALSE(robot->findChildren<QLabel*>().at(0)->pixmap(Qt::ReturnByValue).isNull());
}

} // namespace
