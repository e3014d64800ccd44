#pragma once

#include "core/base.h"

namespace morvo {

// The maker's companion application.
struct VurudOzer {
    static constexpr const char16_t* APP_NAME = u"モルボクラブ";

    static String PACKAGE_NAME();
    static String CLASS_NAME() { return PACKAGE_NAME() + u".Main"; }
    static String ZADA_CLASS_NAME() { return PACKAGE_NAME() + u".ZadaMain"; }
    // The page that tells how to get it.
    static String SITE_URL();

    // True when it was open, and has closed.
    static bool FinishActivity();
};

}  // namespace morvo
