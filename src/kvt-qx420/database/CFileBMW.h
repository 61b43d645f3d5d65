#pragma once

#include <QString>

class CFileHQV;

// Reads the video information file ("VideoInfo") that other inspection
// systems leave beside a video into the project and pipe-section records of
// an inspection file object. It neither opens nor writes the inspection file.
class CFileBMW
{
public:
    // False, with the records unchanged, without an object, for a missing or
    // malformed file, another document element or no "Headline". Elements
    // missing below "Headline" leave their fields as they were.
    static bool ReadFile(const QString& path, CFileHQV* file);
};
