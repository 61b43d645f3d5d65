#pragma once

#include "shell/QPageShow.h"

#include <functional>

// Hosts one table page, created with the host for the page type it is
// given, and owned by it.
class QTableShow : public QPageShow
{
    Q_OBJECT

public:
    // Makes the page of a type, or none for a type without a page.
    using PageFactory = std::function<QPageChild*(int nPageType, QWidget* parent)>;

    QTableShow(int nPageType, QWidget* parent = nullptr);
    ~QTableShow() override;

    // Replaces the pages every later host makes (tests stand their own
    // pages in); an empty factory restores the program's pages.
    static void SetPageFactory(PageFactory factory);

    void CreatePage(int nPageType) override;
    int type() override;
    QPageChild* GetPage() override;
    void updatePage() override;
    void DestroyPage() override;

private:
    static QPageChild* MakeProgramPage(int nPageType, QWidget* parent);

    QPageChild* m_pPage = nullptr;
};
