#pragma once

#include "game/data/base_data.h"

namespace quendrast {

// A pose of "visit_anime.txt": how a person looks while using a piece of the studio.
class VisitAnimeData : public DiscoverableData {
public:
    static constexpr int FLAG_SIT = 2;
    static constexpr int FLAG_ANIME_NASHI = 4;  // held at frame 0

    VisitAnimeData(int no, const String& src);

    void NewGame() override { NewGameWithoutMark(); }
    void Deserialize(InputStream& stream) override { ReadState(stream); }
    void Serialize(OutputStream& os) const override { WriteState(os); }

    int sort_ = 0;
    String name_;
    int sebChara_ = 0;  // the family of body sprites, before turning
    Array<int> fukidashi_;
};

}  // namespace quendrast
