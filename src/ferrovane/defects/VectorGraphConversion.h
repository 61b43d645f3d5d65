#pragma once

#include "records/VectorGraphItem.h"

class QGraphicsItem;

// Between the markings on a defect picture's scene and the defect record's
// stored markings. Kinds are told by the item's class: several toolkit and
// marking items report the same type number.
namespace VectorGraphConversion {

// Fills `entry` from `item` in scene coordinates, so a marking the operator
// moved is stored where it is seen. Items that are not stored, and markings
// not finished far enough to be drawn again, leave the entry's type at 0.
void InitFromQGraphicsItem(VectorGraphItem& entry, const QGraphicsItem* item);

// A new marking item for a stored entry, placed in scene coordinates; null
// for an entry of a kind that makes no item.
QGraphicsItem* CreateGraphicsItem(const VectorGraphItem& entry);

} // namespace VectorGraphConversion
