// One end of a pair of portals: a ball ("Ball" or "Sphere") rolling in is shrunk and pulled
// to the mouth, vanishes, and comes out of the other portal with the speed it had going in,
// now along that portal's up direction, growing back to its size. Arrivals queue and come
// out one at a time; a portal ignores contacts while it lets one out.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"

namespace pondra {

class TeleportPortal : public eng::Component {
  public:
    /// What the sender hands to the receiver.
    struct ReceivedPackage {
        eng::Ref<eng::GameObject> t;
        eng::Vec3 defaultScale;
        eng::Vec2 defaultVelocity;
        float defaultAngularVelocity = 0.0f;
    };

    static constexpr float kShrinkShare = 0.1f;
    static constexpr float kShrinkStep = 0.25f;
    static constexpr float kShrunkEnough = 0.1f;
    static constexpr float kPullWhileShrinking = 0.005f;
    static constexpr float kPullStep = 0.3f;
    static constexpr float kArriveDistance = 0.1f;
    static constexpr float kGrowStep = 0.2f;
    /// Seconds (and a frame) between two objects let out.
    static constexpr float kReleaseGap = 0.2f;
    /// How far above the mouth an object comes out.
    static constexpr float kExitRise = 0.2f;

    /// Receiving or letting an object out: contacts are ignored.
    bool isChecking = false;
    /// The portal that lets out what this one swallows.
    eng::Ref<TeleportPortal> other;
    /// The mouth, where objects are pulled to and come out (the portal itself when empty).
    eng::Ref<eng::GameObject> pos;
    /// An arrival is being let out.
    bool isUsing = false;
    std::string teleportScan;
    std::string teleportSuck;
    std::string teleportPulse;
    /// Objects being swallowed now.
    std::vector<eng::Ref<eng::GameObject>> currentObjs;
    /// Arrivals waiting to come out, oldest first.
    std::deque<ReceivedPackage> queue;

    /// Hands a swallowed object to the other portal.
    void Send(eng::GameObject* t, eng::Vec3 defaultScale, eng::Vec2 defaultVelocity,
              float defaultAngularVelocity);
    void Receive(const ReceivedPackage& package) { queue.push_back(package); }

    static void Reflect(eng::TypeBuilder<TeleportPortal>& t);
    void OnTriggerEnter2D(eng::Collider2D& other) override;

  protected:
    void OnEnable() override;

  private:
    eng::Sequence DoCheck(eng::Ref<eng::GameObject> object);
    eng::Sequence DoSuckIn(eng::Ref<eng::GameObject> object);
    eng::Sequence DoWaitForReceive();
    eng::Sequence DoReceive(ReceivedPackage package);
    eng::Sequence DoSpitOut(ReceivedPackage package);
    eng::Vec3 Mouth() const;
    bool IsSwallowing(const eng::GameObject* object) const;
};

}  // namespace pondra
