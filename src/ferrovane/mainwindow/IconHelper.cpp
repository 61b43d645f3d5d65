#include "IconHelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QToolButton>
#include <atomic>

namespace {
const QString kFontResource = QStringLiteral(":/IconFont/QUtility/font_icon/iconfont.ttf");

// Gives any text widget the font and the one-character text.
template <class Widget> void showGlyph(Widget* widget, const QFont& font, QChar glyph)
{
    widget->setFont(font);
    widget->setText(glyph);
}
} // namespace

// The font is compiled into a static library; naming its resource here keeps
// it linked wherever the helper is. Q_INIT_RESOURCE may not sit in a
// namespace.
static void registerIconFontResource()
{
    Q_INIT_RESOURCE(iconfont);
}

std::atomic<IconHelper*> IconHelper::_instance {nullptr};

IconHelper* IconHelper::Instance()
{
    IconHelper* instance = _instance.load(std::memory_order_acquire);
    if (instance)
        return instance;
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    instance = _instance.load(std::memory_order_relaxed);
    if (!instance) {
        instance = new IconHelper;
        _instance.store(instance, std::memory_order_release);
    }
    return instance;
}

IconHelper::IconHelper(QObject*)
    : QObject(QCoreApplication::instance())
{
    registerIconFontResource();
    const int id = QFontDatabase::addApplicationFont(kFontResource);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        // Every glyph would show as a box; the program always ships the font.
        qWarning() << "Icon font not loaded:" << kFontResource;
        return;
    }
    m_iconFont = QFont(families.first());
}

void IconHelper::SetIcon(QLabel* label, QChar glyph, int size)
{
    m_iconFont.setPointSize(size);
    showGlyph(label, m_iconFont, glyph);
}

void IconHelper::SetIcon(QPushButton* button, QChar glyph, int size)
{
    m_iconFont.setPointSize(size);
    showGlyph(button, m_iconFont, glyph);
}

void IconHelper::SetIcon(QToolButton* button, QChar glyph, int size)
{
    m_iconFont.setPointSize(size);
    showGlyph(button, m_iconFont, glyph);
}
