// The character file reader: bones, parts, then animations whose channels and events are
// checked against the bones and parts above them.
#include "engine/anim/skeleton_parse.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace eng {
namespace {

/// False (and an error) when `j` is not an object; an error for each key not allowed.
bool CheckObject(const Json& j, LoadContext& ctx, std::initializer_list<std::string_view> allowed,
                 const char* what) {
    // Checked first because the loop below calls key() on the iterator, which only an object's
    // iterators support.
    if (!j.is_object()) {
        ctx.Error(std::string("expected ") + what + " object, found " + codec::TypeOf(j));
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
            LoadContext::Scope s(ctx, it.key());
            ctx.Error("unknown key \"" + it.key() + "\"");
        }
    // Unknown keys still give true, so the caller goes on to read the keys it knows and one load
    // reports as many mistakes as it can. The recorded errors are what later make ParseSkeleton
    // return null.
    return true;
}

// Reads a required, non-empty string. On failure `out` keeps its old value and an error is
// recorded, so callers use the result only to decide whether a lookup by that name makes sense. A
// missing key is reported at the enclosing object, since there is no value of its own to point at;
// a wrong value is reported at the key.
bool ReadName(const Json& j, const char* key, std::string& out, LoadContext& ctx) {
    if (!j.contains(key)) {
        ctx.Error(std::string("missing \"") + key + "\"");
        return false;
    }
    LoadContext::Scope s(ctx, key);
    const Json& v = j[key];
    // is_string must come first: get_ref throws when the value is of another type.
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
        ctx.Error("expected a name, found " +
                  (v.is_string() ? std::string("\"\"") : codec::TypeOf(v)));
        return false;
    }
    out = v.get<std::string>();
    return true;
}

// An absent key leaves `out` at the default its struct gave it. A key that is present goes to the
// type's codec even when it is null, and the codec's result is dropped because failure is judged
// by the errors in `ctx`.
template <typename T>
void ReadOptional(const Json& j, const char* key, T& out, LoadContext& ctx) {
    if (!j.contains(key)) return;
    LoadContext::Scope s(ctx, key);
    FieldCodec<T>::Read(j[key], out, ctx);
}

// Takes exactly two numbers and assigns `out` only once both have been read, so a bad y never
// leaves a half-changed vector. An absent key keeps the default.
void ReadVec2(const Json& j, const char* key, Vec2& out, LoadContext& ctx) {
    if (!j.contains(key)) return;
    LoadContext::Scope s(ctx, key);
    const Json& v = j[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        ctx.Error("expected [x, y], found " + codec::TypeOf(v));
        return;
    }
    float x = 0.0f, y = 0.0f;
    if (codec::ReadFloat(v[0], x, ctx, "/0") && codec::ReadFloat(v[1], y, ctx, "/1")) out = {x, y};
}

// Null is refused here, before the codec sees it, because both a part's own picture and each of
// its looks must be something that can be drawn.
bool ReadSprite(const Json& j, SpritePtr& out, LoadContext& ctx) {
    if (j.is_null()) {
        ctx.Error("a part needs a picture: \"emoji:…\", \"image:…\" or a shape");
        return false;
    }
    return FieldCodec<SpritePtr>::Read(j, out, ctx);
}

// ----- Bones and parts ----------------------------------------------------------------

