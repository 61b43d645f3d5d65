/*
 * Tests a dialog that edits the video's free text. The editor keeps only the last three lines,
 * whether the text is handed in, typed or pasted. OK stores the editor's text in m_strVideoText,
 * while Cancel leaves the text handed in. The dialog's size, its centring on a parent and its
 * English texts are checked too. RunWithOk runs the dialog modally: it makes an edit, clicks OK
 * and returns what was stored.
 */
#include "DialogAnswer.h"
#include "EnglishTranslation.h"
#include "ReviewImages.h"
#include "config/VideoTextConfigDlg.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// Finds the editor by its object name in the dialog's form.
QPlainTextEdit* Editor(const QWidget& dialog)
{
    return dialog.findChild<QPlainTextEdit*>("plainTextEdit");
}

// The callback runs while the modal dialog is up. It makes the optional edit and then clicks OK,
// so every caller expects Accepted. The value returned is what OK left in m_strVideoText.
QString RunWithOk(VideoTextConfigDlg& dialog, const std::function<void()>& edit = {})
{
    const int result = RunModal(dialog, [&] {
        if (edit)
            edit();
        ClickButton(dialog, "OKBtn");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    return dialog.m_strVideoText;
}

TEST(VideoTextConfigDlg, LongerTextShowsItsLastThreeLines)
{
    VideoTextConfigDlg dialog(QStringLiteral("一\n二\n三\n四"));
    EXPECT_EQ(Editor(dialog)->toPlainText(), QStringLiteral("二\n三\n四"));
    EXPECT_EQ(dialog.m_strVideoText, QStringLiteral("一\n二\n三\n四"));
    // Until OK, m_strVideoText still holds all four lines handed in. Accepting replaces them with
    // the three the editor shows.
    EXPECT_EQ(RunWithOk(dialog), QStringLiteral("二\n三\n四"));
}

TEST(VideoTextConfigDlg, LineBreakAfterTheThirdLineDropsTheFirst)
{
    VideoTextConfigDlg dialog(QString {});
    const QString text = RunWithOk(dialog, [&] {
        QPlainTextEdit* editor = Editor(dialog);
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("a"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("b"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("c"));
        EXPECT_EQ(editor->toPlainText(), QStringLiteral("a\nb\nc"));
        // A fourth Return opens an empty fourth line, so "a" goes. The stored text then ends with
        // a line break.
        QTest::keyClick(editor, Qt::Key_Return);
        dialog.grab().save(ReviewPath("overlay-text-dialog.png"));
    });
    EXPECT_EQ(text, QStringLiteral("b\nc\n"));
}

TEST(VideoTextConfigDlg, PastedLinesKeepTheLastThree)
{
    VideoTextConfigDlg dialog(QString {});
    // Five pasted lines are cut to the last three at once, with no key press.
    const QString text = RunWithOk(dialog, [&] { Editor(dialog)->insertPlainText(QStringLiteral("1\n2\n3\n4\n5")); });
    EXPECT_EQ(text, QStringLiteral("3\n4\n5"));
}

TEST(VideoTextConfigDlg, EmptyTextStaysEmpty)
{
    VideoTextConfigDlg dialog(QString {});
    EXPECT_EQ(RunWithOk(dialog), QString());
}

TEST(VideoTextConfigDlg, CancelKeepsTheTextHandedIn)
{
    VideoTextConfigDlg dialog(QStringLiteral(" 原文 "));
    const int result = RunModal(dialog, [&] {
        Editor(dialog)->setPlainText(QStringLiteral("新的"));
        ClickButton(dialog, "CANCELBtn");
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(dialog.m_strVideoText, QStringLiteral(" 原文 "));
}

TEST(VideoTextConfigDlg, OpensCentredOnItsParent)
{
    QWidget parent;
    parent.setGeometry(10, 20, 901, 689);
    VideoTextConfigDlg dialog(QString {}, &parent);
    EXPECT_EQ(dialog.size(), QSize(701, 489));
    // Centred by integer halves. Left is 10 + 901/2 (450) - 701/2 (350). Top is 20 + 689/2 (344) -
    // 489/2 (244).
    EXPECT_EQ(dialog.pos(), QPoint(10 + 450 - 350, 20 + 344 - 244));
}

TEST(VideoTextConfigDlg, EnglishBuildShowsTheEnglishTexts)
{
    const EnglishTranslation english;
    VideoTextConfigDlg dialog(QString {});
    EXPECT_EQ(dialog.findChild<QLabel*>("label")->text(), QStringLiteral("Enter description:"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("OKBtn")->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("CANCELBtn")->text(), QStringLiteral("CANCEL"));
}

} // namespace
