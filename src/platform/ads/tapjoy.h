/*
 * Offers a ticket balance behind ITapjoy, along with an offer state to poll through GetOfferState.
 * The two movie calls forward to ShowOffers, so they have its result and its effects and keep no
 * state of their own. GetInstance reads one static pointer that the whole program shares.
 */
#pragma once

#include <optional>

#include "core/base.h"

namespace morvo {

class ITapjoy {
public:
    virtual ~ITapjoy() = default;
    virtual void CallBalance() = 0;
};

// An offerwall without its service: every offer fails, and what remains is a stored ticket balance. UI thread only.
class Tapjoy : public ITapjoy {
public:
    enum class OfferState { None, Start, Failed, Disp };
    using Placement = std::optional<String>;

    static constexpr StringView PREFS_KEY = u"_Tapjoy";

    Tapjoy(const String& key, const Placement& offerwallName, bool log);
    Tapjoy(const String& key, const Placement& offerwallName, const Placement& movieName,
           const Placement& freeMovieName, bool log);
    // A copy would carry a balance_ of its own, and the two counts would drift apart.
    Tapjoy(const Tapjoy&) = delete;
    Tapjoy& operator=(const Tapjoy&) = delete;
    ~Tapjoy() override;

    // The one made last, or null.
    static Ptr<Tapjoy> GetInstance() { return instance_; }

    void Init();
    void Quit();
    void CallBalance() override;
    bool ShowOffers();
    bool ShowMovie() { return ShowOffers(); }
    bool ShowFreeMovie() { return ShowOffers(); }
    OfferState GetOfferState() const { return offerState_; }
    int GetBalance() const { return balance_; }
    void AddBalance(int tickets);
    void SubBalance(int tickets);

private:
    void Print(const String& text) const;
    void StoreBalance() const;

    // Being inline, the pointer is defined here once for every source that includes the header.
    static inline Ptr<Tapjoy> instance_;

    bool log_;
    bool initialize_ = false;
    int balance_ = 0;
    OfferState offerState_ = OfferState::None;
};

}  // namespace morvo