void ParseBones(const Json& j, SkeletonData& data, LoadContext& ctx) {
    if (!j.contains("bones")) {
        ctx.Error("missing \"bones\": a character needs at least one bone");
        return;
    }
    LoadContext::Scope s(ctx, "bones");
    const Json& bones = j["bones"];
    if (!bones.is_array() || bones.empty()) {
        ctx.Error("expected a list of at least one bone, found " + codec::TypeOf(bones));
        return;
    }
    // Each bone is checked against data.bones, which holds just the bones listed before it, and is
    // appended at the end of the loop body. Its index is therefore its place in the file's list.
    for (size_t i = 0; i < bones.size(); ++i) {
        LoadContext::Scope si(ctx, i);
        const Json& b = bones[i];
        SkeletonBone bone;
        if (CheckObject(b, ctx, {"name", "parent", "position", "rotation", "scale"}, "a bone")) {
            // The lookup runs before this bone is appended, so it cannot match itself; of two
            // bones with one name, the error lands on the later one.
            if (ReadName(b, "name", bone.name, ctx) && data.FindBone(bone.name) >= 0) {
                LoadContext::Scope sn(ctx, "name");
                ctx.Error("a second bone named \"" + bone.name + "\"");
            }
            if (b.contains("parent")) {
                LoadContext::Scope sp(ctx, "parent");
                const Json& p = b["parent"];
                if (!p.is_string()) {
                    ctx.Error("expected a bone name, found " + codec::TypeOf(p));
                } else if (int parent = data.FindBone(p.get<std::string>()); parent < 0) {
                    ctx.Error("no bone \"" + p.get<std::string>() +
                              "\" listed before this one (parents come before their children)");
                } else {
                    // A parent's index is always smaller than its child's, so cycles and
                    // self-parenting cannot occur. With "hip" at 0 and "chest" at 1, "chest" may
                    // name "hip" and gets 0, while "hip" naming "chest" or itself finds nothing
                    // yet and is an error.
                    bone.parent = parent;
                }
            }
            ReadVec2(b, "position", bone.position, ctx);
            ReadOptional(b, "rotation", bone.rotation, ctx);
            ReadVec2(b, "scale", bone.scale, ctx);
        }
        data.bones.push_back(std::move(bone));  // kept even when broken, so indices stay put
    }
}

void ParseLooks(const Json& j, SkeletonPart& part, LoadContext& ctx) {
    if (!j.contains("looks")) return;
    LoadContext::Scope s(ctx, "looks");
    const Json& looks = j["looks"];
    if (!looks.is_object()) {
        ctx.Error("expected an object from look name to picture, found " + codec::TypeOf(looks));
        return;
    }
    // A look's position in part.looks is the number a look key stores later, so the whole list has
    // to be filled before any animation is read.
    for (auto it = looks.begin(); it != looks.end(); ++it) {
        LoadContext::Scope sl(ctx, it.key());
        SpritePtr sprite;
        if (it.key().empty())
            ctx.Error("a look needs a name");
        else if (ReadSprite(*it, sprite, ctx))
            part.looks.emplace_back(it.key(), std::move(sprite));
    }
}

void ParseParts(const Json& j, SkeletonData& data, LoadContext& ctx) {
    if (!j.contains("parts")) return;
    LoadContext::Scope s(ctx, "parts");
    const Json& parts = j["parts"];
    if (!parts.is_array()) {
        ctx.Error("expected a list of parts, found " + codec::TypeOf(parts));
        return;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        LoadContext::Scope si(ctx, i);
        const Json& p = parts[i];
        SkeletonPart part;
        if (CheckObject(p, ctx,
                        {"name", "bone", "sprite", "looks", "position", "rotation", "scale",
                         "color", "visible"},
                        "a part")) {
            if (ReadName(p, "name", part.name, ctx) && data.FindPart(part.name) >= 0) {
                LoadContext::Scope sn(ctx, "name");
                ctx.Error("a second part named \"" + part.name + "\"");
            }
            std::string bone;
            if (ReadName(p, "bone", bone, ctx)) {
                // Bones are complete by now, so unlike a bone's parent, a part may name any bone
                // in the file.
                part.bone = data.FindBone(bone);
                if (part.bone < 0) {
                    LoadContext::Scope sb(ctx, "bone");
                    ctx.Error("no bone \"" + bone + "\"");
                    // Replaces the negative "not found" result so that the part does not carry a
                    // negative index through the rest of the parse. The error just recorded still
                    // rejects the file.
                    part.bone = 0;
                }
            }
            if (!p.contains("sprite")) {
                ctx.Error("missing \"sprite\"");
            } else {
                LoadContext::Scope ss(ctx, "sprite");
                ReadSprite(p["sprite"], part.sprite, ctx);
            }
            ParseLooks(p, part, ctx);
            ReadVec2(p, "position", part.position, ctx);
            ReadOptional(p, "rotation", part.rotation, ctx);
            ReadVec2(p, "scale", part.scale, ctx);
            ReadOptional(p, "color", part.color, ctx);
            ReadOptional(p, "visible", part.visible, ctx);
        }
        // Added even when some of its fields were wrong, so channels that name this part still
        // find it and do not report a second, misleading error.
        data.parts.push_back(std::move(part));
    }
}

