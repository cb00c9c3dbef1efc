#pragma once

#include <string>
#include <utility>
#include <vector>

/// Files for tests, made on the spot.
namespace Engine::Samples {

/// Names and contents, deflated.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries);

/// A bundle that holds only sounds, each of that many seconds and never decoded: for what plays when, with no device.
std::string Sounds(const std::vector<std::pair<std::string, float>>& clips);

/// What the `ffmpeg` program makes of a filter graph, such as "sine=frequency=440:duration=1", in the format that
/// `extension` stands for.
std::string Encode(const std::string& graph, const std::string& extension);

} // namespace Engine::Samples
