#include "core/launch/catalogue/GameCatalogueRepository.h"

#include "core/services/ServicesTest.h"

namespace Platform::Core {
namespace {

std::string Slugs(const GameList& games) {
    std::string slugs;
    for (const GameEntry& game : games) slugs += game->slug;
    return slugs;
}

using Catalogue = ServicesTest;

TEST_F(Catalogue, KeepsThePlayableGamesInOrderAndThroughAFailedFetch) {
    SignIn();
    Server("arrange", {"catalogue", *Json::Parse(R"([
        {"slug": "a", "order": 1, "category": "SLOT", "status": "ACTIVE"},
        {"slug": "b", "order": 6, "category": "Keno", "is_favorite": true},
        {"slug": "c", "order": 5, "category": "pvp"},
        {"slug": "d", "order": 4, "category": ""},
        {"slug": "e", "order": 3, "category": "fish", "isFavourite": true},
        {"slug": "f", "order": 2, "category": "Lottery"},
        {"slug": "x", "order": 9, "enabled": false},
        {"slug": "y", "order": 9, "status": "inactive"}])")});
    GameCatalogueRepository catalogue;
    Texts heard;
    catalogue.OnCatalogueUpdated.Add(root, [&] { heard.push_back("updated"); });
    const auto fetch = [&] {
        heard.clear();
        catalogue.FetchCatalogue(
            root, [&](const GameList& games) { heard.push_back(Slugs(games)); },
            [&](const ApiError& error) { heard.push_back(error.message); });
        EXPECT_TRUE(Until([&] { return !heard.empty(); }));
        return heard;
    };
    EXPECT_EQ(fetch(), (Texts{"bcdefa", "updated"}));
    Server("fault", {"GET /games/platform-games", Json{{"refuse", "Down"}}});
    EXPECT_EQ(fetch(), Texts{"Down"});

    EXPECT_EQ(Slugs(catalogue.SpecialZoneGames()), "bcdef");
    EXPECT_EQ(Slugs(catalogue.HotGames()), "bcde");
    EXPECT_TRUE(catalogue.IsGameInSpecialSection("F"));
    EXPECT_FALSE(catalogue.IsGameInSpecialSection("a"));
    using enum GameCategoryFilter;
    const std::pair<GameCategoryFilter, const char*> tabs[] = {
        {All, "bcdefa"}, {Slots, "a"}, {Favorites, "be"}, {Keno, "b"}, {Fish, "e"}, {Lottery, "f"}, {Other, "cd"}};
    for (const auto& [tab, slugs] : tabs) EXPECT_EQ(Slugs(catalogue.GetFilteredGames(tab)), slugs);
}

TEST_F(Catalogue, KeepsNothingOfAPlayerWhoHasSignedOut) {
    SignIn();
    Server("arrange", {"catalogue", *Json::Parse(R"([{"slug": "a", "is_favorite": true}, {"slug": "b"}])")});
    GameCatalogueRepository catalogue;
    Texts heard;
    const auto fetch = [&] {
        heard.clear();
        catalogue.FetchCatalogue(
            root, [&](const GameList& games) { heard.push_back(Slugs(games)); },
            [&](const ApiError& error) { heard.push_back(error.message); });
    };
    fetch();
    EXPECT_TRUE(Until([&] { return !heard.empty(); }));
    EXPECT_EQ(Slugs(catalogue.GetFilteredGames(GameCategoryFilter::Favorites)), "a");

    session->Clear();
    EXPECT_FALSE(catalogue.IsLoaded());
    for (const GameList* list :
         {&catalogue.AllGames(), &catalogue.SpecialZoneGames(), &catalogue.HotGames(), &catalogue.VipGames()})
        EXPECT_TRUE(list->empty());

    // An answer asked for by the last player comes after they have gone.
    SignIn();
    fetch();
    session->Clear();
    EXPECT_TRUE(Until([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, Texts{"The session has ended."});
    SignIn();
    EXPECT_FALSE(catalogue.IsLoaded());
    EXPECT_TRUE(catalogue.AllGames().empty());
}

} // namespace
} // namespace Platform::Core
