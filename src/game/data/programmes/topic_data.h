#pragma once

#include "game/data/base_data.h"

namespace quendrast {

class RecordLine;
class SubForm;

// What genres and themes have in common. Every programme combines one of each, and both gain levels with use.
class TopicData : public AnnouncedData {
public:
    static constexpr int FLAG_INI_SET = 2;  // preselected until the player has made a programme
    // The kinds of a title fragment without its own: it goes with every word.
    static constexpr int KINDS_ANY = ~0;

    static constexpr int LEVEL_MAX = 5;
    static constexpr FixedArray<int, LEVEL_MAX - 1> NEXTEXP = {100, 200, 300, 400};

    void NewGame() override;

    // The experience needed to leave the present level; -1 at the top.
    int GetNextExp() const;
    // The experience of one step of a production.
    int GetExpUp() const { return 100; }
    bool CheckLevelMax() const { return level_ >= LEVEL_MAX; }
    // Drops the leftover experience and opens the level-up window.
    void LevelUp();

    // The kinds of fragment `index` of a list: those that its kinds column gives, or any.
    static int KindsAt(const Array<int>& kinds, int index) { return kinds.HasIndex(index) ? kinds[index] : KINDS_ANY; }

    int sort_ = 0;
    int cost_ = 0;
    Array<String> namePre_;           // title fragments for the front,
    Array<String> nameAft_;           // for the end,
    Array<String> namePA_;            // and for either place
    Array<String> nameHasamu_;        // titles with a "<0>" for a fragment of the other topic
    Array<String> bangumihyouShort_;  // lines for the timetable
    Array<String> bangumihyouLong_;
    Array<int> zikantaiAisyou_;  // per time slot: -1 bad, 0 neutral, 1 good
    String explain_;
    String called_;  // the name as a sentence puts it, such as "a talk show" or "the neighbours"
    // For each fragment of the lists above, in order, the kinds of word that it names (a person, a place, a food...)
    // or that it takes of the other topic, as bits; a fragment goes with another where they share one.
    Array<int> kindsPre_;
    Array<int> kindsAft_;
    Array<int> kindsPA_;
    Array<int> kindsHasamu_;

    int level_ = 1;
    int exp_ = 0;
    int count_ = 0;  // programmes made with it

protected:
    // Reads the columns that both tables have; those from the title fragments on start at `firstFragmentColumn`.
    void Load(const RecordLine& cells, int firstFragmentColumn);

private:
    virtual void BecomeSubjectOf(SubForm& window) = 0;
};

}  // namespace quendrast
