// Reading and writing the skin shop's catalogue.
#include "game/ui/shop/item_list.h"

#include <string_view>

#include "engine/core/load_context.h"

namespace pondra {

void ItemList::Reflect(eng::TypeBuilder<ItemList>& t) {
    t.Field("skinList", &ItemList::skinList).Field("coinList", &ItemList::coinList);
}

}  // namespace pondra

namespace eng {

namespace {
// On a mismatch the error is reported and out keeps its value, so a field with a bad entry stays
// at its default. Both 3.5 and "3" are refused, and so is 300.0, which JSON parsing stores as a
// float.
bool ReadInt(const Json& value, int& out, LoadContext& ctx, std::string_view key) {
    if (!value.is_number_integer())
        return ctx.Error("\"" + std::string(key) + "\" must be a whole number"), false;
    out = value.get<int>();
    return true;
}
bool ReadBool(const Json& value, bool& out, LoadContext& ctx, std::string_view key) {
    if (!value.is_boolean())
        return ctx.Error("\"" + std::string(key) + "\" must be true or false"), false;
    out = value.get<bool>();
    return true;
}
}  // namespace

bool FieldCodec<pondra::Item>::Read(const Json& j, pondra::Item& out, LoadContext& ctx) {
    if (!j.is_object())
        return ctx.Error("expected an item object, found " + codec::TypeOf(j)), false;
    // Starting from a fresh Item keeps values of an earlier read out of the fields this object
    // leaves out.
    out = pondra::Item{};
    // Each reader below stands to the left of "&& ok", so it runs even after an earlier failure,
    // and one pass reports every bad field. Written the other way round, the first error would
    // stop the reading of later ones.
    bool ok = true;
    for (const auto& [key, value] : j.items()) {
        LoadContext::Scope scope(ctx, key);
        if (key == "id")
            ok = ReadInt(value, out.id, ctx, key) && ok;
        else if (key == "type")
            ok = ReadInt(value, out.type, ctx, key) && ok;
        else if (key == "price")
            ok = ReadInt(value, out.price, ctx, key) && ok;
        else if (key == "totalAds")
            ok = ReadInt(value, out.totalAds, ctx, key) && ok;
        else if (key == "isFree")
            ok = ReadBool(value, out.isFree, ctx, key) && ok;
        else if (key == "isAds")
            ok = ReadBool(value, out.isAds, ctx, key) && ok;
        else if (key == "isConsume")
            ok = ReadBool(value, out.isConsume, ctx, key) && ok;
        else if (key == "icon")
            ok = FieldCodec<SpritePtr>::Read(value, out.icon, ctx) && ok;
        else if (key == "disableIcon")
            ok = FieldCodec<SpritePtr>::Read(value, out.disableIcon, ctx) && ok;
        else if (key == "name") {
            if (value.is_string())
                out.name = value.get<std::string>();
            else
                ok = (ctx.Error("\"name\" must be a text"), false);
        } else {
            // An unknown key fails the read. A misspelt "prise" would otherwise leave the price at
            // 0 without a word.
            ctx.Error("unknown item field \"" + key + "\"");
            ok = false;
        }
    }
    // These two checks wait until the loop is done because they judge final values and keys come
    // in no fixed order. A price of -50 must not pass: the tile pays with AddCoin(-price), which
    // would hand out 50 coins.
    if (out.price < 0) ok = (ctx.Error("a price cannot be negative"), false);
    // An item with just "isAds": true fails here, since totalAds is still at its default of 0.
    if (out.isAds && out.totalAds <= 0)
        ok = (ctx.Error("a video item needs \"totalAds\" of at least 1"), false);
    return ok;
}

// The plain fields are written even at their defaults. An icon is written only when set, and its
// missing key reads back as an empty picture.
Json FieldCodec<pondra::Item>::Write(const pondra::Item& v) {
    Json j = {{"id", v.id},
              {"type", v.type},
              {"isFree", v.isFree},
              {"isAds", v.isAds},
              {"isConsume", v.isConsume},
              {"price", v.price},
              {"totalAds", v.totalAds},
              {"name", v.name}};
    if (v.icon) j["icon"] = FieldCodec<SpritePtr>::Write(v.icon);
    if (v.disableIcon) j["disableIcon"] = FieldCodec<SpritePtr>::Write(v.disableIcon);
    return j;
}

}  // namespace eng
