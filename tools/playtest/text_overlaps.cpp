#include "playtest/text_overlaps.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/base.h"
#include "playtest/japanese_lines.h"
#include "playtest/screen_box.h"
#include "playtest/screen_texts.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::DrawnLayout;
using morvo::desktop::DrawnLine;
using morvo::desktop::DrawnShape;
using morvo::desktop::DrawnText;
using morvo::host::ClipRect;

// Boxes are measured from the font's size and the pen's advance, which round to whole pixels; what they share up to
// this is no fault.
constexpr float SLACK = 1.0f;

using Box = ScreenBox;
using playtest::BoxOf;  // beside the overloads for what was drawn

bool Overlap(const Box& a, const Box& b) {
    const Box shared = Intersect(a, b);
    return shared.right - shared.left > SLACK && shared.bottom - shared.top > SLACK;
}

bool Exceeds(const Box& inner, const Box& outer) {
    return inner.left < outer.left - SLACK || inner.top < outer.top - SLACK || inner.right > outer.right + SLACK ||
           inner.bottom > outer.bottom + SLACK;
}

// What shows of a text is the ink of its glyphs, which its layout box holds with room to spare.
Box BoxOf(const DrawnText& text) { return BoxOf(text.ink); }

bool IsBlank(const DrawnText& text) { return text.ink.width <= 0 || text.ink.height <= 0; }

std::string BoxText(const DrawnText& text) {
    const auto whole = [](float value) { return std::to_string(static_cast<int>(std::lround(value))); };
    return whole(text.x) + "," + whole(text.y) + "+" + whole(text.width) + "x" + whole(text.height);
}

std::string BoxText(const ClipRect& clip) {
    return std::to_string(clip.left) + "," + std::to_string(clip.top) + "+" + std::to_string(clip.width) + "x" +
           std::to_string(clip.height);
}

// The least that a shape must show of its colour in a pixel to hide the text there.
constexpr float HIDING = 0.5f;

// A line, or a bar of one colour no more than this thick, as a chart's grid or a rule under a heading is drawn. A
// picture as thin is the stretched middle of a frame, such as a short balloon's.
constexpr int RULE_WIDTH = 2;

bool IsRule(const DrawnShape& shape) {
    return shape.line || (!shape.texture && std::min(shape.box.width, shape.box.height) <= RULE_WIDTH);
}

bool Holds(const Box& outer, const Box& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// Whether some pixel of the area shows enough of the shape: for a picture, whether a texel that a pixel centre there
// samples is opaque enough, by the map from the screen to the picture that three of its corners give.
bool HidesIn(const DrawnShape& shape, const Box& area) {
    if (shape.alpha < HIDING) return false;
    if (!shape.texture || shape.line) return true;
    const auto& [a, b, c] = shape.corners;
    const float determinant = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::abs(determinant) < 1e-6f) return true;
    float uLow = INFINITY, uHigh = -INFINITY, vLow = INFINITY, vHigh = -INFINITY;
    for (const float x : {area.left + 0.5f, area.right - 0.5f}) {
        for (const float y : {area.top + 0.5f, area.bottom - 0.5f}) {
            const float s = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / determinant;
            const float t = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / determinant;
            const float u = a.u + s * (b.u - a.u) + t * (c.u - a.u);
            const float v = a.v + s * (b.v - a.v) + t * (c.v - a.v);
            uLow = std::min(uLow, u), uHigh = std::max(uHigh, u), vLow = std::min(vLow, v), vHigh = std::max(vHigh, v);
        }
    }
    const morvo::host::Texture& picture = *shape.texture;
    const auto texel = [](float coordinate, int size) {
        return std::clamp(static_cast<int>(std::floor(coordinate * size)), 0, size - 1);
    };
    const int left = texel(uLow, picture.GetWidth()), right = texel(uHigh, picture.GetWidth());
    const int bottom = texel(vLow, picture.GetHeight()), top = texel(vHigh, picture.GetHeight());
    const auto texels = picture.GetPixels(left, bottom, right - left + 1, top - bottom + 1);
    return std::ranges::any_of(texels,
                               [&](const morvo::host::Pixel& p) { return p.a / 255.0f * shape.alpha >= HIDING; });
}

