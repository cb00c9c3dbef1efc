/*
 * Asks the X server directly about a window, through Xlib functions looked up at run time. `Of`
 * hands out a window only when all of those functions were found, so the other methods call them
 * without checking. `Accepts` puts a handler of its own around a group of requests, and
 * `HasManager` relies on it to ask about windows that may be gone.
 */
#include "engine/host/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <dlfcn.h>

namespace Engine {
namespace {

/// Xlib's calls, from the library that SDL has loaded; all null when it has not.
struct Xlib {
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XGetGeometry) getGeometry = nullptr;
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XGetWindowProperty) getWindowProperty = nullptr;
    decltype(&XFree) free = nullptr;

    static const Xlib& Loaded() {
        // Looked up once, on the first call, and the answer is kept for the rest of the process:
        // SDL's video must be up by then, or the nulls stay.
        static const Xlib loaded = [] {
            Xlib found;
            // RTLD_NOLOAD gives a handle only when the library is already in the process, and
            // never brings in a second Xlib.
            void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
            if (!library) return found;
            const auto load = [library](auto& call, const char* name) {
                call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
                return call != nullptr;
            };
            const bool all = load(found.setErrorHandler, "XSetErrorHandler") && load(found.sync, "XSync") &&
                             load(found.getGeometry, "XGetGeometry") && load(found.internAtom, "XInternAtom") &&
                             load(found.getWindowProperty, "XGetWindowProperty") && load(found.free, "XFree");
            // It stays loaded for as long as SDL's video does.
            dlclose(library);
            // All or nothing, so that a check of any one pointer, as `Of` does with `sync`,
            // answers for the rest.
            return all ? found : Xlib{};
        }();
        return loaded;
    }
};

// A global, because Xlib passes its error handler nothing of the caller's.
bool refused = false;

int Refuse(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}

} // namespace

std::optional<X11Window> X11Window::Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know the layout of the struct, so it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !Xlib::Loaded().sync)
        return std::nullopt;
    X11Window found;
    found.display = info.info.x11.display;
    found.id = info.info.x11.window;
    return found;
}

std::optional<X11Window::Bounds> X11Window::Now() const {
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!Xlib::Loaded().getGeometry(display, id, &root, &x, &y, &width, &height, &border, &depth)) return std::nullopt;
    return Bounds{.at = {x, y}, .size = glm::ivec2(width, height)};
}

bool X11Window::HasManager() const {
    const Xlib& xlib = Xlib::Loaded();
    const Atom check = xlib.internAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    // The manager names a window of its own on the root, which names itself: a name left by one that has gone names
    // a window that is no more, or names another.
    const auto named = [&](::Window on) -> ::Window {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* value = nullptr;
        ::Window found = 0;
        // The id may name a window that no longer exists, an error that Xlib's default handler
        // would end the process for.
        const bool read = Accepts([&] {
            xlib.getWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &items, &after, &value);
        });
        // Xlib hands out items of format 32 as longs, 8 bytes each on 64-bit Linux, which is why
        // the value can be read as a whole window id.
        if (read && value && type == XA_WINDOW && format == 32 && items == 1)
            found = *reinterpret_cast<::Window*>(value);
        if (value) xlib.free(value);
        return found;
    };
    const ::Window manager = named(DefaultRootWindow(display));
    return manager && named(manager) == manager;
}

// Errors arrive later than the requests that caused them. The first sync leaves those of earlier
// requests to the earlier handler; the second brings in those of `calls` before that handler
// returns. `calls` must not use `Accepts` itself, as the inner run would reset `refused`.
bool X11Window::Accepts(const std::function<void()>& calls) const {
    const Xlib& xlib = Xlib::Loaded();
    xlib.sync(display, False);
    refused = false;
    const XErrorHandler earlier = xlib.setErrorHandler(Refuse);
    calls();
    xlib.sync(display, False);
    xlib.setErrorHandler(earlier);
    return !refused;
}

} // namespace Engine
