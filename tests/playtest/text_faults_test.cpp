/*
 * Checks the finders that tell which drawn texts are unreadable, first on hand-made input and then
 * on the real game. The tables build texts, shapes and layouts with small helpers, pass them to
 * one finder and compare what `Describe` says of each fault. The sweeps further down play the
 * scene midgame through a command added for the purpose, gather the faults of its windows and
 * report each one as a failure. What a sweep may pass over is decided by two filters, one for
 * texts that were shrunk to fit and one for the faults that matter in the content's words.
 */
#include "game/application.h"
#include "game/screens/subwindow/sub_form.h"
#include "playtest/game_commands.h"
#include "playtest/playtest.h"
#include "playtest/text_overlaps.h"
#include "playtest/windows/commands.h"
#include "support/host_test.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::DrawnLayout;
using morvo::desktop::DrawnLine;
using morvo::desktop::DrawnShape;
using morvo::desktop::DrawnText;
using morvo::host::ClipRect;

constexpr int SCREEN_WIDTH = 480;
constexpr int SCREEN_HEIGHT = 720;
// The clip of a text that names none. A ClipRect is left, top, width and height, not two corners.
constexpr ClipRect WHOLE_SCREEN{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};

// A text whose ink is the box given, as the layout's box holds it with a little room.
DrawnText Text(const char16_t* text, ClipRect ink, ClipRect clip = WHOLE_SCREEN) {
    // The box is one pixel wider than the ink on each side and two higher above and below. Ink at
    // 10,10 of 50x20 gives the box 9,8+52x24, which is how the expected descriptions in the tables
    // come about.
    return {.text = text,
            .x = static_cast<float>(ink.left - 1),
            .y = static_cast<float>(ink.top - 2),
            .width = static_cast<float>(ink.width + 2),
            .height = static_cast<float>(ink.height + 4),
            .clip = clip,
            .ink = ink};
}

// A piece of the first layout that the frame drew.
DrawnText PieceOf(DrawnText text) {
    // The layout is an index, and texts with the same one are parts of one typeset text. Such
    // pieces may stand close together without counting as running into each other.
    text.layout = 0;
    return text;
}

// One row of the table. The expected faults need only the beginning of each description, and they
// must come in the order in which they are found.
struct Case {
    const char* name;
    std::vector<DrawnText> texts;
    std::vector<std::string> faults;  // as `Describe` begins them
};

TEST(TextFaults, AreTextsOverTextsAndTextsCut) {
    // A clip that ends at y 120. Ink of 21 rows from 100 goes one pixel past it and passes, while
    // ink of 20 rows from 102 ends at 122 and is cut.
    const ClipRect row{10, 100, 200, 20};
    // Overlaps have the same tolerance as clips: ink that shares the single pixel 59,29 is no
    // fault. For texts side by side the gap counts: 62 after an end at 60 leaves 2 pixels and is
    // too close, while 66 leaves the full 6 of a space. A fault is told of the text further right
    // or drawn later, as the rows spell out.
    const Case cases[] = {
        {"apart", {Text(u"a", {10, 10, 50, 20}), Text(u"b", {70, 10, 50, 20})}, {}},
        {"one pixel shared", {Text(u"a", {10, 10, 50, 20}), Text(u"b", {59, 29, 50, 20})}, {}},
        {"over", {Text(u"a", {10, 10, 50, 20}), Text(u"b", {50, 20, 50, 20})}, {"\"b\" 49,18+52x24 over \"a\""}},
        {"over, each in its own clip that hides the other",
         {Text(u"a", {10, 10, 50, 20}, {0, 0, 480, 25}), Text(u"b", {10, 20, 50, 20}, {0, 32, 480, 100})},
         {"\"a\" 9,8+52x24 (ink 10,10+50x20) cut by its clip", "\"b\" 9,18+52x24 (ink 10,20+50x20) cut by its clip"}},
        {"inside its clip", {Text(u"a", {10, 100, 200, 20}, row)}, {}},
        {"a pixel past its clip", {Text(u"a", {10, 100, 200, 21}, row)}, {}},
        {"below its clip",
         {Text(u"a", {10, 102, 100, 20}, row)},
         {"\"a\" 9,100+102x24 (ink 10,102+100x20) cut by its clip 10,100+200x20"}},
        {"past the screen's edge",
         {Text(u"a", {440, 10, 50, 20})},
         {"\"a\" 439,8+52x24 (ink 440,10+50x20) cut by the screen's edge"}},
        {"a clip wider than the screen",
         {Text(u"a", {-10, 10, 50, 20}, {-100, 0, 700, 100})},
         {"\"a\" -11,8+52x24 (ink -10,10+50x20) cut by the screen's edge"}},
        {"no ink", {Text(u" ", {}), Text(u"b", {0, 0, 50, 20})}, {}},
        // The type is 24 high, so a space takes 6 pixels.
        {"side by side, closer than a space",
         {Text(u"Sota Fudemura", {10, 10, 50, 20}), Text(u"Energy", {62, 14, 30, 12})},
         {"\"Energy\" 61,12+32x16 (ink 62,14+30x12) runs into \"Sota Fudemura\" 9,8+52x24 (ink 10,10+50x20), closer "
          "than "
          "a space"}},
        {"side by side, the later one before the earlier",
         {Text(u"b", {62, 10, 50, 20}), Text(u"a", {10, 10, 50, 20})},
         {"\"a\" 9,8+52x24 (ink 10,10+50x20) runs into \"b\""}},
        {"side by side, a pixel shared", {Text(u"a", {10, 10, 50, 20}), Text(u"b", {59, 10, 50, 20})}, {"\"b\""}},
        {"side by side, a space apart", {Text(u"a", {10, 10, 50, 20}), Text(u"b", {66, 10, 50, 20})}, {}},
        {"one above the other", {Text(u"a", {10, 10, 50, 20}), Text(u"b", {62, 26, 50, 20})}, {}},
        {"pieces of one layout", {PieceOf(Text(u"a", {10, 10, 50, 20})), PieceOf(Text(u"b", {61, 10, 50, 20}))}, {}},
        {"the second's clip hides it",
         {Text(u"a", {10, 10, 50, 20}), Text(u"b", {61, 10, 50, 20}, {100, 0, 380, 100})},
         {"\"b\" 60,8+52x24 (ink 61,10+50x20) cut by its clip"}},
    };
    for (const Case& test : cases) {
        std::vector<std::string> found;
        for (const TextFault& fault : FindTextFaults(test.texts, SCREEN_WIDTH, SCREEN_HEIGHT)) {
            found.push_back(Describe(fault));
        }
        // Stops the test when the counts differ, since the loop below reads the expected list by
        // the index of the found one.
        ASSERT_EQ(found.size(), test.faults.size()) << test.name << ": " << testing::PrintToString(found);
        for (std::size_t i = 0; i < found.size(); i++)
            EXPECT_THAT(found[i], testing::StartsWith(test.faults[i])) << test.name;
    }
}

