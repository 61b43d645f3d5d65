#include "DialogStopwatch.h"

#include "BenchSimulator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

namespace {
constexpr double kNsPerMs = 1e6;
} // namespace

DialogStopwatch::DialogStopwatch()
{
    qApp->installEventFilter(this);
}

DialogStopwatch::~DialogStopwatch()
{
    qApp->removeEventFilter(this);
}

DialogStopwatch::Times DialogStopwatch::Time(const std::function<void()>& open, const char* dialogClass,
                                             const QString& closeButton, int ms)
{
    m_dialogClass = dialogClass;
    m_closeButton = closeButton;
    m_times = Times();
    m_closeClickNs = -1;
    bool returned = false;
    // The click runs from the event loop, as a real one does: the dialog's
    // own loop then runs inside it until the dialog is answered.
    QTimer::singleShot(0, this, [&] {
        m_clock.start();
        open();
        if (m_closeClickNs >= 0)
            m_times.closeMs = double(m_clock.nsecsElapsed() - m_closeClickNs) / kNsPerMs;
        returned = true;
    });
    BenchSimulator::WaitFor([&] { return returned; }, ms);
    m_dialogClass = nullptr;
    return m_times;
}

bool DialogStopwatch::eventFilter(QObject* watched, QEvent* event)
{
    if (m_dialogClass && event->type() == QEvent::Paint) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isWindow() && dialog != m_answering) {
            // The answer waits until the whole window, its children included,
            // has been painted and handed to the screen.
            m_answering = dialog;
            QTimer::singleShot(0, dialog, [this, dialog] { Answer(dialog); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void DialogStopwatch::Answer(QDialog* dialog)
{
    if (!dialog->inherits(m_dialogClass) || m_times.openMs >= 0) {
        dialog->reject();
        return;
    }
    m_times.openMs = double(m_clock.nsecsElapsed()) / kNsPerMs;
    auto* close = m_closeButton.isEmpty() ? nullptr : dialog->findChild<QAbstractButton*>(m_closeButton);
    if (!close) {
        dialog->reject();
        return;
    }
    m_closeClickNs = m_clock.nsecsElapsed();
    close->click();
}
