#pragma once

#include <QDialog>

class QPageCommonSettings;
class QPageOptionSettings;
class QPagePersonEquipment;

namespace Ui {
class QDlgSystemSettings;
}

// Edits the system settings on four tabs: common settings, option lists,
// people and equipment. The pages work on copies of the store's content;
// OK hands every page's copy to the store and writes the settings file,
// Cancel drops them.
class QDlgSystemSettings : public QDialog
{
    Q_OBJECT

public:
    explicit QDlgSystemSettings(QWidget* parent = nullptr);
    ~QDlgSystemSettings() override;

    // Accepts once the file is written; a file that cannot be written is
    // reported with its name and why, the store keeps what it held and the
    // dialog stays open with its edits.
    void on_btnOK_Clicked();
    void on_btnCancel_Clicked();

private:
    void AddPages();

    Ui::QDlgSystemSettings* ui;
    QPageCommonSettings* m_pCommonPage = nullptr;
    QPageOptionSettings* m_pOptionPage = nullptr;
    QPagePersonEquipment* m_pPersonPage = nullptr;
    QPagePersonEquipment* m_pEquipmentPage = nullptr;
};