// A shape of one colour, or a line, that reaches the pixels given.
DrawnShape Shape(ClipRect box, float alpha = 1, bool line = false) {
    // A box only one or two pixels thick is described as a line in the tables even though `line`
    // is left false, so the tables can use this helper for both. Alpha decides whether the shape
    // hides anything.
    return {.box = box, .clip = WHOLE_SCREEN, .line = line, .alpha = alpha};
}

// Needs a host for its graphics device, which makes the textures of the pictures; the texts and
// plain shapes are only values.
class CoveredTexts : public morvo::test::HostTest {};

TEST_F(CoveredTexts, AreThoseThatAShapeCoversOrALineCrosses) {
    // A picture whose left half is transparent and whose right half is opaque.
    const auto halves = host_.GetStage().GetDevice().CreateTexture(2, 1, morvo::host::TextureFormat::Argb32,
                                                                   morvo::host::TextureFilter::Point);
    // One transparent and one opaque texel. Point filtering keeps the border between them sharp,
    // so a stretched picture changes from one to the other exactly at its middle.
    const std::array<morvo::host::Pixel, 2> texels{{{0, 0, 0, 0}, {10, 20, 30, 255}}};
    halves->SetPixels(0, 0, 2, 1, texels);
    DrawnShape picture{.box = {20, 10, 20, 20}, .clip = WHOLE_SCREEN, .texture = halves};
    // Top left, top right and bottom right, each with its position first and its place in the
    // texture last, where 1 is the top. The picture runs from x 20 to 40, so it is opaque from 30
    // on: ink that ends at 28 is untouched and ink that ends at 36 is covered.
    picture.corners = {{{20, 10, 0, 0, 1}, {40, 10, 0, 1, 1}, {40, 30, 0, 1, 0}}};

    // Shapes are split by whether they are drawn before or after the text, because the same box is
    // a backing in the first case and a cover in the second.
    struct Drawing {
        const char* name;
        std::vector<DrawnShape> before;  // the text's
        std::vector<DrawnShape> after;
        ClipRect ink;
        const char* fault;  // as `Describe` ends it, or null
    };
    // Columns 10 to 59 and rows 10 to 29. A shape that starts at row 29 shares only the last row
    // and passes.
    const ClipRect ink{10, 10, 50, 20};
    // A line drawn first still shows between the letters, so it is a fault unless a backing drawn
    // after it hides it along the whole ink. A backing up to x 30 leaves the line visible from
    // there to 60. At row 26 a line runs under the tails of the letters, which is fine when drawn
    // first and a fault when drawn over them. A faint shape and a veil over the whole screen pass.
    const Drawing drawings[] = {
        {"a shape over the ink", {}, {Shape({20, 15, 10, 10})}, ink, ") under a shape 20,15+10x10"},
        {"a shape under the text, as its backing", {Shape({20, 15, 10, 10})}, {}, ink, nullptr},
        {"a shape drawn later beside the text", {}, {Shape({70, 10, 10, 10})}, ink, nullptr},
        {"a shape that reaches only the ink's edge", {}, {Shape({0, 29, 100, 5})}, ink, nullptr},
        {"a faint shape", {}, {Shape({20, 15, 10, 10}, 0.3f)}, ink, nullptr},
        {"a veil over the whole screen", {}, {Shape(WHOLE_SCREEN, 0.8f)}, ink, nullptr},
        {"a line through the letters, drawn first",
         {Shape({0, 20, 100, 1})},
         {},
         ink,
         ") crossed by a line 0,20+100x1"},
        {"a line drawn first, and a backing over it",
         {Shape({0, 20, 100, 1}), Shape({0, 0, 100, 100})},
         {},
         ink,
         nullptr},
        {"a line drawn first, and a backing over half of it",
         {Shape({0, 20, 100, 1}), Shape({0, 0, 30, 100})},
         {},
         ink,
         ") crossed by a line 0,20+100x1"},
        {"a line below the letters", {Shape({0, 31, 100, 1})}, {}, ink, nullptr},
        {"a line under their tails, drawn first", {Shape({0, 26, 100, 2})}, {}, ink, nullptr},
        {"the same line drawn over them", {}, {Shape({0, 26, 100, 2})}, ink, ") under a line 0,26+100x2"},
        {"an upright line through them, drawn first",
         {Shape({58, 0, 1, 100})},
         {},
         ink,
         ") crossed by a line 58,0+1x100"},
        {"a picture's transparent half over the ink", {}, {picture}, {0, 10, 28, 20}, nullptr},
        {"its opaque half over the ink", {}, {picture}, {0, 10, 36, 20}, ") under a picture 20,10+20x20"},
    };
    for (const Drawing& drawing : drawings) {
        std::vector<DrawnShape> shapes = drawing.before;
        DrawnText text = Text(u"a", drawing.ink);
        // Tells the finder how many entries at the front of the list lie under the text. It has to
        // be set before the later shapes are appended, or they would count as backing too.
        text.shapesBefore = shapes.size();
        shapes.insert(shapes.end(), drawing.after.begin(), drawing.after.end());
        const auto faults = FindCoveredTexts({text}, shapes, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        if (!drawing.fault) {
            // GoogleTest evaluates the message only when the check fails, so `front` is not
            // reached with an empty list.
            EXPECT_TRUE(faults.empty()) << drawing.name << ": " << Describe(faults.front());
            continue;
        }
        // One fault exactly; a shape that was reported twice, or under two kinds, would fail here.
        ASSERT_EQ(faults.size(), 1u) << drawing.name;
        EXPECT_THAT(Describe(faults.front()), testing::EndsWith(drawing.fault)) << drawing.name;
    }
}

// A mark is a small picture: one that presses against a text reads as a part of it, as a ▼ against "+70人" does.
TEST_F(CoveredTexts, AreTouchedByAMarkWhoseInkReachesTheirInkWithNoGap) {
    // A picture whose left half is transparent and whose right half is opaque, and one opaque all over.
    const auto picture = [&](std::array<morvo::host::Pixel, 2> texels) {
        const auto texture = host_.GetStage().GetDevice().CreateTexture(2, 1, morvo::host::TextureFormat::Argb32,
                                                                        morvo::host::TextureFilter::Point);
        texture->SetPixels(0, 0, 2, 1, texels);
        return texture;
    };
    // Stretched over a box, this one touches only from the box's middle on. At 60 with a width of
    // 4 its opaque part starts at 62 and leaves a gap; at 58 it starts at 60, right at the ink's
    // end.
    const auto halves = picture({{{0, 0, 0, 0}, {10, 20, 30, 255}}});
    const auto solid = picture({{{10, 20, 30, 255}, {10, 20, 30, 255}}});
    // Makes a picture that fills the box given, with the corners in the same order as above, so
    // the whole texture is spread over it once.
    const auto mark = [](const std::shared_ptr<const morvo::host::Texture>& texture, ClipRect box) {
        DrawnShape shape{.box = box, .clip = WHOLE_SCREEN, .texture = texture};
        const auto left = static_cast<float>(box.left), top = static_cast<float>(box.top);
        const auto right = static_cast<float>(box.left + box.width), bottom = static_cast<float>(box.top + box.height);
        shape.corners = {{{left, top, 0, 0, 1}, {right, top, 0, 1, 1}, {right, bottom, 0, 1, 0}}};
        return shape;
    };

    struct Drawing {
        const char* name;
        std::vector<DrawnShape> before;  // the text's
        std::vector<DrawnShape> after;
        const char* fault;  // as `Describe` ends it, or null
    };
    // The text's ink ends at x 60 and its line is 24 high, so a mark may be up to 48 on a side.
    const ClipRect ink{10, 10, 50, 20};
    // The ink's last column is 59. A mark at 60 leaves no gap and touches, one at 61 leaves a
    // pixel and passes. An overlap of one column, at 59, is still a touch, but one of ten, at 50,
    // is a cover and left to the other finder. The panel of 100x60 exceeds 48 and is no mark.
    const Drawing drawings[] = {
        {"a mark against the ink's end", {}, {mark(solid, {60, 20, 18, 12})}, ") touched by a mark 60,20+18x12"},
        {"a mark over the ink's last column", {}, {mark(solid, {59, 20, 18, 12})}, ") touched by a mark 59,20+18x12"},
        {"a mark a pixel apart", {}, {mark(solid, {61, 20, 18, 12})}, nullptr},
        {"a mark just below the ink, where only some letters reach", {}, {mark(solid, {40, 30, 18, 12})}, nullptr},
        {"a mark whose transparent half touches", {}, {mark(halves, {60, 20, 4, 12})}, nullptr},
        {"a mark whose opaque half touches", {}, {mark(halves, {58, 20, 4, 12})}, ") touched by a mark 58,20+4x12"},
        {"a mark against the ink's start", {}, {mark(solid, {0, 14, 10, 10})}, ") touched by a mark 0,14+10x10"},
        {"the end of a button drawn first, as the text's backing", {mark(solid, {60, 6, 4, 28})}, {}, nullptr},
        {"an icon under the letters, as their backing", {mark(solid, {20, 14, 10, 10})}, {}, nullptr},
        {"a mark over the letters, which is no touch but a cover", {}, {mark(solid, {50, 14, 18, 12})}, nullptr},
        {"a panel against the text", {mark(solid, {60, 0, 100, 60})}, {}, nullptr},
        {"a faint mark",
         {},
         {[&] {
             // The same box as in the first row, so only its alpha of 0.3 can be the reason that
             // nothing is reported.
             DrawnShape faint = mark(solid, {60, 20, 18, 12});
             faint.alpha = 0.3f;
             return faint;
         }()},
         nullptr},
        {"a shape that is no picture", {}, {Shape({60, 20, 18, 12})}, nullptr},
    };
    for (const Drawing& drawing : drawings) {
        std::vector<DrawnShape> shapes = drawing.before;
        DrawnText text = Text(u"a", ink);
        text.shapesBefore = shapes.size();
        shapes.insert(shapes.end(), drawing.after.begin(), drawing.after.end());
        const auto faults = FindTouchingMarks({text}, shapes, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        if (!drawing.fault) {
            EXPECT_TRUE(faults.empty()) << drawing.name << ": " << Describe(faults.front());
            continue;
        }
        // A missed touch ends the test here, before `front` is called on an empty list.
        ASSERT_EQ(faults.size(), 1u) << drawing.name;
        EXPECT_THAT(Describe(faults.front()), testing::EndsWith(drawing.fault)) << drawing.name;
    }
}

// Feeds the finder both sides of what it compares: the lines as a layout broke them and the texts
// that were really drawn. A fault counts only where the drawing shows it, so a line outside its
// box or not yet typed out brings none.
TEST(LineBreakFaults,
     AreDrawnLinesThatBeginWithAClosingMarkATornParticleOrATornWordOrEndWithAnOpeningOneOrEndAParagraphAlone) {
    struct Drawing {
        const char* name;
        // The flag in a line's braces is true where the text itself has a line feed before it.
        // Without it the line was wrapped by the layout, and the two cases are described
        // differently.
        std::vector<DrawnLine> lines;       // of one layout
        // May have fewer entries than there are lines, when the typewriter has not come that far,
        // or more, when one line is drawn in several runs that have to be joined again.
        std::vector<std::u16string> drawn;  // what showed of them, a text a line, and "" for a line not drawn
        std::vector<std::string> faults;    // as `Describe` ends them
        // Room beside the lines in which a closing mark could hang. At 0 the description of a lone
        // last character adds that the box leaves none; with 3 that addition is gone.
        float hangingRoom = 0;
    };
    constexpr const char* ALONE = "ends its paragraph with one character on a line of its own";
    // The ending expected wherever a row leaves the room at 0, so a row with a short last line
    // often lists this fault beside the one it is named for.
    const std::string aloneWithoutRoom = std::string(ALONE) + ", in a box that leaves no room for a mark to hang";
    // A mark is a fault only beside a break: the same "。" at the very start of the text passes. A
    // lone last character may have marks with it, so "す。」" is reported and "です。" is not, nor is
    // "す。" after a line feed. A torn word is reported only if the line above could have given it
    // up: "放送番組" fills its line from the start and has nothing to leave behind. The message quotes
    // the last four characters of that line.
    const Drawing drawings[] = {
        {"no mark at an edge", {{u"あいう"}, {u"えお"}}, {u"あいう", u"えお"}, {}},
        {"a full stop wrapped", {{u"あいう"}, {u"。えお"}}, {u"あいう", u"。えお"}, {"with \"。\" where it wraps"}},
        {"a half-width long vowel wrapped",
         {{u"ｱｲｳ"}, {u"ｰｴ"}},
         {u"ｱｲｳ", u"ｰｴ"},
         {"with \"ｰ\" where it wraps", aloneWithoutRoom}},
        {"a closing bracket after a line feed",
         {{u"あい"}, {u"」です", true}},
         {u"あい", u"」です"},
         {"with \"」\" at a line break of the text"}},
        {"a text that begins with a mark", {{u"。あ"}, {u"い"}}, {u"。あ", u"い"}, {aloneWithoutRoom}},
        {"an opening bracket before a wrap",
         {{u"あい「"}, {u"うえ"}},
         {u"あい「", u"うえ"},
         {"with \"「\" where it wraps"}},
        {"an opening bracket before a line feed",
         {{u"あい「"}, {u"うえ", true}},
         {u"あい「", u"うえ"},
         {"with \"「\" at a line break of the text"}},
        {"an opening bracket that ends the text", {{u"あい"}, {u"うえ「"}}, {u"あい", u"うえ「"}, {}},
        {"a line outside the box", {{u"あいう"}, {u"。えお"}}, {u"あいう", u""}, {}},
        {"the typewriter in the middle of a line", {{u"あい「"}, {u"うえ"}}, {u"あい"}, {}},
        {"a line drawn in two runs",
         {{u"あい"}, {u"、うえ「"}, {u"お"}},
         {u"あい", u"、う", u"え「", u"お"},
         {"with \"、\" where it wraps", "with \"「\" where it wraps", aloneWithoutRoom}},
        {"one kana and its marks end a paragraph",
         {{u"あいう"}, {u"す。」"}, {u"かき", true}},
         {u"あいう", u"す。」", u"かき"},
         {"\"す。」\" 21,22+38x16 " + aloneWithoutRoom}},
        {"the same in a box with room beside it", {{u"あいう"}, {u"す。"}}, {u"あいう", u"す。"}, {ALONE}, 3},
        {"two kana and a mark", {{u"あいう"}, {u"です。"}}, {u"あいう", u"です。"}, {}},
        {"one kana after a line feed", {{u"あいう"}, {u"す。", true}}, {u"あいう", u"す。"}, {}},
        {"one kana not yet drawn whole", {{u"あいう"}, {u"す。"}}, {u"あいう", u"す"}, {}},
        {"a particle after a closing bracket",
         {{u"『うた』"}, {u"の放送"}},
         {u"『うた』", u"の放送"},
         {"with the particle \"の\" where it wraps, apart from its word"}},
        {"a particle after a closing bracket and a line feed",
         {{u"「うた」"}, {u"が来た", true}},
         {u"「うた」", u"が来た"},
         {"with the particle \"が\" after a closing bracket at a line break of the text, apart from its word"}},
        {"a particle after a word in kana",
         {{u"新しいお便り"}, {u"が届くかも"}},
         {u"新しいお便り", u"が届くかも"},
         {"with the particle \"が\" where it wraps, apart from its word"}},
        {"a particle of two characters after a kanji",
         {{u"画面の中心"}, {u"には何も"}},
         {u"画面の中心", u"には何も"},
         {"with the particle \"には\" where it wraps, apart from its word"}},
        {"a particle after a noun, however the next word begins",
         {{u"おもしろさを中心"}, {u"にすべての"}},
         {u"おもしろさを中心", u"にすべての"},
         {"with the particle \"に\" where it wraps, apart from its word"}},
        {"a word that begins as a particle does", {{u"うたう"}, {u"のんびり"}}, {u"うたう", u"のんびり"}, {}},
        {"a conjunction after a sentence's end", {{u"見た！"}, {u"でも、次は"}}, {u"見た！", u"でも、次は"}, {}},
        {"a letter after a closing bracket", {{u"『うた』"}, {u"放送"}}, {u"『うた』", u"放送"}, {}},
        {"a pair of ellipses parted",
         {{u"あいう…"}, {u"…かき"}},
         {u"あいう…", u"…かき"},
         {"begins a line with \"…\" where it wraps"}},
        {"an ellipsis that begins a line", {{u"あいう"}, {u"…かき"}}, {u"あいう", u"…かき"}, {}},
        {"a polite ending torn from its stem",
         {{u"頑張ってくだ"}, {u"さいね"}},
         {u"頑張ってくだ", u"さいね"},
         {"goes on a word that the line before, \"ってくだ\", breaks where it could have taken the word down whole"}},
        {"a word of kanji torn where it could have gone down",
         {{u"すべての組"}, {u"合せです"}},
         {u"すべての組", u"合せです"},
         {"goes on a word that the line before, \"べての組\", breaks where it could have taken the word down whole"}},
        {"a word of katakana and kanji torn",
         {{u"今年のアイデア"}, {u"賞は何か"}},
         {u"今年のアイデア", u"賞は何か"},
         {"goes on a word that the line before, \"アイデア\", breaks where it could have taken the word down whole"}},
        {"a verb after a word of katakana",
         {{u"ライブステージ"}, {u"増えました"}},
         {u"ライブステージ", u"増えました"},
         {}},
        {"a word that no line holds", {{u"放送番組"}, {u"表です"}}, {u"放送番組", u"表です"}, {}},
        {"a break between a word and a kana", {{u"放送"}, {u"です"}}, {u"放送", u"です"}, {}},
        {"one kana and its closing marks end a paragraph",
         {{u"『イリュージョンを召し上が"}, {u"れ』、"}},
         {u"『イリュージョンを召し上が", u"れ』、"},
         {"\"れ』、\" 21,22+38x16 " + aloneWithoutRoom}},
    };
    for (const Drawing& drawing : drawings) {
        std::vector<DrawnText> texts;
        for (std::size_t i = 0; i < drawing.drawn.size(); i++) {
            // An empty entry stands for a line that was not drawn. Skipping it by index keeps the
            // positions of the texts that follow.
            if (drawing.drawn[i].empty()) continue;
            // Each text is 12 to the right of the last and 14 below it. The second one's ink is
            // therefore 22,24+36x12 and its box 21,22+38x16, the numbers that some rows expect.
            DrawnText text =
                Text(drawing.drawn[i].c_str(), {10 + 12 * static_cast<int>(i), 10 + 14 * static_cast<int>(i), 36, 12});
            text.layout = 0;
            texts.push_back(text);
        }
        // The same texts drawn by no layout, and by one whose lines hold nothing of them, count for nothing.
        DrawnText loose = Text(u"。", {300, 300, 12, 12});
        texts.push_back(loose);
        // The second layout has a "。" after a wrap, which would be a fault if it were drawn. No
        // text carries its index, so a finder that looked at layouts alone would give itself away
        // here with an extra fault.
        const std::vector<DrawnLayout> layouts{{drawing.lines, drawing.hangingRoom}, {{{u"か"}, {u"。"}}}};
        std::vector<std::string> found;
        for (const TextFault& fault : FindLineBreakFaults(texts, layouts)) found.push_back(Describe(fault));
        // Also guards the loop below, which reads the expected faults by the index of those found.
        ASSERT_EQ(found.size(), drawing.faults.size()) << drawing.name << ": " << testing::PrintToString(found);
        for (std::size_t i = 0; i < found.size(); i++)
            EXPECT_THAT(found[i], testing::EndsWith(drawing.faults[i])) << drawing.name;
    }
}

// Compares the lines of a layout with the texts drawn for it. Every line is listed, even one of
// which nothing shows, and the flag says whether a reader sees it complete.
TEST(ShownLines, AreWholeOnlyWhereAllOfTheLineShowsInsideItsClip) {
    // The box ends at y 50. The third text stands at 44 and is 12 high, so it reaches 56 and is
    // drawn in full yet not shown in full.
    const ClipRect box{10, 10, 200, 40};
    std::vector<DrawnText> texts{Text(u"あいう", {10, 10, 36, 12}, box), Text(u"え", {10, 24, 12, 12}, box),
                                 Text(u"きく", {10, 44, 24, 12}, box)};
    for (DrawnText& text : texts) text.layout = 0;
    // Four lines for three texts: only the first character of the second line has been drawn, and
    // the fourth line has no text at all.
    const std::vector<DrawnLayout> layouts{{{{u"あいう"}, {u"えお"}, {u"きく"}, {u"けこ"}}}};
    std::vector<std::pair<std::string, bool>> shown;
    for (const ShownLine& line : ListShownLines(texts, layouts))
        shown.emplace_back(morvo::ToUtf8(line.text), line.whole);
    // Whole; begun by the typewriter; past the box's clip; never drawn.
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, bool>>{
                         {"あいう", true}, {"えお", false}, {"きく", false}, {"けこ", false}}));
}

