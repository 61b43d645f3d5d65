/*
 * Tests that the process-wide KeepAwake singleton keeps a count of tokens for each requester, and
 * that the backend behind it, seen through the holds and releases that CountingKeepAwake records,
 * is held once for the first token and released once after the last. A Release from a requester
 * with no token is logged and has no other effect. The logind inhibitor is also tested with an
 * unreachable system bus. Every test gives back each token it takes, so the shared singleton
 * starts the next test at zero.
 */
#include "CountingKeepAwake.h"
#include "LogCapture.h"
#include "ScopedEnvironmentVariable.h"
#include "system/KeepAwake.h"
#include "system/LogindInhibitor.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(KeepAwake, TokensOfSeveralRequestersNestAndTheMachineIsHeldOnce)
{
    CountingKeepAwake fake;
    KeepAwake& awake = KeepAwake::Instance();
    awake.Acquire(QStringLiteral("recording"));
    awake.Acquire(QStringLiteral("sonar"));
    awake.Acquire(QStringLiteral("sonar"));
    // Two tokens for "sonar" plus one for "recording" make three, so tokens nest per requester
    // rather than being flags.
    EXPECT_EQ(awake.TokenCount(), 3);
    awake.Release(QStringLiteral("sonar"));
    awake.Release(QStringLiteral("recording"));
    // One "sonar" token is still out, so the backend must not be released yet.
    EXPECT_EQ(fake.counts().releases, 0);
    awake.Release(QStringLiteral("sonar"));
    EXPECT_EQ(awake.TokenCount(), 0);
    // Three acquires across two requesters reached the backend as a single hold.
    EXPECT_EQ(fake.counts().holds, 1);
    EXPECT_EQ(fake.counts().releases, 1);
}

TEST(KeepAwake, ARequesterWithoutATokenGivesNothingBack)
{
    CountingKeepAwake fake;
    KeepAwake& awake = KeepAwake::Instance();
    awake.Acquire(QStringLiteral("sonar"));
    LogCapture log;
    // "recording" never acquired, so this release has nothing to give back.
    awake.Release(QStringLiteral("recording"));
    // The warning names the requester whose release was refused.
    EXPECT_TRUE(log.contains(QStringLiteral("recording")));
    EXPECT_EQ(awake.TokenCount(), 1);
    EXPECT_EQ(fake.counts().releases, 0);
    awake.Release(QStringLiteral("sonar"));
    EXPECT_EQ(fake.counts().releases, 1);
}

TEST(LogindInhibitor, WithoutLogindOneLineIsLoggedAndNothingElseHappens)
{
    QTemporaryDir dir;
    // Points the system bus at a socket path inside an empty temporary directory, so no bus can
    // answer.
    ScopedEnvironmentVariable bus("DBUS_SYSTEM_BUS_ADDRESS",
                                  QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("none")));
    LogindInhibitor inhibitor;
    LogCapture log;
    EXPECT_FALSE(inhibitor.Hold(QStringLiteral("recording")));
    inhibitor.Release();
    // Hold and Release together produce exactly one log line with the KeepAwake prefix, not one
    // per call.
    EXPECT_EQ(log.messages().filter(QStringLiteral("KeepAwake:")).size(), 1);
}

} // namespace
