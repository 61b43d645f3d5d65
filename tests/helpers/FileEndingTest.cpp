#include "helpers/FileEnding.h"

#include <gtest/gtest.h>

namespace {

TEST(FileEnding, OnlyTheEndingOfThePathChanges)
{
    const struct
    {
        const char* path;
        const char* ending;
        const char* newEnding;
        const char* expected;
    } cases[] = {
        {"/rec/W1-W2.mp4", ".mp4", ".hqv", "/rec/W1-W2.hqv"},
        {"/rec/site.mp4/project.mp4/W1.mp4", ".mp4", ".ssa-log", "/rec/site.mp4/project.mp4/W1.ssa-log"},
        {"/rec/a.png.d/x.png", ".png", ".bmp", "/rec/a.png.d/x.bmp"},
        // Without the ending the new one is appended: never the same file.
        {"/rec/a.png.d/x.jpg", ".png", ".bmp", "/rec/a.png.d/x.jpg.bmp"},
        // The ending is matched as written.
        {"/rec/W1.MP4", ".mp4", ".hqv", "/rec/W1.MP4.hqv"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceFileEnding(c.path, c.ending, c.newEnding), QString(c.expected)) << c.path;
}

} // namespace