// A text reads where its letters stand at the least height given, and not below, whatever the size of its box; one with
// no letters, such as a dash, has nothing to read.
TEST(TextFaults, AreTextsTooSmallToRead) {
    // Sets the height of the box and that of the letters apart from each other, as the finder must
    // go by the letters. The box height is written after Text has made its own, which would be 4
    // larger.
    const auto high = [](const char16_t* text, float letters, float box) {
        DrawnText drawn = Text(text, {10, 10, 40, static_cast<int>(box)});
        drawn.height = box;
        drawn.letterHeight = letters;
        return drawn;
    };
    // Exactly the least height passes and one less fails, also inside a box three times as high.
    // The dash, with letters of height 0, and the blank are left out, since 0 must not be taken
    // for a very small letter.
    const std::vector<DrawnText> texts{high(u"legible", LEGIBLE_HEIGHT, LEGIBLE_HEIGHT),
                                       high(u"small", LEGIBLE_HEIGHT - 1, LEGIBLE_HEIGHT),
                                       high(u"two\nlines", LEGIBLE_HEIGHT, 2 * LEGIBLE_HEIGHT),
                                       high(u"small in a tall box", LEGIBLE_HEIGHT - 1, 3 * LEGIBLE_HEIGHT),
                                       high(u"-", 0, LEGIBLE_HEIGHT),
                                       Text(u" ", {})};
    std::vector<std::string> found;
    for (const TextFault& fault : FindSmallTexts(texts)) found.push_back(morvo::ToUtf8(fault.text.text));
    EXPECT_EQ(found, (std::vector<std::string>{"small", "small in a tall box"}));
    // The first fault is the text of LEGIBLE_HEIGHT - 1, whose height the message spells out, so a
    // change of that constant needs a change here as well.
    EXPECT_THAT(Describe(FindSmallTexts(texts).front()),
                testing::EndsWith("is drawn too small to read, its letters 8 px high"));
}

