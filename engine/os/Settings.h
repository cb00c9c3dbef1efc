#pragma once

// What the client was started with: the JSON object of `--config FILE`. Each module reads its own section into a
// record whose defaults are the shipped values. Set once at start-up, before anything reads it.

#include "engine/json/Record.h"
#include "engine/os/Files.h"

namespace Engine::Settings {

/// On failure the settings stay as they were.
Result<> Load(const Files::Path& file);
void Set(Json settings);
/// Null when nothing was loaded.
const Json& Root();

/// A section that is missing gives the record's defaults; a malformed one is an error.
template <class T> Result<T> Section(std::string_view name) {
    const Json& section = Root()[name];
    if (section.IsNull()) return T{};
    return section.As<T>();
}

} // namespace Engine::Settings
