#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_QOWE {

using namespace Kit;

/// The films of the free games, full screen over the game: 0 opens DrumOn, 1 comes with new sticky wilds, 2 opens
/// VelvetRogue ("video/0" to "video/2"). They are prepared when the game starts.
class FeatureVideos : public Component {
public:
    explicit FeatureVideos(Node& layer);

    void PreloadVideos();
    /// Ends when the film has played. One that cannot play (no such film, or one that fails) ends at once, as though
    /// it had played, so that the free games go on.
    Routine PlayVideo(int index);
    bool IsVideoPlaying() const { return isVideoPlaying; }

private:
    Ref<Node> screen;
    std::vector<Ref<VideoPlayer>> players;
    bool isVideoPlaying = false;
    bool videoEnded = false;
};

} // namespace Platform::Games::SL_QOWE
