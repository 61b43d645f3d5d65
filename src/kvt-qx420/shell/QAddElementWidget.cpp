/*
 * Builds the form for a person or for equipment and moves texts between the form and an
 * ElementRecord. For equipment, the name line gives way to a combo box of the two equipment types,
 * and the fifth field holds fixed text and stays disabled; for a person, only the labels change. A
 * dialog checks the form with IsInputValid, takes its texts with CollectFields and writes them
 * with StoreRecord, in that order.
 */
#include "shell/QAddElementWidget.h"

#include "helpers/LocalCodeText.h"
#include "settings/QSystemInfo.h"
#include "ui_QAddElementWidget.h"
#include "widgets/LoadStyleSheet.h"

#include <QComboBox>
#include <QPainter>
#include <QStyleOption>

QAddElementWidget::QAddElementWidget(int kind, bool editable, const ElementRecord* record, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QAddElementWidget)
    , m_nKind(kind)
{
    ui->setupUi(this);
    if (m_nKind == EquipmentKind) {
        ui->lineEdit_5->setEnabled(false);
        ui->lineEdit_5->setText(tr("Kestrova"));
        BuildEquipmentName();
    } else {
        ui->label->setText(tr("Name :"));
        ui->label_2->setText(tr("Identification card :"));
        ui->label_3->setText(tr("Duties on a project :"));
        ui->label_5->setText(tr("Telephone number:"));
    }
    // The name combo box exists before the record loads, so an equipment's name goes to the combo
    // box rather than to the hidden line.
    if (record)
        LoadRecord(*record);
    // Editability is set after loading, so it covers the combo box as well.
    SetEditable(editable);
    LoadStyleSheet(this, QStringLiteral(":/css/Theme/QSS/QWidget.css"));
}

QAddElementWidget::~QAddElementWidget()
{
    delete ui;
}

void QAddElementWidget::BuildEquipmentName()
{
    m_pNameBox = new QComboBox(this);
    m_pNameBox->setObjectName(QStringLiteral("cmbBoxName"));
    m_pNameBox->setEditable(false);
    m_pNameBox->setMinimumSize(200, 35);
    m_pNameBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The names set no width of their own, so the form fits its dialog.
    m_pNameBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The robot first, the periscope then above it; the robot stays chosen.
    m_pNameBox->insertItem(0, QObject::tr(g_strEquipmentTypes[0]));
    m_pNameBox->insertItem(0, QObject::tr(g_strEquipmentTypes[1]));
    // After the two inserts at index 0, index 0 holds g_strEquipmentTypes[1] and index 1 holds
    // g_strEquipmentTypes[0]; index 1 therefore chooses the first type.
    m_pNameBox->setCurrentIndex(1);
    // The layout hands back the line's old place, which is ours to free.
    delete ui->gridLayout->replaceWidget(ui->lineEdit, m_pNameBox);
    // Once out of the layout, the line is still a visible child of the form, so it is hidden; it
    // stays a child and is freed with the form.
    ui->lineEdit->hide();
}

bool QAddElementWidget::IsInputValid()
{
    // Fields are checked in order: a person's name, then the number, then the card ID. An
    // equipment's name comes from the combo box and is not checked.
    QList<QLineEdit*> required;
    if (m_nKind != EquipmentKind)
        required << ui->lineEdit;
    required << ui->lineEdit_3 << ui->lineEdit_4;
    for (QLineEdit* field : required) {
        // Only an empty text fails; a text of spaces counts as filled.
        const bool filled = !field->text().isEmpty();
        SetFieldStyle(field, filled);
        // Fields after the first empty one keep whatever style they had before.
        if (!filled)
            return false;
    }
    return true;
}

void QAddElementWidget::CollectFields()
{
    // The five texts are taken in the order of ElementRecord::Field. StoreRecord writes whatever
    // was last collected, so it must follow this call.
    m_fields = {m_pNameBox ? m_pNameBox->currentText() : ui->lineEdit->text(), ui->lineEdit_2->text(),
                ui->lineEdit_3->text(), ui->lineEdit_4->text(), ui->lineEdit_5->text()};
}

void QAddElementWidget::StoreRecord(ElementRecord& record) const
{
    for (int field = 0; field < ElementRecord::FieldCount; ++field)
        QStringToChars(m_fields[field], record.fields[field], ElementRecord::FieldSize);
}

void QAddElementWidget::LoadRecord(const ElementRecord& record)
{
    QString texts[ElementRecord::FieldCount];
    for (int field = 0; field < ElementRecord::FieldCount; ++field)
        CharsToQString(record.fields[field], ElementRecord::FieldSize, texts[field]);
    // A name that is not one of the two kinds of equipment leaves the robot
    // chosen.
    if (m_pNameBox)
        m_pNameBox->setCurrentText(texts[ElementRecord::Name]);
    else
        ui->lineEdit->setText(texts[ElementRecord::Name]);
    ui->lineEdit_2->setText(texts[ElementRecord::Type]);
    ui->lineEdit_3->setText(texts[ElementRecord::No]);
    ui->lineEdit_4->setText(texts[ElementRecord::CardID]);
    ui->lineEdit_5->setText(texts[ElementRecord::Fifth]);
}

void QAddElementWidget::SetEditable(bool editable)
{
    if (m_pNameBox)
        m_pNameBox->setEnabled(editable);
    else
        ui->lineEdit->setEnabled(editable);
    ui->lineEdit_2->setEnabled(editable);
    ui->lineEdit_3->setEnabled(editable);
    ui->lineEdit_4->setEnabled(editable);
    // An equipment's fifth field holds fixed text and stays disabled even on an editable form.
    ui->lineEdit_5->setEnabled(editable && m_nKind != EquipmentKind);
}

void QAddElementWidget::SetFieldStyle(QWidget* widget, bool valid)
{
    // A missing field shows grey with a red border; a filled one goes back to white with a grey
    // border.
    widget->setStyleSheet(valid ? QStringLiteral("background-color: white;border:2px groove gray;font-size:12pt;")
                                : QStringLiteral("background-color: rgb(192, 192, 192);border:3px solid "
                                                 "#ff0000;font-size:12pt;"));
}

void QAddElementWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
