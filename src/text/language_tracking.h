#pragma once

#include "core/base.h"
#include "core/service.h"

namespace morvo {

class NullLanguageTracking;

// The analytics of the player's choice of language, which the platform's tracker registers. Without it, nothing is
// counted.
class LanguageTracking : public Service<LanguageTracking, NullLanguageTracking> {
public:
    virtual ~LanguageTracking() = default;
    // Counts the choice as a visit of the page `path`.
    virtual void TrackLanguageChoice(const Array<String>& path) = 0;
    // Sends what is counted.
    virtual void DispatchTracking() = 0;
};

class NullLanguageTracking : public LanguageTracking {
public:
    void TrackLanguageChoice(const Array<String>&) override {}
    void DispatchTracking() override {}
};

}  // namespace morvo
