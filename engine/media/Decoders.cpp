/*
 * Loads the media library at run time and opens films through the decoders it offers.
 */
#include "engine/media/Decoders.h"

#include "engine/base/Paths.h"

#include <dlfcn.h>

namespace Engine {

Result<const Decoders*> Decoders::Load() {
    // Initialised once even if threads race here; a failure is kept as well, so later calls do not
    // try again.
    static const Result<const Decoders*> loaded = []() -> Result<const Decoders*> {
        void* module = dlopen((Paths::Programs() / "libmedia.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        void* entry = module ? dlsym(module, "MediaDecoders") : nullptr;
        // Without a module dlsym is skipped, so this is still the message of dlopen.
        if (!entry) return Failure{dlerror()};
        return reinterpret_cast<const Decoders* (*)()>(entry)();
    }();
    return loaded;
}

Result<std::unique_ptr<FilmReader>> OpenFilm(Encoded file) {
    const Result<const Decoders*> decoders = Decoders::Load();
    if (!decoders) return Failure{decoders.Error()};
    return (*decoders)->OpenFilm(std::move(file));
}

} // namespace Engine
