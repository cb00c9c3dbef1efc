#include "engine/host/Host.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Workers.h"
#include "engine/content/Assets.h"
#include "engine/content/DrawnPages.h"
#include "engine/content/SceneLoad.h"
#include "engine/drive/Driver.h"
#include "engine/host/Window.h"
#include "engine/json/Json.h"
#include "engine/os/Preferences.h"
#include "engine/os/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <malloc.h>

namespace Engine {
namespace {

struct Options {
    std::string config;
    std::string data;
    std::string scene;
    std::vector<int> size{1560, 720};
    std::optional<std::uint64_t> seed;
    bool fullscreen = false;
    bool firstFrameOnly = false;
    bool drive = false;
    bool onScreen = false;
    std::int64_t now = 0;
    std::string zone = "UTC";
};

void Declare(CLI::App& parser, Options& options) {
    parser.add_option("--config", options.config, "Settings file (JSON)")->check(CLI::ExistingFile);
    parser.add_option("--data", options.data, "Folder for saved state, instead of the XDG data directory");
    parser.add_option("--scene,--page", options.scene, "The scene to open first");
    parser.add_option("--size", options.size, "Window size, as WIDTHxHEIGHT")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(64, 8192));
    parser.add_flag("--fullscreen", options.fullscreen, "Start in full screen; F11 switches");
    parser.add_option("--seed", options.seed, "Seed of the presentation's random source");
    parser.add_flag("--first-frame", options.firstFrameOnly, "Say when the first frame is shown, and quit");
    auto* drive = parser.add_flag("--drive", options.drive, "Take commands on standard input; needs no display");
    parser.add_flag("--on-screen", options.onScreen, "Show the driven frames in a window, as a player would see them")
        ->needs(drive);
    parser.add_option("--now", options.now, "Wall time at the start, in milliseconds since 1970")->needs(drive);
    parser.add_option("--zone", options.zone, "Time zone, by its IANA name")->needs(drive);
}

Result<> Prepare(const Program& program, const Options& options) {
    Application::SetIdentity(program.identifier, program.version);
    Screen::SetSize(options.size[0], options.size[1]);
    Screen::SetFullscreen(options.fullscreen);
    // Driven without a window, the screen is the window's size; a window takes the screen that it opens on.
    DrawnSizes::SetScreen(options.size[0], options.size[1]);
    if (options.seed) Random::Seed(*options.seed);
    if (options.drive) Clock::Replace(TimePoint(std::chrono::milliseconds(options.now)), options.zone);
    if (!options.data.empty()) Files::SetPrivateFolder(options.data);
    return options.config.empty() ? Result<>() : Settings::Load(options.config);
}

Result<> Start(const std::string& scene) {
    if (Result<> mounted = Assets::MountBuiltIn(); !mounted) return mounted;
    Application::RunStartupHooks(StartupPhase::ResetStatics);
    Application::RunStartupHooks(StartupPhase::BeforeFirstScene);
    if (!scene.empty() && !SceneLoad::Now(scene)) return Failure{"The scene '" + scene + "' cannot be opened."};
    Application::RunStartupHooks(StartupPhase::AfterFirstScene);
    return {};
}

void Stop() {
    Application::Shutdown();
    Workers::WaitUntilIdle();
    Preferences::Save();
    Audio::CloseDevice();
    Renderer::Shutdown();
}

Result<> RunDriven(const std::string& scene) {
    Driver driver;
    Result<> started = Start(scene);
    if (started) driver.Serve();
    Stop();
    return started;
}

/// Driven, with the frames shown in a window: what the player's machine holds and spends for them.
Result<> RunDrivenOnScreen(const std::string& title, const std::string& scene) {
    Renderer::AttachWindow();
    // Mounted once the window knows its screen, which the built-in pictures are made for.
    const Result<std::unique_ptr<Window>> opened = Window::Open(title);
    if (!opened) return Failure{opened.Error()};
    if (Result<> mounted = Assets::MountBuiltIn(); !mounted) return mounted;
    Window& window = **opened;
    const auto rest = [&window](double seconds) {
        const Window::Spell spell = window.RunFor(seconds);
        return Json{{"frames", spell.frames},
                    {"shown", spell.shown},
                    {"windowsDrawn", spell.windowsDrawn},
                    {"clockSeconds", spell.clockSeconds}};
    };
    Driver driver(Driver::Window{.present = [&window] { window.ShowLastFrame(); }, .rest = rest});
    Result<> started = Start(scene);
    if (started) driver.Serve();
    Stop();
    return started;
}

Result<> RunInWindow(const std::string& title, const Options& options) {
    // Attached first, so that the pictures that the first scene looks up are decoded on the workers ahead of its
    // first frame.
    Renderer::AttachWindow();
    // Mounted once the window knows its screen, which the built-in pictures are made for.
    const Result<std::unique_ptr<Window>> window = Window::Open(title);
    if (!window) return Failure{window.Error()};
    if (Result<> mounted = Assets::MountBuiltIn(); !mounted) return mounted;
    if (const Result<> sound = Audio::OpenDevice(); !sound) Log::Warning("Running without sound: {}", sound.Error());
    Result<> started = Start(options.scene);
    if (started && options.firstFrameOnly) {
        (*window)->ShowFrame(0);
        Renderer::FinishDrawing();
        std::puts("shown");
        std::fflush(stdout);
    } else if (started) {
        (*window)->RunUntilQuit();
    }
    Stop();
    return started;
}

} // namespace

int RunProgram(const Program& program, int argc, char** argv) {
    Options options{.scene = program.firstScene};
    CLI::App parser(program.title);
    parser.set_version_flag("--version", program.version);
    Declare(parser, options);
    CLI11_PARSE(parser, argc, argv);

    // Pictures are decoded into buffers of megabytes, on the workers, and freed once uploaded. Left to itself the
    // allocator learns from the first such buffer freed to keep the later ones in its pools, and a process that has
    // shown many pictures holds on to all that memory; a fixed threshold hands each back to the system as it goes.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // A peer that hangs up, or a file that may not grow, is an error value and not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    Result<> outcome = Prepare(program, options);
    if (outcome && options.drive)
        outcome = options.onScreen ? RunDrivenOnScreen(program.title, options.scene) : RunDriven(options.scene);
    else if (outcome) outcome = RunInWindow(program.title, options);
    if (!outcome) fmt::print(stderr, "{}\n", outcome.Error());
    return outcome ? 0 : 1;
}

} // namespace Engine
