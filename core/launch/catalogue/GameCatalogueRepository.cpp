#include "core/launch/catalogue/GameCatalogueRepository.h"

#include "core/services/api/ApiManager.h"
#include "core/services/auth/UserSession.h"

namespace Platform::Core {
namespace {

constexpr std::size_t SpecialZoneSize = 5;
constexpr std::size_t SectionSize = 4;

bool IsPlayable(const PlatformGameData& game) { return game.enabled && EqualsIgnoreCase(game.status, "active"); }

} // namespace

Ref<GameCatalogueRepository> GameCatalogueRepository::Instance() {
    static GameCatalogueRepository shared;
    return shared;
}

GameCatalogueRepository::GameCatalogueRepository() {
    UserSession::OnSignedOut.Add(this, &GameCatalogueRepository::Forget);
}

void GameCatalogueRepository::Forget() {
    allGames.clear();
    specialZoneGames.clear();
    hotGames.clear();
    vipGames.clear();
    isLoaded = false;
}

bool GameCatalogueRepository::HasCategory(const PlatformGameData& game, std::string_view category) {
    return EqualsIgnoreCase(game.category, category);
}

bool GameCatalogueRepository::IsOtherGame(const PlatformGameData& game) {
    return !IsSlotGame(game) && !IsFishGame(game) && !IsKenoGame(game) && !IsLotteryGame(game);
}

void GameCatalogueRepository::FetchCatalogue(Owner owner, std::function<void(const GameList&)> onSuccess,
                                             std::function<void(const ApiError&)> onError, bool filterOnlyActive) {
    const auto failed = [owner, onError](const ApiError& error) {
        if (owner && onError) onError(error);
    };
    const Ref<ApiManager> api = ApiManager::Instance();
    if (!api) return failed({.message = "ApiManager instance is null."});

    const auto fetched = [=, this](const std::optional<std::vector<PlatformGameData>>& games) {
        ProcessAndStoreGames(games.value_or(std::vector<PlatformGameData>()), filterOnlyActive);
        if (owner && onSuccess) onSuccess(allGames);
        OnCatalogueUpdated.Raise(allGames);
    };
    api->GetPlatformGames().Then(this, fetched, failed);
}

void GameCatalogueRepository::SetTestGames(const std::vector<PlatformGameData>& games, bool filterOnlyActive) {
    ProcessAndStoreGames(games, filterOnlyActive);
    OnCatalogueUpdated.Raise(allGames);
}

void GameCatalogueRepository::ProcessAndStoreGames(const std::vector<PlatformGameData>& games, bool filterOnlyActive) {
    allGames.clear();
    for (const PlatformGameData& game : games) {
        if (!filterOnlyActive || IsPlayable(game)) allGames.push_back(std::make_shared<PlatformGameData>(game));
    }
    std::ranges::sort(allGames, std::greater(), &PlatformGameData::order);
    specialZoneGames = Leading(SpecialZoneSize);
    hotGames = Leading(SectionSize);
    vipGames = Leading(SectionSize);
    isLoaded = true;
}

GameList GameCatalogueRepository::Leading(std::size_t count) const {
    return {allGames.begin(), allGames.begin() + std::ptrdiff_t(std::min(count, allGames.size()))};
}

GameList GameCatalogueRepository::GetFilteredGames(GameCategoryFilter filter) const {
    GameList shown = allGames;
    std::erase_if(shown, [&](const GameEntry& game) { return !ShouldShowGameInFilter(*game, filter); });
    return shown;
}

bool GameCatalogueRepository::ShouldShowGameInFilter(const PlatformGameData& game, GameCategoryFilter filter) const {
    switch (filter) {
    case GameCategoryFilter::Slots: return IsSlotGame(game);
    case GameCategoryFilter::Favorites: return IsFavoriteGame(game);
    case GameCategoryFilter::Keno: return IsKenoGame(game);
    case GameCategoryFilter::Fish: return IsFishGame(game);
    case GameCategoryFilter::Lottery: return IsLotteryGame(game);
    case GameCategoryFilter::Other: return IsOtherGame(game);
    case GameCategoryFilter::All: break;
    }
    return true;
}

bool GameCatalogueRepository::IsGameInSpecialSection(std::string_view slug) const {
    // The other two sections lie inside the special zone.
    const auto hasSlug = [&](const GameEntry& game) { return EqualsIgnoreCase(game->slug, slug); };
    return !slug.empty() && std::ranges::any_of(specialZoneGames, hasSlug);
}

} // namespace Platform::Core
