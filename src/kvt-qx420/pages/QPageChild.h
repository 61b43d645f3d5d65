#pragma once

#include <QWidget>

// The base of the paged table pages: each page shows one table of the
// project database and is hosted by the main window.
class QPageChild : public QWidget
{
    Q_OBJECT

public:
    explicit QPageChild(QWidget* parent = nullptr);

    // The page kind: 0 projects, 1 videos, 2 defects; -1 for the base.
    virtual int type();
    // Loads the rows again.
    virtual void updatePage();
    // Saves the page's edits; false keeps them, and whoever asked gives up.
    virtual bool SubmitChanges();

    // Empties the view without touching the table.
    void ClearTable();

signals:
    void signal_gotoVedioManage();
    void signal_gotoReportGenerate();
    void signal_gotoDefectScatter();

public slots:
    virtual void OnRetranslate();
};
