#pragma once

#include <QString>
#include <QVariant>

// The report program's small per-user store (its language), kept where Qt
// keeps a native store under the maker's and the program's name, whichever
// program asks; KVT_HOME moves it with every other folder.
extern const char* const kAppOrganizationName;
extern const char* const kAppOrganizationDomain;
extern const char* const kAppApplicationName;

// The value under `key`, or `defaultValue` when the store has none.
QVariant ReadAppSetting(const QString& key, const QVariant& defaultValue);
// False, logged, when the store could not be replaced whole; it then keeps
// what it held.
bool WriteAppSetting(const QString& key, const QVariant& value);
