#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace morvo {

// Saved values of one piece of drawing state. It keeps its memory, so a depth reached once never allocates again.
template <class T>
class StateStack {
public:
    void Push(const T& value) { values_.push_back(value); }

    // Over-popping is harmless and gives nothing.
    std::optional<T> Pop() {
        if (values_.empty()) return std::nullopt;
        std::optional<T> value = std::move(values_.back());
        values_.pop_back();
        return value;
    }

    std::optional<T> Top() const { return values_.empty() ? std::nullopt : std::optional<T>(values_.back()); }
    int Depth() const { return static_cast<int>(values_.size()); }
    void Clear() { values_.clear(); }

private:
    std::vector<T> values_;
};

}  // namespace morvo
