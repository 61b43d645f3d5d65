#pragma once

#include <QDialog>
#include <QSize>

class Ui_frmMessageBox;

// The program's modal message box: a dim layer over the screen with a
// blue-titled box. It deletes itself when closed, so it is made with new and
// left to itself after exec, which gives 1 for OK and 0 for Cancel or any
// other close. A box made without a parent belongs to the active window; the
// box opens in the middle of that window (of the screen without one), large
// enough for its title and text (a text taller than the screen scrolls),
// and keeps the whole program waiting. Made and answered on the GUI thread.
class frmMessageBox : public QDialog
{
    Q_OBJECT

public:
    enum Kind { kInformation = 0, kQuestion = 1, kError = 2 };

    explicit frmMessageBox(QWidget* parent = nullptr);
    ~frmMessageBox() override;

    // The text and, by kind, the icon, the title and the buttons:
    // information and error offer OK, a question OK and Cancel. Other kinds
    // set the text only.
    void SetMessage(const QString& message, int kind);
    // A title that says more than the kind's own, set after the message.
    void SetTitle(const QString& title);

public slots:
    void on_btnOk_clicked();

protected:
    // Every visible surface is a styled child: the dialog itself stays
    // see-through.
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyKind(int kind);
    void CoverScreen();
    void PlaceBox();
    static void LayOut(QWidget* box, const QSize& size);

    Ui_frmMessageBox* ui;
    QSize m_designedBoxSize;
};
