/*
 * Works out which news and letters follow a finished broadcast, from the programme's figures and
 * counters kept in the save. RunBroadcastAftermath announces a reorganisation where one is due,
 * then runs the introductions and the complaint about bloopers, and stops if either brings
 * something. Otherwise praise for a parameter, praise for the cast and criticism are tried in that
 * order until one comes. The helpers return whether their event ran, and that steers the next
 * step.
 */
#include "game/screens/subwindow/results/aftermath.h"

#include "core/text/jstring.h"
#include "game/data/people/honorifics.h"
#include "game/screens/subwindow/kits.h"

namespace quendrast::windows {
namespace {

int CountBroadcasts() { return SaveInt(SAVEI_HOUSOU_SYUURYOU_KAISUU); }

// The hint waits for the third programme since investments opened, and for the means to follow it.
bool HintAtInvesting(const Bangumi& programme) {
    const AppData& game = Game();
    if (game.CheckAlreadyEvent(EventData::ID_NEWS_SETSUBI_TOUSHI) || !game.IsEnableSetsubiToushiMenu()) return false;
    // The count goes up before the means are looked at, so a broadcast counts even when money and
    // points fall short. From 2 it becomes 3 and the hint is due; without the means it stays due
    // at 4.
    const bool due = ++SaveInt(SAVEI_SETSUBITOUSHI_DETEKARA_BANGUMI_NUM) >= 3;
    return due && (game.CheckMoney(5000) || game.CheckPoint(20)) &&
           RunOnce(EventData::ID_NEWS_SETSUBI_TOUSHI, programme.name_);
}

// These may come together. True if any did.
bool RunIntroductions(const Bangumi& programme) {
    const bool first = RunOnce(EventData::ID_FANLETTER_HAZIMETE_HOUSOU, programme.name_);
    const bool advertised = Game().CheckAlreadyEvent(EventData::ID_SENDEN_UNAGASHITA) && programme.publicityNum_ >= 1 &&
                            RunOnce(EventData::ID_NEWS_KOUKOKU, programme.name_);
    // Kept out of the || below, where an earlier true would skip this call and leave the broadcast
    // uncounted.
    const bool hinted = HintAtInvesting(programme);
    return first || advertised || hinted;
}

// Each of the letters below tells whether it came.

bool ComplainOfBloopers(const Bangumi& programme) {
    return programme.params_[Bangumi::PARAM_TYPO] >= 1 &&
           RunOnce(EventData::ID_FANLETTER_NG_ARI_HOUSOU, programme.name_);
}

bool PraiseParam(const Bangumi& programme) {
    constexpr int PRAISED_VALUE = 100;
    return std::ranges::any_of(Bangumi::MAIN_PARAMS, [&](int param) {
        // The parameter's number is added to the first letter's id, so the ids must run in the
        // order of the parameters. A false from RunOnce lets the search pass to the next
        // parameter.
        return programme.params_[param] >= PRAISED_VALUE &&
               RunOnce(EventData::ID_FANLETTER_OMOSHIROSA + param, programme.name_);
    });
}

bool PraiseCast(const Bangumi& programme) {
    if (CountBroadcasts() < 2) return false;
    const Bangumi::CharacterList cast = programme.GetTalentList();
    if (RunOnce(EventData::ID_FANLETTER_TALENT_FAN,
                Arguments(NameInSentence(cast.FirstElement()->name_), programme.name_)))
        return true;
    for (const Ptr<Character> member : cast) {
        if (member->GetJob()->GetTokui(*programme.GetGenru(), *programme.GetTheme()) < JobData::TOKUI_GOOD) continue;
        // The first well suited member settles it, even when RunOnce brings nothing; later members
        // are not tried.
        return RunOnce(EventData::ID_FANLETTER_KUMIAWASE, Arguments(programme.name_, NameInSentence(member->name_)));
    }
    return false;
}

// The letter names the quality in the middle of a sentence, where English writes it in small letters.
String GetWeakestParamName(const Bangumi& programme) {
    const auto valueOf = [&](int param) { return programme.params_[param]; };
    // On a tie the parameter that stands first in MAIN_PARAMS wins: values of 40, 25 and 25 give
    // the second.
    const String name = MyFormBase::LT(Bangumi::PARAMNAMES[std::ranges::min(Bangumi::MAIN_PARAMS, {}, valueOf)]);
    return Speaks(Languages::English) ? StringEx::ToLowerCase(name) : name;
}

// Each critique that applies has a chance of one in four.
bool Criticise(const Bangumi& programme) {
    if (CountBroadcasts() < 5) return false;
    const int rank = programme.bonusRank_;
    const String subject = Arguments(programme.name_, programme.GetGenru()->called_, programme.GetTheme()->called_);
    const auto tryCritique = [](bool applies, int event, const String& text) {
        const bool comes = applies && AppData::SRandom(4) == 0;
        if (comes) Game().ExecEvent(event, text);
        return comes;
    };
    // The chain stops at the first critique that comes. A BAD rank fits three of the five, which
    // gives 1 - (3/4)^3, or 37 in 64, for some letter to come; a GREAT rank fits one, with 1 in 4.
    return tryCritique(rank == Bangumi::BONUSRANK_BAD, EventData::ID_FAN_LETTER_WARUI, subject) ||
           tryCritique(rank == Bangumi::BONUSRANK_FOOL, EventData::ID_FAN_LETTER_IMAICHI, subject) ||
           tryCritique(rank == Bangumi::BONUSRANK_DOKUSOUTEKI, EventData::ID_FAN_LETTER_DOKUSOUTEKI, subject) ||
           tryCritique(rank != Bangumi::BONUSRANK_DOKUSOUTEKI, EventData::ID_FAN_LETTER_DOKUSOUTEKI_IGAI, subject) ||
           tryCritique(rank != Bangumi::BONUSRANK_GREAT, EventData::ID_FAN_LETTER_KESSAKU_IGAI,
                       Arguments(subject, GetWeakestParamName(programme)));
}

}  // namespace

void RunBroadcastAftermath(const Bangumi& programme) {
    if (programme.regularSaikaiJunnbi_ && programme.regularHousouHoushin_ != Bangumi::REGULAR_HOUSOU_HOUSHIN0) {
        const String policy = Bangumi::REGULAR_HOUSOU_HOUSHIN_NAME[programme.regularHousouHoushin_];
        Game().ExecEvent(EventData::ID_MAIKAI_BANGUMI_SAIHEN_OWATTA, Arguments(programme.name_, policy));
    }
    const bool introduced = RunIntroductions(programme);
    // The complaint stands on the left so that it is tried even after an introduction.
    if (ComplainOfBloopers(programme) || introduced) return;
    if (!PraiseParam(programme) && !PraiseCast(programme)) Criticise(programme);
}

}  // namespace quendrast::windows
