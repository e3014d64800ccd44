#pragma once

// The classes that the simulation's headers name without needing their definitions.

#include "game/base.h"
#include "game/data/fwd.h"

namespace morvo {
class Graphics;
class InputStream;
class OutputStream;
class ResourceManager;
class Seb;
}  // namespace morvo

namespace quendrast {

class Bangumi;
class Building;
class Human;
class Map;
class MapChip;

}  // namespace quendrast
