/*
 * Tests OptionList, a named list of unique text entries with a selected index. Adding refuses
 * empty or repeated text, keeps the Unknow entry last, and, once MaxCount entries are held,
 * overwrites the first entry. Reads outside the list give Unknow, and IndexOf matches the first
 * entry that contains the text. The editing calls act on the selected entry and return whether
 * anything changed.
 */
#include "settings/OptionList.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The name is the same for every list here; only the entries matter. Entries go in through
// AddItem, so the adding rules also apply to the input.
OptionList listOf(const QStringList& items)
{
    OptionList list(QStringLiteral("PipeMaterial"));
    for (const QString& item : items)
        list.AddItem(item);
    return list;
}

// Reads the entries by index up to GetCount, so entries past the count are not listed.
QStringList itemsOf(const OptionList& list)
{
    QStringList items;
    for (int i = 0; i < list.GetCount(); ++i)
        items << list.GetItem(i);
    return items;
}

struct AddCase
{
    const char* name;
    QStringList before;
    QString added;
    bool result;
    QStringList after;
};

// gtest prints a parameter through this overload, so a failing case shows its name instead of raw
// bytes.
void PrintTo(const AddCase& c, std::ostream* os)
{
    *os << c.name;
}

class OptionListAdd : public ::testing::TestWithParam<AddCase>
{
};

TEST_P(OptionListAdd, FollowsTheListRules)
{
    const AddCase& c = GetParam();
    OptionList list = listOf(c.before);
    EXPECT_EQ(list.AddItem(c.added), c.result);
    EXPECT_EQ(itemsOf(list), c.after);
}

// The text GetItem and GetSelectedItem return outside the list, and the entry that AddItem keeps
// last.
const QString kUnknow = QStringLiteral("Unknow");

// Only the exact text Unknow is held last; UnKnow is an ordinary entry, and the comparison is
// case-sensitive throughout.
INSTANTIATE_TEST_SUITE_P(
    Rules, OptionListAdd,
    ::testing::Values(AddCase {"AppendsAtTheEnd", {"A", "B"}, "C", true, {"A", "B", "C"}},
                      AddCase {"KeepsUnknowLast", {"A", "B", kUnknow}, "C", true, {"A", "B", "C", kUnknow}},
                      AddCase {"ListsUnknowItselfOnce", {"A", kUnknow}, kUnknow, false, {"A", kUnknow}},
                      AddCase {"UnKnowIsAnOrdinaryEntry", {"A", "UnKnow"}, "C", true, {"A", "UnKnow", "C"}},
                      AddCase {"ComparesCaseSensitively", {"Pipe"}, "pipe", true, {"Pipe", "pipe"}},
                      AddCase {"RefusesARepeat", {"Pipe"}, "Pipe", false, {"Pipe"}},
                      AddCase {"RefusesAnEmptyText", {"A"}, "", false, {"A"}},
                      AddCase {"RefusesANullText", {"A"}, QString(), false, {"A"}}));

// Adding to a list of 100 entries replaces entry 0 and keeps the count at 100; index 100 is past
// the end and reads Unknow.
TEST(OptionList, AFullListOverwritesItsFirstEntry)
{
    QStringList hundred;
    for (int i = 0; i < OptionList::MaxCount; ++i)
        hundred << QStringLiteral("item%1").arg(i);
    OptionList list = listOf(hundred);
    ASSERT_EQ(list.GetCount(), 100);
    EXPECT_TRUE(list.AddItem(QStringLiteral("new")));
    EXPECT_EQ(list.GetCount(), 100);
    EXPECT_EQ(list.GetItem(0), "new");
    EXPECT_EQ(list.GetItem(99), "item99");
    EXPECT_EQ(list.GetItem(100), kUnknow);
}

TEST(OptionList, TheFirstEntrySelectsItself)
{
    OptionList list(QStringLiteral("TestType"));
    // An empty list has selection -1, and reading that selection gives Unknow.
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    EXPECT_EQ(list.GetSelectedItem(), kUnknow);
    list.AddItem(QStringLiteral("A"));
    // Clearing the selection after the first add shows that the later add of B does not select
    // itself.
    list.SetSelectedIndex(-1);
    list.AddItem(QStringLiteral("B"));
    EXPECT_EQ(list.GetSelectedIndex(), -1) << "only the first entry selects itself";
    list.SetSelectedIndex(1);
    EXPECT_EQ(list.GetSelectedItem(), "B");
}

