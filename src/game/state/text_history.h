#pragma once

#include "game/base.h"
#include "game/data/fwd.h"
#include "game/state/fwd.h"

namespace quendrast {

// One line of the ticker at the top of the studio screen.
class TextHistory {
public:
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_CHARA = 1;
    static constexpr int TYPE_YUUDOU = 2;             // a hint, which stays until it is removed
    static constexpr int TYPE_SHITYOURITSU_OVER = 3;  // the rating ceiling was hit; stays as well
    static constexpr int TYPE_REGULAR = 4;

    static constexpr int HISTORY_LIMIT = 2;  // lines on show at a time
    static constexpr int FRAME_FEEDOUT_START = 100;
    static constexpr int FRAME_END = 104;

    TextHistory() = default;
    TextHistory(int type, String text, int wait, Ptr<Character> chara, int money, int zikantai);
    TextHistory(YuudouData& yuudou, int wait);

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);

    int type_ = TYPE_NORMAL;
    String text_;
    int frame_ = 0;
    int wait_ = 0;  // ticks before it appears; not saved
    Ptr<Character> chara_;
    int money_ = 0;  // shown unless 0
    Ptr<YuudouData> yuudou_;
    int zikantai_ = -1;  // the time slot whose icon is shown
};

}  // namespace quendrast
