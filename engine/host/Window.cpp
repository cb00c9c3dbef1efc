#include "engine/host/Window.h"

#include "engine/content/DrawnPages.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstring>
#include <limits>
#include <thread>

// Xlib's, which come with the native window's description.
#undef None

namespace Engine {
namespace {

unsigned long nativeId = 0;

Key ToKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_F11: return Key::F11;
    default: return code & SDLK_SCANCODE_MASK ? Key::None : Key(code);
    }
}

Modifiers ToModifiers(unsigned held) {
    return {.shift = (held & KMOD_SHIFT) != 0, .control = (held & KMOD_CTRL) != 0, .alt = (held & KMOD_ALT) != 0};
}

std::string ReadClipboard() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

int TouchId(const SDL_TouchFingerEvent& touch) { return int(touch.fingerId & INT_MAX); }

} // namespace

/// A software rasterizer draws into memory of its own, and copies all of it to the window at each swap, after which
/// what the back buffer holds is undefined. GLX's copy of a sub-buffer copies only the regions that a frame changed
/// and leaves the back buffer as it was drawn, so that the next frame need only draw what changes in it.
///
/// The driver reads the window's size only after a swap, as the next frame begins, and keeps its back buffer at that
/// size until the next: with copies alone, a window that has grown would be drawn in a buffer of the size it opened
/// at, and a region copied from below that buffer's bottom is an error that Xlib ends the process for. So a frame of
/// another size comes after a swap, which shows the last frame again, whole, and lets the driver take the new size.
struct Window::RegionCopy {
    using Copy = void (*)(Display*, XID, int, int, int, int);

    X11Window native;
    Copy copy = nullptr;
    /// The size of the frame that the driver's back buffer holds; none before the first.
    glm::ivec2 drawnSize{0, 0};

    static std::unique_ptr<RegionCopy> Find(const std::optional<X11Window>& native) {
        if (!native) return nullptr;
        // Only where the context is GLX's: SDL may have made it with EGL.
        void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!library) return nullptr;
        const auto currentContext = reinterpret_cast<void* (*)()>(dlsym(library, "glXGetCurrentContext"));
        const auto extensions =
            reinterpret_cast<const char* (*)(Display*, int)>(dlsym(library, "glXQueryExtensionsString"));
        const auto address = reinterpret_cast<void* (*)(const unsigned char*)>(dlsym(library, "glXGetProcAddressARB"));
        const auto glString =
            reinterpret_cast<const unsigned char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
        dlclose(library);
        if (!currentContext || !extensions || !address || !glString || !currentContext()) return nullptr;
        const char* listed = extensions(native->Display(), DefaultScreen(native->Display()));
        if (!listed || !std::strstr(listed, "GLX_MESA_copy_sub_buffer")) return nullptr;
        // On a GPU a whole frame costs little, and a swap waits for the screen's refresh.
        constexpr unsigned rendererName = 0x1F01;
        const auto* renderer = reinterpret_cast<const char*>(glString(rendererName));
        if (!renderer || (!std::strstr(renderer, "llvmpipe") && !std::strstr(renderer, "softpipe"))) return nullptr;
        const auto copy =
            reinterpret_cast<Copy>(address(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
        if (!copy) return nullptr;
        return std::make_unique<RegionCopy>(RegionCopy{.native = *native, .copy = copy});
    }

    /// Before a frame of that size is drawn.
    void Prepare(SDL_Window* window, glm::ivec2 size) {
        if (std::exchange(drawnSize, size) != size) SDL_GL_SwapWindow(window);
    }

    /// Whether every region reached the window. The window can change size again between the driver's look at the
    /// frame's start and the copy, and a region refused then is drawn again in the next frame, after a swap.
    bool Present() {
        const bool accepted = native.Accepts([this] {
            for (const Renderer::Region& region : Renderer::DrawnRegions())
                copy(native.Display(), native.Id(), region.x, region.y, region.width, region.height);
        });
        if (!accepted) drawnSize = {0, 0};
        return accepted;
    }
};

Result<std::unique_ptr<Engine::Window>> Window::Open(const std::string& title) {
    const auto failure = [] { return Failure{fmt::format("No window can be opened: {}", SDL_GetError())}; };
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return failure();

    std::unique_ptr<Window> opened(new Window);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Neither a depth nor a stencil of the window's size, which would hold 4 bytes a pixel for good: the few frames
    // that mask are drawn into a target with a stencil of its own, and copied.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    opened->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                         Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!opened->window) return failure();
    // The pictures of the bundles read from now on are made for the largest window of this screen.
    if (SDL_DisplayMode desktop; SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(opened->window), &desktop) == 0)
        DrawnSizes::SetScreen(desktop.w, desktop.h);
    opened->context = SDL_GL_CreateContext(opened->window);
    if (!opened->context) return failure();

