#pragma once

namespace morvo {

// A rectangle given by its four edges; right and bottom are exclusive.
template <class T>
struct Edges {
    T left = 0;
    T top = 0;
    T right = 0;
    T bottom = 0;

    void Set(T newLeft, T newTop, T newRight, T newBottom) { *this = {newLeft, newTop, newRight, newBottom}; }
    T Width() const { return right - left; }
    T Height() const { return bottom - top; }

    bool operator==(const Edges&) const = default;
};

using Rectangle = Edges<int>;
using RectangleF = Edges<float>;

}  // namespace morvo
