#include "engine/content/Modules.h"

#include "engine/base/Paths.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <set>

namespace Engine::Modules {
namespace {

std::set<std::string, std::less<>> loaded;

std::map<std::string, std::filesystem::path, std::less<>> ListFolder() {
    std::map<std::string, std::filesystem::path, std::less<>> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Modules(), ignored))
        if (entry.path().extension() == ".so") files.emplace(entry.path().stem(), entry.path());
    return files;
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
    // Bound at once, so that a broken module fails here and not in the middle of a round.
    if (!dlopen(file->second.c_str(), RTLD_NOW | RTLD_LOCAL)) return Failure{dlerror()};
    loaded.emplace(name);
    return {};
}

bool IsLoaded(std::string_view name) { return loaded.contains(name); }

} // namespace Engine::Modules
