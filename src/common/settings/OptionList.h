#pragma once

#include <QString>
#include <QVector>

// One named, ordered list of choices (pipe materials, pipe kinds ...) with a
// selected entry. It holds at most 100 entries; adding to a full list
// overwrites the first. The placeholder "Unknow" that answers a missing entry
// is kept last whenever it is an entry itself.
class OptionList
{
public:
    static constexpr int MaxCount = 100;

    explicit OptionList(const QString& name);

    // The translated placeholder for an entry that does not exist.
    static QString UnknownText();

    QString GetName() const { return m_strName; }
    int GetCount() const { return m_nCount; }
    // The entry, or the placeholder for an index outside the list.
    QString GetItem(int index) const;
    int GetSelectedIndex() const { return m_nSelectedIndex; }
    // Not checked: an index outside the list reads as no selection.
    void SetSelectedIndex(int index) { m_nSelectedIndex = index; }
    QString GetSelectedItem() const;

    // An entry equals the text exactly.
    bool Contains(const QString& text) const;
    // The first entry that equals or contains the text; -1 for an empty text
    // or when there is none.
    int IndexOf(const QString& text) const;
    // False for an empty text or one the list already holds.
    bool AddItem(const QString& text);

    // Editing in the settings dialog; each answers whether the list changed.
    // Replaces an entry of the list, unless the text is empty or already listed.
    bool SetItem(int index, const QString& text);
    // Removes the selected entry; a selection on the last entry moves to the
    // new last one.
    bool RemoveSelected();
    // Swap the selected entry with its neighbour, the selection moving along.
    bool MoveUp();
    bool MoveDown();

private:
    bool IsInList(int index) const { return index >= 0 && index < m_nCount; }

    QString m_strName;
    QVector<QString> m_items;
    int m_nCount = 0;
    int m_nSelectedIndex = -1;
};
