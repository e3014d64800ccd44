#include "playtest/screen_texts.h"

#include <algorithm>
#include <cmath>

namespace quendrast::playtest {
namespace {

using morvo::desktop::DrawnText;

// How far back an earlier copy is looked for; the copies of a text in several pieces are interleaved.
constexpr std::ptrdiff_t COPY_REACH = 32;

bool IsCopyOf(const DrawnText& a, const DrawnText& b) {
    const float reach = a.height * 0.45f;
    return a.text == b.text && std::abs(a.x - b.x) < std::min(reach, a.width * 0.9f) && std::abs(a.y - b.y) < reach;
}

// Lines of two layouts stay apart, however close they come.
bool FollowsOn(const DrawnText& before, const DrawnText& after) {
    const float slack = after.height / 5;
    return before.layout == after.layout && std::abs(after.y - before.y) <= slack &&
           std::abs(after.x - before.x - before.width) <= slack;
}

// The last copy is the text itself, on top of the others.
std::vector<DrawnText> DropCopies(const std::vector<DrawnText>& labels) {
    std::vector<DrawnText> kept;
    for (const DrawnText& label : labels) {
        const auto recent = kept.end() - std::min(std::ssize(kept), COPY_REACH);
        kept.erase(std::remove_if(recent, kept.end(), [&](const DrawnText& old) { return IsCopyOf(old, label); }),
                   kept.end());
        kept.push_back(label);
    }
    return kept;
}

}  // namespace

morvo::host::ClipRect Unite(const morvo::host::ClipRect& a, const morvo::host::ClipRect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    return {left, top, std::max(a.left + a.width, b.left + b.width) - left,
            std::max(a.top + a.height, b.top + b.height) - top};
}

std::vector<DrawnText> JoinLabels(const std::vector<DrawnText>& labels) {
    std::vector<DrawnText> lines;
    for (const DrawnText& piece : DropCopies(labels)) {
        if (lines.empty() || !FollowsOn(lines.back(), piece)) {
            lines.push_back(piece);
            continue;
        }
        lines.back().text += piece.text;
        lines.back().width = piece.x + piece.width - lines.back().x;
        lines.back().ink = Unite(lines.back().ink, piece.ink);
        lines.back().letterHeight = std::max(lines.back().letterHeight, piece.letterHeight);
        lines.back().shapesBefore = piece.shapesBefore;
    }
    return lines;
}

}  // namespace quendrast::playtest
