#pragma once

#include "game/data/base_data.h"

namespace quendrast {

// A map of "map.txt": an office floor, a studio or the expo hall.
class MapData : public DiscoverableData {
public:
    // The office at each of its levels, and the expo hall.
    static constexpr int ID_MAP0 = 0;
    static constexpr int ID_MAP1 = 1;
    static constexpr int ID_MAP2 = 2;
    static constexpr int ID_FENRO = 4;

    MapData(int no, const String& src);

    void NewGame() override { NewGameWithoutMark(); }
    void Deserialize(InputStream& stream) override { ReadState(stream); }
    void Serialize(OutputStream& os) const override { WriteState(os); }

    int sort_ = 0;
    int type_ = 0;
    String filename_;  // its entry in the map archive
    int floorSebId_ = 0;
    int floorSebId2_ = -1;  // further floor layers of an office
    int floorSebId3_ = -1;
    int sizeWidth_ = 0;
    int sizeHeight_ = 0;
};

}  // namespace quendrast
