/*
 * Checks the text tool and text editing through the TextDialog that a new text or a double-click
 * opens. WhenShown runs a TextAnswer through Answer on the shown dialog, which fills the editor
 * found by object name and clicks a named button; the tests then read the GraphicsTextItem left on
 * the screen for its text, font, colour and acceptance. The fixture saves the style font in SetUp
 * and restores it and the default font chooser in TearDown, so font changes made here do not reach
 * other tests.
 */
#include "MarkingFixture.h"
#include "WhenShown.h"

#include "defects/DrawingStyle.h"
#include "defects/GraphicsTextItem.h"
#include "defects/TextDialog.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// What the operator does in the next text dialog: replace the text unless
// `typed` is null, then press the button named `button`.
struct TextAnswer
{
    QString typed;
    const char* button;
};

void Answer(TextDialog* dialog, const TextAnswer& answer)
{
    // A null typed string leaves whatever the dialog shows; an empty but non-null one clears it.
    if (!answer.typed.isNull())
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("textEdit"))->setPlainText(answer.typed);
    // Buttons are found by object name, so answer.button must match one in the dialog.
    dialog->findChild<QPushButton*>(QLatin1String(answer.button))->click();
}

QList<GraphicsTextItem*> TextsOn(const QGraphicsScene& scene)
{
    // Only items that dynamic_cast to GraphicsTextItem are kept, in the scene's item order.
    QList<GraphicsTextItem*> texts;
    for (QGraphicsItem* item : scene.items())
        if (auto* text = dynamic_cast<GraphicsTextItem*>(item))
            texts << text;
    return texts;
}

class TextMarkings : public MarkingTest
{
protected:
    void SetUp() override
    {
        MarkingTest::SetUp();
        m_styleFont = DrawingStyle::instance().font();
    }
    void TearDown() override
    {
        TextDialog::SetFontChooser({});
        DrawingStyle::instance().setFont(m_styleFont);
    }

    // A text already on the screen, as the operator left it.
    GraphicsTextItem* PlaceText(const QString& text)
    {
        // Placed at kTextAt, so kInsideText, 10 pixels right and down, lands on it for
        // double-clicks.
        auto* item = new GraphicsTextItem(kTextAt, text, false);
        screen.scene.addItem(item);
        return item;
    }

    const QPointF kTextAt {100, 100};
    const QPointF kInsideText {110, 110};
    // Each test gets a fresh screen.
    MarkingScreen screen;

private:
    QFont m_styleFont;
};

TEST_F(TextMarkings, TheTextToolKeepsANewTextOnlyWhenOkClosesTheDialogWithText)
{
    const struct
    {
        TextAnswer answer;
        QString kept; // null: no text marking stays
    } cases[] = {
        {{QString(""), "cancelBtn"}, QString()},
        {{QString(""), "okBtn"}, QString()},
        {{QStringLiteral("Crack"), "cancelBtn"}, QString()},
        {{QStringLiteral("Crack"), "okBtn"}, QStringLiteral("Crack")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.typed.toStdString() + " " + c.answer.button);
        // Cleared before each case so TextsOn sees only what this click left.
        screen.scene.clear();
        g_DrawMode = DrawMode::Text;
        // Set up before the click, since the click is what shows the dialog.
        WhenShown<TextDialog> operatorAnswers([&](TextDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Input text"));
            Answer(dialog, c.answer);
        });
        screen.click(kTextAt);
        EXPECT_TRUE(operatorAnswers.shown());
        const QList<GraphicsTextItem*> texts = TextsOn(screen.scene);
        if (c.kept.isNull()) {
            EXPECT_TRUE(texts.isEmpty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts.first()->text(), c.kept);
        EXPECT_EQ(texts.first()->pos(), kTextAt);
        EXPECT_TRUE(texts.first()->isAccepted());
    }
}

TEST_F(TextMarkings, ADoubleClickEditsTheTextAndOnlyOkAppliesTheEdit)
{
    QFont font(QStringLiteral("DejaVu Serif"), 17);
    DrawingStyle::instance().setFont(font);
    GraphicsTextItem* item = PlaceText(QStringLiteral("Old"));

    QString shownText;
    QFont shownFont;
    {
        WhenShown<TextDialog> operatorAnswers([&](TextDialog* dialog) {
            shownText = dialog->text();
            shownFont = dialog->font();
            Answer(dialog, {QStringLiteral("New"), "cancelBtn"});
        });
        // Cancel after typing: the dialog showed the old text and the style font, and the item
        // keeps both its text and its unaccepted state.
        screen.doubleClick(kInsideText);
        ASSERT_TRUE(operatorAnswers.shown());
    }
    EXPECT_EQ(shownText, QStringLiteral("Old"));
    EXPECT_EQ(shownFont.family(), font.family());
    EXPECT_EQ(shownFont.pointSize(), 17);
    EXPECT_EQ(item->text(), QStringLiteral("Old"));
    EXPECT_FALSE(item->isAccepted());

    WhenShown<TextDialog> operatorAnswers([&](TextDialog* dialog) {
        Answer(dialog, {QStringLiteral("New"), "okBtn"});
    });
    screen.doubleClick(kInsideText);
    ASSERT_TRUE(operatorAnswers.shown());
    EXPECT_EQ(item->text(), QStringLiteral("New"));
    EXPECT_TRUE(item->isAccepted());
}

TEST_F(TextMarkings, TheChosenFontBecomesTheNextTextsFont)
{
    TextDialog::SetFontChooser([](QFont& font, QWidget*) {
        font = QFont(QStringLiteral("DejaVu Sans Mono"), 31);
        return true;
    });
    GraphicsTextItem* item = PlaceText(QStringLiteral("Joint"));
    WhenShown<TextDialog> operatorAnswers([&](TextDialog* dialog) {
        // The font button runs the chooser set above, which reports a 31-point font as chosen; the
        // null typed string then keeps the text.
        dialog->findChild<QPushButton*>(QStringLiteral("selectFontBtn"))->click();
        Answer(dialog, {QString(), "okBtn"});
    });
    screen.doubleClick(kInsideText);
    ASSERT_TRUE(operatorAnswers.shown());

    EXPECT_EQ(item->font().pointSize(), 31);
    EXPECT_EQ(DrawingStyle::instance().font().pointSize(), 31);
    // A text built after the edit takes the style font, which the chosen font replaced.
    const GraphicsTextItem next(QPointF(), QStringLiteral("Next"), false);
    EXPECT_EQ(next.font().pointSize(), 31);
    EXPECT_EQ(next.font().family(), item->font().family());
}

TEST_F(TextMarkings, ReEditingGivesTheTextTheCurrentStyleColourAndKeepsLineBreaks)
{
    GraphicsTextItem* item = PlaceText(QStringLiteral("Green"));
    EXPECT_EQ(item->brush().color(), QColor(Qt::green));
    // Red is set only after the text was placed green; re-editing then gives the pen and a solid
    // brush in red.
    DrawingStyle::instance().setColor(Qt::red);

    const QString twoLines = QStringLiteral("Crack at 3 o'clock\nroots behind it");
    WhenShown<TextDialog> operatorAnswers([&](TextDialog* dialog) { Answer(dialog, {twoLines, "okBtn"}); });
    screen.doubleClick(kInsideText);
    ASSERT_TRUE(operatorAnswers.shown());

    EXPECT_EQ(item->text(), twoLines);
    EXPECT_EQ(item->pen().color(), QColor(Qt::red));
    EXPECT_EQ(item->brush().color(), QColor(Qt::red));
    EXPECT_EQ(item->brush().style(), Qt::SolidPattern);
}

} // namespace
