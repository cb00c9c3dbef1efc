#pragma once

#include "engine/scene/Node.h"

/// How the driver names nodes. A selector is steps joined by "/", each looked for anywhere inside the step before:
/// a node's name, "Name[2]" for the third visible match, or, as the last step, "text=OK" for a label by its text.
namespace Engine::Selector {

/// In tree order, over all scenes. The empty selector gives the scenes' roots.
std::vector<Node*> All(std::string_view selector);
std::vector<Node*> Visible(std::string_view selector);
/// The first visible match, or else the first. Throws when there is none.
Node& Best(std::string_view selector);

} // namespace Engine::Selector
