// Speech balloons: those of the people on the maps, of the ratings chart and of the windows.
#include "core/geometry/dir.h"
#include "core/math/graph.h"
#include "core/text/jstring.h"
#include "game/data/people/character.h"
#include "game/sim/programmes/chart_scenario.h"
#include "game/state/app_data.h"
#include "game/ui/anchors.h"
#include "game/ui/gutil.h"
#include "game/ui/kit/caption_balloon.h"
#include "game/ui/kit/map_balloon.h"
#include "game/ui/kit/nine_slice.h"
#include "game/ui/my_form_base.h"
#include "graphics/scopes.h"
#include "text/balloon.h"
#include "text/text_layout.h"

namespace quendrast {
namespace {

// Builds and draws speech balloons, working out the place, tail and motion of each. For the maps,
// a MapBalloon is made first, from a table id, from an id with a parameter's icon or from free
// text, and is then drawn at once. The id's row in FUKIDASHIPARAM picks the tail and the motion,
// and GetFukidashiY turns that motion and the time into a height. Window balloons skip that step
// and are put together from sheet frames around a box, a centre or an arrow. Nothing is remembered
// between two calls, so a moving balloon needs its time passed in.
constexpr int NO_BALLOON = -1;

// These values are compared with the FUKIDASHIPARAM_TYPE column, so their order has to match the
// table. GetFukidashiY and MapBalloon::Numbered both switch on them, and a motion without a case
// there counts as STILL.
enum Motion { STILL, BOB_BRIEFLY, RISE, SINK, BOB };
// Two whole bobs of eight ticks, so the balloon is back at its resting height when it stops.
constexpr int BRIEF_BOB_TICKS = 16;
constexpr int BOB_REACH = 1;  // a bob only ever lifts a balloon
constexpr int TRAVEL = 3;     // how far a balloon rises or sinks

constexpr int ICON_SPACE = 14;  // for a parameter's icon or a face, left of the text

// The frames of RESCOM_PARAM_UP_DOWN that show which way a chart event moves the rating.
constexpr int FRAME_RATING_UP = 11;
constexpr int FRAME_RATING_DOWN = 6;

// A balloon without a tail is a feeling rather than a remark, and floats where its tail would otherwise begin.
Balloon MakeNumberedBalloon(int id) {
    Balloon balloon(StringEx::Trim(MyFormBase::LT(FUKIDASHITEXT[id])), Balloon::COLOR_BLUE);
    balloon.SetTail(FUKIDASHIPARAM[id][FUKIDASHIPARAM_TAIL] != 0);
    return balloon;
}

// One row of a side balloon, from the three frames that start at `first`.
void DrawSideRow(Graphics& g, const Seb& sheet, int first, const Rect& row) {
    // Has to match the width of the end frames. The middle is laid only between the two sides, so
    // narrower ends would leave a gap.
    constexpr int SIDE = 5;
    TileSprite(g, sheet, first + 1, row.X + SIDE, row.Y, row.Width - 2 * SIDE, row.Height);
    TileSprite(g, sheet, first, row.X, row.Y, OWN_SIZE, row.Height);
    TileSprite(g, sheet, first + 2, row.GetRight() - SIDE, row.Y, OWN_SIZE, row.Height);
}

// With `left` 0 the tail sits on the right edge, with 1 on the left edge, and any other value
// draws none.
void DrawSideBalloon(Graphics& g, Seb& sheet, const Rect& body, int left, int tailY) {
    constexpr int TOP_ROW = 0, MIDDLE_ROW = 3, BOTTOM_ROW = 6, LEFT_TAIL = 9, RIGHT_TAIL = 10;
    const int top = std::min(sheet.GetSprite(TOP_ROW + 1, 0).H, body.Height);
    // The bottom row gets at most what the top row leaves, so the middle never has a negative
    // height. If both rows were 6 high, a body of 10 would be split into 6, 0 and 4.
    const int bottom = std::min(sheet.GetSprite(BOTTOM_ROW + 1, 0).H, body.Height - top);
    DrawSideRow(g, sheet, TOP_ROW, {body.X, body.Y, body.Width, top});
    DrawSideRow(g, sheet, MIDDLE_ROW, {body.X, body.Y + top, body.Width, body.Height - top - bottom});
    DrawSideRow(g, sheet, BOTTOM_ROW, {body.X, body.GetBottom() - bottom, body.Width, bottom});
    if (left == 0) sheet.Draw(g, body.GetRight(), tailY, RIGHT_TAIL);
    if (left == 1) sheet.Draw(g, body.X, tailY, LEFT_TAIL);
}

struct ScenarioLook {
    int color;
    // Empty when the rating does not move. DrawScenerioFukidashi then keeps no room for an icon.
    std::optional<int> iconFrame;
};

ScenarioLook GetLook(const ChartScenario& scenario) {
    switch (scenario.GetKouka()) {
        case ChartScenario::KOUKA_UP: return {GUtil::COLOR_DARK_BLUE, FRAME_RATING_UP};
        case ChartScenario::KOUKA_DOWN: return {GUtil::COLOR_RED, FRAME_RATING_DOWN};
        default: return {GUtil::COLOR_BLACK, std::nullopt};
    }
}

}  // namespace

// ---- On the maps ----

int AppData::GetFukidashiY(int y, int fukidashiId, int time) {
    // Ids from the end on have no row in the table, so this has to come before the lookup below.
    if (fukidashiId >= FUKIDASHI_END) return y;
    // Integer division makes this switch between y and y - 1 every four ticks: time 4 gives 0 - 1,
    // time 8 gives 2 - 2, and time 12 gives 2 - 3.
    const int bobbing = y + time / 8 * 2 - time / 4;
    const int travel = Graph::Easing(0, TRAVEL, 3, time, 0);
    switch (FUKIDASHIPARAM[fukidashiId][FUKIDASHIPARAM_TYPE]) {
        case BOB_BRIEFLY: return time < BRIEF_BOB_TICKS ? bobbing : y;
        case RISE: return y - travel;
        case SINK: return y + travel;
        case BOB: return bobbing;
        default: return y;
    }
}

std::optional<MapBalloon> MapBalloon::Numbered(int x, int y, int fukidashiId, int time) {
    if (fukidashiId >= FUKIDASHI_END) return std::nullopt;
    // The last value is the resting height, without the motion. GetReach measures from it, so the
    // reach stays the same while the balloon moves.
    MapBalloon balloon{MakeNumberedBalloon(fukidashiId), static_cast<float>(x + 2),
                       static_cast<float>(AppData::GetFukidashiY(y, fukidashiId, time) + 2), static_cast<float>(y + 2)};
    switch (FUKIDASHIPARAM[fukidashiId][FUKIDASHIPARAM_TYPE]) {
        case BOB_BRIEFLY:
        // The rise and sink given here are the farthest that GetFukidashiY moves the balloon from
        // rest. Change both switches together, or GetReach no longer covers the whole motion.
        case BOB: balloon.rise = BOB_REACH; break;
        case RISE: balloon.rise = TRAVEL; break;
        case SINK: balloon.sink = TRAVEL; break;
        default: break;
    }
    return balloon;
}

MapBalloon MapBalloon::WithParameter(AppData& game, int x, int y, int fukidashiId, int para) {
    // The icon sheet and the parameter are captured by value because the balloon keeps this
    // callback and runs it when it is drawn, after this method has returned.
    const auto drawIcon = [icons = game.resCom_->seb[RESCOM_ICON_PARA], para](
                              Graphics& target, float, const RectangleF& space, const RectangleF&) {
        const MatrixScope smaller(target, Matrix::Scale(0.75f, 0.75f));
        icons->DrawAnchor(target, space.left, space.top + space.Height() / 2, para, anchors::MIDDLE_LEFT);
    };
    Balloon balloon = MakeNumberedBalloon(fukidashiId);
    balloon.SetSpace(ICON_SPACE, 0, 0, 0, Balloon::BalloonRender(drawIcon));
    // This balloon stands still, so its tip and its resting height are the same.
    const float tipY = static_cast<float>(y + 2);
    return {std::move(balloon), static_cast<float>(x + 2), tipY, tipY};
}

std::optional<MapBalloon> MapBalloon::Text(int x, int y, const String& text, int color, float scale) {
    if (text.empty()) return std::nullopt;
    Balloon balloon(text, color);
    if (scale != 1) balloon.SetScale(scale);
    // The tip is at y itself here, not two pixels below it as with the numbered balloons.
    return MapBalloon{std::move(balloon), static_cast<float>(x + 2), static_cast<float>(y), static_cast<float>(y)};
}

RectangleF MapBalloon::GetReach(const Font& font) const {
    // The box at rest, stretched by the motion. For a bobbing balloon whose top rests at 40 the
    // reach starts at 39, and for a rising one at 37.
    const RectangleF atRest = balloon.GetBounds(font, x, restY);
    return {atRest.left, atRest.top - rise, atRest.right, atRest.bottom + sink};
}

void AppData::DrawFukidashi(Graphics& g, int x, int y, int fukidashiId, int time) {
    if (auto balloon = MapBalloon::Numbered(x, y, fukidashiId, time)) balloon->Draw(g);
}

void AppData::DrawFukidashiShinkirokuAura(Graphics& g, int x, int y, int fukidashiId, int para, int /*time*/) {
    MapBalloon::WithParameter(*this, x, y, fukidashiId, para).Draw(g);
}

void AppData::DrawFukidashiText(Graphics& g, int x, int y, const String& text, int color, float scale) {
    if (auto balloon = MapBalloon::Text(x, y, text, color, scale)) balloon->Draw(g);
}

bool AppData::CheckFukidashiPriority(int src, int dest) {
    // Real balloons all rank 0 and NO_BALLOON ranks -1. So a balloon may replace any other, equal
    // ones included, but NO_BALLOON cannot replace a balloon.
    return GetFukidashiPriority(src) >= GetFukidashiPriority(dest);
}

int AppData::GetFukidashiPriority(int fukidashi) { return fukidashi == NO_BALLOON ? -1 : 0; }

// ---- In windows ----

void AppData::DrawSideFukidashi(Graphics& g, int x, int y, int w, int h, int left) {
    // The tail is measured from the bottom edge and follows it when the height changes.
    DrawSideBalloon(g, *resCom_->seb[RESCOM_SIDE_FUKIDASHI], {x, y, w, h}, left, y + h - 9);
}

void AppData::DrawSideFukidashi2(Graphics& g, int x, int y, int w, int h, int left) {
    // The tail is measured from the top edge, so it stays put whatever the height.
    DrawSideBalloon(g, *resCom_->seb[RESCOM_SIDE_FUKIDASHI], {x, y, w, h}, left, y + 16);
}

void AppData::DrawScenerioFukidashi(Graphics& g, int /*left*/, int right, int arrowX, int arrowY,
                                    const ChartScenario& scenario, float scale) {
    const String text = scenario.GetText();
    // Without text there is no balloon at all, not even a face or an icon.
    if (text.empty()) return;
    const CaptionBalloon balloon(*this);
    const ScenarioLook look = GetLook(scenario);
    const Ptr<Character> chara = scenario.GetCharacter();
    Seb& icons = *resCom_->seb[RESCOM_PARAM_UP_DOWN];
    // The face and the icon take up width only when they exist, so the text moves left when there
    // is no character.
    const int face = chara ? ICON_SPACE : 0;
    const int icon = look.iconFrame ? GetFrameWidth(icons, *look.iconFrame) + 1 : 0;
    const int textWidth = g.StringWidth(text);
    const int height = balloon.GetHeight();

    // It starts at the arrow, unless it would then pass the right limit.
    const float estimate = (balloon.GetCapsWidth() + textWidth + face - 2) * scale + icon;
    // `x` is where the content starts, right of the left cap. With the arrow at 100, a limit of
    // 200 and an estimate of 120, the end would be at 220, so `x` becomes 80.
    const float x = estimate + arrowX >= right ? right - estimate : arrowX;
    const int top = arrowY - 16;
    // The tail stays at the arrow even when the body has been moved left. The left cap overlaps
    // the middle by one pixel, which hides the seam.
    balloon.Draw(g, x - balloon.GetLeftCapWidth() + 1, x, top, face + textWidth + icon, arrowX);

    if (chara) chara->Draw(g, x + 6, top + height - 3, RESBODY_HEAD, Dir::RIGHT, 100, std::nullopt, false);
    TextLayout::Draw(g, text, x + face, top, textWidth + icon, height, look.color, 0,
                     Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE);
    if (look.iconFrame) {
        icons.DrawAnchor(g, x + face + textWidth + icon + 1, top + height / 2, *look.iconFrame, anchors::MIDDLE_RIGHT);
    }
}

// On either side the tail overlaps the body by one pixel, so that no gap shows between them.
void AppData::DrawFukidashiSNS(Graphics& g, int x, int y, int w, int h, bool left) {
    constexpr int RIGHT_TAIL = 9, LEFT_TAIL = 10;
    const Ref<Seb>& sheet = resEvent_->seb[RESEVENT_FUKIDASHI_SNS];
    DrawNineSlice(g, sheet, 0, {x, y, w, h});
    // A balloon that stands on the left points at somebody on its right.
    const int tailX = left ? x + w - 1 : x - GetFrameWidth(*sheet, LEFT_TAIL) + 1;
    sheet->Draw(g, tailX, y + h - 12, left ? RIGHT_TAIL : LEFT_TAIL);
}

void AppData::DrawFukidashiWindow(Graphics& g, int x, int y, int width, bool tail) {
    constexpr int LEFT_END = 0, RIGHT_END = 1, MIDDLE = 2, TAIL = 3;
    Seb& sheet = *resCom_->seb[RESCOM_FUKIDASHI_BASE];
    // Half the width with two pixels added on each side, an odd width being rounded up first so
    // that both halves are equal. Widths of 33 and 34 both give 19, and `x` stays the exact
    // centre.
    const int half = (width + width % 2 + 4) / 2;
    sheet.Draw(g, x - half, y, LEFT_END);
    sheet.Draw(g, x + half, y, RIGHT_END);
    TileSprite(g, sheet, MIDDLE, x - half, y, 2 * half, OWN_SIZE);
    if (tail) sheet.Draw(g, x, y, TAIL);
}

}  // namespace quendrast
