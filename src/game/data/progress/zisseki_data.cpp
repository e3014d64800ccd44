/*
 * Loads and saves achievements, stamps the month in which one is cleared, and lists or counts them
 * by state. The rest turns a clear condition into words: each script line looked at is wrapped in
 * a GoalTerm, whose code picks a row of a constant table, STANDINGS for progress and hints or
 * CAPTIONS for the drawn list row. Lines without a row are skipped, so a condition may hold lines
 * that aren't shown. Goals about theme and set matches take their hint and caption from
 * SET_MATCH_TEXTS instead, by their kind.
 */
#include "game/data/progress/zisseki_data.h"

#include "game/data/grades.h"
#include "game/data/programmes/award_data.h"
#include "game/data/progress/goal_term.h"
#include "game/data/record_line.h"
#include "game/data/record_lists.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "game/ui/gutil.h"
#include "graphics/graphics.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "storage/stream_util.h"
#include "text/language.h"

namespace quendrast {

namespace {

using enum GoalNumber;

// Seven limits part the scores into the eight badges of GetClearPointRank.
constexpr FixedArray BADGE_SCORES{51, 101, 201, 426, 701, 1151, 1501};

// ---- Where the player stands, and how to get further ----

// A goal about theme and set matches names its rank inside whole texts of its own: the rank's name alone is also
// the cheer over a placed art piece, and reads wrongly in the middle of a sentence. One for each rank.
struct SetMatchTexts {
    const char16_t* hint;
    const char16_t* caption;
};

// Indexed by the term's kind, so a goal about theme and set matches must have kind 0 or 1.
constexpr FixedArray<SetMatchTexts, 2> SET_MATCH_TEXTS{{
    {u"テーマとセットが<co=28,37,239>相性△</co>になる組合せを見つけましょう", u"<co=28,37,239>相性△</co> <0>種類発見"},
    {u"テーマとセットが<co=28,37,239>相性○</co>になる組合せを見つけましょう", u"<co=28,37,239>相性○</co> <0>種類発見"},
}};

struct Standing {
    int code;
    const char16_t* text;
    GoalNumber style;
    const char16_t* hint;  // null for none
    bool decisiveHint;     // no hint of a later condition replaces it
};

// The text of TERM_PRIZE has no placeholder, so its number isn't shown. TERM_CMB_THEME_SET needs a
// hint here although GetHint replaces it by kind: with null, GetHintText would skip the goal.
constexpr FixedArray<Standing, 17> STANDINGS{{
    {TERM_PRIZE, u"なし", Plain, u"アワードの受賞を目指しましょう", false},
    {TERM_BEST_SHITYOURITSU, u"最高 <0>.<1>%", Rating, HINT_QUALITY, false},
    {TERM_TALENT_FIND_NUM, u"現在 <0>人", Plain, HINT_EXPLORE, false},
    {TERM_GENRU_FIND_NUM, u"現在 <0>ｺ", Plain, HINT_EXPLORE, false},
    {TERM_THEME_FIND_NUM, u"現在 <0>ｺ", Plain, HINT_EXPLORE, false},
    {TERM_SET_FIND_NUM, u"現在 <0>ｺ", Plain, HINT_EXPLORE, false},
    {TERM_CHIP_FIND_NUM, u"現在 <0>ｺ", Plain, HINT_SCOUT, false},
    {TERM_YOUBOU_CLEAR_NUM, u"ｸﾘｱ <0>通", Plain, HINT_LETTERS, false},
    {TERM_RANK, u"現在 ﾗﾝｸ<0>", Grade, u"ランクアップを目指しましょう", false},
    {TERM_STAFF_NUM, u"現在 <0>人", Grouped, nullptr, false},
    {TERM_CMB_GENRU_THEME, u"現在 <0>ｺ", Plain, u"ジャンルとテーマが<co=28,37,239><0></co>になる組合せを見つけましょう",
     true},
    {TERM_CMB_THEME_SET, u"現在 <0>ｺ", Plain, SET_MATCH_TEXTS[1].hint, true},
    {TERM_FAN_TOTAL, u"現在 <0>人", Grouped, HINT_ADVERTISE, true},
    {TERM_BEST_STUDIO_KANRAN, u"最高 <0>人", Grouped, u"話題性を増やしてｽﾀｼﾞｵ観覧数を増やしましょう", false},
    {TERM_BEST_FENRO_HUMAN, u"最高 <0>人", Grouped, HINT_QUALITY, false},
    {TERM_REVIEW, u"最高 <0>点", Grouped, u"番組のすべての品質を高めましょう", true},
    {TERM_TREND, u"最高 <0>位", Grouped, u"番組の話題性を高めましょう", true},
}};

// The name of the bonus that a goal about genre and theme pairs asks for; empty for any other goal.
String GetBonusName(const GoalTerm& term) {
    if (term.Code() == TERM_CMB_GENRU_THEME) return Bangumi::BONUS_NAMES[term.Kind()];
    return {};
}

// The bonus name fills the placeholder in the hint about genre and theme pairs.
String GetHint(const Standing& standing, const GoalTerm& term) {
    if (term.Code() == TERM_CMB_THEME_SET) return Language::LT(SET_MATCH_TEXTS[term.Kind()].hint);
    return Language::LT(standing.hint, GetBonusName(term));
}

// ---- The row of a list ----

constexpr int ROW_MARGIN = 6;
constexpr int ICON_PITCH = 14;
constexpr float ICON_SCALE = 0.8F;
// The part of a row's width that text may not use when no right edge is given.
constexpr int WIDTH_WITHOUT_TEXT = 66;
constexpr int REWARD_MARGIN = 11;

struct RowIcon {
    GoalIcon icon;
    // Shifts this icon sideways without moving what follows it.
    int nudge = 0;
};

constexpr RowIcon Common(int seb) { return {{&AppData::resCom_, seb}}; }

constexpr RowIcon GENRU_ICON = Common(RESCOM_ICON_GENRU);
constexpr RowIcon THEME_ICON = Common(RESCOM_ICON_THEME);
constexpr RowIcon SET_ICON = Common(RESCOM_ICON_SET);
constexpr RowIcon ART_ICON{{&AppData::resUif_, RESUIF_ICON_BUILD_CATEGORY}, -2};
constexpr RowIcon RANK_ICON{{&AppData::resUif_, RESUIF_ICON_MENU, 3}};

struct Caption {
    int code;
    const char16_t* text;
    GoalNumber style;
    // Filled from the front: DrawCaption stops at the first entry without a bank.
    RowIcon icons[2] = {};
};

constexpr FixedArray<Caption, 16> CAPTIONS{{
    {TERM_PRIZE, u"<co=28,37,239><0>受賞</co>", Plain},
    {TERM_BEST_SHITYOURITSU, u"<co=28,37,239>最高視聴率</co> <0>.<1>%", Rating, {Common(RESCOM_ICON_SHITYOURITSU)}},
    {TERM_TALENT_FIND_NUM, u"<co=28,37,239>タレント発見</co> <0>人", Grouped},
    {TERM_GENRU_FIND_NUM, u"<co=28,37,239>ジャンル発見</co> <0>個", Grouped, {GENRU_ICON}},
    {TERM_THEME_FIND_NUM, u"<co=28,37,239>テーマ発見</co> <0>個", Grouped, {THEME_ICON}},
    {TERM_SET_FIND_NUM, u"<co=28,37,239>セット発見</co> <0>個", Grouped, {SET_ICON}},
    {TERM_CHIP_FIND_NUM, u"<co=28,37,239>美術発見</co> <0>個", Grouped, {ART_ICON}},
    {TERM_YOUBOU_CLEAR_NUM, u"<co=28,37,239>お便り解決</co> <0>通", Grouped},
    {TERM_RANK, u"<co=28,37,239>ランク<0></co>", Grade, {RANK_ICON}},
    {TERM_CMB_GENRU_THEME, u"<co=28,37,239><0></co> <1>種類発見", Plain, {GENRU_ICON, THEME_ICON}},
    {TERM_CMB_THEME_SET, SET_MATCH_TEXTS[1].caption, Plain, {THEME_ICON, SET_ICON}},
    {TERM_FAN_TOTAL, u"<co=28,37,239>ﾌｧﾝの合計</co>　<0>人", Grouped, {Common(RESCOM_ICON_FAN)}},
    {TERM_BEST_STUDIO_KANRAN, u"<co=28,37,239>ｽﾀｼﾞｵ観覧数</co>　<0>人", Grouped},
    {TERM_BEST_FENRO_HUMAN, u"<co=28,37,239>ﾃﾚﾋﾞﾌｪﾝﾛ</co>　<0>人", Grouped, {Common(RESCOM_STAR)}},
    {TERM_REVIEW, u"<co=28,37,239>雑誌レビュー</co>　<0>点", Plain},
    {TERM_TREND, u"<co=28,37,239>ﾘｱﾙﾀｲﾑﾄﾚﾝﾄﾞ</co>　<0>位", Plain},
}};

// A prize goal's target is the key of an award, so the award's name is shown and not a number.
// Genre and theme pairs give two arguments, bonus name then target, in the order of their
// caption's placeholders.
String GetCaptionArguments(const GoalTerm& term, GoalNumber style) {
    if (term.Code() == TERM_PRIZE) return AppData::GetInstance().awardData_[term.Target()]->name_;
    const String target = FormatGoalNumber(term.Target(), style);
    return term.Code() == TERM_CMB_GENRU_THEME ? Concat(GetBonusName(term), u"\t", target) : target;
}

// Draws the icons from the left and starts the text where they end. In a row at 0 with two icons,
// x goes from 6 to 34; at width 200 the text then gets 134, and with a right edge of 190 it gets
// 156.
void DrawCaption(Graphics& g, const Rect& row, const Caption& caption, const GoalTerm& term,
                 std::optional<int> textRight) {
    int x = row.X + ROW_MARGIN;
    const int y = row.GetCenter().Y;
    for (const auto& [icon, nudge] : caption.icons) {
        if (!icon.bank) break;
        // The scale lasts for one pass of the loop, so the text below is drawn at full size.
        const MatrixScope small(g, Matrix::ScaleTemporary(ICON_SCALE, ICON_SCALE));
        icon.GetSeb()->DrawAnchor(g, x + nudge, y, icon.frame, Graphics::ANCHOR_MIDDLE);
        x += ICON_PITCH;
    }
    const char16_t* source = term.Code() == TERM_CMB_THEME_SET ? SET_MATCH_TEXTS[term.Kind()].caption : caption.text;
    const String text = Language::LT(source, GetCaptionArguments(term, caption.style));
    g.DrawText(text, x, y, textRight ? *textRight - x : row.Width - WIDTH_WITHOUT_TEXT, Graphics::ANCHOR_MIDDLE);
}

// The order comes from sort_, the row number that the constructor was given.
Vector<Ptr<ZissekiData>> GetListInState(int state) {
    return InFileOrder(AppData::GetInstance().zissekiData_.Select(InState(state)));
}

}  // namespace

ZissekiData::ZissekiData(int no, const String& src) : sort_(no) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    findTermScript_ = cells.OneScript(2);
    clearTermScript_ = cells.OneScript(3);
    execScript_ = cells.OneScript(4);
    clearPoint_ = cells.Int(5);
    flag_ = cells.Int(6);
}

