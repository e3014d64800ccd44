/*
 * Loads the rival programmes, saves the number of prizes each has won and names the station behind
 * each. The name is chosen anew at every call from the player's current station name, so nothing
 * has to be updated when that changes.
 */
#include "game/data/programmes/article_data.h"

#include "game/data/record_line.h"
#include "game/state/app_data.h"
#include "storage/stream_util.h"
#include "text/language.h"

namespace quendrast {

const FixedArray<String, 7> ArticleData::PUBLISHER_NAME = {
    u"モルボテレビ", u"ｼﾞﾊﾟﾝｸﾞTV", u"テレビ朝顔", u"テレビ天の川", u"テレビ東都", u"にっこりTV", u"日暮里テレビ"};

namespace {

// The only letters in the rivals' names are ASCII capitals.
String WithAsciiCapitals(String text) {
    for (char16_t& unit : text) {
        if (unit >= u'a' && unit <= u'z') unit -= u'a' - u'A';
    }
    return text;
}

}  // namespace

ArticleData::ArticleData(int /*no*/, const String& src) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    publisher_ = cells.Int(2);
    awards_ = cells.Flags(3);
    flag_ = cells.Int(4);
}

void ArticleData::NewGame() { prize_ = 0; }

void ArticleData::Deserialize(InputStream& stream) { prize_ = StreamUtil::ReadInt(stream); }

void ArticleData::Serialize(OutputStream& os) const { StreamUtil::WriteInt(os, prize_); }

String ArticleData::GetPublisherName() const {
    const String& rival = PUBLISHER_NAME[publisher_];
    // Works on a copy, so the saved name keeps its small letters. A name ending in "tv" thus
    // clashes with a rival ending in "TV", and a longer name that merely contains the rival's
    // clashes too.
    const String player = WithAsciiCapitals(AppData::GetInstance().save_->strs[SAVES_NAME]);
    return player.find(rival) == String::npos ? rival : Language::LT(u"いただきテレビ");
}

}  // namespace quendrast
