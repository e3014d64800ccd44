#include <vorbis/vorbisenc.h>

#include "pack/sound/recording.h"

namespace quendrast::pack {
namespace {

// Loudness is the root mean square of the loudest stretch. Music lies under the effects.
constexpr std::size_t STRETCH = Recording::RATE * 2 / 5;
constexpr float MUSIC_LOUDNESS = 0.13f;
constexpr float EFFECT_LOUDNESS = 0.15f;
// Leaves room for the encoder's overshoot.
constexpr float HIGHEST_PEAK = 0.8f;
constexpr float QUALITY = 0.3f;

class OggWriter {
public:
    OggWriter() {
        vorbis_info_init(&info_);
        vorbis_encode_init_vbr(&info_, 1, Recording::RATE, QUALITY);
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&encoder_, &info_);
        vorbis_block_init(&encoder_, &block_);
        ogg_stream_init(&stream_, 1);

        ogg_packet headers[3];
        vorbis_analysis_headerout(&encoder_, &comment_, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        TakePages(ogg_stream_flush);
    }
    OggWriter(const OggWriter&) = delete;
    ~OggWriter() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&encoder_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    void Write(std::span<const float> samples) {
        const int count = static_cast<int>(samples.size());
        if (count > 0) std::ranges::copy(samples, vorbis_analysis_buffer(&encoder_, count)[0]);
        vorbis_analysis_wrote(&encoder_, count);
        while (vorbis_analysis_blockout(&encoder_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder_, &packet);)
                ogg_stream_packetin(&stream_, &packet);
        }
        TakePages(ogg_stream_pageout);
    }

    Bytes Finish() {
        Write({});
        TakePages(ogg_stream_flush);
        return file_;
    }

private:
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&stream_, &page);) {
            file_.AddAll({page.header, page.header + page.header_len});
            file_.AddAll({page.body, page.body + page.body_len});
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state encoder_;
    vorbis_block block_;
    ogg_stream_state stream_;
    Bytes file_;
};

}  // namespace

bool Recording::Level(bool isMusic) {
    float peak = 0;
    double energy = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); i++) {
        peak = std::max(peak, std::abs(samples[i]));
        energy += samples[i] * samples[i] - (i >= STRETCH ? samples[i - STRETCH] * samples[i - STRETCH] : 0);
        loudest = std::max(loudest, energy);
    }
    if (peak < 1e-4f) return false;

    const float loudness = static_cast<float>(std::sqrt(loudest / std::min(STRETCH, samples.size())));
    const float gain = std::min((isMusic ? MUSIC_LOUDNESS : EFFECT_LOUDNESS) / loudness, HIGHEST_PEAK / peak);
    for (float& sample : samples) sample *= gain;
    return true;
}

Bytes Recording::ToOgg() const {
    constexpr std::size_t CHUNK = 4096;
    OggWriter writer;
    for (std::size_t at = 0; at < samples.size(); at += CHUNK) {
        writer.Write(std::span(samples).subspan(at, std::min(CHUNK, samples.size() - at)));
    }
    return writer.Finish();
}

}  // namespace quendrast::pack
