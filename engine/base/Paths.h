#pragma once

#include <filesystem>

/// Where the client's own files are installed.
namespace Engine::Paths {

/// The folder of the running program, which also holds its libraries and helper programs.
const std::filesystem::path& Programs();
std::filesystem::path Modules();
/// The output of the content pipeline.
std::filesystem::path Content();
/// The checkout that the program was built in; for tests and benchmarks.
std::filesystem::path Repository();

} // namespace Engine::Paths
