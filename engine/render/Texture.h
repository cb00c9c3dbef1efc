#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>
#include <span>

namespace Engine {

/// `Alpha` is one byte a pixel, for glyph atlases and masks; it draws as white with that alpha.
enum class PixelFormat { Rgba, Alpha };

/// Pixels for drawing, shared by all that show them. They go to the GPU when first drawn, and the copy in memory is
/// dropped then. A texture may be made and released on any thread; `Update` belongs to the main thread.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Decoder = std::function<Result<Bitmap>()>;

    /// Art, with mipmaps so that it stays smooth when drawn small.
    static std::shared_ptr<Texture> Create(Bitmap bitmap);
    /// Art whose decoder runs once, when its pixels are first needed, and never if nothing rasterizes it.
    static std::shared_ptr<Texture> CreateDeferred(int width, int height, Decoder decoder);
    /// Deferred art whose decoder can run again: in a window the back end lets go of its pixels while no frame draws
    /// it, and decodes them anew when one does.
    static std::shared_ptr<Texture> CreateReloadable(int width, int height, Decoder decoder);
    /// Transparent and without mipmaps, to be filled with `Update`.
    static std::shared_ptr<Texture> CreateBlank(int width, int height, PixelFormat format = PixelFormat::Rgba);
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }

    /// Runs a deferred decoder now, on the calling thread. A loader does so on a worker when `Renderer::IsOnScreen()`,
    /// so that the first frame does not wait for it.
    void Decode();

    /// Replaces a rectangle, counted from the top left, with tightly packed rows in the texture's format (straight
    /// alpha). Throws when it does not fit.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    void Update(const Bitmap& bitmap, int x = 0, int y = 0) {
        Update(x, y, bitmap.width, bitmap.height, bitmap.pixels);
    }
    /// Replaces all its pixels with those of a bitmap of its size, taking them rather than copying, as a film does each
    /// frame.
    void UpdateWhole(Bitmap bitmap);
    /// The same with the pixels that `write` gives when a frame next draws the texture, on the main thread, and not at
    /// all if another update comes first: a film's frame is converted straight into what is uploaded, and no copy of it
    /// waits between frames.
    void UpdateWholeWhenDrawn(Decoder write);
    /// Runs what `UpdateWholeWhenDrawn` left to the back end.
    void WriteWaiting();
    /// Makes a blank texture taller, keeping its rows, with the new ones transparent: a page that fills from the top
    /// holds only what it has used. Coordinates that are fractions of its height change; its own pixels do not.
    void Grow(int taller);

    /// The back end's side of the texture.
    struct Storage;
    Storage& GetStorage() const { return *storage; }

private:
    Texture(int width, int height);
    /// Runs a deferred decoder, and keeps it from running again: what is written stays.
    void KeepWritten();

    int width;
    int height;
    std::unique_ptr<Storage> storage;
};

} // namespace Engine
