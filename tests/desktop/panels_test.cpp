/*
 * Opens the device's dialogs, text and language panels and toasts, plays the player with posted
 * keys, clicks and typed text, and checks the answers. ShowDialog returns only once the dialog is
 * answered, so a test first installs a panel operator, a callback that runs while the dialog is
 * open and posts the input that ends it. The text and language panels do not block: a test starts
 * one, runs frames, posts input, and asks whether the panel has finished before it reads the
 * result. What is shown is checked through the overlay's lists of buttons and texts, or through
 * exact colors in a bitmap of the window.
 */
#include <imgui.h>

#include "core/text/jstring.h"
#include "desktop/ui/widgets.h"
#include "host/input.h"
#include "host/plugin.h"
#include "support/form_app.h"
#include "support/host_test.h"
#include "text/language.h"
#include "text/phrase_breaks.h"

namespace morvo::test {
namespace {

using host::Plugin;
namespace key = host::key;

class PanelsTest : public HostTest {
protected:
    PanelsTest() : HostTest({.pixels = true, .realPlugin = true}) {}

    // Shows a dialog to a player who presses these keys.
    int Ask(int type, std::vector<int> keys, const std::vector<String>& labels = {}) {
        // The exchange empties `keys` on the operator's first call, so the presses are posted
        // once, and later calls loop over nothing. The operator must be set before ShowDialog,
        // which does not return until it has an answer.
        host_.GetStage().SetPanelOperator([&] {
            for (int code : std::exchange(keys, {})) {
                for (bool down : {true, false}) Post(desktop::KeyEvent{code, down});
            }
        });
        return device_.ShowDialog(type, u"Title", u"A message", labels);
    }

    // Shows a dialog to a player who clicks its `index`th button.
    int AskByClick(int type, int index) {
        // The flag lives in the lambda itself, hence `mutable`. The first call finds it false and
        // clicks; the later ones return at once, so a dialog that stays open for another frame
        // gets no second click.
        host_.GetStage().SetPanelOperator([&, clicked = false]() mutable {
            if (std::exchange(clicked, true)) return;
            // The buttons are looked up inside the operator because they exist only while the
            // dialog is open. The button is copied out, as the vector that Buttons returns is gone
            // at the end of the statement. An index with no button makes at() throw.
            const desktop::ShownButton button = Buttons().at(index);
            for (auto kind : {desktop::PointerEvent::DOWN, desktop::PointerEvent::UP}) {
                Post(desktop::PointerEvent{kind, button.left + button.width / 2, button.top + button.height / 2});
            }
        });
        return device_.ShowDialog(type, u"Title", u"A message", {});
    }

    std::vector<desktop::ShownButton> Buttons() { return host_.GetStage().GetOverlay().GetButtons(); }

    // Clicks the open panel's `index`th button, and lets the panel settle in what follows: a page of another height
    // takes a frame to find it.
    void Click(int index) {
        // Taken by value before the tap, since the click may turn the page or close the panel, and
        // the list of buttons changes with it.
        const desktop::ShownButton button = Buttons().at(index);
        Tap(button.left + button.width / 2, button.top + button.height / 2);
        RunFrames(2);
    }

    void Type(const String& text) {
        Post(desktop::TextEvent{text});
        RunFrames(2);
    }

    // A point inside the accented button, near the left edge of the yellow plate that it sits on.
    std::optional<desktop::Size> FindHighlight() {
        const host::Bitmap window = host_.GetStage().ReadWindow();
        // Columns are the outer loop, so the first match is the topmost yellow pixel of the
        // leftmost column that has one. Four pixels right and down of it lies the point to click.
        // The Size that comes back holds a position: width is x and height is y.
        for (int x = 0; x < window.width; ++x) {
            for (int y = 0; y < window.height; ++y) {
                if (window.FromTop(x, y) == host::Pixel{255, 226, 122, 255}) return desktop::Size{x + 4, y + 4};
            }
        }
        return std::nullopt;
    }

