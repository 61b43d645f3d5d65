/*
 * Copies each option list of the store into m_lists and edits only those copies; WriteBack hands
 * every copy back under its type. One list view shows the list names, the other the items of the
 * list on the current name row. Each button works on that list through an OptionList call and
 * redraws the items only when the call reports a change. The add button only arms m_bAddMode, so
 * the next confirm with text adds the edit field's text instead of renaming the selected item.
 */
#include "shell/QPageOptionSettings.h"

#include "settings/QSystemInfo.h"
#include "shell/SystemSettingsResources.h"
#include "ui_QPageOptionSettings.h"
#include "widgets/LoadStyleSheet.h"
#include "widgets/ScreenScale.h"

#include <QStandardItemModel>

QPageOptionSettings::QPageOptionSettings(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QPageOptionSettings)
    , m_pNamesModel(new QStandardItemModel(this))
    , m_pContentModel(new QStandardItemModel(this))
{
    InitSystemSettingsResources();
    ui->setupUi(this);
    const QSystemInfo* store = QSystemInfo::getInstance();
    // One copy per type in type order, so the index into m_lists is the type that WriteBack uses.
    for (int type = 0; type < QSystemInfo::OptionTypeCount; ++type)
        m_lists.push_back(*store->GetOptionList(type));

    setFont(QFont(QStringLiteral("ADMUI3Lg"), 10));
    for (QLabel* label : {ui->label, ui->label_2, ui->label_3}) {
        label->setFont(QFont(QStringLiteral("Microsoft YaHei UI")));
        label->setFixedWidth(ScaleSize(169));
    }
    ui->label_3->setFixedHeight(ScaleSize(35));
    ui->edit_selContent->setFixedHeight(ScaleSize(35));
    SetUpButtons();
    FillNames();

    LoadStyleSheet(ui->list_Name, QStringLiteral(":/css/Theme/QSS/QListView.css"));
    LoadStyleSheet(ui->list_Content, QStringLiteral(":/css/Theme/QSS/QListView.css"));
    LoadStyleSheet(this, QStringLiteral(":/css/Theme/QSS/QWidget.css"));
    setAttribute(Qt::WA_StyledBackground);
}

QPageOptionSettings::~QPageOptionSettings()
{
    delete ui;
}

void QPageOptionSettings::SetUpButtons()
{
    const QString folder = QStringLiteral(":/ControllerFolders/Manage/SystemManage/Images/");
    const std::pair<QPushButton*, const char*> buttons[] = {{ui->btn_up, "up-circle.png"},
                                                            {ui->btn_down, "down-circle.png"},
                                                            {ui->btn_add, "plus-circle.png"},
                                                            {ui->btn_delete, "minus-circle.png"},
                                                            {ui->btn_sure, "check-circle.png"}};
    for (const auto& [button, picture] : buttons) {
        button->setIcon(QIcon(folder + QLatin1String(picture)));
        button->setFixedSize(ScaleSize(48), ScaleSize(48));
        button->setIconSize(QSize(ScaleSize(32), ScaleSize(32)));
    }
}

void QPageOptionSettings::FillNames()
{
    for (const OptionList& list : m_lists)
        m_pNamesModel->appendRow(new QStandardItem(list.GetName()));
    ui->list_Name->setModel(m_pNamesModel);
    // The first name row is made current so that the buttons have a list from the start; with no
    // lists, CurrentList gives none and every button does nothing.
    ui->list_Name->setCurrentIndex(m_pNamesModel->index(0, 0));
    ui->list_Content->setModel(m_pContentModel);
    ShowCurrentList();
}

OptionList* QPageOptionSettings::CurrentList()
{
    const int row = ui->list_Name->currentIndex().row();
    // The row is -1 when the name view has no current index.
    return row >= 0 && row < static_cast<int>(m_lists.size()) ? &m_lists[row] : nullptr;
}

void QPageOptionSettings::ShowCurrentList()
{
    ShowOptionList(ui->list_Name->currentIndex());
}

void QPageOptionSettings::ShowOptionList(const QModelIndex& nameIndex)
{
    const int row = nameIndex.row();
    // An invalid index has row -1 and is ignored.
    if (row < 0 || row >= static_cast<int>(m_lists.size()))
        return;
    const OptionList& list = m_lists[row];
    // A list whose items were all removed is shown empty, so it can take a
    // first item again.
    ui->list_Content->setUpdatesEnabled(false);
    // The items are rebuilt from the copy after each change, so the content rows always match the
    // list's item indices.
    m_pContentModel->removeRows(0, m_pContentModel->rowCount());
    for (int item = 0; item < list.GetCount(); ++item) {
        m_pContentModel->appendRow(new QStandardItem(list.GetItem(item)));
        // Only the selected item is put in the edit field; with no valid selection the field keeps
        // its previous text.
        if (item == list.GetSelectedIndex())
            ui->edit_selContent->setText(list.GetItem(item));
    }
    // An out-of-range selection gives an invalid index, which leaves no row current; updates come
    // back on only after the whole rebuild, so the view repaints once.
    ui->list_Content->setCurrentIndex(m_pContentModel->index(list.GetSelectedIndex(), 0));
    ui->list_Content->setUpdatesEnabled(true);
}

void QPageOptionSettings::WriteBack() const
{
    QSystemInfo* store = QSystemInfo::getInstance();
    // The type is the index, matching the order the copies were taken in.
    for (int type = 0; type < static_cast<int>(m_lists.size()); ++type)
        store->SetOptionList(type, m_lists[type]);
}

void QPageOptionSettings::on_list_Name_clicked(const QModelIndex& index)
{
    ShowOptionList(index);
}

void QPageOptionSettings::on_list_Content_clicked(const QModelIndex& index)
{
    OptionList* list = CurrentList();
    // Clicks are ignored on an empty list or without a current list.
    if (!list || list->GetCount() == 0)
        return;
    // The clicked row is the item index, since the content model is rebuilt in list order.
    list->SetSelectedIndex(index.row());
    ui->edit_selContent->setText(list->GetItem(index.row()));
}

void QPageOptionSettings::on_btn_up_clicked()
{
    OptionList* list = CurrentList();
    if (list && list->MoveUp())
        ShowCurrentList();
}

void QPageOptionSettings::on_btn_down_clicked()
{
    OptionList* list = CurrentList();
    if (list && list->MoveDown())
        ShowCurrentList();
}

void QPageOptionSettings::on_btn_delete_clicked()
{
    OptionList* list = CurrentList();
    if (list && list->RemoveSelected())
        ShowCurrentList();
}

void QPageOptionSettings::on_btn_add_clicked()
{
    // The mode stays armed until a confirm finds both text and a list; an empty field leaves it
    // armed.
    m_bAddMode = true;
}

void QPageOptionSettings::on_btn_sure_clicked()
{
    const QString text = ui->edit_selContent->text();
    OptionList* list = CurrentList();
    // This return comes before the add mode is reset, so an empty field neither adds nor renames.
    if (text.isEmpty() || !list)
        return;
    bool changed = false;
    if (m_bAddMode) {
        m_bAddMode = false;
        changed = list->AddItem(text);
    } else {
        // Outside add mode the text renames the selected item: with item 2 selected and "X" typed,
        // item 2 becomes "X" if SetItem reports a change.
        changed = list->SetItem(list->GetSelectedIndex(), text);
    }
    if (changed)
        ShowCurrentList();
}
