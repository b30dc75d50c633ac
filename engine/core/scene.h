// Everything a component author needs from the engine core, in one include.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
