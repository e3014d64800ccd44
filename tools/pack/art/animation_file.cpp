/*
 * Encodes a built animation in the game's binary format. The frames hold lists of layers, but the
 * file is ordered the other way round: for each layer index it stores the keys of that layer over
 * time. While the keys are written, those too large for byte storage are counted, and the result
 * is returned only if they and the large frames stay within the limit.
 */
#include "core/io/output_stream.h"
#include "pack/art/animation.h"

namespace quendrast::pack {
namespace {

constexpr int VERSION_1 = 0xFF;
// The game keeps keys and frame boxes in bytes, and has this much room for those that do not fit.
constexpr int MAX_OVERFLOWS = 256;

struct Key {
    int frame;
    Layer layer;
};

bool AllWithin(int low, int high, std::initializer_list<int> numbers) {
    return std::min(numbers) >= low && std::max(numbers) <= high;
}

// Called with the final sheet number in place, so a number above 127 makes every key on that sheet
// a large one. Filled and blended layers count as large whatever their size.
bool FitsInBytes(const Layer& l) {
    return l.blend == Layer::Blend::None && l.image != Layer::FILLED_RECT &&
           AllWithin(-128, 127, {l.image, l.position.X, l.position.Y}) &&
           AllWithin(0, 255, {l.source.X, l.source.Y, l.source.Width, l.source.Height});
}

bool BoxFitsInBytes(const std::vector<Layer>& frame) {
    Rect box;
    for (const Layer& l : frame) {
        // Empty layers and depth markers show nothing and do not stretch the box.
        if (l.image >= 0 || l.image == Layer::FILLED_RECT)
            box = Union(box, {l.position.X, l.position.Y, l.source.Width, l.source.Height});
    }
    return AllWithin(-127, 127, {box.X, box.Y, box.Width, box.Height});
}

// A layer slides between keys and vanishes after its last, so a run of equal frames has a key at each of its ends.
std::vector<Key> KeysOf(const Animation& animation, std::size_t index, int sheetNumber) {
    const int count = static_cast<int>(animation.frames.size());
    const auto layerAt = [&](int frame) {
        // A frame with fewer layers counts as having an empty one here, so each layer index covers
        // all frames.
        return index < animation.frames[frame].size() ? animation.frames[frame][index] : Layer{};
    };
    std::vector<Key> keys;
    for (int frame = 0; frame < count; frame++) {
        Layer layer = layerAt(frame);
        // Frames A A A B give keys at 0, 2 and 3. The first and last frames always have one.
        if (frame > 0 && frame < count - 1 && layer == layerAt(frame - 1) && layer == layerAt(frame + 1)) continue;
        // Must come after the comparison: the neighbours still carry OWN_SHEET, and a replaced
        // number would never equal it.
        if (layer.image == Layer::OWN_SHEET) layer.image = sheetNumber;
        keys.push_back({frame, layer});
    }
    return keys;
}

void WriteShorts(OutputStream& out, std::initializer_list<int> numbers) {
    for (const int number : numbers) WriteBigEndian(out, static_cast<std::int16_t>(number));
}

// The length of a record varies: the colour depends on image and blend, the source corner and flip
// byte on image alone. Whatever reads it must test the same conditions in the same order.
void WriteKey(OutputStream& out, const Key& key) {
    const Layer& l = key.layer;
    const bool isImage = l.image >= 0;
    WriteShorts(out, {key.frame, l.image, l.position.X, l.position.Y});
    out.Write(static_cast<int>(l.blend));
    if (l.image == Layer::FILLED_RECT || (isImage && l.blend != Layer::Blend::None)) {
        out.Write(Bytes{l.color.a, l.color.r, l.color.g, l.color.b});
    }
    if (isImage) WriteShorts(out, {l.source.X, l.source.Y});
    WriteShorts(out, {l.source.Width, l.source.Height});
    if (isImage) out.Write(l.flip | l.flipv << 1);
}

}  // namespace

Bytes Animation::Encode(int sheetNumber, const Place& place) const {
    // Starts at 1, so even an animation of empty frames writes one list of keys.
    std::size_t layers = 1;
    for (const std::vector<Layer>& frame : frames) layers = std::max(layers, frame.size());

    ByteArrayOutputStream out;
    out.Write(VERSION_1);
    WriteShorts(out, {static_cast<int>(layers), static_cast<int>(frames.size())});
    int largeKeys = 0;
    for (std::size_t index = 0; index < layers; index++) {
        const std::vector<Key> keys = KeysOf(*this, index, sheetNumber);
        WriteShorts(out, {static_cast<int>(keys.size())});
        for (const Key& key : keys) {
            WriteKey(out, key);
            largeKeys += !FitsInBytes(key.layer);
        }
    }

    // Held frames are already repeated here, so a large frame with a hold of 30 counts 30 times.
    const auto largeFrames = frames.size() - std::ranges::count_if(frames, BoxFitsInBytes);
    if (largeKeys > MAX_OVERFLOWS || largeFrames > MAX_OVERFLOWS) {
        throw SourceError(place, std::to_string(largeKeys) + " large or blended keys and " +
                                     std::to_string(largeFrames) +
                                     " large frames; the format holds 256 of each, so use fewer layers or frames");
    }
    return out.ToByteArray();
}

}  // namespace quendrast::pack
