#pragma once

#include <QDialog>
#include <QString>

class QTimer;

// A short notice in front of every window that closes by itself: a dark band
// across the middle of the desktop with one line of large green text.
// Callers assign m_strText and run exec(); the countdown starts at
// construction.
class TipView : public QDialog
{
    Q_OBJECT

public:
    explicit TipView(int msec, QWidget* parent = nullptr);
    ~TipView() override;

    QString m_strText;

public slots:
    void TimeOut();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* m_pTimer = nullptr;
    int m_nMsec;
};