// Every fault of the windows and the studio at these window sizes, on the scene midgame; and, where `content` is
// given, those of the content's texts at the last size.
std::vector<WindowTextFault> Sweep(morvo::desktop::DesktopHost& host, const std::vector<std::string>& sizes,
                                   std::vector<WindowTextFault>* content = nullptr) {
    // Filled by the command below through a reference. That works because the whole script runs
    // inside this function, before the vector is returned.
    std::vector<WindowTextFault> faults;
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    // Added after the game's own commands, so the script can call it by name like any other once
    // the scene is open.
    commands["sweep"] = {"", "", [&](Playtest& test, Arguments&) {
                             faults = SweepTextFaults(test, sizes);
                             // Runs after the sweep over the sizes, while the window still has the
                             // last of them; that order is what makes the content's faults belong
                             // to that size.
                             if (content) *content = SweepContentTexts(test);
                         }};
    std::ostringstream out;
    // The output of the run goes into a local stream that nobody reads. What counts are the faults
    // that the command stored.
    Playtest(host, commands, out, 1).Run(CreateApplication(), "scene midgame\nsweep\n");
    return faults;
}

// A text that its layout shrinks to fit its box still reads, in smaller letters: `overlaps` lists each for the writers,
// and the sweep lets it pass.
bool IsShrunk(const WindowTextFault& fault) { return fault.fault.kind == TextFault::Kind::Shrunk; }

