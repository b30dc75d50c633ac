// The sound set's lookups and the template form of its entries.
#include "game/presentation/sound_set.h"

#include "engine/core/world.h"

namespace pondra {

// Resolves a sound id to its clip name by scanning the entries, and draws win, lose and coin clips
// at random from their lists. A missing id or an empty list gives an empty string, not an error.
// The codec at the end turns one entry into a two-key JSON object and back.
std::string SoundSet::GetClip(SFX name) const {
    std::string found;
    // No early exit: stopping at the first match would let the earlier of two entries with one id
    // win.
    for (const Sound& entry : clips)
        if (entry.name == name) found = entry.clip;
    return found;
}

std::string SoundSet::PickFrom(const std::vector<std::string>& list) {
    // An empty list has no element to index, so it is answered before the draw.
    if (list.empty()) return {};
    return list[static_cast<size_t>(world().random().Range(0, static_cast<int>(list.size())))];
}

std::string SoundSet::GetWinClip() {
    return PickFrom(winClips);
}
std::string SoundSet::GetLoseClip() {
    return PickFrom(loseClips);
}
std::string SoundSet::GetCoinClip() {
    return PickFrom(coinClips);
}

void SoundSet::Reflect(eng::TypeBuilder<SoundSet>& t) {
    t.Field("clips", &SoundSet::clips)
        .Field("coinClips", &SoundSet::coinClips)
        .Field("winClips", &SoundSet::winClips)
        .Field("loseClips", &SoundSet::loseClips)
        .Field("waterClip", &SoundSet::waterClip)
        .Field("kidSayZeClip", &SoundSet::kidSayZeClip)
        .Field("appearClip", &SoundSet::appearClip)
        .Field("flyClip", &SoundSet::flyClip);
}

}  // namespace pondra

bool eng::FieldCodec<pondra::Sound>::Read(const Json& j, pondra::Sound& out, LoadContext& ctx) {
    if (!j.is_object())
        return ctx.Error("expected {\"name\": id, \"clip\": sound}, found " + codec::TypeOf(j)),
               false;
    // Each Read stands left of "&& ok", so it still runs after an earlier key failed. On false,
    // `out` may already be partly filled.
    bool ok = true;
    for (const auto& [key, value] : j.items()) {
        LoadContext::Scope scope(ctx, key);
        if (key == "name")
            ok = FieldCodec<pondra::SFX>::Read(value, out.name, ctx) && ok;
        else if (key == "clip")
            ok = FieldCodec<std::string>::Read(value, out.clip, ctx) && ok;
        else
            ok = (ctx.Error("unknown key (a sound has \"name\" and \"clip\")"), false);
    }
    // An entry without an id would silently stand for the first one.
    if (!j.contains("name")) ok = (ctx.Error("missing \"name\""), false);
    return ok;
}

// Writes both keys even when the clip is empty, so the "name" check in Read is met.
eng::Json eng::FieldCodec<pondra::Sound>::Write(const pondra::Sound& v) {
    return Json{{"name", std::string(EnumName(v.name))}, {"clip", v.clip}};
}
