// A programme, or without one the station, climbs the ranking of what people are talking about.

#include <cwctype>

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/schedule/family.h"
#include "game/state/trend_word.h"
#include "graphics/resource_manager.h"
#include "shell/sound/sound_base.h"

namespace quendrast::windows {
namespace {

enum Mode { INTRO, CLIMBING, ARRIVED, WAITING };

constexpr int PITCH = 18;
constexpr int ROWS_SHOWN = 7;
constexpr int SHORTEST_CLIMB = 10;
constexpr int NEVER_RANKED = 100;  // the best place of a new game

// The form's generic fields, under the names that this window gives them. Places count from 1.
struct Ranking {
    SubForm& form;
    int& Target() { return form.value1_; }
    int& Scroll() { return form.value2_; }
    int& Place() { return form.value3_; }
    int& Altitude() { return form.value4_; }  // in pixels, like Scroll(), but it also runs while the list stands
    int Size() const { return form.textAry_.Size(); }

    void Add(const TrendWord& word) {
        form.textAry_.Add(word.text_);
        form.ary1_.Add({word.chara_ ? word.chara_->id_ : -1, word.iconSeb_, word.iconFrame_});
    }

    TrendWord Word(int index) const {
        const Array<int>& picture = form.ary1_[index];
        return {Game().characters_.OrNull(picture[0]), picture[1], picture[2], form.textAry_[index]};
    }
};

// Each area has a band of places, which a programme crosses as its peak rating nears the area's ceiling.
int RatePlace(const Bangumi& programme) {
    constexpr int FULL_RATING = 1000;
    int peak = 0;
    for (const std::int64_t viewers : programme.chartSaleMax_)
        peak = std::max(peak, programme.GetShityouritsu(viewers));
    if (peak >= FULL_RATING) return 1;

    const auto& areas = Game().areaData_;
    const int count = areas.Size();
    const Ptr<AreaData> fitting = areas.First([&](const AreaData& area) { return area.limitShityouritsu_ >= peak; });
    const AreaData& area = fitting ? *fitting : *areas[count - 1];
    const int floor = fitting && area.id_ >= 2 ? areas[area.id_ - 1]->limitShityouritsu_ : 0;
    const int best = std::max(count * (count - area.id_ - 1), 1);
    const int place = Graph::Easing(count + best, best, area.limitShityouritsu_ - floor, peak - floor, 0);
    if (place == 1 || programme.bonusRank_ == Bangumi::BONUSRANK_DOKUSOUTEKI) return place;
    return place + Bangumi::BONUSRANK_GREAT - programme.bonusRank_;
}

void Init(SubForm& form) {
    Ranking ranking{form};
    form.textAry_.Clear();
    form.ary1_.Clear();
    for (const TrendWord& word : Game().GetTrendList()) ranking.Add(word);
    if (ranking.Target() == 0) {
        const int worst = ranking.Size() - SHORTEST_CLIMB;
        ranking.Target() = Util::Clamp(form.bangumi_ ? RatePlace(*form.bangumi_) : worst, 1, worst);
    }
    ranking.Altitude() = ranking.Scroll() = (ranking.Size() - ROWS_SHOWN) * PITCH;
    ranking.Place() = ranking.Size();
}

// The list stands still until the programme has come up to its middle.
void Climb(Ranking ranking) {
    const int speed = Graph::Easing(1, 36, 60, ranking.form.frame_, -80);
    const int rowBefore = ranking.Altitude() / PITCH;
    ranking.Altitude() -= speed;
    const int passed = rowBefore - ranking.Altitude() / PITCH;
    if (passed > 0) ranking.Place() = std::max(ranking.Place() - passed, ranking.Target());
    if (ranking.Place() < ranking.Size() - 4) ranking.Scroll() = std::max(ranking.Scroll() - speed, 0);
}

void Arrive(Ranking ranking) {
    SoundBase& drumRoll = *SoundBase::Of(Game().resSound_->sound[RESSOUND_DRUMROLL]);
    if (drumRoll.GetState() == SoundBase::PLAYING) drumRoll.Stop();
    Game().PlayJingle(RESSOUND_JAJAN);
    ranking.Scroll() -= ranking.Scroll() % PITCH;
    EnterMode(ranking.form, ARRIVED);
}

void RecordPlace(int place) {
    int& best = SaveInt(SAVEI_BEST_TREND_RANK);
    best = std::min(best, place);
    if (best <= 10) RunOnce(EventData::ID_HAZIMETE_TREND_10);
    if (best == 1) RunOnce(EventData::ID_HAZIMETE_TREND_1);
}

void Update(SubForm& form) {
    Ranking ranking{form};
    const int frame = Advance(form.frame_);
    switch (form.mode_) {
        case INTRO:
            if (frame == 1) form.jingle_ = RESSOUND_DRUMROLL;
            if (frame >= 20) EnterMode(form, CLIMBING);
            break;
        case CLIMBING:
            if (ranking.Place() != ranking.Target()) Climb(ranking);
            if (ranking.Place() == ranking.Target()) Arrive(ranking);
            break;
        case ARRIVED:
            if (frame >= 10) EnterMode(form, WAITING);
            break;
        default:
            AnimateNextArrow();
            if (!SelectPressed()) break;
            RecordPlace(ranking.Target());
            form.Pop();
    }
}

// The cells of a row's place and of its word.
Array<Rect> SplitRow(const Rect& row) { return GUtil::SplitRectH(row, 0, {40, row.Width - 40}); }

// A hashtag holds no space. English runs its words together, each with a capital, and leaves out the marks between
// them ("Wake Up, Town" is #WakeUpTown); Japanese only closes up the space inside a name.
String AsHashtag(const String& word) {
    const String shown = MyFormBase::LT(word);
    const bool english = Speaks(Languages::English);
    String tag;
    bool wordStarts = true;
    for (const char16_t c : shown) {
        if (!english) {
            if (c != u' ' && c != u'\u3000') tag += c;
        } else if (std::iswalnum(c)) {
            tag += wordStarts ? static_cast<char16_t>(std::towupper(c)) : c;
            wordStarts = false;
        } else if (c != u'\'' && c != u'\u2019') {
            wordStarts = true;
        }
    }
    return tag.empty() ? shown : tag;
}

void DrawRowTexts(Graphics& g, const Array<Rect>& cells, const String& place, const String& word, int color) {
    const int y = cells[0].GetCenter().Y;
    DrawLabelIn(g, place, cells[0].X + 3, y, cells[0].Width - 6, color, CENTER_MIDDLE);
    DrawLabelIn(g, Text(u"#<0>", AsHashtag(word)), cells[1].X + 23, y, cells[1].Width - 25, color, LEFT_MIDDLE);
}

void DrawWord(Graphics& g, const Rect& row, int place, const TrendWord& word) {
    const Array<Rect> cells = SplitRow(row);
    g.FillRect(row.X + 3, row.Y + 2, 34, 14, Rgb(255, 239, 145));
    DrawRowTexts(g, cells, Text(u"<0>位", place), word.text_, GRAY);
    const AlphaScope faint(g, 128);
    word.DrawImage(g, cells[1]);
}

void DrawOwnRow(Graphics& g, Ranking ranking, const Rect& row) {
    constexpr int ARROW_UP = 10;
    const SubForm& form = ranking.form;
    const Array<Rect> cells = SplitRow(row);
    const int place = ranking.Place();
    GUtil::FillRect(g, row, form.mode_ == WAITING ? Rgb(250, 113, 42) : BLUE);
    DrawRowTexts(g, cells, place == ranking.Size() ? u"--位" : Text(u"<0>位", place),
                 form.bangumi_ ? form.bangumi_->name_ : StationName(), WHITE);
    TrendWord::DrawFace(g, *Game().characters_[CHARA_HISYO], cells[1]);
    if (form.mode_ != WAITING) return;

    const int best = SaveInt(SAVEI_BEST_TREND_RANK);
    if (place >= best || best == NEVER_RANKED) {
        DrawIcon(g, RESCOM_PARAM_UP_DOWN, row.GetRight() - 16, row.GetCenter().Y, ARROW_UP + form.draw_ / 5 % 3);
    } else if (Blinks(form.draw_, 20)) {
        DrawIcon(g, RESCOM_STR_SHINKIROKU, row.GetRight() - 4, row.GetCenter().Y, 0, RIGHT_MIDDLE);
    }
}

void DrawRows(Graphics& g, Ranking ranking, const Rect& box) {
    const ClipTo inside(g, box);
    for (int place = 1; place <= ranking.Size() + 1; place++) {
        const Rect row(box.X, box.Y + PITCH * (place - 1) - ranking.Scroll(), box.Width, PITCH);
        if (row.GetBottom() <= box.Y || row.Y >= box.GetBottom()) continue;
        if (place == ranking.Place()) {
            DrawOwnRow(g, ranking, row);
        } else if (const int index = place - (place < ranking.Place() ? 1 : 2); ranking.form.textAry_.HasIndex(index)) {
            DrawWord(g, row, place, ranking.Word(index));
        }
    }
}

// The window's frame is hidden under its picture, which stands a little above the area under the frame's title.
constexpr int PICTURE_OVER_AREA = 8;

// Its frame, by its origin.
struct Frame {
    int height = WindowStyle{}.height;
    int top = SCREEN_CENTER - height / 2;  // of its title, which stands above its area
    int PictureTop() const { return top + MyFormBase::TITLE_HEIGHT - PICTURE_OVER_AREA; }
    int Bottom() const { return top + height; }  // where the bar under it begins
};

StandingOverStudio FitOverStudio(const SubForm& form, int originY) {
    const Frame frame;
    return FitOverInfoBar(form, originY, frame.PictureTop(), frame.Bottom());
}

bool CoversInfoBar(SubForm& form) { return FitOverStudio(form, form.GetOrigin().Y).coversInfoBar; }

void Draw(SubForm& form, Graphics& g) {
    Ranking ranking{form};
    // On an upright view it rises where it can, so that its bar clears the info bar, which names what is on air.
    const OriginScope lifted(g, 0, -FitOverStudio(form, g.GetOriginY()).lift, true);
    const Window window =
        DrawStandardWindow(g, form, {.height = Frame().height, .top = 32, .bottom = 15, .flag = WNDFLAG_HIDE});
    const Rect box = window.box.ToRect();
    const bool waiting = form.mode_ == WAITING;
    EventSprite(RESEVENT_TREND_BG)->DrawAnchor(g, window.left, window.top - PICTURE_OVER_AREA, 0, LEFT);
    DrawLabelIn(g, u"リアルタイムトレンド", window.left + 19, window.top + 13, window.width - 66, BLACK, CENTER_MIDDLE);
    g.FillRect(box.X - 3, box.Y - 2, box.Width + 6, box.Height + 4, WHITE);
    DrawRows(g, ranking, box);
    if (waiting) DrawNextArrow(g, window.right - 6, window.bottom - 4);
    DrawTrendNotice(g, form, window, waiting ? std::optional(ranking.Place()) : std::nullopt);
    TapAnywhere();
}

}  // namespace

WindowType TrendWindow() {
    return {.type = SubForm::TYPE_TREND,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .backKey = BackSelects,
            .coversInfoBar = CoversInfoBar,
            .offsetY = 0,
            .notchLift = 10};
}

}  // namespace quendrast::windows