// The date of clearing stays from the game before: it is shown only once the achievement is cleared again.
void ZissekiData::NewGame() { DiscoverableData::NewGame(); }

void ZissekiData::Deserialize(InputStream& stream) {
    DiscoverableData::Deserialize(stream);
    // Must be read where Serialize writes it, right after the base data.
    clearDate_ = StreamUtil::ReadInt(stream);
}

void ZissekiData::Serialize(OutputStream& os) const {
    DiscoverableData::Serialize(os);
    StreamUtil::WriteInt(os, clearDate_);
}

// Other states leave the date alone, so taking the reward later keeps the month of clearing. Year
// 3, month 7 becomes 307.
void ZissekiData::ChangeState(int state) {
    DiscoverableData::ChangeState(state);
    if (state != STATE_CLEAR) return;
    const Property& save = *AppData::GetInstance().save_;
    clearDate_ = save.ints[SAVEI_YEAR] * 100 + save.ints[SAVEI_MONTH];
}

Vector<Ptr<ZissekiData>> ZissekiData::GetFindZissekiList() { return GetListInState(STATE_FINDED); }

Vector<Ptr<ZissekiData>> ZissekiData::GetHousyuuZissekiList() { return GetListInState(STATE_CLEAR); }

Vector<Ptr<ZissekiData>> ZissekiData::GetClearZissekiList() { return GetListInState(STATE_GET); }

