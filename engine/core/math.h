// Small value types of the engine: 2D/3D vectors, colours, rectangles and a few helpers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

// Plain value types for positions, colours, rectangles and 2D transforms, with most operations
// inline and many usable at compile time. Public angles are in degrees and are converted to
// radians just before the trigonometric calls. Affine2 builds on Vec2: Trs makes a matrix from
// translation, angle and scale, the product chains matrices, and Inverse leads back from parent to
// local space. The Lerp functions do not clamp t, so values outside 0..1 extrapolate.
inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison of both components; use mathf::Approximately on the components where
    // rounding matters.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const {
        float l = Length();
        // Vectors of near-zero length give the zero vector instead of a division by almost
        // nothing, so the result is not guaranteed to have length 1.
        return l > 1e-8f ? Vec2{x / l, y / l} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // The z component of the 3D cross product: positive when b lies counter-clockwise from a with
    // y pointing up.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    /// Signed angle from a to b in degrees, in (-180, 180].
    static float SignedAngle(Vec2 a, Vec2 b) {
        // Neither vector has to be normalised, since atan2 depends only on the ratio and signs.
        // From (1, 0) to (0, 1) the cross product is 1 and the dot product 0, which gives +90.
        return std::atan2(Cross(a, b), Dot(a, b)) * kRad2Deg;
    }
    static Vec2 Rotate(Vec2 v, float degrees) {
        // Positive degrees turn counter-clockwise with y up: (1, 0) rotated by 90 becomes (0, 1),
        // up to rounding.
        float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
        return {v.x * c - v.y * s, v.x * s + v.y * c};
    }
};
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with z becoming 0.
    constexpr Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
};
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

/// Linear RGBA colour with components in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// From 0xRRGGBB or 0xRRGGBBAA written as text ("#ff8800", "#ff880080").
    static bool FromHex(const char* text, Color& out);
    constexpr uint32_t ToRgba8() const {
        auto c = [](float v) {
            // Clamping comes first because converting an out-of-range float to an unsigned integer
            // is undefined. Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, or 0x80.
            return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        // Red takes the highest byte and alpha the lowest, the same order in which FromHex reads
        // its digits.
        return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
    }
};

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so a point on the border shared by two touching
        // rectangles is in both. A negative width or height contains nothing.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

/// 2D affine transform: [a c tx; b d ty]. Maps local points to parent space.
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2 Trs(Vec2 t, float degrees, Vec2 s) {
        float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        // Scales first, then rotates, then translates. With t = (5, 0), 90 degrees and s = (2, 1),
        // the point (1, 0) scales to (2, 0), turns to (0, 2) and lands at (5, 2).
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, as suits directions and offsets rather than points.
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr Affine2 operator*(const Affine2& o) const {
        // The right-hand transform applies first: (P * L).Apply(p) equals P.Apply(L.Apply(p)), so
        // a parent goes on the left of its child.
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    Affine2 Inverse() const {
        float det = Determinant();
        // A matrix that flattens the plane, such as one with a zero scale, has no inverse; callers
        // get the identity and no error.
        if (std::fabs(det) < 1e-12f) return {};
        float id = 1.0f / det;
        // The last two terms are the negated translation run through the inverted 2x2 part.
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
};

namespace mathf {
inline constexpr float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
inline constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot and ends on the exact value: from 0 to 10 in
    // steps of 3 gives 3, 6, 9, 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
/// Angle wrapped into (-180, 180].
inline float WrapAngle(float degrees) {
    float a = std::fmod(degrees + 180.0f, 360.0f);
    // fmod keeps the sign of its input, so results at or below zero move up one turn: -190 gives
    // -10, then 350, then 170. Including zero makes -180 come out as 180.
    if (a <= 0.0f) a += 360.0f;
    return a - 180.0f;
}
inline bool Approximately(float a, float b, float eps = 1e-5f) {
    return std::fabs(a - b) <= eps;
}
}  // namespace mathf

}  // namespace eng
