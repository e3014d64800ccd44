/*
 * Decides which goals of a rank are reached and puts each goal into words. ClearReachedGoals
 * checks the clear condition of the open goals and runs their reward scripts. The text methods go
 * through FindGoal, which settles on the first condition line with a row in GOAL_TEXTS and pairs
 * the two; title, progress and hint then come from that row, or from the goal's own name if there
 * is none. The icon is looked up separately.
 */
#include "game/data/progress/rankup_data.h"

#include <span>

#include "game/data/progress/goal_term.h"
#include "game/data/record_line.h"
#include "game/data/record_lists.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "text/language.h"

namespace quendrast {

namespace {

using enum GoalNumber;
using Hints = std::span<const char16_t* const>;

// How a kind of amount is written after the title of a cleared goal, and as progress.
struct Unit {
    // Null for a unit whose target number stands without a counter; GetTarget then formats it in
    // the row's own style.
    const char16_t* target;
    const char16_t* progress;
};

constexpr Unit POINTS{nullptr, u"<co=255,0,0><0></co>/<1>"};
// A rating fills two placeholders, whole part and decimals, so progress needs four: the first two
// for the current value, the others for the target.
constexpr Unit PERCENT{nullptr, u"<co=255,0,0><0>.<1></co>/<2>.<3>%"};
constexpr Unit TIMES{u"<0>回", u"<co=255,0,0><0></co>/<1>回"};
constexpr Unit PEOPLE{u"<0>人", u"<co=255,0,0><0></co>/<1>人"};
constexpr Unit THINGS{u"<0>個", u"<co=255,0,0><0></co>/<1>個"};
constexpr Unit LETTERS{u"<0>通", u"<co=255,0,0><0></co>/<1>通"};
constexpr Unit KINDS{u"<0>種類", u"<co=255,0,0><0></co>/<1>種類"};
constexpr Unit ACHIEVEMENTS{THINGS.target, KINDS.progress};

constexpr int FRAMES_PER_HINT = 80;
constexpr const char16_t* HINT_ORIGINALITY = u"ﾋﾝﾄ2:番組の<pic=icon_para1>独創性を高めると話題性もｱｯﾌﾟします";
constexpr FixedArray BUZZ_HINTS{u"ﾋﾝﾄ1:番組のｼﾞｬﾝﾙ/ﾃｰﾏが得意なﾀﾚﾝﾄを出演させましょう", HINT_ORIGINALITY};
constexpr FixedArray PARAM_HINTS{u"ﾋﾝﾄ1:ｽﾀｯﾌを育成したり\nｾｯﾄに美術を追加したりしましょう",
                                 u"ﾋﾝﾄ2:ｽﾀｼﾞｵでｽﾀｯﾌの撮影ｽｷﾙを活用しましょう"};
constexpr FixedArray RATING_HINTS{u"ﾋﾝﾄ1:番組の<pic=icon_para0>おもしろさを中心にすべての品質を高めましょう",
                                  u"ﾋﾝﾄ2:ｼﾞｬﾝﾙとﾃｰﾏが傑作の組合せを狙いましょう",
                                  u"ﾋﾝﾄ3:ｽﾀｯﾌを教育・ﾚﾍﾞﾙｱｯﾌﾟすると番組の品質が高くなります"};
constexpr FixedArray AUDIENCE_HINTS{u"ﾋﾝﾄ1:人気のﾀﾚﾝﾄを出演させましょう", HINT_ORIGINALITY,
                                    u"ﾋﾝﾄ3:制作前に<pic=icon_para1>独創性の美術をｾｯﾄに設置しましょう"};

struct GoalTexts {
    int code;
    const char16_t* title;
    Unit unit;
    GoalNumber current;
    const char16_t* hint;  // null where GetRotatingHints has several
};

constexpr FixedArray<GoalTexts, 18> GOAL_TEXTS{{
    {TERM_BANGUMI_STATUS, u"番組の<0><1>", POINTS, Plain, nullptr},
    {TERM_HOUSOU_KAISHI_KAISUU, u"番組の放送<0>", TIMES, Grouped, u"番組を制作しましょう"},
    {TERM_BEST_SHITYOURITSU, u"最高視聴率<0>", PERCENT, Rating, nullptr},
    {TERM_HEIKIN_SHITYOURITSU, u"平均視聴率<0>", PERCENT, Rating, nullptr},
    {TERM_TALENT_FIND_NUM, u"タレント発見<0>", PEOPLE, Plain, HINT_EXPLORE},
    {TERM_GENRU_FIND_NUM, u"ジャンル発見<0>", THINGS, Plain, HINT_EXPLORE},
    {TERM_THEME_FIND_NUM, u"テーマ発見<0>", THINGS, Plain, HINT_EXPLORE},
    {TERM_SET_FIND_NUM, u"セット発見<0>", THINGS, Plain, HINT_EXPLORE},
    {TERM_CHIP_FIND_NUM, u"美術発見<0>", THINGS, Plain, HINT_SCOUT},
    {TERM_YOUBOU_CLEAR_NUM, u"お便り解決<0>", LETTERS, Plain, HINT_LETTERS},
    {TERM_STAFF_NUM, u"ｽﾀｯﾌの人数<0>", PEOPLE, Grouped, u"スタッフを雇用しましょう"},
    {TERM_FAN_TOTAL, u"ﾌｧﾝの合計<0>", PEOPLE, Grouped, HINT_ADVERTISE},
    {TERM_BEST_STUDIO_KANRAN, u"ｽﾀｼﾞｵ観覧<0>", PEOPLE, Grouped, nullptr},
    {TERM_BEST_FENRO_HUMAN, u"ﾃﾚﾋﾞﾌｪﾝﾛ<0>", PEOPLE, Grouped, HINT_QUALITY},
    {TERM_ZISSEKI_CLEAR_NUM, u"実績<0>", ACHIEVEMENTS, Grouped, u"実績を達成しましょう"},
    {TERM_AWARD_CLEAR_NUM, u"ｱﾜｰﾄﾞ受賞<0>", KINDS, Grouped, u"番組の品質を高めてｱﾜｰﾄﾞの受賞を目指しましょう"},
    {TERM_ROKEHAN_NUM, u"ロケハンに行った回数<0>", TIMES, Grouped, HINT_SCOUT},
    {TERM_LEVELUP_NUM, u"ｽﾀｯﾌのﾚﾍﾞﾙｱｯﾌﾟ<0>", TIMES, Grouped, u"スタッフをレベルアップ\nしましょう"},
}};

// A condition together with its texts.
struct Goal {
    GoalTerm term;
    const GoalTexts& texts;

