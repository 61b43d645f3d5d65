#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The folder a file dialog starts in: the last folder used while it is
// still there, else the user's documents folder.
QString StartFolder(const QString& lastFolder);

// Asks for a file to open (bOpen) or to save; empty when cancelled.
QString GetFileNameByDialog(const QString& caption, const QString& dir, const QString& filter, QWidget* parent,
                            bool bOpen);

// Answers GetFileNameByDialog in place of the dialog (tests); an empty
// chooser shows the dialog again.
using FileNameChooser = std::function<QString(const QString& caption, const QString& dir, bool bOpen)>;
void SetFileNameChooser(FileNameChooser chooser);

// Asks for an existing folder; empty when cancelled.
QString GetFolderByDialog(const QString& caption, const QString& dir, QWidget* parent);

// Answers GetFolderByDialog in place of the dialog (tests); an empty chooser
// shows the dialog again.
using FolderChooser = std::function<QString(const QString& caption, const QString& dir)>;
void SetFolderChooser(FolderChooser chooser);

// Asks for existing files to open; empty when cancelled.
QStringList GetFileNamesByDialog(const QString& caption, const QString& dir, const QString& filter, QWidget* parent);

// Answers GetFileNamesByDialog in place of the dialog (tests); an empty
// chooser shows the dialog again.
using FileNamesChooser = std::function<QStringList(const QString& caption, const QString& dir)>;
void SetFileNamesChooser(FileNamesChooser chooser);