// ----- Animations ---------------------------------------------------------------------

constexpr std::pair<std::string_view, ChannelProperty> kProperties[] = {
    {"position", ChannelProperty::Position}, {"rotation", ChannelProperty::Rotation},
    {"scale", ChannelProperty::Scale},       {"color", ChannelProperty::Color},
    {"alpha", ChannelProperty::Alpha},       {"visible", ChannelProperty::Visible},
    {"look", ChannelProperty::Look},
};

// Tries the two plain curves first, then the ease names. `ease` is not touched by "linear" or
// "stepped": a key marked "linear" in a channel whose default is "InOutSine" ends up with curve
// Linear and still carries InOutSine, so `ease` means something only when `curve` is Eased.
bool ParseCurve(const Json& j, KeyCurve& curve, Ease& ease, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string& name = j.get_ref<const std::string&>();
        if (name == "linear") {
            curve = KeyCurve::Linear;
            return true;
        }
        if (name == "stepped") {
            curve = KeyCurve::Stepped;
            return true;
        }
        if (EnumFromName(name, ease)) {
            curve = KeyCurve::Eased;
            return true;
        }
    }
    ctx.Error("expected a curve: \"linear\", \"stepped\" or an ease such as \"InOutSine\", found " +
              (j.is_string() ? "\"" + j.get<std::string>() + "\"" : codec::TypeOf(j)));
    return false;
}

// Packs a value of any property into the key's shared float array: x and y in slots 0 and 1, a
// colour in slots 0 to 3, everything else in slot 0. Code that reads a key must go by the
// channel's property to know which slots count.
bool ReadKeyValue(const Json& v, ChannelProperty property, const SkeletonPart* part,
                  ChannelKey& key, LoadContext& ctx) {
    switch (property) {
        case ChannelProperty::Position:
        case ChannelProperty::Scale: {
            Vec2 p;
            if (!FieldCodec<Vec2>::Read(v, p, ctx)) return false;
            key.values[0] = p.x;
            key.values[1] = p.y;
            return true;
        }
        case ChannelProperty::Rotation:
        case ChannelProperty::Alpha:
            return codec::ReadFloat(v, key.values[0], ctx);
        case ChannelProperty::Color: {
            Color c;
            if (!FieldCodec<Color>::Read(v, c, ctx)) return false;
            key.values[0] = c.r;
            key.values[1] = c.g;
            key.values[2] = c.b;
            key.values[3] = c.a;
            return true;
        }
        case ChannelProperty::Visible: {
            bool shown = false;
            if (!FieldCodec<bool>::Read(v, shown, ctx)) return false;
            key.values[0] = shown ? 1.0f : 0.0f;
            return true;
        }
        case ChannelProperty::Look: {
            // Null and "" both mean no look. This is tested before the lookup, and it cannot hide
            // a real look because ParseLooks refuses empty names.
            if (v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty())) {
                key.values[0] = -1.0f;  // the part's own picture
                return true;
            }
            if (!v.is_string())
                return ctx.Error("expected a look name, found " + codec::TypeOf(v)), false;
            // `part` is null for a bone's channel, but ParseChannel turns away a look on a bone
            // before any key is read; the test keeps this function sound by itself.
            int look = part ? part->FindLook(v.get<std::string>()) : -1;
            if (look < 0)
                return ctx.Error("the part has no look \"" + v.get<std::string>() + "\""), false;
            // Stored as a float like every other value; small whole numbers such as an index are
            // held exactly.
            key.values[0] = static_cast<float>(look);
            return true;
        }
    }
    return false;
}

