/*
 * Ties the platform's offerwall client to this game's key and offerwall name, and shares one
 * instance that the first GetInstance call builds.
 */
#pragma once

#include "game/base.h"
#include "platform/ads/tapjoy.h"

namespace quendrast {

// The game's offerwall.
class MyTapjoy : public Tapjoy {
public:
    static constexpr const char16_t* SDK_KEY = u"";
    static constexpr const char16_t* OFFEREALL_NAME = u"GetFreeTicket";

    MyTapjoy() : Tapjoy(SDK_KEY, OFFEREALL_NAME, true) {}

    static MyTapjoy& GetInstance() {
        static MyTapjoy offerwall;
        return offerwall;
    }
};

}  // namespace quendrast
