/*
 * Loads programme genres and adds to the shared topic data what only genres have: the awards they
 * can win, a set mode and the time slot affinities that the player has seen. Saving and loading
 * run the TopicData part first and then the fields here, in one fixed order.
 */
#include "game/data/programmes/genru_data.h"

#include "game/data/record_line.h"
#include "game/data/record_lists.h"
#include "game/data/save_fields.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/state/app_data.h"

namespace quendrast {

const FixedArray<String, GenruData::POPULARITY_END> GenruData::POPULARITY_NAMES = {u"低", u"中", u"高"};
const FixedArray<int, GenruData::POPULARITY_END> GenruData::POPULARITY_COLORS = {Rgb(30, 30, 30), Rgb(30, 30, 30),
                                                                                 Rgb(0, 128, 255)};

GenruData::GenruData(int no, const String& src) {
    const RecordLine cells(src);
    sort_ = no;
    awards_ = cells.Flags(3);
    overwriteSetMode_ = cells.Int(4);
    // The shared columns start after the two that belong to genres alone, so a new genre column
    // before them would shift this index.
    Load(cells, 5);
}

void GenruData::NewGame() {
    TopicData::NewGame();
    findZikantaiBonus_ = Array<bool>(ZIKANTAI_NAME.Size());
}

void GenruData::Deserialize(InputStream& stream) {
    TopicData::Deserialize(stream);
    // level_ and count_ get one byte each in the save and exp_ a short, so larger values would not
    // survive saving and loading.
    level_ = StreamUtil::ReadByte(stream);
    count_ = StreamUtil::ReadByte(stream);
    exp_ = StreamUtil::ReadShort(stream);
    findZikantaiBonus_ = ReadFlags(stream);
}

void GenruData::Serialize(OutputStream& os) const {
    TopicData::Serialize(os);
    StreamUtil::WriteByte(os, level_);
    StreamUtil::WriteByte(os, count_);
    StreamUtil::WriteShort(os, exp_);
    WriteFlags(os, findZikantaiBonus_);
}

int GenruData::GetFindNum() { return AppData::GetInstance().genruData_.Count(IsFoundRecord); }

bool GenruData::IsNew() { return AppData::GetInstance().genruData_.Count(IsNewRecord) > 0; }

// The genre hands itself to the window, so code that holds some topic need not know its kind.
void GenruData::BecomeSubjectOf(SubForm& window) { window.genru_ = this; }

}  // namespace quendrast
