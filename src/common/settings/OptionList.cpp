/*
 * Keeps up to MaxCount entries in a vector sized once, of which the first m_nCount are the list;
 * the selection is a plain index that every reader checks against that count. AddItem and SetItem
 * refuse empty and duplicate texts, and moves only reorder what is there.
 */
#include "settings/OptionList.h"

#include <QCoreApplication>

#include <utility>

OptionList::OptionList(const QString& name)
    : m_strName(name)
    , m_items(MaxCount)
{
}

QString OptionList::UnknownText()
{
    return QCoreApplication::translate("QSystemInfo", "Unknow");
}

QString OptionList::GetItem(int index) const
{
    return IsInList(index) ? m_items.at(index) : UnknownText();
}

QString OptionList::GetSelectedItem() const
{
    return GetItem(m_nSelectedIndex);
}

bool OptionList::Contains(const QString& text) const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_items.at(i) == text)
            return true;
    }
    return false;
}

int OptionList::IndexOf(const QString& text) const
{
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < m_nCount; ++i) {
        if (m_items.at(i).contains(text))
            return i;
    }
    return -1;
}

bool OptionList::AddItem(const QString& text)
{
    if (text.isEmpty() || Contains(text))
        return false;
    // Example: entries A, Unknow and count 2; adding B finds the placeholder in slot 1, moves it
    // to slot 2 and puts B in slot 1, giving A, B, Unknow. At count 100 the slot wraps to 0 and
    // the count stays 100.
    const int slot = m_nCount % MaxCount;
    if (slot > 0 && m_items.at(slot - 1) == UnknownText()) {
        m_items[slot] = m_items.at(slot - 1);
        m_items[slot - 1] = text;
    } else {
        m_items[slot] = text;
    }
    if (m_nCount == 0)
        m_nSelectedIndex = 0;
    if (m_nCount < MaxCount)
        ++m_nCount;
    return true;
}

bool OptionList::SetItem(int index, const QString& text)
{
    // An empty entry would vanish from the settings file, moving every later
    // entry and the selection by one.
    if (!IsInList(index) || text.isEmpty() || Contains(text))
        return false;
    m_items[index] = text;
    return true;
}

bool OptionList::RemoveSelected()
{
    if (!IsInList(m_nSelectedIndex))
        return false;
    // Removing the only entry leaves count 0 and moves the selection to -1.
    for (int i = m_nSelectedIndex; i < m_nCount - 1; ++i)
        m_items[i] = m_items.at(i + 1);
    --m_nCount;
    m_items[m_nCount].clear();
    if (m_nSelectedIndex == m_nCount)
        --m_nSelectedIndex;
    return true;
}

bool OptionList::MoveUp()
{
    // A selection at 0 cannot go up, and an index outside the list moves nothing.
    if (m_nSelectedIndex < 1 || m_nSelectedIndex >= m_nCount)
        return false;
    std::swap(m_items[m_nSelectedIndex], m_items[m_nSelectedIndex - 1]);
    --m_nSelectedIndex;
    return true;
}

bool OptionList::MoveDown()
{
    if (m_nSelectedIndex < 0 || m_nSelectedIndex >= m_nCount - 1)
        return false;
    std::swap(m_items[m_nSelectedIndex], m_items[m_nSelectedIndex + 1]);
    ++m_nSelectedIndex;
    return true;
}
