#pragma once

#include <QString>

// The files of one recording share a path and differ in their ending
// (".mp4", ".hqv", ".ssa-log", ...). Only the ending changes: a folder or
// project whose name holds ".mp4" keeps its name.
//
// `path` with its ending `ending` (matched case-sensitively) replaced by
// `newEnding`; a path without that ending gets `newEnding` appended, so the
// result never names the file at `path` itself.
QString ReplaceFileEnding(const QString& path, const QString& ending, const QString& newEnding);
