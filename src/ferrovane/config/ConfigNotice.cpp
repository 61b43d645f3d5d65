#include "ConfigNotice.h"

#include "mainwindow/frmMessageBox.h"

void ShowConfigNotice(const QString& text)
{
    // The box deletes itself when it closes.
    auto* box = new frmMessageBox();
    box->SetMessage(text, frmMessageBox::kInformation);
    box->exec();
}
