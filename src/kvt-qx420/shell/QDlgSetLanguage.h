#pragma once

#include <QDialog>

namespace Ui {
class QDlgSetLanguage;
}

// Asks for the program's language, and tells that each language keeps its
// own projects. It changes no setting itself: accepted means "change to the
// chosen language" (IsChineseChosen), which the caller carries out.
class QDlgSetLanguage : public QDialog
{
    Q_OBJECT

public:
    explicit QDlgSetLanguage(QWidget* parent = nullptr);
    ~QDlgSetLanguage() override;

    bool IsChineseChosen() const;

private slots:
    // Accepts when the chosen language is not the code in use, so that a
    // first start on a system of another locale stores the choice.
    void on_btn_OK_clicked();
    void on_btn_Cancel_clicked();

private:
    Ui::QDlgSetLanguage* ui;
};
