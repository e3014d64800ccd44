// The members of a new cast (list1_) walk up one by one. zimusyo_ is the agency that was asked for them, if any.

#include <cmath>
#include <optional>

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"
#include "game/screens/subwindow/making/family.h"
#include "game/screens/subwindow/making/marks.h"
#include "game/ui/kit/map_balloon.h"
#include "text/balloon.h"

namespace quendrast::windows {
namespace {

// Frames since a talent set off.
constexpr int ARRIVED = 20;
constexpr int PROMPTED = 40;
constexpr int LINGERED = 60;

constexpr int LINE_PITCH = 16;
constexpr int CASTER_WIDTH = 60;  // with the balloon
// What a line leaves between its words and the caster's balloon: half a letter.
constexpr int CLEAR_OF_BALLOON = 6;
constexpr int CASTER_CRY_COLOR = Rgb(12, 69, 251);

struct Reveal {
    SubForm& form;
    int& Turn() const { return form.value1_; }
    int& Time() const { return form.frame_; }
    bool IsHost() const { return Turn() == 0; }
    const Character& Talent() const { return *Game().characters_[form.list1_[Turn()]]; }
    const GenruData& Genru() const { return *form.bangumi_->GetGenru(); }
    const ThemeData& Theme() const { return *form.bangumi_->GetTheme(); }
    int Fit() const { return Talent().GetJob()->GetTokui(Genru(), Theme()); }
    bool IsFromAskedAgency() const { return form.zimusyo_ && Talent().GetZimusyo() == form.zimusyo_; }
    // Borrowed from another agency, as the asked one ran short. A talent of no agency was not borrowed.
    bool IsFromOtherAgency() const {
        const Ptr<ZimusyoData> agency = Talent().GetZimusyo();
        return form.zimusyo_ && agency && agency != form.zimusyo_;
    }
};

void Init(SubForm& form) { Reveal{form}.Time() = ARRIVED; }

void CallNext(Reveal reveal) {
    SubForm& form = reveal.form;
    if (reveal.Turn() + 1 >= form.list1_.Size()) {
        form.Pop();
        return;
    }
    reveal.Turn()++;
    reveal.Time() = 0;
    if (reveal.IsFromOtherAgency()) {
        RunOnce(EventData::ID_HAZIMETE_ZIMUSYO_SYUTUENSYA_TARINAI, form.zimusyo_->name_);
    }
}

void Update(SubForm& form) {
    const Reveal reveal{form};
    const bool skips = UpdateSkipSwitch(SAVEI_SKIP_TALENT_BOSYUU);
    for (int steps = skips ? 3 : 1; steps > 0; steps--) Advance(reveal.Time());
    if (reveal.Time() >= PROMPTED) AnimateNextArrow();

    const bool pressed = SelectPressed();
    if (pressed && reveal.Time() < ARRIVED) {
        reveal.Time() = LINGERED;
    } else if (pressed || (skips && reveal.Time() >= LINGERED)) {
        CallNext(reveal);
    }
}

SoftKeys GetSoftKeys(const SubForm&) { return SkipSoftKeys(SAVEI_SKIP_TALENT_BOSYUU); }

// ---- Drawing ----

// The talent fades in and grows while walking out of the light. The second copy hides the seams of so large a figure.
void DrawTalent(Graphics& g, Reveal reveal, const Window& window) {
    const int time = reveal.Time();
    const Reaction reaction = time < ARRIVED ? Reaction{RESBODY_WALK_R, Game().GetBodyFrame(RESBODY_WALK_R, time)}
                                             : GetCastReaction(reveal.Fit(), RESBODY_WALK_R);
    const int scale = Graph::Easing(100, 400, ARRIVED, time, 0);
    const int x = window.box.CenterX();
    const int y = Graph::Easing(window.box.top, window.box.top + 50, ARRIVED, time, 0);

    const ClipScope stage(g, window.left + 1, window.top + 1, window.width - 2, window.box.top - window.top - 1);
    EventSprite(RESEVENT_GATYA_HIKARI)->DrawAnchor(g, x, window.box.top, CENTER_BOTTOM);
    const AlphaScope fading(g, Graph::Easing(0, 255, ARRIVED, time, 0), time < ARRIVED);
    for (const PointF shift : {PointF(0, 0), PointF(0.1f, 0.5f)}) {
        reveal.Talent().Draw(g, x + shift.X, y + shift.Y, reaction.pose, reaction.frame, -1, -1, scale, reaction.face);
    }
}

void DrawGreeting(Graphics& g, Reveal reveal, const Edges& box) {
    const int fit = reveal.Fit();
    const Verdict greeting = fit >= JobData::TOKUI_GOOD  ? Verdict{u"おまかせください！", DARK_BLUE}
                             : fit == JobData::TOKUI_BAD ? Verdict{u"実力を発揮できないかも…", RED}
                                                         : Verdict{u"よろしくお願いします", BLACK};
    Game().DrawFukidashiText(g, box.CenterX(), box.top + 50 - 117, greeting.word, greeting.color, 1.5f);
    if (reveal.IsHost()) DrawOutlinedLabel(g, u"司会", box.right, box.top, DARK_BLUE, RIGHT | Graphics::ANCHOR_BOTTOM);
}

constexpr int JOB_NAME_GAP = 12;
constexpr int LEAST_JOB_NAME_GAP = 6;

// The job's name and the talent's, at their size: centred, as far as that leaves the corner from `right` on free, and
// drawn closer together where the corner leaves them too little room.
void DrawJobAndName(Graphics& g, Reveal reveal, const Edges& box, int right, int y) {
    const Character& talent = reveal.Talent();
    const JobData& job = *talent.GetJob();
    // Measured as the drawing measures them, in the font that the language draws with.
    const int jobWidth = g.StringWidth(job.name_);
    const int nameWidth = g.StringWidth(talent.name_);
    const int left = box.left + 4;
    const int gap = Util::Clamp(right - left - jobWidth - nameWidth, LEAST_JOB_NAME_GAP, JOB_NAME_GAP);
    const int width = jobWidth + gap + nameWidth;
    const int x = std::max(Util::Clamp(box.CenterX() - width / 2, left, right - width), left);
    const int nameX = x + jobWidth + gap;
    DrawLabel(g, job.name_, x, y, job.GetColorJob(reveal.Genru(), reveal.Theme()), LEFT_MIDDLE);
    DrawLabelIn(g, talent.name_, nameX, y, right - nameX, BLACK, LEFT_MIDDLE);
}

// Whether the job's name and the talent's hold at their size between the box's left and `right`.
bool FitsJobAndName(Graphics& g, Reveal reveal, const Edges& box, int right) {
    const Character& talent = reveal.Talent();
    const int width = g.StringWidth(talent.GetJob()->name_) + LEAST_JOB_NAME_GAP + g.StringWidth(talent.name_);
    return box.left + 4 + width <= right;
}

void DrawPopularity(Graphics& g, const Character& talent, int center, int y) {
    constexpr int GAP = 4;
    const int popularity = talent.GetNinki(true);
    const int labelWidth = g.StringWidth(u"人気") + GAP;
    const int badgeWidth = WidthOf(ComSprite(RESCOM_GRADE), talent.GetNinkiRank()) + GAP;
    const int digitsWidth = GUtil::GetFig(popularity) * WidthOf(NumSprite(RESNUM_NUM20));
    const int x = center - (labelWidth + badgeWidth + digitsWidth) / 2;
    DrawLabel(g, u"人気", x, y, BLUE, LEFT_MIDDLE);
    DrawIcon(g, RESCOM_GRADE, x + labelWidth, y, talent.GetNinkiRank());
    DrawDigits(g, RESNUM_NUM20, popularity, x + labelWidth + badgeWidth, y, LEFT_MIDDLE);
}

// Whoever found the talent, and what they say.
const Character& GetCaster(Reveal reveal) {
    return reveal.IsFromAskedAgency() ? *reveal.form.zimusyo_->GetChara() : *Game().characters_[CHARA_HISYO];
}

String GetCasterCry(Reveal reveal) { return reveal.IsFromAskedAgency() ? u"ありがとう" : u"私が選びました"; }

int GetCasterX(const Edges& box) { return box.right - CASTER_WIDTH / 2; }

// Where the caster's balloon points: above the caster, beside the talent's name, or, where the name would not hold
// beside it, up on the agency's line, so that the name keeps its size.
struct CasterBalloon {
    int tipY = 0;
    RectangleF reach;
    bool raised = false;
};

RectangleF MeasureCasterBalloon(Graphics& g, Reveal reveal, const Edges& box, int tipY) {
    const String cry = GetCasterCry(reveal);
    const FontScope font(g, Balloon(cry, BLACK).GetFontSize());
    return MapBalloon::Text(GetCasterX(box), tipY, cry, CASTER_CRY_COLOR, 1)->GetReach(g.GetFont());
}

CasterBalloon PlaceCasterBalloon(Graphics& g, Reveal reveal, const Edges& box) {
    const int besideY = box.bottom - 33;
    const CasterBalloon beside{besideY, MeasureCasterBalloon(g, reveal, box, besideY), false};
    if (FitsJobAndName(g, reveal, box, static_cast<int>(std::floor(beside.reach.left)) - CLEAR_OF_BALLOON))
        return beside;
    // Its body on the first band, its tip above the name's line.
    const int tipY = box.top + 1 + static_cast<int>(std::ceil(besideY - beside.reach.top));
    return {tipY, MeasureCasterBalloon(g, reveal, box, tipY), true};
}

void DrawProfile(Graphics& g, Reveal reveal, const Edges& box) {
    const Character& talent = reveal.Talent();
    const int y = box.top + 9;
    const std::optional<CasterBalloon> balloon =
        reveal.IsHost() ? std::nullopt : std::optional(PlaceCasterBalloon(g, reveal, box));
    // Of the caster, only the balloon reaches up beside the lines.
    const int balloonLeft = balloon ? static_cast<int>(std::floor(balloon->reach.left)) - CLEAR_OF_BALLOON : box.right;
    if (const Ptr<ZimusyoData> agency = talent.GetZimusyo()) {
        const int room = balloon && balloon->raised ? balloonLeft - box.left : box.width;
        DrawLabelIn(g, Text(u"<co=60,100,200><0></co> 所属", agency->name_), box.left, y, room, BLACK, CENTER_MIDDLE);
    }
    const int right = box.right - (reveal.IsHost() ? 4 : CASTER_WIDTH);
    const int nameRight = !balloon ? right : balloon->raised ? box.right - 4 : balloonLeft;
    DrawJobAndName(g, reveal, box, nameRight, y + LINE_PITCH);
    DrawTalentTags(g, {box.left + 5, y + LINE_PITCH * 3 / 2, right - box.left - 5, LINE_PITCH}, *talent.GetJob(),
                   reveal.Genru(), reveal.Theme());
    DrawPopularity(g, talent, box.CenterX(), y + LINE_PITCH * 3);
}

void DrawCaster(Graphics& g, Reveal reveal, const Edges& box) {
    const int x = GetCasterX(box);
    GetCaster(reveal).Draw(g, x, box.bottom, RESBODY_STAND_D, 0);
    Game().DrawFukidashiText(g, x, PlaceCasterBalloon(g, reveal, box).tipY, GetCasterCry(reveal), CASTER_CRY_COLOR, 1);
}

void Draw(SubForm& form, Graphics& g) {
    const Reveal reveal{form};
    const Window window = DrawStandardWindow(
        g, form,
        {.title = reveal.IsHost() ? u"私が司会です" : u"出演タレントの募集結果", .top = 98, .bottom = 8, .flag = 0});
    const Edges& box = window.box;
    DrawTalent(g, reveal, window);
    GUtil::FillRect2(g, box.ToRect(), BLACK, WHITE);
    for (const int y : {box.top + 1, box.top + 49}) {
        GUtil::FillRect(g, box.left + 1, y, box.width - 2, 17, Rgb(255, 233, 187));
    }
    if (reveal.Time() >= ARRIVED) {
        DrawGreeting(g, reveal, box);
        DrawProfile(g, reveal, box);
    }
    if (!reveal.IsHost()) DrawCaster(g, reveal, box);

    TapAnywhere();
    const bool prompts = SaveInt(SAVEI_SKIP_TALENT_BOSYUU) == 0 && reveal.Time() >= PROMPTED;
    // In the box's corner: the margin under the box is too narrow for the arrow, which would sit on its border.
    if (prompts) DrawNextArrow(g, box.right - 5, box.bottom - 5);
}

}  // namespace

WindowType CastRevealWindow() {
    return {.type = SubForm::TYPE_TALENT_BOSYUU2,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .liveSoftKeys = GetSoftKeys};
}

}  // namespace quendrast::windows
