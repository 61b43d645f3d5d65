/*
 * Hosts one table page, created in the constructor for the page type given, either by a factory
 * set through SetPageFactory or by MakeProgramPage, and laid out to fill the host. The host's
 * title and icon come from kPageLooks by page type. type, GetPage and updatePage forward to the
 * page when there is one, and DestroyPage clears the page's table and deletes it, also from the
 * destructor.
 */
#include "shell/QTableShow.h"

#include "pages/QPageChild.h"
#include "pages/QPageDefectInfo.h"
#include "pages/QPageProjectInfo.h"
#include "pages/QPageVedioInfo.h"
#include "settings/CKVT_QX420Setting.h"

#include <QHBoxLayout>
#include <QIcon>

#include <iterator>

namespace {
// A function-local static, so one factory is shared by all hosts and is made on first use.
QTableShow::PageFactory& Factory()
{
    static QTableShow::PageFactory factory;
    return factory;
}

struct PageLook
{
    const char* icon;
    const char* title;
};

// Per page type: the picture and the title of its sub-window's frame.
const PageLook kPageLooks[] = {
    {":/ToolBarRes/Images/MainFrame/ProjectManager.png", QT_TRANSLATE_NOOP("QTableShow", "Project details list")},
    {":/ToolBarRes/Images/MainFrame/VedioManager.png", QT_TRANSLATE_NOOP("QTableShow", "Video manager list")},
    {":/ToolBarRes/Images/MainFrame/Report.png", QT_TRANSLATE_NOOP("QTableShow", "Report generator list")},
};
} // namespace

QTableShow::QTableShow(int nPageType, QWidget* parent)
    : QPageShow(nPageType, parent)
{
    // Called in the constructor, where the call resolves to this class's CreatePage.
    CreatePage(nPageType);
}

QTableShow::~QTableShow()
{
    DestroyPage();
}

void QTableShow::SetPageFactory(PageFactory factory)
{
    Factory() = std::move(factory);
}

QPageChild* QTableShow::MakeProgramPage(int nPageType, QWidget* parent)
{
    if (nPageType == CKVT_QX420Setting::PageProjectInfo)
        return new QPageProjectInfo(parent);
    if (nPageType == CKVT_QX420Setting::PageVideoInfo)
        return new QPageVedioInfo(parent);
    if (nPageType == CKVT_QX420Setting::PageDefectInfo)
        return new QPageDefectInfo(parent);
    return nullptr;
}

void QTableShow::CreatePage(int nPageType)
{
    // A host with a page ignores further calls, so its page is never replaced.
    if (m_pPage)
        return;
    QString strTitle = QStringLiteral("UnifiedTitle");
    QIcon icon;
    // Only types inside kPageLooks get a page, an icon and a translated title; any other type,
    // such as -1, keeps "UnifiedTitle", an empty icon and no page.
    if (nPageType >= 0 && nPageType < int(std::size(kPageLooks))) {
        // An empty std::function tests false, so without a set factory the program's own pages are
        // made.
        m_pPage = Factory() ? Factory()(nPageType, this) : MakeProgramPage(nPageType, this);
        icon = QIcon(QString::fromLatin1(kPageLooks[nPageType].icon));
        strTitle = tr(kPageLooks[nPageType].title);
    }
    // Without a page no layout is set, so the host stays empty.
    if (m_pPage) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_pPage);
    }
    setWindowTitle(strTitle);
    setWindowIcon(icon);
    // The host opens maximized, keeping its other window state bits.
    setWindowState(windowState() | Qt::WindowMaximized);
}

int QTableShow::type()
{
    return m_pPage ? m_pPage->type() : -1;
}

QPageChild* QTableShow::GetPage()
{
    return m_pPage;
}

void QTableShow::updatePage()
{
    if (m_pPage)
        m_pPage->updatePage();
}

void QTableShow::DestroyPage()
{
    if (!m_pPage)
        return;
    // The page's table is cleared before the page is deleted.
    m_pPage->ClearTable();
    delete m_pPage;
    // Reset so a second call, or the destructor after an earlier call, deletes nothing twice.
    m_pPage = nullptr;
}
