/*
 * Keeps the named colours and turns colour text into pixels. AddRamp and AddLetters fill the
 * tables that the other methods read, so a statement can use only colours added before it. Ramp
 * tones are also filed by their red, green and blue, which lets Shift and OutlineOf find a pixel's
 * place on its ramp from the colour alone. A colour of no ramp is mixed toward NIGHT or DAYLIGHT
 * instead.
 */
#include "pack/art/palette.h"

#include <charconv>

namespace quendrast::pack {
namespace {

constexpr Pixel NIGHT{20, 14, 34, 255};
constexpr Pixel DAYLIGHT{255, 255, 250, 255};

// Alpha is left out, so a half-transparent tone still finds its ramp.
std::uint32_t KeyOf(Pixel p) { return p.r << 16 | p.g << 8 | p.b; }

Pixel WithAlpha(Pixel color, int alpha) { return {color.r, color.g, color.b, static_cast<std::uint8_t>(alpha)}; }

Pixel Mix(Pixel from, Pixel to, int percent) {
    const auto channel = [percent](int a, int b) {
        return static_cast<std::uint8_t>(a + (b - a) * std::min(percent, 100) / 100);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), from.a};
}

}  // namespace

void Palette::AddRamp(const Statement& statement) {
    const std::string& name = statement.Word(0);
    Ramp& ramp = ramps_[name];
    for (int tone = DARKEST; tone <= LIGHTEST; tone++)
        ramp[tone - DEEPEST] = Parse(statement, statement.Word(1 + tone));
    ramp[0] = Mix(ToneOf(ramp, DARKEST), NIGHT, 40);
    ramp[GLEAM - DEEPEST] = Mix(ToneOf(ramp, LIGHTEST), DAYLIGHT, 45);

    names_[name] = ToneOf(ramp, MAIN);
    for (int tone = DEEPEST; tone <= GLEAM; tone++) {
        names_[name + std::to_string(tone)] = ToneOf(ramp, tone);
        // If two ramps share a colour, the first keeps it, as `emplace` leaves an existing key
        // alone. The pointer stays good because a std::map does not move its entries when others
        // are added.
        positions_.emplace(KeyOf(ToneOf(ramp, tone)), Position{&ramp, tone});
    }
}

void Palette::AddLetters(const Statement& letters) {
    for (const auto& [name, color] : letters.options)
        (name.size() == 1 ? letters_[name[0]] : names_[name]) = Parse(letters, color);
}

Pixel Palette::Parse(const Statement& where, const std::string& name) const {
    if (const auto slash = name.find('/'); slash != std::string::npos) {
        const int alpha = std::clamp(ToInt(where.ToNumber(name.substr(slash + 1))), 0, 255);
        return WithAlpha(Parse(where, name.substr(0, slash)), alpha);
    }
    if (name == "none") return {};
    if (const auto known = names_.find(name); known != names_.end()) return known->second;

    std::uint32_t rgb = 0;
    const bool isHex =
        name.size() == 7 && name[0] == '#' && std::from_chars(&name[1], &name[7], rgb, 16).ptr == &name[7];
    if (!isHex) where.Fail("\"" + name + "\" is not a colour");
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
            255};
}

Pixel Palette::Shift(Pixel color, int tones) const {
    if (tones == 0 || color.a == 0) return color;
    const auto known = positions_.find(KeyOf(color));
    // Each tone counts for 22 percent: two tones mix 44, and from five on Mix stops at 100.
    if (known == positions_.end()) return Mix(color, tones > 0 ? DAYLIGHT : NIGHT, std::abs(tones) * 22);
    return WithAlpha(ToneOf(*known->second.ramp, known->second.tone + tones), color.a);
}

Pixel Palette::OutlineOf(Pixel color) const {
    const auto known = positions_.find(KeyOf(color));
    if (known == positions_.end()) return WithAlpha(Mix(color, NIGHT, 65), 255);
    return ToneOf(*known->second.ramp, known->second.tone <= DARKEST ? DEEPEST : DARKEST);
}

Palette::Swaps Palette::ParseSwaps(const Statement& where, const std::string& list) const {
    Swaps swaps;
    for (const std::string& pair : SplitList(list, ',')) {
        const std::vector<std::string> sides = SplitList(pair, ':');
        if (sides.size() != 2) where.Fail("\"" + pair + "\" is not from:to");
        // A ramp's name is also the name of its main tone, so this test has to come first, or
        // "red" would replace that one tone only.
        if (!ramps_.contains(sides[0])) {
            swaps[KeyOf(Parse(where, sides[0]))] = Parse(where, sides[1]);
            continue;
        }
        const Pixel main = Parse(where, sides[1]);
        // For "red:blue", red's tones -1 to 4 shift blue's main tone by -3 to 2, which lands on
        // blue's own -1 to 4.
        for (int tone = DEEPEST; tone <= GLEAM; tone++)
            swaps[KeyOf(ToneOf(ramps_.at(sides[0]), tone))] = Shift(main, tone - MAIN);
    }
    return swaps;
}

Pixel Palette::Swap(Pixel color, const Swaps& swaps) {
    // A transparent pixel has the same key as black, so it must not be looked up.
    const auto swap = color.a == 0 ? swaps.end() : swaps.find(KeyOf(color));
    return swap == swaps.end() ? color : WithAlpha(swap->second, std::min(color.a, swap->second.a));
}

}  // namespace quendrast::pack
