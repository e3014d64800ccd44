#pragma once

#include "core/math/vector3d.h"

namespace morvo {

// A 4 x 4 matrix in row-major order that transforms column vectors. Each operation multiplies from the right.
class Transform {
public:
    void SetIdentity() { mtx_ = IDENTITY; }
    void Set(const Transform& transform) { *this = transform; }
    // These copy as many elements as the array holds.
    void Set(const Array<float>& matrix);
    void Get(Array<float>& matrix) const;
    void Set(int index, float value) { mtx_[index] = value; }
    float Get(int index) const { return mtx_[index]; }

    void Multiply(const Transform& other) { Multiply(other.mtx_); }
    void Translate(float x, float y, float z) { Translate({x, y, z}); }
    void Translate(const Vector3D& offset);
    void Rotate(float x, float y, float z, float degrees) { Rotate({x, y, z}, degrees); }
    void Rotate(Vector3D axis, float degrees);
    void Scale(float x, float y, float z) { Scale({x, y, z}); }
    void Scale(const Vector3D& factors);
    void Transpose();
    // Becomes a camera's matrix, with the screen's y growing downward.
    void LookAt(const Vector3D& position, const Vector3D& look, Vector3D up);

    Vector3D TransVector(const Vector3D& v) const;
    void TransVector(float& x, float& y, float& z) const;
    void TransVectorXY(float& x, float& y) const;
    void TransVectorXZ(float& x, float& z) const;

private:
    using Elements = FixedArray<float, 16>;
    static constexpr Elements IDENTITY{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    void Multiply(const Elements& other);

    Elements mtx_ = IDENTITY;
};

}  // namespace morvo
