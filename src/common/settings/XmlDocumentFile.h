#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Reads a whole settings file of the report program into `doc` and gives its
// root element, named `rootName`. False when the file is missing. A file
// that is no XML, breaks the bounds of SettingsFileReader or has another
// root is refused, said and kept.
bool LoadXmlDocument(const QString& path, const QString& rootName, QDomDocument& doc, QDomElement& root);

// Writes `doc` to `path` in UTF-8, indented by 4 spaces, then clears it. The
// new content goes to a temporary file beside the old one, which it replaces
// only once it is whole, so a failed write keeps the previous file. False,
// logged, when the file cannot be written or was refused when it was read;
// then `error`, when given, says why (the file system's reason).
bool SaveXmlDocument(const QString& path, QDomDocument& doc, QString* error = nullptr);
