#pragma once

#include "core/launch/catalogue/IGameCatalogueRepository.h"

namespace Platform::Core {

/// The lists hold the signed-in player's favourites, so a sign-out empties them, and an answer asked for before it
/// fails with the ended session.
class GameCatalogueRepository final : public Object, public IGameCatalogueRepository {
public:
    /// The shared one, which lives for the process.
    static Ref<GameCatalogueRepository> Instance();

    GameCatalogueRepository();

    static bool HasCategory(const PlatformGameData& game, std::string_view category);
    static bool IsSlotGame(const PlatformGameData& game) { return HasCategory(game, "Slot"); }
    static bool IsFishGame(const PlatformGameData& game) { return HasCategory(game, "Fish"); }
    static bool IsKenoGame(const PlatformGameData& game) { return HasCategory(game, "Keno"); }
    static bool IsLotteryGame(const PlatformGameData& game) { return HasCategory(game, "Lottery"); }
    /// "Other", "PVP", and whatever has no tab of its own.
    static bool IsOtherGame(const PlatformGameData& game);
    static bool IsFavoriteGame(const PlatformGameData& game) { return game.IsFavorite(); }

    const GameList& AllGames() const override { return allGames; }
    const GameList& SpecialZoneGames() const override { return specialZoneGames; }
    const GameList& HotGames() const override { return hotGames; }
    const GameList& VipGames() const override { return vipGames; }
    bool IsLoaded() const override { return isLoaded; }

    void FetchCatalogue(Owner owner, std::function<void(const GameList&)> onSuccess,
                        std::function<void(const ApiError&)> onError, bool filterOnlyActive = true) override;
    GameList GetFilteredGames(GameCategoryFilter filter) const override;
    bool ShouldShowGameInFilter(const PlatformGameData& game, GameCategoryFilter filter) const override;
    bool IsGameInSpecialSection(std::string_view slug) const override;
    void SetTestGames(const std::vector<PlatformGameData>& games, bool filterOnlyActive = true) override;

private:
    void ProcessAndStoreGames(const std::vector<PlatformGameData>& games, bool filterOnlyActive);
    void Forget();
    GameList Leading(std::size_t count) const;

    GameList allGames;
    GameList specialZoneGames;
    GameList hotGames;
    GameList vipGames;
    bool isLoaded = false;
};

} // namespace Platform::Core
