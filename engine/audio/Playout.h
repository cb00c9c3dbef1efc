#pragma once

#include "engine/audio/Channel.h"
#include "engine/media/Decoders.h"

#include <map>
#include <vector>

namespace Engine {

/// Short sounds, decoded whole at their first use and kept on the device for as long as their clip exists.
class SoundBuffers {
public:
    ~SoundBuffers();
    Result<unsigned> Of(const AudioClip& clip);

private:
    std::map<std::weak_ptr<const AudioClip::Data>, unsigned, std::owner_less<>> buffers;
};

/// A channel on the device: one OpenAL source, and for a long sound the stream that feeds it.
class Playout {
public:
    explicit Playout(std::shared_ptr<Channel> wanted) : channel(std::move(wanted)) {}
    Playout(const Playout&) = delete;
    ~Playout();

    Result<> Start(SoundBuffers& shortSounds);
    /// Follows the channel and keeps the stream fed. False once there is nothing more to hear.
    bool Pump();

private:
    Result<> StartStream();
    void Feed(unsigned buffer);
    int Query(int parameter) const;

    std::shared_ptr<Channel> channel;
    unsigned source = 0;
    Encoded file;
    std::unique_ptr<SoundReader> stream;
    std::vector<unsigned> streamBuffers;
    std::vector<float> samples;
};

} // namespace Engine
