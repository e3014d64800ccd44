/*
 * Checks the game's drawing helpers by painting on a few pixels and comparing them with rows of
 * letters, where each letter is a colour and a dot is the black ground. The fixture builds the
 * resources: MakeBank makes the images, and AddFrames turns sprites cut from them into an
 * animation stored in the bank. ExpectPicture then runs the drawing under test. Several tests put
 * their banks into the shared AppData, since the helpers look there for their pictures.
 */
#include "support/drawing_test.h"

#include "game/data/people/character.h"
#include "game/data/record_test.h"
#include "game/state/app_data.h"
#include "game/ui/gutil.h"
#include "game/ui/kit/map_balloon.h"
#include "text/font.h"

namespace quendrast::test {
namespace {

using namespace morvo::test;

constexpr int R = Graphics::RED, G = Graphics::LIME, B = Graphics::BLUE, W = Graphics::WHITE;

// The kit on sprites of a few pixels.
class KitDrawingTest : public DrawingTest {
protected:
    // Both lists are sized up front, so ids must stay below 100; an id without a picture keeps an
    // empty entry.
    static Ref<ResourceManager> MakeBank(const std::map<int, Picture>& images) {
        const auto bank = MakeRef<ResourceManager>();
        bank->img.Resize(100);
        bank->seb.Resize(100);
        for (const auto& [id, picture] : images) bank->img[id] = MakeImage(picture);
        return bank;
    }

    // One layer, with a sprite for each frame.
    static Ref<Seb> AddFrames(ResourceManager& bank, int id, std::vector<Sprite> frames) {
        // Cut leaves the frame number out, so each sprite gets its position in the list here. The
        // extra braces in the next line make the whole list one layer.
        for (int i = 0; i < std::ssize(frames); i++) frames[i].FrameNo = i;
        return AddSeb(bank, id, MakeSebFile(frames.size(), {frames}));
    }

    static Ref<Seb> AddSeb(ResourceManager& bank, int id, const Bytes& file) {
        bank.seb[id] = MakeRef<Seb>(file);
        // The animation finds its images through this plain pointer, so the bank has to outlive
        // the drawing.
        bank.seb[id]->SetResource(&bank);
        return bank.seb[id];
    }

    static Sprite Cut(int u, int w, int h, int x = 0) { return {.TexId = 0, .U = u, .W = w, .H = h, .X = x}; }

