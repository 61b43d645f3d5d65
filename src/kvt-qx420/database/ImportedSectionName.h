#pragma once

#include <QString>

// The section of an inspection file in the project cache, as the pages and
// the data export name it: "road pipe-number video-file-name" from its
// video's row. Empty for a file outside the cache or without a video row.
QString ImportedSectionName(const QString& strInspectionPath);
