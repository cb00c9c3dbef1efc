#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>

struct SDL_Window;
struct _XDisplay;

namespace Engine {

/// A window as the X server has it, through the Xlib that SDL has loaded: what SDL learns only from events still to
/// come, or leaves to a window manager that may not run.
class X11Window {
public:
    /// Nothing when the window is not an X one.
    static std::optional<X11Window> Of(SDL_Window* window);

    _XDisplay* Display() const { return display; }
    unsigned long Id() const { return id; }
    struct Bounds {
        /// Within the window that holds it: the root, unless a window manager has framed it.
        glm::ivec2 at;
        /// As the graphics driver reads it when it sizes its buffers.
        glm::ivec2 size;
    };
    /// Where it stands now, and its size in pixels.
    std::optional<Bounds> Now() const;
    /// Whether a window manager runs: only one makes a window full screen when asked to.
    bool HasManager() const;
    /// Runs the calls and waits for the server's answers: whether it took them all. One that it refuses is no end of
    /// the process, as it is with Xlib's own handler of errors.
    bool Accepts(const std::function<void()>& calls) const;

private:
    _XDisplay* display = nullptr;
    unsigned long id = 0;
};

} // namespace Engine
