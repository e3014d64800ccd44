/*
 * Shows a message in a small window of its own, drawn in software, and waits until the user closes
 * it. ShowMessageBox builds a Box, whose constructor has BreakMessage cut the text into lines and
 * works out the window's size from their number. The loop then draws the box, sleeps until an
 * event comes, and asks Closes whether that ends it. Breaking and drawing both measure characters
 * with Box::Advance, so the lines fit the width at which they are drawn.
 */
#include "desktop/window/message_box.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "core/base.h"
#include "desktop/render/font_face.h"
#include "desktop/services/display_finder.h"
#include "text/line_break_marks.h"

namespace morvo::desktop {
namespace {

// In pixels.
constexpr int TEXT_SIZE = 16;
constexpr int LINE_HEIGHT = 24;
constexpr int TEXT_WIDTH = 440;
constexpr int MARGIN = 24;
constexpr int BAND_HEIGHT = 6;  // the teal band along the top, as the game's windows have their title bar
constexpr int BUTTON_GAP = 16;
constexpr int BUTTON_WIDTH = 96;
constexpr int BUTTON_HEIGHT = 32;
constexpr int MOST_LINES = 30;  // a box taller than a screen would hide its button

constexpr SDL_Color BACKGROUND{255, 248, 231, 255};
constexpr SDL_Color TEXT{58, 50, 44, 255};
constexpr SDL_Color BAND{38, 110, 120, 255};
constexpr SDL_Color BUTTON{38, 110, 120, 255};
constexpr SDL_Color BUTTON_TEXT{255, 255, 255, 255};

constexpr const char* BUTTON_LABEL = "OK";

// Joins surrogate pairs, so that a line is never cut inside one and each character has one
// advance. D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600; a half without its partner goes
// through as it is.
std::u32string ToCharacters(const std::string& text) {
    const String units = FromUtf8(text);
    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        const bool paired = (unit & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00;
        if (!paired) {
            characters.push_back(unit);
            continue;
        }
        characters.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
    }
    return characters;
}

// Wider than its name: digits, punctuation and slashes count too, as do other scripts below
// 0x2E80, so that a path or a number holds together as one run. Spaces and line feeds do not
// count.
bool IsLatin(char32_t character) { return character > ' ' && character < 0x2E80; }

bool IsSpace(char32_t character) { return character == ' '; }

// Where a line that fills at `fills` (more than `start`) breaks in English: after its last space, unless the word
// that it fills in is too long for any line, such as a path, which breaks after its last slash that fits; or else
// where it fills.
std::size_t FindEnglishBreak(const std::u32string& text, std::size_t start, std::size_t fills, float width,
                             const std::function<float(char32_t)>& advance) {
    // The word ends exactly at the edge, so it stays; BreakMessage drops the space.
    if (IsSpace(text[fills])) return fills;
    std::size_t wordStart = fills;
    while (wordStart > start && !IsSpace(text[wordStart - 1])) --wordStart;
    float wordWidth = 0;
    // The whole word is measured, past the edge too, since only its full width tells whether it
    // would fit on a line of its own.
    for (std::size_t at = wordStart; at < text.size() && !IsSpace(text[at]) && text[at] != '\n'; ++at) {
        wordWidth += advance(text[at]);
    }
    const bool fitsALine = wordWidth <= width;
    // At a width of ten equal characters, "open data/files/readme" fills at 10 and breaks there,
    // just after the slash, because the last word needs 17. In "open database" the last word needs
    // only 8, so it goes down whole and the line is "open".
    for (std::size_t at = fills; !fitsALine && at > std::max(wordStart, start + 1); --at) {
        if (text[at - 1] == '/') return at;
    }
    return wordStart > start ? wordStart : fills;
}

// A run of Latin letters goes down whole where it fits, or parts after a slash; a closing mark never begins a line,
// an opening one never ends it.
std::size_t FindJapaneseBreak(const std::u32string& text, std::size_t start, std::size_t fills) {
    // Needs start < fills < text.size(), as it reads the characters on both sides of the break.
    // The result is always greater than start, without which BreakMessage would not get on.
    std::size_t at = fills;
    if (IsLatin(text[at]) && IsLatin(text[at - 1])) {
        std::size_t runStart = at;
        while (runStart > start && IsLatin(text[runStart - 1])) --runStart;
        std::size_t slash = at;
        while (slash > runStart && text[slash - 1] != '/') --slash;
        // A slash that is the line's first character does not count, as it would be left alone
        // there. A run that fills the line from its start and has no usable slash is cut at the
        // edge.
        if (slash > start + 1 && slash > runStart) {
            at = slash;
        } else if (runStart > start) {
            at = runStart;
        }
    }
    const auto holds = [&](std::size_t place) {
        // Characters beyond the basic plane are looked up as zero, as cutting them to 16 bits
        // could turn them into some other character's code.
        const auto mark = [](char32_t c) { return c < 0x10000 ? static_cast<char16_t>(c) : u'\0'; };
        return line_break_marks::IsClosing(mark(text[place])) || line_break_marks::IsOpening(mark(text[place - 1]));
    };
    // Stepping back takes the character before a closing mark down with it: with such a mark at
    // 10, the break moves to 9. It gives up after two steps, and keeps at least one character on
    // the line.
    for (int carried = 0; carried < 2 && at > start + 1 && holds(at); ++carried) --at;
    // If even a break after the first character is forbidden, the full line is the better choice.
    return holds(at) && at == start + 1 ? fills : at;
}

class Box {
public:
    // The lines are measured with face_ while the members are still being set up, so face_ must
    // stay declared before lines_. Two lines give a height of 6 + 24 + 48 + 16 + 32 + 24 = 150,
    // with the button's top at 94.
    Box(const std::string& text, bool japanese)
        : face_(japanese ? u"VL Gothic" : u"VL PGothic", japanese ? FIXED_FONT_FILE : PROPORTIONAL_FONT_FILE),
          lines_(BreakMessage(ToCharacters(text), japanese, TEXT_WIDTH, [this](char32_t c) { return Advance(c); })) {
        // Lines beyond the limit are dropped, which keeps the height at 822 or less.
        if (lines_.size() > MOST_LINES) lines_.resize(MOST_LINES);
        width_ = TEXT_WIDTH + 2 * MARGIN;
        height_ =
            BAND_HEIGHT + MARGIN + static_cast<int>(lines_.size()) * LINE_HEIGHT + BUTTON_GAP + BUTTON_HEIGHT + MARGIN;
        button_ = {(width_ - BUTTON_WIDTH) / 2, height_ - MARGIN - BUTTON_HEIGHT, BUTTON_WIDTH, BUTTON_HEIGHT};
    }

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    bool IsOnButton(int x, int y) const {
        const SDL_Point point{x, y};
        return SDL_PointInRect(&point, &button_);
    }

