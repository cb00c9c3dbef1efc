#pragma once

#include "engine/base/Result.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <span>
#include <string>

namespace Engine {

/// An encoded file in memory, shared by its readers.
using Encoded = std::shared_ptr<const std::string>;

/// Reads a sound once from start to end, on one thread at a time.
class SoundReader {
public:
    virtual ~SoundReader() = default;
    /// Fills `samples`, interleaved, and gives their number: fewer than fit only at the end.
    virtual std::size_t Read(std::span<float> samples) = 0;

    /// 1 or 2.
    int channels = 0;
    int rate = 0;
    double length = 0;
};

/// A decoded frame of a film, in the decoder's own pixels until it is converted.
class FilmFrame {
public:
    virtual ~FilmFrame() = default;
    /// At the given size, on one thread at a time.
    virtual Result<Bitmap> Convert(int outWidth, int outHeight) const = 0;
};

/// Reads a video, on one thread at a time. Going forward is cheap; going back starts over.
class FilmReader {
public:
    virtual ~FilmReader() = default;
    /// The frame that shows at that time; null when it is the one given last. It can be converted on another thread
    /// while the reader goes on.
    virtual Result<std::shared_ptr<const FilmFrame>> DecodedAt(double seconds) = 0;

    int width = 0;
    int height = 0;
    double length = 0;
};

/// What the "media" module offers. It links to FFmpeg and not to the engine.
class Decoders {
public:
    /// Loads the module at first use, on any thread.
    static Result<const Decoders*> Load();

    virtual Result<std::unique_ptr<SoundReader>> OpenSound(Encoded file) const = 0;
    virtual Result<std::unique_ptr<FilmReader>> OpenFilm(Encoded file) const = 0;

protected:
    ~Decoders() = default;
};

Result<std::unique_ptr<FilmReader>> OpenFilm(Encoded file);

} // namespace Engine
