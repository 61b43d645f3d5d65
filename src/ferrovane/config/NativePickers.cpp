/*
 * Opens the toolkit's font, colour and folder dialogs behind virtual calls. Every lookup goes
 * through Current(), which returns an installed object or a native instance made on first use.
 */
#include "NativePickers.h"

#include <QDebug>
#include <QFontDialog>

namespace {
NativePickers* g_installed = nullptr;
} // namespace

bool NativePickers::GetFont(QFont& font)
{
    bool accepted = false;
    // The dialog gets no parent, no title and default options. A cancel leaves the caller's font
    // as it was given.
    const QFont chosen = QFontDialog::getFont(&accepted, font, nullptr, QString(), QFontDialog::FontDialogOptions());
    if (accepted)
        font = chosen;
    return accepted;
}

QColor NativePickers::GetColor(const QColor& initial, QWidget* parent, const QString& title,
                               QColorDialog::ColorDialogOptions options)
{
    return QColorDialog::getColor(initial, parent, title, options);
}

QString NativePickers::GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder,
                                            QFileDialog::Options options)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder, options);
}

void NativePickers::ChooseFolderFor(QWidget* parent, const QString& caption, const QString& start, QString& folder,
                                    QLineEdit* field)
{
    // Going through Current() lets installed test pickers answer the folder question too.
    const QString chosen = Current().GetExistingDirectory(parent, caption, start,
                                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    qDebug() << "dir:" << chosen;
    if (chosen.isEmpty())
        return;
    // field is used only after a folder was chosen, and must then be non-null.
    folder = chosen;
    field->setText(chosen);
}

NativePickers& NativePickers::Current()
{
    static NativePickers native;
    return g_installed ? *g_installed : native;
}

void NativePickers::Install(NativePickers* pickers)
{
    g_installed = pickers;
}
