// The five in-app products: their ids, kinds, what the hint packs hold, the name a
// confirmation shows and the desktop store's price.
#pragma once

#include <array>
#include <string_view>

namespace pondra {

enum class ProductType { Consumable, NonConsumable };

struct ProductInfo {
    std::string_view id;
    ProductType type = ProductType::Consumable;
    /// Hints a pack adds (0 for remove-ads).
    int hints = 0;
    /// Localisation key of the product's name.
    std::string_view nameKey;
    std::string_view price;
};

inline constexpr std::string_view kRemoveAdsId = "pondra_remove_ads";

/// In the hub's order: index 0 is remove-ads, 1 to 4 the hint packs.
inline constexpr std::array<ProductInfo, 5> kProducts{{
    {"pondra_remove_ads", ProductType::NonConsumable, 0, "/Purchase/RemoveAdsName", "$2.99"},
    {"pondra_hint_pack1", ProductType::Consumable, 5, "/Purchase/Hints5Name", "$0.99"},
    {"pondra_hint_pack2", ProductType::Consumable, 10, "/Purchase/Hints10Name", "$1.99"},
    {"pondra_hint_pack3", ProductType::Consumable, 20, "/Purchase/Hints20Name", "$2.99"},
    {"pondra_hint_pack4", ProductType::Consumable, 40, "/Purchase/Hints40Name", "$4.99"},
}};

/// The product's index in kProducts, or -1.
inline int ProductIndex(std::string_view id) {
    for (size_t i = 0; i < kProducts.size(); ++i)
        if (kProducts[i].id == id) return static_cast<int>(i);
    return -1;
}

inline const ProductInfo* FindProduct(std::string_view id) {
    const int index = ProductIndex(id);
    return index < 0 ? nullptr : &kProducts[static_cast<size_t>(index)];
}

}  // namespace pondra
