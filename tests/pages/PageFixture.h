#pragma once

#include "MessageBoxAnswer.h"
#include "ProgramProfile.h"
#include "ScopedEnvironmentVariable.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The report profile in a program folder of its own, with its project
// database, every message box answered OK, and helpers that fill the tables.
class PageFixture : public testing::Test
{
protected:
    PageFixture();
    ~PageFixture() override;

    // Projects numbered prefix + 01, 02, ... with keys K000000001, ...
    void AddProjects(int nCount, const QDate& commenced = QDate::currentDate(), const QString& prefix = "N");
    static QString ProjectKey(int nIndex);
    void Run(const QString& statement);
    int Count(const QString& statement);
    QStringList MessageTexts() const;
    QString CacheFolder(const QString& key) const;

    ScopedProgramProfile m_profile {ProgramProfile::Report};
    QTemporaryDir m_home;
    ScopedEnvironmentVariable m_homeVariable {"KVT_HOME", m_home.path()};
    int m_nKeys = 0;
    std::unique_ptr<MessageBoxAnswer> m_answer = std::make_unique<MessageBoxAnswer>(0);
};
