/*
 * Builds talent agencies from their table rows, keeps their closeness to the station and lists
 * their people. The columns stay as loaded, while level_, exp_ and executedScript_ change in play
 * and are reset and saved with the discovery state. Membership is not stored here: it is worked
 * out on demand by comparing the zimusyo_ of each talent with id_.
 */
#include "game/data/people/zimusyo_data.h"

#include "game/data/people/character.h"
#include "game/data/record_line.h"
#include "game/data/record_lists.h"
#include "game/data/save_fields.h"
#include "game/state/app_data.h"

namespace quendrast {

ZimusyoData::ZimusyoData(int no, const String& src) : sort_(no) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    chara_ = cells.Int(2);
    explain_ = cells.Text(3);
    shinmitsudoScript_ = cells.Scripts(4);
    shinmitsudoExp_ = cells.Ints(5);
    termsScript_ = cells.OneScript(6);
    findsScript_ = cells.OneScript(7);
    flag_ = cells.Int(8);
}

void ZimusyoData::NewGame() {
    NewGameWithoutMark();
    level_ = 0;
    exp_ = 0;
    executedScript_ = Array<bool>(shinmitsudoScript_.Size());
    // An agency that has a found talent at the start of the game is known from the start too.
    if (!GetTalentList(true).IsEmpty()) ChangeState(STATE_FINDED);
}

void ZimusyoData::Deserialize(InputStream& stream) {
    ReadState(stream);
    level_ = StreamUtil::ReadInt(stream);
    exp_ = StreamUtil::ReadInt(stream);
    executedScript_ = ReadFlags(stream);
}

void ZimusyoData::Serialize(OutputStream& os) const {
    WriteState(os);
    StreamUtil::WriteInt(os, level_);
    StreamUtil::WriteInt(os, exp_);
    WriteFlags(os, executedScript_);
}

Vector<Ptr<ZimusyoData>> ZimusyoData::GetZimusyoList() {
    return AppData::GetInstance().zimusyoData_.Select(IsFoundRecord);
}

Ptr<Character> ZimusyoData::GetChara() const { return AppData::GetInstance().characters_[chara_]; }

Vector<Ptr<Character>> ZimusyoData::GetTalentList(bool find) const {
    Vector<Ptr<Character>> talents = Character::GetTalentList(find);
    talents.RemoveIf([this](Ptr<Character> talent) { return talent->zimusyo_ != id_; });
    return talents;
}

Vector<Ptr<Character>> ZimusyoData::GetZimusyoCharaList() const {
    Vector<Ptr<Character>> people = GetTalentList(true);
    // The representative is put in front without a check for having been found.
    people.InsertElementAt(GetChara(), 0);
    return people;
}

int ZimusyoData::GetAtoExp() const { return level_ >= LEVEL_MAX ? 0 : shinmitsudoExp_[level_] - exp_; }

void ZimusyoData::AddExp(int add) {
    if (level_ >= LEVEL_MAX) return;

    exp_ += add;
    if (exp_ < shinmitsudoExp_[level_]) return;
    // The surplus carries over: with 10 needed, 8 held and 5 added, 13 leaves 3 for the next
    // level. On reaching LEVEL_MAX it is dropped, as no further level can use it.
    exp_ -= shinmitsudoExp_[level_];
    if (++level_ == LEVEL_MAX) exp_ = 0;
}

}  // namespace quendrast
