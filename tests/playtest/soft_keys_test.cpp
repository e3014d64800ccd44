#include <functional>
#include <iostream>

#include "desktop/window/events.h"
#include "game/data/programmes/topic_data.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/game_pad.h"
#include "game/screens/surfaces/touch_effect.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/save/save_box.h"
#include "game/ui/form_manager.h"
#include "host/input.h"
#include "playtest/key_names.h"
#include "playtest/played_game_test.h"
#include "playtest/screens.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::PointerEvent;
namespace key = host::key;

constexpr int FRAME_MS = 50;  // at 20 frames a second

class SoftKeyTest : public PlayedGameTest {
protected:
    // Where the player sees a text of the game, in window pixels.
    morvo::PointF FindText(const std::string& text) {
        for (const auto& drawn : test_.GetGameTexts()) {
            if (drawn.text == FromUtf8(text)) return {drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
        }
        ADD_FAILURE() << "no text '" << text << "' on the screen";
        return {};
    }

    void Post(PointerEvent::Kind kind, morvo::PointF at) {
        test_.GetHost().GetStage().Post(PointerEvent{kind, at.X, at.Y});
        test_.RunFrames(1);
    }

    // Where the studio's soft key is, in the window's own pixels.
    morvo::PointF FindSoftKey(int key) {
        GamePad& pad = GamePad::GetInstance();
        const Ref<TouchComponent> area = pad.GetComponentId(key == KEY_SOFT1 ? GamePad::ID_SOFT1 : GamePad::ID_SOFT2);
        if (!area) {
            ADD_FAILURE() << "the pad shows no soft key " << key;
            return {};
        }
        const Point at = pad.LocalTouchToScreen(area->x + area->width / 2, area->y + area->height / 2);
        const host::Screen& screen = host_.GetScreen();
        return {static_cast<float>(at.X) * screen.GetNativeWidth() / screen.GetWidth(),
                static_cast<float>(at.Y) * screen.GetNativeHeight() / screen.GetHeight()};
    }

    // The studio sees a press of Save go down, and then a window opens before the release.
    void PressSaveAsAWindowOpens(morvo::PointF save) {
        Post(PointerEvent::DOWN, save);
        test_.RunFrames(1);
        Screen().Push(u"A word from the secretary.");
        test_.RunFrames(1);
        Post(PointerEvent::UP, save);
        test_.RunFrames(5);
    }

    static int GetTopWindowType() {
        const Ref<SubForm> window = RefCast<SubForm>(FormManager::GetInstance().GetTopForm());
        return window ? window->type_ : -1;
    }
};

// The studio's clock may open a window between the press of a soft key and its release. The press was meant for the
// studio, so it is not lost: the studio acts on it once the window has gone.
TEST_F(SoftKeyTest, ASaveThatAWindowCutShortOpensTheSaveWindowAfterIt) {
    Play("new-game\nscene midgame\nwait 5");
    ASSERT_TRUE(IsSettledOn("studio"));
    const morvo::PointF save = FindText("Save");

    PressSaveAsAWindowOpens(save);
    EXPECT_EQ(GetTopWindowType(), SubForm::TYPE_DIALOG) << "the window does not act on the press";

    Press(key::RETURN);
    test_.RunFrames(10);
    EXPECT_EQ(GetTopWindowType(), SubForm::TYPE_SAVE);
}

// Kept, a Save saves once the studio is on top again: after a pause that the studio makes as it comes back, and
// where it comes back without a Save of its own, the player is told that nothing was saved.
TEST_F(SoftKeyTest, AKeptSaveSavesOnceTheStudioIsBackOrSaysWhyNot) {
    Play("new-game\nscene midgame\nwait 5");
    ASSERT_TRUE(IsSettledOn("studio"));
    const morvo::PointF save = FindText("Save");
    const auto keepASave = [&] {
        test_.RunFrames(20);
        PressSaveAsAWindowOpens(save);
        ASSERT_EQ(GetTopWindowType(), SubForm::TYPE_DIALOG);
    };
    const auto watch = [&](int wanted) {
        for (int i = 0; i < 100; i++) {
            test_.RunFrames(1);
            if (GetTopWindowType() == wanted) return true;
        }
        return false;
    };

    keepASave();
    Screen().bonusFade_ = true;
    Screen().bonusFadeFrame_ = 0;
    Press(key::RETURN);
    ASSERT_TRUE(watch(SubForm::TYPE_SAVE)) << "after the pause";
    test_.RunFrames(5);
    Press(key::RETURN);
    test_.RunUntil("the studio", [] { return GetTopWindow() == nullptr && IsSettledOn("studio"); });
    keepASave();
    Screen().ChangeState(GameForm::STATE_REMOVAL);
    Press(key::RETURN);

    ASSERT_TRUE(watch(SubForm::TYPE_DIALOG)) << "no word that the game was not saved";
    test_.RunFrames(10);
    bool told = false;
    for (const auto& drawn : test_.GetGameTexts()) told = told || drawn.text.find(u"not saved") != String::npos;
    EXPECT_TRUE(told);
}

// A frame reads a press a while after it went down: made just inside the moment and read just after it, a press of
// Save, on the key that no longer shows it, is the studio's all the same.
TEST_F(SoftKeyTest, ASavePressedInTheMomentAndReadAfterItIsKept) {
    Play("new-game\nscene midgame\nwait 5");
    const morvo::PointF save = FindText("Save");
    Canvas& canvas = Canvas::GetInstance();
    const Canvas::SoftLabel studios = canvas.GetSoftLabelL();
    Screen().Push(u"A word from the secretary.");
    test_.RunUntil("the window's labels", [&] { return canvas.GetSoftLabelL() != studios; });
    const std::int64_t shown = host_.GetEngine().GetShownNanos();
    constexpr std::int64_t NANOS_PER_MILLI = 1'000'000;
    const std::int64_t pressedAt = shown + (Canvas::SOFT_LABEL_SETTLING_MS - 10) * NANOS_PER_MILLI;
    test_.RunUntil("the press's reading",
                   [&] { return host_.GetClock().GetNanos() >= pressedAt + 2 * FRAME_MS * NANOS_PER_MILLI; });
    morvo::desktop::Stage& stage = test_.GetHost().GetStage();
    stage.Post(PointerEvent{.kind = PointerEvent::DOWN, .x = save.X, .y = save.Y, .mouse = true, .nanos = pressedAt});
    test_.RunFrames(1);
    stage.Post(PointerEvent{.kind = PointerEvent::UP, .x = save.X, .y = save.Y, .mouse = true});
    test_.RunFrames(5);
    ASSERT_EQ(GetTopWindowType(), SubForm::TYPE_DIALOG);
    Press(key::RETURN);
    bool saved = false;
    for (int i = 0; i < 40 && !saved; i++) {
        test_.RunFrames(1);
        saved = GetTopWindowType() == SubForm::TYPE_SAVE;
    }
    EXPECT_TRUE(saved);
}

// A press on a window whose soft keys the player has seen is the window's: the studio keeps nothing of it. Seen
// means for a reaction's time: a press in the first 0.3 s after Save has gone from the key is still the studio's.
TEST_F(SoftKeyTest, APressOnAWindowThatWasShownIsNotKeptForTheStudio) {
    Play("new-game\nscene midgame\nwait 5");
    const morvo::PointF save = FindText("Save");
    const Canvas::SoftLabel studios = Canvas::GetInstance().GetSoftLabelL();
    Screen().Push(u"A word from the secretary.");
    test_.RunUntil("the window's labels", [&] { return Canvas::GetInstance().GetSoftLabelL() != studios; });
    test_.RunFrames(Canvas::SOFT_LABEL_SETTLING_MS / FRAME_MS);

    Post(PointerEvent::DOWN, save);
    Post(PointerEvent::UP, save);
    test_.RunFrames(5);
    Press(key::RETURN);
    test_.RunFrames(10);
    EXPECT_TRUE(IsSettledOn("studio"));
}

// A Save kept for the studio saves once the studio is on top again, whatever windows, months and automatic saves
// come between.
class KeptSaveTest : public SoftKeyTest {
protected:
    // Plays until `down` holds in a frame and presses Save with the mouse in the next one, and lets it go once `up`
    // holds.
    void ClickSave(const std::function<bool()>& down, const std::function<bool()>& up) {
        struct Moment {
            bool pressed = false;
            bool released = false;
            morvo::PointF save;
        };
        const auto moment = std::make_shared<Moment>();
        test_.OnFrame([this, moment, down, up] {
            if (moment->released) return;
            morvo::desktop::Stage& stage = test_.GetHost().GetStage();
            const auto post = [&](PointerEvent::Kind kind) {
                stage.Post(PointerEvent{.kind = kind, .x = moment->save.X, .y = moment->save.Y, .mouse = true});
            };
            if (!moment->pressed && down()) {
                moment->save = FindSoftKey(KEY_SOFT1);
                post(PointerEvent::DOWN);
                moment->pressed = true;
            }
            if (moment->pressed && up()) {
                post(PointerEvent::UP);
                moment->released = true;
            }
        });
        player_.PlayUntil("the moment", [moment] { return moment->released; });
        test_.RunFrames(1);
    }

