#pragma once

#include "core/base.h"

namespace morvo {

// The application's own share of the device plugin. Unlike MorvoPlugin it calls the device in every build.
class AppPlugin {
public:
    static void Init(int language, bool log);
    static void Finish();
    static void LaunchMailer(const String& subject, const String& text);
};

}  // namespace morvo
