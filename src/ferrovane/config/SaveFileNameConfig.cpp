/*
 * Lets the operator order the three recording-name items by picking one item in each of three
 * lists. Keys map to the texts shown in m_mapItemText. The constructor selects each box from the
 * key at its position, and OK maps the chosen texts back to keys. OK refuses a choice that uses
 * any item twice and leaves the dialog open.
 */
#include "SaveFileNameConfig.h"

#include "ConfigNotice.h"
#include "records/SysConfigParam.h"
#include "ui_SaveFileNameConfig.h"

#include <QComboBox>
#include <array>

SaveFileNameConfig::SaveFileNameConfig(QStringList items, QWidget* parent)
    : QDialog(parent)
    , m_listNameItems(items)
    , ui(new Ui::SaveFileNameConfig)
{
    ui->setupUi(this);
    // A list with fewer than three keys is replaced by the defaults; keys after the third are
    // ignored.
    if (m_listNameItems.size() < 3)
        m_listNameItems = DefaultNameItems();

    const QStringList keys = DefaultNameItems();
    const QStringList texts = {tr("检测日期"), tr("检测地点"), tr("井号")};
    const std::array<QComboBox*, 3> boxes = {ui->nFileNameItem1, ui->nFileNameItem2, ui->nFileNameItem3};
    for (QComboBox* box : boxes)
        box->addItems(texts);
    // Keys and texts are paired by position, so the key at default position 0 shows the first
    // text.
    for (int i = 0; i < keys.size(); ++i)
        m_mapItemText.insert(keys.at(i), texts.at(i));
    // An unknown key finds no entry: its box keeps the first one.
    for (int place = 0; place < 3; ++place) {
        const int entry = boxes[place]->findText(m_mapItemText.value(m_listNameItems.at(place)));
        if (entry >= 0)
            boxes[place]->setCurrentIndex(entry);
    }
}

SaveFileNameConfig::~SaveFileNameConfig()
{
    delete ui;
}

QStringList SaveFileNameConfig::DefaultNameItems()
{
    return SysConfigParam::DefaultSaveFileNameItems();
}

void SaveFileNameConfig::on_OKBtn_clicked()
{
    const QString first = ui->nFileNameItem1->currentText();
    const QString second = ui->nFileNameItem2->currentText();
    const QString third = ui->nFileNameItem3->currentText();
    if (first == second || first == third || second == third) {
        ShowConfigNotice(tr("命名项有重复，请重新选择"));
        return;
    }
    // key() looks up the text in reverse. The duplicate check above guarantees that the three keys
    // are distinct.
    m_listNameItems = QStringList {m_mapItemText.key(first), m_mapItemText.key(second), m_mapItemText.key(third)};
    accept();
}

void SaveFileNameConfig::on_CANCELBtn_clicked()
{
    reject();
}
