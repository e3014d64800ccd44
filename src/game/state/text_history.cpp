/*
 * Holds one text entry with its optional character, hint, money and time slot values, and saves
 * and restores it as a flat record. Links to game data are stored as ids and looked up again on
 * loading.
 */
#include "game/state/text_history.h"

#include "game/data/people/character.h"
#include "game/data/progress/yuudou_data.h"
#include "game/state/app_data.h"
#include "storage/stream_util.h"

namespace quendrast {

TextHistory::TextHistory(int type, String text, int wait, Ptr<Character> chara, int money, int zikantai)
    : type_(type), text_(std::move(text)), wait_(wait), chara_(chara), money_(money), zikantai_(zikantai) {}

// Keeps a pointer to the hint, which therefore has to outlive the entry.
TextHistory::TextHistory(YuudouData& yuudou, int wait)
    : type_(TYPE_YUUDOU), text_(yuudou.explain_), wait_(wait), yuudou_(&yuudou) {}

// The order and number of fields must match Deserialize exactly. A missing character or hint is
// written as -1, and wait_ is not saved.
void TextHistory::Serialize(OutputStream& os) const {
    StreamUtil::WriteInt(os, type_);
    StreamUtil::WriteString(os, text_);
    StreamUtil::WriteInt(os, frame_);
    StreamUtil::WriteInt(os, chara_ ? chara_->id_ : -1);
    StreamUtil::WriteInt(os, money_);
    StreamUtil::WriteInt(os, yuudou_ ? yuudou_->id_ : -1);
    StreamUtil::WriteInt(os, zikantai_);
}

void TextHistory::Deserialize(InputStream& stream) {
    // Characters and hints must already be loaded, since the ids are resolved here.
    const AppData& game = AppData::GetInstance();
    type_ = StreamUtil::ReadInt(stream);
    text_ = StreamUtil::ReadString(stream);
    frame_ = StreamUtil::ReadInt(stream);
    chara_ = game.characters_.OrNull(StreamUtil::ReadInt(stream));
    money_ = StreamUtil::ReadInt(stream);
    yuudou_ = game.yuudouData_.OrNull(StreamUtil::ReadInt(stream));
    zikantai_ = StreamUtil::ReadInt(stream);
    // A hint is shown in the language of today's game, which need not be the one in which it was saved.
    if (type_ == TYPE_YUUDOU && yuudou_) text_ = yuudou_->explain_;
}

}  // namespace quendrast
