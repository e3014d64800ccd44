#include <vorbis/vorbisenc.h>

#include <numbers>

#include "pack/sound/recording.h"

namespace quendrast::pack {
namespace {

// Loudness is measured as broadcasters do: the signal weighted as the ear hears it, in blocks of 400 ms, 100 ms
// apart, in dB of the mean square (loudness units). Music is weighed over its whole loop, with its quiet passages
// left out; an effect by its loudest block. Music lies a little under the effects.
constexpr double BLOCK_SECONDS = 0.4;
constexpr double HOP_SECONDS = 0.1;
constexpr double MUSIC_LOUDNESS = -20;
constexpr double EFFECT_LOUDNESS = -16;
// Blocks quieter than the mean by this much are the music's pauses, and do not count.
constexpr double PAUSE_BELOW = 10;
constexpr double SILENT = -70;
// Leaves room for the encoder's overshoot.
constexpr float HIGHEST_PEAK = 0.8f;
// The limiter that holds the peaks under it lowers its gain over 2 ms before a peak and lets it back over 80 ms.
constexpr double LIMIT_ATTACK_SECONDS = 0.002;
constexpr double LIMIT_RELEASE_SECONDS = 0.08;
constexpr int LEVEL_ROUNDS = 6;
constexpr double CLOSE_ENOUGH = 0.1;
constexpr float QUALITY = 0.3f;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the ear's weighting: a shelf that lifts what lies above 1.5 kHz by 4 dB, and a cut of the
// lowest bass.
std::vector<double> WeighForTheEar(const std::vector<float>& samples, bool loops) {
    const double rate = Recording::RATE;
    double k = std::tan(std::numbers::pi * 1681.97 / rate), q = 0.7072;
    const double high = std::pow(10, 4.0 / 20), band = std::pow(high, 0.4997), norm = 1 + k / q + k * k;
    Biquad shelf{(high + band * k / q + k * k) / norm, 2 * (k * k - high) / norm, (high - band * k / q + k * k) / norm,
                 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm};
    k = std::tan(std::numbers::pi * 38.135 / rate);
    q = 0.5003;
    const double cutNorm = 1 + k / q + k * k;
    Biquad cut{1, -2, 1, 2 * (k * k - 1) / cutNorm, (1 - k / q + k * k) / cutNorm};

    // A loop is heard after its own end, so the filters first run through it once.
    if (loops) {
        for (const float sample : samples) cut(shelf(sample));
    }
    std::vector<double> weighed;
    weighed.reserve(samples.size());
    for (const float sample : samples) weighed.push_back(cut(shelf(sample)));
    return weighed;
}

double ToLoudness(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -200; }

// The mean squares of the blocks; a loop's last blocks run on into its start.
std::vector<double> MeasureBlocks(const std::vector<double>& weighed, bool loops) {
    const std::size_t count = weighed.size();
    const std::size_t block = std::min(static_cast<std::size_t>(BLOCK_SECONDS * Recording::RATE), count);
    const auto hop = static_cast<std::size_t>(HOP_SECONDS * Recording::RATE);
    std::vector<double> sums(count + 1);
    for (std::size_t i = 0; i < count; i++) sums[i + 1] = sums[i] + weighed[i] * weighed[i];
    std::vector<double> blocks;
    const std::size_t last = loops ? count - 1 : count - block;
    for (std::size_t start = 0; start <= last; start += hop) {
        const std::size_t end = start + block;
        const double sum = end <= count ? sums[end] - sums[start] : sums[count] - sums[start] + sums[end - count];
        blocks.push_back(sum / static_cast<double>(block));
    }
    return blocks;
}

double MeasureLoudness(const std::vector<float>& samples, bool isMusic) {
    const std::vector<double> blocks = MeasureBlocks(WeighForTheEar(samples, isMusic), isMusic);
    if (!isMusic) return ToLoudness(std::ranges::max(blocks));

    const auto meanOver = [&](double floor) {
        double sum = 0;
        int count = 0;
        for (const double block : blocks) {
            if (ToLoudness(block) <= floor) continue;
            sum += block;
            count++;
        }
        return count > 0 ? ToLoudness(sum / count) : -200;
    };
    return meanOver(meanOver(SILENT) - PAUSE_BELOW);
}

// Lowers the gain around every sample that would pass the highest peak, with smooth ramps either side. A loop's
// ramps run across its seam, so that its end and its start meet at the same gain.
void LimitPeaks(std::vector<float>& samples, bool loops) {
    const std::size_t count = samples.size();
    std::vector<float> gain(count);
    bool needed = false;
    for (std::size_t i = 0; i < count; i++) {
        gain[i] = std::abs(samples[i]) > HIGHEST_PEAK ? HIGHEST_PEAK / std::abs(samples[i]) : 1.0f;
        needed = needed || gain[i] < 1;
    }
    if (!needed) return;

    const auto attack = static_cast<float>(1 / (LIMIT_ATTACK_SECONDS * Recording::RATE));
    const auto release = static_cast<float>(1 / (LIMIT_RELEASE_SECONDS * Recording::RATE));
    const std::size_t laps = loops ? 2 : 1;
    for (std::size_t step = 1; step < laps * count; step++) {
        const std::size_t i = (laps * count - 1 - step) % count, later = (i + 1) % count;
        if (loops || i + 1 < count) gain[i] = std::min(gain[i], gain[later] + attack);
    }
    for (std::size_t step = 1; step < laps * count; step++) {
        const std::size_t i = step % count, earlier = (i + count - 1) % count;
        if (loops || i > 0) gain[i] = std::min(gain[i], gain[earlier] + release);
    }
    for (std::size_t i = 0; i < count; i++) samples[i] *= gain[i];
}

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
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak < 1e-4f) return false;
    for (float& sample : samples) sample /= peak;

    // The limiter takes a little loudness away, which the next round makes up for.
    const double target = isMusic ? MUSIC_LOUDNESS : EFFECT_LOUDNESS;
    for (int round = 0; round < LEVEL_ROUNDS; round++) {
        const double missing = target - MeasureLoudness(samples, isMusic);
        if (std::abs(missing) < CLOSE_ENOUGH) break;
        const auto gain = static_cast<float>(std::pow(10, missing / 20));
        for (float& sample : samples) sample *= gain;
        LimitPeaks(samples, isMusic);
    }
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
