#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

class QTimer;

// The busy overlay laid over a page while a worker thread runs: a dark,
// slightly transparent cover with a turning green ring and a line of green
// text (mode 0), the text with cycling dots (mode 1) or the text alone.
// It is active and shown from construction on; the page connects the
// thread's finished signal to Close().
class WaitView : public QDialog
{
    Q_OBJECT

public:
    WaitView(QWidget* parent, bool bDesktopSize, int mode);
    ~WaitView() override;

public slots:
    void DoAnimate();
    void Close();
    void setActive(bool actived);
    void setTitle(QString title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize CoveredArea() const;
    void DrawRing(QPainter& painter) const;

    int m_nPhase = 0;
    bool m_bActive = false;
    QString m_strTitle;
    QTimer* m_pAnimTimer = nullptr;
    QRect m_rcSpin;
    bool m_bDesktopSize;
    int m_nMode;
};
