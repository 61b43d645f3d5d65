#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

class QTimer;

// The busy overlay laid over a page while a worker thread runs: a dark,
// slightly transparent cover with a turning green ring and a line of green
// text (mode 0), the text with cycling dots (mode 1) or the text alone.
// It is active and shown from construction on; the page connects the
// thread's finished signal to Close(). A view over its page follows the
// page's size while it shows. Made, shown and closed on the GUI thread.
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize CoveredArea() const;
    // The page's whole area, or all but its top strip for the dots view.
    void FitToParent();
    // The ring's square in the middle of what is covered (mode 0), or all of it.
    void PlaceRing();
    void DrawRing(QPainter& painter) const;

    int m_nPhase = 0;
    bool m_bActive = false;
    QString m_strTitle;
    QTimer* m_pAnimTimer = nullptr;
    QRect m_rcSpin;
    bool m_bDesktopSize;
    int m_nMode;
};
