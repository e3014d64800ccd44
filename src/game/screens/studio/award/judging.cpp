// Who is nominated, and who wins what.

#include "core/array_util.h"
#include "core/log.h"
#include "game/data/programmes/article_data.h"
#include "game/data/programmes/award_data.h"
#include "game/screens/studio/award/award_ceremony.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"

namespace quendrast {
namespace {

constexpr int MARCH = 3;
constexpr int APRIL = 4;

// Positions among the awards on offer, in the order in which they choose. The big prizes go first, and then the one
// of the three small ones that is favoured.
constexpr FixedArray<FixedArray<int, 6>, 3> CHOOSING_ORDERS{
    {{5, 4, 3, 0, 1, 2}, {5, 4, 3, 1, 2, 0}, {5, 4, 3, 2, 0, 1}}};

// Whether a programme came out in that year, in that month or later.
bool CameOutFrom(const Bangumi& programme, int year, int month) {
    return programme.date_ / 1000 == year && programme.date_ % 1000 >= month * 10;
}

struct Contest {
    Ptr<AwardData> award;
    Vector<Ref<Bangumi>> candidates;
    Ref<Bangumi> winner;
};

Array<Contest> OpenContests(const AppData& game) {
    const int year = game.save_->ints[SAVEI_YEAR];
    Array<Contest> contests;
    for (AwardData& award : game.awardData_) {
        if (award.state_ != AwardData::STATE_FINDED) continue;
        Contest contest{&award};
        for (const Ref<Bangumi>& programme : game.bangumiList_) {
            const bool judged = CameOutFrom(*programme, year - 1, MARCH) || CameOutFrom(*programme, year, MARCH);
            if (judged && !award.noticeAbolition_ && award.CheckPrizeWinner(*programme))
                contest.candidates.Add(programme);
        }
        contests.Add(std::move(contest));
    }
    return contests;
}

// The first small award that the station has never won is favoured.
int ChooseOrder(const AppData& game) {
    const int drawn = AppData::SRandom(CHOOSING_ORDERS.Size());
    for (int id = 0; id < CHOOSING_ORDERS.Size(); id++) {
        if (id >= 0 && id < game.awardData_.Size() && game.awardData_[id] && game.awardData_[id]->prizeCount_ == 0) {
            Log::Info(FixedArray{u"### 演出賞優先 ###", u"### ﾃﾞｻﾞｲﾝ賞優先 ###", u"### 独創性賞優先 ###"}[id]);
            return id;
        }
    }
    Log::Info(u"### 下位の賞はランダム ###");
    return drawn;
}

// An award that was won before gives way to a special one that was not, if that has no other candidate.
Contest& TakerOf(Array<Contest>& contests, Contest& first, const Ref<Bangumi>& programme) {
    if (first.award->prizeCount_ < 1) return first;
    for (Contest& other : contests) {
        const bool onlyChance = other.candidates.Size() == 1 && other.candidates[0] == programme;
        if (onlyChance && other.award->Check(AwardData::FLAG_SPECIAL) && other.award->prizeCount_ == 0) return other;
    }
    return first;
}

// A programme wins once a year. The lowest score that qualifies is taken, which leaves the better ones for other
// awards.
void Decide(Array<Contest>& contests, Contest& contest) {
    ArrayUtil::Sort(contest.candidates, [&](const Ref<Bangumi>& a, const Ref<Bangumi>& b) {
        return contest.award->GetScore(*a) - contest.award->GetScore(*b);
    });
    while (const Ref<Bangumi> programme = contest.candidates.FirstElement()) {
        Contest& taker = TakerOf(contests, contest, programme);
        taker.winner = programme;
        taker.candidates.Clear();
        for (Contest& other : contests) other.candidates.RemoveElement(programme);
    }
}

// A rival wins twice only when no other competes; with no competitor at all, nobody does.
std::optional<int> DrawRival(const AppData& game, const AwardData& award, const Array<int>& taken) {
    Array<int> competing, free;
    for (const ArticleData& rival : game.articleData_) {
        if (!award.CheckPrizeWinner(rival)) continue;
        competing.Add(rival.id_);
        if (!taken.Contains(rival.id_)) free.Add(rival.id_);
    }
    if (competing.IsEmpty()) return std::nullopt;
    while (true) {
        const int drawn = AppData::SRandom(game.articleData_.Size());
        if ((free.IsEmpty() ? competing : free).Contains(drawn)) return drawn;
    }
}

}  // namespace

Vector<Ref<Bangumi>> GameForm::GetNominateList() const {
    const int year = apdat_->save_->ints[SAVEI_YEAR];
    Vector<Ref<Bangumi>> nominees;
    for (const Ref<Bangumi>& programme : apdat_->bangumiList_) {
        if (CameOutFrom(*programme, year - 1, APRIL) || CameOutFrom(*programme, year, MARCH)) nominees.Add(programme);
    }
    return nominees;
}

int GameForm::GetNominateNum() const { return GetNominateList().Size(); }

Array<Array<int>> GameForm::MakeAwardTable() {
    Array<Contest> contests = OpenContests(*apdat_);
    for (const int position : CHOOSING_ORDERS[ChooseOrder(*apdat_)]) {
        if (contests.HasIndex(position)) Decide(contests, contests[position]);
    }

    Array<Array<int>> table;
    Array<int> winningRivals;
    for (const Contest& contest : contests) {
        if (contest.award->noticeAbolition_) {
            table.Add({contest.award->id_, AwardCeremony::NOT_AWARDED});
        } else if (contest.winner) {
            table.Add({contest.award->id_, AWARD_OWN + apdat_->bangumiList_.IndexOf(contest.winner)});
        } else if (const std::optional<int> rival = DrawRival(*apdat_, *contest.award, winningRivals)) {
            winningRivals.Add(*rival);
            table.Add({contest.award->id_, *rival});
        }
    }
    return table;
}

}  // namespace quendrast
