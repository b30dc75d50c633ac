// Registers the render module's components (cameras, sprites, lines, trails, particles,
// animators) with the component registry.
#pragma once

namespace eng {

/// Idempotent: safe to call from every module's start-up and from each test.
void RegisterRenderComponents();

}  // namespace eng
