#include "engine/content/Modules.h"

#include "engine/base/EventSweep.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/TypeName.h"
#include "engine/content/Unloading.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"

#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace Engine::Modules {
namespace {

struct Loaded {
    void* handle;
    /// The libraries that came into the process with it, itself first: the libraries that only modules use leave
    /// with the last of them.
    std::vector<std::string> brought;
};

std::map<std::string, Loaded, std::less<>> loaded;

std::map<std::string, std::filesystem::path, std::less<>> ListFolder() {
    std::map<std::string, std::filesystem::path, std::less<>> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Modules(), ignored))
        if (entry.path().extension() == ".so") files.emplace(entry.path().stem(), entry.path());
    return files;
}

std::vector<std::string> Mapped() {
    std::vector<std::string> files;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &files);
    std::ranges::sort(files);
    return files;
}

/// The file that holds the code or data at `address`, or "".
std::string FileOf(const void* address) {
    Dl_info info;
    return dladdr(address, &info) && info.dli_fname ? info.dli_fname : "";
}

} // namespace

std::vector<std::string> Installed() {
    std::vector<std::string> names;
    for (const auto& [name, file] : ListFolder()) names.push_back(name);
    return names;
}

Result<> Load(std::string_view name) {
    if (IsLoaded(name)) return {};
    const auto files = ListFolder();
    const auto file = files.find(name);
    if (file == files.end()) return Failure{fmt::format("The module \"{}\" is not installed.", name)};
    const std::vector<std::string> before = Mapped();
    // Bound at once, so that a broken module fails here and not in the middle of a round.
    void* handle = dlopen(file->second.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return Failure{dlerror()};
    Loaded module{handle, {file->second.string()}};
    std::ranges::set_difference(Mapped(), before, std::back_inserter(module.brought));
    loaded.emplace(name, std::move(module));
    return {};
}

bool IsLoaded(std::string_view name) { return loaded.contains(name); }

namespace {

void UnloadNow() {
    if (loaded.empty()) return;
    std::vector<std::string> leaving;
    for (const auto& [name, module] : loaded)
        leaving.insert(leaving.end(), module.brought.begin(), module.brought.end());
    std::ranges::sort(leaving);
    const auto isLeaving = [&](const void* address) { return std::ranges::binary_search(leaving, FileOf(address)); };
    for (const Ref<Component>& component : FindComponents<Component>(Search::All)) {
        if (component && isLeaving(&typeid(*component.Get()))) {
            Log::Error("The game modules stay loaded: a {} still exists.", TypeName(typeid(*component.Get())));
            return;
        }
    }
    // What the rest of the process holds of their code goes before the code does.
    Detail::ForgetClasses(isLeaving);
    Detail::SweepEvents();
    for (const auto& [name, module] : loaded) dlclose(module.handle);
    loaded.clear();
    // A unique symbol, a thread's destructor or someone else's handle would keep a library, and all it holds.
    const std::vector<std::string> after = Mapped();
    for (const std::string& file : leaving)
        if (std::ranges::binary_search(after, file)) Log::Error("\"{}\" is still mapped after its modules left.", file);
}

/// The unloads asked for and not yet done: each waits out the frame in which it was asked for.
int pendingUnloads = 0;

Routine UnloadAfterThisFrame() {
    co_await NextFrame();
    UnloadNow();
    --pendingUnloads;
}

} // namespace

void UnloadAll() {
    if (loaded.empty()) return;
    ++pendingUnloads;
    StartRoutineFor(Scene::Persistent(), UnloadAfterThisFrame());
}

bool IsUnloading() { return pendingUnloads > 0; }

bool IsMapped(std::string_view name) {
    const auto files = ListFolder();
    const auto file = files.find(name);
    return file != files.end() && std::ranges::binary_search(Mapped(), file->second.string());
}

} // namespace Engine::Modules
