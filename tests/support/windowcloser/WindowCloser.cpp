/*
 * Every 100 ms, closes each visible top-level window and names its class on standard error,
 * flushing so the line survives an abrupt exit.
 */
#include "WindowCloser.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace {
constexpr int kPollMsec = 100;
}

WindowCloser::WindowCloser()
{
    connect(&m_timer, &QTimer::timeout, this, &WindowCloser::CloseShownWindows);
    m_timer.start(kPollMsec);
}

void WindowCloser::CloseShownWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        std::fprintf(stderr, "closing %s\n", widget->metaObject()->className());
        std::fflush(stderr);
        widget->close();
    }
}
