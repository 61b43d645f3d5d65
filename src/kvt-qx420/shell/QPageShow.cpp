/*
 * The base host's methods do nothing: type reports -1 and GetPage gives null, and QTableShow
 * overrides them all.
 */
#include "shell/QPageShow.h"

QPageShow::QPageShow(int nPageType, QWidget* parent)
    : QWidget(parent)
    , m_nPageType(nPageType)
{
}

void QPageShow::DestroyPage()
{
}

int QPageShow::type()
{
    return -1;
}

QPageChild* QPageShow::GetPage()
{
    return nullptr;
}

void QPageShow::updatePage()
{
}

void QPageShow::CreatePage(int)
{
}
