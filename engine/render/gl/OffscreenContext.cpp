/*
 * Gets a GLES 3 context from SDL's offscreen video driver, carried by a hidden one-pixel window.
 * The constructor takes the subsystem, the window and the context in that order, and the
 * destructor gives them back in reverse.
 */
#include "engine/render/gl/OffscreenContext.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

namespace Engine::Render {
namespace {

std::runtime_error SdlError() { return std::runtime_error(std::string("no off-screen drawing: ") + SDL_GetError()); }

} // namespace

OffscreenContext::OffscreenContext() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context) return;

    // A constructor that throws gets no destructor call, so what was taken is given back here. The
    // message is copied first, as the cleanup may change SDL's error.
    const std::runtime_error error = SdlError();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw error;
}

OffscreenContext::~OffscreenContext() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenContext::MakeCurrent() const { SDL_GL_MakeCurrent(window, context); }

} // namespace Engine::Render
