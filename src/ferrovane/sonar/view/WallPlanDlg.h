#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class WallPlanDlg;
}

// The wall plan panel: the plan of the recording with a distance axis at
// its left, a clock-position axis below it and the legend of the echo
// classes. The module window keeps it up to date through UpdateRange.
class WallPlanDlg : public QWidget
{
    Q_OBJECT

public:
    explicit WallPlanDlg(QWidget* parent = nullptr);
    ~WallPlanDlg() override;

    // Fits the distance range to the recording and repaints; while the
    // panel is hidden only the range is kept.
    void UpdateRange();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitXAxis();
    void InitYAxis();

    std::unique_ptr<Ui::WallPlanDlg> ui;
};
