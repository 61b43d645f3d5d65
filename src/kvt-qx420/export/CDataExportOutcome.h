#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a data export did not manage, gathered on the export thread and told
// to the user once it has ended: whether the project folder could be made at
// all, and each video, picture or sheet left out with the reason why.
class CDataExportOutcome
{
public:
    enum Reason {
        // The file the database names is not there.
        Missing,
        // A picture path that leads outside the project's cache.
        OutsideCache,
        // A folder or file name that could not be made from the item's names.
        NoUsableName,
        CopyFailed,
        SheetNotWritten,
        // Defects listed whose video row is missing: nothing made from the
        // video can hold their section.
        VideoRowMissing,
        // An inspection file that could not be read, or holds a record that
        // was refused: its section is left out of the report, the sheets and
        // the videos.
        Unreadable,
    };

    void SetProjectFolderMade(bool bMade) { m_bProjectFolderMade = bMade; }
    bool IsProjectFolderMade() const { return m_bProjectFolderMade; }

    void Add(Reason reason, const QString& item);
    // A section left out as its inspection file cannot be read, named as
    // the pages show it (road, pipe number, the video's file name), then by
    // the file and why.
    void AddUnreadableSection(const QString& road, const QString& pipeNumber, const QString& video, const QString& file,
                              const QString& why);
    void Merge(const CDataExportOutcome& other);

    // The items left out for the reason, in the order they came.
    QStringList Items(Reason reason) const;

    // True when everything asked for was written.
    bool IsComplete() const;
    // One line per item left out: its name and the reason; empty for a
    // complete export.
    QStringList Lines() const;

    // The reason as the user reads it.
    static QString ReasonText(Reason reason);

private:
    struct Item
    {
        Reason reason;
        QString name;
    };

    bool m_bProjectFolderMade = true;
    QList<Item> m_items;
};
