#pragma once

#include "engine/base/Result.h"
#include "engine/host/X11Window.h"
#include "engine/input/Pointer.h"

#include <array>
#include <memory>

struct SDL_Cursor;
struct SDL_Rect;
struct SDL_Window;
union SDL_Event;

namespace Engine {

/// The desktop window: it feeds input, runs the frames on the real clock, and follows what `Screen` asks for.
class Window {
public:
    static Result<std::unique_ptr<Window>> Open(const std::string& title);
    Window(const Window&) = delete;
    ~Window();

    /// The X11 id of the open window, for laying another process's window over it; 0 when there is none.
    static unsigned long NativeId();

    /// Takes the events that came, runs a frame of that many seconds and shows it.
    void ShowFrame(double realSeconds);
    /// Shows the frame that was run last, after taking the events that came: for frames run by someone else.
    void ShowLastFrame();
    void RunUntilQuit();

    struct Spell {
        int frames = 0;
        /// Of the frames, those that were put on the screen.
        int shown = 0;
        /// Of the window's pixels, how many were drawn in all, in whole windows.
        double windowsDrawn = 0;
        /// How far the frames moved the real clock: from the first frame's start to the last's.
        double clockSeconds = 0;
    };
    /// Runs on the real clock for that long, or until the program quits.
    Spell RunFor(double seconds);

private:
    Window() = default;
    void TakeEvents();
    /// Whether it drew.
    bool Present();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void FollowWishes();
    void ShowFullscreen();
    void ReadSize();
    Vec2 ToWorld(float x, float y) const;
    double SecondsPerFrame() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::array<SDL_Cursor*, 3> cursors{};
    Vec2 sizeInPoints{1, 1};
    Cursor cursor = Cursor::Arrow;
    bool fullscreen = false;
    /// Where the window stood before it covered its display by itself, for want of a window manager.
    std::unique_ptr<SDL_Rect> windowed;
    std::optional<bool> vsync;
    std::optional<X11Window> native;
    /// Copies regions of what was drawn to the window, where the driver can, in place of a swap.
    struct RegionCopy;
    std::unique_ptr<RegionCopy> regionCopy;
};

} // namespace Engine
