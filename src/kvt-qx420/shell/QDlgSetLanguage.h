#pragma once

#include <QDialog>

namespace Ui {
class QDlgSetLanguage;
}

// Asks for the program's language. It changes no setting itself: accepted
// means "change to the other language", which the caller carries out.
class QDlgSetLanguage : public QDialog
{
    Q_OBJECT

public:
    explicit QDlgSetLanguage(QWidget* parent = nullptr);
    ~QDlgSetLanguage() override;

private slots:
    // Accepts only when another language than the current one is chosen.
    void on_btn_OK_clicked();
    void on_btn_Cancel_clicked();

private:
    Ui::QDlgSetLanguage* ui;
    int m_nInitialIndex;
};
