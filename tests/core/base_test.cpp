/*
 * Pins down the edge behaviour of the basic types: checked access and arithmetic, reference casts,
 * arrays, UTF-8 conversion, number formatting, lists and the fault log. Most cases probe where
 * plain C++ would be undefined or would differ, such as bad indexes, null references and changes
 * to a list during a loop. The tests share no fixture, but the fault log outlives a single test.
 */
#include "core/base.h"

#include "core/vector.h"

namespace morvo {
namespace {

struct Animal {
    virtual ~Animal() = default;
    int legs = 4;
};
struct Owl : Animal {};

TEST(BaseTypes, MisuseThrowsWhereItWouldBeUndefined) {
    constexpr FixedArray TABLE{1, 2, 3};
    EXPECT_THROW(TABLE[3], IndexOutOfRangeException);
    EXPECT_THROW(Array<int>(2)[-1], IndexOutOfRangeException);
    EXPECT_THROW(Array<int>(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(*Ref<Owl>(), NullReferenceException);
    EXPECT_THROW(*Ptr<Owl>(), NullReferenceException);
    EXPECT_THROW(Mod(1, 0), DivideByZeroException);
    // The true quotient, 2147483648, does not fit in an int, so the result wraps back to
    // INT32_MIN.
    EXPECT_EQ(Div(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(DivOrZero(7, 0), 0);
    // Converting NaN or an out-of-range float to int is undefined in C++; ToInt gives 0 for the
    // first and the nearest limit for the second.
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(1e20), INT32_MAX);
}

TEST(BaseTypes, ReferencesConvertUpAndCastDown) {
    const Ref<Owl> owl = MakeRef<Owl>();
    const Ref<Animal> animal = owl;
    const Ptr<Animal> link = owl;
    EXPECT_TRUE(link == animal && animal == link && link == owl.get() && link != nullptr);
    EXPECT_EQ(RefCast<Owl>(animal), owl);
    // A failed downcast gives null rather than throwing.
    EXPECT_EQ(RefCast<Owl>(MakeRef<Animal>()), nullptr);
}

TEST(BaseTypes, ArraysHoldRealBools) {
    auto grid = JTool::MakeArray<bool>(2, 3);
    // Binding a bool& needs real elements; the packed std::vector<bool> would not compile here.
    bool& cell = grid[1][2];
    cell = true;
    EXPECT_EQ(grid[1], (Array<bool>{false, false, true}));
    EXPECT_FALSE(grid[0].Contains(true));
}

TEST(BaseTypes, TextSurvivesUtf8AndBadBytesAreReplaced) {
    EXPECT_EQ(FromUtf8(ToUtf8(u"aé番\U0001F989")), u"aé番\U0001F989");
    // In order: a lone continuation byte, an overlong NUL, a sequence cut short, the surrogate
    // U+D800, and U+110000, just past the last code point.
    for (const char* bad : {"\x80", "\xC0\x80", "\xE3\x81", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bad));
        EXPECT_EQ(FromUtf8(bad).at(0), u'\uFFFD');
    }
    // Covers the text forms that differ from C++ streams: True for a bool, seven digits for a
    // float, and exponents with a capital E and a sign.
    EXPECT_EQ(Concat(u"Lv", -3, u' ', true, 1.0f / 3, u' ', 1e15, u' ', 1e-5), u"Lv-3 True0.3333333 1E+15 1E-05");
}

TEST(Lists, DifferOnlyInWhatTheyAnswerWhenEmpty) {
    EXPECT_EQ(Vector<Ref<Owl>>().LastElement(), nullptr);
    EXPECT_THROW(VList<int>().LastElement(), ArgumentOutOfRangeException);

    Vector<int> list{1, 2, 1};
    // Index 3 equals the size, so this appends and gives {1, 2, 1, 9}. RemoveElement then drops
    // only the first 1. With three elements left, index 4 lies past the end and throws.
    list.InsertElementAt(9, 3);
    EXPECT_EQ(list.LastIndexOf(1), 2);
    EXPECT_TRUE(list.RemoveElement(1));
    EXPECT_EQ(list.ToArray(), (Array<int>{2, 1, 9}));
    EXPECT_TRUE(std::ranges::any_of(list, [](int value) { return value == 9; }));
    EXPECT_THROW(list.InsertElementAt(0, 4), ArgumentOutOfRangeException);
}

TEST(Lists, ChangingOneUnderARangeForThrows) {
    Vector<int> list{1, 2};
    // The Add takes effect before the loop notices it, so the later checks run on a longer list.
    EXPECT_THROW(for (int value : list) list.Add(value), InvalidOperationException);
    // A change that leaves the size as it was is a change all the same.
    EXPECT_THROW(for (int value : list) list.SetElementAt(value + 1, 0), InvalidOperationException);
    // Removing one element and adding another restores the size, so comparing sizes alone would
    // miss this.
    EXPECT_THROW(
        for (int value
             : list) {
            list.RemoveElementAt(0);
            list.Add(value);
        },
        InvalidOperationException);
    // Room is not content.
    int walked = 0;
    for ([[maybe_unused]] int value : list) {
        list.EnsureCapacity(100);
        walked++;
    }
    // Compared with Size() because the loops above have changed the list's length.
    EXPECT_EQ(walked, list.Size());
}

TEST(FaultsTest, AFaultsLineShowsItsControlCharactersWrittenOut) {
    // Discards faults noted earlier, so that the last check sees just this one.
    Faults::Take();
    testing::internal::CaptureStderr();
    Faults::Note(u"a fault\n\x1b[2J\u202Egnp.exe");
    // The line break, the escape character and the right-to-left override U+202E could split,
    // restyle or reorder the log line, so they appear as visible codes. The stored fault keeps the
    // raw characters.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "fault: a fault\\n\\x1B[2J\\u202Egnp.exe\n");
    EXPECT_THAT(Faults::Take(), testing::ElementsAre("a fault\n\x1b[2J\u202Egnp.exe"));  // as it was given
}

}  // namespace
}  // namespace morvo
