#pragma once

#include <QString>
#include <QVariant>

// The report program's small per-user store (its language), kept by Qt in the
// platform's native place under the maker's and the program's name, whichever
// program asks. The report program gives its application object the same
// names.
extern const char* const kAppOrganizationName;
extern const char* const kAppApplicationName;

// The value under `key`, or `defaultValue` when the store has none.
QVariant ReadAppSetting(const QString& key, const QVariant& defaultValue);
void WriteAppSetting(const QString& key, const QVariant& value);
