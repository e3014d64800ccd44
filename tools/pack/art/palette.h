#pragma once

#include <unordered_map>

#include "game/base.h"
#include "host/bitmap.h"
#include "pack/art/statement.h"

namespace quendrast::pack {

using host::Pixel;

// The shared colours, in ramps from tone 0 (darkest) to tone 3 (lightest).
class Palette {
public:
    // Lighting may go one tone past either end of a ramp.
    static constexpr int DEEPEST = -1, DARKEST = 0, MAIN = 2, LIGHTEST = 3, GLEAM = 4;

    void AddRamp(const Statement& ramp);
    void AddLetters(const Statement& letters);
    const std::map<char, Pixel>& GetLetters() const { return letters_; }

    // "red" (its main tone), "red0", "#ff8040" or "none"; a closing "/128" gives it that alpha.
    Pixel Parse(const Statement& where, const std::string& name) const;

    // The same hue, some tones lighter (or darker, for a negative number).
    Pixel Shift(Pixel color, int tones) const;
    Pixel OutlineOf(Pixel color) const;

    // Replacements from a list such as "red:blue,white:yellow3". A ramp on the left stands for each of its
    // tones, and the colour on the right takes the place of its main one.
    using Swaps = std::unordered_map<std::uint32_t, Pixel>;
    Swaps ParseSwaps(const Statement& where, const std::string& list) const;
    static Pixel Swap(Pixel color, const Swaps& swaps);

private:
    using Ramp = FixedArray<Pixel, GLEAM - DEEPEST + 1>;
    struct Position {
        const Ramp* ramp;
        int tone;
    };

    static Pixel ToneOf(const Ramp& ramp, int tone) { return ramp[std::clamp(tone, DEEPEST, GLEAM) - DEEPEST]; }

    std::map<std::string, Ramp> ramps_;
    std::map<std::string, Pixel> names_;
    std::map<char, Pixel> letters_;
    std::unordered_map<std::uint32_t, Position> positions_;
};

}  // namespace quendrast::pack
