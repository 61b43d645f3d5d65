#include "CDataExportOutcome.h"

#include <QObject>

namespace {
// A long list would push the message box off the screen.
const int kNamesShown = 10;

QString Paragraph(const QString& heading, const QStringList& items)
{
    QString text = heading.arg(items.size());
    for (int i = 0; i < items.size() && i < kNamesShown; ++i)
        text += QLatin1Char('\n') + items.at(i);
    if (items.size() > kNamesShown)
        text += QLatin1Char('\n') + QObject::tr("... and %1 more").arg(items.size() - kNamesShown);
    return text;
}
} // namespace

void CDataExportOutcome::Merge(const CDataExportOutcome& other)
{
    m_bProjectFolderMade = m_bProjectFolderMade && other.m_bProjectFolderMade;
    m_skipped << other.m_skipped;
    m_failedCopies << other.m_failedCopies;
    m_failedSheets << other.m_failedSheets;
}

bool CDataExportOutcome::IsComplete() const
{
    return m_bProjectFolderMade && m_skipped.isEmpty() && m_failedCopies.isEmpty() && m_failedSheets.isEmpty();
}

QString CDataExportOutcome::Describe() const
{
    QStringList paragraphs;
    if (!m_failedSheets.isEmpty())
        paragraphs << Paragraph(QObject::tr("Sheets not written: %1"), m_failedSheets);
    if (!m_skipped.isEmpty())
        paragraphs << Paragraph(QObject::tr("Files left out (no valid folder or file name, or outside the "
                                            "project's cache): %1"),
                                m_skipped);
    if (!m_failedCopies.isEmpty())
        paragraphs << Paragraph(QObject::tr("Files that could not be copied: %1"), m_failedCopies);
    return paragraphs.join(QStringLiteral("\n\n"));
}
