#pragma once

#include "settings/QSystemInfo.h"

#include <QFile>
#include <gtest/gtest.h>

// Every test starts from the store as the program starts with no settings
// file and leaves it so, with no file written.
class SettingsStoreGuard : public testing::Test
{
protected:
    SettingsStoreGuard()
    {
        QSystemInfo* store = QSystemInfo::getInstance();
        store->SetDefaultCommonSettings();
        for (int type = 0; type < QSystemInfo::OptionTypeCount; ++type)
            store->SetDefaultOptions(type);
        store->SetDefaultPersons();
        store->SetDefaultEquipments();
    }
    ~SettingsStoreGuard() override { QFile::remove(SettingsFile()); }

    static QString SettingsFile();
};
