#include <AL/alc.h>

#include "desktop/audio/ogg_reader.h"
#include "support/host_test.h"
#include "support/tone.h"

namespace morvo::test {
namespace {

// With and without a speaker, for which OpenAL's silent output stands in.
class AudioTest : public HostTest, public testing::WithParamInterface<bool> {
protected:
    AudioTest() {
        setenv("ALSOFT_DRIVERS", "null", true);
        WriteAsset(u"tone.ogg", EncodeTone());
        audio_.emplace(host_.GetFiles(), host_.GetClock(), GetParam());
        source_ = audio_->CreateSource();
        source_->SetClip(audio_->LoadClip(u"tone"));
    }

    bool PlaysAfter(int millis) {
        host_.GetClock().Sleep(millis);
        return source_->IsPlaying();
    }

    std::optional<desktop::DesktopAudio> audio_;
    std::shared_ptr<host::AudioSource> source_;
};

TEST_P(AudioTest, ASourcePlaysToTheEndOfItsClipAtItsPitch) {
    EXPECT_FALSE(PlaysAfter(0));
    source_->Play();
    EXPECT_TRUE(PlaysAfter(990));
    EXPECT_FALSE(PlaysAfter(20));

    source_->Play();
    EXPECT_TRUE(PlaysAfter(500));
    source_->SetPitch(2);
    EXPECT_TRUE(PlaysAfter(240));
    EXPECT_FALSE(PlaysAfter(20));
}

TEST_P(AudioTest, ALoopEndsWithItsRoundAndAPauseHoldsIt) {
    source_->SetLoop(true);
    source_->Play();
    EXPECT_TRUE(PlaysAfter(5500));
    source_->SetLoop(false);

    audio_->SetPaused(true);
    EXPECT_TRUE(PlaysAfter(5000));
    audio_->SetPaused(false);
    EXPECT_TRUE(PlaysAfter(490));
    EXPECT_FALSE(PlaysAfter(20));
}

// The game keeps its effects for the whole run, beyond the host; the card is let go all the same.
TEST_P(AudioTest, TheSoundCardIsLetGoWhileAnEffectIsStillKept) {
    source_->Play();
    EXPECT_EQ(alcGetCurrentContext() != nullptr, GetParam());
    audio_.reset();
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    source_->SetVolume(0.5f);
    source_ = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Speaker, AudioTest, testing::Bool());

class NoSoundCardTest : public HostTest {};

TEST_F(NoSoundCardTest, TheGameSaysSoInOneLineOfItsOwnAndTheLibrariesSayNothing) {
    setenv("ALSOFT_DRIVERS", "alsa", true);
    setenv("ALSA_CARD", "no-such-card", true);
    unsetenv("QUENDRAST_SOUND_LOG");
    testing::internal::CaptureStderr();
    desktop::DesktopAudio audio(host_.GetFiles(), host_.GetClock(), true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quendrast: no sound card answered, so the game plays without sound\n");
}

TEST(OggTest, DecodesEverySampleAndRefusesOtherData) {
    const auto file = EncodeTone();
    const desktop::Pcm pcm = desktop::DecodeOgg(file);
    ASSERT_EQ(std::ssize(pcm.samples), TONE_RATE);
    EXPECT_NEAR(pcm.samples[1000], std::sin(100.0) * 16384, 1000);
    EXPECT_EQ(desktop::MeasureOggSeconds(std::span(file).subspan(1, 50)), std::nullopt);
}

}  // namespace
}  // namespace morvo::test
