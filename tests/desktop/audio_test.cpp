#include <AL/al.h>
#include <AL/alc.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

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

// The card's context is large, so it is made only when the first sound plays, and after the busy start.
TEST_P(AudioTest, TheSoundCardIsOpenedByTheFirstSound) {
    audio_->SetPaused(true);
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    source_->Play();
    EXPECT_EQ(alcGetCurrentContext() != nullptr, GetParam());
    EXPECT_TRUE(PlaysAfter(5000));
    audio_->SetPaused(false);
    EXPECT_TRUE(PlaysAfter(990));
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

// What the card plays, found by its sources' names, which OpenAL gives out from 1.
struct CardVoice {
    ALint type = 0;
    ALint queued = 0;
};

std::vector<CardVoice> FindPlayingVoices() {
    constexpr unsigned HIGHEST_NAME = 64;
    std::vector<CardVoice> voices;
    for (unsigned name = 1; name <= HIGHEST_NAME; ++name) {
        ALint state = 0;
        if (!alIsSource(name)) continue;
        alGetSourcei(name, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) continue;
        CardVoice& voice = voices.emplace_back();
        alGetSourcei(name, AL_SOURCE_TYPE, &voice.type);
        alGetSourcei(name, AL_BUFFERS_QUEUED, &voice.queued);
    }
    return voices;
}

class MusicTest : public HostTest {};

// A tune is streamed through a few short buffers on the card, while an effect is played from one buffer of its own.
TEST_F(MusicTest, ATuneIsStreamedToTheCardAndStopsWithItsSource) {
    setenv("ALSOFT_DRIVERS", "null", true);
    constexpr int TUNE_SECONDS = 9;
    WriteAsset(u"tune.ogg", EncodeTone(TUNE_SECONDS));
    desktop::DesktopAudio audio(host_.GetFiles(), host_.GetClock(), true);
    const auto tune = audio.LoadClip(u"tune");
    ASSERT_NE(tune, nullptr);
    EXPECT_NEAR(tune->GetSeconds(), TUNE_SECONDS, 0.01);

    const auto source = audio.CreateSource();
    source->SetClip(tune);
    source->SetLoop(true);
    source->Play();
    std::vector<CardVoice> voices;
    for (int wait = 0; wait < 200 && voices.empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        voices = FindPlayingVoices();
    }
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].type, AL_STREAMING);
    EXPECT_GT(voices[0].queued, 1);

    source->Stop();
    EXPECT_TRUE(FindPlayingVoices().empty());
}

class NoSoundCardTest : public HostTest {};

// Set in the program that the test below starts.
constexpr const char* FRESH_SOUND_LIBRARY = "QUENDRAST_TEST_FRESH_SOUND_LIBRARY";

// The sound library reads the drivers to try once a process, at its first use, and the other tests of this program
// may have used it already. So this test runs again, alone, in a program of its own, as the game does at its start;
// to debug it, set the variable above and filter for it.
TEST(NoSoundCard, TheGameSaysSoInOneLineOfItsOwnAndTheLibrariesSayNothing) {
    if (std::getenv(FRESH_SOUND_LIBRARY)) GTEST_SKIP() << "the test itself runs";
    const std::string command = std::string(FRESH_SOUND_LIBRARY) + "=1 /proc/" + std::to_string(getpid()) +
                                "/exe --gtest_filter=NoSoundCardTest.* --gtest_brief=1 >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

// The card is asked for at the first sound, and only then.
TEST_F(NoSoundCardTest, TheGameSaysSoInOneLineOfItsOwnAndTheLibrariesSayNothing) {
    if (!std::getenv(FRESH_SOUND_LIBRARY)) GTEST_SKIP() << "runs in a program of its own";
    setenv("ALSOFT_DRIVERS", "alsa", true);
    setenv("ALSA_CARD", "no-such-card", true);
    unsetenv("QUENDRAST_SOUND_LOG");
    WriteAsset(u"tone.ogg", EncodeTone());
    testing::internal::CaptureStderr();
    desktop::DesktopAudio audio(host_.GetFiles(), host_.GetClock(), true);
    const auto source = audio.CreateSource();
    source->SetClip(audio.LoadClip(u"tone"));
    for (int play = 0; play < 2; ++play) source->Play();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quendrast: no sound card answered, so the game plays without sound\n");
    EXPECT_TRUE(source->IsPlaying());
}

TEST(OggTest, DecodesEverySampleAndRefusesOtherData) {
    const auto file = EncodeTone();
    const desktop::Pcm pcm = desktop::DecodeOgg(file);
    ASSERT_EQ(std::ssize(pcm.samples), TONE_RATE);
    EXPECT_NEAR(pcm.samples[1000], std::sin(100.0) * 16384, 1000);
    EXPECT_EQ(desktop::MeasureOggSeconds(std::span(file).subspan(1, 50)), std::nullopt);
}

// A tune is streamed in pieces of any size; its samples are those of the whole decode, round after round.
TEST(OggTest, AStreamGivesTheSamplesOfTheWholeDecodeAndLoopsWithoutAGap) {
    const auto file = EncodeTone();
    const std::vector<std::int16_t> whole = desktop::DecodeOgg(file).samples;
    ASSERT_EQ(std::ssize(whole), TONE_RATE);
    const auto stream = desktop::OggStream::Open(file);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetChannels(), 1);
    EXPECT_EQ(stream->GetRate(), TONE_RATE);

    constexpr int ROUNDS = 3;
    std::vector<std::int16_t> streamed(whole.size() * ROUNDS);
    for (std::size_t at = 0, piece = 1; at < streamed.size(); at += piece, piece = piece * 3 % 4099 + 1) {
        const auto out = std::span(streamed).subspan(at, std::min(piece, streamed.size() - at));
        ASSERT_EQ(stream->Read(out, true), out.size());
    }
    for (int round = 0; round < ROUNDS; ++round) {
        const auto part = std::span(streamed).subspan(round * whole.size(), whole.size());
        EXPECT_TRUE(std::ranges::equal(part, whole)) << "round " << round;
    }

    // Without the loop, the stream ends with the round that it is in.
    std::vector<std::int16_t> rest(whole.size());
    EXPECT_EQ(stream->Read(rest, false), 0u);
    const auto again = desktop::OggStream::Open(file);
    EXPECT_EQ(again->Read(std::span(streamed).first(1000), false), 1000u);
    EXPECT_EQ(again->Read(rest, false), whole.size() - 1000);
    EXPECT_TRUE(std::ranges::equal(std::span(rest).first(whole.size() - 1000), std::span(whole).subspan(1000)));
    EXPECT_EQ(desktop::OggStream::Open(std::vector(file.begin() + 1, file.begin() + 50)), nullptr);
}

}  // namespace
}  // namespace morvo::test
