/*
 * Holds the bodies of the helpers for arrays, numbers, random draws, table cells and packed bytes.
 * All draws share one generator, made at first use, so Randomize and ForgetRandomSeed act on every
 * later draw through this class. The cell parsers build on each other, from numbers to rows to
 * blocks, and packing and unpacking share a layout with the count first.
 */
#include "game/data/util.h"

#include <numeric>
#include <optional>

#include "core/jrandom.h"
#include "core/jsystem.h"
#include "core/math/graph.h"
#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "game/data/save_fields.h"

namespace quendrast {

namespace {

// Seeded by the clock at its first draw.
std::optional<JRandom>& Seeded() {
    // Empty means not yet seeded; ForgetRandomSeed empties it, and Generator fills it again.
    static std::optional<JRandom> random;
    return random;
}

JRandom& Generator() {
    std::optional<JRandom>& random = Seeded();
    if (!random) random.emplace(JSystem::CurrentTimeMillis());
    return *random;
}

template <class T>
Array<T> ParseParts(const String& src, const String& separator, T (*parse)(const String&)) {
    Array<T> values;
    for (const String& part : StringUtil::Split(src, separator)) values.Add(parse(part));
    return values;
}

template <class T>
Bytes Pack(const Array<T>& list, FieldWriter<T> write) {
    ByteArrayOutputStream os;
    WriteIntCountedList(os, list, write);
    return os.ToByteArray();
}

template <class T>
Array<T> Unpack(const Bytes& src, int size, FieldReader<T> read) {
    ByteArrayInputStream stream(src);
    if (size == -1) return ReadList(stream, ReadIntCount(stream), read);

    // With a size of 3, five packed elements yield the first three, and two are padded to three.
    // The inner max keeps the bounds of the clamp in order for a negative size.
    const int count = std::clamp(StreamUtil::ReadInt(stream), 0, std::max(size, 0));
    return FitTo(size, ReadList(stream, count, read));
}

template <class T>
T WrapToHalfTurn(T difference, T max) {
    // Takes remainders of either sign: on a circle of 360, 340 becomes -20 and -340 becomes 20.
    // Exactly half a turn keeps its sign.
    if (difference > max / 2) difference -= max;
    if (difference < -(max / 2)) difference += max;
    return difference;
}

}  // namespace

Array<int> Util::ArrayRemove(const Array<int>& list, int index) {
    Vector<int> rest(list);
    rest.RemoveElementAt(index);
    return rest.ToArray();
}

Array<int> Util::ArrayExpand(const Array<int>& list, int newLength, int value) {
    Array<int> expanded(newLength, value);
    Overlay(expanded, list);
    return expanded;
}

int Util::Sum(const Array<int>& list) { return std::accumulate(list.begin(), list.end(), 0); }

std::int64_t Util::Sum(const Array<std::int64_t>& list) {
    return std::accumulate(list.begin(), list.end(), std::int64_t{0});
}

// An empty list averages 0.
int Util::Avg(const Array<int>& list) { return DivOrZero(Sum(list), list.Size()); }

int Util::Around(float v) { return ToInt(v > 0 ? v + 0.5F : v - 0.5F); }

int Util::GetNumFigures(std::int64_t value) {
    // Starts at 1 because 0 has one digit. Division goes towards zero, so -45 passes through -4
    // and counts 2.
    int figures = 1;
    while ((value /= 10) != 0) ++figures;
    return figures;
}

int Util::GetFig(std::int64_t value) { return value < 0 ? 1 : GetNumFigures(value); }

int Util::GetCircularDifference(int from, int to, int max) { return WrapToHalfTurn(Mod(to - from, max), max); }

float Util::GetCircularDifference(float from, float to, float max) {
    return WrapToHalfTurn(std::fmod(to - from, max), max);
}

int Util::Easing2(int from, int to, int length, int frame, int edging) {
    // An odd length gives the way back the extra frame: of 5, the way out takes 2 and the way back
    // 3.
    const int half = length / 2;
    if (frame <= half) return Graph::Easing(from, to, half, frame, edging);
    return Graph::Easing(to, from, length - half, frame - half, -edging);
}

// Counted in half frames, so that an odd length turns exactly in the middle.
float Util::Easing2(float from, float to, int length, int frame, int edging) {
    // For a length of 5, frame 2 is 4/5 of the way out and frame 3 is 1/5 of the way back.
    if (frame * 2 <= length) return Graph::Easing(from, to, length, frame * 2, edging);
    return Graph::Easing(to, from, length, frame * 2 - length, -edging);
}

int Util::Random(int n) { return n == 0 ? Generator().NextInt() : Random2(n); }

// The generator never yields a negative number, so neither does this.
int Util::Random2(int n) { return Mod(Generator().NextInt(), n); }

void Util::Randomize(std::int64_t seed) { Generator().SetSeed(seed); }

void Util::ForgetRandomSeed() { Seeded().reset(); }

int Util::RandomChoice(const Array<int>& ratio) { return RandomChoice(ratio, Sum(ratio)); }

int Util::RandomChoice(const Array<int>& ratio, int ratioTotal) {
    // A total of 0 must stop here, since Random(0) would give a raw draw.
    if (ratio.IsEmpty() || ratioTotal == 0) return -1;

    int rest = Random(ratioTotal);
    for (int i = 0; i < ratio.Size(); ++i) {
        // With weights 2, 3 and 5, a draw of 4 falls to 2 and then to -1, which picks index 1. A
        // weight of 0 is never picked.
        rest -= ratio[i];
        if (rest < 0) return i;
    }
    // Reached when the given total exceeds the sum of the weights: 2 and 3 out of 10 pick nothing
    // half the time.
    return -1;
}

Array<int> Util::GetIntArray(const String& src) {
    return ParseParts<int>(src, u",", [](const String& part) { return JInteger::ParseInt(part); });
}

// "1,2&3" becomes {{1, 2}, {3}}.
Array<Array<int>> Util::GetInt2Array(const String& src) { return ParseParts(src, u"&", GetIntArray); }

Array<Array<Array<int>>> Util::GetInt3Array(const String& src) { return ParseParts(src, u"@", GetInt2Array); }

Bytes Util::BooleanToByteArray(const Array<bool>& bools) { return Pack(bools, StreamUtil::WriteBoolean); }

Array<bool> Util::SbyteArrayToBoolean(const Bytes& src, int size) { return Unpack(src, size, StreamUtil::ReadBoolean); }

Bytes Util::IntToByteArray(const Array<int>& ints) { return Pack(ints, StreamUtil::WriteInt); }

Array<int> Util::SbyteArrayToInt(const Bytes& src, int size) { return Unpack(src, size, StreamUtil::ReadInt); }

}  // namespace quendrast