TEST(OptionList, IndexOfTakesTheFirstEntryThatContainsTheText)
{
    // Matching is by substring, case-sensitive, and the first hit wins: Steel and SteelPipe are
    // both found in GlassSteelPipe at 0 before SteelPipe at 1, and an empty text matches nothing.
    const OptionList list = listOf({"GlassSteelPipe", "SteelPipe", "ClayPipe"});
    const struct
    {
        const char* text;
        int index;
    } cases[] = {
        {"Steel", 0}, {"SteelPipe", 0}, {"ClayPipe", 2}, {"Clay", 2}, {"clay", -1}, {"", -1}, {"Brick", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.IndexOf(QString::fromLatin1(c.text)), c.index) << c.text;
    EXPECT_EQ(OptionList(QStringLiteral("Empty")).IndexOf(QStringLiteral("A")), -1);
}

TEST(OptionList, EntriesOutsideTheListAreUnknow)
{
    const OptionList list = listOf({"A"});
    // Negative and past-the-end indices, including 100 at MaxCount, all read Unknow.
    for (int index : {-1, 1, 99, 100})
        EXPECT_EQ(list.GetItem(index), kUnknow) << index;
}

// One edit of the settings dialog on the list A, B, C with a selection.
struct EditCase
{
    // One row: the starting selection, the edit, whether the edit reports a change, and the list
    // and selection afterwards.
    const char* name;
    int selected;
    std::function<bool(OptionList&)> edit;
    bool changed;
    QStringList after;
    int selectedAfter;
};

class OptionListEdit : public ::testing::TestWithParam<EditCase>
{
};

TEST_P(OptionListEdit, ChangesOnlyWhatItSays)
{
    const EditCase& c = GetParam();
    OptionList list = listOf({"A", "B", "C"});
    list.SetSelectedIndex(c.selected);
    EXPECT_EQ(c.edit(list), c.changed);
    EXPECT_EQ(itemsOf(list), c.after);
    EXPECT_EQ(list.GetSelectedIndex(), c.selectedAfter);
    EXPECT_EQ(list.GetItem(list.GetCount()), kUnknow) << "nothing is left past the last entry";
}

// Builds an edit that sets the entry at index to text; both are captured by value, so each row
// keeps its own arguments.
const auto kSet = [](const QString& text, int index) {
    return [text, index](OptionList& list) { return list.SetItem(index, text); };
};
const auto kRemove = [](OptionList& list) { return list.RemoveSelected(); };
const auto kUp = [](OptionList& list) { return list.MoveUp(); };
const auto kDown = [](OptionList& list) { return list.MoveDown(); };

// Removing the middle of A, B, C with 1 selected leaves selection 1, now on C; removing the last
// entry moves the selection to 1. Moves carry the selection with the entry. A selection of 3 or -1
// is outside the list, so remove and move change nothing. SetItem refuses a text already listed,
// empty text and index 3.
INSTANTIATE_TEST_SUITE_P(Edits, OptionListEdit,
                         ::testing::Values(EditCase {"SetNewText", 0, kSet("X", 1), true, {"A", "X", "C"}, 0},
                                           EditCase {
                                               "SetTextAlreadyListed", 0, kSet("C", 1), false, {"A", "B", "C"}, 0},
                                           EditCase {"SetOutsideTheList", 0, kSet("X", 3), false, {"A", "B", "C"}, 0},
                                           EditCase {"SetEmptyText", 0, kSet("", 1), false, {"A", "B", "C"}, 0},
                                           EditCase {"RemoveMiddle", 1, kRemove, true, {"A", "C"}, 1},
                                           EditCase {"RemoveLast", 2, kRemove, true, {"A", "B"}, 1},
                                           EditCase {"RemoveOutside", 3, kRemove, false, {"A", "B", "C"}, 3},
                                           EditCase {"RemoveWithoutSelection", -1, kRemove, false, {"A", "B", "C"}, -1},
                                           EditCase {"UpFromMiddle", 1, kUp, true, {"B", "A", "C"}, 0},
                                           EditCase {"UpFromFirst", 0, kUp, false, {"A", "B", "C"}, 0},
                                           EditCase {"DownFromMiddle", 1, kDown, true, {"A", "C", "B"}, 2},
                                           EditCase {"DownFromLast", 2, kDown, false, {"A", "B", "C"}, 2},
                                           EditCase {"DownOutside", 3, kDown, false, {"A", "B", "C"}, 3}),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// Removing the only entry leaves an empty list with nothing selected, and a later add fills it
// again.
TEST(OptionListEditing, RemovingTheOnlyEntryLeavesNoSelection)
{
    OptionList list = listOf({"A"});
    EXPECT_TRUE(list.RemoveSelected());
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetSelectedItem(), kUnknow);
    EXPECT_TRUE(list.AddItem("B"));
    EXPECT_EQ(itemsOf(list), QStringList({"B"}));
}

} // namespace
