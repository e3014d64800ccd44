/*
 * Checks that Level brings recordings to their loudness and keeps peaks under a ceiling. The tests
 * build 1 kHz tones, alter some samples by hand, call Level with true for a loop of music or false
 * for an effect, and then measure peaks over a stretch of seconds. For a steady tone the peak
 * tells the loudness, so the two can be compared directly.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "pack/sound/recording.h"

namespace quendrast::pack {
namespace {

constexpr float CEILING = 0.8f;
// A 1 kHz tone of this peak reads -20 and -16 on the loudness meter: the levels of music and of effects.
constexpr float MUSIC_TONE = 0.1414f;
// A sine's RMS is its peak divided by the root of 2: 0.1414 gives 0.1, or -20 dB, and 0.2239 gives
// 0.158, or -16 dB.
constexpr float EFFECT_TONE = 0.2239f;

Recording Tone(double seconds, float amplitude) {
    Recording recording;
    const auto count = static_cast<std::size_t>(seconds * Recording::RATE);
    for (std::size_t i = 0; i < count; i++) {
        recording.samples.push_back(amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * 1000 *
                                                                            static_cast<double>(i) / Recording::RATE)));
    }
    return recording;
}

// Takes seconds, leaves out the sample at the end time and stops at the recording's end. An empty
// stretch gives 0.
float PeakOf(const Recording& recording, double from, double to) {
    float peak = 0;
    const auto last = std::min(recording.samples.size(), static_cast<std::size_t>(to * Recording::RATE));
    for (auto i = static_cast<std::size_t>(from * Recording::RATE); i < last; i++) {
        peak = std::max(peak, std::abs(recording.samples[i]));
    }
    return peak;
}

TEST(Mastering, BringsMusicAndEffectsToTheirLoudnessWhateverTheyCameAt) {
    // For music this spans a gain of about 141 and a cut to about a twentieth.
    for (const float made : {0.001f, 0.05f, 3.0f}) {
        Recording loop = Tone(4, made), effect = Tone(1, made);
        ASSERT_TRUE(loop.Level(true));
        ASSERT_TRUE(effect.Level(false));
        EXPECT_NEAR(PeakOf(loop, 0, 4), MUSIC_TONE, MUSIC_TONE * 0.03f) << made;
        EXPECT_NEAR(PeakOf(effect, 0, 1), EFFECT_TONE, EFFECT_TONE * 0.03f) << made;
    }
}

TEST(Mastering, LeavesPausesOutOfTheLoudnessOfMusic) {
    // Counted, the pause would raise the tone by 3 dB, 41 %.
    Recording loop = Tone(12, 0.3f);
    for (std::size_t i = loop.samples.size() / 2; i < loop.samples.size(); i++) loop.samples[i] *= 0.001f;
    ASSERT_TRUE(loop.Level(true));
    EXPECT_NEAR(PeakOf(loop, 0, 6), MUSIC_TONE, MUSIC_TONE * 0.03f);
}

TEST(Mastering, HoldsPeaksUnderTheCeilingWithoutTouchingTheRest) {
    Recording effect = Tone(1, 0.2f);
    // A single sample at half a second. The stretch around it must still peak above 0.76, so the
    // limiter may not press it down much further than needed.
    effect.samples[effect.samples.size() / 2] = 5;
    ASSERT_TRUE(effect.Level(false));
    EXPECT_LE(PeakOf(effect, 0, 1), CEILING);
    EXPECT_GT(PeakOf(effect, 0.49, 0.51), CEILING * 0.95f);
    EXPECT_NEAR(PeakOf(effect, 0, 0.3), EFFECT_TONE, EFFECT_TONE * 0.03f);
}

TEST(Mastering, LowersALoopsEndForAPeakAtItsStart) {
    Recording loop = Tone(2, 0.2f);
    // A loop's end plays straight into its start, so the lead-in to this peak lies in the last
    // samples.
    loop.samples.front() = 5;
    ASSERT_TRUE(loop.Level(true));
    EXPECT_LE(PeakOf(loop, 0, 2), CEILING);
    // The gain falls towards the peak over the last moments of the loop, as it would before a peak inside it.
    EXPECT_LT(PeakOf(loop, 2 - 0.001, 2), MUSIC_TONE * 0.8f);
    EXPECT_NEAR(PeakOf(loop, 1, 1.5), MUSIC_TONE, MUSIC_TONE * 0.03f);
}

TEST(Mastering, CallsASilentRecordingSilent) {
    Recording silence = Tone(1, 0);
    EXPECT_FALSE(silence.Level(false));
}

}  // namespace
}  // namespace quendrast::pack