void ParseKeys(const Json& c, AnimationChannel& channel, const SkeletonPart* part,
               KeyCurve defaultCurve, Ease defaultEase, LoadContext& ctx) {
    if (!c.contains("keys")) {
        ctx.Error("missing \"keys\"");
        return;
    }
    LoadContext::Scope s(ctx, "keys");
    const Json& keys = c["keys"];
    if (!keys.is_array() || keys.empty()) {
        ctx.Error("expected a list of at least one [time, value] key, found " +
                  codec::TypeOf(keys));
        return;
    }
    // Halfway values make no sense for these two: blending from look 0 to look 2 would pass
    // through 1, which is a different picture altogether.
    bool alwaysSteps =
        channel.property == ChannelProperty::Visible || channel.property == ChannelProperty::Look;
    for (size_t i = 0; i < keys.size(); ++i) {
        LoadContext::Scope si(ctx, i);
        const Json& k = keys[i];
        if (!k.is_array() || k.size() < 2 || k.size() > 3 || !k[0].is_number()) {
            ctx.Error("expected [time, value] or [time, value, curve]");
            continue;
        }
        ChannelKey key;
        // A key whose time or value cannot be read is dropped, so the next key's order is checked
        // against the last one kept.
        if (!codec::ReadFloat(k[0], key.time, ctx, "/0")) continue;
        key.curve = defaultCurve;
        key.ease = defaultEase;
        if (key.time < 0.0f) {
            LoadContext::Scope st(ctx, size_t{0});
            // The comparison is strict, so two keys may share a time. A key out of order is
            // reported but still kept, and the next is compared with it: for times 0, 2, 1, 1.5
            // only the 1 is reported.
            ctx.Error("a key's time cannot be negative");
        } else if (!channel.keys.empty() && key.time < channel.keys.back().time) {
            LoadContext::Scope st(ctx, size_t{0});
            ctx.Error("keys must be in time order");
        }
        {
            LoadContext::Scope sv(ctx, size_t{1});
            if (!ReadKeyValue(k[1], channel.property, part, key, ctx)) continue;
        }
        if (k.size() == 3) {
            LoadContext::Scope sc(ctx, size_t{2});
            ParseCurve(k[2], key.curve, key.ease, ctx);
        }
        // Has to follow the reading of the key's own curve, which it overrides. A misspelt curve
        // is still reported on these channels, though a valid one has no effect.
        if (alwaysSteps) key.curve = KeyCurve::Stepped;
        channel.keys.push_back(key);
    }
}

