#pragma once

#include <QWidget>

class QPageChild;

// A sub-window's content in the main window: the host of at most one table
// page. The base hosts nothing.
class QPageShow : public QWidget
{
    Q_OBJECT

public:
    QPageShow(int nPageType, QWidget* parent = nullptr);

    virtual void DestroyPage();
    // The hosted page's kind, -1 without a page.
    virtual int type();
    virtual QPageChild* GetPage();
    virtual void updatePage();
    virtual void CreatePage(int nPageType);

protected:
    int m_nPageType;
};