// Counts in the table itself, without building and sorting a list.
int ZissekiData::GetHousyuuNum() { return AppData::GetInstance().zissekiData_.Count(InState(STATE_CLEAR)); }

int ZissekiData::GetTasseiNum() { return AppData::GetInstance().zissekiData_.Count(InState(STATE_GET)); }

bool ZissekiData::IsNew() { return GetHousyuuNum() > 0; }

int ZissekiData::GetClearPointRank(std::int64_t point) { return GradeOf(point, BADGE_SCORES); }

// Describes the first condition line that has a row in STANDINGS, with the current amount and not
// the target; if there is none, the name is returned.
String ZissekiData::GetGenzaiText() const {
    for (const ScriptLine& line : *clearTermScript_) {
        const GoalTerm term{line};
        if (const auto standing = FindGoalRow(STANDINGS, term.Code())) {
            return Language::LT(standing->text, FormatGoalNumber(term.Current(), standing->style));
        }
    }
    return name_;
}

// The last line with a hint wins, unless a decisive one comes before it. A prize followed by a fan
// total gives the fan hint; the other way round, the fan hint ends the search at once. With no
// hint the result is empty.
String ZissekiData::GetHintText() const {
    String hint;
    for (const ScriptLine& line : *clearTermScript_) {
        const GoalTerm term{line};
        const auto standing = FindGoalRow(STANDINGS, term.Code());
        // Checked before the assignment, so a line without a hint keeps the earlier one.
        if (!standing || !standing->hint) continue;

        hint = GetHint(*standing, term);
        if (standing->decisiveHint) break;
    }
    return hint;
}

void ZissekiData::DrawName(Graphics& g, const Rect& row, std::optional<int> textRight) const {
    g.SetColor(GUtil::COLOR_BLACK);
    for (const ScriptLine& line : *clearTermScript_) {
        const GoalTerm term{line};
        const auto caption = FindGoalRow(CAPTIONS, term.Code());
        if (!caption) continue;

        DrawCaption(g, row, *caption, term, textRight);
        // Nothing after a line with a kind is drawn.
        if (term.HasKind()) break;
    }
}

// Shows the icon of the first money or research point line, without an amount; a reward with
// neither draws nothing.
void ZissekiData::DrawHousyuu(Graphics& g, const Rect& row) const {
    for (const ScriptLine& line : *execScript_) {
        if (line[0] != SCR_KENKYUU_POINT && line[0] != SCR_MONEY) continue;

        Seb& icon = *AppData::GetInstance().resCom_->seb[line[0] == SCR_MONEY ? RESCOM_ICON_MONEY : RESCOM_DATA];
        icon.DrawAnchor(g, row.GetRight() - REWARD_MARGIN, row.GetCenter().Y, 0,
                        Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE);
        return;
    }
}

}  // namespace quendrast
