/*
 * Runs short scripts against a toy application and checks the text that they print or the failure
 * that ends them. A key, a tap or an answered dialog changes the application's one line of news,
 * which a repaint draws, so a later script line can read the effect back from the screen. Each
 * script gets a new application, so no news carries over.
 */
#include "playtest/playtest.h"

#include <filesystem>

#include "host/image_codec.h"
#include "host/input.h"
#include "support/full_disk.h"
#include "support/host_test.h"

namespace quendrast::playtest {
namespace {

using namespace morvo;
using testing::HasSubstr;

// A tiny application with one key for each thing that a script has to cope with.
class Toy : public host::Application {
public:
    void HostCreate() override {}
    void HostStart() override {}

    void HostUpdate() override {
        const host::Input& input = host::Get().GetInput();
        host::Plugin& device = host::Get().GetPlugin();
        // The call returns only once the dialog is answered, so the script's `expect Sure?` and
        // `answer 2` run while this update is still under way, and the news changes after them.
        if (input.DidKeyGoDown('d')) news_ = Concat(u"answer ", device.ShowDialog(3, u"Question", u"Sure?", {}));
        if (input.DidKeyGoDown('t')) news_ = u"name " + device.ShowInputPanel({.mode = 2}).text;
        if (input.DidKeyGoDown('f')) Faults::Note(u"a loose wire");
        if (input.DidKeyGoDown('q')) host::Get().GetEngine().Quit();
    }

    void HostPaint(host::PaintEvent event) override {
        if (event == host::PaintEvent::PointerUp) {
            const host::Touch touch = host::Get().GetInput().GetTouches().at(0);
            news_ = Concat(u"tap ", touch.x, u" ", touch.y);
        }
        if (event != host::PaintEvent::Repaint) return;

        // An outlined text in two pieces, and the news.
        for (float offset : {-2, 2, 0}) {
            // The three passes overlap, with the unshifted one last, and the line is split in two,
            // yet `texts` must report a single `New Game` for these six draws.
            Label(u"New ", 100 + offset, 20 + offset);
            Label(u"Game", 140 + offset, 20 + offset);
        }
        Label(news_, 0, 200);
    }

private:
    static void Label(const String& text, float x, float y) {
        host::Get().GetFonts().DrawLabel(text, x, y, {.size = 20, .color = {}}, std::nullopt);
    }

    String news_ = u"nothing";
};

class PlaytestTest : public test::HostTest {
protected:
    PlaytestTest() : HostTest({.pixels = true, .realPlugin = true}) {}

    // What the script printed, or its failure.
    std::string Play(const std::string& script) {
        CommandTable commands;
        AddHostCommands(commands);
        std::ostringstream out;
        // A failure replaces whatever the script had printed. Restart is not caught here and
        // reaches the caller, which the monkey's test relies on.
        try {
            Playtest(host_, commands, out, 1).Run(std::make_shared<Toy>(), script);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return out.str();
    }
};

TEST_F(PlaytestTest, ReadsAndTapsTextsAsAPlayerSeesThem) {
    const String shot = host_.GetFiles().GetDataPath() + u"/shot.png";
    // Touches measure y from the opposite edge to labels, hence a tap at 690 for a label drawn at
    // 20.
    EXPECT_EQ(Play("# a comment\nwait 1\ntexts\ntap-text Game\ntexts\nshot " + ToUtf8(shot)),
              "New Game\nnothing\nNew Game\ntap 160 690\n");
    EXPECT_TRUE(host_.GetImageCodec().Decode(host_.GetFiles().Read(shot).value())->pixels == ReadScreen().pixels);
}

TEST_F(PlaytestTest, TheNextLinesRunInsideABlockingDialog) {
    EXPECT_THAT(Play("key d\nexpect Sure?\nanswer 2\nexpect answer 8\nkey t\ntype 番組\nexpect name 番組\nstatus"),
                testing::StartsWith("{\"frames\": 6, \"draw_calls\": 1, \"frame_ms\": "));
}

TEST_F(PlaytestTest, ExpectedFaultsAreForgivenBeforeOrAfter) {
    // `loose` and `wire` each match a part of `a loose wire`; the empty result means that neither
    // fault ended the run.
    EXPECT_EQ(Play("expect-fault loose\nkey f\nkey f\nexpect-fault wire\nwait 1"), "");
}

TEST_F(PlaytestTest, TheMonkeyAsksForANewStartWhenTheGameQuits) {
    try {
        Play("key q\n\nmonkey 50\nstatus");
        FAIL();
    } catch (const Restart& restart) {
        EXPECT_EQ(restart.script, "\n\nmonkey 49\nstatus\n");
    }
}

// A file that the script writes and that cannot take what it is given ends the run at that line, rather than lose
// the rest of it without a word.
TEST_F(PlaytestTest, AFileThatCannotBeWrittenEndsTheRun) {
    const std::string folder = ToUtf8(host_.GetFiles().GetDataPath());
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/read.txt";
    const morvo::test::FullDisk full(4);
    EXPECT_THAT(Play("read-along " + file + "\ntap 0 0\nwait 1"), HasSubstr("line 2 (tap 0 0): cannot write " + file));
}

class FailingScriptTest : public PlaytestTest,
                          public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(FailingScriptTest, NamesItsLine) { EXPECT_THAT(Play(GetParam().first), HasSubstr(GetParam().second)); }

constexpr std::pair<const char*, const char*> FAILING_SCRIPTS[] = {
    {"wait 1\n\ndance", "line 3 (dance): there is no such command"},
    {"wait soon", "line 1 (wait soon): 'soon' is not a number"},
    {"wait 1\nexpect Old Game", "line 2 (expect Old Game): no text"},
    {"key f\nwait 1", "line 1 (key f): fault: a loose wire"},
    {"expect-fault wire\nwait 1", "line 1 (expect-fault wire): no such fault"},
    {"key d\nwait 1", "line 2 (wait 1): the dialog 'Question' is open: Sure?"},
    {"key d", "line 1 (key d): the dialog 'Question' is open"},
    {"key q\nwait 1", "line 2 (wait 1): the game has quit"},
};

INSTANTIATE_TEST_SUITE_P(Playtest, FailingScriptTest, testing::ValuesIn(FAILING_SCRIPTS),
                         [](const auto& script) { return std::to_string(script.index); });

}  // namespace
}  // namespace quendrast::playtest
