// Declares the presentation components to the registry, so templates and callback lists
// can name them.
#include "game/presentation/presentation_components.h"

#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/sound_components.h"
#include "game/presentation/sound_manager.h"
#include "game/presentation/sound_set.h"

namespace pondra {

void RegisterPresentationComponents() {
    // The sound manager's template holds the engine's audio sources.
    eng::RegisterAudioComponents();
    eng::Registry& registry = eng::Registry::Global();
    registry.Register<SoundSet>();
    registry.Register<SoundManager>();
    registry.Register<PlaySound>();
    registry.Register<PlaySfxObj>();
    registry.Register<AudioEndClip>();
    registry.Register<CameraShake>();
}

}  // namespace pondra
