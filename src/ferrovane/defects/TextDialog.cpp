/*
 * Builds a dialog with a plain text field and three buttons that records the typed text, a chosen
 * font and whether OK closed it. The font is chosen through a replaceable chooser kept in a
 * function-local static, which is the toolkit's font dialog unless replaced.
 */
#include "defects/TextDialog.h"

#include <QFontDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool ChooseWithFontDialog(QFont& font, QWidget* parent)
{
    bool confirmed = false;
    // A cancelled font dialog leaves `font` as it was passed.
    const QFont chosen = QFontDialog::getFont(&confirmed, font, parent, QString(), QFontDialog::FontDialogOptions());
    if (confirmed)
        font = chosen;
    return confirmed;
}

TextDialog::FontChooser& CurrentFontChooser()
{
    static TextDialog::FontChooser chooser = ChooseWithFontDialog;
    return chooser;
}

QPushButton* MakeButton(const QString& objectName, const QString& text, QWidget* parent)
{
    // The button is parented to the dialog, which deletes it.
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setMinimumSize(50, 30);
    return button;
}

} // namespace

void TextDialog::SetFontChooser(FontChooser chooser)
{
    // Calling an empty std::function throws, so an empty chooser is swapped for the default.
    CurrentFontChooser() = chooser ? std::move(chooser) : ChooseWithFontDialog;
}

TextDialog::TextDialog(const QFont& font)
    : m_font(font)
    , m_pTextEdit(new QPlainTextEdit(this))
    , m_pSelectFontBtn(MakeButton(QStringLiteral("selectFontBtn"), tr("Select font..."), this))
    , m_pOkBtn(MakeButton(QStringLiteral("okBtn"), tr("OK"), this))
    , m_pCancelBtn(MakeButton(QStringLiteral("cancelBtn"), tr("Cancel"), this))
{
    resize(250, 100);
    m_pTextEdit->setObjectName(QStringLiteral("textEdit"));
    m_pTextEdit->setMinimumSize(250, 100);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pSelectFontBtn);
    buttons->addWidget(m_pOkBtn);
    buttons->addWidget(m_pCancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTextEdit);
    layout->addLayout(buttons);

    connect(m_pSelectFontBtn, &QPushButton::clicked, this, &TextDialog::selectFont);
    connect(m_pOkBtn, &QPushButton::clicked, this, &TextDialog::okBtnClicked);
    // Cancel only closes the dialog and leaves the OK flag false.
    connect(m_pCancelBtn, &QPushButton::clicked, this, &TextDialog::close);
}

void TextDialog::setText(const QString& text)
{
    m_pTextEdit->setPlainText(text);
}

QString TextDialog::text() const
{
    return m_pTextEdit->toPlainText();
}

void TextDialog::okBtnClicked()
{
    // The flag is set before close so that whoever ran exec can read it once the dialog has ended.
    m_bAccepted = true;
    close();
}

void TextDialog::selectFont()
{
    // A copy is offered so that a refused choice keeps the current font; focus then returns to the
    // text field.
    QFont font = m_font;
    if (!CurrentFontChooser()(font, this))
        return;
    m_font = font;
    m_pTextEdit->setFocus();
}
