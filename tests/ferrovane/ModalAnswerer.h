#pragma once

#include "mainwindow/frmMessageBox.h"
#include "widgets/TipView.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// Answers the modal windows that show while it lives: message boxes with
// OK or by closing them, as the operator chooses, and notes what each box
// and each tip said. Tips close by themselves, or at once with `closeTips`.
class ModalAnswerer
{
public:
    explicit ModalAnswerer(bool accept, bool closeTips = false)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, accept, closeTips] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible())
                    continue;
                if (auto* box = qobject_cast<frmMessageBox*>(widget)) {
                    boxes << box->findChild<QLabel*>(QStringLiteral("labInfo"))->text();
                    if (accept)
                        box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
                    else
                        box->close();
                } else if (auto* tip = qobject_cast<TipView*>(widget)) {
                    if (!tips.contains(tip->m_strText))
                        tips << tip->m_strText;
                    if (closeTips)
                        tip->TimeOut();
                }
            }
        });
        m_timer.start(10);
    }

    QStringList boxes;
    QStringList tips;

private:
    QTimer m_timer;
};
