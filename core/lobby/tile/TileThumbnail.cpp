/*
 * Shows one tile's picture from GameThumbnailManager and keeps the black tile and caption in step
 * with it. SetUrl tries memory alone, Request asks for what is missing, and both end in Apply.
 * Awake ties the tile to the manager's two events, through which it gives up its sprite and later
 * gets it back.
 */
#include "core/lobby/tile/TileThumbnail.h"

#include "core/launch/Addresses.h"
#include "core/launch/media/GameThumbnailManager.h"
#include "core/services/PlatformLogger.h"

namespace Platform::Core {

std::string ThumbnailUrlOf(const PlatformGameData& game, bool useExpandedThumbnail) {
    return Trim(useExpandedThumbnail ? FirstNotEmpty({game.expandedThumbnail, game.thumbnail})
                                     : FirstNotEmpty({game.thumbnail, game.expandedThumbnail}));
}

// Only the path's ending counts, so "a.webm?x=1" is refused. An address that cannot be parsed
// passes as supported.
bool IsSupportedThumbnail(std::string_view url) {
    const auto parsed = Url::Parse(url);
    return !parsed || !(EndsWithIgnoreCase(parsed->path, ".avif") || EndsWithIgnoreCase(parsed->path, ".webm"));
}

void TileThumbnail::Awake() {
    // The flag is kept once set: a second event finds no sprite and would otherwise clear it, and
    // the picture would not come back.
    GameThumbnailManager::OnSetAside.Add(this, [this] {
        // Nothing draws the tile meanwhile, so it keeps its look without the picture.
        setAside = setAside || GetSprite();
        // Set directly, not through Apply, which would turn the tile black and show the caption.
        image->SetSprite(Sprite());
    });
    GameThumbnailManager::OnTakenBack.Add(this, [this] {
        if (!std::exchange(setAside, false)) return;
        Apply(GameThumbnailManager::GetSprite(url));
        // Does nothing if Apply found the picture in memory; otherwise it is loaded anew.
        Request();
    });
}

void TileThumbnail::SetUrl(std::string newUrl) {
    url = std::move(newUrl);
    Apply(GameThumbnailManager::GetSprite(url));
    if (GetSprite() || IsSupportedThumbnail(url)) return;
    PlatformLogger::LogWarning("GameTileItem", fmt::format("'{}' pictures cannot be shown; using the black fallback "
                                                           "thumbnail for {}",
                                                           ExtensionOf(url), WithoutQuery(url)));
}

void TileThumbnail::Request() {
    if (GetSprite() || url.empty() || !IsSupportedThumbnail(url)) return;
    // The address is copied because SetUrl may change it before the answer comes.
    const auto arrived = [this, requested = url](const Sprite& sprite) {
        if (EqualsIgnoreCase(requested, url)) Apply(sprite);
    };
    GameThumbnailManager::LoadThumbnail(url, this, arrived, true);
}

void TileThumbnail::SetInView(bool isInView) {
    if (std::exchange(inView, isInView) != isInView && isInView) GameThumbnailManager::DecodeAhead(GetSprite());
}

void TileThumbnail::Apply(const Sprite& sprite) {
    if (inView) GameThumbnailManager::DecodeAhead(sprite);
    image->SetSprite(sprite);
    image->SetColor(sprite ? Color::White : Color::Black);
    caption->SetActive(!sprite);
}

} // namespace Platform::Core
