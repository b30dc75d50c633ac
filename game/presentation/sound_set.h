// The sound set: which clip answers each SFX id, and the lists the win, lose and coin
// jingles are drawn from at random.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/registry.h"
#include "game/presentation/sfx.h"

namespace pondra {

/// One entry of the set: the clip (a sound name under content/sounds) played for an id.
struct Sound {
    SFX name = SFX::clickSFX;
    std::string clip;
    bool operator==(const Sound&) const = default;
};

class SoundSet : public eng::Component {
  public:
    std::vector<Sound> clips;
    std::vector<std::string> coinClips;
    std::vector<std::string> winClips;
    std::vector<std::string> loseClips;
    std::vector<std::string> waterClip;
    /// The win voice a level plays when it brings none of its own.
    std::string kidSayZeClip;
    /// An object appearing or settling into place.
    std::string appearClip;
    std::string flyClip;

    /// The clip of the last entry with that id (so a later entry overrides an earlier one);
    /// empty when the id has none.
    std::string GetClip(SFX name) const;
    /// A uniformly random element of the list, from the world's generator; empty for an empty list.
    std::string GetWinClip();
    std::string GetLoseClip();
    std::string GetCoinClip();

    static void Reflect(eng::TypeBuilder<SoundSet>& t);

  private:
    std::string PickFrom(const std::vector<std::string>& list);
};

}  // namespace pondra

/// A sound set entry in a template: {"name": "clickSFX", "clip": "clickSFX"}.
template <>
struct eng::FieldCodec<pondra::Sound> {
    static constexpr const char* kKind = "sound";
    static bool Read(const Json& j, pondra::Sound& out, LoadContext& ctx);
    static Json Write(const pondra::Sound& v);
    static void Remap(pondra::Sound&, const RemapTable&) {}
};
