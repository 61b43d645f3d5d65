#pragma once

#include "office/WordPackage.h"
#include "office/WordStory.h"

#include <QDomElement>
#include <QList>
#include <QObject>
#include <QStringList>

// Fills a Word document made from a report template: texts at bookmarks and
// in table cells, rows, copies of tables, pictures, cell colour and font,
// page breaks and fields. It edits the document's package directly; the
// package stays in memory from Open to close. An engine is used by one
// thread at a time, and shows nothing off the GUI thread.
//
// Tables are the top-level tables of the main story, counted from 1 in
// document order; rows and cells are counted from 1. Every operation does
// nothing without an open document and stops at the first missing object,
// returning false where it has a result.
class QWordEngine : public QObject
{
    Q_OBJECT

public:
    // Tables that the acquisition program places at a bookmark are handled
    // through their element.
    using TableHandle = QDomElement;

    explicit QWordEngine(QObject* parent = nullptr);
    ~QWordEngine() override;

    // The report program names a Word and a WPS template; both name the same
    // files, and the first is used.
    bool Open(const QString& wordTemplate, const QString& wpsTemplate, bool visible);
    bool Open(const QString& templatePath, bool visible);
    // Why the template could not be used, as the user is told: the template
    // and what is wrong with it, found by the last Open or by a step that
    // needs a part of it (its chart). Empty while nothing was found wrong.
    QString TemplateFailure() const { return m_strTemplateFailure; }
    bool save(const QString& path);
    void close(bool saveChanges = false);

    bool SetBookmarkText(const QString& bookmark, const QString& text);
    // A field (such as "NUMPAGES") at the bookmark, updated by the word
    // processor when it opens the document.
    bool SetBookmarkField(const QString& bookmark, const QString& instruction);
    void SetTableCellText(int table, int row, int column, const QString& text);
    void SetTableRowTexts(int table, int row, int startColumn, const QStringList& texts, int columnStep);
    void SetTableBlockTexts(int table, int startRow, int startColumn, const QList<QStringList>& rows, int columnStep,
                            int rowStep);
    void SetTableRowHeight(int table, int row, float height);
    bool InsertTableRow(int table, int row, int count);
    bool CopyTableFromBookmark(const QString& bookmark, int count);
    void MergeCells(int table, int row1, int column1, int row2, int column2);

    bool SetTableCellPic(int table, int shape, int row, int column, const QString& path, int width, int height);
    void SetTableCellShading(int table, int row, int column, int colour);
    void SelectTableCell(int table, int row, int column);
    void SetSelectionFont(const QString& name, float size, bool bold);
    void InsertPageBreak();

    // The chart that is inline shape `shape` shows exactly these categories
    // and values. False for no names, no document, a missing shape ("shape
    // is NULL" logged), a shape that is not a chart with a series or a chart
    // part that cannot be read or written back as well-formed XML; the
    // template is then failed with the reason (TemplateFailure) and its
    // chart part left as it was.
    bool SetChartData(int shape, const QStringList& names, const QStringList& values);
    // The chart shows no data at all, instead of what the template had.
    bool ClearChartData(int shape);

    bool UpdateContent(const QString& bookmark);
    // A package has no page layout: -1 without a document, else 0. The page
    // count goes into the document as a field (SetBookmarkField).
    int GetTotalPages();

    bool InsertPictureAtBookmark(const QString& bookmark, const QString& path);
    TableHandle InsertTableAtBookmark(const QString& bookmark, int rows, int columns, const QStringList& headers);
    TableHandle InsertFilledTableAtBookmark(const QString& bookmark, int columns, const QList<QStringList>& rows);
    void SetColumnWidth(const TableHandle& table, int column, int width);
    void SetCellText(const TableHandle& table, int row, int column, const QString& text);

    bool isOpened() const { return m_bOpened; }
    bool isWord() const { return m_bIsWord; }

private:
    bool openTemplate(const QString& path);
    void reportOpenFailure(const QString& path);
    // Fails the open template for a reason found after Open.
    bool refuseTemplate(const QString& reason);
    static QString unreadableTemplateText(const QString& path, const QString& reason);
    bool hasDocument(const char* operation) const;
    QDomElement selectCell(int table, int row, int column);
    bool writeChartData(int shape, const QStringList& names, const QStringList& values);
    bool writeCell(QDomElement cell, const QString& text);
    QDomElement pictureRun(const QString& path, bool* ok);
    TableHandle placeTableAtBookmark(const QString& bookmark, int rows, int columns);
    static void formatRuns(const QDomElement& scope, const QString& font, int halfPoints, bool bold);

    WordPackage m_package;
    WordStory m_story;
    // The last selected cell or bookmark start.
    QDomElement m_selection;
    bool m_bOpened = false;
    bool m_bIsWord = true;
    QString m_strTemplatePath;
    QString m_strTemplateFailure;
};