    String GetTarget() const { return FormatGoalNumber(term.Target(), texts.unit.target ? Grouped : texts.current); }
};

// Lines without a row are passed over, and lines after the first match don't show up in the texts,
// though CheckTermScript gets the whole script.
std::optional<Goal> FindGoal(const Script& terms) {
    for (const ScriptLine& line : terms) {
        const GoalTerm term{line};
        if (const auto texts = FindGoalRow(GOAL_TEXTS, term.Code())) return Goal{term, *texts};
    }
    return std::nullopt;
}

String DescribeTarget(const Goal& goal) {
    // A rating's target comes as two arguments and needs a template with both; other numbers are
    // first put into their unit, if it has a target text.
    if (goal.texts.current == Rating) return Language::LT(u"<co=0,0,0><0>.<1>%</co>", goal.GetTarget());

    const char16_t* unit = goal.texts.unit.target;
    return Language::LT(u"<co=0,0,0><0></co>", unit ? Language::LT(unit, goal.GetTarget()) : goal.GetTarget());
}

// Serves just the rows of GOAL_TEXTS whose hint is null; both rating goals end at the last choice.
// The span points into constants, so it stays valid after the return. The two arrays in each
// choice need the same length, since they must share one type.
Hints GetRotatingHints(const GoalTerm& term) {
    if (term.Code() == TERM_BANGUMI_STATUS) return term.Kind() == Bangumi::PARAM_WADAI ? BUZZ_HINTS : PARAM_HINTS;
    return term.Code() == TERM_BEST_STUDIO_KANRAN ? AUDIENCE_HINTS : RATING_HINTS;
}

GoalIcon GetIcon(const GoalTerm& term) {
    switch (term.Code()) {
        case TERM_BANGUMI_STATUS: return {&AppData::resCom_, RESCOM_ICON_PARA, term.Kind()};
        case TERM_HOUSOU_KAISHI_KAISUU: return {&AppData::resCom_, RESCOM_ICON_NENMATSU, 1};
        case TERM_BEST_SHITYOURITSU:
        case TERM_HEIKIN_SHITYOURITSU: return {&AppData::resCom_, RESCOM_ICON_SHITYOURITSU};
        case TERM_SET_FIND_NUM: return {&AppData::resCom_, RESCOM_ICON_SET};
        case TERM_CHIP_FIND_NUM: return {&AppData::resUif_, RESUIF_ICON_BUILD_CATEGORY};
        case TERM_STAFF_NUM: return {&AppData::resCom_, RESCOM_ICON_NENMATSU, 3};
        case TERM_FAN_TOTAL: return {&AppData::resCom_, RESCOM_ICON_FAN};
        case TERM_BEST_FENRO_HUMAN: return {&AppData::resCom_, RESCOM_STAR};
        // An icon without a bank, which makes GetIconSeb try the next line.
        default: return {};
    }
}

// Saves of this version have these goals opened again when they are loaded.
constexpr int REOPENING_SAVE_VERSION = 1;
constexpr FixedArray REOPENED_GOAL_IDS{7, 11};

// Any state but STATE_CLEAR counts as open, goals not yet found included.
Vector<Ptr<RankupData>> GetGoals(int rank, bool cleared) {
    return AppData::GetInstance().rankupData_.Select([=](const RankupData& goal) {
        return goal.rank_ == rank && (goal.state_ == RankupData::STATE_CLEAR) == cleared;
    });
}

}  // namespace

RankupData::RankupData(int /*no*/, const String& src) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    rank_ = cells.Int(2);
    findTermScript_ = cells.OneScript(3);
    clearTermScript_ = cells.OneScript(4);
    execScript_ = cells.OneScript(5);
    flag_ = cells.Int(6);
}

