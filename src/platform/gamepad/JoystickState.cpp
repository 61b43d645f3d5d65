/*
 * Keeps the last value of each joystick axis and a bitmask of buttons from Linux joystick event
 * records, and derives a JOYINFOEX sample from them. Feed splits raw bytes into 8-byte records and
 * Apply updates the state from each. Fill maps the configured axes to unsigned positions and turns
 * the two hat axes into a point-of-view angle.
 */
#include "JoystickState.h"

#include <QtEndian>

namespace {
// Hat axes report full deflection; anything past half way counts.
constexpr int kHatThreshold = 16384;
constexpr quint32 kAxisCentre = 32767;

int hatDirection(qint16 value)
{
    if (value <= -kHatThreshold)
        return -1;
    if (value >= kHatThreshold)
        return 1;
    return 0;
}
} // namespace

JoystickState::JoystickState(const JoystickAxisMap& map)
    : m_map(map)
{
}

void JoystickState::Reset()
{
    m_axes.fill(0);
    m_buttons = 0;
}

int JoystickState::Feed(const char* data, int size)
{
    int applied = 0;
    for (int offset = 0; offset + kEventSize <= size; offset += kEventSize) {
        const char* record = data + offset;
        // Bytes 0 to 3 hold the event time, which the state does not use.
        const qint16 value = qFromUnaligned<qint16>(record + 4);
        const quint8 type = quint8(record[6]);
        const quint8 number = quint8(record[7]);
        if (Apply(value, type, number))
            ++applied;
    }
    return applied;
}

bool JoystickState::Apply(qint16 value, quint8 type, quint8 number)
{
    // Masking off the initial-state flag makes the events read at opening update the state like
    // any later ones.
    switch (type & ~kInitialStateFlag) {
    case kButtonEvent:
        // Buttons above 31 have no bit in the 32-bit mask and are not counted as applied.
        if (number >= 32)
            return false;
        if (value)
            m_buttons |= 1u << number;
        else
            m_buttons &= ~(1u << number);
        return true;
    case kAxisEvent:
        // number runs 0 to 255, so it always indexes within the 256-entry array.
        m_axes[number] = value;
        return true;
    default:
        return false;
    }
}

void JoystickState::Fill(JOYINFOEX& info) const
{
    info.dwXpos = AxisPosition(m_map.x);
    info.dwYpos = AxisPosition(m_map.y);
    info.dwZpos = AxisPosition(m_map.z);
    info.dwRpos = AxisPosition(m_map.r);
    info.dwUpos = AxisPosition(m_map.u);
    info.dwVpos = AxisPosition(m_map.v);
    info.dwButtons = m_buttons;
    info.dwButtonNumber = quint32(qPopulationCount(m_buttons));
    info.dwPOV = PointOfView();
}

qint16 JoystickState::AxisValue(int axis) const
{
    // An axis the map leaves out reads as resting.
    return axis >= 0 && axis < int(m_axes.size()) ? m_axes[size_t(axis)] : 0;
}

quint32 JoystickState::AxisPosition(int axis) const
{
    // -32768 would fall one below the range.
    return quint32(qMax(0, AxisValue(axis) + int(kAxisCentre)));
}

quint32 JoystickState::PointOfView() const
{
    const int x = hatDirection(AxisValue(m_map.hatX));
    const int y = hatDirection(AxisValue(m_map.hatY));
    // Hundredths of a degree clockwise from up, indexed by [y + 1][x + 1];
    // screen y grows downward.
    static const quint32 kPov[3][3] = {
        {31500, 0, 4500},
        {27000, JOYINFOEX::kPovCentered, 9000},
        {22500, 18000, 13500},
    };
    // With the hat pushed right and up, x is 1 and y is -1, giving kPov[0][2], which is 4500,
    // up-right.
    return kPov[y + 1][x + 1];
}
