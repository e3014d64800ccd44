#include "host/input.h"
#include "host/plugin.h"
#include "support/host_test.h"

namespace morvo::test {
namespace {

using host::Plugin;
namespace key = host::key;

class PanelsTest : public HostTest {
protected:
    PanelsTest() : HostTest({.pixels = true, .realPlugin = true}) {}

    // Shows a dialog to a player who presses these keys.
    int Ask(int type, std::vector<int> keys) {
        host_.GetStage().SetPanelOperator([&] {
            for (int code : std::exchange(keys, {})) {
                for (bool down : {true, false}) Post(desktop::KeyEvent{code, down});
            }
        });
        return device_.ShowDialog(type, u"Title", u"A message", {});
    }

    void Type(const String& text) {
        Post(desktop::TextEvent{text});
        RunFrames(2);
    }

    // The middle of the accented button's left edge.
    std::optional<desktop::Size> FindCoral() {
        const host::Bitmap window = host_.GetStage().ReadWindow();
        for (int x = 0; x < window.width; ++x) {
            for (int y = 0; y < window.height; ++y) {
                if (window.FromTop(x, y) == host::Pixel{222, 88, 72, 255}) return desktop::Size{x + 4, y + 4};
            }
        }
        return std::nullopt;
    }

    Plugin& device_ = host_.GetPlugin();
};

TEST_F(PanelsTest, ADialogBlocksUntilAKeyAnswersIt) {
    EXPECT_EQ(Ask(Plugin::DIALOG_ERROR, {key::RETURN}), Plugin::BUTTON_OK);
    EXPECT_EQ(Ask(Plugin::DIALOG_YESNO, {key::RETURN}), Plugin::BUTTON_YES);
    EXPECT_EQ(Ask(Plugin::DIALOG_YESNO, {key::ESCAPE}), Plugin::BUTTON_NO);
    EXPECT_EQ(Ask(Plugin::DIALOG_YESNOCANCEL, {key::RIGHT, key::SPACE}), Plugin::BUTTON_NO);
    EXPECT_EQ(host_.GetEngine().GetFrameCount(), 0);
}

TEST_F(PanelsTest, ClosingTheWindowCancelsADialog) {
    host_.GetStage().SetPanelOperator([&] { Post(desktop::CloseEvent{}); });
    EXPECT_EQ(device_.ShowDialog(Plugin::DIALOG_YESNOCANCEL, u"", u"", {}), Plugin::BUTTON_CANCEL);
    EXPECT_FALSE(RunFrames());
}

TEST_F(PanelsTest, TextEntryTakesTypingAndPasteWithoutControlCharacters) {
    device_.StartInputPanel({.title = u"Name", .text = u"old", .mode = 2, .maxLength = 7});
    RunFrames();
    Type(u"番組x");
    PressKey(key::BACKSPACE);

    host_.GetStage().GetWindow().SetClipboard(
        "a\tb\n\x7F"
        "cdefg");
    Post(desktop::KeyEvent{key::LEFT_CONTROL, true});
    PressKey('v');
    EXPECT_FALSE(host_.GetInput().IsAnyKeyHeld());
    Post(desktop::KeyEvent{key::LEFT_CONTROL, false});
    EXPECT_FALSE(device_.IsInputPanelFinish());

    PressKey(key::RETURN);
    ASSERT_TRUE(device_.IsInputPanelFinish());
    EXPECT_TRUE(device_.GetInputPanelResult().confirmed);
    EXPECT_EQ(device_.GetInputPanelResult().text, u"番組abcde");
}

TEST_F(PanelsTest, AClickConfirmsAndEscapeCancels) {
    device_.StartInputPanel({.text = u"first", .mode = 2});
    RunFrames();
    PressKey(key::ESCAPE);
    ASSERT_TRUE(device_.IsInputPanelFinish());
    EXPECT_FALSE(device_.GetInputPanelResult().confirmed);

    device_.StartInputPanel({.text = u"second", .mode = 2});
    RunFrames();
    const auto button = FindCoral();
    ASSERT_TRUE(button);
    Tap(button->width, button->height);
    EXPECT_TRUE(device_.GetInputPanelResult().confirmed);
    EXPECT_EQ(device_.GetInputPanelResult().text, u"second");

    RunFrames();
    EXPECT_FALSE(FindCoral());
}

TEST_F(PanelsTest, TheLanguagePanelGivesTheChosenRow) {
    device_.StartLanguagePanel({.languages = {u"日本語", u"English", u"Deutsch"}, .index = 1});
    PressKey(key::DOWN);
    PressKey(key::RETURN);
    ASSERT_TRUE(device_.IsLanguagePanelFinish());
    EXPECT_EQ(device_.GetLanguagePanelResult().value().index, 2);
}

TEST_F(PanelsTest, AToastShowsForAWhileAndTakesNoInput) {
    const auto untouched = host_.GetStage().ReadWindow().pixels;
    device_.ShowToast(u"Saved", 0);
    Post(desktop::KeyEvent{'a', true});
    RunFrames();
    EXPECT_TRUE(host_.GetInput().IsKeyHeld('a'));
    EXPECT_FALSE(host_.GetStage().ReadWindow().pixels == untouched);

    EXPECT_TRUE(RunUntil([&] { return host_.GetStage().GetOverlay().GetTexts().empty(); }, 130));
    RunFrames();
    EXPECT_TRUE(host_.GetStage().ReadWindow().pixels == untouched);
}

}  // namespace
}  // namespace morvo::test
