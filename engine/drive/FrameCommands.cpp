// The commands that move the clock and measure the frames.

#include "engine/base/Clock.h"
#include "engine/base/Workers.h"
#include "engine/drive/DriveCommand.h"
#include "engine/drive/Driver.h"
#include "engine/net/Network.h"
#include "engine/render/Image.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureStorage.h"
#include "engine/render/Visibility.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

#include <fstream>
#include <unistd.h>

namespace Engine {
namespace {

struct Measurement {
    std::vector<double> frameMs;
    int drawCallsMax = 0;
};
std::optional<Measurement> measurement;

struct DrawnScale {
    Vec2 size;
    float scale = 0;
};
/// For each named picture that the stepped frames have shown, the most window pixels that they gave a unit of its size.
std::optional<std::map<std::string, DrawnScale, std::less<>>> drawnScales;

/// The window pixels that a unit of the node's own takes, across and up: its scales, the look scale included.
Vec2 PixelsPerUnit(const Node& node) {
    const Mat4& matrix = node.WorldMatrix();
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1]))};
}

void Keep(const Sprite& sprite, float scale) {
    if (sprite.Name().empty() || !(scale > 0)) return;
    DrawnScale& largest = (*drawnScales)[sprite.Name()];
    largest = {sprite.Size(), std::max(largest.scale, scale)};
}

/// The pictures of the frame just run, at the scale at which each is drawn, as `Image` and `Particles` lay them out.
void SampleDrawnScales() {
    for (const Ref<Image>& image : FindComponents<Image>()) {
        const Sprite& sprite = image->GetSprite();
        const Node& node = image->GetNode();
        const Rect box = node.LocalRect();
        if (!sprite || box.IsEmpty() || !(image->Alpha() > 0) || !Visibility::IsVisible(node)) continue;
        const Vec2 pixels = PixelsPerUnit(node);
        // Stretched and covering, the larger of the two ways is drawn at the picture's full length.
        const Vec2 room = box.Size() / sprite.Size() * pixels;
        float scale =
            image->fit == Fit::Contain
                ? std::min(box.Width() / sprite.Size().x, box.Height() / sprite.Size().y) * std::max(pixels.x, pixels.y)
            : image->fit == Fit::Tile ? image->sliceScale * std::max(pixels.x, pixels.y)
                                      : std::max(room.x, room.y);
        if (const SpritePose* pose = sprite.Pose()) scale *= std::max(std::abs(pose->scale.x), std::abs(pose->scale.y));
        Keep(sprite, scale);
    }
    for (const Ref<Particles>& particles : FindComponents<Particles>()) {
        const Node& node = particles->GetNode();
        // An emitter may stand beyond the window's edge, as falling leaves start above it.
        if (!particles->IsPlaying() || !(Visibility::EffectiveAlpha(node) > 0)) continue;
        const ParticleOptions& options = particles->options;
        const Vec2 pixels = PixelsPerUnit(node);
        // A particle's size is its width.
        const float width = options.size.max * std::max(1.0f, options.endScale) * std::max(pixels.x, pixels.y);
        for (const Sprite& sprite : options.sprites)
            if (sprite) Keep(sprite, width / sprite.Size().x);
    }
}

/// What the clock reads: a CPU time, or the wall time.
double ClockMilliseconds(clockid_t clock) {
    timespec time;
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

std::ptrdiff_t EntriesIn(const char* folder) { return std::distance(std::filesystem::directory_iterator(folder), {}); }

double ResidentMegabytes() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * double(getpagesize()) / (1024 * 1024);
}

const DriveCommand step("step", [](const Json& request) {
    const int wanted = request["frames"].AsInt(1);
    const double seconds = Driver::FrameSeconds(request);
    int frames = 0;
    for (; frames < wanted && !Application::IsQuitting(); ++frames) Driver::StepFrame(seconds);
    return Json{{"frames", frames}, {"quit", Application::IsQuitting()}, {"gameTime", Clock::Time()}};
});

/// Starts a measurement afresh, which also builds each frame's batches, or ends it.
const DriveCommand measure("measure", [](const Json& request) {
    const bool on = request["on"].AsBool(true);
    measurement = on ? std::optional(Measurement{}) : std::nullopt;
    Renderer::SetBuildsBatches(on);
    return Json();
});

