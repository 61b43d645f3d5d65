#pragma once

#include "shell/ElementRecord.h"

#include <QString>
#include <QWidget>

#include <array>

class QComboBox;

namespace Ui {
class QAddElementWidget;
}

// The form of one person or piece of equipment: five rows of a label and a
// field. An equipment's name is chosen from the two kinds of equipment and
// its manufacturer is fixed.
class QAddElementWidget : public QWidget
{
    Q_OBJECT

public:
    QAddElementWidget(int kind, bool editable, const ElementRecord* record, QWidget* parent = nullptr);
    ~QAddElementWidget() override;

    // The required fields (a person's name, the number, the card ID) are
    // filled; the first empty one is shown invalid and the check stops there.
    bool IsInputValid();
    // Takes the five texts of the form, for StoreRecord.
    void CollectFields();
    // The collected texts into the record's fields, each cut to what fits.
    void StoreRecord(ElementRecord& record) const;
    void LoadRecord(const ElementRecord& record);
    void SetEditable(bool editable);
    static void SetFieldStyle(QWidget* widget, bool valid);

protected:
    // Lets style sheets draw the form's background.
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildEquipmentName();

    Ui::QAddElementWidget* ui;
    int m_nKind;
    QComboBox* m_pNameBox = nullptr;
    std::array<QString, ElementRecord::FieldCount> m_fields;
};
