/*
 * Plays a short tone through the shared player and checks which sounds hold a port and how loud
 * they come out. Play loads the asset that the constructor wrote, sets its type and looping and
 * hands it to the player; the tests then let frames pass and read state and gain back from the
 * sound. The type is set before playing because the choice of a port depends on it.
 */
#include "shell/sound/sound_ogg.h"
#include "shell/sound/sound_player.h"
#include "shell_test.h"
#include "support/drawing_test.h"
#include "support/tone.h"

namespace morvo::test {
namespace {

constexpr int BGM = SoundPlayer::TYPE_BGM;
constexpr int SE = SoundPlayer::TYPE_SE;
constexpr int SECOND = SmallApplication::FRAME_RATE;

class SoundTest : public ShellTest {
protected:
    SoundTest() {
        WriteAsset(u"tone.ogg", EncodeTone());
        Boot();
    }

    // An effect lasts a second, and music loops.
    Ref<SoundBase> Play(int type) {
        // The asset was written as tone.ogg, so asking for tone.mld also relies on the loader to
        // map the extension.
        const Ref<SoundBase> sound = SoundOGG::Load(String(u"tone.mld"));
        sound->SetSoundType(type);
        if (type == BGM) sound->SetLoop(SoundPlayer::LOOP_INFINITY);
        player_.Play(sound);
        return sound;
    }
    static bool IsPlaying(const Ref<SoundBase>& sound) { return sound->GetState() == SoundBase::PLAYING; }
    static float GainOf(const Ref<SoundBase>& sound) { return sound->GetTrack()->GetVolume(); }

    SoundPlayer& player_ = SoundPlayer::GetInstance();
};

TEST_F(SoundTest, ANewSoundTakesTheFirstPortOfTheLowestRankButNeverOneAboveItsOwn) {
    const std::vector effects{Play(SE), Play(SE), Play(SE)};
    const Ref<SoundBase> music = Play(BGM);
    // Four sounds hold the ports by now, so this fifth must displace one: effects[0], the first of
    // the lowest rank, and not the music.
    EXPECT_TRUE(IsPlaying(Play(SE)));
    EXPECT_FALSE(IsPlaying(effects[0]));
    EXPECT_TRUE(IsPlaying(effects[1]));

    // Three more pieces of music push out the three effects that are left. With music on every
    // port, an effect finds none of its own rank or below and is refused.
    for (int i = 0; i < 3; i++) EXPECT_TRUE(IsPlaying(Play(BGM)));
    EXPECT_FALSE(IsPlaying(Play(SE)));
    RunFrames(2 * SECOND);
    EXPECT_TRUE(IsPlaying(music));
    player_.StopAll();
    EXPECT_FALSE(IsPlaying(music));
}

TEST_F(SoundTest, PlayingAgainStartsFromTheBeginningAndAMissingFileIsSilent) {
    const Ref<SoundBase> effect = Play(SE);
    RunFrames(15);
    player_.Play(effect);
    RunFrames(15);
    // Thirty frames after the first start, the effect still plays only because the second Play
    // began it anew. At 25 frames after that restart it is over.
    EXPECT_TRUE(IsPlaying(effect));
    RunFrames(10);
    EXPECT_FALSE(IsPlaying(effect));

    const Ref<SoundBase> missing = SoundOGG::Load(String(u"none.ogg"));
    player_.Play(missing);
    EXPECT_EQ(missing->GetState(), SoundBase::NO_DATA);
}

TEST_F(SoundTest, MutedMusicStartsSilentAndAMutedEffectNotAtAll) {
    player_.SetMute(BGM, true);
    player_.SetMute(SE, true);
    EXPECT_FALSE(IsPlaying(Play(SE)));
    const Ref<SoundBase> music = Play(BGM);
    EXPECT_EQ(GainOf(music), 0);
    player_.SetMute(BGM, false);
    // Muted music holds a track all along, so unmuting makes it heard without another Play, at the
    // default volume of 127 out of 255.
    EXPECT_FLOAT_EQ(GainOf(music), 127 / 255.0f);
}

TEST_F(SoundTest, ABaseVolumeDoesNotOverrideTheMasterSwitch) {
    const Ref<SoundBase> music = Play(BGM);
    player_.SetVolume(BGM, 255);
    player_.SetMasterVolume(BGM, 0);
    music->SetBaseVolume(51);
    EXPECT_EQ(GainOf(music), 0);
    player_.SetMasterVolume(BGM, 1);
    // With the type's volume at 255 and the master at 1, only the base volume reduces the gain: 51
    // / 255 = 0.2.
    EXPECT_FLOAT_EQ(GainOf(music), 0.2f);
}

TEST_F(SoundTest, AJingleSilencesTheMusicUntilASecondAfterItsEnd) {
    const Ref<SoundBase> music = Play(BGM);
    const Ref<SoundBase> jingle = SoundOGG::Load(String(u"tone.ogg"));
    player_.PlayJingle(jingle);
    // Applying the volumes again in the middle of a jingle must not bring the music back early.
    player_.ReflectVolumeAndMute();
    RunFrames(2 * SECOND - 2);
    EXPECT_EQ(GainOf(music), 0);
    RunFrames(5);
    EXPECT_FLOAT_EQ(GainOf(music), 127 / 255.0f);

    player_.PlayJingle(jingle);
    player_.SetVolume(BGM, 255);
    RunFrames(3 * SECOND);
    // A volume set during the jingle is kept and takes effect once the silence ends: 255 / 255 =
    // 1.
    EXPECT_EQ(GainOf(music), 1);
}

// The pack stands below the shell and makes its sounds through the application.
TEST_F(SoundTest, APackLoadsItsSoundsWithTheirNamesAndLetsThemGoWithIt) {
    ResourceManager pack;
    pack.Load(MakeArchive({{u"snd.inf", ToUtf8Bytes(u"Tone.ogg\nchime.wav")}}));
    // The entry that cannot play stays in the list as null, so the indices still match the lines
    // of snd.inf.
    ASSERT_EQ(pack.sound.Size(), 2);
    EXPECT_EQ(pack.sound[1], nullptr);  // only Ogg Vorbis plays
    const Ref<SoundBase> tone = SoundBase::Of(pack.sound[0]);
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->GetName(), u"tone.ogg");
    player_.Play(tone);
    EXPECT_TRUE(IsPlaying(tone));
    pack.Dispose(false);
    EXPECT_EQ(tone->GetData(), nullptr);
}

}  // namespace
}  // namespace morvo::test
