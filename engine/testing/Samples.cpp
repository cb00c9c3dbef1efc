/*
 * Makes file contents for tests by having libzip or ffmpeg write a temporary file, which is then
 * read back and removed. Zip and Encode both do this through NewPath and Take, while Sounds only
 * composes a manifest with dummy clips and passes them to Zip.
 */
#include "engine/testing/Samples.h"

#include "engine/os/Crypto.h"
#include "engine/os/Files.h"

#include <fmt/format.h>
#include <zip.h>

namespace Engine::Samples {
namespace {

// The random name keeps tests that run at the same time out of each other's files.
Files::Path NewPath(const std::string& extension) {
    return std::filesystem::temp_directory_path() / (Crypto::ToHex(Crypto::RandomBytes(8)) + "." + extension);
}

std::string Take(const Files::Path& path) {
    std::string bytes = *Files::Read(path);
    std::filesystem::remove(path);
    return bytes;
}

} // namespace

std::string Sounds(const std::vector<std::pair<std::string, float>>& clips) {
    std::string sounds;
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [name, seconds] : clips) {
        if (!sounds.empty()) sounds += ", ";
        // Doubled braces stand for single ones: "hit" with 0.5 seconds gives "hit": {"file":
        // "sounds/hit.ogg", "duration": 0.5}.
        sounds += fmt::format(R"("{0}": {{"file": "sounds/{0}.ogg", "duration": {1}}})", name, seconds);
        files.emplace_back(fmt::format("sounds/{}.ogg", name), "never decoded");
    }
    files.emplace_back("manifest.json", fmt::format(R"({{"format": 1, "sounds": {{{}}}}})", sounds));
    return Zip(files);
}

std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    const Files::Path path = NewPath("zip");
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The last 0 leaves the bytes with the caller. libzip reads them only in zip_close, so the
        // entries must stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_set_file_compression(archive, zip_file_add(archive, name.c_str(), source, 0), ZIP_CM_DEFLATE, 1);
    }
    zip_close(archive);
    return Take(path);
}

std::string Encode(const std::string& graph, const std::string& extension) {
    const Files::Path path = NewPath(extension);
    // ffmpeg picks the output format by the extension of the path.
    const std::string command = fmt::format("ffmpeg -v error -nostdin -f lavfi -i '{}' '{}'", graph, path.string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("This failed: " + command);
    return Take(path);
}

} // namespace Engine::Samples
