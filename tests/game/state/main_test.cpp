/*
 * Runs the main loop frame by frame over a stub screen and silent sounds to check start-up, the
 * handling of an escaped error, and the timing of effects and music. The fixture makes its
 * IdleForm the current form and fills the sound table before the first frames run. Tests then
 * request sounds or set the form's broken flag, advance with RunFrames, and read the start counts,
 * the collected faults and the dialogs. Effects need a frame to be heard, whereas a change of
 * music shows at once.
 */
#include "game/state/main.h"

#include "game/screens/title/sp_form.h"
#include "game/state/small_game.h"
#include "game/ui/form_manager.h"
#include "graphics/resource_manager.h"
#include "shell/sound/sound_player.h"
#include "text/language.h"

namespace quendrast {
namespace {

using testing::ElementsAre;

class IdleForm : public FormBase {
public:
    IdleForm() : FormBase(FORMID_DEBUG) {}
    // The error log appends this name to the message, so the text expected in the system save
    // depends on it.
    String ToString() const override { return u"IdleForm"; }
    bool Update() override {
        if (broken) throw InvalidOperationException(u"Out of order");
        return true;
    }

    bool broken = false;
};

// A sound that counts its starts and does not end by itself: it stays PLAYING until Stop is
// called, so a test decides when a jingle is over.
class CountingSound : public SoundBase {
public:
    CountingSound() : SoundBase(nullptr, SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE) {}
    void Play(int, bool) override {
        starts++;
        state = PLAYING;
    }
    void SetVolume(int, bool) override {}
    void Stop() override { state = PAUSED; }
    int GetState() override { return state; }

    int starts = 0;
    int state = PAUSED;
};

class Application : public SmallGameTest {
protected:
    Application() {
        FormManager::GetInstance().ChangeCurrentForm(form_);
        game_.resSound_ = MakeRef<ResourceManager>();
        // The position in the list is the sound's id, so the table must be filled in order and
        // without gaps up to RESSOUND_END.
        for (int id = 0; id < RESSOUND_END; id++) game_.resSound_->sound.Add(MakeRef<CountingSound>());
        RunFrames(3);
    }

    CountingSound& Sound(int id) { return *RefCast<CountingSound>(game_.resSound_->sound[id]); }
    static int MusicVolume() { return SoundPlayer::GetInstance().GetVolume(SoundPlayer::TYPE_BGM); }

    Ref<IdleForm> form_ = MakeRef<IdleForm>();
};

TEST_F(Application, StartsWithTheGamesScreenRateAndTranslations) {
    EXPECT_THAT(Main::GetInstance().GetViewport(), ElementsAre(240, 280));
    EXPECT_EQ(host_.GetEngine().GetTargetFrameRate(), 20);
    EXPECT_EQ(Language::LT(u"一行目\n二行目"), u"One\nTwo");
}

TEST_F(Application, AnEscapedErrorIsLoggedShownAndEndsTheGame) {
    form_->broken = true;
    // False means that the game ended within the 20 frames. Although the frames go on being
    // requested, the error brings up one dialog.
    EXPECT_FALSE(RunFrames(20));
    EXPECT_THAT(Faults::Take(), ElementsAre(testing::HasSubstr("Out of order")));
    EXPECT_EQ(plugin_->dialogs.size(), 1U);
    EXPECT_TRUE(game_.sysSave_->strs[SYSSAVES_ERROR].ends_with(u"Out of order:IdleForm\n"));
}

// Closing the error's dialog makes the canvas forget the keys, so "#" has to be read before it shows.
TEST_F(Application, AnErrorWhileHashIsHeldLeavesTheSupportScreenOpen) {
    Post(desktop::KeyEvent{host::key::HASH, true});
    RunFrames();
    form_->broken = true;
    EXPECT_TRUE(RunFrames(20));
    // The small game has no window frames for the support screen to draw.
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("Out of order")));
    EXPECT_EQ(plugin_->dialogs.size(), 1U);
    ASSERT_EQ(FormManager::GetInstance().GetFormsNum(), 1);
    EXPECT_TRUE(dynamic_cast<SpForm*>(FormManager::GetInstance().GetForm(0).get()));
}

TEST_F(Application, OnlyTheLastEffectOfAFrameIsHeardAndNotTwiceInQuickSuccession) {
    game_.PlaySe(RESSOUND_SE01);
    game_.PlaySe(RESSOUND_NYUKIN);
    RunFrames();
    EXPECT_EQ(Sound(RESSOUND_SE01).starts, 0);
    EXPECT_EQ(Sound(RESSOUND_NYUKIN).starts, 1);

    // NYUKIN was heard a moment ago, so its repeat is dropped and does not displace SE01, which is
    // heard instead. After the five frames NYUKIN may start again.
    game_.PlaySe(RESSOUND_SE01);
    game_.PlaySe(RESSOUND_NYUKIN);
    RunFrames(5);
    EXPECT_EQ(Sound(RESSOUND_SE01).starts, 1);
    EXPECT_EQ(Sound(RESSOUND_NYUKIN).starts, 1);

    game_.PlaySe(RESSOUND_NYUKIN);
    RunFrames();
    EXPECT_EQ(Sound(RESSOUND_NYUKIN).starts, 2);
}

TEST_F(Application, MusicNeverRestartsAndMakesWayForAJingle) {
    game_.PlayBgm(RESSOUND_BGM_MAIN1);
    game_.PlayBgm(RESSOUND_BGM_MAIN1);
    game_.PlayBgm(RESSOUND_BGM_MAIN2);
    EXPECT_EQ(Sound(RESSOUND_BGM_MAIN1).starts, 1);
    EXPECT_EQ(Sound(RESSOUND_BGM_MAIN1).state, SoundBase::PAUSED);

    game_.PlayJingle(RESSOUND_JINGLE_YOROKOBI);
    RunFrames(40);
    // The wait is counted from the end of the jingle: the music is still at volume 0 after
    // JINGLE_WAIT frames and back at 255 one frame later.
    Sound(RESSOUND_JINGLE_YOROKOBI).Stop();
    RunFrames(Main::JINGLE_WAIT);
    EXPECT_EQ(MusicVolume(), 0);
    RunFrames();
    EXPECT_EQ(MusicVolume(), 255);
}

}  // namespace
}  // namespace quendrast
