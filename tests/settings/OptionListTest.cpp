#include "settings/OptionList.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

OptionList listOf(const QStringList& items)
{
    OptionList list(QStringLiteral("PipeMaterial"));
    for (const QString& item : items)
        list.AddItem(item);
    return list;
}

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

const QString kUnknow = QStringLiteral("Unknow");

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
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    EXPECT_EQ(list.GetSelectedItem(), kUnknow);
    list.AddItem(QStringLiteral("A"));
    list.SetSelectedIndex(-1);
    list.AddItem(QStringLiteral("B"));
    EXPECT_EQ(list.GetSelectedIndex(), -1) << "only the first entry selects itself";
    list.SetSelectedIndex(1);
    EXPECT_EQ(list.GetSelectedItem(), "B");
}

TEST(OptionList, IndexOfTakesTheFirstEntryThatContainsTheText)
{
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
    for (int index : {-1, 1, 99, 100})
        EXPECT_EQ(list.GetItem(index), kUnknow) << index;
}

} // namespace
