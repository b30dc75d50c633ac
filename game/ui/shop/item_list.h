// The skin shop's catalogue: one Item per thing on sale, in two lists (skins and coin packs).
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/registry.h"
#include "engine/render/sprite.h"

namespace pondra {

/// One thing the skin shop sells. A skin is owned once its unlock flag is stored.
struct Item {
    /// Position within its list; also the number the unlock flag and the skin are stored under.
    int id = 0;
    /// 0 = skin, 1 = coin pack.
    int type = 0;
    bool isFree = false;
    /// Unlocked by watching `totalAds` rewarded videos instead of paying coins.
    bool isAds = false;
    /// Sold as a store product whose id is `name`.
    bool isConsume = false;
    int price = 0;
    int totalAds = 0;
    eng::SpritePtr icon;
    eng::SpritePtr disableIcon;
    /// The caption (a localisation key when it starts with "/") and the product id.
    std::string name;
    bool operator==(const Item&) const = default;
};

class ItemList : public eng::Component {
  public:
    std::vector<Item> skinList;
    std::vector<Item> coinList;

    /// The list of a tab: 0 the skins, anything else the coin packs.
    const std::vector<Item>& Get(int type) const { return type == 0 ? skinList : coinList; }

    static void Reflect(eng::TypeBuilder<ItemList>& t);
};

}  // namespace pondra

/// An item in a template: {"id": 2, "price": 300, "icon": "emoji:🐼", "name": "/Shop/Skin3"};
/// absent fields keep their defaults, unknown ones are an error.
template <>
struct eng::FieldCodec<pondra::Item> {
    static constexpr const char* kKind = "item";
    static bool Read(const Json& j, pondra::Item& out, LoadContext& ctx);
    static Json Write(const pondra::Item& v);
    static void Remap(pondra::Item&, const RemapTable&) {}
};
