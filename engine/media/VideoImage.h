#pragma once

#include "engine/media/VideoPlayer.h"
#include "engine/render/Image.h"

namespace Engine {

/// Draws what a video player is showing, and nothing while that shows nothing.
///
///     node.Add<VideoImage>(node.Add<VideoPlayer>(Assets::GetFilm("intro")));
class VideoImage : public Graphic {
public:
    static constexpr bool copyable = true;

    explicit VideoImage(Ref<VideoPlayer> shown = nullptr, Fit how = Fit::Cover) : player(std::move(shown)), fit(how) {}

    void Draw(MeshBuilder& mesh) override;

    /// It may be anywhere, also in another scene.
    Ref<VideoPlayer> player;
    /// `Tile` stretches.
    Fit fit;
};

} // namespace Engine
