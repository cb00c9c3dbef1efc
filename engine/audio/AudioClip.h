#pragma once

#include "engine/base/Result.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

/// A cheap handle to a sound; an empty one tests false. Nothing is decoded until a device plays it.
class AudioClip {
public:
    struct Data {
        std::string name;
        float length = 0;
        /// Gives the encoded bytes, on any thread.
        std::function<Result<std::string>()> read;
    };

    AudioClip() = default;
    explicit AudioClip(Data described);

    /// Music in an MP3, Ogg, WAV or AAC file, told by its content. The file is not needed afterwards. These two find
    /// the length, which can take some milliseconds, and may run on a worker.
    static Result<AudioClip> FromFile(const std::string& path);
    static Result<AudioClip> FromMemory(std::string name, std::string bytes);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip&) const = default;
    const std::string& Name() const;
    /// In seconds, at a pitch of 1.
    float Length() const { return data ? data->length : 0; }

private:
    friend class Playout;
    friend class SoundBuffers;
    std::shared_ptr<const Data> data;
};

} // namespace Engine
