#include "engine/media/ffmpeg/Stream.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <mutex>

namespace Engine::Ffmpeg {
namespace {

/// What the scaler's rows are aligned to, and what a frame's buffer holds past its last row.
constexpr int vectorBytes = 64;
constexpr std::size_t slackBytes = 16 + vectorBytes - 1;

/// The scaler that a film's frames share, kept between them for its tables.
struct Scaler {
    ~Scaler() { sws_freeContext(context); }

    std::mutex converting;
    SwsContext* context = nullptr;
};

class Picture final : public FilmFrame {
public:
    Picture(Frame decoded, std::shared_ptr<Scaler> scaler) : decoded(std::move(decoded)), scaler(std::move(scaler)) {}

    Result<Bitmap> Convert(int outWidth, int outHeight) const override {
        const std::lock_guard lock(scaler->converting);
        const AVFrame& shown = *decoded;
        SwsContext*& context = scaler->context;
        context = sws_getCachedContext(context, shown.width, shown.height, AVPixelFormat(shown.format), outWidth,
                                       outHeight, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!context) return Failure{"The video's pixels are of an unknown kind."};
        const int* matrix = sws_getCoefficients(shown.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
        sws_setColorspaceDetails(context, matrix, shown.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, 1 << 16,
                                 1 << 16);

        Bitmap bitmap;
        bitmap.width = outWidth;
        bitmap.height = outHeight;
        const int rowSize = outWidth * 4;
        const std::size_t size = std::size_t(rowSize) * std::size_t(outHeight);
        // The scaler works in whole vectors. Rows that are whole vectors already are written where they are uploaded
        // from, with the slack past the last row that a frame's buffer has; others get padded rows of their own.
        if (rowSize % vectorBytes == 0) {
            bitmap.pixels.resize(size + slackBytes);
            std::uint8_t* rows[4] = {bitmap.pixels.data()};
            const int rowSizes[4] = {rowSize};
            sws_scale(context, shown.data, shown.linesize, 0, shown.height, rows, rowSizes);
            bitmap.pixels.resize(size);
        } else {
            const Frame rgba{av_frame_alloc()};
            rgba->format = AV_PIX_FMT_RGBA;
            rgba->width = outWidth;
            rgba->height = outHeight;
            if (av_frame_get_buffer(rgba.get(), vectorBytes) < 0) return Failure{"The video is too large."};
            sws_scale(context, shown.data, shown.linesize, 0, shown.height, rgba->data, rgba->linesize);
            bitmap.pixels.resize(size);
            for (int y = 0; y < outHeight; ++y)
                std::copy_n(rgba->data[0] + y * rgba->linesize[0], rowSize, bitmap.pixels.data() + y * rowSize);
        }
        return bitmap;
    }

private:
    const Frame decoded;
    const std::shared_ptr<Scaler> scaler;
};

class Video final : public FilmReader {
public:
    Video(Encoded encoded, Stream& probed) : file(std::move(encoded)) {
        width = probed.Codec().width;
        height = probed.Codec().height;
        length = probed.MeasureLength();
    }

    Result<std::shared_ptr<const FilmFrame>> DecodedAt(double seconds) override {
        bool changed = false;
        if (!stream || seconds < askedFor) {
            if (!Rewind()) return Failure{"The video has no readable frame."};
            changed = true;
        }
        askedFor = seconds;
        for (; hasNext && stream->TimeOf(*next) <= seconds; hasNext = stream->Next(*next)) {
            std::swap(shown, next);
            changed = true;
        }
        if (!changed) return std::shared_ptr<const FilmFrame>();
        // The frame goes with the picture, and the decoder has its buffer back once that is converted and gone.
        Frame given{av_frame_alloc()};
        av_frame_move_ref(given.get(), shown.get());
        return std::shared_ptr<const FilmFrame>(std::make_shared<const Picture>(std::move(given), scaler));
    }

private:
    bool Rewind() {
        // The frames of the pass before go back to their decoder before the next decoder takes any.
        av_frame_unref(next.get());
        stream.reset();
        auto opened = Stream::Open(file, AVMEDIA_TYPE_VIDEO);
        if (!opened || !(*opened)->Next(*shown)) return false;
        stream = *std::move(opened);
        hasNext = stream->Next(*next);
        return true;
    }

    Encoded file;
    std::unique_ptr<Stream> stream;
    Frame shown{av_frame_alloc()};
    Frame next{av_frame_alloc()};
    bool hasNext = false;
    double askedFor = 0;
    std::shared_ptr<Scaler> scaler = std::make_shared<Scaler>();
};

} // namespace

Result<std::unique_ptr<FilmReader>> OpenFilm(Encoded file) {
    const auto probed = Stream::Open(file, AVMEDIA_TYPE_VIDEO);
    if (!probed) return Failure{probed.Error()};
    std::unique_ptr<FilmReader> video = std::make_unique<Video>(std::move(file), **probed);
    if (video->length <= 0 || video->width <= 0 || video->height <= 0) return Failure{"The video is empty."};
    if (std::max(video->width, video->height) > 4096) return Failure{"The video is too large."};
    return video;
}

} // namespace Engine::Ffmpeg