/// With `on`, starts keeping the largest scale at which each named picture is drawn, afresh; without, answers with
/// the largest size of each, in window pixels, and goes on keeping them. `{"on": false}` stops it.
const DriveCommand drawnSizes("drawnSizes", [](const Json& request) {
    if (request.Has("on")) {
        drawnScales =
            request["on"].AsBool() ? std::optional(std::map<std::string, DrawnScale, std::less<>>{}) : std::nullopt;
        return Json();
    }
    if (!drawnScales) throw std::invalid_argument("the drawn sizes are not kept");
    Json sizes = Json::Object();
    for (const auto& [name, drawn] : *drawnScales)
        sizes.Set(name, Json::Array({drawn.size.x * drawn.scale, drawn.size.y * drawn.scale}));
    return sizes;
});

const DriveCommand statistics("statistics", [](const Json&) {
    Json figures{{"nodes", Node::LiveCount()},
                 {"routines", RunningRoutineCount()},
                 {"tweens", Tweens::ActiveCount()},
                 {"sockets", Network::LiveSocketCount()},
                 {"requests", Network::LiveRequestCount()},
                 {"textures", Texture::Storage::LiveCount()},
                 {"texturesMb", double(Texture::Storage::UploadedBytes()) / (1024 * 1024)},
                 {"threads", EntriesIn("/proc/self/task")},
                 {"descriptors", EntriesIn("/proc/self/fd")},
                 {"rssMb", ResidentMegabytes()},
                 {"cpuMs", ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID)}};
    if (!measurement || measurement->frameMs.empty()) return figures;
    std::vector<double>& times = measurement->frameMs;
    std::ranges::sort(times);
    figures.Set("frames", times.size());
    figures.Set("frameMsMedian", times[times.size() / 2]);
    figures.Set("frameMsP99", times[times.size() * 99 / 100]);
    figures.Set("frameMsMax", times.back());
    figures.Set("drawCallsMax", measurement->drawCallsMax);
    return figures;
});

/// In a window: runs it on the real clock, as for a player, and tells what that cost: the whole process's time, the
/// graphics driver's threads included, and the main thread's.
const DriveCommand rest("rest", [](const Json& request) {
    const std::optional<Driver::Window>& window = Driver::ShownIn();
    if (!window) throw std::invalid_argument("there is no window to rest in");
    const double wall = ClockMilliseconds(CLOCK_MONOTONIC);
    const double process = ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double main = ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    Json spell = window->rest(request["seconds"].AsDouble(1));
    spell.Set("seconds", (ClockMilliseconds(CLOCK_MONOTONIC) - wall) / 1e3);
    spell.Set("cpuMs", ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - process);
    spell.Set("mainThreadMs", ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID) - main);
    return spell;
});

const DriveCommand screenshot("screenshot", [](const Json& request) {
    *Renderer::Screenshot()->SavePng(request.At("file").AsString());
    return Json();
});

/// How bright the frame is, 0 to 255 in the mean over its pixels and colours: a cheap look at a black screen.
const DriveCommand brightness("brightness", [](const Json&) {
    const Result<Bitmap> shot = Renderer::Screenshot();
    if (!shot) throw std::runtime_error(shot.Error());
    std::uint64_t sum = 0;
    for (std::size_t at = 0; at + 3 < shot->pixels.size(); at += 4)
        sum += shot->pixels[at] + shot->pixels[at + 1] + shot->pixels[at + 2];
    return Json(double(sum) / double(std::max<std::size_t>(1, shot->pixels.size() / 4 * 3)));
});

} // namespace

double Driver::FrameSeconds(const Json& request) {
    const double seconds = request["seconds"].AsDouble(1.0 / 60);
    if (!(seconds > 0)) throw std::invalid_argument("a frame lasts some time");
    return seconds;
}

void Driver::StepFrame(double seconds) {
    Workers::WaitUntilIdle();
    const double start = ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    RunFrame(seconds);
    if (measurement) {
        measurement->frameMs.push_back(ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID) - start);
        measurement->drawCallsMax = std::max(measurement->drawCallsMax, Renderer::LastFrame().drawCalls);
    }
    if (drawnScales) SampleDrawnScales();
    if (const std::optional<Window>& window = ShownIn()) window->present();
}

} // namespace Engine
