/*
 * Makes a film handle from encoded bytes, opening them once for their length and size.
 */
#include "engine/media/Film.h"

#include "engine/media/Decoders.h"

namespace Engine {

Result<Film> Film::FromMemory(std::string name, std::string bytes) {
    const Encoded file = std::make_shared<const std::string>(std::move(bytes));
    const Result<std::unique_ptr<FilmReader>> opened = OpenFilm(file);
    if (!opened) return Failure{opened.Error()};
    const FilmReader& reader = **opened;
    // Keeps the bytes alive after the reader is gone; each call returns a copy of them.
    return Film({std::move(name), float(reader.length), reader.width, reader.height, [file] { return *file; }});
}

} // namespace Engine
