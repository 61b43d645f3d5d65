#include "camera/CameraSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CameraSettings, ShippedDefaultsUnderTheOwnersFileWrittenForTheOwnerOnly)
{
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("KVT_HOME");
    qputenv("KVT_HOME", home.path().toLocal8Bit());

    const CameraSettings shipped = CameraSettings::Load(QStringLiteral("auxiliary"));
    EXPECT_EQ(shipped.user, QStringLiteral("admin"));
    EXPECT_FALSE(shipped.password.isEmpty());
    EXPECT_TRUE(shipped.urlTemplate.startsWith(QLatin1String("rtsp://")));

    const CameraSettings own {QStringLiteral("crew"), QStringLiteral("pw"), QStringLiteral("tcp://{host}:{port}")};
    ASSERT_TRUE(CameraSettings::Save(QStringLiteral("auxiliary"), own));
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(CameraSettings::FilePath()) & others, QFile::Permissions());
    const CameraSettings loaded = CameraSettings::Load(QStringLiteral("auxiliary"));
    EXPECT_EQ(loaded.user, own.user);
    EXPECT_EQ(loaded.password, own.password);
    EXPECT_EQ(loaded.urlTemplate, own.urlTemplate);
    // The other camera keeps what was shipped.
    EXPECT_TRUE(CameraSettings::Load(QStringLiteral("main")).urlTemplate.startsWith(QLatin1String("rtsp://")));

    qputenv("KVT_HOME", savedHome);
}

} // namespace
