#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QDialog;

// Times a dialog as the operator meets it: from the click or keys that open
// it to its first picture on screen, and, when it is closed with a button of
// its own, from that click to the opening slot's return. Everything
// runs on the GUI thread, inside the dialog's own event loop.
class DialogStopwatch : public QObject
{
public:
    struct Times
    {
        double openMs = -1; // click to the dialog painted, -1 when none showed
        double closeMs = -1; // its closing button to the slot's return
    };

    DialogStopwatch();
    ~DialogStopwatch() override;

    // Runs `open` (the operator's click or keys) and answers the first
    // dialog of class `dialogClass` that paints, by its button `closeButton`
    // or, when that is empty, by rejecting it; any other dialog on the way is
    // rejected. Waits at most `ms` for `open` to return.
    Times Time(const std::function<void()>& open, const char* dialogClass, const QString& closeButton, int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(QDialog* dialog);

    QElapsedTimer m_clock;
    const char* m_dialogClass = nullptr;
    QString m_closeButton;
    QPointer<QDialog> m_answering;
    Times m_times;
    qint64 m_closeClickNs = -1;
};