    // Answers every window with its select key until the studio is on top, and says whether the Save window came.
    bool SavesOnceTheStudioIsBack() {
        bool saved = false;
        const auto watch = [&](int frames) {
            for (int i = 0; i < frames; i++) {
                test_.RunFrames(1);
                saved = saved || GetTopWindowType() == SubForm::TYPE_SAVE;
            }
        };
        for (int i = 0; i < 60 && !saved; i++) {
            watch(10);
            if (saved || (GetTopWindow() == nullptr && IsSettledOn("studio"))) break;
            test_.PressKey(key::RETURN);
        }
        watch(20);
        return saved;
    }
};

bool IsCastingTalkOnTop() {
    const FormManager& forms = FormManager::GetInstance();
    const int top = forms.GetFormsNum() - 1;
    const Ref<SubForm> talk = RefCast<SubForm>(forms.GetTopForm());
    const Ref<SubForm> under = top > 0 ? RefCast<SubForm>(forms.GetForm(top - 1)) : nullptr;
    return talk && talk->type_ == SubForm::TYPE_TALK && under && under->type_ == SubForm::TYPE_TALENT_BOSYUU;
}

TEST_F(KeptSaveTest, ASaveClickedAsTheCastingTalkOpensSaves) {
    Play("new-game");
    ClickSave(IsCastingTalkOnTop, [] { return true; });
    EXPECT_TRUE(SavesOnceTheStudioIsBack());
}

TEST_F(KeptSaveTest, ASaveClickedAsTheAutomaticSaveIsWrittenSaves) {
    Play("new-game");
    const auto date = std::make_shared<int>(SaveBox{0, true}.GetDate());
    const auto written = [date] {
        const int now = SaveBox{0, true}.GetDate();
        return now != *date;
    };
    ClickSave(written, written);
    EXPECT_TRUE(SavesOnceTheStudioIsBack());
}

bool IsLevelUpOnTop() {
    const Ref<SubForm> window = RefCast<SubForm>(FormManager::GetInstance().GetTopForm());
    return window && window->type_ == SubForm::TYPE_GENRU_THEME_LEVELUP;
}

// The month changes in the second tick from now, and its automatic save is written then; the programme's genre levels
// up in the tick after.
void DueALevelUpAfterTheMonthsChange() {
    constexpr int MONTH_TICK = 2;
    constexpr int LEVEL_UP_TICK = MONTH_TICK + 1;
    constexpr int PLANNING_STEP = 20;  // making time a tick
    Bangumi& programme = *AppData::GetInstance().bangumi_;
    TopicData& genre = *programme.GetGenru();
    genre.exp_ = genre.GetNextExp() - genre.GetExpUp();
    // The first making time whose tick moves the progress on, past the planning's milestones.
    int due = programme.makingTimeMax_ * 35 / 100 + PLANNING_STEP * LEVEL_UP_TICK;
    for (;; due++) {
        programme.maikingTime_ = due - PLANNING_STEP;
        const int before = programme.GetMakingProgress();
        programme.maikingTime_ = due;
        if (programme.GetMakingProgress() > before) break;
    }
    programme.experienceTask_.Clear();
    programme.experienceTask_.Add(Array<int>{programme.GetMakingProgress(), Bangumi::EXPTASK_GENRU});
    programme.maikingTime_ = due - PLANNING_STEP * LEVEL_UP_TICK;
    sim::SaveInt(SAVEI_WEEK) = 4;
    sim::SaveInt(SAVEI_TIME) = TIME_WEEK - MONTH_TICK * FRAME_TIME;
}

// The genre's Level Up opens in the frame after the month's automatic save was written, and its first talk follows it.
TEST_F(KeptSaveTest, ASaveClickedAsALevelUpOpensAfterTheAutomaticSaveSaves) {
    Play("new-game\nplay-until planning");
    for (int i = 0; i < 60 && !(GetTopWindow() == nullptr && IsSettledOn("studio")); i++) {
        test_.PressKey(key::RETURN);
        test_.RunFrames(10);
    }
    const Bangumi& programme = *AppData::GetInstance().bangumi_;
    const int madeBefore = programme.maikingTime_;
    test_.RunUntil("the planning under way", [&] { return programme.maikingTime_ != madeBefore; });
    const int autoSavedBefore = SaveBox{0, true}.GetDate();
    const int month = sim::SaveInt(SAVEI_MONTH);

    DueALevelUpAfterTheMonthsChange();
    ClickSave(IsLevelUpOnTop, [] { return true; });
    ASSERT_NE(sim::SaveInt(SAVEI_MONTH), month);
    const int autoSaved = SaveBox{0, true}.GetDate();
    ASSERT_NE(autoSaved, autoSavedBefore) << "the automatic save came after the level up";
    EXPECT_TRUE(SavesOnceTheStudioIsBack());
}

// What a press of a soft key came to, seen from the screens.
enum class Outcome { Nothing, KeptForTheStudio, CutShort, TheWindowsKey, TheStudiosKeyAtOnce };

const char* Name(Outcome outcome) {
    switch (outcome) {
        case Outcome::Nothing: return "nothing";
        case Outcome::KeptForTheStudio: return "kept, acts once the window closes";
        case Outcome::CutShort: return "cut short, shown";
        case Outcome::TheWindowsKey: return "the window's key";
        case Outcome::TheStudiosKeyAtOnce: return "the studio's key, over the window";
    }
    return "?";
}

class SoftKeyChangeTest : public SoftKeyTest {
protected:
    // A window that takes the screen over the studio and labels one of the studio's soft keys otherwise, or not.
    struct Change {
        const char* what;
        int key;  // KEY_SOFT1 or KEY_SOFT2
        std::function<Ref<SubForm>()> make;
        // Whether the window has acted on a press of its own key since it was made.
        std::function<bool(const SubForm&, int modeBefore)> tookItsKey;
    };
    struct Kind {
        const char* name;
        bool pointer;
        bool mouse;
        int heldFrames;
    };

