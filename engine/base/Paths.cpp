/*
 * Derives each folder from the real location of the running program, looked up once.
 */
#include "engine/base/Paths.h"

namespace Engine::Paths {

const std::filesystem::path& Programs() {
    static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::filesystem::path Modules() { return Programs() / "games"; }
std::filesystem::path Content() { return Programs().parent_path().parent_path() / "content"; }
// Three levels above the program's folder, as Content adds one.
std::filesystem::path Repository() { return Content().parent_path().parent_path(); }

} // namespace Engine::Paths