// The part of a text's ink that a rule drawn before it must cross to run through its letters. Letters drawn over a rule
// stay whole, and a rule along the line's foot that only their tails reach, or one that only their tops reach,
// leaves them legible; across the line, it splits them wherever it runs.
constexpr float FRINGE = 0.25f;

Box BodyOf(const Box& ink, const DrawnShape& rule) {
    if (rule.box.width <= rule.box.height) return ink;
    const float fringe = (ink.bottom - ink.top) * FRINGE;
    return {ink.left, ink.top + fringe, ink.right, ink.bottom - fringe};
}

// Whether each pixel of the area shows one of the shapes drawn after the first given and before the last, as a rule
// drawn before a frame's backing is hidden by it.
bool IsHiddenBetween(const std::vector<DrawnShape>& shapes, std::size_t first, std::size_t last, const Box& area) {
    for (float y = area.top; y < area.bottom; y++) {
        for (float x = area.left; x < area.right; x++) {
            const Box pixel{x, y, x + 1, y + 1};
            const auto hides = [&](const DrawnShape& shape) {
                return Holds(Intersect(BoxOf(shape.box), BoxOf(shape.clip)), pixel) && HidesIn(shape, pixel);
            };
            if (std::none_of(shapes.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                             shapes.begin() + static_cast<std::ptrdiff_t>(last), hides)) {
                return false;
            }
        }
    }
    return true;
}

std::string Quoted(const DrawnText& text) {
    std::u16string flat = text.text;
    std::ranges::replace(flat, u'\n', u'/');
    return '"' + morvo::ToUtf8(flat) + "\" " + BoxText(text);
}

// The characters and pictures of a line that are not marks.
std::size_t CountLetters(std::u16string_view line) {
    return static_cast<std::size_t>(std::ranges::count_if(line, [](char16_t c) { return !japanese::IsMark(c); }));
}

// Whether a line may not begin with `c` after a line that ends with `before`: a closing mark, or the second half of a
// pair of ellipses.
bool BeginsBadly(char16_t before, char16_t c) {
    return japanese::BeginsNoLine(c) || (japanese::IsTrailing(before) && japanese::IsTrailing(c));
}

// The most characters that a line of the layout holds, and so what a word may take to go down whole.
std::size_t CountRoom(const std::vector<DrawnLine>& lines) {
    std::size_t room = 0;
    for (const DrawnLine& line : lines) room = std::max(room, line.text.size());
    return room;
}

// Whether the box's width broke the line inside a word that could have gone down whole: a word of kanji and katakana
// that does not begin the line before and that a line holds, or a verb's ending torn from its stem.
bool TearsWord(const std::vector<DrawnLine>& lines, std::size_t i, std::u16string_view shown) {
    const std::u16string_view before = lines[i - 1].text;
    if (japanese::CountTornEnding(before, shown) > 0) return true;
    const japanese::TornWord word = japanese::FindTornWord(before, lines[i].text);
    return word.before > 0 && word.before < before.size() && word.before + word.after <= CountRoom(lines);
}

// Whether the line is the last of its paragraph and wrapped there from the line before.
bool EndsWrappedParagraph(const std::vector<DrawnLine>& lines, std::size_t i) {
    return i > 0 && !lines[i].afterLineFeed && (i + 1 == lines.size() || lines[i + 1].afterLineFeed);
}

}  // namespace

DrawnText FindDrawn(const DrawnLine& line, const std::vector<const DrawnText*>& drawn, std::size_t& next) {
    for (std::size_t first = next; first < drawn.size(); first++) {
        if (drawn[first]->text.empty() || !line.text.starts_with(drawn[first]->text)) continue;
        DrawnText whole = *drawn[first];
        for (next = first + 1; next < drawn.size(); next++) {
            const std::u16string& piece = drawn[next]->text;
            if (piece.empty() || std::u16string_view(line.text).substr(whole.text.size()).starts_with(piece) == false)
                break;
            whole.text += piece;
            whole.width = drawn[next]->x + drawn[next]->width - whole.x;
            whole.ink = Unite(whole.ink, drawn[next]->ink);
        }
        return whole;
    }
    return {};
}

