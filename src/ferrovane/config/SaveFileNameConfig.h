#pragma once

#include <QDialog>
#include <QMap>
#include <QStringList>

namespace Ui {
class SaveFileNameConfig;
}

// The order of the three items that make up a recording's name. Handed the
// item keys in their order; after an accepted run m_listNameItems holds the
// three keys, each once, in the order chosen.
class SaveFileNameConfig : public QDialog
{
    Q_OBJECT

public:
    explicit SaveFileNameConfig(QStringList items, QWidget* parent = nullptr);
    ~SaveFileNameConfig() override;

    // The settings' default order, SysConfigParam::DefaultSaveFileNameItems().
    static QStringList DefaultNameItems();

    QStringList m_listNameItems;
    // Item key to the text its box shows.
    QMap<QString, QString> m_mapItemText;

private slots:
    void on_OKBtn_clicked();
    void on_CANCELBtn_clicked();

private:
    Ui::SaveFileNameConfig* ui;
};
