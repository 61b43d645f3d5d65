#pragma once

#include "QcItem.h"

// A highlight over the upper half of the dial, as of light on its glass.
class QcGlassItem : public QcItem
{
    Q_OBJECT

public:
    explicit QcGlassItem(QObject* parent = nullptr);

    void Draw(QPainter* painter) override;
};
