#pragma once

#include "ProgramProfile.h"
#include "ScopedEnvironmentVariable.h"
#include "database/CKVT_QX420DataBase.h"
#include "records/CDefectItem.h"
#include "records/PipelineParam.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// A program folder of its own for each test, with the project database of the
// report program released after it.
class DataBaseFixture : public testing::Test
{
protected:
    DataBaseFixture();
    void TearDown() override;

    // The database file of the program's language in the test's folder.
    QString DataBaseFile() const;
    CKVT_QX420DataBase* Open() { return CKVT_QX420DataBase::getInstance(); }
    // What the sqlite3 program prints for the script run on the database
    // file, trimmed; it runs in a process of its own, beside the store.
    QString Sqlite3(const QString& script) const;

    // Rows put in with sqlite3 (a project is 10 characters, a video key 15).
    void AddProject(const QString& key) const;
    void AddVideo(const QString& key, int nDefects, double dLength) const;
    void AddDefect(const QString& videoKey, int nTimeIndex) const;

    static PipelineParam Pipe();
    // A defect of kind 1 at grade index 2 ("level 3"), 1.5 m long.
    static CDefectItem Defect(int nTimeIndex);

    QTemporaryDir m_dir;
    ScopedEnvironmentVariable m_home {"KVT_HOME", m_dir.path()};
    ScopedProgramProfile m_profile {ProgramProfile::Report};
};

// A text as an SQL literal of the fixture scripts.
QString SqlText(const QString& text);
