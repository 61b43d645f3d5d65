/*
 * Opens the file and folder dialogs, each of which can be replaced by an installed function. Three
 * function-local statics hold the replacement choosers. While one is set, its Get function calls
 * it with the caption, the start folder and, for single files, the open flag, instead of showing
 * QFileDialog; parent and filter then go unused. Setting an empty std::function makes the dialog
 * show again. StartFolder picks where a dialog begins.
 */
#include "FileNameByDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
FileNameChooser& Chooser()
{
    // Built on first use and kept until exit. It starts empty, so the dialog shows until a chooser
    // is set.
    static FileNameChooser chooser;
    return chooser;
}

FolderChooser& FolderChooserInUse()
{
    static FolderChooser chooser;
    return chooser;
}

FileNamesChooser& NamesChooser()
{
    static FileNamesChooser chooser;
    return chooser;
}
} // namespace

QString StartFolder(const QString& lastFolder)
{
    // A folder deleted since it was last used falls back to the documents folder, as if none were
    // given.
    if (!lastFolder.isEmpty() && QDir(lastFolder).exists())
        return QDir::fromNativeSeparators(lastFolder);
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString GetFileNameByDialog(const QString& caption, const QString& dir, const QString& filter, QWidget* parent,
                            bool bOpen)
{
    if (Chooser())
        return Chooser()(caption, dir, bOpen);
    if (bOpen)
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

void SetFileNameChooser(FileNameChooser chooser)
{
    Chooser() = std::move(chooser);
}

QString GetFolderByDialog(const QString& caption, const QString& dir, QWidget* parent)
{
    if (FolderChooserInUse())
        return FolderChooserInUse()(caption, dir);
    return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
}

void SetFolderChooser(FolderChooser chooser)
{
    FolderChooserInUse() = std::move(chooser);
}

QStringList GetFileNamesByDialog(const QString& caption, const QString& dir, const QString& filter, QWidget* parent)
{
    if (NamesChooser())
        return NamesChooser()(caption, dir);
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

void SetFileNamesChooser(FileNamesChooser chooser)
{
    NamesChooser() = std::move(chooser);
}
