#pragma once

#include "model/CModelDoc.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <memory>

// A document for tests of what it computes: a temporary program folder, no
// device address, and its links stopped at once so that nothing but the test
// changes it.
class QuietDocument
{
public:
    QuietDocument()
        : m_savedHome(qgetenv("KVT_HOME"))
        , m_savedHost(qgetenv("FERROVANE_DEVICE_HOST"))
    {
        qputenv("KVT_HOME", m_home.path().toLocal8Bit());
        qputenv("FERROVANE_DEVICE_HOST", "127.0.0.1");
        m_doc.reset(new CModelDoc(DeviceEndpoints()));
        m_doc->StopAPP();
    }
    ~QuietDocument()
    {
        m_doc.reset();
        qputenv("KVT_HOME", m_savedHome);
        qputenv("FERROVANE_DEVICE_HOST", m_savedHost);
    }
    QuietDocument(const QuietDocument&) = delete;
    QuietDocument& operator=(const QuietDocument&) = delete;

    CModelDoc& operator*() const { return *m_doc; }
    CModelDoc* operator->() const { return m_doc.get(); }

private:
    QTemporaryDir m_home;
    QByteArray m_savedHome;
    QByteArray m_savedHost;
    std::unique_ptr<CModelDoc> m_doc;
};
