/*
 * Checks the environment overrides that move the program's folders and device addresses, plus font
 * resolution. KVT_HOME puts every writable folder under one root. Without it, the XDG data and
 * config variables decide, and the install folder stays outside the user's folders.
 * FERROVANE_DEVICE_HOST sends every fixed device host to one address. Each override is set or
 * removed only for the lifetime of a ScopedEnvironmentVariable.
 */
#include "ScopedEnvironmentVariable.h"
#include "network/DeviceAddress.h"
#include "system/AppPaths.h"

#include <QHostAddress>

#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(AppPaths, KvtHomeMovesEveryWritableFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ScopedEnvironmentVariable scope("KVT_HOME", home.path());
    // Each of the five writable folders must lie under the KVT_HOME root.
    for (const QString& dir : {AppPaths::programDir(), AppPaths::userSettingsDir(), AppPaths::logDir(),
                               AppPaths::recordRootDir(), AppPaths::documentDir()})
        EXPECT_TRUE(dir.startsWith(home.path())) << qPrintable(dir);
    // The log folder ends with its own fixed name and a trailing slash, and the record root ends
    // with a slash, so callers can append file names directly.
    EXPECT_TRUE(AppPaths::logDir().endsWith(QStringLiteral("/KVT-QX-LOG/")));
    EXPECT_TRUE(AppPaths::recordRootDir().endsWith('/'));
}

TEST(AppPaths, WithoutKvtHomeWritableFilesGoToTheUsersFolders)
{
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    // Constructed with a name alone, it runs the test with KVT_HOME removed, so the XDG variables
    // below take effect.
    ScopedEnvironmentVariable noHome("KVT_HOME");
    ScopedEnvironmentVariable data("XDG_DATA_HOME", user.filePath("data"));
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", user.filePath("config"));

    const QString programDir = AppPaths::programDir();
    EXPECT_TRUE(programDir.startsWith(user.filePath("data") + '/')) << qPrintable(programDir);
    // programDir creates its folder the first time it is asked for.
    EXPECT_TRUE(QFileInfo(programDir).isDir()) << "made on first use";
    // The settings folder is the XDG config folder itself, with no subfolder and no trailing
    // slash.
    EXPECT_EQ(AppPaths::userSettingsDir(), user.filePath("config"));
    EXPECT_FALSE(AppPaths::installDir().startsWith(user.path()));
}

TEST(FontSetup, WindowsFamiliesResolveToTheInstalledCjkFont)
{
    // Each requested family, in UTF-8, must resolve through QFontInfo to the same installed
    // family. The result depends on the fonts and substitutions present on the machine.
    for (const char* family : {"微软雅黑", "Microsoft YaHei", "Microsoft YaHei UI", "黑体"}) {
        const QFontInfo info(QFont(QString::fromUtf8(family)));
        EXPECT_EQ(info.family(), QStringLiteral("WenQuanYi Micro Hei")) << family;
    }
}

TEST(DeviceAddress, OverrideKeepsEveryDeviceOnThisMachine)
{
    // The fixed hosts of the robot network: robot, winch, sonar, both cameras
    // and the default link address.
    const char* const fixedHosts[] = {"192.168.0.30",  "192.168.0.10",  "192.168.0.40",
                                      "192.168.0.123", "192.168.0.154", "192.168.0.25"};
    {
        // Inside this block every fixed host must resolve to a loopback address.
        ScopedEnvironmentVariable host("FERROVANE_DEVICE_HOST", "127.0.0.1");
        EXPECT_TRUE(DeviceAddress::IsOverridden());
        for (const char* fixed : fixedHosts) {
            const QHostAddress resolved(DeviceAddress::Resolve(QString::fromLatin1(fixed)));
            EXPECT_TRUE(resolved.isLoopback()) << fixed;
        }
    }
    // The inner block has ended, so the override is gone. With the variable removed, Resolve
    // returns its argument unchanged.
    ScopedEnvironmentVariable noHost("FERROVANE_DEVICE_HOST");
    EXPECT_FALSE(DeviceAddress::IsOverridden());
    EXPECT_EQ(DeviceAddress::Resolve(QStringLiteral("192.168.0.30")), QStringLiteral("192.168.0.30"));
}

} // namespace
