#pragma once

#include "widgets/basewindow.h"

#include <functional>

class QEventLoop;

namespace Ui {
class MyMessageBox;
}

// The message box of the report program: a frameless box with a title, a
// text, an icon and one or two buttons, built and shown by ShowMessage. A
// box belongs to its parent, or else to the active window, opens in the
// middle of that window (of the screen without one) and is made large enough
// for its title and text; a modal box blocks the whole program. Made, shown
// and answered on the GUI thread.
class MyMessageBox : public basewindow
{
    Q_OBJECT

public:
    // The answers of a modal box.
    enum Choice { ChoiceOk = 0, ChoiceCancel = 1 };

    // Builds a box and, when modal, waits for the answer: 0 for OK, 1 for
    // Cancel or any other way of closing. Without bModal the box is shown and
    // -1 returned at once. The box deletes itself after it closes.
    // iconKind: 0 information, 1 question, 2 error, 3 no icon, 4 program icon,
    // 5 warning (work done only in part).
    // buttonKind: 0 OK alone, 1 OK and Cancel.
    static int ShowMessage(QWidget* parent, const QString& title, const QString& text, int iconKind, int buttonKind,
                           bool bModal);

    // Answers every box in place of a user, so that code which asks can run
    // unattended (tests): while set, ShowMessage builds no box, hands the
    // title, the text and the icon kind to the answerer and returns its answer when modal,
    // -1 otherwise. An empty answerer shows boxes again.
    using Answerer = std::function<int(const QString& title, const QString& text, int iconKind)>;
    static void SetAnswerer(Answerer answerer);

    explicit MyMessageBox(QWidget* parent = nullptr);
    ~MyMessageBox() override;

    void SetIconKind(int kind);
    void SetButtonKind(int kind);
    // Grows the box from its designed size to what its title and text need.
    void FitToContent();
    // Places the box in the middle of its parent's window, or of the
    // primary screen without a parent.
    void CentreOnOwner();
    // Shows the box application-modal and runs a local event loop until it
    // closes; returns the choice (Cancel when the box was destroyed
    // meanwhile).
    int Exec();

private slots:
    void onOkClicked();
    void onCancelClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();

    Ui::MyMessageBox* ui;
    QEventLoop* m_pEventLoop = nullptr;
    int m_nChoice = ChoiceCancel;
};
