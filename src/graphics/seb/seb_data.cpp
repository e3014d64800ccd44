/*
 * Decodes a big-endian animation stream into compact tables and looks sprites up in them. The
 * constructor reads the keys layer by layer, then measures a box for each frame, then reads the
 * optional chunks; the order matters because measuring looks up sprites and a chunk may fall back
 * on measured boxes. A key or box that does not fit in bytes goes to a wide table, and its small
 * record keeps the entry's number. Lookups search a layer's key frames, unpack the keys, mirror
 * them and interpolate the position. Nothing changes after construction.
 */
#include "graphics/seb/seb_data.h"

#include <algorithm>
#include <utility>

#include "core/io/big_endian.h"
#include "core/io/input_stream.h"
#include "graphics/seb.h"

namespace morvo {
namespace {

// Marks a record whose values are in a wide table. A real texture id or box X of -128 is stored
// wide too, so the mark stays unambiguous.
constexpr std::int8_t WIDE = -128;
// As many entries as one byte can number. Readers cast the signed byte back to unsigned: entry 200
// is stored as -56.
constexpr int MAX_WIDE_ENTRIES = 256;
constexpr int FLAG_MIRROR_X = 0x40;
constexpr int FLAG_MIRROR_Y = 0x20;
constexpr int FLAGS_BLEND = 0x0F;
constexpr int FIXED_ONE = 4096;
constexpr int LOWEST_COLORED_TEXID = -6;
constexpr std::uint32_t TAG_RECT = 0x52454354;  // "RECT"

[[noreturn]] void Reject(StringView reason) { throw IllegalFileException(Concat(u"Bad animation: ", reason)); }

int ReadByte(InputStream& stream) { return ReadBigEndian<std::uint8_t>(stream); }

int ReadShort(InputStream& stream) { return ReadBigEndian<std::int16_t>(stream); }

// Counts are signed shorts, so a valid one is 0 to 32767.
int ReadCount(InputStream& stream) {
    const int count = ReadShort(stream);
    if (count < 0) Reject(u"a negative count");
    return count;
}

void ReadShorts(InputStream& stream, std::initializer_list<int*> values) {
    // The pointers are followed from left to right, so a caller's list gives the order of the
    // fields in the stream.
    for (int* value : values) *value = ReadShort(stream);
}

// Every key of this version takes 20 bytes: eight shorts and one word, whose meaning depends on
// the texture id.
Sprite ReadKeyV0(InputStream& stream) {
    Sprite key;
    ReadShorts(stream, {&key.FrameNo, &key.TexId, &key.U, &key.V, &key.W, &key.H, &key.X, &key.Y});
    const auto words = ReadBigEndian<std::uint32_t>(stream);
    if (key.TexId >= 0) {
        key.ReverseU = words >> 16 & 1;
        key.ReverseV = words & 1;
        return key;
    }
    // A shape has its blend and colour where an image has its mirrors.
    switch (words >> 24) {
        case 0x20: key.Blend = Sprite::BLEND_ALPHA; break;
        case 0x40: key.Blend = Sprite::BLEND_ADD; break;
        case 0x80: key.Blend = Sprite::BLEND_SUB; break;
    }
    // The word's top byte chose the blend and is replaced by an alpha, half for a blend and full
    // without one: 0x40FF0000 gives BLEND_ADD and the colour 0x80FF0000.
    key.Color = static_cast<int>((key.Blend == Sprite::BLEND_NONE ? 0xFF000000 : 0x80000000) | (words & 0xFFFFFF));
    return key;
}

// Keys of this version vary in length. Which fields follow depends on the texture id and blend, so
// one wrong condition would shift everything read after it.
Sprite ReadKeyV1(InputStream& stream) {
    Sprite key;
    ReadShorts(stream, {&key.FrameNo, &key.TexId, &key.X, &key.Y});
    key.Blend = ReadByte(stream);
    const bool isImage = key.TexId >= 0;
    // An image has a colour only when it blends; otherwise ids from -6 to -2 have one.
    if (isImage ? key.Blend != Sprite::BLEND_NONE : key.TexId >= LOWEST_COLORED_TEXID && key.TexId != TEXID_NONE) {
        key.Color = ReadBigEndian<int>(stream);
    }
    if (isImage || key.TexId == TEXID_HIDELINE) ReadShorts(stream, {&key.U, &key.V});
    ReadShorts(stream, {&key.W, &key.H});
    const int mirrors = isImage ? ReadByte(stream) : 0;
    key.ReverseU = mirrors & 1;
    key.ReverseV = mirrors >> 1 & 1;
    const bool opaque = (key.Color >> 24 & 0xFF) == 0xFF;
    // Alpha blending at full alpha looks the same as no blend, and without a blend an image key
    // can take the narrow form.
    if (opaque && key.Blend == Sprite::BLEND_ALPHA) key.Blend = Sprite::BLEND_NONE;
    return key;
}

template <class Narrow>
bool AllFit(std::initializer_list<int> values) {
    return std::ranges::all_of(values, [](int value) { return std::in_range<Narrow>(value); });
}

// Returns the entry's number, as it is stored in a byte.
template <class Entry>
std::int8_t AddWide(Array<Entry>& entries, const Entry& entry) {
    if (entries.Size() == MAX_WIDE_ENTRIES) Reject(u"more than 256 wide keys or boxes");
    entries.Add(entry);
    return static_cast<std::int8_t>(entries.Size() - 1);
}

// A depth line is a pair of vectors, where everything else is a box.
void MirrorAxis(bool isLine, int& start, int& length, int& source, int& reverse) {
    // Toggles rather than sets, so a key stored mirrored comes out unmirrored. A box at 3 that is
    // 5 wide moves to -7, while a line only changes its signs.
    reverse ^= 1;
    start = isLine ? -start : MirrorStart(start, length);
    if (!isLine) return;
    length = -length;
    source = -source;
}

}  // namespace

void BoxUnion::Add(int x, int y, int width, int height) {
    // The first box replaces the initial zeros; otherwise the union would always reach the origin.
    left_ = empty_ ? x : std::min(left_, x);
    top_ = empty_ ? y : std::min(top_, y);
    right_ = empty_ ? x + width : std::max(right_, x + width);
    bottom_ = empty_ ? y + height : std::max(bottom_, y + height);
    empty_ = false;
}

// Decoding

SebData::SebData(InputStream& stream) {
    // The first version has no marker: its first byte is the high byte of the layer count.
    const int marker = ReadBigEndian<std::int8_t>(stream);
    // A marker of 0 or more belongs to the first version, and -1 announces the second.
    if (marker < -1) Reject(u"an unknown version");
    const bool isV0 = marker >= 0;
    const int layers = isV0 ? marker << 8 | ReadByte(stream) : ReadCount(stream);
    frameCount_ = ReadCount(stream);
    // Equality is allowed, because the last frame number is one less than the count.
    if (frameCount_ > Seb::FLIP_FRAME) Reject(u"too many frames");

    for (int layer = 0; layer < layers; layer++) {
        const int keys = ReadCount(stream);
        // This version has one more short after the key count; it is read only to step over it.
        if (isV0) ReadShort(stream);
        for (int i = 0; i < keys; i++) AddKey(isV0 ? ReadKeyV0(stream) : ReadKeyV1(stream));
        // The end of one layer is the head of the next: layers of 3 and 2 keys give {0, 3, 5}.
        layerHeads_.Add(keys_.Size());
    }
    MeasureFrames();
    while (stream.Available() > 0) ReadChunk(stream);
}

void SebData::AddKey(const Sprite& sprite) {
    Key key{};
    key.flags =
        (sprite.ReverseU ? FLAG_MIRROR_X : 0) | (sprite.ReverseV ? FLAG_MIRROR_Y : 0) | (sprite.Blend & FLAGS_BLEND);
    // A narrow key has no room for a colour, so blends and shapes are stored wide. A depth line is
    // too, as its U and V can be negative.
    const bool fits = sprite.Blend == Sprite::BLEND_NONE && !sprite.IsShape() && sprite.TexId != TEXID_HIDELINE &&
                      sprite.TexId != WIDE && AllFit<std::int8_t>({sprite.TexId, sprite.X, sprite.Y}) &&
                      AllFit<std::uint8_t>({sprite.U, sprite.V, sprite.W, sprite.H});
    auto copyInto = [&](auto& record) {
        record.texId = sprite.TexId;
        record.x = sprite.X;
        record.y = sprite.Y;
        record.u = sprite.U;
        record.v = sprite.V;
        record.w = sprite.W;
        record.h = sprite.H;
    };
    if (fits) {
        copyInto(key);
    } else {
        WideKey wide{};
        copyInto(wide);
        wide.color = sprite.Color;
        key.texId = WIDE;
        // The mirrors and the blend stay in the narrow key's flags; only the other values move to
        // the wide entry.
        key.x = AddWide(wideKeys_, wide);
    }
    keys_.Add(key);
    // Kept in step with keys_, so one index serves both and FindKey can search the frame numbers
    // alone.
    keyFrames_.Add(sprite.FrameNo);
}

void SebData::AddBox(const Rect& box) {
    if (box.X == WIDE || !AllFit<std::int8_t>({box.X, box.Y, box.Width, box.Height})) {
        return boxes_.Add({WIDE, AddWide(wideBoxes_, box), 0, 0});
    }
    auto narrow = [](int value) { return static_cast<std::int8_t>(value); };
    boxes_.Add({narrow(box.X), narrow(box.Y), narrow(box.Width), narrow(box.Height)});
}

void SebData::MeasureFrames() {
    BoxUnion whole;
    for (int frame = 0; frame < frameCount_; frame++) {
        BoxUnion shown;
        for (int layer = 0; layer < GetLayerCount(); layer++) {
            const Sprite sprite = GetSprite(frame, layer, false, false);
            if (sprite.TexId != TEXID_NONE && !sprite.IsDepthMarker())
                shown.Add(sprite.X, sprite.Y, sprite.W, sprite.H);
        }
        // A frame that shows nothing still adds a zero box, so that boxes_ can be indexed by
        // frame.
        AddBox(shown.GetBox());
        whole.Add(shown.GetBox());
    }
    wholeBox_ = whole.GetBox();
}

void SebData::ReadChunk(InputStream& stream) {
    const int length = ReadBigEndian<int>(stream);
    // Checked before the buffer is allocated, so a damaged length cannot ask for more than the
    // stream holds.
    if (length < 0 || length > stream.Available()) throw EOFException(u"An animation ends inside a chunk");
    Bytes body(length);
    for (std::uint8_t& byte : body) byte = ReadByte(stream);
    ByteArrayInputStream chunk(body);
    // The whole body has been read by now, so a chunk with another tag is skipped and the stream
    // stands at the next one.
    if (length < 4 || ReadBigEndian<std::uint32_t>(chunk) != TAG_RECT) return;

    pixelBoxes_.Clear();
    const int count = ReadCount(chunk);
    for (int frame = 0; frame < frameCount_; frame++) {
        Rect box = GetBox(frame);
        // Frames beyond the chunk's count keep their measured box: with 10 frames and 8 boxes,
        // frames 8 and 9 do. The list therefore has a box for each frame.
        if (frame < count) ReadShorts(chunk, {&box.X, &box.Y, &box.Width, &box.Height});
        pixelBoxes_.Add(box);
    }
}

// Lookups

Sprite SebData::GetKey(int index, bool mirrorX, bool mirrorY) const {
    const Key& key = keys_[index];
    auto unpack = [&](const auto& record) {
        return Sprite{keyFrames_[index],
                      record.texId,
                      record.u,
                      record.v,
                      record.w,
                      record.h,
                      record.x,
                      record.y,
                      (key.flags & FLAG_MIRROR_X) != 0,
                      (key.flags & FLAG_MIRROR_Y) != 0,
                      key.flags & FLAGS_BLEND};
    };
    Sprite sprite = unpack(key);
    if (key.texId == WIDE) {
        const WideKey& wide = wideKeys_[static_cast<std::uint8_t>(key.x)];
        sprite = unpack(wide);
        // Narrow keys keep the default colour.
        sprite.Color = wide.color;
    }
    const bool isLine = sprite.TexId == TEXID_HIDELINE;
    if (mirrorX) MirrorAxis(isLine, sprite.X, sprite.W, sprite.U, sprite.ReverseU);
    if (mirrorY) MirrorAxis(isLine, sprite.Y, sprite.H, sprite.V, sprite.ReverseV);
    return sprite;
}

// The key at or after the frame, or -1 where the layer shows nothing.
int SebData::FindKey(int frame, int layer) const {
    const std::int16_t* first = keyFrames_.begin() + layerHeads_[layer];
    const std::int16_t* end = keyFrames_.begin() + layerHeads_[layer + 1];
    const std::int16_t* next = std::lower_bound(first, end, frame);
    // With keys at 5 and 10, frame 7 finds the key at 10, and frames 4 and 11 find none. A key
    // later than the frame is thus never a layer's first, so callers can step back by one. The
    // search needs each layer's keys in ascending frame order.
    if (frame < 0 || next == end || (next == first && *next != frame)) return -1;
    return static_cast<int>(next - keyFrames_.begin());
}

int SebData::GetTexId(int frame, int layer) const {
    int index = FindKey(frame, layer);
    if (index < 0) return TEXID_NONE;
    if (keyFrames_[index] != frame) index--;
    const Key& key = keys_[index];
    return key.texId == WIDE ? wideKeys_[static_cast<std::uint8_t>(key.x)].texId : key.texId;
}

Sprite SebData::GetSprite(int frame, int layer, bool mirrorX, bool mirrorY) const {
    const int index = FindKey(frame, layer);
    if (index < 0) return {};
    const Sprite later = GetKey(index, mirrorX, mirrorY);
    if (later.FrameNo == frame) return later;

    Sprite sprite = GetKey(index - 1, mirrorX, mirrorY);
    const int span = later.FrameNo - sprite.FrameNo;
    const int elapsed = frame - sprite.FrameNo;
    // The step per frame is a fixed-point number with 12 fraction bits. From 0 to 10 over 4 frames
    // it is 10240, so one frame on gives 10240 / 4096, cut to 2. Both keys are already mirrored
    // here, and span is above 0 because the keys lie on either side of the frame.
    auto between = [&](int from, int to) { return from + Div((to - from) * FIXED_ONE, span) * elapsed / FIXED_ONE; };
    sprite.X = between(sprite.X, later.X);
    sprite.Y = between(sprite.Y, later.Y);
    sprite.FrameNo = frame;
    return sprite;
}

Rect SebData::GetBox(int frame) const {
    const Box& box = boxes_[frame];
    return box.x == WIDE ? wideBoxes_[static_cast<std::uint8_t>(box.y)] : Rect(box.x, box.y, box.width, box.height);
}

}  // namespace morvo
