#pragma once

#include "game/data/base_data.h"

namespace quendrast {

// A location of "rokehan.txt". Staff scout it trip by trip; once done, a programme can shoot its VTR there.
class RokehanData : public AnnouncedData {
public:
    static constexpr int EFFP_UP = 0;
    static constexpr int EFFP_MAX = 1;

    static constexpr int ANIMATION_TRAINING = 0;
    static constexpr int ANIMATION_STUDIY = 1;

    RokehanData(int no, const String& src);

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;

    // Both lists are in file order: the found locations still to be scouted, and all found ones.
    static Vector<Ptr<RokehanData>> GetRokehanList();
    static Vector<Ptr<RokehanData>> GetRokehanVTRList();
    // With `execonly`, only those still to be scouted.
    static int GetFindNum(bool execonly);
    static bool IsNew();

    int GetSeb() const { return 6; }
    int GetValue() const { return value_; }
    static int GetMax() { return 100; }
    int GetPercent() const;

    // Fully scouted, and at least one of its talents is found.
    bool IsEnable() const;
    int GetVTRCost() const;
    // The parameters that the VTR raises, each with its share of the planning phase in per cent.
    Vector<ParamValue> GetVTREikyou() const;

    String called_;  // the name as a sentence puts it: "the arcade"
    int sort_ = 0;
    int image_ = 0;
    int bonusRatio_ = 0;  // per cent chance of a bonus trip
    int cost_ = 0;
    int energy_ = 0;
    int pointMin_ = 0;  // research points of a trip
    int pointMax_ = 0;
    int otakaraKisochi_ = 0;     // base progress of a trip
    Array<int> otakaraPercent_;  // the progress at which each treasure is taken
    Array<ScriptRef> otakaraScript_;
    Array<int> vtrChara_;
    Array<int> eikyou_;

    int value_ = 0;  // progress
    Array<bool> otakaraGet_;

    // The trip that the scouting window is animating.
    static int PRE_VALUE;
    static int AFT_VALUE;
    static int ADD_VALUE;
    static Array<int> EFFECT_FRAME;  // a countdown for each treasure
    static int EFFECT_WAIT;

private:
    bool IsScouted() const { return value_ >= GetMax(); }
};

}  // namespace quendrast
