#pragma once

#include <string>
#include <vector>

#include "desktop/render/label_painter.h"

namespace quendrast::playtest {

// A text that another covers, or that runs into another on its line, closer than a space; one that its clip or the
// screen's edge cuts, or one that a picture, a shape or a line drawn after it covers; or a line of a Japanese-style
// text that begins with a closing mark or ends with an opening one, or that ends a paragraph with a single character
// besides its marks; or a text that a mark touches; or one that shows a gain of nothing; or a soft key that stands past
// the screen's edge, as its label and the box of its picture, with the part of the screen that shows as its clip.
struct TextFault {
    enum class Kind {
        Covers,
        Cut,
        Under,
        LineStart,
        LineEnd,
        Hidden,
        LastAlone,
        Small,
        ParticleStart,
        Touches,
        KeyCut,
        PlusZero,
        ParticleAfterLineFeed,
        Shrunk,
        WordTorn,
        // A name of the game's or a title in brackets that a line's end parts where a line could take it whole.
        NameTorn,
        // A term that a text sets in a colour of its own, which a line's end parts where a line could take it whole.
        TermTorn,
        BareTitle,
        Crowded,
        // A name laid out on two lines where it stands alone, as in a list's row.
        NameParted,
        // A text whose letters the edge of a frame, a strip or a window runs through.
        LettersCut,
        // A text, or a mark beside it, pressed against the window's edge.
        AtTheEdge,
    };

    Kind kind = Kind::Covers;
    morvo::desktop::DrawnText text;    // the one drawn later, the one cut, or the one under a shape
    morvo::desktop::DrawnText other;   // the one under it
    bool byScreen = false;             // a cut that the screen's edge makes, not the text's clip
    morvo::desktop::DrawnShape shape;  // what covers a text under a shape, or the mark that touches it
    bool shapeFirst = false;           // a line or an edge drawn before the text, that runs through it
    bool lineFeed = false;             // the line breaks there in the text itself, not for the box's width
    float hangingRoom = 0;             // what the layout of a line leaves beside its box for a mark to hang into
    int askedHeight = 0;               // of a shrunk text's letters, in its layout's pixels
    int drawnHeight = 0;
    float edgeRoom = 0;  // between a text, or its mark, and the window's edge, in the window's pixels
};

// A name, title or term that a line's end parts where a line could take it whole.
inline bool IsTorn(TextFault::Kind kind) {
    return kind == TextFault::Kind::NameTorn || kind == TextFault::Kind::TermTorn;
}

// The faults among one frame's texts, as `JoinLabels` gives them, in the order they were drawn, on a screen of this
// size: each text that another covers, that its clip or the screen's edge cuts, or that stands beside another on its
// line with less between their letters than a space of the smaller type, so that the two read as one word. The pieces
// of one layout are its own affair.
std::vector<TextFault> FindTextFaults(const std::vector<morvo::desktop::DrawnText>& texts, int screenWidth,
                                      int screenHeight);

// Each text whose ink a shape crosses, with the first such shape: one drawn after it, or a line drawn before it from
// `firstShape` on, which runs through it. A shape counts where at least half of its colour reaches a pixel inside the
// ink's edge: the transparent parts of a picture do not, nor does a veil over the whole screen, such as a fade.
std::vector<TextFault> FindCoveredTexts(const std::vector<morvo::desktop::DrawnText>& texts,
                                        const std::vector<morvo::desktop::DrawnShape>& shapes, std::size_t firstShape,
                                        int screenWidth, int screenHeight);

// Each text that a mark drawn after it, from `firstShape` on, touches: a picture no larger than twice the text's line
// on either side, some opaque pixel of which lies at the ink's first or last column or next to it, while it covers
// nothing inside the ink. Such a mark reads as a part of the text, as a ▼ pressed against the 人 of "+70人"; one that
// covers the ink inside is what `FindCoveredTexts` reports. A picture drawn before the text is its backing, such as a
// balloon's or a button's ends, or an icon laid out with it.
std::vector<TextFault> FindTouchingMarks(const std::vector<morvo::desktop::DrawnText>& texts,
                                         const std::vector<morvo::desktop::DrawnShape>& shapes, std::size_t firstShape,
                                         int screenWidth, int screenHeight);

// All three of the above over one frame on the screen, its shapes looked at from the first.
std::vector<TextFault> FindScreenFaults(const std::vector<morvo::desktop::DrawnText>& texts,
                                        const std::vector<morvo::desktop::DrawnShape>& shapes, int screenWidth,
                                        int screenHeight);

// Each drawn line, of the layouts given, that begins with a closing mark or the second half of 「……」 (after another
// line) or ends with an opening one (before another line): marks that typesetting in the Japanese style keeps off a
// line's edges; and each last line of a paragraph that the box's width began and that holds one character besides
// its marks, as 「す。」 or 「れ』、」, which reads as a fault; each line that the box's width began with a particle
// torn from its word, as 「お便り」／「が届く」, or that a line feed began so after a closing bracket, as
// 『とびだせ歌声』／の; and each that the box's width began inside a word that could have gone down whole, as
// 「くだ」／「さい」 or 「組」／「合せ」, with the line before as the other text. The finder judges by its own lists of
// marks, particles and endings (`japanese`), not by the layout's. `texts` are as `JoinLabels` gives them.
std::vector<TextFault> FindLineBreakFaults(const std::vector<morvo::desktop::DrawnText>& texts,
                                           const std::vector<morvo::desktop::DrawnLayout>& layouts);

// The least height, in pixels, at which a text's letters stand for a player to read them.
inline constexpr float LEGIBLE_HEIGHT = 9;

// Each text whose letters stand less high than a player can read.
std::vector<TextFault> FindSmallTexts(const std::vector<morvo::desktop::DrawnText>& texts);

// A line of a layout, and whether it showed whole.
struct ShownLine {
    std::u16string text;
    bool whole = false;
};

// The lines of each layout that drew any of `texts`, as `JoinLabels` gives them.
std::vector<ShownLine> ListShownLines(const std::vector<morvo::desktop::DrawnText>& texts,
                                      const std::vector<morvo::desktop::DrawnLayout>& layouts);

// What of a layout's line was drawn: the texts, from `next` on, that spell its beginning, joined into one. Empty where
// none did: the line lay outside the box, or the typewriter had not reached it.
morvo::desktop::DrawnText FindDrawn(const morvo::desktop::DrawnLine& line,
                                    const std::vector<const morvo::desktop::DrawnText*>& drawn, std::size_t& next);

// Calls `visit(layout, i, shown)` for each line of each layout that drew any of `texts`, with what of it was drawn.
template <typename Visit>
void VisitLines(const std::vector<morvo::desktop::DrawnText>& texts,
                const std::vector<morvo::desktop::DrawnLayout>& layouts, Visit visit) {
    for (std::size_t index = 0; index < layouts.size(); index++) {
        std::vector<const morvo::desktop::DrawnText*> drawn;
        for (const morvo::desktop::DrawnText& text : texts) {
            if (text.layout == static_cast<int>(index)) drawn.push_back(&text);
        }
        if (drawn.empty()) continue;
        const std::vector<morvo::desktop::DrawnLine>& lines = layouts[index].lines;
        std::size_t next = 0;
        for (std::size_t i = 0; i < lines.size(); i++) visit(layouts[index], i, FindDrawn(lines[i], drawn, next));
    }
}

// One line: the texts and their boxes, as x,y+width x height.
std::string Describe(const TextFault& fault);

}  // namespace quendrast::playtest
