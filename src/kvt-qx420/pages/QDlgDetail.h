#pragma once

#include <QDialog>

class QDefectImgWidget;
class QSqlRecord;

namespace Ui {
class QDlgDetail;
}

// One defect of the defect page: its picture with its position, kind,
// standard description and remark under it. Previous and Next ask the page
// to show the neighbouring row; the dialog writes nothing back.
class QDlgDetail : public QDialog
{
    Q_OBJECT

public:
    explicit QDlgDetail(QWidget* parent = nullptr);
    ~QDlgDetail() override;

    // Shows the defect of a DefectInfo record; a record whose picture is
    // missing shows its text under an empty picture area.
    void SetDefectRecord(const QSqlRecord& record);

    // The text shown under a record's picture.
    static QString DefectRecordText(const QSqlRecord& record);

    QDefectImgWidget* GetImageWidget() const;

signals:
    bool signal_getPreDefectImg();
    bool signal_getNextDefectImg();

public slots:
    void on_btn_pre_clicked();
    void on_btn_next_clicked();

private:
    Ui::QDlgDetail* ui;
};
