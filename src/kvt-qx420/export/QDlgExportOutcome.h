#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;

// The closing question of a data export that left something out: what was
// left out and why, one entry per item in a list that scrolls down however
// long it grows and wraps an entry too long for its width, then the
// question with OK and Cancel. Made and shown on the GUI thread.
class QDlgExportOutcome : public QDialog
{
    Q_OBJECT

public:
    QDlgExportOutcome(const QStringList& lines, const QString& question, QWidget* parent = nullptr);

    QListWidget* GetList() const { return m_pList; }

private:
    QListWidget* m_pList = nullptr;
};
