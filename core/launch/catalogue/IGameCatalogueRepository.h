#pragma once

#include "core/services/api/GameRecords.h"

namespace Platform::Core {

/// The lobby's category tabs.
enum class GameCategoryFilter { All, Slots, Favorites, Keno, Fish, Lottery, Other };

/// Entries are shared with the tiles that show them, so a favourite set on a tile is seen by the filters.
using GameEntry = std::shared_ptr<PlatformGameData>;
using GameList = std::vector<GameEntry>;

/// The games on offer, highest `order` first. The lists are the repository's own, and change with the next fetch.
class IGameCatalogueRepository {
public:
    virtual const GameList& AllGames() const = 0;
    virtual const GameList& SpecialZoneGames() const = 0;
    virtual const GameList& HotGames() const = 0;
    virtual const GameList& VipGames() const = 0;
    virtual bool IsLoaded() const = 0;

    /// One of the callbacks runs, unless `owner` is gone by then. A failure leaves the lists as they were; a sign-out
    /// empties them.
    virtual void FetchCatalogue(Owner owner, std::function<void(const GameList&)> onSuccess,
                                std::function<void(const ApiError&)> onError, bool filterOnlyActive = true) = 0;
    virtual GameList GetFilteredGames(GameCategoryFilter filter) const = 0;
    virtual bool ShouldShowGameInFilter(const PlatformGameData& game, GameCategoryFilter filter) const = 0;
    virtual bool IsGameInSpecialSection(std::string_view slug) const = 0;
    /// Takes a list as if it had been fetched.
    virtual void SetTestGames(const std::vector<PlatformGameData>& games, bool filterOnlyActive = true) = 0;

    Event<GameList> OnCatalogueUpdated;

protected:
    ~IGameCatalogueRepository() = default;
};

} // namespace Platform::Core
