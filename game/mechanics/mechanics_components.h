// Registration of the puzzle mechanics' components, one function a family.
#pragma once

namespace pondra {

void RegisterDragComponents();     // drag-and-drop placement
void RegisterTapComponents();      // tap interactions
void RegisterConnectComponents();  // connect the points
void RegisterAnswerComponents();   // the counter and the answer object levels submit
void RegisterCutComponents();      // cutting and slicing
void RegisterCountComponents();    // counting and countdowns
void RegisterGestureComponents();  // hold, shake, swipe, pinch, dials, stretch
void RegisterRopeComponents();     // ropes and hooks
void RegisterTriggerComponents();  // triggers, overlaps and position checks
void RegisterBallComponents();     // the ball cannon and the ball levels' markers
void RegisterPadComponents();      // the trampoline, spring and moveable pads, platforms
void RegisterBlockComponents();    // the common block and the weighing machine
void RegisterPortalComponents();   // teleport portals
void RegisterHazardComponents();   // the saw, the patrolling mover, the swinging gates
void RegisterWaterComponents();    // the water cannon, the droplet emitters, their sinks
void RegisterDigComponents();      // digging through a destructible map
void RegisterVehicleComponents();  // the draw-a-road car

/// All of the above.
void RegisterMechanicsComponents();

}  // namespace pondra
