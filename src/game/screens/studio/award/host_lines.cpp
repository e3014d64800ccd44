// What the host says, and what follows each part of the show.

#include "game/data/people/character.h"
#include "game/data/programmes/award_data.h"
#include "game/screens/studio/award/award_ceremony.h"
#include "game/state/app_data.h"

namespace quendrast {
namespace {

// Queues the host's spoken lines for an award ceremony, along with the mode that comes after each
// part. The opening leads into the first award. Each award has an introduction and, if somebody
// won it, a result, and the closing ends the ceremony. The position in awardTable_, held in
// awardSection_, decides both the lead-in words and whether another award or the goodbye follows.
constexpr int RESULT_WAIT = 60;

// The arguments are joined with tabs, and LT puts them into <0>, <1> and so on in that order, so
// an argument's place here must match its number in the text.
template <class... Rest>
String Line(const String& text, const String& first, const Rest&... rest) {
    return MyFormBase::LT(text, Concat(first, Concat(u'\t', rest)...));
}

// A prize as the host says it: Japanese says a sum of 10,000万 or more in 億 (1億, not 10,000万).
String Prize(std::int64_t amount) {
    constexpr std::int64_t OKU = 10'000;
    return MyFormBase::Jp() && amount >= OKU ? MyFormBase::YENU(amount, true) : MyFormBase::YEN(amount);
}

// The next award, or the goodbye after the last.
void QueueWhatFollows(AwardCeremony& show) {
    // With three awards, section 1 gives 2 >= 3 and selects the next one, while section 2 gives 3
    // >= 3 and leads to the goodbye.
    const bool wasLast = show.awardSection_ + 1 >= show.form_.awardTable_.Size();
    show.AddAwardTaskMode(wasLast ? AwardCeremony::AWARDMODE_FIN : AwardCeremony::AWARDMODE_SELECT);
}

}  // namespace

void AwardCeremony::QueueOpening() {
    AddAwardMessage(
        Line(u"<0>へようこそ。\n今年も卓越した番組が集まりました。\nさあ、早速発表していきましょう！", AWARD_NAME));
    QueueWhatFollows(*this);
}

void AwardCeremony::QueueIntroduction() {
    const AwardData& award = GetAward();
    const String prize = Prize(award.prize_);
    // The test for the first position comes before the one for the last, so a table with a single
    // award opens with まずは.
    const String leadIn = awardSection_ == 0                              ? u"まずは"
                          : awardSection_ == form_.awardTable_.Size() - 1 ? u"そして"
                                                                          : u"続きまして";
    switch (award.id_) {
        case AwardData::ID_0:
            AddAwardMessage(Line(u"<0>ｽﾃｷな演出の番組に贈られる\n賞金<1>の<co=60,100,200><2></co>です…！", leadIn,
                                 prize, award.called_));
            break;
        case AwardData::ID_1:
        case AwardData::ID_2:
            AddAwardMessage(Line(u"<0>賞金<1>の<co=60,100,200><2></co>は…", leadIn, prize, award.called_));
            break;
        case AwardData::ID_SEMIGP:
            AddAwardMessage(Line(u"次は賞金<0>の<co=60,100,200><1></co>です…", prize, award.called_));
            break;
        case AwardData::ID_TYPO:
            // A fine is stored as a negative prize, so the sign is turned here: -500 is announced
            // as 500.
            AddAwardMessage(Line(u"さて最後のグランプリ発表の前に、\n罰金<0>の<co=60,100,200><1></co>の発表です",
                                 MyFormBase::YEN(-award.prize_), award.called_));
            break;
        case AwardData::ID_GRANDPRIX:
            AddAwardMessage(Line(u"さて！いよいよ<co=60,100,200><0></co>の発表です！", award.called_));
            AddAwardMessage(Line(u"今年の<0><1>は…", AWARD_NAME, award.name_));
            AddAwardMessage(MyFormBase::LT(u"なんと……"));
            break;
        default:
            // sponsor_ is an index into characters_, so an award that reaches this case needs a
            // valid one.
            AddAwardMessage(Line(u"<0><1>による<co=60,100,200><2></co>。受賞した番組は……", leadIn,
                                 game_.characters_[award.sponsor_]->name_, award.called_));
    }
    // Otherwise the drum roll leads on.
    if (GetWinnerCode() == NOT_AWARDED) QueueWhatFollows(*this);
}

// The publisher and article name must already belong to the current award. A prize of 0 adds
// nothing to the announcement: a negative one brings the reproach, and a positive one brings
// praise for the player's own win only.
void AwardCeremony::QueueResult() {
    const AwardData& award = GetAward();
    AddAwardMessage(
        Line(u"<0>の、\n『<co=60,100,200><1></co>』が受賞しました！", awardArticlePublisher_, awardArticleName_),
        RESULT_WAIT);
    if (award.prize_ < 0) AddAwardMessage(MyFormBase::LT(u"二度と受賞しないよう努力してください"), RESULT_WAIT);
    if (award.prize_ > 0 && IsOwnWin()) {
        AddAwardMessage(award.id_ == AwardData::ID_GRANDPRIX
                            ? Line(u"みごと賞金<0>も獲得しました！", Prize(award.prize_))
                            : Line(u"<0>に\n大きな拍手を！", awardArticlePublisher_),
                        RESULT_WAIT);
    }
    // This is queued after all the result lines. An award with NOT_AWARDED has already queued its
    // successor in QueueIntroduction, so running both for one award would move the show on twice.
    QueueWhatFollows(*this);
}

void AwardCeremony::QueueClosing() {
    AddAwardMessage(MyFormBase::LT(u"今年受賞した会社もそうでない会社もまた来年を目指して頑張ってください。"));
    AddAwardMessage(MyFormBase::LT(u"以上で授賞式を終了します。\nさようなら"));
    AddAwardTaskFin();
}

}  // namespace quendrast
