/*
 * Shows text in a TipView that closes after kTipTime, blocking in exec() until then.
 */
#include "SonarTip.h"

#include "widgets/TipView.h"

namespace {
constexpr int kTipTime = 800; // ms
} // namespace

void ShowSonarTip(const QString& text)
{
    TipView tip(kTipTime, nullptr);
    tip.m_strText = text;
    tip.exec();
}
