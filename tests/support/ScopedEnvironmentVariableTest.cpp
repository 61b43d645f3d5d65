/*
 * Runs both scopes, setting and unsetting, from three starting states: unset, set but empty, and
 * set to a value. Each case checks that the starting state comes back unchanged.
 */
#include "ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

namespace {

const char* const kName = "KVT_SCOPED_VARIABLE_TEST";

// What the variable holds before the scope; null stands for "not set".
class ScopedEnvironmentVariableTest : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        // A null parameter means unset, so the empty string case tests that a set but empty
        // variable survives.
        if (GetParam())
            qputenv(kName, GetParam());
        else
            qunsetenv(kName);
    }
    // Unset afterwards so that no case leaks the variable into the next.
    void TearDown() override { qunsetenv(kName); }

    void ExpectRestored() const
    {
        // Checked apart from the value because qgetenv gives an empty array both for an unset and
        // for an empty variable.
        EXPECT_EQ(qEnvironmentVariableIsSet(kName), GetParam() != nullptr);
        if (GetParam()) {
            EXPECT_EQ(qgetenv(kName), QByteArray(GetParam()));
        }
    }
};

TEST_P(ScopedEnvironmentVariableTest, SetForTheScopeThenRestored)
{
    {
        ScopedEnvironmentVariable scope(kName, QStringLiteral("inside"));
        EXPECT_EQ(qgetenv(kName), "inside");
    }
    ExpectRestored();
}

TEST_P(ScopedEnvironmentVariableTest, UnsetForTheScopeThenRestored)
{
    {
        ScopedEnvironmentVariable scope(kName);
        EXPECT_FALSE(qEnvironmentVariableIsSet(kName));
    }
    ExpectRestored();
}

INSTANTIATE_TEST_SUITE_P(Before, ScopedEnvironmentVariableTest, ::testing::Values(nullptr, "", "outside"));

} // namespace