    // The order matters: text is mixed with the pixels already there, so the background and the
    // button must be filled before the text on them.
    void Draw(SDL_Surface& surface) const {
        const auto fill = [&](const SDL_Rect& rect, SDL_Color color) {
            SDL_FillRect(&surface, &rect, SDL_MapRGB(surface.format, color.r, color.g, color.b));
        };
        fill({0, 0, surface.w, surface.h}, BACKGROUND);
        fill({0, 0, surface.w, BAND_HEIGHT}, BAND);
        int y = BAND_HEIGHT + MARGIN;
        for (const std::u32string& line : lines_) {
            DrawLine(surface, line, MARGIN, y, TEXT);
            y += LINE_HEIGHT;
        }
        fill(button_, BUTTON);
        const std::u32string label = ToCharacters(BUTTON_LABEL);
        float labelWidth = 0;
        for (const char32_t c : label) labelWidth += Advance(c);
        DrawLine(surface, label, button_.x + static_cast<int>((button_.w - labelWidth) / 2),
                 button_.y + (button_.h - LINE_HEIGHT) / 2, BUTTON_TEXT);
    }

private:
    float Advance(char32_t character) const { return face_.GetAdvance(character) * TEXT_SIZE; }

    // Each glyph's coverage mixes the colour into what lies under it; the text stands in the middle of its line.
    void DrawLine(SDL_Surface& surface, const std::u32string& line, int left, int top, SDL_Color color) const {
        float pen = static_cast<float>(left);
        const int lineTop = top + (LINE_HEIGHT - TEXT_SIZE) / 2;
        for (const char32_t character : line) {
            const GlyphImage glyph = face_.Rasterise(character, TEXT_SIZE, host::FontStyle::Normal);
            // The pen keeps its fraction and only the glyph's place is rounded, so rounding errors
            // do not add up along the line.
            const int x0 = static_cast<int>(std::lround(pen)) + glyph.left;
            for (int row = 0; row < glyph.height; ++row) {
                for (int column = 0; column < glyph.width; ++column) {
                    Blend(surface, x0 + column, lineTop + glyph.top + row, color,
                          glyph.coverage[static_cast<std::size_t>(row) * glyph.width + column]);
                }
            }
            pen += Advance(character);
        }
    }

