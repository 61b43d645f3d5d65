#pragma once

#include "mainwindow/QSegment.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Acts on the first dialog of type `Dialog` that shows while it lives: a
// modal run that a tested slot starts is answered from its own event loop.
template <class Dialog> class DialogAnswer
{
public:
    explicit DialogAnswer(std::function<void(Dialog&)> act)
        : m_act(std::move(act))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<Dialog*>(widget);
                if (dialog && dialog->isVisible()) {
                    m_timer.stop();
                    m_answered = true;
                    // Clicks land where the operator sees the buttons.
                    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
                    m_act(*dialog);
                    return;
                }
            }
        });
        m_timer.start(10);
    }

    bool answered() const { return m_answered; }

private:
    std::function<void(Dialog&)> m_act;
    QTimer m_timer;
    bool m_answered = false;
};

// Runs `dialog` modally as its caller does and returns what exec() gives;
// `act` runs once the dialog is up, from its event loop.
inline int RunModal(QDialog& dialog, const std::function<void()>& act)
{
    QTimer::singleShot(0, &dialog, act);
    return dialog.exec();
}

inline void ClickButton(const QWidget& dialog, const char* name)
{
    auto* button = dialog.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks a radio button on its indicator: the button takes clicks on its
// indicator and text only, not across the width its layout gives it.
inline void ClickRadio(const QWidget& dialog, const char* name)
{
    auto* radio = dialog.findChild<QRadioButton*>(name);
    ASSERT_NE(radio, nullptr) << name;
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

// Presses a segment as the operator does; the selector lays out its segments
// when it paints, so it is painted first.
inline void PressSegment(const QWidget& dialog, const char* name, int index)
{
    auto* segment = dialog.findChild<QSegment*>(name);
    ASSERT_NE(segment, nullptr) << name;
    ASSERT_GT(segment->count(), index);
    segment->grab();
    const int x = segment->width() * (2 * index + 1) / (2 * segment->count());
    QTest::mouseClick(segment, Qt::LeftButton, {}, QPoint(x, segment->height() / 2));
}
