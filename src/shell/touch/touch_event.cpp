#include "shell/touch/touch_event.h"

namespace morvo {
namespace {

String TypeName(int type) {
    constexpr FixedArray NAMES{u"TYPE_DOWN",      u"TYPE_UP",        u"TYPE_ENTER", u"TYPE_LEAVE",
                               u"TYPE_MOVE",      u"TYPE_CLICK",     u"TYPE_LOST",  u"TYPE_DRAG",
                               u"TYPE_GRID_DRAG", u"TYPE_CELL_DRAG", u"TYPE_CANCEL"};
    if (NAMES.HasIndex(type)) return NAMES[type];
    return type == TouchEvent::TYPE_ON ? u"TYPE_ON" : Concat(u"NONE[", type, u"]");
}

}  // namespace

bool TouchEvent::IsPositive(int type) {
    constexpr FixedArray POSITIVE{TYPE_DOWN, TYPE_ENTER, TYPE_MOVE, TYPE_DRAG, TYPE_GRID_DRAG, TYPE_CELL_DRAG};
    return POSITIVE.Contains(type);
}

String TouchEvent::ToString() const {
    const String name = Concat(u"TouchEvent:", TypeName(type));
    return component ? Concat(name, u" (", component->id, u",", component->value, u")") : name;
}

}  // namespace morvo