// Target, property and default curve are all checked before giving up, with `ok` remembering a
// failure, so one bad channel can report several mistakes at once.
void ParseChannel(const Json& c, const SkeletonData& data, SkeletonAnimationData& animation,
                  LoadContext& ctx) {
    if (!CheckObject(c, ctx, {"bone", "part", "property", "curve", "keys"}, "a channel")) return;
    AnimationChannel channel;
    bool ok = true;
    // Equal means both keys are present or neither is; exactly one of them must be there.
    if (c.contains("bone") == c.contains("part")) {
        ctx.Error("a channel names either a \"bone\" or a \"part\"");
        ok = false;
    } else {
        channel.isPart = c.contains("part");
        const char* key = channel.isPart ? "part" : "bone";
        std::string name;
        if (!ReadName(c, key, name, ctx)) {
            ok = false;
        } else {
            channel.target = channel.isPart ? data.FindPart(name) : data.FindBone(name);
            if (channel.target < 0) {
                LoadContext::Scope st(ctx, key);
                ctx.Error(std::string("no ") + key + " \"" + name + "\"");
                ok = false;
            }
        }
    }
    std::string property;
    if (!ReadName(c, "property", property, ctx)) {
        ok = false;
    } else {
        LoadContext::Scope sp(ctx, "property");
        auto found = std::find_if(std::begin(kProperties), std::end(kProperties),
                                  [&](const auto& p) { return p.first == property; });
        if (found == std::end(kProperties)) {
            ctx.Error("unknown property \"" + property +
                      "\" (position, rotation, scale, color, alpha, visible or look)");
            ok = false;
        } else {
            channel.property = found->second;
            bool boneProperty = channel.property == ChannelProperty::Position ||
                                channel.property == ChannelProperty::Rotation ||
                                channel.property == ChannelProperty::Scale;
            // Parts accept every property in the table, bones just the three that place them.
            if (!channel.isPart && !boneProperty) {
                ctx.Error("a bone has no \"" + property + "\" (only position, rotation and scale)");
                ok = false;
            }
        }
    }
    // The channel's curve is the default for each of its keys, and a key's third element replaces
    // it. Without either, keys are linear.
    KeyCurve curve = KeyCurve::Linear;
    Ease ease = Ease::Linear;
    if (c.contains("curve")) {
        LoadContext::Scope sc(ctx, "curve");
        ParseCurve(c["curve"], curve, ease, ctx);
    }
    if (!ok) return;  // the keys' values cannot be read without a known property
    // The target is a valid index here because a failed lookup cleared `ok`. The pointer stays
    // good while the keys are read, since the parts list no longer grows once animations are being
    // parsed.
    const SkeletonPart* part = channel.isPart ? &data.parts[channel.target] : nullptr;
    ParseKeys(c, channel, part, curve, ease, ctx);
    // A channel without keys must not be stored: ParseAnimation calls keys.back() on each channel,
    // which is undefined for an empty list.
    if (!channel.keys.empty()) animation.channels.push_back(std::move(channel));
}

void ParseEvents(const Json& a, SkeletonAnimationData& animation, LoadContext& ctx) {
    if (!a.contains("events")) return;
    LoadContext::Scope s(ctx, "events");
    const Json& events = a["events"];
    if (!events.is_array()) {
        ctx.Error("expected a list of events, found " + codec::TypeOf(events));
        return;
    }
    for (size_t i = 0; i < events.size(); ++i) {
        LoadContext::Scope si(ctx, i);
        const Json& e = events[i];
        if (!CheckObject(e, ctx, {"time", "name", "value"}, "an event")) continue;
        AnimationEvent event;
        ReadName(e, "name", event.name, ctx);
        if (!e.contains("time")) ctx.Error("missing \"time\"");
        ReadOptional(e, "time", event.time, ctx);
        ReadOptional(e, "value", event.value, ctx);
        // Needs the final duration, so ParseAnimation settles that first. Both ends count as
        // inside: with a duration of 1.5, an event at 1.5 is accepted and one at 1.6 is not.
        if (event.time < 0.0f || event.time > animation.duration) {
            LoadContext::Scope st(ctx, "time");
            ctx.Error("an event happens within the animation (0 to " +
                      std::to_string(animation.duration) + " s)");
        }
        animation.events.push_back(std::move(event));
    }
    // Events may be written in any order in the file. The stable sort puts them in time order and
    // keeps the file's order among events at the same time.
    std::stable_sort(
        animation.events.begin(), animation.events.end(),
        [](const AnimationEvent& x, const AnimationEvent& y) { return x.time < y.time; });
}

