#pragma once

#include <QString>

#include <functional>

class CFileHQV;

// Whether an inspection file may stand for its section in what is made from
// it: the report, the data export's sheets and copies, the import. They all
// ask here, so that a file one of them leaves out none of them shows. A file
// is taken only when it is there, opens, reads whole, its track log
// included, and none of its records was refused: what an unread record
// leaves is defaults, never the section's data, and a section is never
// scored from what is left of it.
namespace InspectionFileReading {

// How an open file is read; the whole-file read when empty.
using Reader = std::function<bool(CFileHQV&)>;

// Why the path names no file to read ("there is no such file", "it is a
// folder"); empty for a file.
QString Absence(const QString& strPath);

// Opens the file at strPath into file on this thread, reads it and closes
// it again; what was read stays in file. False, with strFailure saying why
// as the user is told, when the file may not be used: the first records
// refused, and how many more. A path without a file never creates one. The
// log names the file strNameInLog when the file at strPath is a copy of it.
bool Read(CFileHQV& file, const QString& strPath, QString& strFailure, const Reader& read = Reader(),
          const QString& strNameInLog = QString());

} // namespace InspectionFileReading
