#include "engine/media/Decoders.h"

#include "engine/content/Modules.h"

namespace Engine {

Result<const Decoders*> Decoders::Load() {
    const Result<void*> entry = Modules::FindSymbol("media", "MediaDecoders");
    if (!entry) return Failure{entry.Error()};
    return reinterpret_cast<const Decoders* (*)()>(*entry)();
}

Result<std::unique_ptr<FilmReader>> OpenFilm(Encoded file) {
    const Result<const Decoders*> decoders = Decoders::Load();
    if (!decoders) return Failure{decoders.Error()};
    return (*decoders)->OpenFilm(std::move(file));
}

} // namespace Engine
