/*
 * Checks that the per-user settings store is found through the KVT_HOME environment variable. A
 * value written under one home is read back there and leaves files in that folder, while a second
 * home does not see it.
 */
#include "ScopedEnvironmentVariable.h"
#include "settings/AppSetting.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(AppSetting, StoreMovesWithKvtHome)
{
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    {
        ScopedEnvironmentVariable home("KVT_HOME", first.path());
        WriteAppSetting(QStringLiteral("Language"), QStringLiteral("en_US"));
        EXPECT_EQ(ReadAppSetting(QStringLiteral("Language"), QVariant()), QStringLiteral("en_US"));
    }
    EXPECT_FALSE(QDir(first.path()).isEmpty()) << "the store is written under the first home";

    ScopedEnvironmentVariable home("KVT_HOME", second.path());
    // The default passed in is an invalid QVariant, so an invalid result means the second home's
    // store holds no Language key.
    EXPECT_FALSE(ReadAppSetting(QStringLiteral("Language"), QVariant()).isValid());
}

} // namespace
