#pragma once

#include "engine/base/Result.h"
#include "engine/input/Pointer.h"

#include <array>
#include <memory>

struct SDL_Cursor;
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

    void ShowFrame(double realSeconds);
    void RunUntilQuit();

private:
    Window() = default;
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void FollowWishes();
    void ReadSize();
    Vec2 ToWorld(float x, float y) const;
    double SecondsPerFrame() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::array<SDL_Cursor*, 3> cursors{};
    Vec2 sizeInPoints{1, 1};
    Cursor cursor = Cursor::Arrow;
    bool fullscreen = false;
    std::optional<bool> vsync;
};

} // namespace Engine
