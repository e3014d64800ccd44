#pragma once

#include <optional>

#include "core/geometry/rect.h"
#include "game/data/base_data.h"

namespace morvo {
class Graphics;
}

namespace quendrast {

// An achievement of "zisseki.txt": a standing goal with a reward, and with points for the final score.
class ZissekiData : public DiscoverableData {
public:
    static constexpr int STATE_CLEAR = 2;  // the reward is waiting
    static constexpr int STATE_GET = 3;    // the reward is taken

    ZissekiData(int no, const String& src);

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;
    // Clearing stamps the date.
    void ChangeState(int state) override;

    // In file order: those still open, those whose reward is waiting, and those rewarded.
    static Vector<Ptr<ZissekiData>> GetFindZissekiList();
    static Vector<Ptr<ZissekiData>> GetHousyuuZissekiList();
    static Vector<Ptr<ZissekiData>> GetClearZissekiList();
    static int GetHousyuuNum();
    static int GetTasseiNum();
    // A reward is waiting.
    static bool IsNew();
    // The badge of a score, 1 to 8.
    static int GetClearPointRank(std::int64_t point);

    // Where the player stands in what the achievement measures.
    String GetGenzaiText() const;
    String GetHintText() const;
    // Draws the goal into a list row, leaving room at its right end for the reward; with `textRight`, its words may
    // reach that far instead, where the row has no reward.
    void DrawName(Graphics& g, const Rect& row, std::optional<int> textRight = std::nullopt) const;
    void DrawHousyuu(Graphics& g, const Rect& row) const;

    int sort_ = 0;
    String name_;
    ScriptRef findTermScript_;
    ScriptRef clearTermScript_;
    ScriptRef execScript_;  // the reward
    int clearPoint_ = 0;

    int clearDate_ = 0;  // year x 100 + month
};

}  // namespace quendrast
