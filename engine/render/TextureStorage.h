#pragma once

#include "engine/render/TexelCoverage.h"
#include "engine/render/Texture.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

/// A texture's pixels on their way to the back end, and its handle there.
struct Texture::Storage {
    /// Premultiplied rows that wait to be uploaded.
    struct Patch {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<std::uint8_t> pixels;
        /// 0 is the full size; each further mipmap level halves it. A texture whose waiting patches hold no smaller
        /// level has them made by the back end.
        int level = 0;
    };

    /// Smaller levels would mix neighbours on an atlas page.
    static constexpr int maxMipLevels = 4;
    /// Of a mipmapped texture of this size, the full size included.
    static int MipLevels(int width, int height);

    /// The handles of the textures that were released since the last call.
    static std::vector<unsigned> TakeReleasedHandles();
    /// Whether some wait for the back end to let go of them.
    static bool HasReleasedHandles();
    /// Visits, under a lock, each texture made by `CreateReloadable` that still exists; it must not be released from
    /// the visit.
    static void ForEachReloadable(const std::function<void(Texture&)>& visit);
    /// How many textures exist, for leak checks.
    static int LiveCount();
    /// What the back end holds for all textures, mipmaps included.
    static std::size_t UploadedBytes();
    /// Counts what the back end has allocated for this texture, until it is released.
    void CountUploaded(std::size_t bytes);

    int BytesPerPixel() const { return format == PixelFormat::Alpha ? 1 : 4; }

    /// Lets go of the pixels of a reloadable texture, in memory and in the back end, so that they are decoded anew when
    /// it is next drawn. False when it holds none, cannot be decoded again, or is being decoded on another thread.
    bool Unload();

    PixelFormat format = PixelFormat::Rgba;
    bool mipmapped = false;
    Decoder decoder;
    /// Held while the decoder runs.
    std::mutex decoding;
    bool decoded = false;
    /// Its decoder is kept, to run again after `Unload`.
    bool reloadable = false;
    bool listed = false;
    /// For the back end, on its own clock: when a frame last drew it, or when it was first found holding pixels that
    /// no frame had drawn; 0 when it got its pixels since the back end last looked.
    std::atomic<double> seen = 0;
    std::vector<Patch> patches;
    /// Of `UpdateWholeWhenDrawn`, until the back end runs it.
    Decoder waiting;
    /// 0 until the back end has it.
    unsigned handle = 0;
    /// Of the back end's copy, the full size included.
    int levels = 0;
    /// Of the back end's copy: less than the texture's after `Grow`, until the back end makes its copy taller.
    int allocatedHeight = 0;
    /// For the back end, on its own clock: when a frame last drew it smaller than its size, or when its levels were
    /// made. A reloadable picture that is drawn only at its size or larger for a while lets go of its smaller levels,
    /// and is decoded anew, with them, when a frame draws it smaller.
    double levelsNeededAt = 0;
    /// Changes whenever the back end's pixels change: a frame that shows the same textures at the same versions, with
    /// the same quads, looks the same.
    std::uint64_t version = 0;
    /// For the back end: every pixel of its copy is known to be fully opaque, as those of a film's frame or a
    /// photograph are, so that what it draws over hides what lies under it.
    bool opaque = false;
    /// For the back end: where its copy's full size may hold pixels that are not wholly clear.
    Render::TexelCoverage coverage;
    std::size_t uploadedBytes = 0;
};

} // namespace Engine