// Its parameter is the language. The derived suites take over this host with the real pack and
// plugin, but each has to be instantiated by itself, as GoogleTest ties tests to the name of their
// own fixture.
class EveryWindowsTexts : public morvo::test::HostTest, public testing::WithParamInterface<const char*> {
protected:
    EveryWindowsTexts() : HostTest({.locale = GetParam(), .realPack = true, .realPlugin = true}) {}
};

TEST_P(EveryWindowsTexts, NeitherCoverEachOtherNorAreCut) {
    // The first size is the 480x720 of the tables above; the second is narrower and taller.
    for (const WindowTextFault& fault : Sweep(host_, {"480x720", "420x760"})) {
        if (!IsShrunk(fault)) ADD_FAILURE() << Describe(fault);
    }
}

// A window nearly square, or wide, gives the game less height than its tall layout was made for. A language and a size
// a test, as each size's sweep takes a while.
class EveryWindowShapesTexts : public morvo::test::HostTest,
                               public testing::WithParamInterface<std::tuple<const char*, const char*>> {
protected:
    // The parameter is a pair: the language comes first and is needed here, and the window size is
    // read by the test itself.
    EveryWindowShapesTexts() : HostTest({.locale = std::get<0>(GetParam()), .realPack = true, .realPlugin = true}) {}
};

