#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// A settings file of the acquisition program: an XML document written as GBK
// text under a declaration that names "GB2312", its root saved as a node
// indented by three blanks a level. The robot side's and the sonar module's
// settings files share this form.
class XmlSettingsFile
{
public:
    // Parses `path` into `doc`. False, with the diagnostic the programs have
    // always written ("open ini failed", "set content failed", "no tag
    // KVT_CONFIG"), when the file cannot be opened, is no XML or breaks the
    // bounds of SettingsFileReader or its root is not named `rootName` (both
    // also said with the file's name and the reason, and the file kept).
    static bool Read(const QString& path, const QString& rootName, QDomDocument& doc);

    // Writes the declaration line and then `root`. The file is replaced only
    // once the whole new content is on disk, so a failed write leaves the
    // previous settings in place. False, logged, for a file refused when it
    // was read.
    static bool Write(const QString& path, const QDomElement& root);
};
