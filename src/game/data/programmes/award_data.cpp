/*
 * Decides which programmes qualify for the yearly awards, ranks them and keeps the player's record
 * of wins. CheckPrizeWinner first asks whether the genre may compete, then applies the rule for
 * the award's id to the programme's parameters. For four of the awards the bounds depend on
 * prizeCount_, so the count must not change while the candidates of one ceremony are still being
 * judged. GetScore then compares those that qualified.
 */
#include "game/data/programmes/award_data.h"

#include "game/data/programmes/article_data.h"
#include "game/data/programmes/genru_data.h"
#include "game/data/record_line.h"
#include "game/data/record_lists.h"
#include "game/data/studio/chip_model.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "storage/stream_util.h"

namespace quendrast {

namespace {

using Params = Array<int>;

// The two bounds that a programme must reach, by the number of earlier wins; the last pair holds from then on.
struct Bar {
    int first;
    int second;
};
using Bars = FixedArray<Bar, 6>;

// An award that judges two parameters.
struct SingleAward {
    int firstParam;
    int secondParam;
    Bars bars;
};

// By award id.
constexpr FixedArray<SingleAward, 3> SINGLE_AWARDS{{
    {Bangumi::PARAM2, Bangumi::PARAM0, {{{100, 40}, {130, 70}, {180, 100}, {280, 160}, {430, 250}, {600, 360}}}},
    {Bangumi::PARAM3, Bangumi::PARAM2, {{{150, 90}, {200, 120}, {300, 180}, {400, 270}, {500, 360}, {600, 450}}}},
    {Bangumi::PARAM1, Bangumi::PARAM0, {{{200, 100}, {250, 150}, {300, 200}, {400, 300}, {500, 400}, {600, 360}}}},
}};

// For fun, and for the best of the other three parameters.
constexpr Bars SEMI_GRAND_PRIX_BARS{{{300, 200}, {350, 225}, {400, 250}, {450, 275}, {500, 300}, {550, 325}}};

// Capping the index makes the last pair permanent. For the first award, no earlier win asks for
// 100 and 40, while 5 wins or 7 both ask for 600 and 360.
Bar GetBar(const Bars& bars, int wins) { return bars[std::min(wins, bars.Size() - 1)]; }

bool DeservesSingleAward(const SingleAward& award, const Params& params, int wins) {
    const Bar bar = GetBar(award.bars, wins);
    return params[award.firstParam] >= bar.first && params[award.secondParam] >= bar.second;
}

bool DeservesSemiGrandPrix(const Params& params, int wins) {
    const Bar bar = GetBar(SEMI_GRAND_PRIX_BARS, wins);
    // One strong parameter is enough here: before the first win, 300 in PARAM0 and 200 in a single
    // other one will do. With 30 failed takes the programme is out, however good it is.
    const int bestOther = std::max({params[Bangumi::PARAM1], params[Bangumi::PARAM2], params[Bangumi::PARAM3]});
    return params[Bangumi::PARAM0] >= bar.first && bestOther >= bar.second && params[Bangumi::PARAM_TYPO] < 30;
}

bool DeservesGrandPrix(const Params& params, int bonusRank) {
    // Taking the minimum means that all three must reach 500. These bounds are fixed and take no
    // account of earlier wins.
    const int worstOther = std::min({params[Bangumi::PARAM1], params[Bangumi::PARAM2], params[Bangumi::PARAM3]});
    const bool goodCombination = bonusRank == Bangumi::BONUSRANK_GOOD || bonusRank == Bangumi::BONUSRANK_GREAT;
    return params[Bangumi::PARAM0] >= 600 && worstOther >= 500 && params[Bangumi::PARAM_TYPO] < 10 && goodCombination;
}

// Certain from 30 failed takes on, nearly so from 25, and one chance in three from 20.
bool DeservesBlooperAward(int failedTakes) {
    if (failedTakes >= 30) return true;
    // A programme that misses this draw still gets the one below, so from 25 takes the chance is
    // 95 % plus a third of the remaining 5 %, nearly 97 %. Below 20 takes and from 30 on, no
    // random number is drawn.
    if (failedTakes >= 25 && AppData::SRandom(100) < 95) return true;
    return failedTakes >= 20 && AppData::SRandom(3) == 0;
}

}  // namespace

AwardData::AwardData(const String& src) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    model_ = cells.Int(2);
    prize_ = cells.Int(3);
    sponsor_ = cells.Int(4);
    termsScript_ = cells.OneScript(5);
    finishScript_ = cells.OneScript(6);
    explain_ = cells.Text(7);
    flag_ = cells.Int(8);
    called_ = cells.Text(9);
}

