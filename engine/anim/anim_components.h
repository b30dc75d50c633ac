// Registers the skeletal-animation components with the component registry.
#pragma once

namespace eng {

/// Idempotent: safe to call from every module's start-up and from each test.
void RegisterAnimComponents();

}  // namespace eng
