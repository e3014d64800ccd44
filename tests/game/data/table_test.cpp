/*
 * Checks how lines of text become records, from the cells of a line up to the finished table.
 * RecordLine splits a line and reads a cell in the form that the caller asks for, and Load refuses
 * a line that does not fit. The remaining tests look at a loaded table: its lookup by id, its file
 * order and what finding a record sets off.
 */
#include "game/data/record_line.h"
#include "game/data/record_test.h"

namespace quendrast::test {
namespace {

using Tables = RecordTest;

TEST_F(Tables, CellsAreTrimmedAndMayBeEmpty) {
    // Tabs part the cells, | the scripts, & the steps and commas the numbers. The fourth cell thus
    // holds 3,10 and 5, an empty script, and 7.
    const RecordLine cells(u"1, 2\t\t1&&2,3\t3,10&5|| 7\t1,0,2\t -42 \r");
    EXPECT_EQ(cells.Ints(0), (Array<int>{1, 2}));
    EXPECT_EQ(cells.Text(1), u"");
    EXPECT_TRUE(cells.Ints(1).IsEmpty());
    EXPECT_TRUE(cells.OneScript(1)->IsEmpty());
    EXPECT_EQ(cells.IntRows(2), (Array<Array<int>>{{1}, {}, {2, 3}}));
    // Only 1 counts as true, so the 2 gives false.
    EXPECT_EQ(cells.Flags(4), (Array<bool>{true, false, false}));
    EXPECT_EQ(cells.Int(5), -42);

    const Array<ScriptRef> scripts = cells.Scripts(3);
    ASSERT_EQ(scripts.Size(), 3);
    EXPECT_EQ(*scripts[0], (Script{{3, 10}, {5}}));
    EXPECT_TRUE(scripts[1]->IsEmpty());
}

TEST_F(Tables, MalformedLinesFailTheLoad) {
    // Among them are lines with too few cells, an id that is not a number, gaps inside a script, a
    // negative id and one too large for an int.
    for (const char16_t* line : {u"", u"1\tname\t0\t", u"x\tname\t0\t\t", u"1\tname\t0\t\t1,,2", u"1\tname\t0\t\t1&&2",
                                 u"1\tname\t0\t\t1,", u"-1\tname\t0\t\t", u"99999999999\tname\t0\t\t"}) {
        EXPECT_THROW(game_.eventData_.Load({line}), Exception) << ToUtf8(line);
    }
    EXPECT_NO_THROW(game_.eventData_.Load({u"1\tname\t0\t\t0,-2147483648"}));
}

TEST_F(Tables, RecordsAreIndexedByIdAndRememberTheirLine) {
    const auto& items = Load(game_.itemData_, ITEMS, {u"id=5", u"id=1 name=first", u"id=2", u"id=1 name=second"});
    // The highest id is 5, so there are six places, and ids without a line are null.
    ASSERT_EQ(items.Size(), 6);
    EXPECT_FALSE(items[0]);
    EXPECT_FALSE(items.OrNull(-1));
    EXPECT_THROW(items[6], IndexOutOfRangeException);
    EXPECT_EQ(items[1]->name_, u"second");

    const auto all = items.Select([](const ItemData&) { return true; });
    EXPECT_EQ(GetIds(all), (Array<int>{1, 2, 5}));
    // Id 1 now stands where its second line was, behind 2.
    EXPECT_EQ(GetIds(InFileOrder(all)), (Array<int>{5, 2, 1}));
}

TEST_F(Tables, FindingMarksARecordNewOnceAndRunsItsScriptEveryTime) {
    ItemData& item = *Load(game_.itemData_, ITEMS, {u"id=0 found=21,3"})[0];
    EXPECT_FALSE(item.IsFound() || item.new_);

    item.Find();
    EXPECT_TRUE(item.IsFound() && item.new_);
    item.new_ = false;
    item.Find();
    EXPECT_FALSE(item.new_);
    // Two calls of Find ran the script twice, 3 + 3, although the record was marked new only once.
    EXPECT_EQ(game_.save_->ints[SAVEI_POPULATION], 6);
}

}  // namespace
}  // namespace quendrast::test
