#include "engine/audio/Mixer.h"

#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/error.h>

#include <cstdlib>

namespace Engine {
namespace {

constexpr std::chrono::milliseconds pumpInterval{10};

constexpr ALCint deviceAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr ALCint loopbackAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_MONO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         Mixer::loopbackRate,
                                         0};

Mixer* current = nullptr;

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

/**
 * Opens the machine's sound device. While the sound library looks for one it reports every backend that finds nothing
 * on the console, which on a machine without sound reads as a page of faults; the one line that matters, that there is
 * no device, is ours to write. So its own log stays off unless ALSOFT_LOGLEVEL asks for it, and the ALSA messages of
 * the search are dropped; once a device is open, ALSA reports as it always does.
 */
ALCdevice* OpenMachineDevice() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(IgnoreAlsa);
    ALCdevice* handle = alcOpenDevice(nullptr);
    snd_lib_error_set_handler(nullptr);
    return handle;
}

} // namespace

struct Mixer::Device {
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

Result<std::unique_ptr<Mixer>> Mixer::Open(bool loopback) {
    if (current) return Failure{"A sound device is open already."};
    auto device = std::make_unique<Device>();
    device->handle = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenMachineDevice();
    if (!device->handle) return Failure{"There is no sound device."};
    device->context = alcCreateContext(device->handle, loopback ? loopbackAttributes : deviceAttributes);
    if (!device->context || !alcMakeContextCurrent(device->context)) return Failure{"The sound device does not start."};

    std::unique_ptr<Mixer> mixer(new Mixer(std::move(device)));
    if (!loopback) mixer->thread = std::thread(&Mixer::Run, mixer.get());
    return mixer;
}

Mixer* Mixer::Current() { return current; }

Mixer::Mixer(std::unique_ptr<Device> opened) : device(std::move(opened)) { current = this; }

Mixer::~Mixer() {
    current = nullptr;
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
}

void Mixer::Start(std::shared_ptr<Channel> channel) {
    {
        const std::lock_guard lock(mutex);
        starting.push_back(std::move(channel));
    }
    wake.notify_one();
}

void Mixer::Run() {
    const auto hasNews = [this] { return closing || !starting.empty(); };
    std::unique_lock lock(mutex);
    while (!closing) {
        lock.unlock();
        Guarded("the mixer", [this] { Pump(); });
        lock.lock();
        if (playing.empty()) wake.wait(lock, hasNews);
        else wake.wait_for(lock, pumpInterval, hasNews);
    }
}

void Mixer::Pump() {
    std::unique_lock lock(mutex);
    const std::vector<std::shared_ptr<Channel>> fresh = std::exchange(starting, {});
    lock.unlock();

    for (const std::shared_ptr<Channel>& channel : fresh) {
        if (channel->stopped) continue;
        const Result<> started = playing.emplace_back(channel).Start(shortSounds);
        if (started) continue;
        Log::Error("[Audio] Cannot play \"{}\": {}", channel->clip.Name(), started.Error());
        playing.pop_back();
    }
    playing.remove_if([](Playout& playout) { return !playout.Pump(); });
}

std::vector<float> Mixer::Render(double seconds) {
    constexpr std::size_t framesPerPump = loopbackRate / 100;
    std::vector<float> samples(std::size_t(seconds * loopbackRate));
    for (std::size_t done = 0; done < samples.size(); done += framesPerPump) {
        Pump();
        alcRenderSamplesSOFT(device->handle, &samples[done], ALCsizei(std::min(framesPerPump, samples.size() - done)));
    }
    return samples;
}

} // namespace Engine
