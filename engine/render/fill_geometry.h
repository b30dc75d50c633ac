// The part of a picture that a fill amount shows (countdown rings, progress bars), as
// triangles in the unit square. Shared by world sprites and interface images.
#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

/// Where the fill starts: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 any of
/// the four (Top is twelve o'clock).
enum class FillOrigin { Left, Right, Bottom, Top };

struct FillSettings {
    FillMethod method = FillMethod::None;
    FillOrigin origin = FillOrigin::Top;
    float amount = 1.0f;    // 0..1, clamped
    bool clockwise = true;  // Radial360 only
};

/// Appends the filled region as a triangle list (three points a triangle) in the unit square,
/// (0,0) bottom-left and (1,1) top-right. Method None, or an amount of 1, gives the whole
/// square; an amount of 0 gives nothing. Map a point p to a rect with
/// (x + p.x * width, y + p.y * height) and to texture space with (u + p.x * du, v + (1 - p.y) *
/// dv).
void BuildFillTriangles(const FillSettings& fill, std::vector<Vec2>& triangles);

}  // namespace eng

ENG_ENUM_NAMES(eng::FillMethod, "None", "Horizontal", "Vertical", "Radial360");
ENG_ENUM_NAMES(eng::FillOrigin, "Left", "Right", "Bottom", "Top");
