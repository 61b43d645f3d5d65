#include "QDlgExportOutcome.h"

#include "widgets/ScreenScale.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

QDlgExportOutcome::QDlgExportOutcome(const QStringList& lines, const QString& question, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Prompt"));
    setModal(true);
    auto* heading = new QLabel(tr("Not exported (%1):").arg(lines.size()), this);
    m_pList = new QListWidget(this);
    m_pList->addItems(lines);
    m_pList->setSelectionMode(QAbstractItemView::NoSelection);
    // Wide enough for the longest line, within reason; a longer line wraps,
    // so that nothing is read by scrolling sideways. The list scrolls down
    // however many lines there are.
    m_pList->setWordWrap(true);
    m_pList->setTextElideMode(Qt::ElideNone);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setResizeMode(QListView::Adjust);
    // A wrapped entry is told from the next by its shade. The list brings
    // its own dark text on light rows: under the page's white-on-blue style
    // sheet the shaded rows would be white text on white.
    m_pList->setAlternatingRowColors(true);
    m_pList->setStyleSheet(QStringLiteral("QListWidget{background:white;color:black;"
                                          "alternate-background-color:rgb(226,236,241);"
                                          "selection-background-color:rgb(40,130,197);selection-color:white;}"));
    int nWidest = 0;
    for (const QString& line : lines)
        nWidest = std::max(nWidest, m_pList->fontMetrics().horizontalAdvance(line));
    const int nFrame = 2 * m_pList->frameWidth() + m_pList->verticalScrollBar()->sizeHint().width() + ScaleSize(12);
    m_pList->setMinimumSize(std::clamp(nWidest + nFrame, ScaleSize(480), ScaleSize(720)), ScaleSize(240));
    auto* questionLabel = new QLabel(question, this);
    questionLabel->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_pList, 1);
    layout->addWidget(questionLabel);
    layout->addWidget(buttons);
}
