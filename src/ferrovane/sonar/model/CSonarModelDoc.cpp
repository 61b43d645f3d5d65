#include "CSonarModelDoc.h"

#include <QtGlobal>

namespace {
CSonarModelDoc* s_instance = nullptr;
}

CSonarModelDoc::CSonarModelDoc()
{
    if (s_instance)
        qFatal("CSonarModelDoc: a second sonar document");
    s_instance = this;
}

CSonarModelDoc::~CSonarModelDoc()
{
    s_instance = nullptr;
}

CSonarModelDoc* CSonarModelDoc::Instance()
{
    return s_instance;
}
