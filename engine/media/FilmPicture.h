#pragma once

#include "engine/base/Object.h"
#include "engine/media/Film.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Turns the time of a film into a texture.
class FilmPicture : public Object {
public:
    /// With `ahead`, workers decode and the picture trails by a frame or so, from the frame at `from` on; each frame is
    /// converted to pixels as it is uploaded. Without, a frame is decoded only when something is rasterized, which for
    /// a driven client is almost never.
    explicit FilmPicture(Film film, bool ahead = Renderer::IsOnScreen(), double from = 0);

    /// Null until the first frame is decoded.
    Texture* At(double seconds);

private:
    struct Source;

    void DecodeOnWorker();
    void DecodeWhenDrawn();

    std::shared_ptr<Source> source;
    std::shared_ptr<Texture> texture;
    double askedFor = -1;
    bool decodesAhead;
    bool busy = false;
};

} // namespace Engine
