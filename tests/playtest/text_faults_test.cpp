#include "game/application.h"
#include "game/screens/subwindow/sub_form.h"
#include "playtest/game_commands.h"
#include "playtest/playtest.h"
#include "playtest/text_overlaps.h"
#include "playtest/windows/commands.h"
#include "support/host_test.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::DrawnText;
using morvo::host::ClipRect;

constexpr int SCREEN_WIDTH = 480;
constexpr int SCREEN_HEIGHT = 720;
constexpr ClipRect WHOLE_SCREEN{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};

// A text whose ink is the box given, as the layout's box holds it with a little room.
DrawnText Text(const char16_t* text, ClipRect ink, ClipRect clip = WHOLE_SCREEN) {
    return {.text = text,
            .x = static_cast<float>(ink.left - 1),
            .y = static_cast<float>(ink.top - 2),
            .width = static_cast<float>(ink.width + 2),
            .height = static_cast<float>(ink.height + 4),
            .clip = clip,
            .ink = ink};
}

struct Case {
    const char* name;
    std::vector<DrawnText> texts;
    std::vector<std::string> faults;  // as `Describe` begins them
};

TEST(TextFaults, AreTextsOverTextsAndTextsCut) {
    const ClipRect row{10, 100, 200, 20};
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
    };
    for (const Case& test : cases) {
        std::vector<std::string> found;
        for (const TextFault& fault : FindTextFaults(test.texts, SCREEN_WIDTH, SCREEN_HEIGHT)) {
            found.push_back(Describe(fault));
        }
        ASSERT_EQ(found.size(), test.faults.size()) << test.name << ": " << testing::PrintToString(found);
        for (std::size_t i = 0; i < found.size(); i++)
            EXPECT_THAT(found[i], testing::StartsWith(test.faults[i])) << test.name;
    }
}

// The windows whose selected row shows a balloon in a smaller font above itself, pointing at it as a tooltip does:
// it covers the row before, which shows whole again as soon as another row is chosen. Nothing else is meant: the words
// that blink take turns rather than overlap, and the reveals, slides and scrolls are over by the time the sweep looks.
const std::map<int, const char*> BALLOON_OVER_ROW_BEFORE{
    {SubForm::TYPE_TALENT_SELECT_LIST, "the selected talent's fit with the genre and the theme"},
    {SubForm::TYPE_ZISSEKI_LIST, "the selected goal's progress"},
};

bool IsMeant(const WindowTextFault& fault) {
    return fault.fault.kind == TextFault::Kind::Covers && BALLOON_OVER_ROW_BEFORE.contains(fault.type) &&
           fault.fault.text.height < fault.fault.other.height;
}

class EveryWindowsTexts : public morvo::test::HostTest, public testing::WithParamInterface<const char*> {
protected:
    EveryWindowsTexts() : HostTest({.locale = GetParam(), .realPack = true, .realPlugin = true}) {}
};

TEST_P(EveryWindowsTexts, NeitherCoverEachOtherNorAreCut) {
    std::vector<WindowTextFault> faults;
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    commands["sweep"] = {"", "", [&](Playtest& test, Arguments&) {
                             faults = SweepTextFaults(test, {"480x720", "420x760"});
                         }};
    std::ostringstream out;
    Playtest(host_, commands, out, 1).Run(CreateApplication(), "scene midgame\nsweep\n");
    for (const WindowTextFault& fault : faults) {
        if (!IsMeant(fault)) ADD_FAILURE() << Describe(fault);
    }
}

INSTANTIATE_TEST_SUITE_P(In, EveryWindowsTexts, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
