// Fill regions cover exactly the filled fraction of the square, in the right place.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engine/render/fill_geometry.h"

namespace {

using eng::FillMethod;
using eng::FillOrigin;

// Builds the triangles of a fill inside the unit square and checks them in two ways: total area
// for the amount, and probe points for the place. Both helpers read the list as separate triangles
// of three points each. Area adds up unsigned halves of cross products, so winding does not
// matter, but overlapping triangles would count twice. The probes catch a fill that has the right
// size on the wrong side.
float Area(const std::vector<eng::Vec2>& t) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        area += std::fabs(eng::Vec2::Cross(t[i + 1] - t[i], t[i + 2] - t[i])) * 0.5f;
    return area;
}

// A point is inside a triangle when its three edge cross products do not mix signs, whichever way
// the triangle winds. Points exactly on an edge give zero and count as covered, so an outside
// probe must keep clear of the border.
bool Covers(const std::vector<eng::Vec2>& t, eng::Vec2 p) {
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        float d1 = eng::Vec2::Cross(t[i + 1] - t[i], p - t[i]);
        float d2 = eng::Vec2::Cross(t[i + 2] - t[i + 1], p - t[i + 1]);
        float d3 = eng::Vec2::Cross(t[i] - t[i + 2], p - t[i + 2]);
        bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

// The probes lie in the unit square with y upwards: (0.5, 0.7) is above the middle.
struct Case {
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    eng::Vec2 inside;
    eng::Vec2 outside;
};

TEST(FillGeometryTest, CoversTheFilledPartFromTheOrigin) {
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.25f, {0.1f, 0.5f}, {0.3f, 0.5f}},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, {0.9f, 0.5f}, {0.7f, 0.5f}},
        {FillMethod::Vertical, FillOrigin::Bottom, true, 0.6f, {0.5f, 0.5f}, {0.5f, 0.7f}},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.6f, {0.5f, 0.5f}, {0.5f, 0.3f}},
        // Radial from twelve o'clock clockwise: a quarter covers the top-right quadrant.
        {FillMethod::Radial360, FillOrigin::Top, true, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},
        {FillMethod::Radial360, FillOrigin::Top, false, 0.25f, {0.25f, 0.75f}, {0.75f, 0.75f}},
        {FillMethod::Radial360, FillOrigin::Top, true, 0.1f, {0.55f, 0.95f}, {0.9f, 0.6f}},
        {FillMethod::Radial360, FillOrigin::Top, true, 0.9f, {0.3f, 0.6f}, {0.45f, 0.95f}},
        {FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {FillMethod::Radial360, FillOrigin::Right, true, 0.375f, {0.6f, 0.1f}, {0.6f, 0.9f}},
    };
    for (const Case& c : cases) {
        std::vector<eng::Vec2> t;
        eng::BuildFillTriangles({c.method, c.origin, c.amount, c.clockwise}, t);
        std::string label = std::string(eng::EnumName(c.method)) + " " +
                            std::string(eng::EnumName(c.origin)) + " " + std::to_string(c.amount) +
                            (c.clockwise ? " cw" : " ccw");
        // Radial fills sweep an angle, so their area tracks the amount only at each eighth.
        float eighths = c.amount * 8.0f;
        // An amount of 0.25 gives 2 eighths and is checked. At 0.1 the sweep is 36 degrees and its
        // triangle has area 0.5 * 0.5 * 0.5 * tan(36°), about 0.091, so only the probes apply.
        // Comparing floats exactly works here because 0.25, 0.375 and 0.5 have exact binary forms.
        if (c.method != FillMethod::Radial360 || eighths == std::floor(eighths)) {
            EXPECT_NEAR(Area(t), c.amount, 1e-4f) << label;
        }
        EXPECT_TRUE(Covers(t, c.inside)) << label;
        EXPECT_FALSE(Covers(t, c.outside)) << label;
    }
}

// None ignores its amount and fills the whole square even at 0.3. Amounts outside 0 to 1 act like
// the nearer end: -2 gives nothing and 7 gives everything.
TEST(FillGeometryTest, EndsAndNoneGiveAllOrNothing) {
    for (auto [method, amount, area] :
         {std::tuple{FillMethod::None, 0.3f, 1.0f}, std::tuple{FillMethod::Radial360, 1.0f, 1.0f},
          std::tuple{FillMethod::Radial360, 0.0f, 0.0f},
          std::tuple{FillMethod::Horizontal, -2.0f, 0.0f},
          std::tuple{FillMethod::Vertical, 7.0f, 1.0f}}) {
        std::vector<eng::Vec2> t;
        eng::BuildFillTriangles({method, FillOrigin::Top, amount, true}, t);
        EXPECT_NEAR(Area(t), area, 1e-5f) << eng::EnumName(method) << " " << amount;
    }
}

}  // namespace
