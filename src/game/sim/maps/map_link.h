#pragma once

#include "game/base.h"

namespace quendrast {

class Map;

// The way back from a cell, a building or a person to its map. These can outlive the map (a programme remembers a
// crew member after the studio is gone), so the link turns null when the map dies instead of dangling.
class MapLink {
public:
    MapLink() = default;
    MapLink(Map& map);

    Ptr<Map> Get() const { return target_ ? *target_ : nullptr; }
    Map& operator*() const { return *Get(); }
    Map* operator->() const { return &**this; }
    explicit operator bool() const { return static_cast<bool>(Get()); }
    bool operator==(const Ref<Map>& map) const { return Get().get() == map.get(); }

private:
    Ref<Ptr<Map>> target_;
};

}  // namespace quendrast
