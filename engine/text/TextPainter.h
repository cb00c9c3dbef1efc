#pragma once

#include "engine/render/MeshBuilder.h"
#include "engine/text/TextLayout.h"

namespace Engine {

/// Emits the first `visibleCharacters` of a layout: all shadows, then all outlines, then the letters, so that no
/// letter is covered by its neighbour's outline. The style's alpha is left to the mesh builder.
void PaintText(MeshBuilder& mesh, const TextLayout& layout, const TextStyle& style, std::span<const Sprite> sheet,
               int visibleCharacters);
/// The box around all that `PaintText` draws of a layout with every character shown: the glyphs' own ink, the
/// pictures and underlines, and the outline and shadow around them. Empty for a text that draws nothing.
Rect InkBounds(const TextLayout& layout, const TextStyle& style, std::span<const Sprite> sheet);
/// Makes the pictures of the letters that `PaintText` would draw of a layout. Done for every label before any draws,
/// so that a page of letters that grows for new ones does so before a frame has used its old rows.
void PlaceLetters(const TextLayout& layout, int visibleCharacters);

} // namespace Engine
