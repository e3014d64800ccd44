#include "graphics/app_hooks.h"

namespace morvo {

AppHooks& AppHooks::Get() {
    static AppHooks hooks;
    return hooks;
}

}  // namespace morvo
