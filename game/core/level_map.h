// The root of a level: the template child that stays untouched, the live clone the player
// sees, and the win/lose hooks every mechanic reaches through `isFinished`.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

/// A point of a drawn hint path (the hint system's check points); defined with the hints.
class IHintCheckPoint;

class LevelMap : public eng::Component {
  public:
    int level = -1;
    /// The template proper: the root's first child, kept inactive.
    eng::Ref<eng::GameObject> tempMap;
    /// The live clone of the template ("map" + t).
    eng::Ref<eng::GameObject> content;
    /// The template's "Dynamic" child.
    eng::Ref<eng::GameObject> dynamicObj;
    /// The live clone's two parts: child 0 (moving parts) and child 1 (scenery).
    eng::Ref<eng::GameObject> dynamicContent;
    eng::Ref<eng::GameObject> staticContent;
    bool isAttached = false;
    /// Clones made so far.
    int t = 0;
    /// The level's ambient loop; may be empty.
    eng::Ref<eng::AudioSource> ambienceSource;
    /// Handed to the win screen when the level is won.
    std::string finishStr;
    /// The level needs the water camera.
    bool isWater = false;
    /// The level is timed for analytics.
    bool isHousePaint = false;
    bool isInit = false;
    /// Set once the level was won or lost; mechanics stop taking input.
    bool isFinished = false;

    // Overridable steps, in this order.
    virtual void OnDrag(IHintCheckPoint* point);
    virtual void ShowHint();
    virtual void Init();
    virtual void Check();
    virtual void Finish();
    virtual void Lose();
    virtual void SetUp(int level);
    virtual void Show();

    /// A fresh clone of `tempMap` under the root, named "map" + t. The argument is not used:
    /// the source is always the template.
    void Attach(eng::GameObject* source);
    void Active();
    /// Hides the level and turns the water camera off.
    void Deactive();
    /// Starts the ambient loop again from its beginning.
    void ResetPlaySFX();

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        t.Is("LevelMap");
        t.Field("level", &LevelMap::level)
            .Field("tempMap", &LevelMap::tempMap)
            .Field("dynamicObj", &LevelMap::dynamicObj)
            .Field("ambienceSource", &LevelMap::ambienceSource)
            .Field("finishStr", &LevelMap::finishStr)
            .Field("isWater", &LevelMap::isWater)
            .Field("isHousePaint", &LevelMap::isHousePaint)
            .Method("ShowHint", &LevelMap::ShowHint)
            .Method("Check", &LevelMap::Check)
            .Method("Finish", &LevelMap::Finish)
            .Method("Lose", &LevelMap::Lose)
            .Method("Show", &LevelMap::Show)
            .Method("Active", &LevelMap::Active)
            .Method("Deactive", &LevelMap::Deactive)
            .Method("ResetPlaySFX", &LevelMap::ResetPlaySFX);
    }

  protected:
    /// Stops the ambient loop (a finished level goes quiet).
    void StopAmbience();
};

}  // namespace pondra
