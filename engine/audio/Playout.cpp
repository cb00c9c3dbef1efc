/*
 * Plays each channel through an OpenAL source of its own. Start takes one of two paths by the
 * clip's length: a short clip uses a whole decoded buffer shared through SoundBuffers, a longer
 * one a reader whose output rotates through a few small buffers. Pump, called again and again
 * after a successful Start, copies the channel's settings to the source, refills played buffers
 * and issues the actual play and pause commands.
 */
#include "engine/audio/Playout.h"

#include "engine/audio/OpenSound.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace Engine {
namespace {

/// Longer sounds are streamed.
constexpr float maxShortSeconds = 4;
constexpr int streamBufferCount = 4;
constexpr double streamBufferSeconds = 0.125;

// Whole frames are counted before multiplying by the channels, so a frame is never split: 0.125 s
// of stereo at 44100 Hz is 5512 frames, 11024 samples. The clamp keeps at least one frame and
// bounds the allocation.
std::size_t SampleCount(const SoundReader& sound, double seconds) {
    constexpr double maxFrames = 1 << 21;
    return std::size_t(std::clamp(seconds * sound.rate, 1.0, maxFrames)) * std::size_t(sound.channels);
}

void Fill(ALuint buffer, const SoundReader& sound, std::span<const float> samples) {
    alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 ALsizei(samples.size_bytes()), sound.rate);
}

Result<Encoded> ReadFile(const AudioClip::Data& clip) {
    Result<std::string> bytes = clip.read();
    if (!bytes) return Failure{bytes.Error()};
    return std::make_shared<const std::string>(*std::move(bytes));
}

} // namespace

SoundBuffers::~SoundBuffers() {
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

Result<unsigned> SoundBuffers::Of(const AudioClip& clip) {
    std::erase_if(buffers, [](const auto& entry) {
        const bool unused = entry.first.expired();
        if (unused) alDeleteBuffers(1, &entry.second);
        return unused;
    });
    if (const auto found = buffers.find(clip.data); found != buffers.end()) return found->second;

    const Result<Encoded> file = ReadFile(*clip.data);
    if (!file) return Failure{file.Error()};
    const auto opened = OpenSound(*file);
    if (!opened) return Failure{opened.Error()};
    SoundReader& sound = **opened;
    // The extra tenth of a second leaves room for a sound slightly longer than its stated length;
    // the resize then trims to what was really read.
    std::vector<float> samples(SampleCount(sound, std::min<double>(sound.length, maxShortSeconds) + 0.1));
    samples.resize(sound.Read(samples));
    if (samples.empty()) return Failure{"The sound is empty."};

    // The entry is made only after decoding succeeded, so a failed clip is tried again at the next
    // call.
    ALuint& buffer = buffers[clip.data];
    alGenBuffers(1, &buffer);
    Fill(buffer, sound, samples);
    return buffer;
}

Playout::~Playout() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still attached to a
    // source.
    if (source) alDeleteSources(1, &source);
    alDeleteBuffers(ALsizei(streamBuffers.size()), streamBuffers.data());
}

Result<> Playout::Start(SoundBuffers& shortSounds) {
    alGenSources(1, &source);
    if (!source) return Failure{"Too many sounds play at once."};
    if (channel->clip.Length() > maxShortSeconds) return StartStream();

    const Result<unsigned> buffer = shortSounds.Of(channel->clip);
    if (!buffer) return Failure{buffer.Error()};
    alSourcei(source, AL_BUFFER, ALint(*buffer));
    alSourcef(source, AL_SEC_OFFSET, float(channel->startAt));
    return {};
}

Result<> Playout::StartStream() {
    const Result<Encoded> read = ReadFile(*channel->clip.data);
    if (!read) return Failure{read.Error()};
    file = *read;
    auto opened = OpenSound(file);
    if (!opened) return Failure{opened.Error()};
    stream = *std::move(opened);

    samples.resize(SampleCount(*stream, streamBufferSeconds));
    // Skips by decoding into the scratch samples and discarding them. One second of 44.1 kHz
    // stereo is 88200 samples: eight reads of 11024, one of 8, then an empty read ends the loop.
    auto toSkip = std::size_t(channel->startAt * stream->rate) * std::size_t(stream->channels);
    while (const std::size_t skipped = stream->Read(std::span(samples).first(std::min(toSkip, samples.size()))))
        toSkip -= skipped;

    streamBuffers.resize(streamBufferCount);
    alGenBuffers(streamBufferCount, streamBuffers.data());
    for (const ALuint buffer : streamBuffers) Feed(buffer);
    return {};
}

void Playout::Feed(unsigned buffer) {
    if (channel->over) return;
    std::size_t count = stream->Read(samples);
    // A short read means the end. A looping sound reopens the kept file and fills the rest of the
    // same buffer, so the seam has no gap.
    if (count < samples.size() && channel->loop) {
        if (auto again = OpenSound(file)) stream = *std::move(again);
        count += stream->Read(std::span(samples).subspan(count));
    }
    // With nothing left the buffer stays out of the queue, which therefore shrinks until Pump
    // finds it empty.
    if (count == 0) return;
    Fill(buffer, *stream, std::span(samples).first(count));
    alSourceQueueBuffers(source, 1, &buffer);
}

bool Playout::Pump() {
    if (channel->stopped) return false;
    alSourcef(source, AL_GAIN, channel->gain);
    alSourcef(source, AL_PITCH, channel->pitch);

    // Asked before feeding: a stream that ran dry has stopped, and only fresh buffers may start it again.
    const int state = Query(AL_SOURCE_STATE);
    if (stream) {
        for (int done = Query(AL_BUFFERS_PROCESSED); done > 0; --done) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            Feed(buffer);
        }
        // The queue decides here, not the state, since a stream that merely ran dry is also
        // stopped.
        if (Query(AL_BUFFERS_QUEUED) == 0) return false;
    } else {
        if (state == AL_STOPPED) return false;
        // Once the channel is over, looping is turned off and the current pass plays to its end.
        alSourcei(source, AL_LOOPING, channel->loop && !channel->over);
    }

    const bool paused = channel->paused;
    if (paused && state == AL_PLAYING) alSourcePause(source);
    if (!paused && state != AL_PLAYING) alSourcePlay(source);
    return true;
}

int Playout::Query(int parameter) const {
    ALint value = 0;
    alGetSourcei(source, parameter, &value);
    return value;
}

} // namespace Engine