    opened->native = X11Window::Of(opened->window);
    opened->regionCopy = RegionCopy::Find(opened->native);
    Renderer::SetWindowKeepsPixels(opened->regionCopy != nullptr);

    SDL_SetWindowMinimumSize(opened->window, 320, 320);
    opened->cursors = {SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW), SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND),
                       SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM)};
    if (opened->native) nativeId = opened->native->Id();
    Input::SetClipboardHooks(ReadClipboard, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    opened->ReadSize();
    return opened;
}

Window::~Window() {
    nativeId = 0;
    for (SDL_Cursor* each : cursors) SDL_FreeCursor(each);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

unsigned long Window::NativeId() { return nativeId; }

void Window::ShowFrame(double realSeconds) {
    TakeEvents();
    RunFrame(realSeconds);
    Present();
}

void Window::ShowLastFrame() {
    TakeEvents();
    Present();
}

void Window::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

bool Window::Present() {
    FollowWishes();
    if (Application::IsPaused()) return false;
    if (regionCopy) regionCopy->Prepare(window, {Screen::Width(), Screen::Height()});
    if (!Renderer::DrawToWindow(Screen::Width(), Screen::Height())) return false;
    if (!regionCopy) SDL_GL_SwapWindow(window);
    else if (!regionCopy->Present()) Renderer::RedrawWindow();
    return true;
}

void Window::RunUntilQuit() { RunFor(std::numeric_limits<double>::infinity()); }

Window::Spell Window::RunFor(double seconds) {
    using SteadyClock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    Spell spell;
    const auto start = SteadyClock::now();
    auto last = start;
    while (!Application::IsQuitting() && Seconds(last - start).count() < seconds) {
        const auto now = SteadyClock::now();
        TakeEvents();
        const double frameSeconds = Seconds(now - std::exchange(last, now)).count();
        spell.clockSeconds += frameSeconds;
        RunFrame(frameSeconds);
        ++spell.frames;
        if (Present()) {
            ++spell.shown;
            for (const Renderer::Region& region : Renderer::DrawnRegions())
                spell.windowsDrawn +=
                    double(region.width) * region.height / (double(Screen::Width()) * Screen::Height());
        }
        std::this_thread::sleep_until(now + Seconds(SecondsPerFrame()));
    }
    return spell;
}

// A minimized window draws nothing, but its links and timers must go on.
double Window::SecondsPerFrame() const {
    const int cap = Application::IsPaused() ? 15 : Application::FrameCap();
    return cap > 0 ? 1.0 / cap : 0;
}

Vec2 Window::ToWorld(float x, float y) const { return Vec2(x, sizeInPoints.y - y) / sizeInPoints * Screen::Size(); }

void Window::ReadSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    sizeInPoints = {std::max(width, 1), std::max(height, 1)};
    SDL_GL_GetDrawableSize(window, &width, &height);
    // SDL knows a size from the events that it has taken, and from what it asked of a window manager that may not
    // run; the driver draws at the size that the server gives.
    if (const std::optional<X11Window::Bounds> now = native ? native->Now() : std::nullopt) {
        sizeInPoints = now->size;
        width = now->size.x;
        height = now->size.y;
    }
    Screen::SetSize(width, height);
}

