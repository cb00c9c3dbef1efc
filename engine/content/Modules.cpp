#include "engine/content/Modules.h"

#include "engine/base/Paths.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <mutex>

namespace Engine::Modules {
namespace {

/// The decoders' module is first asked for on a worker.
std::recursive_mutex loading;
std::map<std::string, void*, std::less<>> loaded;

std::map<std::string, std::filesystem::path, std::less<>> ListFolder() {
    std::map<std::string, std::filesystem::path, std::less<>> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Modules(), ignored))
        if (entry.path().extension() == ".so") files.emplace(entry.path().stem(), entry.path());
    return files;
}

Result<void*> Open(std::string_view name) {
    const std::lock_guard lock(loading);
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    const auto files = ListFolder();
    const auto file = files.find(name);
    if (file == files.end()) return Failure{fmt::format("The module \"{}\" is not installed.", name)};
    // Local, because games use the same class names; bound at once, so that a broken one fails here and not in play.
    void* handle = dlopen(file->second.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return Failure{dlerror()};
    loaded.emplace(name, handle);
    return handle;
}

} // namespace

std::vector<std::string> Installed() {
    std::vector<std::string> names;
    for (const auto& [name, file] : ListFolder()) names.push_back(name);
    return names;
}

Result<> Load(std::string_view name) {
    if (const Result<void*> handle = Open(name); !handle) return Failure{handle.Error()};
    return {};
}

bool IsLoaded(std::string_view name) {
    const std::lock_guard lock(loading);
    return loaded.contains(name);
}

Result<void*> FindSymbol(std::string_view name, const char* symbol) {
    const Result<void*> handle = Open(name);
    if (!handle) return handle;
    if (void* address = dlsym(*handle, symbol)) return address;
    return Failure{fmt::format("The module \"{}\" has no {}.", name, symbol)};
}

} // namespace Engine::Modules
