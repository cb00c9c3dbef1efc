#pragma once

#include "core/launch/catalogue/IGameCatalogueRepository.h"
#include "core/lobby/Flourish.h"
#include "core/lobby/tile/DownloadOverlay.h"
#include "core/lobby/tile/TapBeam.h"
#include "core/lobby/tile/TileThumbnail.h"

namespace Platform::Core {

/// The icon of a tile's type badge. It is more lenient than the catalogue's filters, and reads the type too.
std::string_view TypeBadgeOf(const PlatformGameData& game);

/// One game in the lobby, wherever it is shown. A tap launches the game, or fetches it when it is missing or out of
/// date. Tiles are recycled: what a tap began is finished for the game that was tapped, whatever the tile shows by
/// then. Its face, the node that takes the tap, is named "Tile_" and the game's slug.
class GameTileItem final : public Component {
public:
    struct Parts {
        Ref<Button> playButton;
        Ref<Toggle> favoriteToggle;
        Ref<Label> nameText;
        Ref<Image> gameTypeImage;
        Ref<Node> newBadgeObject;
        /// Shown while the game is neither on the device nor on its way.
        Ref<Node> notDownloadedBadge;
        Ref<TileThumbnail> thumbnail;
        Ref<DownloadOverlay> download;
        Ref<TapBeam> beam;
        Ref<Flourish> cardAnimation;
    };

    static constexpr Vec2 tallSize{400, 650};
    static constexpr Vec2 smallSize{400, 315};

    /// An empty tile. One that is higher than wide shows its game's expanded thumbnail.
    static GameTileItem& Create(Node& parent, std::string name, const Place& place);

    GameTileItem(Parts parts, bool useExpandedThumbnail)
        : parts(std::move(parts)), useExpandedThumbnail(useExpandedThumbnail) {}

    void SetData(GameEntry game);
    const GameEntry& GameData() const { return gameData; }
    bool IsDownloading() const;

    /// Only a tile in or near the viewport fetches its picture.
    void SetVisibleInViewport(bool isVisible);
    void RefreshThumbnail();
    const std::string& GetThumbnailUrl() const { return parts.thumbnail->GetUrl(); }

    /// Returns its length.
    float PlaySingleAnimationLoop() { return parts.cardAnimation->Play(); }
    void FreezeAnimations() { parts.cardAnimation->Freeze(); }
    void SetSkeletalMaskable(bool isMaskable) { parts.cardAnimation->SetMaskable(isMaskable); }

    Event<> OnDownloadStarted, OnDownloadCompleted, OnDownloadFailedEvent, OnGameLaunchStarted;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Shows(std::string_view slug) const { return gameData && EqualsIgnoreCase(gameData->slug, slug); }
    void ListenToDownloads();
    void RefreshDownloadState();
    void RefreshNotDownloadedBadge();
    void RefreshFavorite();

    void OnGameItemClicked();
    void LaunchOrDownload(const GameEntry& game);
    void Download(const PlatformGameData& game, std::string_view status);
    void Launch(const PlatformGameData& game);
    void OnFavoriteToggleChanged(bool isOn);

    Parts parts;
    GameEntry gameData;
    bool useExpandedThumbnail;
    bool isVisibleInViewport = false;
    bool isCheckingVersion = false;
};

} // namespace Platform::Core
