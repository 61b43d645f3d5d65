#pragma once

#include <QDialog>

namespace Ui {
class TraceMapDlg;
}

// The track of the running inspection while it is recorded: the slope graph
// above the plan-view path. It holds no data of its own: every new trace
// point of the document's track model rebuilds both views from the whole
// list, and a new heading alone turns the path's heading marker.
class TraceMapDlg : public QDialog
{
    Q_OBJECT

public:
    // Centred on the parent when there is one; opens with the track so far.
    explicit TraceMapDlg(QWidget* parent = nullptr);
    ~TraceMapDlg() override;

    // Recomputes the slope graph and repaints the path, from what they hold.
    void RefreshViews();

public slots:
    void TraceMapChanged();
    void AngleChanged(int heading);

private:
    Ui::TraceMapDlg* ui;
};
