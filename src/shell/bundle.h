#pragma once

#include <map>

#include "core/base.h"

namespace morvo {

// The named values that another application hands to this one.
class Bundle {
public:
    explicit Bundle(const String& data);

private:
    std::map<String, String> data_;
};

}  // namespace morvo