// Declared here because the test below uses it before its definition further down.
bool IsContentFault(const WindowTextFault& found);

// The content's texts too, in their windows of this shape: how they break, whether they show whole, and whether
// their letters stand large enough to read.
TEST_P(EveryWindowShapesTexts, StandInsideTheWindowLargeEnoughToReadAndNeitherCoverEachOtherNorAreCut) {
    std::vector<WindowTextFault> content;
    // One size for each test, so it is also the last one, and the content is swept in the same
    // window shape as the rest.
    for (const WindowTextFault& fault : Sweep(host_, {std::get<1>(GetParam())}, &content)) {
        if (!IsShrunk(fault)) ADD_FAILURE() << Describe(fault);
    }
    for (const WindowTextFault& fault : content) {
        // Letters that are too small are added by hand, as IsContentFault leaves that kind out;
        // the windows' own faults above are reported with every kind but the shrunk ones.
        if (IsContentFault(fault) || fault.fault.kind == TextFault::Kind::Small) ADD_FAILURE() << Describe(fault);
    }
}

// Two languages by six sizes make twelve tests. Each is named after both, such as en_US_480x480,
// with an underscore between them since GoogleTest allows only letters, digits and underscores in
// a name.
INSTANTIATE_TEST_SUITE_P(
    In, EveryWindowShapesTexts,
    testing::Combine(testing::Values("en_US", "ja_JP"),
                     testing::Values("480x480", "520x560", "600x560", "800x600", "1000x700", "1280x600")),
    [](const auto& shape) { return std::string(std::get<0>(shape.param)) + "_" + std::get<1>(shape.param); });

