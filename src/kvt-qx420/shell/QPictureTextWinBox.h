#pragma once

#include <QWidget>

class QLabel;

// One card of the people and equipment grid: a picture with three lines of
// text beside it. A record's card can be marked for removal; the mark is a
// small square in the picture's top left corner.
class QPictureTextWinBox : public QWidget
{
    Q_OBJECT

public:
    enum Kind { Person, PersonAdd, PersonMarked, Equipment, EquipmentAdd, EquipmentMarked };

    QPictureTextWinBox(int kind, const QString& firstText, const QString& secondText, const QString& thirdText,
                       QWidget* parent = nullptr);

    int GetKind() const { return m_nKind; }
    bool IsMarked() const { return m_nKind == PersonMarked || m_nKind == EquipmentMarked; }

    void SetFirstText(const QString& text);
    void SetSecondText(const QString& text);
    void SetThirdText(const QString& text);

    // Gives a record's card its removal picture or its normal one; the add
    // cards never change.
    void SetMarked(bool marked);
    // The point, in the card's coordinates, lies on the removal mark of a
    // marked card.
    bool HitMark(const QPoint& point) const;

private:
    void ShowPicture();

    int m_nKind;
    QLabel* m_pPicture;
    QLabel* m_pTexts[3];
};
