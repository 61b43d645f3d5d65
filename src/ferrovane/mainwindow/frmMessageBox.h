#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The program's modal message box. It deletes itself when closed, so it is
// made with new and left to itself after exec, which gives 1 for OK.
class frmMessageBox : public QDialog
{
    Q_OBJECT

public:
    enum Kind { kInformation = 0, kQuestion = 1, kError = 2 };

    explicit frmMessageBox(QWidget* parent = nullptr);

    // The text and, by kind, the icon, the title and the buttons:
    // information and error offer OK, a question OK and Cancel. Other kinds
    // set the text only.
    void SetMessage(const QString& message, int kind);

private:
    QLabel* m_icon;
    QLabel* m_text;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
