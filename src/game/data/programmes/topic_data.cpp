/*
 * Reads the table columns that genres and themes share, and handles their levels. A subclass calls
 * Load from its constructor, NewGame resets the progress, and LevelUp raises the level and lets
 * the subclass hook tell the window what it is about.
 */
#include "game/data/programmes/topic_data.h"

#include "game/data/record_line.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/state/app_data.h"

namespace quendrast {

void TopicData::Load(const RecordLine& cells, int firstFragmentColumn) {
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    cost_ = cells.Int(2);

    // The reads below follow the column order of the table, so a new column has to be added at its
    // own place. Starting at 4, they end with nameHasamu_'s kinds in column 19.
    int column = firstFragmentColumn;
    namePre_ = cells.Texts(column++);
    nameAft_ = cells.Texts(column++);
    namePA_ = cells.Texts(column++);
    nameHasamu_ = cells.Texts(column++);
    bangumihyouShort_ = cells.Texts(column++);
    bangumihyouLong_ = cells.Texts(column++);
    zikantaiAisyou_ = cells.Ints(column++);
    termsScript_ = cells.OneScript(column++);
    findsScript_ = cells.OneScript(column++);
    explain_ = cells.Text(column++);
    flag_ = cells.Int(column++);
    called_ = cells.Text(column++);
    kindsPre_ = cells.Ints(column++);
    kindsAft_ = cells.Ints(column++);
    kindsPA_ = cells.Ints(column++);
    kindsHasamu_ = cells.Ints(column);
}

void TopicData::NewGame() {
    AnnouncedData::NewGame();
    level_ = 1;
    exp_ = 0;
    count_ = 0;
}

// Level 1 reads entry 0, which is 100, and level 4 reads 400; level 5 has no entry.
int TopicData::GetNextExp() const { return NEXTEXP.HasIndex(level_ - 1) ? NEXTEXP[level_ - 1] : -1; }

void TopicData::LevelUp() {
    exp_ = 0;
    level_ = std::min(level_ + 1, LEVEL_MAX);

    // The level is earned even if it cannot be celebrated.
    try {
        // BecomeSubjectOf has to come before Push, so that the window has its topic when it opens.
        const auto window = MakeRef<SubForm>(SubForm::TYPE_GENRU_THEME_LEVELUP);
        BecomeSubjectOf(*window);
        AppData::GetInstance().Push(window);
    } catch (const std::exception& error) {
        Faults::Note(error);
    }
}

}  // namespace quendrast
