// A regular programme overtakes the rival in its slot, value1_.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/schedule/family.h"

namespace quendrast::windows {
namespace {

// Shows our programme and its rival in two rows that change places, and records the win when the
// window is closed. Update runs the modes in order: BEHIND lets our rating count up, OVERTAKING
// moves the rows and brings on the crown, the fireworks and the cheering. Drawing takes its timing
// from mode_ and frame_, mostly through GetRaceTime. The slot in value1_ selects the rival's data
// and is the one marked as won.
enum Mode { BEHIND, OVERTAKING };

// Frames of BEHIND,
constexpr int COUNT_UP_FRAME = 30;
constexpr int START_FRAME = 80;
// and of OVERTAKING.
constexpr int SWAP_FRAMES = 20;
constexpr int CHEER_FRAME = 25;
constexpr int CROWN_FRAME = 31;
constexpr int READY_FRAME = 50;

void RecordWin(int slot) {
    AreaData& area = CurrentArea();
    // The slot is marked before IsAllWin is asked, so that this win counts for the area. One event
    // is run, for the area or for the slot, not both.
    area.win_[slot] = true;
    if (area.IsAllWin()) {
        RunOnce(EventData::ID_MAIKAI_RIVAL_KATTA_SEIHA, area.name_);
    } else {
        RunOnce(EventData::ID_MAIKAI_RIVAL_KATTA, ZIKANTAI_NAME[slot]);
    }
}

void Update(SubForm& form) {
    if (form.mode_ == BEHIND) {
        if (Advance(form.frame_) >= START_FRAME || DebugSkipHeld() || SelectPressed()) EnterMode(form, OVERTAKING);
    } else if (RunAnnouncement(form, READY_FRAME, EarlySelect::Skips)) {
        RecordWin(form.value1_);
        form.Pop();
    }
}

// Negative until the overtaking starts.
int GetRaceTime(const SubForm& form) { return form.mode_ == OVERTAKING ? form.frame_ : -1; }

void DrawEntrant(Graphics& g, const Rect& row, bool rival, const String& name, int rating) {
    const int y = row.GetCenter().Y;
    Game().DrawRivaluWaku(g, row.X, row.Y, row.Width, row.Height, rival);
    g.FillRect(row.GetRight() - 51, row.Y + 4, 1, row.Height - 9, rival ? Rgb(246, 171, 216) : Rgb(83, 188, 236));
    DrawLabelIn(g, name, row.X + 21, y, 118, rival ? BLACK : DARK_BLUE, LEFT_MIDDLE);
    // Our rating starts its count at zero and stays blank until it has something to show; a
    // rival's zero is printed.
    if (rival || rating > 0) {
        GUtil::DrawNumDotImage(g, RESNUM_NUM35, {}, rating, GUtil::NUM_PERCENT, row.GetRight() - 25, y, 0,
                               CENTER_MIDDLE);
    }
}

void DrawRace(Graphics& g, const SubForm& form, const Rect& board) {
    const Bangumi& programme = *form.bangumi_;
    const int time = GetRaceTime(form);
    const auto slide = [&](int from, int to) {
        // Both rows use the same times in opposite directions, 22 to 49 and back. The -1 of BEHIND
        // is raised to 0, which holds them at their starting places.
        return Rect(board.X + 2, Graph::Easing(board.Y + from, board.Y + to, SWAP_FRAMES, std::max(time, 0), 0), 192,
                    23);
    };

    const Rect theirs = slide(22, 49);
    DrawEntrant(g, theirs, true, CurrentArea().rivalBangumiName_[form.value1_],
                programme.GetRegularRivalShityouritsu(programme.GetRegularSales()));
    CurrentArea().GetRivalChara(form.value1_)->Draw(g, theirs.X + 10, theirs.GetBottom() - 3, RESBODY_BUSTUP, DIR_LEFT);

    // Drawn after the rival's, so that our row passes over it.
    const Rect ours = slide(49, 22);
    const int rating = programme.GetRegularShityouritsu(-1);
    // The count begins at frame 30 and takes 20 frames, which leaves 30 more before the overtaking
    // starts by itself. If a key starts it sooner, the next line shows the full rating at once.
    const int counted = Graph::Easing(0, rating, 20, std::max(form.frame_ - COUNT_UP_FRAME, 0), 0);
    DrawEntrant(g, ours, false, programme.name_, form.mode_ == BEHIND ? counted : rating);
    if (time >= CROWN_FRAME) DrawIcon(g, RESCOM_ICON_OUKAN, ours.X + 10, ours.GetCenter().Y, 0, CENTER_MIDDLE);
    DrawOnce(g, ComSprite(RESCOM_FIREWORKS), ours.X + 10, ours.GetCenter().Y, time - CHEER_FRAME);
}

void DrawHeading(Graphics& g, const Rect& board, int slot) {
    const String& area = CurrentArea().name_;
    const int width = g.StringWidth(area);
    // Centres name and icon as a pair, 74 units into the board: a name 40 wide and an icon 16 wide
    // take 60, so the name starts at 44 and the icon at 88.
    const int left = board.X + 74 - (width + 4 + WidthOf(ComSprite(RESCOM_ICON_ZIKANTAI), slot)) / 2;
    // In the middle of the heading's strip, so that a kanji's foot keeps off its lower border.
    const int y = board.Y + 4;
    EventSprite(RESEVENT_PURPOSE)->DrawAnchor(g, board.GetCenter().X, board.Y - 6, 0, CENTER);
    DrawLabel(g, area, left, y, BLACK, LEFT_MIDDLE);
    DrawIcon(g, RESCOM_ICON_ZIKANTAI, left + width + 4, y, slot);
    DrawLabel(g, u"視聴率", board.GetRight() - 30, y, DARK_BLUE, CENTER_MIDDLE);
}

void Draw(SubForm& form, Graphics& g) {
    if (!form.Active()) return;
    const Window window =
        DrawStandardWindow(g, form, {.title = u"視聴率争いの結果", .height = 170, .side = 6, .top = 95, .bottom = 6});
    const Edges& box = window.box;
    const int cheer = GetRaceTime(form) - CHEER_FRAME;
    const Rect board = GUtil::FillRect2(g, box.left + (box.width - 196) / 2, window.top + 14, 196, 79, Rgb(68, 19, 21),
                                        Rgb(7, 175, 237));
    // Far enough in that the next arrow in the corner stays clear of the president.
    DrawCheering(g, CHARA_HISYO, box.left + 19, box.bottom - 2, cheer);
    DrawCheering(g, CHARA_SYATYOU, box.right - 19, box.bottom - 2, cheer);
    {
        // One more unit of the text shows with each frame from CHEER_FRAME on: at frame 40 of the
        // race, cheer is 15 and the top 15 units are open. The clip ends with this block, or it
        // would also apply to the board.
        const ClipScope uncovered(g, box.left, box.top, box.width - 2, std::clamp(cheer, 0, box.height));
        DrawParagraph(g, u"裏番組との視聴率争いに\n勝利しました！",
                      {box.left + 32, box.top, box.width - 64, box.height}, BLACK, 4);
    }
    DrawRace(g, form, board);
    DrawHeading(g, board, form.value1_);
    if (GetRaceTime(form) >= READY_FRAME) DrawNextArrow(g, window.right - 5, window.bottom - 4);
    TapAnywhere();
}

}  // namespace

WindowType RatingsWinWindow() {
    return {.type = SubForm::TYPE_WIN, .init = PlayFanfare, .update = Update, .draw = Draw, .backKey = BackSelects};
}

}  // namespace quendrast::windows
