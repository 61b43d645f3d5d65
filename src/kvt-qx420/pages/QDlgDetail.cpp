/*
 * Shows one DefectInfo record. SetDefectRecord builds the record's text with DefectRecordText and
 * passes it, with the record's picture path, to the image widget. The Previous and Next buttons
 * only emit signals, so the dialog changes its record only when SetDefectRecord is called again.
 */
#include "QDlgDetail.h"

#include "DefectDetailTexts.h"
#include "helpers/NumericTextHelpers.h"
#include "helpers/ReportTextHelpers.h"
#include "ui_QDlgDetail.h"
#include "widgets/FitWidgetToScreen.h"
#include "widgets/LoadStyleSheet.h"
#include "widgets/ScreenScale.h"

#include <QSqlRecord>

namespace {
// The columns of DefectInfo the dialog shows.
enum Column {
    // These indexes follow the column order of kColumns in QDefectInfoManage, so a record must
    // come in that order.
    ColumnName = 5,
    ColumnLevel = 6,
    ColumnType = 7,
    ColumnPosition = 8,
    ColumnRemark = 13,
    ColumnImagePath = 14,
    ColumnLength = 17
};
// Each paragraph starts with a tab, a filled circle and a tab.
const QString kBullet = QStringLiteral("\t\u25CF\t");
} // namespace

QDlgDetail::QDlgDetail(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::QDlgDetail)
{
    ui->setupUi(this);
    FitWidgetToScreen(this, QSize(ScaleSize(546), ScaleSize(648)));
    ui->btn_pre->setFixedHeight(ScaleSize(45));
    ui->btn_next->setFixedHeight(ScaleSize(45));
    setStyleSheet(QStringLiteral("background:rgb(21,73,154)"));
    LoadStyleSheet(ui->btn_pre, QStringLiteral(":/css/Theme/QSS/QPushButton.css"));
    LoadStyleSheet(ui->btn_next, QStringLiteral(":/css/Theme/QSS/QPushButton.css"));
}

QDlgDetail::~QDlgDetail()
{
    delete ui;
}

QString QDlgDetail::DefectRecordText(const QSqlRecord& record)
{
    QString strPosition = record.value(ColumnPosition).toString();
    const float fLength = record.value(ColumnLength).toFloat();
    // With a length that IsDoubleEqual does not find equal to zero, the stored position is parsed
    // and written again together with the length. If it does not parse, or if the length is zero,
    // the stored text is shown as it is.
    if (!IsDoubleEqual(fLength, 0)) {
        float fDistance = 0;
        int nRingStart = 0;
        int nRingEnd = 0;
        if (ParseDefectPosition(strPosition, fDistance, nRingStart, nRingEnd))
            strPosition = FormatDefectPosition(fDistance, fLength, nRingStart, nRingEnd);
    }
    const QString strName = record.value(ColumnName).toString();
    QString strText =
        kBullet + strPosition + tr(" exists ") + record.value(ColumnType).toString() + strName + tr(" . \n");
    // The description is looked up by defect name and by the grade taken from the level text; an
    // empty one adds nothing.
    const QString strDescription =
        GetDefectDescription(strName, GradeIndexFromText(record.value(ColumnLevel).toString()));
    if (!strDescription.isEmpty())
        strText += strDescription + tr(" . ");
    // Without a description this leaves an empty line between the first sentence and the remark.
    strText += tr("\n");
    // A NULL remark adds nothing; an empty but non-null one still adds a bullet.
    if (!record.isNull(ColumnRemark))
        strText += kBullet + record.value(ColumnRemark).toString();
    return strText;
}

QDefectImgWidget* QDlgDetail::GetImageWidget() const
{
    return ui->img_widget;
}

void QDlgDetail::SetDefectRecord(const QSqlRecord& record)
{
    ui->img_widget->SetImageAndText(record.value(ColumnImagePath).toString(), DefectRecordText(record));
}

void QDlgDetail::on_btn_pre_clicked()
{
    emit signal_getPreDefectImg();
}

void QDlgDetail::on_btn_next_clicked()
{
    emit signal_getNextDefectImg();
}
