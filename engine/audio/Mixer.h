#pragma once

#include "engine/audio/Playout.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace Engine {

/// The sound device. Decoding and every OpenAL call happen on the mixer's own thread, so a frame never waits for a
/// sound and a long frame never starves the music. At most one exists, and sources play through it while it does.
class Mixer {
public:
    static constexpr int loopbackRate = 44100;

    static Result<std::unique_ptr<Mixer>> OpenDevice() { return Open(false); }
    /// A device that mixes only when `Render` asks, and has no thread: for tests.
    static Result<std::unique_ptr<Mixer>> OpenLoopback() { return Open(true); }
    /// Null when there is no device.
    static Mixer* Current();
    ~Mixer();

    void Start(std::shared_ptr<Channel> channel);
    /// What a loopback device plays next, in mono.
    std::vector<float> Render(double seconds);

private:
    struct Device;

    explicit Mixer(std::unique_ptr<Device> opened);
    static Result<std::unique_ptr<Mixer>> Open(bool loopback);
    void Run();
    void Pump();

    std::unique_ptr<Device> device;
    SoundBuffers shortSounds;
    std::list<Playout> playing;

    std::mutex mutex;
    std::condition_variable wake;
    std::vector<std::shared_ptr<Channel>> starting;
    bool closing = false;
    std::thread thread;
};

} // namespace Engine
