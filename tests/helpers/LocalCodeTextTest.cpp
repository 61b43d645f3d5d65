/*
 * Checks both conversions between QString and a fixed char field: writing text into a field of a
 * given size, and reading it back up to its terminator.
 */
#include "helpers/LocalCodeText.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// Each case copies at most size minus one characters and zero-fills the rest; for "abcdef" into 4
// bytes three characters fit, giving "abc" plus one zero byte.
TEST(CharBuffer, TextIntoAFieldOfLocalBytes)
{
    const struct
    {
        const char* text;
        int size;
        int copied;
        QByteArray field;
    } cases[] = {
        {"abcdef", 4, 3, QByteArray("abc\0", 4)},    {"abcdef", 10, 6, QByteArray("abcdef\0\0\0\0", 10)},
        {"abcdef", 7, 6, QByteArray("abcdef\0", 7)}, {"", 4, 0, QByteArray(4, '\0')},
        {"abc", 1, 0, QByteArray(1, '\0')},
    };
    for (const auto& c : cases) {
        // Every byte starts as 'x', so any byte the call did not write shows up in the comparison.
        QByteArray field(c.size, 'x');
        EXPECT_EQ(QStringToCharBuffer(QString::fromLatin1(c.text), field.data(), c.size), c.copied) << c.text;
        EXPECT_EQ(field, c.field) << c.text << " into " << c.size;
    }
}

TEST(CharBuffer, NoFieldIsLeftAlone)
{
    QByteArray field(4, 'x');
    EXPECT_EQ(QStringToCharBuffer(QStringLiteral("abc"), nullptr, 4), 0);
    EXPECT_EQ(QStringToCharBuffer(QStringLiteral("abc"), field.data(), 0), 0);
    EXPECT_EQ(QStringToCharBuffer(QStringLiteral("abc"), field.data(), -1), 0);
    EXPECT_EQ(field, QByteArray(4, 'x'));
}

TEST(CharBuffer, FieldBackToText)
{
    QString result = QStringLiteral("before");
    EXPECT_EQ(CharBufferToQString(nullptr, 10, result), 0);
    EXPECT_EQ(result, QStringLiteral("before"));
    const char field[] = "abc\0def";
    EXPECT_EQ(CharBufferToQString(field, 2, result), 3) << "the size is not read";
    EXPECT_EQ(result, QStringLiteral("abc"));
}

} // namespace
