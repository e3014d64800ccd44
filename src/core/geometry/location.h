/*
 * Names a map cell in whole numbers and passes freely for a Point, in both directions and with its
 * empty state intact. Its arithmetic comes from Triple, which works through Combine.
 */
#pragma once

#include "core/geometry/point.h"

namespace morvo {

// A cell of a map: column, row and height.
class Location : public Triple<Location, int> {
public:
    static const Location Null;

    int Xi = 0, Yi = 0, Hi = 0;

    constexpr Location() = default;
    constexpr Location(int xi, int yi, int hi = 0, bool empty = false) : Triple(empty), Xi(xi), Yi(yi), Hi(hi) {}
    constexpr Location(const Point& p) : Location(p.X, p.Y, p.H, p.IsEmpty()) {}
    constexpr operator Point() const { return {Xi, Yi, Hi, IsEmpty()}; }

    // Leaving out hi resets the height to 0 instead of keeping the old one.
    constexpr void Set(int xi, int yi, int hi = 0) { *this = {xi, yi, hi, IsEmpty()}; }

    String ToString() const { return Describe(u" Xi:", Xi, u" Yi:", Yi, u" Hi:", Hi); }
    constexpr bool SameNumbers(const Location& l) const { return Xi == l.Xi && Yi == l.Yi && Hi == l.Hi; }
    constexpr void ForEachNumber(auto visit) { visit(Xi), visit(Yi), visit(Hi); }
    // The result is never empty, even when an operand is.
    constexpr Location Combine(const Location& l, auto op) const { return {op(Xi, l.Xi), op(Yi, l.Yi), op(Hi, l.Hi)}; }
};

inline constexpr Location Location::Null{0, 0, 0, true};

}  // namespace morvo
