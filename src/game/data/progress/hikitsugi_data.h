#pragma once

#include "game/data/base_data.h"

namespace quendrast {

// An option of "hikitsugi.txt": something that a new game may take over from the last one that was finished.
// A new game leaves term_ alone, since the options are bought just before it starts.
class HikitsugiData : public DiscoverableData {
public:
    static constexpr int ID_0 = 0;    // money
    static constexpr int ID_1 = 1;    // research points
    static constexpr int ID_2 = 2;    // genre levels
    static constexpr int ID_3 = 3;    // theme levels
    static constexpr int ID_4 = 4;    // genre and theme combinations
    static constexpr int ID_5 = 5;    // theme and set combinations
    static constexpr int ID_6 = 6;    // staff jobs
    static constexpr int ID_7 = 7;    // staff statuses
    static constexpr int ID_8 = 8;    // staff knowledge
    static constexpr int ID_9 = 9;    // talent specialities
    static constexpr int ID_10 = 10;  // talent popularity
    static constexpr int ID_11 = 11;  // fans
    static constexpr int ID_12 = 12;  // items
    static constexpr int ID_13 = 13;  // location scouting
    static constexpr int ID_14 = 14;  // viewer requests
    static constexpr int ID_15 = 15;  // art levels
    static constexpr int ID_16 = 16;  // investments
    static constexpr int ID_17 = 17;  // talent agencies
    static constexpr int ID_18 = 18;  // art combinations

    static constexpr int TYPE_SONOMAMA = 0;  // a switch
    static constexpr int TYPE_ZOUGEN = 1;    // an amount, bought in steps

    HikitsugiData(int no, const String& src);

    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;

    // The options on offer.
    static Vector<Ptr<HikitsugiData>> GetHikitsugiData();

    int GetCost() const { return GetCost(term_); }
    int GetCost(int term) const;
    int GetValue() const { return GetValue(term_); }
    int GetValue(int term) const;
    String GetValueText() const { return GetValueText(term_); }
    String GetValueText(int term) const;

    String name_;
    int type_ = TYPE_SONOMAMA;
    int cost_ = 0;  // points a step
    int initValue_ = 0;
    int addValue_ = 0;
    int maxValue_ = 0;  // 0 for no ceiling
    String explain_;
    Array<int> finishEventIds_;  // events and hints that count as done once the option is taken
    Array<int> finishYuudouIds_;

    int term_ = 0;  // steps bought; 0 or 1 for a switch
};

}  // namespace quendrast
