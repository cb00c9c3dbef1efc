/*
 * Reads a file held in memory through FFmpeg, from container to packets to decoded frames. FFmpeg
 * fetches the bytes through two callbacks that share one position. Open sets up the container and
 * then the decoder for the best stream of the wanted type. Next and MeasureLength both use up the
 * same packets, so a stream serves one or the other.
 */
#include "engine/media/ffmpeg/Stream.h"

#include <algorithm>

namespace Engine::Ffmpeg {
namespace {

constexpr int bufferSize = 32 << 10;
// Limits the area and not the sides, so an upright 2304 by 4096 fits too.
constexpr std::int64_t maxPixels = 4096 * 2304;

} // namespace

Result<std::unique_ptr<Stream>> Stream::Open(Encoded file, AVMediaType type) {
    auto opened = std::make_unique<Stream>();
    opened->file = std::move(file);
    if (!opened->OpenContainer()) return Failure{"The file is damaged or of an unknown kind."};
    if (!opened->OpenCodec(type)) return Failure{"The file holds nothing that can be played."};
    return opened;
}

bool Stream::OpenContainer() {
    auto* buffer = static_cast<unsigned char*>(av_malloc(bufferSize));
    // The callbacks get this object's address, so it must not move while the input lives.
    input.reset(avio_alloc_context(buffer, bufferSize, 0, this, ReadBytes, nullptr, SeekBytes));

    AVFormatContext* opening = avformat_alloc_context();
    opening->pb = input.get();
    // FFmpeg frees these strings with the context, so they must be its own allocations.
    opening->format_whitelist = av_strdup("mov,aac,mp3,ogg,wav,flac,matroska");
    opening->protocol_whitelist = av_strdup("none");
    // A failed opening frees the context itself, so the container takes it over only after
    // success.
    if (avformat_open_input(&opening, nullptr, nullptr, nullptr) < 0) return false;
    container.reset(opening);
    return avformat_find_stream_info(opening, nullptr) >= 0;
}

bool Stream::OpenCodec(AVMediaType type) {
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(container.get(), type, -1, -1, &decoder, 0);
    if (index < 0) return false;
    stream = container->streams[index];

    codec.reset(avcodec_alloc_context3(decoder));
    if (avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0) return false;
    codec->pkt_timebase = stream->time_base;
    codec->max_pixels = maxPixels;
    return avcodec_open2(codec.get(), decoder, nullptr) >= 0;
}

// Passes over packets of other streams. At the end the packet is left empty.
bool Stream::NextPacket() {
    do {
        av_packet_unref(packet.get());
        if (av_read_frame(container.get(), packet.get()) < 0) return false;
    } while (packet->stream_index != stream->index);
    return true;
}

// Takes frames the decoder has ready before feeding it more. After the last packet a null one
// makes it give up the frames it held back, and only when those run out does this return false.
bool Stream::Next(AVFrame& frame) {
    while (avcodec_receive_frame(codec.get(), &frame) < 0) {
        if (draining) return false;
        draining = !NextPacket();
        avcodec_send_packet(codec.get(), draining ? nullptr : packet.get());
    }
    return true;
}

// Adds up packet durations without decoding: 24000 ticks of 1/48000 are 0.5 seconds. Packets
// marked for discarding are not played and do not count. If no packet has a duration, the
// container's own is used, in microseconds.
double Stream::MeasureLength() {
    double ticks = 0;
    while (NextPacket())
        if (!(packet->flags & AV_PKT_FLAG_DISCARD)) ticks += double(packet->duration);
    const bool untimed = ticks <= 0 && container->duration > 0;
    return untimed ? double(container->duration) / AV_TIME_BASE : ticks * av_q2d(stream->time_base);
}

// Counts from the stream's start: with ticks of a millisecond and a start of 1000, a stamp of 1500
// gives 0.5. A frame without a stamp gives 0.
double Stream::TimeOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
    const double start = stream->start_time == AV_NOPTS_VALUE ? 0 : double(stream->start_time);
    return (double(frame.best_effort_timestamp) - start) * av_q2d(stream->time_base);
}

void Stream::FreeInput(AVIOContext** input) {
    // FFmpeg may have replaced the buffer it was given, so the context's present one is freed, and
    // before the context.
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

int Stream::ReadBytes(void* self, std::uint8_t* buffer, int size) {
    Stream& stream = *static_cast<Stream*>(self);
    // The copy throws if the position lies past the end; seeking keeps it from 0 to the size. At
    // the size nothing is copied, which is reported as the end.
    const std::size_t copied =
        stream.file->copy(reinterpret_cast<char*>(buffer), std::size_t(size), std::size_t(stream.position));
    stream.position += std::int64_t(copied);
    return copied > 0 ? int(copied) : AVERROR_EOF;
}

std::int64_t Stream::SeekBytes(void* self, std::int64_t offset, int whence) {
    Stream& stream = *static_cast<Stream*>(self);
    const auto size = std::int64_t(stream.file->size());
    // A question about the size, which must not move the position.
    if (whence & AVSEEK_SIZE) return size;
    const std::int64_t base = whence == SEEK_CUR ? stream.position : whence == SEEK_END ? size : 0;
    // Compares without adding, so a huge offset cannot overflow. With 100 bytes and position 40, a
    // relative seek may go from -40 to 60.
    if (offset < -base || offset > size - base) return AVERROR(EINVAL);
    return stream.position = base + offset;
}

} // namespace Engine::Ffmpeg
