#include "engine/media/ffmpeg/Stream.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace Engine::Ffmpeg {
namespace {

class Video final : public FilmReader {
public:
    Video(Encoded encoded, Stream& probed) : file(std::move(encoded)) {
        width = probed.Codec().width;
        height = probed.Codec().height;
        length = probed.MeasureLength();
    }
    ~Video() override { sws_freeContext(scaler); }

    Result<Bitmap> FrameAt(double seconds, int outWidth, int outHeight) override {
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
        return changed ? Convert(outWidth, outHeight) : Bitmap();
    }

private:
    bool Rewind() {
        stream.reset();
        auto opened = Stream::Open(file, AVMEDIA_TYPE_VIDEO);
        if (!opened || !(*opened)->Next(*shown)) return false;
        stream = *std::move(opened);
        hasNext = stream->Next(*next);
        return true;
    }

    Result<Bitmap> Convert(int outWidth, int outHeight) {
        scaler = sws_getCachedContext(scaler, shown->width, shown->height, AVPixelFormat(shown->format), outWidth,
                                      outHeight, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return Failure{"The video's pixels are of an unknown kind."};
        const int* matrix = sws_getCoefficients(shown->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
        sws_setColorspaceDetails(scaler, matrix, shown->color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, 1 << 16,
                                 1 << 16);

        // The scaler works in whole vectors, so it gets padded rows of its own to write to.
        const Frame rgba{av_frame_alloc()};
        rgba->format = AV_PIX_FMT_RGBA;
        rgba->width = outWidth;
        rgba->height = outHeight;
        if (av_frame_get_buffer(rgba.get(), 64) < 0) return Failure{"The video is too large."};
        sws_scale(scaler, shown->data, shown->linesize, 0, shown->height, rgba->data, rgba->linesize);

        Bitmap bitmap;
        bitmap.width = outWidth;
        bitmap.height = outHeight;
        bitmap.pixels.resize(std::size_t(outWidth * outHeight * 4));
        for (int y = 0; y < outHeight; ++y)
            std::copy_n(rgba->data[0] + y * rgba->linesize[0], outWidth * 4, bitmap.pixels.data() + y * outWidth * 4);
        return bitmap;
    }

    Encoded file;
    std::unique_ptr<Stream> stream;
    Frame shown{av_frame_alloc()};
    Frame next{av_frame_alloc()};
    bool hasNext = false;
    double askedFor = 0;
    SwsContext* scaler = nullptr;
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
