// The localisation table as the world's text source.
#include "game/services/localization_source.h"

#include "engine/core/world.h"
#include "engine/core/world_system.h"

namespace pondra {
namespace {
/// Keeps the table alive exactly as long as the world.
class LocalizationHolder final : public eng::WorldSystem {
  public:
    explicit LocalizationHolder(std::filesystem::path folder) : source(std::move(folder)) {}
    LocalizationSource source;
};
}  // namespace

LocalizationSource::LocalizationSource(std::filesystem::path folder) : table_(std::move(folder)) {
    // The listener holds this object's address, so the source must stay where it was built; the
    // holder keeps it in place. Each call from the table raises the revision, which lets readers
    // notice that their texts are stale.
    table_.AddListener([this] { ++revision_; });
}

LocalizationSource& LocalizationSource::Install(eng::World& world, std::filesystem::path folder) {
    // A second Install returns the existing source and ignores the new folder.
    if (auto* holder = world.GetSystem<LocalizationHolder>()) return holder->source;
    auto& holder = world.AddSystem<LocalizationHolder>(std::move(folder));
    // Registered under both types: TextOf asks for the interface, while Of asks for the concrete
    // class.
    world.ProvideService<eng::ITextSource>(&holder.source);
    world.ProvideService<LocalizationSource>(&holder.source);
    return holder.source;
}

LocalizationSource* LocalizationSource::Of(const eng::World& world) {
    return world.GetService<LocalizationSource>();
}

bool LocalizationSource::SetLanguage(std::string_view code) {
    return table_.SetLanguage(code);
}

std::string LocalizationSource::Lookup(std::string_view key) const {
    return table_.Get(key);
}

std::string TextOf(const eng::World& world, std::string_view key) {
    if (const eng::ITextSource* source = world.GetService<eng::ITextSource>())
        return source->Lookup(key);
    return std::string(key);
}

}  // namespace pondra
