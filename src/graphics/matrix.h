#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace morvo {

// A 2D affine transform. Points are row vectors, so A x B applies A first; angles are degrees, clockwise on screen.
// Post operations act after the current transform and Pre operations before it.
class Matrix {
public:
    using Values = std::array<float, 9>;

    Matrix() = default;

    static Matrix Rotate(float angle, float px = 0, float py = 0) { return Matrix().PostRotate(angle, px, py); }
    static Matrix Scale(float x, float y, float px = 0, float py = 0) { return Matrix().PostScale(x, y, px, py); }
    static Matrix Translate(float x, float y) { return Matrix().PostTranslate(x, y); }

    // The forms for a matrix that is pushed at once and not kept.
    static Matrix RotateTemporary(float angle, float px = 0, float py = 0) { return Rotate(angle, px, py); }
    static Matrix ScaleTemporary(float x, float y, float px = 0, float py = 0) { return Scale(x, y, px, py); }
    static Matrix TranslateTemporary(float x, float y) { return Translate(x, y); }

    Matrix& Reset() { return SetValues(IDENTITY); }
    Matrix& Set(const Matrix& transform) { return *this = transform; }
    Matrix& SetValues(const Values& values);
    const Values& GetValues() const { return mtx_; }
    bool IsIdentity() const { return mtx_ == IDENTITY; }

    Matrix& PostConcat(const Matrix& transform) { return SetConcat(*this, transform); }
    Matrix& PreConcat(const Matrix& transform) { return SetConcat(transform, *this); }
    Matrix& SetConcat(const Matrix& a, const Matrix& b);

    // An angle, factor or distance that is not a number throws and changes nothing.
    Matrix& PostRotate(float angle, float px = 0, float py = 0);
    Matrix& PreRotate(float angle, float px = 0, float py = 0);
    Matrix& SetRotate(float angle, float px = 0, float py = 0) { return Set(Rotate(angle, px, py)); }
    Matrix& PostScale(float x, float y, float px = 0, float py = 0);
    Matrix& PreScale(float x, float y, float px = 0, float py = 0);
    Matrix& SetScale(float x, float y, float px = 0, float py = 0) { return Set(Scale(x, y, px, py)); }
    Matrix& PostTranslate(float x, float y);
    Matrix& PreTranslate(float x, float y);
    Matrix& SetTranslate(float x, float y) { return Set(Translate(x, y)); }

    void MapPoints(float& x, float& y) const {
        const float mappedX = x * mtx_[0] + y * mtx_[3] + mtx_[6];
        y = x * mtx_[1] + y * mtx_[4] + mtx_[7];
        x = mappedX;
    }
    // The arrays hold x, y pairs.
    void MapPoints(std::span<float> points) const { MapPoints(points, points); }
    void MapPoints(std::span<const float> src, std::span<float> dst) const;

    bool operator==(const Matrix&) const = default;

private:
    static constexpr Values IDENTITY{1, 0, 0, 0, 1, 0, 0, 0, 1};

    // `act` runs with the pivot moved to the origin.
    template <class Act>
    Matrix& PostAbout(float px, float py, Act act);
    template <class Act>
    Matrix& PreAbout(float px, float py, Act act);
    // The translations without the check of their arguments.
    Matrix& Shift(float x, float y);
    Matrix& PreShift(float x, float y);

    Values mtx_ = IDENTITY;
};

}  // namespace morvo