    static bool SawCutShort() {
        for (const Ref<TouchEffect>& effect : TouchEffectManager::GetInstance().effects) {
            if (effect->id_ == TouchEffect::ID_CUT_SHORT) return true;
        }
        return false;
    }

    void RunWatching(int frames, bool& cutShort) {
        for (int i = 0; i < frames; i++) {
            test_.RunFrames(1);
            cutShort = cutShort || SawCutShort();
        }
    }

    static bool IsStudiosWindow(const Ref<SubForm>& window) {
        return window && (window->type_ == SubForm::TYPE_SAVE || window->type_ == SubForm::TYPE_MAIN_MENU);
    }

    // Notes in `studios` whether a window of the studio's keys came up meanwhile.
    void CloseWindows(bool* studios = nullptr) {
        for (int i = 0; i < 10 && GetTopWindow(); i++) {
            if (studios) *studios = *studios || IsStudiosWindow(GetTopWindow());
            FormManager& forms = FormManager::GetInstance();
            for (int f = forms.GetFormsNum() - 1; f >= 0 && forms.GetForm(f) != AppData::GetInstance().frmGame_; f--) {
                forms.GetForm(f)->Pop();
            }
            test_.RunFrames(1);
        }
    }

    // Opens the window, presses the key `frames` frames after the frame in which its label changed, and closes the
    // window again.
    Outcome PressAfterTheChange(const Change& change, const Kind& kind, int frames) {
        // The studio's clock may open a window of its own meanwhile.
        for (int i = 0; i < 100; i++) {
            CloseWindows();
            test_.RunFrames(10);
            if (GetTopWindow() == nullptr && IsSettledOn("studio")) break;
        }
        morvo::desktop::Stage& stage = test_.GetHost().GetStage();
        const morvo::PointF at = FindSoftKey(change.key);
        const int slot = change.key == KEY_SOFT1 ? SOFT_KEY_1 : SOFT_KEY_2;
        Canvas& canvas = Canvas::GetInstance();
        const Canvas::SoftLabel studios = canvas.GetSoftLabel(slot);

        const Ref<SubForm> window = change.make();
        FormManager::GetInstance().Push(window);
        for (int i = 0; i < 40 && canvas.GetSoftLabel(slot) == studios; i++) test_.RunFrames(1);
        EXPECT_NE(canvas.GetSoftLabel(slot), studios) << "the window keeps the studio's label";
        test_.RunFrames(frames);
        const int modeBefore = window->mode_;

        using morvo::desktop::KeyEvent;
        using morvo::desktop::PointerEvent;
        const int code = KeyCodeOf(change.key == KEY_SOFT1 ? "soft1" : "soft2");
        const auto pointer = [&](PointerEvent::Kind what) {
            return PointerEvent{.kind = what, .x = at.X, .y = at.Y, .mouse = kind.mouse};
        };
        bool cutShort = false;
        kind.pointer ? stage.Post(pointer(PointerEvent::DOWN)) : stage.Post(KeyEvent{code, true});
        RunWatching(1 + kind.heldFrames, cutShort);
        kind.pointer ? stage.Post(pointer(PointerEvent::UP)) : stage.Post(KeyEvent{code, false});
        RunWatching(10, cutShort);

        const Ref<SubForm> top = GetTopWindow();
        const bool studiosKey = IsStudiosWindow(top);
        const bool windowsKey = change.tookItsKey(*window, modeBefore) || (top && top != window && !studiosKey);
        bool kept = false;
        CloseWindows(studiosKey ? nullptr : &kept);
        for (int i = 0; i < 20; i++) {
            test_.RunFrames(1);
            kept = kept || IsStudiosWindow(GetTopWindow());
        }
        CloseWindows();
        if (studiosKey) return Outcome::TheStudiosKeyAtOnce;
        if (windowsKey) return Outcome::TheWindowsKey;
        if (kept) return Outcome::KeptForTheStudio;
        return cutShort ? Outcome::CutShort : Outcome::Nothing;
    }
};

// For 0.3 s after a soft key's label has changed, nobody can have aimed at the new one: a press in that time counts
// for what the key was. The studio's Save is kept until the window has gone, and then saves; any other press is cut
// short, and that is shown on the key. Frames are 50 ms apart, and a press posted after frame k of the new label is
// read in the next one, (k + 1) x 50 ms after the change.
TEST_F(SoftKeyChangeTest, APressInTheMomentAfterAKeysLabelChangedCountsForWhatItWas) {
    constexpr int REACTION_FRAMES = Canvas::SOFT_LABEL_SETTLING_MS / FRAME_MS - 1;
    constexpr int FRAMES_BEYOND = 3;
    const Kind kinds[] = {
        {"key", false, false, 0},
        {"click", true, true, 0},
        {"tap", true, false, 0},
        {"held press", true, false, 6},
    };
    const auto never = [](const SubForm&, int) { return false; };
    const Change changes[] = {
        {
            "a talk window leaves Save blank",
            KEY_SOFT1,
            [] { return SubForm::MakeTalkForm(0, u"ちょっといいですか？", std::nullopt); },
            never,
        },
        {"the timetable labels Save Switch", KEY_SOFT1, [] { return MakeRef<SubForm>(SubForm::TYPE_BANGUMI_HYOU); },
         [](const SubForm& window, int modeBefore) { return window.mode_ != modeBefore; }},
        {"the hiring window labels Menu Done", KEY_SOFT2,
         [] {
             const Ref<SubForm> hiring = MakeRef<SubForm>(SubForm::TYPE_STAFF_KOYOU);
             hiring->list1_ = AppData::GetInstance().GetRecruitList(40, 4);
             return hiring;
         },
         never},
    };
    const struct {
        Outcome inTheMoment;
        Outcome after;
    } expected[] = {
        {Outcome::KeptForTheStudio, Outcome::Nothing},
        {Outcome::KeptForTheStudio, Outcome::TheWindowsKey},
        {Outcome::CutShort, Outcome::TheWindowsKey},
    };

    Play("scene midgame");
    std::ostringstream table;
    for (int c = 0; c < std::ssize(changes); c++) {
        for (const Kind& kind : kinds) {
            for (int frames = 0; frames < REACTION_FRAMES + FRAMES_BEYOND; frames++) {
                const Outcome seen = PressAfterTheChange(changes[c], kind, frames);
                table << changes[c].what << " | " << kind.name << " | " << (frames + 1) * FRAME_MS << " ms | "
                      << Name(seen) << "\n";
                const Outcome wanted = frames < REACTION_FRAMES ? expected[c].inTheMoment : expected[c].after;
                EXPECT_EQ(Name(seen), std::string(Name(wanted))) << changes[c].what << ", " << kind.name << ", "
                                                                 << (frames + 1) * FRAME_MS << " ms after the change";
            }
        }
    }
    if (HasFailure()) std::cout << "What each press came to:\n" << table.str();
}

}  // namespace
}  // namespace quendrast::playtest
