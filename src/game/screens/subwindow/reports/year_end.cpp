// A change of the station's fans, and the report on the year's money.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/reports/family.h"
#include "game/screens/subwindow/reports/fan_table.h"

namespace quendrast::windows {
namespace {

// ---- The fans ----

constexpr int BEFORE_FRAMES = 50;

void KeepChangeInRange(Array<int>& change) {
    for (int i = 0; i < change.Size(); i++)
        change[i] = Util::Clamp(change[i], -Game().fan_[i], FANS_MAX - Game().fan_[i]);
}

// Opened without a change, it wins a few fans in about half of the groups.
void InitFans(SubForm& form) {
    if (form.list1_.IsEmpty()) {
        form.list1_ = Array<int>(Character::CUSTOMER_END);
        for (int& change : form.list1_) {
            if (AppData::SRandom(2) == 0) change = AppData::SRandom(15) + 2;
        }
    }
    KeepChangeInRange(form.list1_);
}

void EnterStage(SubForm& form, FanChangeMode mode) {
    EnterMode(form, mode);
    form.switch1_ = mode == FANS_AFTER;
}

// True once the player has accepted the change, which is made only then.
bool RunFanChange(SubForm& form) {
    Advance(form.frame_);
    if (form.mode_ == FANS_BEFORE && form.frame_ == FAN_CHANGES_FRAME) Game().PlaySe(RESSOUND_SE01);
    if (form.mode_ == FANS_BEFORE && form.frame_ > BEFORE_FRAMES) EnterStage(form, FANS_ROLLING);
    if (form.mode_ == FANS_ROLLING && form.frame_ > FAN_ROLL_FRAMES) EnterStage(form, FANS_AFTER);
    if (!SelectPressed()) return false;

    if (form.mode_ != FANS_AFTER) {
        if (form.mode_ == FANS_BEFORE && form.frame_ < FAN_CHANGES_FRAME) Game().PlaySe(RESSOUND_SE01);
        EnterStage(form, FANS_AFTER);
        return false;
    }
    // Another change may have been applied since this window was set up.
    KeepChangeInRange(form.list1_);
    for (int i = 0; i < form.list1_.Size(); i++) Game().fan_[i] += form.list1_[i];
    return true;
}

void UpdateFans(SubForm& form) {
    if (RunFanChange(form)) form.Pop();
}

void DrawFans(SubForm& form, Graphics& g) {
    DrawFanWindow(g, form, DrawStandardWindow(g, form, {.title = u"ファンの変化", .width = 230}), true);
}

// ---- The year's report ----

// The report closes after its money page, so the game is balanced without the fans that a second page would grant.
constexpr int PAGE_MONEY = 0;
constexpr int COMPLETE_FRAME = 106;

void InitReport(SubForm& form) {
    form.list1_ = Array<int>(Character::CUSTOMER_END);
    for (const Ref<Bangumi>& regular : Game().bangumiHyou_) {
        if (!regular) continue;
        const Array<int> gain = regular->GetRegularNenmatsuFan();
        for (int i = 0; i < gain.Size(); i++) form.list1_[i] += gain[i];
    }
    Game().ExecEvent(EventData::ID_MAIKAI_NENMATSU_MAE);
}

void UpdateReport(SubForm& form) {
    const bool done =
        form.page_ == PAGE_MONEY ? RunAnnouncement(form, COMPLETE_FRAME, EarlySelect::Skips) : RunFanChange(form);
    if (!done) return;
    Game().ExecEvent(EventData::ID_MAIKAI_NENMATSU_ATO);
    form.Pop();
}

// By REPORTTYPE_*. Here and below x counts from the sheet's left edge.
struct Column {
    const char16_t* name;
    int right;
    int ruleX;
    int flag;
    int color;
};
constexpr FixedArray<Column, REPORTTYPE_END> COLUMNS{{
    {u"収入", 140, 87, REPORTFLAG_IN, Rgb(30, 30, 230)},
    {u"支出", 212, 158, REPORTFLAG_OUT, Rgb(230, 30, 30)},
}};
constexpr int NAME_X = 23;
constexpr int RULE_X = 21;
constexpr FixedArray CATEGORY_ICONS{0, 1, 3, 4, 6, 5};  // the last category has none

std::int64_t GetAmount(int type, int category) { return Game().recordReports_[REPORTTERM_YEAR][type][category]; }

// The rows appear ten frames apart; before its turn a row's time is negative.
int GetRowTime(const SubForm& form, int category) { return std::max(form.frame_ - 10, 0) - 10 * category; }

void DrawCategory(Graphics& g, int category, int width, int time) {
    const int y = 29 + 18 * category;
    if (CATEGORY_ICONS.HasIndex(category)) {
        ComSprite(RESCOM_ICON_NENMATSU)
            ->DrawAnchor(g, category == REPORT_PRIZE ? 5 : 3, y, CATEGORY_ICONS[category], LEFT_MIDDLE);
    }
    // The rule goes first, so that a name's descenders stay whole.
    g.FillRect(RULE_X, y + 6, width - 12 - RULE_X, 1,
               category == REPORT_END - 1 ? GUtil::COLOR_DARK_GRAY : Rgb(240, 240, 255));
    DrawLabel(g, REPORTTEXT[category], NAME_X, y - (MyFormBase::Jp() ? 0 : 1), BLUE, LEFT_MIDDLE);

    // It hides the amounts below the row while they rise, down to the rule: the lowest stroke of the Japanese money
    // sign reaches the pixel above it.
    ClipScope line(g, 0, y - 6, width, 12);
    const int risingY = y + Graph::Easing(12, 0, 16, time, 0) - (MyFormBase::Jp() ? 0 : 1);
    for (int type = 0; type < REPORTTYPE_END; type++) {
        const Column& column = COLUMNS[type];
        if (time <= 0 || !MyFormBase::Check(REPORTFLAGS[category], column.flag)) continue;
        DrawLabel(g, MoneyText(GetAmount(type, category)), column.right, risingY, column.color, RIGHT_MIDDLE);
    }
}

void DrawColumn(Graphics& g, const SubForm& form, int type) {
    const Column& column = COLUMNS[type];
    // The rule goes first, as under the names, so that the heading's descenders stay whole.
    g.FillRect(column.ruleX, 16, 64, 1, GUtil::COLOR_DARK_GRAY);
    DrawLabel(g, column.name, column.right, 10, BLUE, RIGHT_MIDDLE);
    std::int64_t total = 0;
    for (int category = 0; category < REPORT_END && GetRowTime(form, category) >= 0; category++)
        total += GetAmount(type, category);
    DrawLabel(g, MoneyText(total), column.right, 155, column.color, RIGHT_MIDDLE);
}

void DrawSheet(Graphics& g, const SubForm& form, const Rect& sheet) {
    GUtil::FillRect(g, sheet, WHITE);
    OriginScope onTheSheet(g, sheet.X, sheet.Y, true);
    DrawLabel(g, Text(u"<0>年目", SaveInt(SAVEI_YEAR)), NAME_X, 10, BLUE, LEFT_MIDDLE);
    g.FillRect(RULE_X, 16, 59, 1, GUtil::COLOR_DARK_GRAY);
    for (int category = 0; category < REPORT_END; category++)
        DrawCategory(g, category, sheet.Width, GetRowTime(form, category));
    DrawLabel(g, u"合計", NAME_X, 155, BLACK, LEFT_MIDDLE);
    for (int type = 0; type < REPORTTYPE_END; type++) DrawColumn(g, form, type);
}

void DrawReport(SubForm& form, Graphics& g) {
    if (form.page_ != PAGE_MONEY) return DrawFans(form, g);
    const Window window = DrawStandardWindow(g, form, {.title = u"年末報告", .width = 234, .height = 186});
    DrawSheet(g, form, {window.left + 1, window.top + 4, window.width - 2, window.height - 5});
    if (form.frame_ > COMPLETE_FRAME) DrawNextArrow(g, window.right - 5, window.bottom - 5);
    TapAnywhere();
}

}  // namespace

WindowType FanChangeWindow() {
    return {.type = SubForm::TYPE_FAN_CHANGE,
            .init = InitFans,
            .update = UpdateFans,
            .draw = DrawFans,
            .backKey = BackSelects};
}

WindowType YearEndWindow() {
    return {.type = SubForm::TYPE_NENMATSU,
            .init = InitReport,
            .update = UpdateReport,
            .draw = DrawReport,
            .backKey = BackSelects};
}

}  // namespace quendrast::windows
