#include "playtest/text_overlaps.h"

#include <algorithm>
#include <cmath>

#include "core/base.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::DrawnText;
using morvo::host::ClipRect;

// Boxes are measured from the font's size and the pen's advance, which round to whole pixels; what they share up to
// this is no fault.
constexpr float SLACK = 1.0f;

struct Box {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

Box BoxOf(const ClipRect& clip) {
    return {static_cast<float>(clip.left), static_cast<float>(clip.top), static_cast<float>(clip.left + clip.width),
            static_cast<float>(clip.top + clip.height)};
}

Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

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

std::string Quoted(const DrawnText& text) {
    std::u16string flat = text.text;
    std::ranges::replace(flat, u'\n', u'/');
    return '"' + morvo::ToUtf8(flat) + "\" " + BoxText(text);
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
            }
        }
    }
    return faults;
}

std::string Describe(const TextFault& fault) {
    if (fault.kind == TextFault::Kind::Covers) return Quoted(fault.text) + " over " + Quoted(fault.other);
    return Quoted(fault.text) + " (ink " + BoxText(fault.text.ink) + ") cut by " +
           (fault.byScreen ? std::string("the screen's edge") : "its clip " + BoxText(fault.text.clip));
}

}  // namespace quendrast::playtest
