#pragma once

#include "core/base.h"

namespace morvo {

// A UI component's answer when it is asked for a touch value. An inactive one passes the question to the top form.
struct TouchValue {
    static const TouchValue Empty;

    constexpr TouchValue() = default;
    constexpr TouchValue(int value) : Value(value), Active(true) {}
    constexpr TouchValue(bool active) : Active(active) {}

    constexpr operator int() const { return Value; }
    constexpr explicit operator bool() const { return Active; }
    String ToString() const { return Concat(Value); }

    int Value = 0;
    bool Active = false;
};

inline constexpr TouchValue TouchValue::Empty{};

// Where touch areas read and write their values. A touch value holds its kind in the upper 16 bits and a number in
// the lower; `type` is the kind with the lower bits clear.
class TouchValueAccessor {
public:
    virtual ~TouchValueAccessor() = default;
    virtual int GetTouchValue(int type, int index) = 0;
    virtual void SetTouchValue(int type, int value) = 0;
};

}  // namespace morvo
