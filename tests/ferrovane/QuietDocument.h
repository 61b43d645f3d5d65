#pragma once

#include "ScopedEnvironmentVariable.h"
#include "model/CModelDoc.h"

#include <QTemporaryDir>
#include <memory>

// A document for tests of what it computes: a temporary program folder, no
// device address, and its links stopped at once so that nothing but the test
// changes it.
class QuietDocument
{
public:
    QuietDocument()
        : m_doc(new CModelDoc(DeviceEndpoints()))
    {
        m_doc->StopAPP();
    }
    QuietDocument(const QuietDocument&) = delete;
    QuietDocument& operator=(const QuietDocument&) = delete;

    CModelDoc& operator*() const { return *m_doc; }
    CModelDoc* operator->() const { return m_doc.get(); }

private:
    QTemporaryDir m_home;
    ScopedEnvironmentVariable m_homeScope {"KVT_HOME", m_home.path()};
    std::unique_ptr<CModelDoc> m_doc;
};
