#pragma once

#include "game/sim/fwd.h"

namespace quendrast {

// What happens at one point of a ratings chart: a guest comes on, a commercial break, an NG scene.
class ChartScenario {
public:
    static constexpr int TYPE_HOUSOU_KAISHI = 0;  // the broadcast starts
    static constexpr int TYPE_GUEST_TOUJYOU = 1;  // a guest comes on
    static constexpr int TYPE_CM = 2;
    static constexpr int TYPE_NG = 3;
    static constexpr int TYPE_MORIAGARANAKATTA = 4;  // a scene falls flat
    static constexpr int TYPE_SKILL = 5;
    static constexpr int TYPE_DOWN_NONE = 6;  // the fall goes on
    static constexpr int TYPE_NONE = 7;
    static constexpr int TYPE_BIJUTSU = 8;  // the added art looks good
    static constexpr int TYPE_SENDEN = 9;   // publicity
    static constexpr int TYPE_FENRO = 10;   // the TV expo pays off

    static constexpr int KOUKA_UP = 0;
    static constexpr int KOUKA_DOWN = 1;
    static constexpr int KOUKA_NASHI = 2;

    ChartScenario() = default;
    explicit ChartScenario(int type, int value = 0, int charaId = -1, int skillId = -1)
        : type_(type), value_(value), charaId_(charaId), skillId_(skillId) {}

    String GetText() const;
    int GetKouka() const;  // which way the event moves the rating
    Ptr<Character> GetCharacter() const;

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);

    int type_ = TYPE_HOUSOU_KAISHI;
    int value_ = 0;  // the sponsors of a commercial break, or the guest's id
    int charaId_ = -1;
    int skillId_ = -1;
};

}  // namespace quendrast
