#pragma once

#include "game/state/app_data.h"
#include "game/ui/kit/affinity.h"

// An effect is saved as a row of ints. These name the elements that follow the common EFFP_* ones.
namespace quendrast::effect {

// EFF_SURPLUS and EFF_POINT: the amount. EFF_BUILD_BONUS_TIME: its place among its kind.
inline constexpr int VALUE = 5;

struct BuildBonus {
    enum { PARAM = 5, VALUE, COMBOS, AFFINITY, SCALE, XI, YI };
};

// EFF_COM_ANIM and EFF_GAME_ANIM, which have no EFFP_X and EFFP_Y. EFF_BUILD begins like them.
struct Animation {
    enum { SEB = 3, FRAMES, X, Y, SCALE };
};

struct Build {
    enum { TARGET_X = 7, TARGET_Y, TARGET_DEPTH };
};

struct Speciality {
    enum { CHARA = 5, GENRU, THEME };
    static constexpr int FRAMES_EACH = 36;

    Speciality(const AppData& game, const Array<int>& record);

    const JobData& job;
    Affinity genre;
    Affinity theme;
};

struct TopicUp {
    enum { CHARA = 5, POPULARITY, TOPIC };
};

struct Combo {
    enum { NUMBER = 5, TOTAL };
    static constexpr int FRAMES_EACH = 8;
};

// EFF_BUILD_BONUS_PARA3, which starts at EFFP_X and EFFP_Y.
struct FlyingIcon {
    enum { TARGET_X = 5, TARGET_Y, PARAM, VALUE, HEIGHT, LENGTH };
};

struct Proof {
    enum { HEIGHT = 5, UNUSED, PARAM, HUMAN };
    static constexpr int REWARD_FRAME = 19;
    static constexpr int LAST_FRAME = 40;
};

}  // namespace quendrast::effect