void RankupData::Deserialize(InputStream& stream) {
    DiscoverableData::Deserialize(stream);
    // The save's version must be in save_ before the goals are read. The state is set after the
    // base call, so that what it loads can't replace the reopened state.
    const int version = AppData::GetInstance().save_->ints[SAVEI_SAVEDATA_VERSION];
    if (version == REOPENING_SAVE_VERSION && REOPENED_GOAL_IDS.Contains(id_)) state_ = STATE_FINDED;
}

// A rank without goals counts as cleared, since the list of open ones is empty.
bool RankupData::IsClear(int rank) { return GetGoals(rank, false).IsEmpty(); }

int RankupData::GetTasseiNum(int rank) { return GetGoals(rank, true).Size(); }

Vector<Ptr<RankupData>> RankupData::GetRankupList(int rank) {
    Vector<Ptr<RankupData>> goals = GetGoals(rank, false);
    goals.AddAll(GetGoals(rank, true).ToArray());
    return goals;
}

void RankupData::ClearReachedGoals(int rank) {
    AppData& game = AppData::GetInstance();
    // The list is fixed before any reward runs, but each condition is checked at its turn, so a
    // reward can help a later goal in the same pass.
    for (const Ptr<RankupData> goal : GetGoals(rank, false)) {
        if (!game.CheckTermScript(goal->clearTermScript_)) continue;
        // The state changes before the reward, so the script already finds this goal cleared.
        goal->ChangeState(STATE_CLEAR);
        if (!goal->execScript_->IsEmpty()) game.ExecuteScript(goal->execScript_, true);
    }
}

// Searches on its own rather than through FindGoal, so the icon may come from a later line than
// the title: a talent count has a title but no icon.
RankupData::Icon RankupData::GetIconSeb() const {
    for (const ScriptLine& line : *clearTermScript_) {
        const GoalIcon icon = GetIcon({line});
        if (icon.bank) return {icon.GetSeb(), icon.frame};
    }
    return {};
}

String RankupData::GetName() const {
    const std::optional<Goal> goal = FindGoal(*clearTermScript_);
    if (!goal) return name_;

    // The target is added just for a cleared goal; an open one gets a single blank in its place.
    String args = state_ == STATE_CLEAR ? u" " + DescribeTarget(*goal) : u" ";
    // With a kind, the parameter's name takes the first placeholder and the target the second, as
    // the title of TERM_BANGUMI_STATUS expects.
    if (goal->term.HasKind()) args = Concat(Bangumi::PARAMNAMES[goal->term.Kind()], u"\t", args);
    return Language::LT(goal->texts.title, args);
}

String RankupData::GetGenzaiText() const {
    const std::optional<Goal> goal = FindGoal(*clearTermScript_);
    if (!goal) return name_;

    const String current = FormatGoalNumber(goal->term.Current(), goal->texts.current);
    return Language::LT(goal->texts.unit.progress, Concat(current, u"\t", goal->GetTarget()));
}

String RankupData::GetHintText(int frame) const {
    const std::optional<Goal> goal = FindGoal(*clearTermScript_);
    if (!goal) return name_;
    if (goal->texts.hint) return Language::LT(goal->texts.hint);

    const Hints hints = GetRotatingHints(goal->term);
    // Each hint stays for 80 frames: with two hints, frames 0 to 79 show the first, 80 to 159 the
    // second, and 160 starts over.
    return Language::LT(hints[frame / FRAMES_PER_HINT % hints.size()]);
}

}  // namespace quendrast
