/*
 * Builds clip handles that share one immutable description, from a file or from bytes in memory.
 * FromFile reads the file and hands its bytes to FromMemory, named by the file's stem.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OpenSound.h"
#include "engine/os/Files.h"

namespace Engine {

AudioClip::AudioClip(Data described) : data(std::make_shared<const Data>(std::move(described))) {}

Result<AudioClip> AudioClip::FromFile(const std::string& path) {
    Result<std::string> bytes = Files::Read(path);
    if (!bytes) return Failure{bytes.Error()};
    return FromMemory(Files::Path(path).stem(), *std::move(bytes));
}

Result<AudioClip> AudioClip::FromMemory(std::string name, std::string bytes) {
    const Encoded file = std::make_shared<const std::string>(std::move(bytes));
    // Opened only to reject what cannot be decoded and to learn the length; the reader is dropped
    // on return.
    const Result<std::unique_ptr<SoundReader>> reader = OpenSound(file);
    if (!reader) return Failure{reader.Error()};
    return AudioClip({std::move(name), float((*reader)->length), [file] { return *file; }});
}

const std::string& AudioClip::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

} // namespace Engine
