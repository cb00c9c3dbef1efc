#include "core/launch/bundles/LoadedBundles.h"

namespace Platform::Core::LoadedBundles {
namespace {

std::map<std::string, std::shared_ptr<Bundle>> bundles;
std::shared_ptr<Bundle> activeBundle;

} // namespace

std::shared_ptr<Bundle> Find(std::string_view slug) {
    const auto entry = bundles.find(ToLower(slug));
    return entry == bundles.end() ? nullptr : entry->second;
}

void Keep(std::string_view slug, std::shared_ptr<Bundle> bundle) { bundles[ToLower(slug)] = std::move(bundle); }

void UnloadCachedBundle(std::string_view slug) {
    const std::shared_ptr<Bundle> bundle = Find(slug);
    if (!bundle || bundle == activeBundle) return;
    bundle->Unload();
    bundles.erase(ToLower(slug));
}

void SetActiveBundle(std::shared_ptr<Bundle> bundle) { activeBundle = std::move(bundle); }

void ReleaseActiveBundle() {
    // Not unloaded by force: after a forced exit the game's scene still draws from it, and frees it when it goes.
    std::erase_if(bundles, [](const auto& entry) { return entry.second == activeBundle; });
    activeBundle = nullptr;
}

void Clear() {
    bundles.clear();
    activeBundle = nullptr;
}

} // namespace Platform::Core::LoadedBundles
