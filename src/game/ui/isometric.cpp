// From grid cells to the screen and back, and two small layout sums.

#include "game/sim/maps/map.h"
#include "game/state/app_data.h"

namespace quendrast {

// Converts grid cells to isometric screen positions and screen positions to a top view and back,
// using integers throughout. The last two methods split a span into equal parts and intersect two
// rectangles.
int AppData::GetIsometricX(int xi, int yi, int stepX) { return (xi - yi) * stepX; }

int AppData::GetIsometricY(int xi, int yi, int stepY) { return (xi + yi) * stepY; }

Point AppData::GetIsometric(int xi, int yi) { return Point(GetIsometricX(xi, yi), GetIsometricY(xi, yi)); }

Point AppData::GetCellCenter(int xi, int yi, int ofsx, int ofsy) {
    // `ofsx` and `ofsy` move the point in quarters of a cell step along the grid's axes.
    return Point(GetIsometricX(xi, yi) + GetIsometricX(ofsx, ofsy, Map::STEP_X / 4) + Map::STEP_X,
                 GetIsometricY(xi, yi) + GetIsometricY(ofsx, ofsy, Map::STEP_Y / 4) + Map::STEP_Y);
}

int AppData::TransformTopViewX(int isoX, int isoY) { return isoX + isoY * 2; }

int AppData::TransformTopViewY(int isoX, int isoY) { return isoY - isoX / 2; }

Point AppData::TransformTopView(int isoX, int isoY) {
    return Point(TransformTopViewX(isoX, isoY), TransformTopViewY(isoX, isoY));
}

// Undoes the top view: (10, 20) becomes (50, 15) and returns as 25 - 15 = 10 and (15 + 25) / 2 =
// 20. An odd `isoX` loses one to the halving: 11 returns as 10.
int AppData::TransormIsometricViewX(int topX, int topY) { return topX / 2 - topY; }

int AppData::TransormIsometricViewY(int topX, int topY) { return (topY + topX / 2) / 2; }

Point AppData::TransormIsometricView(int topX, int topY) {
    return Point(TransormIsometricViewX(topX, topY), TransormIsometricViewY(topX, topY));
}

AppData::Division AppData::GetEvenlyDivisionArea(int left, int right, int padding, int index, int max) {
    if (max != 1) {
        // From 0 to 100 with padding 10, three parts are 80 / 3 = 26 wide, and index 1 gives 36 to
        // 62 with middle 49.
        const int width = DivOrZero(right - left - padding * (max - 1), max);
        left += std::min(index, max - 1) * (padding + width);
        right = left + width;
    }
    return {left, right, left + (right - left) / 2};
}

Rect AppData::GetContainRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    const int x = std::max(x1, x2);
    const int y = std::max(y1, y2);
    // Rectangles that don't meet give a size of 0, never a negative one.
    return Rect(x, y, std::max(std::min(x1 + w1, x2 + w2) - x, 0), std::max(std::min(y1 + h1, y2 + h2) - y, 0));
}

}  // namespace quendrast