std::vector<ShownLine> ListShownLines(const std::vector<DrawnText>& texts, const std::vector<DrawnLayout>& layouts) {
    std::vector<ShownLine> shown;
    VisitLines(texts, layouts, [&](const DrawnLayout& layout, std::size_t i, const DrawnText& drawn) {
        const bool inside = IsBlank(drawn) || !Exceeds(BoxOf(drawn), BoxOf(drawn.clip));
        shown.push_back({layout.lines[i].text, drawn.text == layout.lines[i].text && inside});
    });
    return shown;
}

std::vector<TextFault> FindLineBreakFaults(const std::vector<DrawnText>& texts,
                                           const std::vector<DrawnLayout>& layouts) {
    std::vector<TextFault> faults;
    VisitLines(texts, layouts, [&](const DrawnLayout& layout, std::size_t i, const DrawnText& shown) {
        const std::vector<DrawnLine>& lines = layout.lines;
        {
            if (shown.text.empty()) return;
            const std::u16string_view before = i > 0 ? std::u16string_view(lines[i - 1].text) : u"";
            if (!before.empty() && BeginsBadly(before.back(), shown.text.front())) {
                faults.push_back(
                    {.kind = TextFault::Kind::LineStart, .text = shown, .lineFeed = lines[i].afterLineFeed});
            }
            // A particle after a line feed is for `FindParticlesAfterLineFeeds`, unless a closing bracket ended the
            // line before.
            const bool bracketed = !before.empty() && japanese::IsClosingBracket(before.back());
            if ((bracketed || !lines[i].afterLineFeed) && japanese::CountTornParticle(before, shown.text) > 0) {
                faults.push_back(
                    {.kind = TextFault::Kind::ParticleStart, .text = shown, .lineFeed = lines[i].afterLineFeed});
            } else if (!before.empty() && !lines[i].afterLineFeed && TearsWord(lines, i, shown.text)) {
                faults.push_back(
                    {.kind = TextFault::Kind::WordTorn, .text = shown, .other = {.text = lines[i - 1].text}});
            }
            if (i + 1 < lines.size() && shown.text == lines[i].text && japanese::EndsNoLine(shown.text.back())) {
                faults.push_back(
                    {.kind = TextFault::Kind::LineEnd, .text = shown, .lineFeed = lines[i + 1].afterLineFeed});
            }
            if (EndsWrappedParagraph(lines, i) && shown.text == lines[i].text && CountLetters(shown.text) == 1) {
                faults.push_back(
                    {.kind = TextFault::Kind::LastAlone, .text = shown, .hangingRoom = layout.hangingRoom});
            }
        }
    });
    return faults;
}

namespace {

// A space is about a quarter of its type's size wide; letters closer than that across a gap read as one word.
constexpr float SPACE_SHARE = 0.25f;

// The size of a text's type, in pixels: the height of its box over its lines.
float TypeSizeOf(const DrawnText& text) {
    return text.height / static_cast<float>(std::ranges::count(text.text, u'\n') + 1);
}

// Whether two texts stand on one line, their shown ink side by side with less than a space between them. Texts on
// one line share the middle half of the shorter one's ink.
bool StandCrowded(const DrawnText& a, const DrawnText& b, const Box& screen) {
    if (a.layout >= 0 && a.layout == b.layout) return false;
    const Box first = Intersect(Intersect(BoxOf(a), BoxOf(a.clip)), screen);
    const Box second = Intersect(Intersect(BoxOf(b), BoxOf(b.clip)), screen);
    const float shared = std::min(first.bottom, second.bottom) - std::max(first.top, second.top);
    const float shorter = std::min(first.bottom - first.top, second.bottom - second.top);
    if (shorter <= 0 || shared < shorter / 2) return false;
    const float gap = first.left < second.left ? second.left - first.right : first.left - second.right;
    return gap >= -SLACK && gap < SPACE_SHARE * std::min(TypeSizeOf(a), TypeSizeOf(b));
}

}  // namespace

