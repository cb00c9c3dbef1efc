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
Future<Sprite> Load(const std::string& address);
void PreloadAll(const std::vector<ActiveBroadcastData>& broadcasts);

} // namespace Platform::Core::BroadcastBanners
