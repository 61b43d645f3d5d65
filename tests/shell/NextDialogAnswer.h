#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers the next modal dialog that shows while it lives, from inside the
// event loop the dialog runs: `answer` fills and closes it as a user would.
class NextDialogAnswer
{
public:
    explicit NextDialogAnswer(std::function<void(QDialog*)> answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            m_timer.stop();
            m_bAnswered = true;
            answer(dialog);
        });
        m_timer.start(10);
    }

    bool answered() const { return m_bAnswered; }

private:
    QTimer m_timer;
    bool m_bAnswered = false;
};

// A double click as the system delivers it: a press and a release, then the
// double-click event (QTest::mouseDClick sends only the last).
inline void UserDoubleClick(QWidget* widget, const QPoint& point)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, point);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
}