std::vector<TextFault> FindTextFaults(const std::vector<DrawnText>& texts, int screenWidth, int screenHeight) {
    const Box screen{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    std::vector<TextFault> faults;
    for (std::size_t i = 0; i < texts.size(); i++) {
        const DrawnText& text = texts[i];
        if (IsBlank(text)) continue;
        if (Exceeds(BoxOf(text), Intersect(BoxOf(text.clip), screen))) {
            faults.push_back({TextFault::Kind::Cut, text, {}, Exceeds(BoxOf(text), screen)});
        }
        for (std::size_t j = 0; j < i; j++) {
            if (!IsBlank(texts[j]) && Overlap(BoxOf(text), BoxOf(texts[j])) &&
                Overlap(Intersect(BoxOf(text), BoxOf(texts[j])), Intersect(BoxOf(text.clip), BoxOf(texts[j].clip)))) {
                faults.push_back({TextFault::Kind::Covers, text, texts[j]});
            } else if (!IsBlank(texts[j]) && StandCrowded(text, texts[j], screen)) {
                faults.push_back({TextFault::Kind::Crowded, text, texts[j]});
            }
        }
    }
    return faults;
}

std::vector<TextFault> FindCoveredTexts(const std::vector<DrawnText>& texts, const std::vector<DrawnShape>& shapes,
                                        std::size_t firstShape, int screenWidth, int screenHeight) {
    const Box screen{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    std::vector<TextFault> faults;
    for (const DrawnText& text : texts) {
        if (IsBlank(text)) continue;
        const Box shown = Intersect(Intersect(BoxOf(text), BoxOf(text.clip)), screen);
        // The ink's outermost pixels are its faintest, and what only touches them leaves the letters whole.
        const Box inside{shown.left + SLACK, shown.top + SLACK, shown.right - SLACK, shown.bottom - SLACK};
        if (inside.right <= inside.left || inside.bottom <= inside.top) continue;
        for (std::size_t i = std::min(firstShape, text.shapesBefore); i < shapes.size(); i++) {
            const DrawnShape& shape = shapes[i];
            const bool first = i < text.shapesBefore;
            if (first && !IsRule(shape)) continue;
            const Box area =
                Intersect(Intersect(first ? BodyOf(inside, shape) : inside, BoxOf(shape.box)), BoxOf(shape.clip));
            // A rule that runs through the letters shows in a single row or column; a picture that only reaches
            // that far into them leaves them legible.
            const float least = IsRule(shape) ? 0 : SLACK;
            if (area.right - area.left <= least || area.bottom - area.top <= least) continue;
            if (Holds(BoxOf(shape.box), screen) || !HidesIn(shape, area)) continue;
            if (first && IsHiddenBetween(shapes, i, text.shapesBefore, area)) continue;
            faults.push_back(
                {.kind = TextFault::Kind::Under, .text = text, .shape = shape, .shapeFirst = i < text.shapesBefore});
            break;
        }
    }
    return faults;
}

namespace {

// A picture at most this many times a text's line high and wide is a mark that may stand beside it; larger ones are
// the panels, frames and backdrops that texts stand on.
constexpr float MARK_LINES = 2;

bool IsMarkBeside(const DrawnShape& shape, const DrawnText& text) {
    if (!shape.texture || IsRule(shape) || shape.alpha < HIDING) return false;
    const auto lines = static_cast<float>(std::ranges::count(text.text, u'\n') + 1);
    const float most = MARK_LINES * text.height / lines;
    return static_cast<float>(shape.box.width) <= most && static_cast<float>(shape.box.height) <= most;
}

}  // namespace

std::vector<TextFault> FindTouchingMarks(const std::vector<DrawnText>& texts, const std::vector<DrawnShape>& shapes,
                                         std::size_t firstShape, int screenWidth, int screenHeight) {
    const Box screen{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    std::vector<TextFault> faults;
    for (const DrawnText& text : texts) {
        if (IsBlank(text)) continue;
        const Box shown = Intersect(Intersect(BoxOf(text), BoxOf(text.clip)), screen);
        if (shown.right <= shown.left || shown.bottom <= shown.top) continue;
        // The outermost columns of the ink at its start and its end, and the columns next to them: a mark whose ink
        // reaches these leaves no gap. Above and below, the ink's box holds the tails and tops of only some letters,
        // and its edge is no sure sign of a letter.
        const Box ends[] = {{shown.left - SLACK, shown.top, shown.left + SLACK, shown.bottom},
                            {shown.right - SLACK, shown.top, shown.right + SLACK, shown.bottom}};
        const Box inside{shown.left + SLACK, shown.top + SLACK, shown.right - SLACK, shown.bottom - SLACK};
        const auto shows = [](const DrawnShape& shape, const Box& area) {
            return area.right > area.left && area.bottom > area.top && HidesIn(shape, area);
        };
        for (std::size_t i = std::max(firstShape, text.shapesBefore); i < shapes.size(); i++) {
            const DrawnShape& shape = shapes[i];
            if (!IsMarkBeside(shape, text)) continue;
            const Box drawn = Intersect(BoxOf(shape.box), BoxOf(shape.clip));
            if (std::ranges::none_of(ends, [&](const Box& end) { return shows(shape, Intersect(end, drawn)); }))
                continue;
            if (shows(shape, Intersect(inside, drawn))) continue;
            faults.push_back({.kind = TextFault::Kind::Touches, .text = text, .shape = shape});
            break;
        }
    }
    return faults;
}

std::vector<TextFault> FindSmallTexts(const std::vector<DrawnText>& texts) {
    std::vector<TextFault> faults;
    for (const DrawnText& text : texts) {
        if (!IsBlank(text) && text.letterHeight > 0 && text.letterHeight < LEGIBLE_HEIGHT) {
            faults.push_back({.kind = TextFault::Kind::Small, .text = text});
        }
    }
    return faults;
}

std::string Describe(const TextFault& fault) {
    if (fault.kind == TextFault::Kind::Small) {
        return Quoted(fault.text) + " is drawn too small to read, its letters " +
               std::to_string(std::lround(fault.text.letterHeight)) + " px high";
    }
    if (fault.kind == TextFault::Kind::Hidden) {
        return '"' + morvo::ToUtf8(fault.text.text) + "\" never shows whole in its box";
    }
    if (fault.kind == TextFault::Kind::LineStart || fault.kind == TextFault::Kind::LineEnd) {
        const bool start = fault.kind == TextFault::Kind::LineStart;
        const std::u16string mark(1, start ? fault.text.text.front() : fault.text.text.back());
        return Quoted(fault.text) + (start ? " begins a line with \"" : " ends a line with \"") + morvo::ToUtf8(mark) +
               (fault.lineFeed ? "\" at a line break of the text" : "\" where it wraps");
    }
    if (fault.kind == TextFault::Kind::ParticleStart) {
        const std::size_t length = std::max<std::size_t>(1, japanese::CountTornParticle(u"ー", fault.text.text));
        return Quoted(fault.text) + " begins a line with the particle \"" +
               morvo::ToUtf8(fault.text.text.substr(0, length)) + "\"" +
               (fault.lineFeed ? " after a closing bracket at a line break of the text" : " where it wraps") +
               ", apart from its word";
    }
    if (fault.kind == TextFault::Kind::WordTorn) {
        const std::u16string& before = fault.other.text;
        return Quoted(fault.text) + " goes on a word that the line before, \"" +
               morvo::ToUtf8(before.substr(before.size() - std::min<std::size_t>(before.size(), 4))) +
               "\", breaks where it could have taken the word down whole";
    }
    if (fault.kind == TextFault::Kind::NameTorn) {
        return Quoted(fault.text) + " goes on a name or title that the line before, \"" +
               morvo::ToUtf8(fault.other.text) + "\", parts where a line could have taken it whole";
    }
    if (fault.kind == TextFault::Kind::TermTorn) {
        return Quoted(fault.text) + " goes on a term in colour that the line before, \"" +
               morvo::ToUtf8(fault.other.text) + "\", parts where a line could have taken it whole";
    }
    if (fault.kind == TextFault::Kind::ParticleAfterLineFeed) {
        return Quoted(fault.text) + " begins a line with the particle \"" +
               morvo::ToUtf8(fault.text.text.substr(0, 1)) + "\" at a line break of the text, apart from its word";
    }
    if (fault.kind == TextFault::Kind::Shrunk) {
        return Quoted(fault.text) + " is shrunk to fit its box, from letters " + std::to_string(fault.askedHeight) +
               " high to " + std::to_string(fault.drawnHeight);
    }
    if (fault.kind == TextFault::Kind::LastAlone) {
        return Quoted(fault.text) + " ends its paragraph with one character on a line of its own" +
               (fault.hangingRoom > 0 ? "" : ", in a box that leaves no room for a mark to hang");
    }
    if (fault.kind == TextFault::Kind::Covers) return Quoted(fault.text) + " over " + Quoted(fault.other);
    if (fault.kind == TextFault::Kind::NameParted) {
        const bool placed = fault.other.width > 0;
        return "the name \"" + morvo::ToUtf8(fault.other.text) + "/" + morvo::ToUtf8(fault.text.text) +
               "\" stands on two lines" +
               (placed ? ", at " + BoxText(fault.other) + " and " + BoxText(fault.text) : "");
    }
    if (fault.kind == TextFault::Kind::LettersCut) {
        return Quoted(fault.text) + " (ink " + BoxText(fault.text.ink) + ") has its letters cut by " +
               (fault.shapeFirst ? "the edge of a frame or strip drawn under it" : "the edge of what is drawn over it");
    }
    if (fault.kind == TextFault::Kind::AtTheEdge) {
        const std::string room = std::to_string(std::lround(fault.edgeRoom));
        return fault.shape.texture ? "a mark " + BoxText(fault.shape.box) + " beside " + Quoted(fault.text) +
                                         " stands " + room + " px from the window's edge"
                                   : Quoted(fault.text) + " (ink " + BoxText(fault.text.ink) + ") stands " + room +
                                         " px from the window's edge";
    }
    if (fault.kind == TextFault::Kind::Crowded) {
        return Quoted(fault.text) + " (ink " + BoxText(fault.text.ink) + ") runs into " + Quoted(fault.other) +
               " (ink " + BoxText(fault.other.ink) + "), closer than a space";
    }
    if (fault.kind == TextFault::Kind::KeyCut) {
        const bool shows = Overlap(BoxOf(fault.text.ink), BoxOf(fault.text.clip));
        return "the soft key " + Quoted(fault.text) + (shows ? " is cut by" : " stands past") + " the screen's edge " +
               BoxText(fault.text.clip);
    }
    if (fault.kind == TextFault::Kind::PlusZero) return Quoted(fault.text) + " shows a gain of nothing";
    if (fault.kind == TextFault::Kind::BareTitle) return Quoted(fault.text) + " sets a programme's title without 『』";
    if (fault.kind == TextFault::Kind::Touches) {
        return Quoted(fault.text) + " (ink " + BoxText(fault.text.ink) + ") touched by a mark " +
               BoxText(fault.shape.box);
    }
    if (fault.kind == TextFault::Kind::Under) {
        const char* what = IsRule(fault.shape) ? "a line " : fault.shape.texture ? "a picture " : "a shape ";
        const char* when = fault.shapeFirst ? "crossed by " : "under ";
        return Quoted(fault.text) + " (ink " + BoxText(fault.text.ink) + ") " + when + what + BoxText(fault.shape.box);
    }
    return Quoted(fault.text) + " (ink " + BoxText(fault.text.ink) + ") cut by " +
           (fault.byScreen ? std::string("the screen's edge") : "its clip " + BoxText(fault.text.clip));
}

std::vector<TextFault> FindScreenFaults(const std::vector<DrawnText>& texts, const std::vector<DrawnShape>& shapes,
                                        int screenWidth, int screenHeight) {
    std::vector<TextFault> faults = FindTextFaults(texts, screenWidth, screenHeight);
    std::ranges::move(FindCoveredTexts(texts, shapes, 0, screenWidth, screenHeight), std::back_inserter(faults));
    std::ranges::move(FindTouchingMarks(texts, shapes, 0, screenWidth, screenHeight), std::back_inserter(faults));
    return faults;
}

}  // namespace quendrast::playtest