void AwardData::NewGame() {
    DiscoverableData::NewGame();
    prizeCount_ = 0;
    bonusGet_ = false;
    noticeAbolition_ = false;
    // Deserialize fills both history arrays in place, so they must have been given their length
    // here before a save is loaded.
    prizeYear_ = Array<int>(HISTORY_LENGTH, -1);
    prizeName_ = Array<String>(HISTORY_LENGTH);
    tmp_.Clear();
}

void AwardData::Deserialize(InputStream& stream) {
    DiscoverableData::Deserialize(stream);
    prizeCount_ = StreamUtil::ReadInt(stream);
    bonusGet_ = StreamUtil::ReadBoolean(stream);
    noticeAbolition_ = StreamUtil::ReadBoolean(stream);
    // Year and name alternate, entry by entry, for all HISTORY_LENGTH places, including the empty
    // ones. Serialize must write them in the same order.
    for (int i = 0; i < HISTORY_LENGTH; ++i) {
        prizeYear_[i] = StreamUtil::ReadInt(stream);
        prizeName_[i] = StreamUtil::ReadString(stream);
    }
}

void AwardData::Serialize(OutputStream& os) const {
    DiscoverableData::Serialize(os);
    StreamUtil::WriteInt(os, prizeCount_);
    StreamUtil::WriteBoolean(os, bonusGet_);
    StreamUtil::WriteBoolean(os, noticeAbolition_);
    for (int i = 0; i < HISTORY_LENGTH; ++i) {
        StreamUtil::WriteInt(os, prizeYear_[i]);
        StreamUtil::WriteString(os, prizeName_[i]);
    }
}

void AwardData::ChangeState(int state) {
    // STATE_COMPLETE is final: a later change, such as finding the award again, must not bring
    // back a withdrawn prize.
    if (state_ != STATE_COMPLETE) DiscoverableData::ChangeState(state);
}

void AwardData::Find(bool popup) {
    DiscoverableData::Find(popup);
    AppData::GetInstance().save_->ints[SAVEI_TALK_CHARA] = sponsor_;
}

int AwardData::GetCompleteNum() { return AppData::GetInstance().awardData_.Count(InState(STATE_COMPLETE)); }

int AwardData::GetClearNum() {
    return AppData::GetInstance().awardData_.Count([](const AwardData& award) { return award.prizeCount_ > 0; });
}

Ptr<ChipModel> AwardData::GetModel() const { return AppData::GetInstance().chipModels_[model_]; }

bool AwardData::CheckPrizeWinner(const Bangumi& bangumi) const {
    // This comes before the switch, so a genre that cannot win uses up no random number.
    if (!AppData::GetInstance().genruData_[bangumi.genru_]->awards_[id_]) return false;

    const Params& params = bangumi.params_;
    switch (id_) {
        case ID_0:
        case ID_1:
        // The first three ids double as indices into SINGLE_AWARDS, so its rows must stay in id
        // order.
        case ID_2: return DeservesSingleAward(SINGLE_AWARDS[id_], params, prizeCount_);
        case ID_SEMIGP: return DeservesSemiGrandPrix(params, prizeCount_);
        // Asking twice about the same programme can give two different answers, so a caller that
        // needs the result again must keep it.
        case ID_TYPO: return DeservesBlooperAward(params[Bangumi::PARAM_TYPO]);
        case ID_GRANDPRIX: return DeservesGrandPrix(params, bangumi.bonusRank_);
        default: return false;
    }
}

bool AwardData::CheckPrizeWinner(const ArticleData& article) const { return article.awards_[id_]; }

int AwardData::GetScore(const Bangumi& bangumi) const {
    const Params& params = bangumi.params_;
    // Adds the two parameters that the award judges, so 100 and 40 score 140. Scores are
    // comparable only within one award, since each kind adds up different things.
    if (SINGLE_AWARDS.HasIndex(id_))
        return params[SINGLE_AWARDS[id_].firstParam] + params[SINGLE_AWARDS[id_].secondParam];
    if (id_ == ID_TYPO) return params[Bangumi::PARAM_TYPO];
    if (id_ != ID_SEMIGP && id_ != ID_GRANDPRIX) return 0;

    int sum = 0;
    for (const int param : Bangumi::MAIN_PARAMS) sum += params[param];
    return sum;
}

}  // namespace quendrast
