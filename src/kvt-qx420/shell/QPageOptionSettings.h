#pragma once

#include "settings/OptionList.h"

#include <QModelIndex>
#include <QWidget>

#include <vector>

class QStandardItemModel;

namespace Ui {
class QPageOptionSettings;
}

// The option lists tab of the system settings dialog: the eleven lists by
// name, the items of the chosen one, and buttons to order, add, remove and
// rename items and to choose the selected one. It edits copies of the store's
// lists, handed back by WriteBack.
class QPageOptionSettings : public QWidget
{
    Q_OBJECT

public:
    explicit QPageOptionSettings(QWidget* parent = nullptr);
    ~QPageOptionSettings() override;

    // Lists the items of the list at the name index's row.
    void ShowOptionList(const QModelIndex& nameIndex);
    // Makes the store's lists the page's.
    void WriteBack() const;

private slots:
    void on_btn_up_clicked();
    void on_btn_down_clicked();
    void on_btn_add_clicked();
    void on_btn_delete_clicked();
    void on_btn_sure_clicked();
    void on_list_Name_clicked(const QModelIndex& index);
    void on_list_Content_clicked(const QModelIndex& index);

private:
    void SetUpButtons();
    void FillNames();
    // The list of the current name row; none without one.
    OptionList* CurrentList();
    void ShowCurrentList();

    Ui::QPageOptionSettings* ui;
    std::vector<OptionList> m_lists;
    QStandardItemModel* m_pNamesModel;
    QStandardItemModel* m_pContentModel;
    bool m_bAddMode = false;
};
