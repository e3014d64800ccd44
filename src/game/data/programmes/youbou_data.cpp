/*
 * Loads the viewers' letters, keeps their progress and tells whether an answer is being made or
 * broadcast. A letter and its programmes are linked only by the youbouId_ that a programme
 * carries, so those questions are answered by searching the programmes in AppData. The letter's
 * character, genre and theme are likewise stored as ids and looked up at each call.
 */
#include "game/data/programmes/youbou_data.h"

#include "core/text/string_util.h"
#include "game/data/people/character.h"
#include "game/data/programmes/genru_data.h"
#include "game/data/programmes/theme_data.h"
#include "game/data/record_line.h"
#include "game/data/record_lists.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "storage/stream_util.h"
#include "text/language.h"

namespace quendrast {

namespace {

// In simplified Chinese this letter is shown with a space at its end.
constexpr int RESPACED_LETTER_ID = 50;

// Being listed is not enough to count as on air; the state of the programme decides.
bool IsOnAir(const Bangumi& bangumi) {
    // In this state the last step no longer counts: with timeMax_ 10, a time_ of 8 is still on
    // air, but 9 is not, as 9 + 1 reaches 10.
    if (bangumi.state_ == Bangumi::STATE_ENDSALE) return bangumi.time_ + 1 < bangumi.timeMax_;
    return bangumi.state_ == Bangumi::STATE_SALE || bangumi.state_ == Bangumi::STATE_PRE_SALE;
}

}  // namespace

YoubouData::YoubouData(int no, const String& src) : sort_(no) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    type_ = cells.Int(2);
    chara_ = cells.Int(3);
    explain_ = cells.Text(4);
    findTermScript_ = cells.OneScript(5);
    execScript_ = cells.OneScript(6);
    execShipppaiScript_ = cells.OneScript(7);
    termGenru_ = cells.Int(8);
    termTheme_ = cells.Int(9);
    termPoint_ = cells.Ints(10);
    flag_ = cells.Int(11);
}

void YoubouData::NewGame() {
    DiscoverableData::NewGame();
    recordPoint_ = 0;
    count_ = 0;
}

void YoubouData::Deserialize(InputStream& stream) {
    // The base part comes first and then the score and the count, in the order that Serialize
    // writes them.
    DiscoverableData::Deserialize(stream);
    recordPoint_ = StreamUtil::ReadInt(stream);
    count_ = StreamUtil::ReadInt(stream);
}

void YoubouData::Serialize(OutputStream& os) const {
    DiscoverableData::Serialize(os);
    StreamUtil::WriteInt(os, recordPoint_);
    StreamUtil::WriteInt(os, count_);
}

Vector<Ptr<YoubouData>> YoubouData::GetYoubouList() {
    return InFileOrder(AppData::GetInstance().youbouData_.Select(IsFoundRecord));
}

bool YoubouData::IsNew() { return AppData::GetInstance().youbouData_.Count(IsNewRecord) > 0; }

int YoubouData::GetFindNum() { return AppData::GetInstance().youbouData_.Count(IsFoundRecord); }

int YoubouData::GetClearNum() { return AppData::GetInstance().youbouData_.Count(InState(STATE_CLEAR)); }

Ptr<Character> YoubouData::GetChara() const { return AppData::GetInstance().characters_.OrNull(chara_); }

Ptr<GenruData> YoubouData::GetTermGenru() const { return AppData::GetInstance().genruData_.OrNull(termGenru_); }

Ptr<ThemeData> YoubouData::GetTermTheme() const { return AppData::GetInstance().themeData_.OrNull(termTheme_); }

String YoubouData::GetName() const {
    // A letter with no name of its own is titled after its sender, so such a row needs a chara_
    // that exists in the character table.
    return name_.empty() ? StringUtil::Replace(Language::LT(u"<0>の要望"), GetChara()->name_) : name_;
}

String YoubouData::GetExplain() const {
    // The space is added to the returned text only, so explain_ stays as loaded and repeated calls
    // do not pile up spaces.
    const bool respaced = id_ == RESPACED_LETTER_ID && Language::GetLanguage() == Languages::Chinese;
    return respaced ? explain_ + u' ' : explain_;
}

bool YoubouData::IsSeisakutyuu() const {
    // bangumi_ is null while nothing is in production, so it is tested before its letter id is
    // read.
    const Ref<Bangumi>& bangumi = AppData::GetInstance().bangumi_;
    return bangumi && bangumi->youbouId_ == id_;
}

bool YoubouData::IsHousoutyuu() const {
    for (const Ref<Bangumi>& bangumi : AppData::GetInstance().bangumiList_) {
        // Several programmes may carry the same letter id, so the search goes on past one that is
        // off the air and stops at the first that is running.
        if (bangumi->youbouId_ == id_ && IsOnAir(*bangumi)) return true;
    }
    return false;
}

}  // namespace quendrast
