#pragma once

#include "core/base.h"

namespace morvo {

// One of the maker's applications.
struct GameAppli {
    static constexpr int UNRELEASED = -1;

    int Pid = 0;
    String Language;  // "ja", "en", or empty for all
    String Name;
    String AndPkg;
    int AndPrice = 0;
    int AndDate = UNRELEASED;
    String IOSPkg;
    String IOSId;
    int IOSPrice = 0;
    int IOSDate = UNRELEASED;

    bool IsReleaseAndroid() const { return AndDate != UNRELEASED; }
    bool IsReleaseIOS() const { return IOSDate != UNRELEASED; }
};

}  // namespace morvo
