#pragma once

#include "ScopedEnvironmentVariable.h"
#include "model/CModelDoc.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

// A document for tests of what it computes: a temporary program folder, no
// device address, and its links stopped at once so that nothing but the test
// changes it. `prepareHome` runs in the program folder's scope before the
// document is made, e.g. to leave camera settings there.
class QuietDocument
{
public:
    explicit QuietDocument(const std::function<void()>& prepareHome = {})
        : m_doc(makeDocument(prepareHome))
    {
        m_doc->StopAPP();
    }
    QuietDocument(const QuietDocument&) = delete;
    QuietDocument& operator=(const QuietDocument&) = delete;

    CModelDoc& operator*() const { return *m_doc; }
    CModelDoc* operator->() const { return m_doc.get(); }

private:
    static CModelDoc* makeDocument(const std::function<void()>& prepareHome)
    {
        if (prepareHome)
            prepareHome();
        return new CModelDoc(DeviceEndpoints());
    }

    QTemporaryDir m_home;
    ScopedEnvironmentVariable m_homeScope {"KVT_HOME", m_home.path()};
    std::unique_ptr<CModelDoc> m_doc;
};
