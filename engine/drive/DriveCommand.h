#pragma once

#include "engine/json/Json.h"

#include <functional>
#include <string_view>

namespace Engine {

class Node;

/// Adds a command to the driver: `static const DriveCommand command{"name", [](const Json& request) { ... }};`.
/// What it returns is the answer's `result`; what it throws is the answer's `error`.
/// A module that is unloaded takes its commands and details with it.
struct DriveCommand {
    DriveCommand(std::string name, std::function<Json(const Json& request)> run);
    DriveCommand(const DriveCommand&) = delete;
    ~DriveCommand();
};

/// Adds what a kind of component can tell to the driver's description of a node:
/// `static const DriveDetail detail{[](const Node& node, Json& about) { ... }};`.
struct DriveDetail {
    explicit DriveDetail(std::function<void(const Node& node, Json& about)> describe);
    DriveDetail(const DriveDetail&) = delete;
    ~DriveDetail();
};

/// Adds an entry to a list that goes out with the driver's next answer, as the log does. Nothing when no driver runs.
void DriveRecord(std::string_view list, Json entry);

} // namespace Engine
