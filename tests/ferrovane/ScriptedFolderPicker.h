#pragma once

#include "config/NativePickers.h"

#include <QStringList>

// Answers the folder picker as a test sets up and notes how it was asked.
class ScriptedFolderPicker : public NativePickers
{
public:
    ScriptedFolderPicker() { NativePickers::Install(this); }
    ~ScriptedFolderPicker() override { NativePickers::Install(nullptr); }

    QString GetExistingDirectory(QWidget*, const QString& caption, const QString& folder,
                                 QFileDialog::Options options) override
    {
        asked << caption;
        startedIn << folder;
        lastOptions = options;
        return answer;
    }

    QString answer;
    QStringList asked;
    QStringList startedIn;
    QFileDialog::Options lastOptions;
};
