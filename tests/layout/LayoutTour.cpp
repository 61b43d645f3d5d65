#include "LayoutTour.h"

#include "ReviewImages.h"
#include "TestTime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QRect AvailableScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

LayoutTour::LayoutTour(const QString& run, TextFitCheck::PaintedFont paintedFont)
    : m_run(run)
    , m_check(AvailableScreen(), std::move(paintedFont))
{
}

QStringList LayoutTour::Visit(const QString& name, QWidget& window)
{
    window.show();
    // A desktop's window manager gives a maximised window the work area; the
    // virtual screen has none.
    if (window.windowState() & Qt::WindowMaximized)
        window.setGeometry(AvailableScreen());
    const bool exposed =
        TestTime::waitFor([&window] { return window.windowHandle() && window.windowHandle()->isExposed(); });
    // Windows that size themselves once shown do it from posted events, and
    // a window that its layout makes larger grows once the screen has
    // answered.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const bool settled = TestTime::waitFor(
        [&window] { return window.width() >= window.minimumWidth() && window.height() >= window.minimumHeight(); });

    const QSize screen = AvailableScreen().size();
    const QString picture =
        QStringLiteral("layout-%1-%2x%3-%4.png").arg(m_run).arg(screen.width()).arg(screen.height()).arg(name);
    const bool pictured = window.grab().save(ReviewPath(picture));

    QStringList cut = m_check.CutTexts(window);
    if (!pictured)
        cut.prepend(QStringLiteral("the picture %1 cannot be written").arg(picture));
    if (!exposed || !settled)
        cut.prepend(name + QStringLiteral(" never showed at its layout's size"));
    return cut;
}
