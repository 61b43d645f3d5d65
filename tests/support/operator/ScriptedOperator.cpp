#include "ScriptedOperator.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace {
constexpr int kPollMsec = 100;

void Say(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
}

QString LabelTexts(const QWidget* window)
{
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    return texts.join(QStringLiteral(" | "));
}
} // namespace

ScriptedOperator::ScriptedOperator(const QString& clicks, const QString& pictureFolder)
    : m_pictureFolder(pictureFolder)
{
    for (const QString& click : clicks.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = click.split(QLatin1Char('/'));
        if (parts.size() == 2)
            m_clicks.append({parts.at(0), parts.at(1)});
    }
    connect(&m_timer, &QTimer::timeout, this, &ScriptedOperator::AnswerShownWindows);
    m_timer.start(kPollMsec);
}

void ScriptedOperator::AnswerShownWindows()
{
    QSet<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown.insert(window);
    // A window closed may be deleted and its address given to another.
    m_answered.intersect(shown);
    for (QWidget* window : shown) {
        if (m_answered.contains(window))
            continue;
        m_answered.insert(window);
        const QString className = QString::fromLatin1(window->metaObject()->className());
        Say(QStringLiteral("shown %1: %2").arg(className, LabelTexts(window)));
        for (const auto& click : qAsConst(m_clicks))
            if (click.first == className)
                Answer(window, click.second);
        // One window at a time: a click may close or open others.
        return;
    }
}

void ScriptedOperator::Answer(QWidget* window, const QString& button)
{
    auto* target = window->findChild<QPushButton*>(button);
    if (!target || !target->isVisible() || !target->isEnabled()) {
        Say(QStringLiteral("no button %1 to click in %2").arg(button, window->metaObject()->className()));
        return;
    }
    if (!m_pictureFolder.isEmpty())
        window->grab().save(QStringLiteral("%1/%2-%3.png")
                                .arg(m_pictureFolder)
                                .arg(++m_pictures)
                                .arg(window->metaObject()->className()));
    Say(QStringLiteral("clicked %1/%2").arg(window->metaObject()->className(), button));
    // Clicked once this look has returned: a click that opens a modal box
    // runs its loop, in which the look must go on to answer the box.
    QPointer<QPushButton> clicked(target);
    QTimer::singleShot(0, this, [clicked] {
        if (clicked)
            QTest::mouseClick(clicked, Qt::LeftButton);
    });
}
