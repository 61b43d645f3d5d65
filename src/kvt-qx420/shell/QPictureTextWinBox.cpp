/*
 * Builds a card with a square picture label beside a column of three fixed-height text labels, and
 * picks the picture from the card's kind. SetMarked switches only record kinds between their
 * normal and removal pictures and reloads the picture. HitMark maps a point from the card into the
 * picture label and tests it against the mark square, for marked cards only.
 */
#include "shell/QPictureTextWinBox.h"

#include "shell/SystemSettingsResources.h"
#include "widgets/ScreenScale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <iterator>

namespace {
const int kPictureSize = 128;
const int kCardWidth = 386;
const int kTextHeight = 40;
// Where the removal mark lies in the picture (drawn for 128 pixels).
const QRect kMark(2, 0, 32, 32);

// The picture table follows the Kind enum values, so a kind is used directly as an index.
QString PicturePath(int kind)
{
    static const char* const pictures[] = {"person.png",    "person_add.png",    "person_delete.png",
                                           "Equipment.png", "Equipment_Add.png", "Equitpment_del.png"};
    // A kind out of range, such as 7 or -1, falls back to index 0, the person picture.
    const int index = kind >= 0 && kind < static_cast<int>(std::size(pictures)) ? kind : 0;
    return QStringLiteral(":/ControllerFolders/Manage/SystemManage/PersonAndEquipment/Image/") +
           QLatin1String(pictures[index]);
}
} // namespace

QPictureTextWinBox::QPictureTextWinBox(int kind, const QString& firstText, const QString& secondText,
                                       const QString& thirdText, QWidget* parent)
    : QWidget(parent)
    , m_nKind(kind)
    , m_pPicture(new QLabel(this))
{
    InitSystemSettingsResources();
    // The card is a fixed 386 by 128 before scaling; the text column takes the width left beside
    // the picture.
    setFixedSize(ScaleSize(kCardWidth), ScaleSize(kPictureSize));
    m_pPicture->setFixedSize(ScaleSize(kPictureSize), ScaleSize(kPictureSize));
    // Scaled contents make any pixmap fill the square label.
    m_pPicture->setScaledContents(true);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    const QString lines[] = {firstText, secondText, thirdText};
    for (int line = 0; line < 3; ++line) {
        m_pTexts[line] = new QLabel(lines[line], this);
        // Three lines at 40 pixels fill 120 of the card's 128 before scaling; the stretch below
        // takes what is left.
        m_pTexts[line]->setFixedHeight(kTextHeight);
        texts->addWidget(m_pTexts[line]);
    }
    texts->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPicture);
    layout->addLayout(texts);
    ShowPicture();
}

void QPictureTextWinBox::SetFirstText(const QString& text)
{
    m_pTexts[0]->setText(text);
}

void QPictureTextWinBox::SetSecondText(const QString& text)
{
    m_pTexts[1]->setText(text);
}

void QPictureTextWinBox::SetThirdText(const QString& text)
{
    m_pTexts[2]->setText(text);
}

void QPictureTextWinBox::SetMarked(bool marked)
{
    // Only record kinds flip between normal and marked; an add card returns here and keeps its
    // picture.
    switch (m_nKind) {
    case Person:
    case PersonMarked:
        m_nKind = marked ? PersonMarked : Person;
        break;
    case Equipment:
    case EquipmentMarked:
        m_nKind = marked ? EquipmentMarked : Equipment;
        break;
    default:
        return;
    }
    ShowPicture();
}

bool QPictureTextWinBox::HitMark(const QPoint& point) const
{
    // An unmarked card never hits; mapFrom turns the card point into the picture label's
    // coordinates, where the mark rectangle is defined.
    return IsMarked() && kMark.contains(m_pPicture->mapFrom(this, point));
}

void QPictureTextWinBox::ShowPicture()
{
    // The pixmap is loaded again from the resource path each time the kind changes.
    m_pPicture->setPixmap(QPixmap(PicturePath(m_nKind)));
}
