#pragma once

#include "engine/base/Color.h"
#include "engine/base/Result.h"
#include "engine/render/Bitmap.h"

#include <vector>

/// Draws every scene. Building a frame's batches needs no GL and happens in `Phase::Draw`; rasterizing them happens
/// only in `DrawToWindow` and `Screenshot`.
namespace Engine::Renderer {

struct Statistics {
    /// Batches built, which is one draw call each on a GPU. A software rasterizer is fed in smaller pieces.
    int drawCalls = 0;
    int vertices = 0;
    /// Graphics that left something to draw.
    int graphics = 0;
};

/// Whether each frame builds its batches. Off until it is switched on or a window is attached.
void SetBuildsBatches(bool on);
/// Builds the batches of the scenes as they stand.
void BuildBatches();
/// Of the last batches built.
Statistics LastFrame();

void SetClearColor(Color color);

/// Tells the renderer that frames go to a window, and switches batch building on. Before the first is drawn, the host
/// makes an OpenGL ES 3 context with 8 bits of stencil current on this thread, for good.
void AttachWindow();
bool IsOnScreen();
/// Rasterizes the last batches into the window, whose size is given in pixels, unless the window already shows just
/// what they would draw. Tells whether it drew: only then does the host swap.
bool DrawToWindow(int width, int height);
/// The window lost what it showed: the next frame is drawn whatever it holds.
void RedrawWindow();
/// Tells whether the window keeps what was drawn into it from one frame to the next, as it does when the host
/// presents it by copying regions of it rather than by swapping: then each frame is drawn only where it changes.
void SetWindowKeepsPixels(bool keeps);
/// A rectangle of the window's pixels, from its bottom left.
struct Region {
    int x = 0, y = 0, width = 0, height = 0;
};
/// Where the frame that `DrawToWindow` last drew changed the window, for the host to present.
std::vector<Region> DrawnRegions();
/// Returns when what was drawn into the window is rasterized; a software rasterizer may still be at it after a swap.
void FinishDrawing();

/// Builds and rasterizes the scenes as they stand, at `Screen::Size()`. Without a window it makes an off-screen
/// context at first use, which needs no display.
Result<Bitmap> Screenshot();
/// The same without reading the pixels back, for benchmarks. It returns when the frame is complete.
Result<> DrawOffscreen();

/// Releases the GL objects, and the off-screen context, for good: uploaded textures cannot be drawn again. The host
/// calls it before it destroys its own context.
void Shutdown();

} // namespace Engine::Renderer
