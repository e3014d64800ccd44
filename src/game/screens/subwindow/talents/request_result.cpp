// The sender of a request watches its answer. The steps of the scoring are YoubouData's.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/results/programme_view.h"
#include "game/screens/subwindow/talents/family.h"
#include "game/screens/subwindow/talents/requests.h"
#include "game/sim/support.h"

namespace quendrast::windows {
namespace {

using Score = YoubouData;

constexpr int ATTEMPTS_MAX = 99;
constexpr int BURST_FRAME = 40;       // of a value
constexpr int LAST_GAUGE_FRAME = 19;  // at which a gauge is still filling

Score::Effect& Step() { return Score::EFFECT[Score::EFFECT_INDEX]; }
bool IsStep(int type) { return Step()[Score::EFF_TYPE] == type; }
bool IsFilling() { return IsStep(Score::EFF_TYPE_GAUGE) && Step()[Score::EFF_FRAME] <= LAST_GAUGE_FRAME; }
bool IsMet(const YoubouData& request) { return request.recordPoint_ >= YoubouData::GetClearPoint(); }

void Init(SubForm& form) {
    YoubouData& request = *form.youbou_;
    Score::InitEffect(request, *form.bangumi_);
    request.count_ = std::min(request.count_ + 1, ATTEMPTS_MAX);
    // The sender, addressed as the secretary would: some names bring their own "さん".
    Game().ExecEvent(EventData::ID_MAIKAI_OTAYORI_KEKKA_MAE,
                     NameText(u"<0>さん", NameInSentence(request.GetChara()->name_)));
}

// Every other failure gets general advice, and the rest advice on what was asked for.
int ChooseAdvice(const YoubouData& request, const Bangumi& programme) {
    const auto asks = [&](int demand) { return request.termPoint_[demand] > 0; };
    if (programme.number_ % 2 == 0) return EventData::ID_MAIKAI_OTAYORI_SHIPPAI2;
    if (asks(Score::POINT_SHITYOURITSU_MAX) || asks(Score::POINT_SHITYOURITSU_HEIKIN))
        return EventData::ID_MAIKAI_OTAYORI_SHITYOURITSU;
    return asks(Bangumi::PARAM_WADAI) ? EventData::ID_MAIKAI_OTAYORI_SHIPPAI_WADAISEI
                                      : EventData::ID_MAIKAI_OTAYORI_SHIPPAI1;
}

void Conclude(SubForm& form) {
    YoubouData& request = *form.youbou_;
    Bangumi& programme = *form.bangumi_;
    SaveInt(SAVEI_TALK_CHARA) = request.chara_;
    if (IsMet(request)) {
        request.ChangeState(YoubouData::STATE_CLEAR);
        Game().ExecuteScript(request.execScript_, false);
        RunOnceInStudio(EventData::ID_NEWS_HAZIMETE_YOUBOU_TASSEI, programme.name_);
    } else {
        Game().ExecEvent(EventData::ID_MAIKAI_OTAYORI_SHIPPAI);
        Game().ExecEvent(ChooseAdvice(request, programme));
    }
    programme.youbouId_ = -1;
    SaveInt(SAVEI_LAST_YOUBOU_DATE) = sim::DateCode();
    form.Pop();
}

void FadeToNextStep(SubForm& form) {
    Score::EFFECT_INDEX++;
    Score::StartFeedIn();
    if (IsStep(Score::EFF_TYPE_RESULT))
        form.jingle_ = IsMet(*form.youbou_) ? RESSOUND_JINGLE_YOROKOBI : RESSOUND_JINGLE_KANASHIMI;
}

void MoveOn(SubForm& form) {
    if (IsFilling()) {
        Step()[Score::EFF_FRAME] = LAST_GAUGE_FRAME;
    } else if (IsStep(Score::EFF_TYPE_PRE_START)) {
        Score::StartFeedOut();
    } else if (Score::EFFECT.HasIndex(Score::EFFECT_INDEX + 1)) {
        Score::EFFECT_INDEX++;
    } else {
        Conclude(form);
    }
}

void Update(SubForm& form) {
    Score::Update();
    Advance(form.frame_);
    if (Score::IsFeedOut()) {
        if (Step()[Score::EFF_FEEDOUT_FRAME] == 1) FadeToNextStep(form);
    } else if (!Score::IsFeedIn()) {
        if (IsStep(Score::EFF_TYPE_EFFECT) && Step()[Score::EFF_FRAME] == BURST_FRAME) Game().PlaySe(RESSOUND_SE01);
        AnimateNextArrow();
        if (SelectPressed()) MoveOn(form);
    }
}

// The sender's living room, with the programme on the television.
Rect DrawRoom(Graphics& g, const SubForm& form, const Edges& box) {
    constexpr int SCREEN_LAYER = 2;
    const Ref<Seb>& picture = EventSprite(RESEVENT_OTAYORI_BG_KEKKA);
    const Rect room = GUtil::FillRect(g, box.left + (box.width - WidthOf(picture)) / 2, box.top + 3, WidthOf(picture),
                                      HeightOf(picture), BLACK);
    picture->Draw(g, room.X, room.Y, 0);

    const Bangumi& programme = *form.bangumi_;
    const Sprite glass = picture->GetSprite(0, SCREEN_LAYER);
    DrawRecordedSet(g, programme, {room.X + glass.X, room.Y + glass.Y, glass.W, glass.H},
                    programme.GetSetdata()->GetOffSet(glass.W, glass.H) + Point(0, 7));
    const ClipScope aboveFloor(g, room.X, 0, room.Width, room.GetBottom());
    form.youbou_->GetChara()->Draw(g, room.X + 36, room.GetBottom() + 16, RESBODY_STAND_R, 0, 200);
    return room;
}

void DrawFeelings(Graphics& g, const SubForm& form, int x, int y) {
    if (IsStep(Score::EFF_TYPE_START)) {
        Game().DrawFukidashi(g, x, y, FUKIDASHI_NT_DOKIDOKI, form.frame_);
    } else if (IsStep(Score::EFF_TYPE_RESULT)) {
        Game().DrawFukidashi(g, x, y, IsMet(*form.youbou_) ? FUKIDASHI_SUTEKI : FUKIDASHI_UUNN, form.frame_);
    }
}

// A text fades by closing on its middle line. Open, the slit reaches a little past the panel, as three lines fill it
// and a descender of the last one hangs below.
void DrawNarration(Graphics& g, const Rect& panel) {
    constexpr int FADE = Score::EFF_FEEDIN_OUT_FRAME;
    constexpr int DESCENDER_ROOM = 2;
    const int open = Score::IsFeedOut() ? Step()[Score::EFF_FEEDOUT_FRAME] : FADE - Step()[Score::EFF_FEEDIN_FRAME];
    const int height = Graph::Easing(0, panel.Height + 2 * DESCENDER_ROOM, FADE, open, 0);
    {
        const ClipScope slit(g, panel.X, panel.GetCenter().Y - height / 2, panel.Width, height);
        DrawParagraph(g, Score::EFFECT_TEXT[Score::EFFECT_INDEX], panel, BLACK, 2);
    }
    const bool busy = IsStep(Score::EFF_TYPE_EFFECT) || IsFilling() || Score::IsFeedIn() || Score::IsFeedOut();
    if (!busy) DrawNextArrow(g, panel.GetRight() - 2, panel.GetBottom() - 2);
}

// What the programme reached blinks over the sender's head, and bursts.
void DrawValue(Graphics& g, int centerX, int restY) {
    constexpr int STEADY_FRAME = 35;
    constexpr int ICON_WIDTH = 16;
    const int frame = Step()[Score::EFF_FRAME];
    const int demand = Step()[Score::EFF_PARAM];
    const int value = Step()[Score::EFF_PARAM_VALUE];
    const int y = restY - Graph::Easing(16, 0, 32, frame, 0);
    DrawOnce(g, ComSprite(RESCOM_FIREWORKS), centerX, y, frame - BURST_FRAME);
    if (Score::IsFeedIn() || frame >= BURST_FRAME || (frame < STEADY_FRAME && !Blinks(frame, 2))) return;

    const int width = IsRatingDemand(demand) ? g.StringWidth(RatingText(value))
                                             : GUtil::GetFig(value) * WidthOf(NumSprite(RESNUM_NUM13));
    int x = centerX - (ICON_WIDTH + 2 + width) / 2;
    x += DrawDemandIcon(g, demand, x, y) + 2;
    if (IsRatingDemand(demand)) return DrawOutlinedLabel(g, RatingText(value), x, y, DARK_BLUE, LEFT_MIDDLE);
    DrawDigits(g, RESNUM_NUM13, value, x, y, LEFT_MIDDLE);
}

// The gauges stand in rows under the room, as many to a row as the box holds at their full pitch, so that a request
// of many targets grows the window by rows rather than running past its sides.
// Two gauges fill the box, with room after each bar for the widest value, 2000 or 99.9%, in English letters.
constexpr int GAUGE_LABEL_WIDTH = 42;
constexpr int GAUGE_PITCH = 83;
constexpr int GAUGE_ROW_PITCH = 16;
constexpr int GAUGE_VALUE_OFFSET = 34;  // from the bar's left, past its end
constexpr int WINDOW_HEIGHT = 188;
constexpr int WINDOW_WIDTH = 224;
constexpr int WINDOW_SIDE = 8;

int GaugesPerRow() { return std::max(1, (WINDOW_WIDTH - 2 * WINDOW_SIDE - GAUGE_LABEL_WIDTH) / GAUGE_PITCH); }

// Below the first row.
int ExtraGaugeRowsHeight() {
    const int rows = Div(std::max(1, Score::tmpgauge_.Size()) + GaugesPerRow() - 1, GaugesPerRow());
    return (rows - 1) * GAUGE_ROW_PITCH;
}

void DrawGauge(Graphics& g, const Score::Gauge& gauge, int x, int y) {
    const int barX = x + DrawDemandIcon(g, gauge.param, x, y);
    Game().DrawYoubouGaugeBar(g, barX, y - 5, gauge.shown, std::max(gauge.reached, gauge.target));
    const int valueX = barX + GAUGE_VALUE_OFFSET;
    DrawLabelIn(g, IsRatingDemand(gauge.param) ? RatingText(gauge.shown) : Concat(gauge.shown), valueX, y,
                x + GAUGE_PITCH - valueX, DARK_BLUE, LEFT_MIDDLE);
}

void DrawGauges(Graphics& g, const Edges& box, int y) {
    const int perRow = GaugesPerRow();
    const int columns = std::min(perRow, Score::tmpgauge_.Size());
    const int left = box.CenterX() - (GAUGE_LABEL_WIDTH + GAUGE_PITCH * columns) / 2;
    DrawLabelIn(g, u"注目", left, y, GAUGE_LABEL_WIDTH, DARK_BLUE, CENTER_MIDDLE);
    for (int i = 0; i < Score::tmpgauge_.Size(); i++) {
        DrawGauge(g, Score::tmpgauge_[i], left + GAUGE_LABEL_WIDTH + GAUGE_PITCH * Mod(i, perRow),
                  y + GAUGE_ROW_PITCH * Div(i, perRow));
    }
}

void Draw(SubForm& form, Graphics& g) {
    const int extra = ExtraGaugeRowsHeight();
    const Window window = DrawStandardWindow(
        g, form,
        {.title = u"報告", .width = WINDOW_WIDTH, .height = WINDOW_HEIGHT + extra, .side = WINDOW_SIDE, .bottom = 5});
    const Edges& box = window.box;
    DrawHeader(g, window, form.youbou_->GetName(), BLACK);
    const Rect room = DrawRoom(g, form, box);
    DrawFeelings(g, form, room.X + 36, room.Y + 20);
    DrawNarration(g, GUtil::ContractRect({box.left + 3, room.GetBottom() + 19 + extra, box.width - 7, 48}, 4));
    if (IsStep(Score::EFF_TYPE_EFFECT)) DrawValue(g, room.X + 36, room.GetCenter().Y - 16);
    DrawGauges(g, box, room.GetBottom() + 10);
    TapAnywhere();
}

}  // namespace

WindowType RequestResultWindow() {
    return {.type = SubForm::TYPE_YOUBOU_KEKKA, .init = Init, .update = Update, .draw = Draw, .backKey = BackSelects};
}

}  // namespace quendrast::windows