// Works in a fixed order: channels first, because the last key can supply the duration, then the
// duration, then the events, which are checked against it.
void ParseAnimation(const std::string& name, const Json& a, const SkeletonData& data,
                    SkeletonAnimationData& animation, LoadContext& ctx) {
    animation.name = name;
    if (!CheckObject(a, ctx, {"duration", "channels", "events"}, "an animation")) return;
    if (a.contains("channels")) {
        LoadContext::Scope s(ctx, "channels");
        const Json& channels = a["channels"];
        if (!channels.is_array()) {
            ctx.Error("expected a list of channels, found " + codec::TypeOf(channels));
        } else {
            for (size_t i = 0; i < channels.size(); ++i) {
                LoadContext::Scope si(ctx, i);
                ParseChannel(channels[i], data, animation, ctx);
            }
        }
    }
    float lastKey = 0.0f;
    // Looking at each channel's last key is enough because keys out of time order are already
    // errors.
    for (const auto& c : animation.channels) lastKey = std::max(lastKey, c.keys.back().time);
    if (a.contains("duration")) {
        LoadContext::Scope s(ctx, "duration");
        if (FieldCodec<float>::Read(a["duration"], animation.duration, ctx)) {
            // Written as a negated comparison so that NaN would fail too. A key exactly at the end
            // is allowed.
            if (!(animation.duration > 0.0f))
                ctx.Error("an animation lasts longer than 0 seconds");
            else if (lastKey > animation.duration)
                ctx.Error("a key at " + std::to_string(lastKey) + " s comes after the end");
        }
    } else {
        // With channels ending at 0.8 and 1.2 seconds the animation lasts 1.2. If there are no
        // channels, or the only keys are at 0, there is no length to take and the duration must be
        // given.
        animation.duration = lastKey;
        if (!(animation.duration > 0.0f))
            ctx.Error("missing \"duration\" (no key after 0 s to take it from)");
    }
    ParseEvents(a, animation, ctx);
}

void ParseAnimations(const Json& j, SkeletonData& data, LoadContext& ctx) {
    if (!j.contains("animations")) return;
    LoadContext::Scope s(ctx, "animations");
    const Json& animations = j["animations"];
    if (!animations.is_object()) {
        ctx.Error("expected an object from animation name to animation, found " +
                  codec::TypeOf(animations));
        return;
    }
    for (auto it = animations.begin(); it != animations.end(); ++it) {
        LoadContext::Scope sa(ctx, it.key());
        if (it.key().empty()) {
            ctx.Error("an animation needs a name");
            continue;
        }
        SkeletonAnimationData animation;
        ParseAnimation(it.key(), *it, data, animation, ctx);
        data.animations.push_back(std::move(animation));
    }
}

}  // namespace

// Runs the readers over one SkeletonData and hands it out only if none of them recorded an error,
// so callers never see a partly read character.
std::shared_ptr<const SkeletonData> ParseSkeleton(const Json& j, LoadContext& ctx) {
    // The context may already hold errors from earlier work, so success is judged by whether the
    // count grew: 2 before and 2 after is a success, 2 before and 3 after gives null.
    size_t errorsBefore = ctx.errors().size();
    auto data = std::make_shared<SkeletonData>();
    data->file = ctx.file();
    if (!CheckObject(j, ctx, {"format", "name", "bones", "parts", "animations"}, "a character"))
        return nullptr;
    // contains() guards the lookup, as operator[] on a const object must not be given a missing
    // key. A wrong format is recorded without stopping, so the other mistakes are listed too.
    if (!j.contains("format") || j["format"] != SkeletonData::kFormat) {
        LoadContext::Scope s(ctx, "format");
        ctx.Error(std::string("expected \"format\": \"") + SkeletonData::kFormat + "\"");
    }
    ReadOptional(j, "name", data->name, ctx);
    // These three calls depend on their order: parts look up bones by name, and channels look up
    // bones, parts and looks.
    ParseBones(j, *data, ctx);
    ParseParts(j, *data, ctx);
    ParseAnimations(j, *data, ctx);
    if (ctx.errors().size() != errorsBefore) return nullptr;
    return data;
}

}  // namespace eng
