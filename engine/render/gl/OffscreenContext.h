#pragma once

struct SDL_Window;

namespace Engine::Render {

/// An OpenGL ES 3 context that needs no display. Throws when the system cannot give one.
class OffscreenContext {
public:
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    ~OffscreenContext();

    void MakeCurrent() const;

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace Engine::Render
