/*
 * Binds a recyclable tile to one game at a time and carries out its taps. SetData fills the face,
 * and while the tile is enabled the download manager's events keep the veil and the badge in step.
 * Those events carry a slug, which Shows compares with the present game. A tap runs through
 * LaunchOrDownload to either Launch or Download, with the tapped game passed along, since gameData
 * may have changed by the time an answer comes. Favourites travel between tiles through an event
 * shared by the whole file.
 */
#include "core/lobby/tile/GameTileItem.h"

#include "core/launch/GameLauncherManager.h"
#include "core/launch/bundles/GameBundleCache.h"
#include "core/launch/bundles/GameDownloadManager.h"
#include "core/launch/media/GameThumbnailManager.h"
#include "core/lobby/LobbyController.h"
#include "core/services/Services.h"
#include "core/ui/loading/LoadingOverlayView.h"

namespace Platform::Core {
namespace {

constexpr std::string_view tag = "GameTileItem";
constexpr std::string_view downloading = "Downloading...";
constexpr std::string_view queued = "Queued";

/// A game can be on several tiles at once, and moves from tile to tile.
Event<> onFavoritesChanged;

// The game is changed before the event is raised, because the listening tiles read the state back
// from it in RefreshFavorite.
void SetFavorite(PlatformGameData& game, bool isFavorite) {
    game.SetFavorite(isFavorite);
    onFavoritesChanged.Raise();
}

template <class... Args> void Note(fmt::format_string<Args...> text, Args&&... args) {
    PlatformLogger::Log(tag, fmt::format(text, std::forward<Args>(args)...));
}

} // namespace

// The order of the tests settles overlaps: a game of category "fish" and type "slot" gets the
// cherry, since the slot test comes first. Whatever matches nothing gets the dice.
std::string_view TypeBadgeOf(const PlatformGameData& game) {
    const std::string category = ToLower(game.category);
    const std::string type = ToLower(game.type);
    if (category == "pvp") return "icon/swords";
    if (category == "slot" || type == "slot") return "icon/cherry";
    if (category == "fh" || category == "fish" || category == "fishing") return "icon/fish";
    if (category == "lottery" || type == "lottery") return "icon/ticket";
    return "icon/dices";
}

void GameTileItem::Awake() {
    parts.playButton->onClick.Add(this, &GameTileItem::OnGameItemClicked);
    parts.favoriteToggle->onValueChanged.Add(this, &GameTileItem::OnFavoriteToggleChanged);
    // This listener stays while the tile is disabled, unlike the download listeners, which come
    // and go with OnEnable and OnDisable.
    onFavoritesChanged.Add(this, &GameTileItem::RefreshFavorite);
}

void GameTileItem::OnEnable() {
    ListenToDownloads();
    RefreshFavorite();
    // Downloads may have started or ended while the tile was disabled and not listening, so the
    // state is read afresh.
    RefreshDownloadState();
    if (isVisibleInViewport) RefreshThumbnail();
}

void GameTileItem::OnDisable() {
    // This list must match ListenToDownloads, which adds its handlers again at the next enabling.
    GameDownloadManager::OnDownloadStartedEvent.RemoveAll(this);
    GameDownloadManager::OnDownloadProgressChangedEvent.RemoveAll(this);
    GameDownloadManager::OnDownloadCompletedEvent.RemoveAll(this);
    GameDownloadManager::OnDownloadFailedEvent.RemoveAll(this);
    GameDownloadManager::OnQueueChangedEvent.RemoveAll(this);
}

void GameTileItem::SetData(GameEntry game) {
    // The game must not be null, as the lines below read it at once. It is stored first because
    // the refresh methods work from gameData.
    gameData = std::move(game);
    parts.playButton->GetNode().SetName("Tile_" + gameData->slug);
    parts.nameText->SetText(gameData->name.empty() ? gameData->description : gameData->name);
    parts.gameTypeImage->SetSprite(TypeBadgeOf(*gameData));
    parts.newBadgeObject->SetActive(EqualsIgnoreCase(gameData->tag, "new"));
    // The new URL has to be in place before RefreshThumbnail requests the picture at the end.
    parts.thumbnail->SetUrl(ThumbnailUrlOf(*gameData, useExpandedThumbnail));
    RefreshFavorite();
    RefreshDownloadState();
    if (isVisibleInViewport) RefreshThumbnail();
}

void GameTileItem::SetVisibleInViewport(bool isVisible) {
    parts.thumbnail->SetInView(isVisible);
    // The thumbnail is told each time, but the rest runs only on a change: a second call with true
    // ends here.
    if (std::exchange(isVisibleInViewport, isVisible) == isVisible) return;
    if (isVisible) RefreshThumbnail();
    else FreezeAnimations();
}

void GameTileItem::RefreshThumbnail() {
    // An inactive tile skips the request; OnEnable makes it later if the tile is still marked
    // visible.
    if (GetNode().IsActive()) parts.thumbnail->Request();
}

void GameTileItem::RefreshFavorite() {
    // With a notification, showing the state would count as a toggle by the player and send a
    // request to the server.
    if (gameData) parts.favoriteToggle->SetOnWithoutNotify(gameData->IsFavorite());
}

bool GameTileItem::IsDownloading() const {
    const auto downloads = GameDownloadManager::Instance();
    return downloads && gameData && downloads->IsDownloading(gameData->slug);
}

void GameTileItem::RefreshDownloadState() {
    const auto downloads = GameDownloadManager::Instance();
    // IsDownloading is true only when both the manager and the game exist, so both can be
    // dereferenced here.
    if (IsDownloading()) parts.download->Show(downloading, downloads->GetProgress(gameData->slug));
    else if (downloads && gameData && downloads->IsQueued(gameData->slug)) parts.download->Show(queued);
    else parts.download->Hide();
    // Comes last, because the badge depends on whether the veil is shown.
    RefreshNotDownloadedBadge();
}

void GameTileItem::RefreshNotDownloadedBadge() {
    const auto downloads = GameDownloadManager::Instance();
    // The veil's own active flag stands for "on its way", so this must run after each Show or
    // Hide. IsActiveSelf keeps the answer independent of whether the tile's parents are active.
    const bool isMissing = downloads && gameData && !gameData->slug.empty() &&
                           !parts.download->GetNode().IsActiveSelf() && !downloads->IsOnDevice(gameData->slug);
    parts.notDownloadedBadge->SetActive(isMissing);
}

void GameTileItem::ListenToDownloads() {
    GameDownloadManager::OnDownloadStartedEvent.Add(this, [this](const std::string& slug) {
        if (!Shows(slug)) return;
        // Without a percentage the bar starts at 0.
        parts.download->Show(downloading);
        RefreshNotDownloadedBadge();
        OnDownloadStarted.Raise();
    });
    GameDownloadManager::OnDownloadProgressChangedEvent.Add(this, [this](const std::string& slug, float percent) {
        if (!Shows(slug)) return;
        parts.download->Show(downloading, percent);
        RefreshNotDownloadedBadge();
    });
    GameDownloadManager::OnQueueChangedEvent.Add(this, [this](const std::string& slug) {
        if (Shows(slug)) parts.download->Show(queued);
        RefreshNotDownloadedBadge();
    });
    // Builds the handler for both endings of a download. The captured reference is to one of this
    // tile's own events, not to a local, so it stays valid after this method returns.
    const auto endWith = [this](const Event<>& outcome) {
        return [this, &outcome](const std::string& slug, const std::string&) {
            if (!Shows(slug)) return;
            parts.download->Hide();
            RefreshNotDownloadedBadge();
            outcome.Raise();
        };
    };
    GameDownloadManager::OnDownloadCompletedEvent.Add(this, endWith(OnDownloadCompleted));
    GameDownloadManager::OnDownloadFailedEvent.Add(this, endWith(OnDownloadFailedEvent));
}

// The beam shows that the tap was taken, while the game answers it at once: a player never waits for its lap. What
// the tap asks for guards itself against a second tap.
void GameTileItem::OnGameItemClicked() {
    parts.beam->PlayBorderBeam({});
    LaunchOrDownload(gameData);
}

// Repeated taps are stopped by three tests: the game is downloading, it is queued, or this tile
// still awaits a version answer. After that a missing bundle is fetched without a version check,
// and an installed one is launched or updated according to the answer.
void GameTileItem::LaunchOrDownload(const GameEntry& game) {
    if (!game || game->slug.empty())
        return PlatformLogger::LogWarning(tag, "Cannot launch game: GameData or slug is null/empty.");
    const auto downloads = GameDownloadManager::Instance();
    if (downloads->IsDownloading(game->slug))
        return Note("Download already in progress for '{}'. Ignoring click.", game->name);
    if (downloads->IsQueued(game->slug))
        return Note("Game '{}' is already in the download queue. Ignoring click.", game->name);
    if (isCheckingVersion) return Note("Already checking version for '{}'.", game->name);

    Note("Game item clicked for '{}' (Slug: {})", game->name, game->slug);
    if (!GameBundleCache::HasBundle(game->slug)) {
        Note("[Condition 1] Bundle for '{}' not installed. Showing download icon and starting download.", game->slug);
        return Download(*game, downloading);
    }
    isCheckingVersion = true;
    // The lambda holds its own copy of the game entry, so SetData can give the tile another game
    // meanwhile. Only the flag decides what follows; the accompanying text is not used.
    downloads->CheckGameVersion(game->slug, this, [this, game](bool isMismatched, const std::string&) {
        isCheckingVersion = false;
        if (!isMismatched) return Launch(*game);
        Note("[Condition 2] Version mismatch detected for '{}'. Showing downloading icon and starting update.",
             game->slug);
        Download(*game, "Updating...");
    });
}

void GameTileItem::Download(const PlatformGameData& game, std::string_view status) {
    const auto downloads = GameDownloadManager::Instance();
    // If the tile has moved on to another game, its face and listeners are left alone, but the
    // download is still enqueued.
    if (Shows(game.slug)) {
        // Read before the enqueue below, so that it tells whether another download was already
        // running.
        parts.download->Show(downloads->CurrentDownloadingGameName().empty() ? status : queued);
        RefreshNotDownloadedBadge();
        OnDownloadStarted.Raise();
    }
    downloads->EnqueueDownload(game.slug, game.name);
}

void GameTileItem::Launch(const PlatformGameData& game) {
    Note("[Condition 3] Version is up-to-date for '{}'. Direct launching game.", game.slug);
    if (Shows(game.slug)) OnGameLaunchStarted.Raise();
    // The card is handed over before the launch begins, with the picture chosen by the same rule
    // as in SetData.
    if (const auto overlay = LoadingOverlayView::Instance())
        overlay->SetGameCard(GameThumbnailManager::GetSprite(ThumbnailUrlOf(game, useExpandedThumbnail)), game.name);
    GameLauncherManager::Instance()->LaunchGameBySlug(game.slug, game.name, {}, "playground");
}

void GameTileItem::OnFavoriteToggleChanged(bool isOn) {
    // Keeps the toggled game for the refusal handler, which may run after the tile was given
    // another one.
    const GameEntry game = gameData;
    const std::string id = FirstNotEmpty({game->id, game->_id});
    if (id.empty()) return PlatformLogger::LogWarning(tag, "Game ID is null or empty. Cannot update favorite status.");
    // The mark shows at once on the tiles with this game, ahead of the server's answer.
    SetFavorite(*game, isOn);
    const std::string userId = UserSession::Instance()->UserId();
    // Without a user the mark stays as set, and no request is made.
    if (userId.empty()) {
        return PlatformLogger::LogWarning(
            tag, "User is not logged in or UserId is null/empty. Cannot update favorite status on server.");
    }
    const auto accepted = [id, isOn] {
        Note("Favorite game status updated successfully for '{}' (isFavorite: {}).", id, isOn);
        if (const auto lobby = LobbyController::Instance()) lobby->RefreshCurrentCategoryFilter();
    };
    const auto refused = [game, id, isOn](const ApiError& error) {
        PlatformLogger::LogError(tag,
                                 fmt::format("Failed to update favorite game status for '{}': {}", id, error.message));
        // Puts the previous state back and raises the event again, so that other tiles follow.
        SetFavorite(*game, !isOn);
    };
    ApiManager::Instance()->ToggleFavoriteGame(userId, id, isOn).Then(this, accepted, refused);
}

} // namespace Platform::Core
