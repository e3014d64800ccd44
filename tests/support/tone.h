/*
 * Encodes a mono sine wave in memory with libvorbis, so that sound tests need no audio file. The
 * headers go out first, then all samples are handed to the encoder, and only then are the finished
 * blocks drained into Ogg pages.
 */
#pragma once

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace morvo::test {

inline constexpr int TONE_RATE = 22050;

// A tone at half of full scale, one second long unless said otherwise, as Ogg Vorbis.
inline std::vector<std::uint8_t> EncodeTone(int seconds = 1) {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, TONE_RATE, 0.4f);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
    ogg_stream_init(&stream, 1);

    std::vector<std::uint8_t> file;
    const auto write = [&](ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing after each packet gives it a page of its own, which also keeps the headers off
        // the first audio page, as Ogg Vorbis demands.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            file.insert(file.end(), page.header, page.header + page.header_len);
            file.insert(file.end(), page.body, page.body + page.body_len);
        }
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    std::ranges::for_each(headers, write);

    for (int second = 0; second < seconds; ++second) {
        float* samples = vorbis_analysis_buffer(&state, TONE_RATE)[0];
        // A step of 0.1 radians at 22050 samples a second is about 351 Hz. The phase starts at 0
        // again each second.
        for (int i = 0; i < TONE_RATE; ++i) samples[i] = std::sin(i * 0.1f) / 2;
        vorbis_analysis_wrote(&state, TONE_RATE);
    }
    // A count of zero tells the encoder that the input has ended, so the last blocks can come out.
    vorbis_analysis_wrote(&state, 0);
    for (ogg_packet packet; vorbis_analysis_blockout(&state, &block) == 1; write(packet))
        vorbis_analysis(&block, &packet);

    // The info goes last, because the encoder's state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

}  // namespace morvo::test
