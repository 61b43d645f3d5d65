#pragma once

// The programs ask for Windows font families ("微软雅黑", "Microsoft YaHei",
// "黑体"). A fontconfig file shipped beside the executables maps them to the
// installed CJK font. It must be in place before the first QGuiApplication,
// because fontconfig reads its configuration once.
class FontSetup
{
public:
    // Points fontconfig at the shipped configuration unless the user already
    // chose one. Safe to call before any Qt object exists.
    static void install();
};
