/*
 * Looks up a script by key in a cache that sits as a component on the REST client's node. The
 * first request for a script starts the fetch and returns empty; the loaded event then tells
 * callers to ask again.
 */
#include "core/ui/view/ComicScripts.h"

#include "core/services/Services.h"

namespace Platform::Core::ComicScripts {
namespace {

std::string Normalized(std::string_view key) { return ToLower(Trim(key)); }

class ScriptCache : public Component {
public:
    void FetchComicScriptsIfNeeded(IApiManager& api) {
        // While a request is under way or after a success, further calls do nothing, so many views
        // share one fetch.
        if (loaded || fetching) return;
        fetching = true;
        api.SendRequest(ComicScriptsRequest(), false)
            .Then(
                this, [this](const ComicScriptsResponse& answer) { Store(answer); },
                [this](const ApiError& error) {
                    fetching = false;
                    PlatformLogger::LogWarning("BaseCanvasView", "Failed to fetch comic scripts: " + error.message);
                });
    }

    std::map<std::string, std::vector<std::string>> scripts;

private:
    void Store(const ComicScriptsResponse& answer) {
        fetching = false;
        for (const auto& [key, lines] : answer.scripts)
            if (!key.empty() && !lines.empty()) scripts[Normalized(key)] = lines;
        // An answer without a usable script leaves this false, so the next call fetches again and
        // no event is raised.
        loaded = !scripts.empty();
        if (loaded) OnComicScriptsLoaded().Raise();
    }

    bool fetching = false;
    bool loaded = false;
};

} // namespace

std::vector<std::string> GetComicScripts(std::string_view key) {
    const auto api = ApiManager::Instance();
    if (!api || IsBlank(key)) return {};
    ScriptCache& cache = api->GetNode().GetOrAdd<ScriptCache>();
    cache.FetchComicScriptsIfNeeded(*api);
    const auto script = cache.scripts.find(Normalized(key));
    return script == cache.scripts.end() ? std::vector<std::string>{} : script->second;
}

Event<>& OnComicScriptsLoaded() {
    static Event<> event;
    return event;
}

} // namespace Platform::Core::ComicScripts
