/*
 * Checks how a record of five lists (nested records, ints, longs, strings, byte arrays) is written
 * and loaded. ToByteArray writes a count of sections, then for each its number, its element count
 * and its elements. Load fills the lists that the record already has, so the values given to the
 * constructor act as defaults and decide the lengths.
 */
#include "storage/property.h"

#include "support/bytes.h"

namespace morvo {
namespace {

using test::Hex;

Property WithInts(Array<int> values) { return Property({}, std::move(values), {}, {}, {}); }

TEST(Property, TheLayoutIsFixed) {
    EXPECT_EQ(Property({}, {7}, {}, {u"A"}, {}).ToByteArray(),
              Hex("0 0 0 5   0 0 0 0 0 0 0 0   0 0 0 1 0 0 0 1 0 0 0 7   0 0 0 2 0 0 0 0 "
                  "0 0 0 3 0 0 0 1 0 0 0 1 41   0 0 0 4 0 0 0 0"));
}

TEST(Property, LoadingKeepsTheLengthOfExistingArrays) {
    const Bytes stored = WithInts({1, 2, 3}).ToByteArray();
    // A shorter default drops the stored 3, a longer one keeps its own last 9, and an empty one
    // takes over the stored length.
    const std::pair<Array<int>, Array<int>> cases[] = {{{9, 9}, {1, 2}}, {{9, 9, 9, 9}, {1, 2, 3, 9}}, {{}, {1, 2, 3}}};
    for (const auto& [defaults, expected] : cases) {
        Property record = WithInts(defaults);
        record.Load(stored);
        EXPECT_EQ(record.ints, expected);
    }
}

TEST(Property, NestedRecordsKeepTheirLengthsToo) {
    // The single nested default drops the second saved record, and its second int stays: {8, 9}
    // loaded with {1} gives {1, 9}.
    const Property saved({WithInts({1}), WithInts({2})}, {}, {1LL << 40}, {u"番組\uFFFD"}, {Hex("01 02"), {}});
    Property loaded({WithInts({8, 9})}, {}, {}, {}, {});
    loaded.Load(saved.ToByteArray());
    ASSERT_EQ(loaded.pros.Size(), 1);
    EXPECT_EQ(loaded.pros[0].ints, (Array<int>{1, 9}));
    EXPECT_EQ(loaded.lngs, saved.lngs);
    EXPECT_EQ(loaded.strs, saved.strs);
    EXPECT_EQ(loaded.bins, saved.bins);
}

TEST(Property, AnUnknownSectionIsAcceptedOnlyWhenEmpty) {
    EXPECT_NO_THROW(Property().Load(Hex("0 0 0 1  0 0 0 9 0 0 0 0")));
    // The element size of section 9 is unknown, so its one element cannot be skipped.
    EXPECT_THROW(Property().Load(Hex("0 0 0 1  0 0 0 9 0 0 0 1  0 0 0 0")), IOException);
}

TEST(Property, OnlyTheLenientLoaderAcceptsMissingSections) {
    // Five sections are announced but only the ints follow.
    const Bytes cut = Hex("0 0 0 5  0 0 0 1 0 0 0 1 0 0 0 7");
    Property record;
    record.Load_iOS_OLD(cut);
    EXPECT_EQ(record.ints, Array<int>{7});
    EXPECT_THROW(record.Load(cut), EOFException);
}

TEST(Property, EndlessNestingIsRefused) {
    Property nested;
    // Each pass wraps the record so far in another; writing such nesting works, and loading it is
    // what must stop.
    for (int depth = 0; depth < 100; depth++) nested = Property({nested}, {}, {}, {}, {});
    EXPECT_THROW(Property().Load(nested.ToByteArray()), IOException);
}

}  // namespace
}  // namespace morvo
