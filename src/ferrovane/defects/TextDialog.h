#pragma once

#include <QDialog>
#include <QFont>
#include <functional>

class QPlainTextEdit;
class QPushButton;

// The small window in which the operator types the text of a text marking
// and may choose its font. It only collects: the marking reads the text, the
// font and whether OK closed it, and applies them itself.
class TextDialog : public QDialog
{
    Q_OBJECT

public:
    // Asks the operator for a font starting at `font`; true, with `font`
    // replaced, when one was confirmed.
    using FontChooser = std::function<bool(QFont& font, QWidget* parent)>;
    // Replaces the toolkit's font dialog (tests); an empty chooser restores it.
    static void SetFontChooser(FontChooser chooser);

    explicit TextDialog(const QFont& font);

    void setText(const QString& text);
    QString text() const;
    QFont font() const { return m_font; }
    // Set when the operator closed the window with OK.
    bool isAccepted() const { return m_bAccepted; }

public slots:
    void okBtnClicked();
    void selectFont();

private:
    QFont m_font;
    QPlainTextEdit* m_pTextEdit;
    QPushButton* m_pSelectFontBtn;
    QPushButton* m_pOkBtn;
    QPushButton* m_pCancelBtn;
    bool m_bAccepted = false;
};
