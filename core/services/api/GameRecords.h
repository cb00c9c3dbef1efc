#pragma once

// The catalogue, and what it takes to launch a game.

#include "core/services/api/ApiResponse.h"

namespace Platform::Core {

/// A game that is announced but not yet open.
struct SealedConfigData {
    std::string openAt;
    std::string message;
};
RECORD(SealedConfigData, openAt, message)

struct PlatformGameData {
    std::string id;
    std::string _id;
    std::string name;
    std::string description;
    /// The key of launch, bundle and cache.
    std::string slug;
    std::string thumbnail;
    std::string expandedThumbnail;
    /// The lobby section, in any case: "HOT", "VIP", "SPECIAL".
    std::string type;
    /// The family, in any case: "Slot", "Fish", "Keno", "Lottery", "Other", "PVP".
    std::string category;
    std::string tag;
    std::string status;
    /// Takes a large tile.
    bool expand = false;
    std::optional<SealedConfigData> sealedConfig;
    bool enabled = false;
    std::string activeParsheetName;
    /// Highest first.
    int order = 0;
    bool favourite = false;
    bool isFavoriteField = false;
    bool isFavouriteField = false;
    bool is_favorite = false;

    /// Servers report it under any of four keys.
    bool IsFavorite() const { return favourite || isFavoriteField || isFavouriteField || is_favorite; }
    void SetFavorite(bool on) { favourite = isFavoriteField = isFavouriteField = is_favorite = on; }
};
RECORD(PlatformGameData, id, _id, name, description, slug, thumbnail, expandedThumbnail, type, category, tag, status,
       expand, sealedConfig, enabled, activeParsheetName, order, favourite, isFavoriteField, isFavouriteField,
       is_favorite)
RECORD_KEY(PlatformGameData, isFavoriteField, "isFavorite")
RECORD_KEY(PlatformGameData, isFavouriteField, "isFavourite")

struct GamePlayData {
    /// The launch address: its query holds `url`, the game server, and `token`, the game token.
    std::string token;
    std::string androidUrl;
    std::string iosUrl;
    std::string webglUrl;
    /// When present, the game runs as a web page.
    std::string iframeUrl;
};
RECORD(GamePlayData, token, androidUrl, iosUrl, webglUrl, iframeUrl)

/// The "version.json" beside a game's bundle.
struct GameVersionData {
    std::string version;
};
RECORD(GameVersionData, version)

using FavoriteGameResponse = ApiDataResponse<Json>;

} // namespace Platform::Core
