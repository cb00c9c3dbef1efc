/*
 * Holds the settings as one JSON value for the whole process; Load fills it through Set after its
 * checks.
 */
#include "engine/os/Settings.h"

namespace Engine::Settings {
namespace {

Json root;

} // namespace

Result<> Load(const Files::Path& file) {
    const Result<std::string> text = Files::Read(file);
    if (!text) return Failure{text.Error()};
    const Result<Json> settings = Json::Parse(*text);
    if (!settings) return Failure{file.string() + ": " + settings.Error()};
    if (!settings->IsObject()) return Failure{file.string() + ": The settings must be a JSON object."};
    Set(*settings);
    return {};
}

void Set(Json settings) { root = std::move(settings); }

// The reference outlives a later Set, but references to values inside it may not.
const Json& Root() { return root; }

} // namespace Engine::Settings
