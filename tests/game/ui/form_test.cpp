/*
 * Tests windows, settings and talk on the real game, booted as far as its title screen. A Sketch
 * is a form that hands its drawing to a callback, so window code runs inside ordinary frames. Show
 * pushes one onto the shared FormManager and runs frames, and the tests then look at what the
 * callback stored or at the touch areas left in GameView.
 */
#include <gmock/gmock.h>

#include "game/application.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/screens/surfaces/game_view.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "graphics/graphics.h"
#include "shell/sound/sound_player.h"
#include "support/host_test.h"

namespace quendrast {
namespace {

// A screen that draws what the test tells it to.
class Sketch : public MyFormBase {
public:
    using Painter = std::function<void(MyFormBase&, Graphics&)>;

    Sketch(int id, Painter paint) : MyFormBase(id), paint_(std::move(paint)) {}
    void Draw(Graphics& g) override {
        if (paint_) paint_(*this, g);
    }
    bool CheckMainWindow() override { return true; }

private:
    Painter paint_;
};

// The real game, from its title screen on.
class FormTest : public morvo::test::HostTest {
protected:
    FormTest() : HostTest({.realPack = true}) {}

    void SetUp() override {
        Start(CreateApplication());
        ASSERT_TRUE(RunUntil([] { return FormManager::GetInstance().GetTopForm()->id_ == FORMID_TITLE; }));
        RunFrames(2);
    }

    // The three frames let the painter run before this returns, so its results can be checked at
    // once. The form stays on the stack, so whatever the painter captures by reference must last
    // through later frames as well.
    Ref<Sketch> Show(Sketch::Painter paint = {}, int id = FORMID_DEBUG) {
        const auto form = MakeRef<Sketch>(id, std::move(paint));
        FormManager::GetInstance().Push(form);
        RunFrames(3);
        return form;
    }

    static int CountPageArrows() {
        return std::ranges::count_if(GameView::GetInstance().components_,
                                     [](const auto& area) { return area->id == GameView::ID_DLGPAGE; });
    }
};

TEST_F(FormTest, WindowReportsItsBoxAndMovesUpToFitTheView) {
    WindowFrame centred{}, low{};
    Show([&](MyFormBase& form, Graphics& g) {
        g.SetOrigin(0, 0);
        centred = form.DrawWindow(g, 224, 188, u"", 8, 24, 23, WNDFLAG_BOX);
        // Only 180 pixels remain below this origin for a window 188 high. It moves up to fit, and
        // its reported top becomes 12 instead of 42.
        g.SetOrigin(0, form.view_->GetGameHeight() - 180);
        low = form.DrawWindow(g, 224, 188, u"", 8, 24, 23, WNDFLAG_HIDE);
    });
    EXPECT_THAT(centred, testing::ElementsAre(42, 232, 214, 8, 225, 173, 66, 224, 191, 16, 209, 126));
    EXPECT_EQ(low[WNDRET_TOP], 42 - 30);
}

TEST_F(FormTest, OnlyATopWindowWithSeveralPagesHasArrows) {
    // The painter holds this by reference, so a new value takes effect with the next frames.
    int pages = 1;
    Show([&](MyFormBase& form, Graphics& g) { form.DrawWindow(g, 224, 188, u"News", 8, 24, 23, 0, 0, pages); });
    EXPECT_EQ(CountPageArrows(), 0);
    pages = 3;
    RunFrames(2);
    EXPECT_EQ(CountPageArrows(), 2);
    // A bare form now covers the window, whose arrows must no longer be there to touch.
    Show();
    EXPECT_EQ(CountPageArrows(), 0);
}

TEST_F(FormTest, VolumeSettingIsStoredAndReachesTheMixer) {
    const Ref<Sketch> form = Show();
    SoundPlayer& player = SoundPlayer::GetInstance();
    form->SetTouchValue(GameView::VALUE_BGM_VOLUME, 1);
    // The 5 added to the key does not select another setting: the stored 1 comes back, not the
    // default 0.
    EXPECT_EQ(form->GetTouchValue(GameView::VALUE_BGM_VOLUME | 5, 0), 1);
    EXPECT_EQ(player.GetVolume(SoundPlayer::TYPE_BGM), VOLUME_PER_LEVEL);
    form->SetTouchValue(GameView::VALUE_BGM_VOLUME, 0);
    EXPECT_TRUE(player.IsMute(SoundPlayer::TYPE_BGM));
    EXPECT_FALSE(player.IsMute(SoundPlayer::TYPE_SE));
}

TEST_F(FormTest, TalkIgnoresStrayTapsOverTheStudioAndPausesForANewSpeaker) {
    // SetUp stops at the title screen, so the test supplies a save of its own.
    AppData::GetInstance().save_ = AppData::MakeDefaultSave();
    const auto talk = [&](int speaker) {
        const Ref<SubForm> window = SubForm::MakeTalkForm(speaker, String(u"Hello"), std::nullopt);
        FormManager::GetInstance().Push(window);
        RunFrames(2);
        return window;
    };
    // A sketch under the studio's id is enough to make the first talk ignore early taps. The later
    // talks open over another talk window instead, so taps count at once.
    Show({}, FORMID_GAME);
    EXPECT_NE(talk(CHARA_HISYO)->touchInvalidTime_, 0);

    const Ref<SubForm> sameSpeaker = talk(CHARA_HISYO);
    EXPECT_EQ(sameSpeaker->touchInvalidTime_, 0);
    EXPECT_EQ(sameSpeaker->wait_, 0);
    EXPECT_GT(talk(CHARA_SYATYOU)->wait_, 0);
}

}  // namespace
}  // namespace quendrast
