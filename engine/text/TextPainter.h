#pragma once

#include "engine/render/MeshBuilder.h"
#include "engine/text/TextLayout.h"

namespace Engine {

/// Emits the first `visibleCharacters` of a layout: all shadows, then all outlines, then the letters, so that no
/// letter is covered by its neighbour's outline. The style's alpha is left to the mesh builder.
void PaintText(MeshBuilder& mesh, const TextLayout& layout, const TextStyle& style, std::span<const Sprite> sheet,
               int visibleCharacters);

} // namespace Engine
