// The ticker at the top of the studio screen.
#include <algorithm>

#include "core/math/graph.h"
#include "game/data/people/character.h"
#include "game/screens/surfaces/game_view.h"
#include "game/state/app_data.h"
#include "game/state/text_history.h"
#include "game/ui/anchors.h"
#include "game/ui/gutil.h"
#include "game/ui/my_form_base.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "text/text_layout.h"

namespace quendrast {
namespace {

// A line first waits, then slides in and stays on show, then fades from FADE_START until it is
// removed at FRAME_END; wait_ and frame_ hold where it stands. UpdateHistory moves the lines
// along, and RemoveHistory merely sends matching ones to their fade. DrawHistory and
// GetHistoryBottom go through the same ForEachShownLine, so what is measured agrees with what is
// drawn.
constexpr int FADE_START = TextHistory::FRAME_FEEDOUT_START;
constexpr int FADE_FRAMES = TextHistory::FRAME_END - FADE_START;
constexpr int SLIDE_FRAMES = 3;
constexpr int EDGING = 80;
constexpr int NO_TIME_SLOT = -1;

constexpr int BAR_WIDTH = 180;
constexpr int BAR_HEIGHT = 10;
constexpr int TEXT_WIDTH = 176;
constexpr int LINE_STEP = 11;
constexpr int EDGE = 1;
constexpr int NOTICE_FILL = Rgb(255, 248, 228);
constexpr int NOTICE_EDGE = Rgb(14, 59, 71);

auto OfHint(Ptr<YuudouData> hint) {
    // A null hint matches nothing; without that test it would match lines that carry no hint.
    return [hint](const Ref<TextHistory>& line) { return hint && line->yuudou_ == hint; };
}

auto OfType(int type) {
    return [type](const Ref<TextHistory>& line) { return line->type_ == type; };
}

void FadeOut(const Vector<Ref<TextHistory>>& lines, auto matches) {
    for (const Ref<TextHistory>& line : lines) {
        // The frame may only move forward. Setting it outright would restart the fade each time a
        // removal is repeated.
        if (matches(line)) line->frame_ = std::max(line->frame_, FADE_START);
    }
}

// True if the line is on show afterwards.
bool Advance(TextHistory& line) {
    // A wait of 2 uses up two updates, and the third is the first to move the frame.
    if (line.wait_ > 0) {
        line.wait_--;
        return false;
    }
    // These two types stop one frame short of the fade and stay until RemoveHistory pushes them
    // past it. From there the frame counts on as for other lines.
    const bool stays = line.type_ == TextHistory::TYPE_YUUDOU || line.type_ == TextHistory::TYPE_SHITYOURITSU_OVER;
    if (!stays || line.frame_ != FADE_START - 1) line.frame_++;
    return line.frame_ < FADE_START;
}

// Draws the person or time slot in front of the text, and returns where the text starts.
int DrawBadge(AppData& game, Graphics& g, const TextHistory& line, const Rect& bar) {
    const MatrixScope small(g, Matrix::Scale(0.6f, 0.6f));
    // A person takes precedence, even on a line of TYPE_REGULAR. The smaller scale ends with this
    // function, so the text after the badge is not shrunk.
    if (line.chara_) {
        line.chara_->Draw(g, bar.X + 10, bar.GetBottom() + 12, RESBODY_STAND_R, 0);
        return bar.X + 20;
    }
    if (line.type_ != TextHistory::TYPE_REGULAR) return bar.X + 2;
    game.resCom_->DrawSebAnchor(g, bar.X + 2, bar.GetCenter().Y, RESCOM_ICON_ZIKANTAI, line.zikantai_,
                                anchors::MIDDLE_LEFT);
    return bar.X + 11;
}

void DrawLine(AppData& game, Graphics& g, const TextHistory& line, const Rect& bar) {
    const auto write = [&](const String& text, int x, int color, int anchor) {
        TextLayout::Draw(g, text, x, bar.Y, TEXT_WIDTH, BAR_HEIGHT, color, 0, anchor);
    };
    // The look of the game's notices, cream on a dark teal edge, so that a line reads over the brightest roofs. The
    // edge lies below and right of the bar, in the gap to the next line.
    GUtil::FillRect(g, bar.X, bar.Y, bar.Width + EDGE, bar.Height + EDGE, NOTICE_EDGE);
    GUtil::FillRect(g, bar, NOTICE_FILL);
    {
        const FontScope font(g, BAR_HEIGHT);
        write(line.text_, DrawBadge(game, g, line, bar), GUtil::COLOR_BLACK, anchors::MIDDLE_LEFT);
    }
    if (line.money_ == 0) return;
    // Widening before std::abs matters because the lowest int has no positive counterpart. The
    // amount is written without its sign, so -500 is told from 500 by the red colour.
    write(MyFormBase::YEN(std::abs(std::int64_t{line.money_})), bar.X + 2,
          line.money_ < 0 ? GUtil::COLOR_RED : GUtil::COLOR_DARK_BLUE, anchors::MIDDLE_RIGHT);
}

// The lines on show, each with its bar, from `top` down.
template <class Visit>
void ForEachShownLine(const Vector<Ref<TextHistory>>& lines, int top, Visit visit) {
    int y = top;
    for (int i = 0; i < std::min(lines.Size(), TextHistory::HISTORY_LIMIT); i++) {
        const TextHistory& line = *lines[i];
        if (line.wait_ > 0) continue;
        // A fading line moves up and out, and the line below follows it.
        y += i * LINE_STEP;
        if (line.frame_ >= FADE_START) y -= Graph::Easing(0, LINE_STEP, FADE_FRAMES, line.frame_ - FADE_START, EDGING);
        const int rightmost = GameView::GetInstance().GetGameWidth() - BAR_WIDTH;
        // On a screen 240 wide a line enters at x = 60 and reaches 0 by frame 3. Later frames rely
        // on Easing holding its end value.
        const int x = Graph::Easing(rightmost, 0, SLIDE_FRAMES, line.frame_, EDGING);
        visit(line, Rect(x, y, BAR_WIDTH, BAR_HEIGHT));
    }
}

}  // namespace

void AppData::AddHistory(const String& text, int wait, Ptr<Character> chara, int money) {
    AddHistory(TextHistory::TYPE_NORMAL, text, wait, chara, money);
}

void AppData::AddHistory(int type, const String& text, int wait, Ptr<Character> chara, int money) {
    history_.Add(MakeRef<TextHistory>(type, text, wait, chara, money, NO_TIME_SLOT));
}

void AppData::AddHistory(YuudouData& yuudou, int wait) { history_.Add(MakeRef<TextHistory>(yuudou, wait)); }

void AppData::AddHistory(const String& text, int zikantai, int wait) {
    // TYPE_REGULAR is what makes DrawBadge show the time slot, so the two have to be passed
    // together.
    history_.Add(MakeRef<TextHistory>(TextHistory::TYPE_REGULAR, text, wait, nullptr, 0, zikantai));
}

void AppData::RemoveHistory(Ptr<YuudouData> yuudou) { FadeOut(history_, OfHint(yuudou)); }

void AppData::RemoveHistory(int type) { FadeOut(history_, OfType(type)); }

bool AppData::ExistHistory(Ptr<YuudouData> yuudou) const {
    // Also true while the line still waits or is fading, until UpdateHistory drops it.
    return std::any_of(history_.begin(), history_.end(), OfHint(yuudou));
}

bool AppData::ExistHistory(int type) const { return std::any_of(history_.begin(), history_.end(), OfType(type)); }

void AppData::UpdateHistory() {
    int shown = 0;
    // Once the limit of lines is on show, those behind are not advanced, so their waits stand
    // still too. A fading line no longer counts, which lets the next one start before the old one
    // is gone.
    for (int i = 0; i < history_.Size() && shown < TextHistory::HISTORY_LIMIT; i++) {
        if (Advance(*history_[i])) shown++;
    }
    // Removal comes after the loop, so the indexes above stay valid.
    history_.RemoveIf([](const Ref<TextHistory>& line) { return line->frame_ >= TextHistory::FRAME_END; });
}

void AppData::DrawHistory(Graphics& g, int top) {
    ForEachShownLine(history_, top, [&](const TextHistory& line, const Rect& bar) {
        // A line that moves up while fading is cut off at top instead of sliding over what lies
        // above. EDGE is added so that the dark border is not cut as well.
        const ClipScope clip(g, bar.X, std::max(bar.Y, top), BAR_WIDTH + EDGE, BAR_HEIGHT + EDGE);
        DrawLine(*this, g, line, bar);
    });
}

int AppData::GetHistoryBottom(int top) const {
    // With no line on show the result is top itself.
    int bottom = top;
    ForEachShownLine(history_, top,
                     [&](const TextHistory&, const Rect& bar) { bottom = std::max(bottom, bar.GetBottom() + EDGE); });
    return bottom;
}

// The ticker takes up x from 0 to 180, its edge included. Something that starts at 181 or further
// right can stay at top.
int AppData::GetHistoryBottom(int top, int left) const { return left < BAR_WIDTH + EDGE ? GetHistoryBottom(top) : top; }

}  // namespace quendrast