    Plugin& device_ = host_.GetPlugin();
};

TEST_F(PanelsTest, ADialogBlocksUntilAKeyAnswersIt) {
    EXPECT_EQ(Ask(Plugin::DIALOG_ERROR, {key::RETURN}), Plugin::BUTTON_OK);
    // A question with a No opens on it, so the arrows count from there: LEFT reaches Yes in a
    // question of two buttons, and RIGHT reaches Cancel in one of three.
    EXPECT_EQ(Ask(Plugin::DIALOG_YESNO, {key::LEFT, key::RETURN}), Plugin::BUTTON_YES);
    EXPECT_EQ(Ask(Plugin::DIALOG_YESNO, {key::ESCAPE}), Plugin::BUTTON_NO);
    EXPECT_EQ(Ask(Plugin::DIALOG_YESNOCANCEL, {key::RIGHT, key::SPACE}), Plugin::BUTTON_CANCEL);
    // The second LEFT finds the selection on Yes already and leaves it there. If the selection
    // wrapped round, the answer would be Cancel.
    EXPECT_EQ(Ask(Plugin::DIALOG_YESNOCANCEL, {key::LEFT, key::LEFT, key::SPACE}), Plugin::BUTTON_YES);
    // Five dialogs have opened and closed by now, and the engine has not run one frame: a dialog
    // draws and takes input without letting the game advance.
    EXPECT_EQ(host_.GetEngine().GetFrameCount(), 0);
}

// A player who holds the phone's "#" as a message closes asks for what follows it, such as the support screen after an
// error at the start: the key is still held for the game once the message has gone, until it is let go. The key that
// closed the message is not, nor is a "#" let go before it closed.
TEST_F(PanelsTest, AHashHeldAsAMessageClosesIsStillHeldForTheGame) {
    // A reference to the live state, not a copy, so each check below sees the keys as they stand
    // at that moment.
    const desktop::InputState& input = host_.GetStage().GetInput();
    for (const int hash : {key::KEYPAD_DIVIDE, key::HASH}) {
        for (const bool letGoFirst : {false, true}) {
            host_.GetStage().SetPanelOperator([&, done = false]() mutable {
                if (std::exchange(done, true)) return;
                Post(desktop::KeyEvent{hash, true});
                if (letGoFirst) Post(desktop::KeyEvent{hash, false});
                // Only the press is posted. The message closes on it, so RETURN is physically down
                // when ShowDialog returns, and the checks below can tell that the game does not
                // see it as held.
                Post(desktop::KeyEvent{key::RETURN, true});
            });
            EXPECT_EQ(device_.ShowDialog(Plugin::DIALOG_INFO, u"Error", u"The game cannot go on.", {}),
                      Plugin::BUTTON_OK);
            EXPECT_EQ(input.IsKeyHeld(hash), !letGoFirst) << hash << " as the message closes";
            EXPECT_FALSE(input.IsKeyHeld(key::RETURN));
            RunFrames(2);
            EXPECT_EQ(input.IsKeyHeld(hash), !letGoFirst) << hash << " in the frames that follow";
            EXPECT_FALSE(input.IsKeyHeld(key::RETURN));
            // Both keys are let go before the next round, as the four rounds share one stage and a
            // key left down would carry over into the next one's checks.
            Post(desktop::KeyEvent{key::RETURN, false});
            Post(desktop::KeyEvent{hash, false});
            RunFrames(1);
            EXPECT_FALSE(input.IsKeyHeld(hash));
        }
    }
}

// Each question that the game puts to the device, as its caller puts it, and the answer that a hasty Enter gives.
TEST_F(PanelsTest, EveryQuestionOpensOnTheAnswerThatKeepsWhatIsAtStake) {
    struct Question {
        const char* what;
        int type;
        std::vector<String> labels;
        // The button that must answer when Enter is the first key pressed, which is the one the
        // dialog opens on.
        int onEnter;
    };
    const Question questions[] = {
        {"quit the game (Escape in any screen, the window's close button)",
         Plugin::DIALOG_YESNO,
         {},
         Plugin::BUTTON_NO},
        {"replace the saves with the test data", Plugin::DIALOG_YESNO, {}, Plugin::BUTTON_NO},
        {"share a downloaded language pack", Plugin::DIALOG_YESNO, {}, Plugin::BUTTON_NO},
        {"open the folder of a recorded replay", Plugin::DIALOG_YESNO, {}, Plugin::BUTTON_NO},
        {"send a save to support, or try a transfer again", Plugin::DIALOG_YESNO, {u"Yes", u"No"}, Plugin::BUTTON_NO},
        {"try a failed connection again", Plugin::DIALOG_YESNO, {u"Retry", u"Cancel"}, Plugin::BUTTON_NO},
        // Its third button restores the account's save over the one on the device.
        {"restore a save from the account", Plugin::DIALOG_YESNOCANCEL, {u"Code", u"No", u"Yes"}, Plugin::BUTTON_NO},
        {"connect to the production server", Plugin::DIALOG_YESNOCANCEL, {}, Plugin::BUTTON_NO},
        {"an error", Plugin::DIALOG_ERROR, {}, Plugin::BUTTON_OK},
        {"a notice", Plugin::DIALOG_INFO, {u"OK"}, Plugin::BUTTON_OK},
    };
    for (const Question& question : questions) {
        // Both Enter keys are tried on each question, with its own labels. The answer follows the
        // button's place and not its label: with Code, No and Yes, the button labelled Yes is the
        // one that returns BUTTON_CANCEL.
        EXPECT_EQ(Ask(question.type, {key::RETURN}, question.labels), question.onEnter) << question.what;
        EXPECT_EQ(Ask(question.type, {key::KEYPAD_ENTER}, question.labels), question.onEnter) << question.what;
    }
}

TEST_F(PanelsTest, AClickOnEachButtonOfADialogIsItsAnswer) {
    // The answers stand in the order in which the overlay lists the buttons, as the position in
    // the list is the index that AskByClick clicks.
    const std::pair<int, std::vector<int>> dialogs[] = {
        {Plugin::DIALOG_INFO, {Plugin::BUTTON_OK}},
        {Plugin::DIALOG_YESNO, {Plugin::BUTTON_YES, Plugin::BUTTON_NO}},
        {Plugin::DIALOG_YESNOCANCEL, {Plugin::BUTTON_YES, Plugin::BUTTON_NO, Plugin::BUTTON_CANCEL}},
    };
    for (const auto& [type, answers] : dialogs) {
        for (int i = 0; i < std::ssize(answers); ++i) EXPECT_EQ(AskByClick(type, i), answers[i]) << type << ", " << i;
    }
}

TEST_F(PanelsTest, AQuestionIsFramedAsTheGamesWindowsWithItsNoOnTheHighlight) {
    // The bitmap also serves as the operator's state: while it is empty the dialog is still to be
    // captured, and once it has pixels the next call posts Escape. The picture must be taken
    // inside the operator, because the dialog is gone when ShowDialog returns.
    host::Bitmap shown;
    host_.GetStage().SetPanelOperator([&] {
        if (!shown.pixels.empty()) return Post(desktop::KeyEvent{key::ESCAPE, true});
        shown = host_.GetStage().ReadWindow();
    });
    device_.ShowDialog(Plugin::DIALOG_YESNO, u"Confirm", u"Quit the game?", {});

    // Gives the column of each matching pixel, so a column appears once for each match in it. An
    // empty result means that the color is nowhere in the window.
    const auto findAll = [&](host::Pixel color) {
        std::vector<int> columns;
        for (int x = 0; x < shown.width; ++x) {
            for (int y = 0; y < shown.height; ++y) {
                if (shown.FromTop(x, y) == color) columns.push_back(x);
            }
        }
        return columns;
    };
    EXPECT_FALSE(findAll({0, 51, 76, 255}).empty()) << "the outline of the title bar";
    EXPECT_FALSE(findAll({249, 237, 208, 255}).empty()) << "the cream of the window";
    EXPECT_FALSE(findAll({255, 253, 246, 255}).empty()) << "the sheet of the message";
    const std::vector<int> highlight = findAll({255, 226, 122, 255});
    // This must stop the test, as the smallest element of an empty list cannot be read.
    ASSERT_FALSE(highlight.empty());
    // The leftmost yellow pixel is already past the middle, so the whole highlight lies in the
    // right half, where No stands.
    EXPECT_GT(*std::ranges::min_element(highlight), shown.width / 2) << "the highlight is under the right-hand No";
}

TEST_F(PanelsTest, ClosingTheWindowCancelsADialog) {
    host_.GetStage().SetPanelOperator([&] { Post(desktop::CloseEvent{}); });
    EXPECT_EQ(device_.ShowDialog(Plugin::DIALOG_YESNOCANCEL, u"", u"", {}), Plugin::BUTTON_CANCEL);
    // The close request answers the dialog and is not used up by it: the next run of frames
    // reports that the application is to end.
    EXPECT_FALSE(RunFrames());
}

// A dialog holds the game up but not the window: after a resize it is drawn and clicked at the window's new size,
// over the game's last frame in its own shape and inside it.
TEST_F(PanelsTest, ADialogFollowsAResizeOfTheWindowAtOnce) {
    constexpr desktop::Size WIDE{900, 500};
    constexpr host::Pixel GAME{0, 128, 0, 255};
    // The last frame of the game is one flat green, so that it can be told from both the dialog
    // and the black around it.
    PaintFrame([&] { host_.GetStage().GetDevice().Clear({.color = host::ToColor(GAME)}); });

    host::Bitmap shown;
    std::optional<desktop::Size> no;
    int frame = 0;
    host_.GetStage().SetPanelOperator([&] {
        // One step for each call. The resize comes a call before the picture, so that the dialog
        // has been drawn at the new size, and the press and the release of the click come in
        // separate calls too.
        switch (frame++) {
            case 0: return Post(desktop::ResizeEvent{WIDE});
            case 1:
                shown = host_.GetStage().ReadWindow();
                no = FindHighlight();
                return;
            case 2:
                // With no highlight found there is nothing to click. These steps then pass idle
                // and the Escape of the last case ends the dialog, so the test fails at its checks
                // instead of waiting without end. The factor 1.0f turns the whole coordinates into
                // floats, which the braces would otherwise refuse as narrowing.
                if (no)
                    return Post(
                        desktop::PointerEvent{desktop::PointerEvent::DOWN, 1.0f * no->width, 1.0f * no->height});
                return;
            case 3:
                if (no)
                    return Post(desktop::PointerEvent{desktop::PointerEvent::UP, 1.0f * no->width, 1.0f * no->height});
                return;
            default: return Post(desktop::KeyEvent{key::ESCAPE, true});
        }
    });
    EXPECT_EQ(device_.ShowDialog(Plugin::DIALOG_YESNOCANCEL, u"Confirm", u"Quit the game?", {}), Plugin::BUTTON_NO);

    // The loops below read pixels up to the bounds of WIDE, so a picture of another size has to
    // stop the test here.
    ASSERT_EQ((desktop::Size{shown.width, shown.height}), WIDE);
    EXPECT_THAT(shown.FromTop(WIDE.width / 2, 2), PixelNear(GAME)) << "the game's frame, above the dialog";
    // Escape could also have ended the dialog, so the answer alone does not prove the click; this
    // shows that there was a button to click.
    EXPECT_TRUE(no) << "the highlighted No, which the click answered";

    // The dialog stands on the game's frame, as the game's own windows do, and leaves the black beside it black.
    constexpr host::Pixel BLACK{0, 0, 0, 255};
    // Counts the black columns from the left edge along a row above the dialog, up to the first
    // pixel of the game's frame. The middle of the window bounds it.
    int frameLeft = 0;
    while (frameLeft < WIDE.width / 2 && shown.FromTop(frameLeft, 2) == BLACK) frameLeft++;
    // One black column would not do, because the scan below leaves out the column next to the
    // frame and would then look at nothing.
    ASSERT_GT(frameLeft, 1) << "black beside the game's frame";
    int lit = 0;
    for (int y = 0; y < WIDE.height; y++) {
        // The two strips mirror each other, and each leaves out the column that touches the frame.
        // If frameLeft were 100, they would cover columns 0 to 98 and 801 to 899.
        for (int x = 0; x < frameLeft - 1; x++) lit += shown.FromTop(x, y) != BLACK;
        for (int x = WIDE.width - frameLeft + 1; x < WIDE.width; x++) lit += shown.FromTop(x, y) != BLACK;
    }
    EXPECT_EQ(lit, 0) << "pixels beside the game's frame that are not black";
}

TEST_F(PanelsTest, TextEntryTakesTypingAndPasteWithoutControlCharacters) {
    // The panel opens with its text selected, so the first typing replaces "old" instead of
    // following it; the expected result has no trace of it.
    device_.StartInputPanel({.title = u"Name", .text = u"old", .mode = 2, .maxLength = 7});
    RunFrames();
    Type(u"番組x");
    PressKey(key::BACKSPACE);

    // The literal is split after \x7F because a hexadecimal escape takes in all the hex digits
    // that follow, and "cdef" would become part of it. Without its tab, newline and delete
    // character the paste is "abcdefg". Two of the seven places are taken by 番組, so only "abcde"
    // fits.
    host_.GetStage().GetWindow().SetClipboard(
        "a\tb\n\x7F"
        "cdefg");
    Post(desktop::KeyEvent{key::LEFT_CONTROL, true});
    PressKey('v');
    // Control is still down here, but an open panel keeps the keyboard to itself, so the game sees
    // no key held.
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

    // A new panel starts afresh: the cancelled result of the one before does not carry over into
    // it.
    device_.StartInputPanel({.text = u"second", .mode = 2});
    RunFrames();
    const auto button = FindHighlight();
    ASSERT_TRUE(button);
    Tap(button->width, button->height);
    EXPECT_TRUE(device_.GetInputPanelResult().confirmed);
    EXPECT_EQ(device_.GetInputPanelResult().text, u"second");

    // A frame has to be drawn without the panel before the window is read again.
    RunFrames();
    EXPECT_FALSE(FindHighlight());
}

// Characters beyond the basic plane, such as emoji, come back as they were given, typed or pasted, and each counts as
// two code units against the length.
TEST_F(PanelsTest, TextEntryKeepsEmojiAsTheyCame) {
    device_.StartInputPanel({.text = u"📺", .mode = 2, .maxLength = 7});
    RunFrames();
    // END drops the selection that the panel opens with, so that the typing follows the first
    // emoji instead of replacing it.
    PressKey(key::END);
    Type(u"TV🎬");
    host_.GetStage().GetWindow().SetClipboard("x🌟");
    Post(desktop::KeyEvent{key::LEFT_CONTROL, true});
    PressKey('v');
    Post(desktop::KeyEvent{key::LEFT_CONTROL, false});
    PressKey(key::RETURN);
    ASSERT_TRUE(device_.IsInputPanelFinish());
    // Seven units in all: two for 📺, two for TV, two for 🎬 and one for x. The 🌟 would need two
    // more and is left out whole, not cut into half a surrogate pair.
    EXPECT_EQ(device_.GetInputPanelResult().text, u"📺TV🎬x");
}

TEST_F(PanelsTest, ACharacterThatTheTypefaceLacksShowsAsTheStandIn) {
    // Returns the whole window with this text in a new panel, so two texts compare equal only if
    // they look the same to the pixel.
    const auto shown = [&](const String& text) {
        device_.StartInputPanel({.text = text, .mode = 2});
        RunFrames(2);
        return host_.GetStage().ReadWindow().pixels;
    };
    const auto standIn = shown(u"TV〓");
    EXPECT_TRUE(shown(u"TV📺") == standIn);
    EXPECT_TRUE(shown(u"TV📺\uFE0F") == standIn) << "a variation selector shows nothing";
    EXPECT_FALSE(shown(u"TV?") == standIn);
}

TEST_F(PanelsTest, AClickOnEachButtonOfTheTextPanelIsItsAnswer) {
    for (const bool confirmed : {true, false}) {
        device_.StartInputPanel({.text = u"Sunny TV", .mode = 2});
        RunFrames();
        Click(confirmed ? 0 : 1);
        ASSERT_TRUE(device_.IsInputPanelFinish());
        EXPECT_EQ(device_.GetInputPanelResult().confirmed, confirmed);
    }
}

TEST_F(PanelsTest, AClickOnEachButtonOfTheLanguagePanelIsItsAnswer) {
    using Choice = Plugin::LanguageChoice;
    // Each enum numbers the buttons of one page in the order of the overlay's list. Both count
    // from 0, so the same number means another button after the page has turned: 1 is OK on the
    // list and HELP on the pack page.
    enum OnTheList { PACK_PAGE, OK, CANCEL };
    enum OnThePackPage { DOWNLOAD, HELP, BACK, JAPANESE_TEMPLATE, ENGLISH_TEMPLATE };
    // Serves as both the location given to the panel and the detail expected from DOWNLOAD, which
    // hands it back unchanged.
    constexpr const char16_t* LOCATION = u"https://example.org/pack.csv";
    struct Clicks {
        std::vector<int> buttons;
        std::optional<Choice> result;
    };
    // The clicks that lead to each result. {PACK_PAGE, BACK, OK} clicks buttons 0, 2 and 1, and
    // still gives row 1: a visit to the pack page does not lose the chosen language.
    const Clicks cases[] = {
        {{OK}, Choice{1}},
        {{CANCEL}, std::nullopt},
        {{PACK_PAGE, BACK, OK}, Choice{1}},
        {{PACK_PAGE, DOWNLOAD}, Choice{Choice::CUSTOM_PACK, LOCATION}},
        {{PACK_PAGE, HELP}, Choice{Choice::HELP}},
        {{PACK_PAGE, JAPANESE_TEMPLATE}, Choice{Choice::TEMPLATES, u"ja"}},
        {{PACK_PAGE, ENGLISH_TEMPLATE}, Choice{Choice::TEMPLATES, u"en"}},
    };
    for (const auto& [buttons, result] : cases) {
        device_.StartLanguagePanel({.languages = {u"日本語", u"English"}, .index = 1, .customPackLocation = LOCATION});
        RunFrames();
        for (const int button : buttons) {
            // Checked before each click, so a panel that closes too early fails here, on the
            // button it was waiting for.
            ASSERT_FALSE(device_.IsLanguagePanelFinish()) << button;
            Click(button);
        }
        ASSERT_TRUE(device_.IsLanguagePanelFinish()) << buttons.back();
        const auto chosen = device_.GetLanguagePanelResult();
        // Has to stop the test on a mismatch, since `chosen` is read below on the strength of
        // `result` having a value.
        ASSERT_EQ(chosen.has_value(), result.has_value()) << buttons.back();
        if (result) {
            EXPECT_EQ(std::pair(chosen->index, chosen->detail), std::pair(result->index, result->detail));
        }
    }
}

TEST_F(PanelsTest, EscapeLeadsFromThePackPageBackToTheListAndThenCancels) {
    device_.StartLanguagePanel({.languages = {u"日本語", u"English"}, .index = 1});
    RunFrames();
    // The two pages show different numbers of buttons, so the count is enough to tell which one is
    // open.
    const std::vector<desktop::ShownButton> list = Buttons();
    Click(0);
    ASSERT_NE(Buttons().size(), list.size()) << "on the pack page";
    PressKey(key::ESCAPE);
    // The list of buttons follows what is drawn, so the page that Escape leads back to needs a
    // frame before it is counted.
    RunFrames();
    EXPECT_EQ(Buttons().size(), list.size()) << "back on the list";
    EXPECT_FALSE(device_.IsLanguagePanelFinish());
    PressKey(key::ESCAPE);
    ASSERT_TRUE(device_.IsLanguagePanelFinish());
    EXPECT_FALSE(device_.GetLanguagePanelResult());
}

TEST_F(PanelsTest, TheLanguagePanelGivesTheChosenRow) {
    device_.StartLanguagePanel({.languages = {u"日本語", u"English", u"Deutsch"}, .index = 1});
    // The panel opens on row 1, counted from 0, so one step down chooses row 2, Deutsch.
    PressKey(key::DOWN);
    PressKey(key::RETURN);
    ASSERT_TRUE(device_.IsLanguagePanelFinish());
    EXPECT_EQ(device_.GetLanguagePanelResult().value().index, 2);
}

TEST_F(PanelsTest, AToastShowsForAWhileAndTakesNoInput) {
    // The window before the toast, to be matched exactly once the toast has gone.
    const auto untouched = host_.GetStage().ReadWindow().pixels;
    device_.ShowToast(u"Saved", 0);
    Post(desktop::KeyEvent{'a', true});
    RunFrames();
    // Unlike an open panel, a toast lets the key through to the game.
    EXPECT_TRUE(host_.GetInput().IsKeyHeld('a'));
    EXPECT_FALSE(host_.GetStage().ReadWindow().pixels == untouched);

    EXPECT_TRUE(RunUntil([&] { return host_.GetStage().GetOverlay().GetTexts().empty(); }, 130));
    // Draws the window once more without the toast, so that the picture read next no longer shows
    // it.
    RunFrames();
    EXPECT_TRUE(host_.GetStage().ReadWindow().pixels == untouched);
}

// A message is cut between any two characters of Japanese, and like the game's own texts it keeps its marks off the
// edges of the lines. Measured in the panel's own font, four characters wide.
// A title of two lines makes the bar taller, so that the coral rule below it comes lower and both lines show.
TEST_F(PanelsTest, ATitleOfTwoLinesShowsWholeInATallerBar) {
    // Rows counted from the top of the window, with -1 for what was not found.
    struct Bar {
        int rule = -1;  // the first row of the coral rule
        int textTop = -1, textBottom = -1;
    };
    const auto show = [&](const String& title) {
        host::Bitmap shown;
        host_.GetStage().SetPanelOperator([&] {
            if (!shown.pixels.empty()) return Post(desktop::KeyEvent{key::ESCAPE, true});
            shown = host_.GetStage().ReadWindow();
        });
        device_.ShowDialog(Plugin::DIALOG_INFO, title, u"A message", {});
        Bar bar;
        // The scan ends with the row where the rule is found, so text colors further down, in the
        // rest of the dialog, do not count as the title. textTop keeps the first row with the
        // title's color, and textBottom is overwritten until the last.
        for (int y = 0; y < shown.height && bar.rule < 0; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                const host::Pixel pixel = shown.FromTop(x, y);
                if (pixel == host::Pixel{255, 154, 128, 255}) bar.rule = y;
                if (pixel == host::Pixel{245, 255, 241, 255}) {
                    if (bar.textTop < 0) bar.textTop = y;
                    bar.textBottom = y;
                }
            }
        }
        return bar;
    };
    const Bar one = show(u"Support");
    const Bar two = show(u"For support cases only.\nEnter your inquiry code.");
    ASSERT_GE(one.textTop, 0);
    ASSERT_GE(two.textTop, 0);
    // The height of the drawn letters of "Support", from the top of the S to the foot of the p,
    // without the space between lines. That is why two whole lines must come to more than twice
    // this.
    const int lineHeight = one.textBottom - one.textTop + 1;
    EXPECT_GE(two.rule - one.rule, lineHeight);
    EXPECT_GT(two.textBottom - two.textTop + 1, 2 * lineHeight) << "both lines, whole";
    EXPECT_LT(two.textBottom, two.rule);
}

TEST_F(PanelsTest, AJapaneseMessageKeepsItsMarksOffTheEdgesOfItsLines) {
    std::map<std::string, std::vector<std::string_view>> wrapped;
    std::vector<std::string_view> cutAnywhere;
    // The wrapped lines are views into these strings, so the strings have to outlive the checks at
    // the end, and the loop below must take them by reference and not by copy.
    const std::string texts[] = {"あいうえ。", "あいう「え」", "あいうえお", "あいうえかき"};
    host_.GetStage().SetPanelOperator([&] {
        // Measured inside the operator, where the panel's font is the current one. The extra unit
        // keeps a line of exactly four characters from failing to fit through rounding.
        const float width = ImGui::CalcTextSize("あいうえ").x + 1;
        for (const std::string& text : texts) wrapped[text] = desktop::WrapLines(text, width, true);
        cutAnywhere = desktop::WrapLines(texts[0], width, false);
        // Closes the dialog from within, so that ShowDialog returns. Its answer does not matter
        // here.
        host_.GetStage().GetOverlay().GetPanel()->Cancel();
    });
    device_.ShowDialog(Plugin::DIALOG_YESNO, u"確認", u"あいうえお。「かき」", {});
    using testing::ElementsAre;
    // Four characters fit, but 。 may not begin a line, so え moves down with it.
    EXPECT_THAT(wrapped["あいうえ。"], ElementsAre("あいう", "え。"));
    // The opening 「 would fit as the fourth character, but it may not end a line.
    EXPECT_THAT(wrapped["あいう「え」"], ElementsAre("あいう", "「え」"));
    // Five characters part as three and two, not four and one, so that no character is left alone
    // on the last line. With six, the first line can be full.
    EXPECT_THAT(wrapped["あいうえお"], ElementsAre("あいう", "えお"));
    EXPECT_THAT(wrapped["あいうえかき"], ElementsAre("あいうえ", "かき"));
    EXPECT_THAT(cutAnywhere, ElementsAre("あいうえ", "。")) << "what the rule would mend";
}

// A Japanese message too long for a line of the device's dialog breaks between phrases, as the game's own lines do,
// not wherever the line fills.
TEST_F(PanelsTest, AJapaneseMessageBreaksBetweenPhrases) {
    const std::string message = "データフォルダがフォルダではなくファイルのため、データを保存できません。";
    std::vector<std::string_view> lines;
    host_.GetStage().SetPanelOperator([&] {
        // Widths are given as sample text, so they follow the font. The first two end inside the
        // phrase that begins with フォルダ, where a line cut only when full would break.
        for (const char* width : {"データフォルダがフォルダ", "データフォルダがフォルダで", "データフォルダがフ"}) {
            for (const std::string_view line : desktop::WrapLines(message, ImGui::CalcTextSize(width).x + 1, true))
                lines.push_back(line);
        }
        host_.GetStage().GetOverlay().GetPanel()->Cancel();
    });
    device_.ShowDialog(Plugin::DIALOG_YESNO, u"確認", FromUtf8(message), {});
    const Array<int> phraseStarts = PhraseBreaks::Get().FindPhraseStarts(FromUtf8(message));
    // These two make sure that the loop below has something to check: a message that fitted on one
    // line at each width would pass without a single break.
    ASSERT_GT(phraseStarts.Size(), 3);
    ASSERT_GT(lines.size(), 6u);
    for (const std::string_view line : lines) {
        // The lines are views into `message`, so the difference of the pointers is the byte where
        // a line starts. Phrase starts count UTF-16 units, so the text before it is converted and
        // measured: a line that starts after データフォルダが is at byte 24 and unit 8. Unit 0 is the
        // start of the message, not a break.
        const auto at = static_cast<std::size_t>(line.data() - message.data());
        const int unit = static_cast<int>(FromUtf8(message.substr(0, at)).size());
        if (unit > 0) {
            EXPECT_TRUE(phraseStarts.Contains(unit)) << line;
        }
    }
}

// A data folder's path too long for a line of the dialog parts after a slash, as a path is read, and not in the middle
// of a name; in a Japanese message too, where no phrase of its own parts it.
TEST_F(PanelsTest, APathTooLongForALineBreaksAfterASlash) {
    const std::string path = "/home/player-with-a-long-name/.local/share/quendrast/rs/0000";
    const std::string texts[] = {"The game cannot keep its data in " + path + ", which is a folder.",
                                 path + "がファイルではなくフォルダのため、データを保存できません。"};
    int linesInThePath = 0;
    host_.GetStage().SetPanelOperator([&] {
        // Each width has room for the long folder name with its slash, and ends partway into other
        // text, so that filling the line would cut a name such as "share" or ".local".
        for (const char* width : {"player-with-a-long-name/ww", "player-with-a-long-name/.local/shar",
                                  "/home/player-with-a-long-name/.lo"}) {
            for (const bool japanese : {false, true}) {
                const std::string& text = texts[japanese];
                const std::size_t pathStart = text.find(path);
                for (const std::string_view line :
                     desktop::WrapLines(text, ImGui::CalcTextSize(width).x + 1, japanese)) {
                    const auto end = static_cast<std::size_t>(line.data() + line.size() - text.data());
                    // Keeps only the lines that end strictly inside the path. A line that ends
                    // before it, at its end or after it was broken by the rules for the text
                    // around it.
                    if (end <= pathStart || end >= pathStart + path.size()) continue;
                    linesInThePath++;
                    EXPECT_EQ(line.back(), '/') << width << ": " << line;
                }
            }
        }
        host_.GetStage().GetOverlay().GetPanel()->Cancel();
    });
    device_.ShowDialog(Plugin::DIALOG_INFO, u"Error", FromUtf8(texts[0]), {});
    // Six wrappings are made, three widths for each of two texts, and they must break the path at
    // least eight times between them, so the check on the slash cannot pass for want of breaks.
    EXPECT_GE(linesInThePath, 8);
}

// A panel's own words follow the language pack in force: the pack's where it has them, and English elsewhere.
class PanelsUnderAPackTest : public FormAppTest {
protected:
    // The assets are written here because the test boots the application afterwards. Both
    // templates give the texts the same numbers, 5 for Yes and 6 for No, and a pack refers to a
    // text by that number.
    PanelsUnderAPackTest() : FormAppTest({.pixels = true, .realPlugin = true}) {
        WriteAsset(u"Data/language_pack_format.txt", "Text,10,9");
        WriteAsset(u"Data/language_pack_template_en.txt", "5,lib.language,0-0,Yes\n6,lib.language,1-0,No\n");
        WriteAsset(u"Data/language_pack_template_ja.txt", "5,lib.language,0-0,はい\n6,lib.language,1-0,いいえ\n");
    }
};

TEST_F(PanelsUnderAPackTest, AQuestionTakesThePacksWordsWhereItHasThem) {
    Boot();
    // The pack translates text 5 alone and leaves 6 without a word of its own.
    ASSERT_TRUE(
        Language::SetLanguagePack(u"https://example.org/pack.csv", StringEx::GetBytes(u"@language,fr\n#5,Oui"), false));
    desktop::Stage& stage = host_.GetStage();
    std::vector<std::string> shown;
    stage.SetPanelOperator([&] {
        // The texts are copied before Cancel, while the dialog still shows them.
        shown = stage.GetOverlay().GetTexts();
        stage.GetOverlay().GetPanel()->Cancel();
    });
    host_.GetPlugin().ShowDialog(Plugin::DIALOG_YESNO, u"", u"?", {});
    // Yes comes from the pack, and No falls back to the English template. The dialog shows other
    // texts as well, such as its message, so the two need only be among them.
    EXPECT_THAT(shown, testing::IsSupersetOf({"Oui", "No"}));
}

}  // namespace
}  // namespace morvo::test
