/*
 * Turns encoded bytes into a reader of samples. libsndfile gets the first try, reading the bytes
 * through callbacks that act as a file in memory. What it cannot open, or what has more than two
 * channels, goes to the separately loaded Decoders.
 */
#include "engine/audio/OpenSound.h"

#include <sndfile.h>

#include <algorithm>
#include <mutex>

namespace Engine {
namespace {

class PlainSound final : public SoundReader {
public:
    explicit PlainSound(Encoded encoded) : file(std::move(encoded)) {
        SF_VIRTUAL_IO input{Size, Seek, ReadBytes, nullptr, Tell};
        SF_INFO info{};
        {
            // Opening reports through globals of the library.
            static std::mutex opening;
            const std::lock_guard lock(opening);
            // The library calls back into this object during the open and on later reads, so it
            // must stay at one address; OpenSound keeps it on the heap.
            sound = sf_open_virtual(&input, SFM_READ, &info, this);
        }
        // SF_COUNT_MAX frames means that the length is unknown, and a clip needs one.
        if (!sound || info.samplerate <= 0 || info.frames == SF_COUNT_MAX) return;
        channels = info.channels;
        rate = info.samplerate;
        length = double(info.frames) / rate;
    }
    ~PlainSound() override {
        if (sound) sf_close(sound);
    }

    bool IsPlayable() const { return length > 0 && channels <= 2; }

    std::size_t Read(std::span<float> samples) override {
        return std::size_t(std::max<sf_count_t>(0, sf_read_float(sound, samples.data(), std::ssize(samples))));
    }

private:
    static PlainSound& Self(void* self) { return *static_cast<PlainSound*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(*Self(self).file); }
    static sf_count_t Tell(void* self) { return Self(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Size(self) : 0;
        // Keeps the position within the file: in 100 bytes, 50 on from 80 ends at 100. ReadBytes
        // relies on this, as copy throws when started past the end.
        return Self(self).position = base + std::clamp(offset, -base, Size(self) - base);
    }

    static sf_count_t ReadBytes(void* buffer, sf_count_t count, void* self) {
        // Copies no more than what is left, so at the end it gives 0, which the library takes as
        // the end of the file.
        const auto copied =
            sf_count_t(Self(self).file->copy(static_cast<char*>(buffer), std::size_t(count), std::size_t(Tell(self))));
        Self(self).position += copied;
        return copied;
    }

    Encoded file;
    sf_count_t position = 0;
    SNDFILE* sound = nullptr;
};

} // namespace

Result<std::unique_ptr<SoundReader>> OpenSound(Encoded file) {
    // Passes a copy of the shared handle, so the bytes are still there for the decoders.
    if (auto plain = std::make_unique<PlainSound>(file); plain->IsPlayable())
        return std::unique_ptr<SoundReader>(std::move(plain));
    const Result<const Decoders*> decoders = Decoders::Load();
    if (!decoders) return Failure{decoders.Error()};
    return (*decoders)->OpenSound(std::move(file));
}

} // namespace Engine