// The shoot on a wide window, where the studio's bars stand close under its set: also while its art is removed, with
// the buttons under the cursor. The window sweeps look at it at their own sizes.
class ShootTexts : public EveryWindowsTexts {};

// Has its own command, as it sweeps the shoot alone and at two wide sizes, where Sweep would go
// through every window. The faults come back through the same kind of captured reference.
TEST_P(ShootTexts, NeitherCoverEachOtherNorAreCoveredOnWideWindows) {
    std::vector<WindowTextFault> faults;
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    commands["sweep"] = {"", "", [&](Playtest& test, Arguments&) {
                             faults = SweepShootTexts(test, {"720x480", "960x540"});
                         }};
    std::ostringstream out;
    Playtest(host_, commands, out, 1).Run(CreateApplication(), "scene midgame\nsweep\n");
    for (const WindowTextFault& fault : faults) {
        // Shrunk texts pass here too, as in the other sweeps of windows.
        if (!IsShrunk(fault)) ADD_FAILURE() << Describe(fault);
    }
}

INSTANTIATE_TEST_SUITE_P(In, ShootTexts, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

// Where the content's words fail their windows: a line that typesetting would not begin or end so, a paragraph that
// ends in one character and its marks, a text that its window cuts, or one that another text covers, as the wishes of
// a long list did the letter above them. What pictures and lines cover is listed by `overlaps` with the windows' other
// faults.
bool IsContentFault(const WindowTextFault& found) {
    using Kind = TextFault::Kind;
    // Shrunk and too small letters are not in this list. The plain content test therefore passes
    // over both, and the test of window shapes adds the small ones itself.
    const TextFault& fault = found.fault;
    return fault.kind == Kind::LineStart || fault.kind == Kind::LineEnd || fault.kind == Kind::ParticleStart ||
           fault.kind == Kind::ParticleAfterLineFeed || fault.kind == Kind::WordTorn || IsTorn(fault.kind) ||
           fault.kind == Kind::Cut || fault.kind == Kind::Hidden || fault.kind == Kind::LastAlone ||
           fault.kind == Kind::BareTitle || fault.kind == Kind::Covers;
}

// Takes the language and host from its base but runs only its own test.
class EveryContentText : public EveryWindowsTexts {};

TEST_P(EveryContentText, BreaksAsTypesetAndShowsWholeInItsWindowWithTheLongestNames) {
    std::vector<WindowTextFault> faults;
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    // Goes straight to the content and names no window size, unlike the sweeps above, so the lines
    // are broken in the window as the host opened it.
    commands["sweep"] = {"", "", [&](Playtest& test, Arguments&) { faults = SweepContentTexts(test); }};
    std::ostringstream out;
    Playtest(host_, commands, out, 1).Run(CreateApplication(), "scene midgame\nsweep\n");
    for (const WindowTextFault& fault : faults) {
        // Any other kind that the sweep returns is dropped without a word, so a new kind of fault
        // has to be added to IsContentFault before this test can fail on it.
        if (IsContentFault(fault)) ADD_FAILURE() << Describe(fault);
    }
}

INSTANTIATE_TEST_SUITE_P(In, EveryContentText, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

// The base suite needs its own instantiation beside those of the suites derived from it, with the
// language alone as the name of each test.
INSTANTIATE_TEST_SUITE_P(In, EveryWindowsTexts, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
