// An animation file from the pack: it decodes or is refused, and every frame of one that decodes can be read.
#include "graphics/seb.h"
#include "support/fuzz_host.h"

namespace {

using namespace morvo;

// Enough frames for every animation of the game's pack.
constexpr int FRAMES_READ = 256;
constexpr int SCALE = 100;

void ReadFrame(const Seb& seb, int frame) {
    seb.GetBRect(frame);
    seb.GetPixelRect(frame);
    seb.CheckEmpty(frame);
    seb.GetSprites(frame);
    for (int layer = 0; layer < seb.GetLayersNum(); layer++) {
        seb.GetSprite(frame, layer);
        seb.GetBRect(frame, layer);
    }
}

void ReadAnimation(const Bytes& file) {
    Seb seb(file);
    seb.GetBRect();
    seb.GetPixelRect();
    const int frames = std::min(seb.GetMaxFrame(), FRAMES_READ);
    for (int frame = 0; frame < frames; frame++) {
        ReadFrame(seb, frame);
        ReadFrame(seb, Seb::GetFlipFrame(frame, true));
        seb.GetDepthInfo(frame, SCALE);
    }
    seb.Reverse(true, true);
    for (int frame = 0; frame < frames; frame++) ReadFrame(seb, frame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ReadAnimation(fuzz::ToBytes(data, size));
    } catch (const std::exception&) {
        // Refused, as a damaged file should be.
    }
    return 0;
}
