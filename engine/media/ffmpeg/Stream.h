#pragma once

#include "engine/media/Decoders.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Engine::Ffmpeg {

template <class T, void (*free)(T**)> struct Freer {
    void operator()(T* pointer) const { free(&pointer); }
};
template <class T, void (*free)(T**)> using Owned = std::unique_ptr<T, Freer<T, free>>;
using Frame = Owned<AVFrame, av_frame_free>;

/// The decoded frames of the sound or the picture of a file in memory. The file is not trusted: only common containers
/// are read, and none of them can open another file or address.
class Stream {
public:
    static Result<std::unique_ptr<Stream>> Open(Encoded file, AVMediaType type);

    /// False at the end. Damaged packets are skipped.
    bool Next(AVFrame& frame);
    /// Adds up the packets, for containers that only estimate their length. It uses the stream up.
    double MeasureLength();
    /// Seconds from the start of the stream.
    double TimeOf(const AVFrame& frame) const;
    const AVCodecContext& Codec() const { return *codec; }

private:
    static void FreeInput(AVIOContext** input);
    static int ReadBytes(void* self, std::uint8_t* buffer, int size);
    static std::int64_t SeekBytes(void* self, std::int64_t offset, int whence);
    bool OpenContainer();
    bool OpenCodec(AVMediaType type);
    bool NextPacket();

    Encoded file;
    std::int64_t position = 0;
    Owned<AVIOContext, FreeInput> input;
    Owned<AVFormatContext, avformat_close_input> container;
    Owned<AVCodecContext, avcodec_free_context> codec;
    Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
    const AVStream* stream = nullptr;
    bool draining = false;
};

Result<std::unique_ptr<SoundReader>> OpenSound(Encoded file);
Result<std::unique_ptr<FilmReader>> OpenFilm(Encoded file);

} // namespace Engine::Ffmpeg