void Window::Handle(const SDL_Event& event) {
    const auto touchPoint = [&] { return Vec2(event.tfinger.x, 1 - event.tfinger.y) * Screen::Size(); };
    switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_MOUSEMOTION: return Input::FeedPointerMove(mousePointer, ToWorld(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FeedPointerDown(mousePointer, ToWorld(event.button.x, event.button.y),
                                   ToModifiers(SDL_GetModState()));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FeedPointerUp(mousePointer, ToWorld(event.button.x, event.button.y));
        return;
    case SDL_MOUSEWHEEL:
        return Input::FeedWheel(ToWorld(event.wheel.mouseX, event.wheel.mouseY),
                                {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN: return Input::FeedPointerDown(TouchId(event.tfinger), touchPoint());
    case SDL_FINGERMOTION: return Input::FeedPointerMove(TouchId(event.tfinger), touchPoint());
    case SDL_FINGERUP: return Input::FeedPointerUp(TouchId(event.tfinger), touchPoint());
    case SDL_KEYDOWN:
        if (const Key key = ToKey(event.key.keysym.sym); key == Key::F11 && !event.key.repeat)
            Screen::SetFullscreen(!fullscreen);
        else if (key != Key::None) Input::FeedKeyDown(key, ToModifiers(event.key.keysym.mod), event.key.repeat);
        return;
    case SDL_KEYUP: return Input::FeedKeyUp(ToKey(event.key.keysym.sym));
    case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    case SDL_TEXTEDITING: return Input::FeedComposition(event.edit.text, event.edit.start);
    }
}

// On a desktop a window that is in sight but not typed into is still in the foreground: a player watches a table
// while chatting elsewhere. Only a minimized or hidden window is in the background, where sound stops and games and
// links count their time away.
void Window::HandleWindowEvent(int kind) {
    const auto toForeground = [](bool foreground) {
        if (foreground) Application::SetPaused(false);
        Application::SetFocus(foreground);
        if (!foreground) Application::SetPaused(true);
    };
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return ReadSize();
    case SDL_WINDOWEVENT_EXPOSED: return Renderer::RedrawWindow();
    case SDL_WINDOWEVENT_LEAVE: return Input::FeedPointerLeave();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return toForeground(false);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return toForeground(true);
    }
}

// A window manager makes a window full screen when asked. Without one, as on a bare X server, nobody answers SDL's
// request, which tells of the display's size all the same: there the window covers its display itself, and goes
// back to where it stood.
void Window::ShowFullscreen() {
    if (!native || native->HasManager()) {
        windowed.reset();
        SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    } else if (SDL_Rect bounds; fullscreen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) == 0) {
        // SDL knows where the window stands only from the events that it has taken.
        const std::optional<X11Window::Bounds> stood = native->Now();
        if (!stood) return;
        windowed = std::make_unique<SDL_Rect>(SDL_Rect{stood->at.x, stood->at.y, stood->size.x, stood->size.y});
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
    } else if (!fullscreen && windowed) {
        SDL_SetWindowSize(window, windowed->w, windowed->h);
        SDL_SetWindowPosition(window, windowed->x, windowed->y);
        windowed.reset();
    }
}

void Window::FollowWishes() {
    if (std::exchange(fullscreen, Screen::IsFullscreen()) != Screen::IsFullscreen()) ShowFullscreen();
    if (std::exchange(vsync, Screen::IsVSyncOn()) != Screen::IsVSyncOn()) SDL_GL_SetSwapInterval(*vsync ? 1 : 0);
    if (const Cursor wanted = Input::WantedCursor(); std::exchange(cursor, wanted) != wanted)
        SDL_SetCursor(cursors.at(std::size_t(wanted)));

    const std::optional<Rect> area = Input::TextEntryArea();
    if (area.has_value() != bool(SDL_IsTextInputActive())) area ? SDL_StartTextInput() : SDL_StopTextInput();
    if (!area) return;
    const Vec2 scale = sizeInPoints / Screen::Size();
    const SDL_Rect box{int(area->min.x * scale.x), int(sizeInPoints.y - area->max.y * scale.y),
                       int(area->Width() * scale.x), int(area->Height() * scale.y)};
    SDL_SetTextInputRect(&box);
}

} // namespace Engine
