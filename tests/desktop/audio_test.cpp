#include <vorbis/vorbisenc.h>

#include "desktop/audio/ogg_reader.h"
#include "support/host_test.h"

namespace morvo::test {
namespace {

constexpr int RATE = 22050;

// One second of a tone at half of full scale.
std::vector<std::uint8_t> EncodeTone() {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, RATE, 0.4f);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
    ogg_stream_init(&stream, 1);

    std::vector<std::uint8_t> file;
    const auto write = [&](ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            file.insert(file.end(), page.header, page.header + page.header_len);
            file.insert(file.end(), page.body, page.body + page.body_len);
        }
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    std::ranges::for_each(headers, write);

    float* samples = vorbis_analysis_buffer(&state, RATE)[0];
    for (int i = 0; i < RATE; ++i) samples[i] = std::sin(i * 0.1f) / 2;
    vorbis_analysis_wrote(&state, RATE);
    vorbis_analysis_wrote(&state, 0);
    for (ogg_packet packet; vorbis_analysis_blockout(&state, &block) == 1; write(packet))
        vorbis_analysis(&block, &packet);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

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

INSTANTIATE_TEST_SUITE_P(Speaker, AudioTest, testing::Bool());

TEST(OggTest, DecodesEverySampleAndRefusesOtherData) {
    const auto file = EncodeTone();
    const desktop::Pcm pcm = desktop::DecodeOgg(file);
    ASSERT_EQ(std::ssize(pcm.samples), RATE);
    EXPECT_NEAR(pcm.samples[1000], std::sin(100.0) * 16384, 1000);
    EXPECT_EQ(desktop::MeasureOggSeconds(std::span(file).subspan(1, 50)), std::nullopt);
}

}  // namespace
}  // namespace morvo::test
