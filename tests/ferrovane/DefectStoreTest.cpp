/*
 * Checks that DefectStore still writes a defect to its recording file at the end when the file
 * could not take that defect when it was judged or edited. Each case runs its record step against
 * a fresh store, file and temporary path. The test then expects Finish to report nothing and to
 * leave the model's defect list empty. It reopens the closed file and compares the stored remarks
 * with the case's expected list.
 */
#include "inspection/CFileHQV.h"
#include "model/CModelData.h"
#include "model/DefectStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs one statement on the file beside the store's own connection.
bool Side(const QString& path, const QString& statement)
{
    // Stays false if either the open or the statement fails.
    bool done = false;
    {
        // A separately named connection leaves the store's own connection untouched. The inner
        // block destroys this handle before removeDatabase, so Qt drops the connection while
        // nothing uses it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("store-side"));
        db.setDatabaseName(path);
        done = db.open() && QSqlQuery(db).exec(statement);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("store-side"));
    return done;
}

// The remark of each stored defect, in the order of their time indexes.
QStringList StoredRemarks(const QString& path)
{
    CFileHQV file;
    QStringList remarks;
    // Gives an empty list if the file cannot be opened or its defects loaded.
    if (file.OpenFile(path) && file.LoadDefectsFound()) {
        for (const CDefectItem& item : qAsConst(file.m_listDefects))
            remarks << QString::number(item.nTimeIndex) + QLatin1Char(':') + item.m_DefectParam.strRemark;
    }
    return remarks;
}

// Sets only the time index and remark and leaves every other field at its default.
CDefectItem Defect(int nTimeIndex, const QString& remark)
{
    CDefectItem item;
    item.nTimeIndex = nTimeIndex;
    item.m_DefectParam.strRemark = remark;
    return item;
}

struct StoreCase
{
    const char* name;
    // What happens during the recording, with the store and the file's path.
    std::function<void(DefectStore&, CFileHQV&, const QString&)> record;
    // Entries follow StoredRemarks' "index:remark" form, for example "3:early".
    QStringList storedAtTheEnd;
};

class DefectStoreTest : public ::testing::TestWithParam<StoreCase>
{
};

// A defect whose row could not be written or rewritten when it was judged
// or edited reaches its own file at the end of the recording, as it was
// last edited.
TEST_P(DefectStoreTest, WhatTheFileRefusedIsWrittenAtTheEnd)
{
    // The folder is deleted after the test, so each case starts with no recording file.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("recording.hqv"));
    CFileHQV file;
    CModelData data;
    DefectStore store(file, data);
    GetParam().record(store, file, path);
    EXPECT_TRUE(store.Finish(path).isEmpty());
    EXPECT_TRUE(data.m_vecDefectItem.isEmpty());
    // Closed before StoredRemarks opens its own CFileHQV on the same path.
    file.CloseFile();
    EXPECT_EQ(StoredRemarks(path), GetParam().storedAtTheEnd);
}

// Same layout as the table the edit_refused case drops, so Finish has a table to write into.
const QString kDefectTable = QStringLiteral(
    "CREATE TABLE DefectsFound (nTimeIndex INTEGER UNIQUE PRIMARY KEY, strCurTime VARCHAR, imgDataOrg BLOB, "
    "imgDataDefect BLOB, strDefectParam VARCHAR, strVectorGraph VARCHAR)");

INSTANTIATE_TEST_SUITE_P(
    Cases, DefectStoreTest,
    ::testing::Values(StoreCase {"judged_before_the_file_was_open",
                                 [](DefectStore& store, CFileHQV& file, const QString& path) {
                                     // Both defects carry index 3, yet the expected file holds 3
                                     // and 4, since nTimeIndex is a unique key.
                                     EXPECT_TRUE(store.Accept(Defect(3, QStringLiteral("early"))));
                                     ASSERT_TRUE(file.OpenFile(path) && file.CreateTable());
                                     EXPECT_TRUE(store.Accept(Defect(3, QStringLiteral("same second"))));
                                 },
                                 {QStringLiteral("3:early"), QStringLiteral("4:same second")}},
                      StoreCase {"edit_refused",
                                 [](DefectStore& store, CFileHQV& file, const QString& path) {
                                     ASSERT_TRUE(file.OpenFile(path) && file.CreateTable());
                                     EXPECT_TRUE(store.Accept(Defect(5, QStringLiteral("first"))));
                                     // Dropping the table behind the store's back makes the
                                     // Replace below fail. The file still expects index 5 rather
                                     // than the replacement's 99.
                                     ASSERT_TRUE(Side(path, QStringLiteral("DROP TABLE DefectsFound")));
                                     EXPECT_FALSE(store.Replace(0, Defect(99, QStringLiteral("edited"))));
                                     ASSERT_TRUE(Side(path, kDefectTable));
                                 },
                                 {QStringLiteral("5:edited")}},
                      StoreCase {"deleted_after_an_edit",
                                 [](DefectStore& store, CFileHQV& file, const QString& path) {
                                     ASSERT_TRUE(file.OpenFile(path) && file.CreateTable());
                                     EXPECT_TRUE(store.Accept(Defect(1, QStringLiteral("kept"))));
                                     EXPECT_TRUE(store.Accept(Defect(2, QStringLiteral("gone"))));
                                     EXPECT_TRUE(store.Replace(1, Defect(2, QStringLiteral("edited"))));
                                     // Removes the edited defect, so only "kept" is stored; the
                                     // second Remove(1) is expected to fail once one defect
                                     // remains.
                                     EXPECT_TRUE(store.Remove(1));
                                     EXPECT_FALSE(store.Remove(1));
                                 },
                                 {QStringLiteral("1:kept")}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
