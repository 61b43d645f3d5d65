#pragma once

#include <QString>

// The report program's own folder, where it keeps its settings files, its
// database and its cache ("/" separators, no trailing separator). It is the
// writable program folder, so KVT_HOME moves it with every other folder.
QString GetApplicationDirPath();
