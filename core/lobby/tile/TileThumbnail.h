#pragma once

#include "core/services/api/GameRecords.h"
#include "engine/Engine.h"

namespace Platform::Core {

/// The address of the wanted form, else of the other; empty when the game has neither.
std::string ThumbnailUrlOf(const PlatformGameData& game, bool useExpandedThumbnail);
/// False for ".avif" and ".webm", which are never requested.
bool IsSupportedThumbnail(std::string_view url);

/// A tile's picture. Pictures carry their game's title, so the tile is black, with the caption, while it has none.
/// While a game runs, the picture is let go of, and shown again as the lobby returns.
class TileThumbnail final : public Component {
public:
    TileThumbnail(Image& image, Node& caption) : image(image), caption(caption) { Apply({}); }

    void Awake() override;

    /// Shows the picture if it is in memory. One that arrives for an earlier address is ignored.
    void SetUrl(std::string newUrl);
    /// Fetches it, ahead of other pictures, unless it shows already.
    void Request();
    /// A tile out of the viewport keeps its picture without decoding it ahead: it is decoded as the tile comes into
    /// view, or when it is drawn.
    void SetInView(bool isInView);

    const std::string& GetUrl() const { return url; }
    const Sprite& GetSprite() const { return image->GetSprite(); }

private:
    void Apply(const Sprite& sprite);

    Ref<Image> image;
    Ref<Node> caption;
    std::string url;
    /// Whether the picture was let go of while the lobby is set aside, to be shown again when it returns.
    bool setAside = false;
    bool inView = true;
};

} // namespace Platform::Core
