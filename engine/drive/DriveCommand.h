#pragma once

#include "engine/json/Json.h"

#include <functional>

namespace Engine {

/// Adds a command to the driver: `static const DriveCommand command{"name", [](const Json& request) { ... }};`.
/// What it returns is the answer's `result`; what it throws is the answer's `error`.
struct DriveCommand {
    DriveCommand(std::string name, std::function<Json(const Json& request)> run);
};

} // namespace Engine
