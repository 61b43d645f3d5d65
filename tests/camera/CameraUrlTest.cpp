#include "camera/CameraUrl.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct UrlCase
{
    const char* urlTemplate;
    const char* user;
    const char* password;
    const char* expected; // null: refused
};

// Names the case by its template in test listings.
void PrintTo(const UrlCase& c, std::ostream* os)
{
    *os << '"' << c.urlTemplate << '"';
}

class CameraUrlBuild : public ::testing::TestWithParam<UrlCase>
{
};

TEST_P(CameraUrlBuild, FillsTheTemplateOrRefusesIt)
{
    qputenv("FERROVANE_DEVICE_HOST", "127.0.0.1");
    const UrlCase& c = GetParam();
    QString url, error;
    const bool built = CameraUrl::Build(QString::fromUtf8(c.urlTemplate), QStringLiteral("192.168.0.123"), 8000,
                                        QString::fromUtf8(c.user), QString::fromUtf8(c.password), url, error);
    if (c.expected) {
        EXPECT_TRUE(built) << error.toStdString();
        EXPECT_EQ(url, QString::fromUtf8(c.expected));
    } else {
        EXPECT_FALSE(built);
        EXPECT_FALSE(error.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, CameraUrlBuild,
                         ::testing::Values(UrlCase {"tcp://{host}:{port}", "admin", "secret", "tcp://127.0.0.1:8000"},
                                           UrlCase {"rtsp://{user}:{password}@{host}:{port}/live", "admin", "secret",
                                                    "rtsp://admin:secret@127.0.0.1:8000/live"},
                                           // Characters that would move the host stay inside the password.
                                           UrlCase {"rtsp://{user}:{password}@{host}:{port}/", "ad min", "a@b:c/d",
                                                    "rtsp://ad%20min:a%40b%3Ac%2Fd@127.0.0.1:8000/"},
                                           UrlCase {"tcp://camera:{port}", "admin", "secret", nullptr},
                                           UrlCase {"tcp://{host}:{prot}", "admin", "secret", nullptr},
                                           UrlCase {"{host}:{port}", "admin", "secret", nullptr},
                                           UrlCase {"", "admin", "secret", nullptr}));

TEST(CameraUrl, RedactedAddressHoldsNoCredentials)
{
    const QString shown = CameraUrl::Redacted(QStringLiteral("rtsp://admin:secret@127.0.0.1:8000/live"));
    EXPECT_FALSE(shown.contains(QLatin1String("secret")));
    EXPECT_FALSE(shown.contains(QLatin1String("admin")));
    EXPECT_TRUE(shown.contains(QLatin1String("127.0.0.1:8000")));
}

} // namespace