    AppData& game_ = AppData::GetInstance();
};

TEST_F(KitDrawingTest, NestedOutlinesAreAPixelLargerThanFramedFills) {
    // Both calls ask for 4 by 3. The outline's last lines fall on x 4 and y 3 and so cover 5 by 4
    // pixels, while the fill stays within 4 by 3.
    ExpectPicture([](Graphics& g) { GUtil::DrawRect2(g, 0, 0, 4, 3, R, G); }, {"RRRRR.", "RGGGR.", "RGGGR.", "RRRRR."});
    ExpectPicture([](Graphics& g) { GUtil::FillRect2(g, 0, 0, 4, 3, R, G); }, {"RRRR..", "RGGR..", "RRRR..", "......"});
}

TEST_F(KitDrawingTest, GaugeLooksEmptyOrFullOnlyWhenItIs) {
    // Inside its border the bar has 4 pixels. One of 1000 is far less than a pixel but still shows
    // one, and 999 shows three rather than a full bar. A value above the maximum is capped, and a
    // maximum of 0 leaves the bar empty.
    const struct {
        int value, max;
        std::string row;
    } cases[] = {{0, 1000, "WBBBBW"},    {1, 1000, "WRBBBW"},    {999, 1000, "WRRRBW"},
                 {1000, 1000, "WRRRRW"}, {2000, 1000, "WRRRRW"}, {5, 0, "WBBBBW"}};
    for (const auto& c : cases) {
        // Starting at y -1 pushes the top border out of the picture, so the single row compared is
        // the inside of the bar.
        ExpectPicture([&](Graphics& g) { GUtil::DrawFillGaugeBar(g, 0, -1, 6, 3, c.value, c.max, W, R, B); }, {c.row});
    }
}

TEST_F(KitDrawingTest, NumbersAreAnchoredWithTheirSignsAndUnits) {
    // Zero is red, one green, two blue, and every other glyph white.
    game_.resNum_ = MakeBank({{0, {"RRGGBBWW"}}});
    std::vector<Sprite> glyphs(46, Cut(6, 2, 1));
    for (int digit = 0; digit < 3; digit++) glyphs[digit] = Cut(2 * digit, 2, 1);
    AddFrames(*game_.resNum_, 0, glyphs);

    // Three digits of 2 pixels with gaps of 1 take 8 pixels, so anchoring the right edge at x 10
    // starts them at x 2.
    ExpectPicture([](Graphics& g) { GUtil::DrawNumImage(g, 0, 120, 10, 0, 1, Graphics::ANCHOR_RIGHT); },
                  {"..GG.BB.RR.."});
    ExpectPicture(
        [](Graphics& g) { GUtil::DrawNumImage(g, 0, u" ", -2, GUtil::NUM_KO, 5, 0, 0, Graphics::ANCHOR_CENTER); },
        {"...WWBBWW..."});
    // The value counts tenths: 1 is drawn as 0.1, a red zero, a white point and a green one. In
    // the next call, 1 of 20, the slash stands a row above the digits.
    ExpectPicture([](Graphics& g) { GUtil::DrawNumDotImage(g, 0, {}, 1, {}, 0, 0); }, {"RRWW.GG....."});
    ExpectPicture([](Graphics& g) { GUtil::DrawSlushNum(g, 0, 0, 1, 1, 20, Graphics::ANCHOR_LEFT); },
                  {"...WW.......", "GG....BBRR.."});
}

TEST_F(KitDrawingTest, ClippedSpriteKeepsItsPlaceAlsoWhenMirrored) {
    const auto bank = MakeBank({{0, {"RGBW"}}});
    Sprite mirrored = Cut(0, 4, 1);
    mirrored.ReverseU = 1;
    const Ref<Seb> seb = AddFrames(*bank, 0, {Cut(0, 4, 1), mirrored});
    const auto clipped = [&](int frame, Rect clip) {
        // Captures by copy, because the painting happens after `clipped` has returned and its
        // parameters are gone.
        return [=](Graphics& g) {
            g.FillRect(0, 0, 10, 2, Graphics::BLACK);
            GUtil::DrawSebScale2(g, 1, 0, seb, frame, 200, nullptr, clip);
        };
    };
    // At 200% from x 1 the four colours fill pixels 1 to 8, two each. A clip from x 3 removes the
    // first colour without shifting the others; in the mirrored frame that first colour is white.
    ExpectPicture(clipped(0, {3, 0, 9, 9}), {"...GGBBWW.", "...GGBBWW."});
    ExpectPicture(clipped(1, {3, 0, 9, 9}), {"...BBGGRR."});
    ExpectPicture(clipped(1, {0, 0, 5, 9}), {".WWBB....."});
    ExpectPicture(clipped(0, {20, 0, 5, 9}), {".........."});
}

TEST_F(KitDrawingTest, TilesAreCutAtTheEdgeAndAnEmptyTileEndsTheTiling) {
    game_.resCom_ = MakeBank({{0, {"RGB"}}});
    const Ref<Seb> seb =
        AddFrames(*game_.resCom_, RESCOM_GAUGE_SEISAKUTYUU, {Cut(0, 1, 1), Cut(1, 2, 1), Cut(0, 1, 1), Cut(0, 0, 0)});
    // A width of 5 takes two whole tiles of 2 pixels and half of a third.
    ExpectPicture([&](Graphics& g) { GUtil::DrawSebRepeat(g, 0, 0, seb, 1, 0, 5, -1); }, {"GBGBG."});
    ExpectPicture(
        [&](Graphics& g) {
            // An empty tile never advances the position, so the tiling has to stop by itself and
            // leave the white row untouched.
            g.FillRect(0, 0, 6, 1, W);
            GUtil::DrawSebRepeat(g, 0, 0, seb, 3, 0, 5, 5);
            AppData::DrawSebRepeat(g, game_.resCom_, 0, 0, RESCOM_GAUGE_SEISAKUTYUU, 3, 5, 5);
        },
        {"WWWWWW"});
    for (const int max : {0, 10}) {
        ExpectPicture([&](Graphics& g) { GUtil::DrawGaugeSeisaku(g, 0, 0, 8, 5, max, 1); }, {"RBGBGBGR."});
    }
}

TEST_F(KitDrawingTest, OutlineRingsTheShapeWithoutDrawingIt) {
    const Ref<Image> image = MakeImage({"RR", "R "});
    ExpectPicture(
        [&](Graphics& g) {
            // The image's own three pixels stay blue, which shows that only the ring is drawn. The
            // ring includes the diagonal neighbours and the see-through corner.
            g.FillRect(0, 0, 5, 4, B);
            game_.DrawOutline(g, 1, 1, image, 0, 0, 2, 2, 1, G);
        },
        {"GGGGB", "GBBGB", "GBGGB", "GGGBB"});
}

TEST_F(KitDrawingTest, PersonWearsTheirOwnHeadAndTheGivenCostume) {
    // The head is red with its mouth shut, and green with it open.
    game_.resHead_ = MakeBank({{1, {std::string(32, 'R') + std::string(32, 'G')}}});
    game_.resBody_ = MakeBank({{11, {"B"}}, {12, {"Y"}}, {13, {"W"}}});
    // The layers lie side by side, one pixel each. Their image numbers are placeholders that
    // DrawHuman exchanges: 0 for the head, 10 for the costume and 3 for the hat.
    const auto layer = [](int image, int x) { return std::vector<Sprite>{{.TexId = image, .W = 1, .H = 1, .X = x}}; };
    AddSeb(*game_.resBody_, RESBODY_FRONT, MakeSebFile(1, {layer(0, 0), layer(10, 1), layer(3, 2)}));
    game_.characters_.Load({PEOPLE.Line(u"id=0 head=1 body=11"), PEOPLE.Line(u"id=1 head=1 body=-1")});
    const auto person = [&](int chara, int costume, int hat, int flag) {
        return [=, this](Graphics& g) {
            game_.DrawHuman(g, 0, 0, RESBODY_FRONT, 0, chara, costume, hat, flag, -1, 100, std::nullopt, true);
        };
    };
    // A costume of -1 means the person's own body, here 11. Person 1 has no body of their own, and
    // so stays without one even when costume 12 is given.
    ExpectPicture(person(0, -1, -1, 0), {"RB."});
    ExpectPicture(person(0, 12, 13, GOBJPFLAG_MOUTH_OPEN), {"GYW"});
    ExpectPicture(person(1, 12, -1, 0), {"R.."});
}

// "どきどき" comes twice: as a remark pointing at its speaker, and as a feeling that floats over the head with no tail.
TEST_F(KitDrawingTest, OnlyTheBalloonsWithATailReachDownToTheirSpeaker) {
    const auto bottom = [](int id) {
        return MapBalloon::Numbered(0, 0, id, 0)->balloon.GetBounds(Font(), 0, 0).bottom;
    };
    // The two remarks must have the same text, so that the difference in their boxes can only come
    // from the tail.
    ASSERT_EQ(FUKIDASHITEXT[FUKIDASHI_NT_DOKIDOKI], FUKIDASHITEXT[FUKIDASHI_DOKIDOKI]);
    EXPECT_EQ(bottom(FUKIDASHI_DOKIDOKI), 0);
    EXPECT_LT(bottom(FUKIDASHI_NT_DOKIDOKI), 0);
    EXPECT_EQ(bottom(FUKIDASHI_KANSEI), 0);
}

}  // namespace
}  // namespace quendrast::test
