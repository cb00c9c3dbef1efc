#pragma once

// The broadcasts' pictures: where they are, and one cache of them for the whole process.

#include "core/services/realtime/NotificationRecords.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Routine.h"

namespace Platform::Core::BroadcastBanners {

/// Always a web address, and a new one for each revision of the broadcast. Empty when it has no media.
std::string ResolveMediaUrl(const ActiveBroadcastData& broadcast);
bool IsVideoUrl(std::string_view address);

/// A download is shared by all who ask meanwhile and outlives them. One that fails gives an empty sprite, and is tried
/// again by the next to ask.
///
/// The cache keeps a picture's file, not its pixels: they are decoded when the sprite is first drawn (ahead, on a
/// worker, when frames go to a window), and let go of, on the GPU too, once nothing holds the sprite. Whatever shows a
/// banner lets go of it while no screen shows it, and a banner shown again is decoded again without a download.
Future<Sprite> Load(const std::string& address);
/// Downloads the pictures, and checks that each decodes, without keeping their pixels.
void PreloadAll(const std::vector<ActiveBroadcastData>& broadcasts);

} // namespace Platform::Core::BroadcastBanners
