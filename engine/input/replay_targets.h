// Where the named lines of a replay ("tap Dynamic/Key") find their objects. The engine's host
// answers from the live scene; the game says below which object short names are looked up.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace eng {

class IReplayTargets {
  public:
    virtual ~IReplayTargets() = default;
    /// The screen pixel a finger aims at to touch the object called `name`; false with
    /// `reason` (what is there instead, say) when nothing answers to the name.
    virtual bool Locate(std::string_view name, Vec2& screen, std::string& reason) const = 0;
    /// The name of what a finger at `screen` touches, one that Locate finds again; empty
    /// when nothing there has such a name. With `skip`, the finger carries that object: it
    /// is passed over with everything below it, and the name is of where it is put down.
    virtual std::string NameAt(Vec2 screen, std::string_view skip = {}) const = 0;
};

}  // namespace eng
