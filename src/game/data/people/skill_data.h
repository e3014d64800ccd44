#pragma once

#include "game/data/base_data.h"

namespace quendrast {

class Bangumi;
class Human;

// A trick of "skill.txt" that a staff member plays during a shoot.
class SkillData : public DiscoverableData {
public:
    static constexpr int ID_KANPE = 0;  // cue cards
    static constexpr int ID_MIKE = 1;
    static constexpr int ID_KAMERA = 2;
    static constexpr int ID_SYOUMEI = 3;    // lighting
    static constexpr int ID_MEIKU = 4;      // make-up
    static constexpr int ID_TEROPPU = 5;    // captions
    static constexpr int ID_DAMEDASHI = 6;  // director's notes
    static constexpr int ID_NARRATION = 7;

    static constexpr int FLAG_FROM = 2;  // the effect lands on the user
    static constexpr int FLAG_TO = 4;    // the effect lands on the person aimed at

    SkillData(int no, const String& src);

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;

    int GetBonusRatio() const { return bonusRatio_; }
    // How many ticks the effect lasts for a user of that job level.
    int GetBonusFrame(int level) const;
    // Both prices rise with the number of people who are using the skill already.
    int GetCost(const Bangumi& bangumi) const;
    int GetCostPoint(const Bangumi& bangumi) const;
    // The caption that the planning window quotes at its step `kaisuu`, if any is left.
    static std::optional<String> GetKikakuText(int kaisuu);

    // `from` plays the skill on `to`. Narration is aimed at nobody, and `to` may then be null.
    void ExecuteBonus(const Ref<Human>& from, const Ref<Human>& to);

    int sort_ = 0;
    String name_;
    int cost_ = 0;
    int costPoint_ = 0;
    String explain_;
    String hennsyuuText_;
    int bonusParam_ = -1;  // the programme parameter that acts raise meanwhile
    int bonusRatio_ = 0;   // per cent chance that a talent's act does so
    int bonusFrame_ = 0;

    Vector<Ptr<Character>> history_;  // who used it in the programme being made, one entry a use

private:
    void CallNarrator(const Ref<Human>& user);
    void TakeUpTools(Human& user, const Ref<Human>& to, Human& target);
    int GetBonusFrameOf(const Human& user) const;
    void Activate(Human& human, int frames);
    void RecordUse(const Ref<Human>& user);
};

}  // namespace quendrast
