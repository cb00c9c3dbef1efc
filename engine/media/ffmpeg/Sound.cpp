/*
 * Turns an audio stream into interleaved floats of one or two channels at the stream's own rate.
 * Read empties the samples left from the last converted frame, then decodes and converts another,
 * until the request is filled or the stream ends. Opening measures the length first.
 */
#include "engine/media/ffmpeg/Stream.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <vector>

namespace Engine::Ffmpeg {
namespace {

class Sound final : public SoundReader {
public:
    Sound(std::unique_ptr<Stream> opened, double seconds) : stream(std::move(opened)) {
        // Six channels are mixed down to 2; a count of 0 becomes 1.
        channels = std::clamp(stream->Codec().ch_layout.nb_channels, 1, 2);
        rate = stream->Codec().sample_rate;
        length = seconds;
    }

    std::size_t Read(std::span<float> samples) override {
        std::size_t filled = 0;
        while (filled < samples.size() && (!unread.empty() || ConvertNext())) {
            const std::size_t count = std::min(unread.size(), samples.size() - filled);
            std::copy_n(unread.begin(), count, samples.subspan(filled).begin());
            unread = unread.subspan(count);
            filled += count;
        }
        return filled;
    }

private:
    bool ConvertNext() {
        if (!stream->Next(*decoded)) return false;
        // Some files give only a number of channels; the resampler gets the usual layout for it.
        if (decoded->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&decoded->ch_layout, decoded->ch_layout.nb_channels);
        if (!Convert()) {
            // The stream has changed its form.
            swr_close(resampler.get());
            if (!Convert()) return false;
        }
        // Samples are counted per channel: 1024 in stereo are 2048 floats.
        unread = {reinterpret_cast<const float*>(converted->data[0]), std::size_t(converted->nb_samples * channels)};
        return true;
    }

    bool Convert() {
        // This wipes the frame's format along with its data, so the wanted form is set again each
        // time.
        av_frame_unref(converted.get());
        av_channel_layout_default(&converted->ch_layout, channels);
        converted->format = AV_SAMPLE_FMT_FLT;
        converted->sample_rate = rate;
        return swr_convert_frame(resampler.get(), converted.get(), decoded.get()) >= 0;
    }

    std::unique_ptr<Stream> stream;
    Owned<SwrContext, swr_free> resampler{swr_alloc()};
    Frame decoded{av_frame_alloc()};
    Frame converted{av_frame_alloc()};
    // Points into the converted frame, so the next conversion may come only once this is empty.
    std::span<const float> unread;
};

} // namespace

Result<std::unique_ptr<SoundReader>> OpenSound(Encoded file) {
    // Measuring runs this stream to its end, so the sound gets another one over the same bytes.
    auto measured = Stream::Open(file, AVMEDIA_TYPE_AUDIO);
    if (!measured) return Failure{measured.Error()};
    const double length = (*measured)->MeasureLength();
    if (length <= 0 || (*measured)->Codec().sample_rate <= 0) return Failure{"The sound is empty."};
    return std::unique_ptr<SoundReader>(std::make_unique<Sound>(*Stream::Open(file, AVMEDIA_TYPE_AUDIO), length));
}

} // namespace Engine::Ffmpeg
