/*
 * Keeps the preferences as one JSON object in memory. Getters read it through Store::Values, which
 * loads the file on first use and again when the private folder changes; setters go through Edit,
 * which also marks the object as changed. Store::Save writes only a changed object, and the free
 * Save logs a failure.
 */
#include "engine/os/Preferences.h"

#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/os/Files.h"

namespace Engine::Preferences {
namespace {

class Store {
public:
    ~Store() { (void)Save(); }

    /// Follows the private folder, so that a new folder starts from its own file.
    const Json& Values() {
        if (const Files::Path wanted = Files::PrivateFolder() / "preferences.json"; wanted != file) {
            (void)Save();
            // The save above must come first, because it writes to the old `file`.
            file = wanted;
            // A file that is absent, malformed or not an object ends as an empty object.
            values = Json::Parse(Files::Read(file).ValueOr("")).ValueOr(Json());
            if (!values.IsObject()) values = Json::Object();
        }
        return values;
    }

    Json& Edit() {
        // Comes before the flag is set: a change of folder in here may save and clear the flag,
        // and this edit would then never be written.
        Values();
        changed = true;
        return values;
    }

    Result<> Save() {
        // A folder that was removed under us, such as a temporary one, is not brought back.
        if (!changed || !Files::Exists(file.parent_path())) return {};
        Result<> written = Files::Write(file, values.Dump());
        // A failed write leaves the flag set, so the next Save tries again.
        changed = !written;
        return written;
    }

private:
    Files::Path file;
    Json values;
    bool changed = false;
};

Store store;

} // namespace

bool HasKey(std::string_view key) { return store.Values().Has(key); }

int GetInt(std::string_view key, int fallback) { return store.Values()[key].AsInt(fallback); }

float GetFloat(std::string_view key, float fallback) {
    return static_cast<float>(store.Values()[key].AsDouble(fallback));
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return store.Values()[key].AsString(fallback);
}

void SetInt(std::string_view key, int value) { store.Edit().Set(key, value); }

void SetFloat(std::string_view key, float value) { store.Edit().Set(key, value); }

void SetString(std::string_view key, std::string_view value) { store.Edit().Set(key, value); }

void DeleteKey(std::string_view key) { store.Edit().Remove(key); }

void Save() {
    if (const Result<> saved = store.Save(); !saved) Log::Warning("Preferences were not saved: {}", saved.Error());
}

} // namespace Engine::Preferences
