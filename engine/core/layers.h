// The 32 named object layers and the collision matrix between them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class Layers {
  public:
    static constexpr int kCount = 32;
    Layers();

    /// -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    void SetName(int layer, std::string name);
    /// A mask with the bits of the named layers; unknown names are ignored.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    bool Collide(int a, int b) const;
    void SetCollide(int a, int b, bool collide);
    uint32_t CollisionMask(int layer) const;

  private:
    std::array<std::string, kCount> names_;
    std::array<uint32_t, kCount> matrix_{};
};

}  // namespace eng
