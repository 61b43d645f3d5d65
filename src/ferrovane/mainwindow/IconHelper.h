#pragma once

#include <QChar>
#include <QFont>
#include <QObject>
#include <atomic>

class QLabel;
class QPushButton;
class QToolButton;

// The one holder of the icon font: buttons, flags and labels show single
// private-use glyphs of it as their text. The instance is a child of the
// application object and goes with it.
class IconHelper : public QObject
{
    Q_OBJECT

public:
    // The program's single instance, made on first use; never null. Call
    // after the application object exists.
    static IconHelper* Instance();

    // Gives the widget the icon font at point size `size` and the single
    // glyph as its text. The widget keeps its own copy of the font. GUI
    // thread only: the shared font's size changes with every call.
    void SetIcon(QLabel* label, QChar glyph, int size);
    void SetIcon(QPushButton* button, QChar glyph, int size);
    void SetIcon(QToolButton* button, QChar glyph, int size);

    // The icon font at the size set last.
    QFont Font() const { return m_iconFont; }

private:
    // The parent is always the application object, whatever is passed.
    explicit IconHelper(QObject* parent = nullptr);

    QFont m_iconFont;
    static std::atomic<IconHelper*> _instance;
};
