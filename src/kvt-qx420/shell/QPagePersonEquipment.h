#pragma once

#include <QWidget>

class QImgTableView;

// The people or the equipment tab of the system settings dialog: a grid of
// cards over a copy of the store's list, handed back by WriteBack.
class QPagePersonEquipment : public QWidget
{
    Q_OBJECT

public:
    explicit QPagePersonEquipment(int kind, QWidget* parent = nullptr);

    // Makes the store's list of the page's kind the page's list.
    void WriteBack();

private:
    int m_nKind;
    QImgTableView* m_pView;
};
