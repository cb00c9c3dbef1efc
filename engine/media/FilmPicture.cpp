#include "engine/media/FilmPicture.h"

#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/media/Decoders.h"

namespace Engine {

/// Belongs to whoever is decoding: one worker at a time, or else the main thread.
struct FilmPicture::Source {
    Result<std::shared_ptr<const FilmFrame>> Decode() {
        if (!reader) {
            Result<std::string> file = film.GetData()->read();
            if (!file) return Failure{file.Error()};
            auto opened = OpenFilm(std::make_shared<const std::string>(*std::move(file)));
            if (!opened) return Failure{opened.Error()};
            reader = *std::move(opened);
        }
        return reader->DecodedAt(time);
    }
    Result<Bitmap> DecodeAndConvert() {
        Result<std::shared_ptr<const FilmFrame>> decoded = Decode();
        if (!decoded) return Failure{decoded.Error()};
        const Film::Data& data = *film.GetData();
        return *decoded ? (*decoded)->Convert(data.width, data.height) : Bitmap();
    }

    Film film;
    std::unique_ptr<FilmReader> reader = {};
    double time = 0;
    /// For deferred textures: the frame last decoded, and whether the current texture has taken one.
    Bitmap frame = {};
    bool taken = true;
};

FilmPicture::FilmPicture(Film film, bool ahead, double from)
    : source(std::make_shared<Source>(std::move(film))), decodesAhead(ahead) {
    if (decodesAhead) At(from);
}

Texture* FilmPicture::At(double seconds) {
    if (seconds != askedFor && !busy) {
        askedFor = seconds;
        source->time = seconds;
        if (decodesAhead) DecodeOnWorker();
        else DecodeWhenDrawn();
    }
    return texture.get();
}

void FilmPicture::DecodeOnWorker() {
    busy = true;
    Workers::Run(
        this, [source = source] { return source->Decode(); },
        [this](Result<std::shared_ptr<const FilmFrame>> frame) {
            // After a failure it stays busy, and so keeps the picture that it has.
            if (!frame) return Log::Error("[VideoPlayer] {}: {}", source->film.GetData()->name, frame.Error());
            busy = false;
            if (!*frame) return;
            const Film::Data& data = *source->film.GetData();
            if (!texture) texture = Texture::CreateBlank(data.width, data.height);
            // Converted at the upload, on the main thread, while the worker may decode the next. It holds the frame
            // alone: a film that rests lets go of its decoder even while a texture that shows it waits to be drawn.
            texture->UpdateWholeWhenDrawn([decoded = *std::move(frame), width = data.width, height = data.height] {
                return decoded->Convert(width, height);
            });
        });
}

void FilmPicture::DecodeWhenDrawn() {
    // A texture that nothing has rasterized yet will show whatever the time is by then.
    if (!std::exchange(source->taken, false)) return;
    const Film::Data& data = *source->film.GetData();
    texture = Texture::CreateDeferred(data.width, data.height, [source = source]() -> Result<Bitmap> {
        source->taken = true;
        Result<Bitmap> frame = source->DecodeAndConvert();
        if (!frame) return frame;
        if (!frame->IsEmpty()) source->frame = *std::move(frame);
        return source->frame;
    });
}

} // namespace Engine
