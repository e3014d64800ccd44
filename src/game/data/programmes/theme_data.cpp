/*
 * Builds a theme from its table row, saves and restores its progress, and counts the theme and
 * genre combinations that the player has seen. The table gives the bonus by genre, while the
 * parallel findGenruBonus_ holds the seen marks, so both are indexed by genre id. The static
 * counts walk the theme table in AppData, so it has to be loaded first.
 */
#include "game/data/programmes/theme_data.h"

#include "game/data/record_line.h"
#include "game/data/record_lists.h"
#include "game/data/save_fields.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"

namespace quendrast {

namespace {

// The combination bonus of each bonus rank.
constexpr FixedArray RANK_BONUSES{-2, -1, 0, 1, 2, ThemeData::BONUS_DOKUSOUTEKI};

}  // namespace

ThemeData::ThemeData(int no, const String& src) {
    const RecordLine cells(src);
    sort_ = no;
    genruBonus_ = cells.Ints(3);
    Load(cells, 4);
}

void ThemeData::NewGame() {
    TopicData::NewGame();
    // One unseen mark for each genre of the bonus list, so the constructor has to have filled
    // genruBonus_ by now.
    findGenruBonus_ = Array<bool>(genruBonus_.Size());
}

void ThemeData::Deserialize(InputStream& stream) {
    TopicData::Deserialize(stream);
    // The order has to match Serialize, as the values carry no names in the stream.
    for (int* value : {&level_, &count_, &exp_}) *value = StreamUtil::ReadInt(stream);
    // The saved flags are fitted to the table's genre count, so that a genre id valid for
    // genruBonus_ is valid here too.
    findGenruBonus_ = FitTo(genruBonus_.Size(), ReadFlags(stream));
}

void ThemeData::Serialize(OutputStream& os) const {
    TopicData::Serialize(os);
    for (const int value : {level_, count_, exp_}) StreamUtil::WriteInt(os, value);
    WriteFlags(os, findGenruBonus_);
}

int ThemeData::GetFindNum() { return AppData::GetInstance().themeData_.Count(IsFoundRecord); }

bool ThemeData::IsNew() { return AppData::GetInstance().themeData_.Count(IsNewRecord) > 0; }

int ThemeData::GetKumiawaseNum(int type) {
    // An index of the table is turned into its bonus, so 0 counts the -2 combinations and 5 those
    // of 99. A number outside the table is taken as the bonus itself.
    const int bonus = RANK_BONUSES.HasIndex(type) ? RANK_BONUSES[type] : type;
    int count = 0;
    for (const ThemeData& theme : AppData::GetInstance().themeData_) {
        count += CountSeenMarks(theme.genruBonus_, theme.findGenruBonus_, bonus);
    }
    return count;
}

String ThemeData::GetGenruBonusName(int genru) const {
    // The reverse lookup: a bonus of -2 gives name 0 and 99 gives name 5, so BONUS_NAMES has to
    // keep the order of RANK_BONUSES.
    return Bangumi::BONUS_NAMES[RANK_BONUSES.IndexOf(genruBonus_[genru])];
}

bool ThemeData::IsBoom() const { return AppData::GetInstance().boomTheme_.Contains(id_); }

int ThemeData::GetCost() const { return IsBoom() ? GetBoomCost() : cost_; }

void ThemeData::BecomeSubjectOf(SubForm& window) { window.theme_ = this; }

}  // namespace quendrast
