#pragma once

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

// The program's English translation, installed while it lives, as the
// language setting English installs it at start.
class EnglishTranslation
{
public:
    EnglishTranslation()
    {
        EXPECT_TRUE(m_english.load(QStringLiteral(":/translations/Ferrovane_en.qm")));
        QCoreApplication::installTranslator(&m_english);
    }
    ~EnglishTranslation() { QCoreApplication::removeTranslator(&m_english); }
    EnglishTranslation(const EnglishTranslation&) = delete;
    EnglishTranslation& operator=(const EnglishTranslation&) = delete;

private:
    QTranslator m_english;
};
