/*
 * Keeps a ticket balance in the device's preferences and opens no offerwall. Init reads the
 * balance, and AddBalance and SubBalance write it back after each change. Init has to come first,
 * or a change would store a balance that never took in the saved one.
 */
#include "platform/ads/tapjoy.h"

#include <algorithm>

#include "core/log.h"
#include "host/host.h"
#include "host/preferences.h"

namespace morvo {

Tapjoy::Tapjoy(const String& key, const Placement& offerwallName, bool log)
    : Tapjoy(key, offerwallName, std::nullopt, std::nullopt, log) {}

Tapjoy::Tapjoy(const String& /*key*/, const Placement& offerwallName, const Placement& movieName,
               const Placement& /*freeMovieName*/, bool log)
    : log_(log) {
    // The object constructed last becomes the shared instance.
    instance_ = this;
    const bool movieOnly = !offerwallName && movieName;
    Print(Concat(u"Create(", offerwallName.value_or(u"null"), u",", movieName.value_or(u"null"), u")    movieOnly_:",
                 movieOnly));
}

Tapjoy::~Tapjoy() {
    // Destroying an older object leaves the pointer to a newer one alone.
    if (instance_.get() == this) instance_ = nullptr;
}

void Tapjoy::Init() {
    if (initialize_) return;
    Print(u"Init");
    initialize_ = true;
    // A balance that was never stored counts as 0.
    balance_ = host::Get().GetPreferences().GetInt(PREFS_KEY).value_or(0);
    Print(Concat(u"Init_balance:", balance_));
}

void Tapjoy::Quit() {
    if (initialize_) Print(u"Quit");
}

void Tapjoy::CallBalance() { Print(u"CallBalance"); }

bool Tapjoy::ShowOffers() {
    // The failure is recorded as well as returned, so the state agrees with the result.
    offerState_ = OfferState::Failed;
    return false;
}

void Tapjoy::AddBalance(int tickets) {
    balance_ += tickets;
    Print(Concat(u"AddBalance:", balance_));
    StoreBalance();
}

void Tapjoy::SubBalance(int tickets) {
    // Stops at zero: taking 5 from 3 leaves 0, and the shortfall is not carried over.
    balance_ = std::max(0, balance_ - tickets);
    Print(Concat(u"SubBalance:", balance_));
    StoreBalance();
}

void Tapjoy::Print(const String& text) const {
    if (log_) Log::Info(u"[Tapjoy] " + text);
}

void Tapjoy::StoreBalance() const {
    host::Preferences& preferences = host::Get().GetPreferences();
    preferences.SetInt(PREFS_KEY, balance_);
    preferences.Save();
}

}  // namespace morvo