    static void Blend(SDL_Surface& surface, int x, int y, SDL_Color color, int coverage) {
        // Glyphs may reach over the surface's edge; what lies outside is left out rather than
        // written past the pixels.
        if (coverage == 0 || x < 0 || y < 0 || x >= surface.w || y >= surface.h) return;
        // Pixels are read and written as 32-bit values, so on a surface of another depth the fills
        // appear without text.
        if (surface.format->BytesPerPixel != sizeof(Uint32)) return;
        // The pitch counts bytes and x counts pixels, hence the cast to Uint32 between the two
        // additions.
        auto* pixel = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch) + x;
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(*pixel, surface.format, &r, &g, &b);
        const auto mix = [coverage](Uint8 under, Uint8 over) {
            // Coverage 0 keeps the old value and 255 gives the new one exactly; 128 takes 255
            // towards 55 as far as 155.
            return static_cast<Uint8>(under + (over - under) * coverage / 255);
        };
        *pixel = SDL_MapRGB(surface.format, mix(r, color.r), mix(g, color.g), mix(b, color.b));
    }

    FontFace face_;
    std::vector<std::u32string> lines_;
    int width_ = 0;
    int height_ = 0;
    SDL_Rect button_{};
};

bool Closes(const SDL_Event& event, const Box& box) {
    switch (event.type) {
        case SDL_QUIT: return true;
        case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE || key == SDLK_ESCAPE;
        }
        // The release counts, not the press, and only where it happens over the button.
        case SDL_MOUSEBUTTONUP:
            return event.button.button == SDL_BUTTON_LEFT && box.IsOnButton(event.button.x, event.button.y);
        default: return false;
    }
}

}  // namespace

// Line feeds part paragraphs, and an empty paragraph still gives an empty line, so the result
// holds at least one line even for an empty text. Spaces at a break are dropped, while those that
// begin a paragraph are kept if text follows them on the line.
std::vector<std::u32string> BreakMessage(const std::u32string& text, bool japanese, float width,
                                         const std::function<float(char32_t)>& advance) {
    std::vector<std::u32string> lines;
    std::size_t paragraph = 0;
    while (paragraph <= text.size()) {
        const std::size_t end = std::min(text.find(U'\n', paragraph), text.size());
        std::size_t start = paragraph;
        do {
            std::size_t fills = start;
            for (float used = 0; fills < end && used + advance(text[fills]) <= width; ++fills)
                used += advance(text[fills]);
            if (fills == start && fills < end) ++fills;  // a character wider than the line still goes on one
            std::size_t cut = fills;
            // A paragraph whose rest fits needs no search, and the helpers may not be called for
            // it, since they read the character at the break.
            if (fills < end) {
                cut = japanese ? FindJapaneseBreak(text, start, fills)
                               : FindEnglishBreak(text, start, fills, width, advance);
            }
            std::size_t shown = cut;
            while (shown > start && IsSpace(text[shown - 1])) --shown;
            lines.push_back(text.substr(start, shown - start));
            start = cut;
            while (start < end && IsSpace(text[start])) ++start;
        } while (start < end);
        // One past the line feed, or past the end of the text after the last paragraph, which ends
        // the loop.
        paragraph = end + 1;
    }
    return lines;
}

// The video library is set up for the box alone and let go with it. It keeps its hands off the signals, so that the
// game ends as soon as it is asked to, box and all.
void ShowMessageBox(const std::string& text, bool japanese) {
    if (!IsDisplayAtHand()) return;
    try {
        // Built before the video library starts, so an exception from here leaves nothing to shut
        // down.
        const Box box(text, japanese);
        // The hint is read when the library starts, so it has to be set first.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_Window* window = SDL_CreateWindow("Quendrast", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              box.GetWidth(), box.GetHeight(), SDL_WINDOW_SHOWN);
        if (window) {
            SDL_SetWindowResizable(window, SDL_FALSE);
            SDL_RaiseWindow(window);
            for (bool closed = false; !closed;) {
                // Fetched anew for each drawing, as the surface belongs to the window and may be
                // replaced; it is not freed here.
                if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
                    box.Draw(*surface);
                    SDL_UpdateWindowSurface(window);
                }
                SDL_Event event;
                if (!SDL_WaitEvent(&event)) break;
                // Takes all waiting events before drawing again, so a burst of them costs one
                // redraw, and a closing event among them still counts.
                do closed |= Closes(event, box);
                while (SDL_PollEvent(&event));
            }
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    } catch (const std::exception&) {
        // The line on standard error has said it already.
    }
}

}  // namespace morvo::desktop
