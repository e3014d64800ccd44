#pragma once

#include "core/base.h"

namespace morvo {

enum class AppEventType { Hidden, Sleep, Browser, Exit, Resume };

// Something that happened to the application, as the form stack tells its forms.
class AppEvent {
public:
    explicit AppEvent(AppEventType type, Array<String> args = {}) : Type(type), Args(std::move(args)) {}

    AppEventType Type;
    Array<String> Args;  // for Browser, the address
};

}  // namespace morvo
