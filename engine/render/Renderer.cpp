/*
 * Holds one frame's batches, the GL backend and, without a window, an off-screen context in a
 * single state. In each draw phase the hook fills the frame or empties it; `DrawToWindow` hands
 * its list to the backend, which is made at first use. `DrawOffscreen` builds the batches again
 * itself, so a screenshot shows the scenes as they stand.
 */
#include "engine/render/Renderer.h"

#include "engine/render/batch/FrameBuilder.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"

#include <atomic>

namespace Engine::Renderer {
namespace {

using namespace Render;

struct State {
    FrameBuilder frame;
    Color clearColor = Color::Black;
    bool buildsBatches = false;
    bool windowKeepsPixels = false;
    std::atomic<bool> onScreen = false;
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<GlBackend> backend;
};

/// Never destroyed: by the time statics go, the GL driver may have gone.
State& Self() {
    static auto* state = new State;
    return *state;
}

GlBackend& Backend() {
    if (!Self().backend) {
        Self().backend = std::make_unique<GlBackend>();
        // The setting may be made before the backend exists, so the state remembers it and passes
        // it on here.
        Self().backend->SetWindowKeepsPixels(Self().windowKeepsPixels);
    }
    return *Self().backend;
}

const FrameHook hook(Phase::Draw, [] {
    if (Self().buildsBatches) BuildBatches();
    else Self().frame.Clear();
});

} // namespace

void SetBuildsBatches(bool on) { Self().buildsBatches = on; }

void BuildBatches() { Self().frame.Build(Screen::Size()); }

Statistics LastFrame() {
    const FrameBuilder& frame = Self().frame;
    // Batches without runs are left out of the count; each quad has four vertices.
    const auto draws = std::ranges::count_if(frame.List().Batches(), [](const Batch& b) { return b.runCount > 0; });
    return {int(draws), int(frame.List().Quads().size()) * 4, frame.GraphicsDrawn()};
}

void SetClearColor(Color color) { Self().clearColor = color; }

void AttachWindow() {
    Self().onScreen = true;
    SetBuildsBatches(true);
}

bool IsOnScreen() { return Self().onScreen; }

bool DrawToWindow(int width, int height) {
    return Backend().DrawToWindow(Self().frame.List(), {width, height}, Self().clearColor);
}

void RedrawWindow() {
    if (Self().backend) Self().backend->ForgetWindow();
}

void SetWindowKeepsPixels(bool keeps) {
    Self().windowKeepsPixels = keeps;
    if (Self().backend) Self().backend->SetWindowKeepsPixels(keeps);
}

std::vector<Region> DrawnRegions() {
    std::vector<Region> regions;
    if (!Self().backend) return regions;
    for (const PixelRect& drawn : Self().backend->DrawnRegions())
        regions.push_back({drawn.x0, drawn.y0, drawn.Width(), drawn.Height()});
    return regions;
}

void FinishDrawing() { Backend().Finish(); }

Result<> DrawOffscreen() {
    State& self = Self();
    if (Screen::Width() < 1 || Screen::Height() < 1) return Failure{"the screen has no size"};
    // Runtime errors from the context or the backend come back as a `Failure`.
    try {
        if (!self.onScreen && !self.context) self.context = std::make_unique<OffscreenContext>();
        // The context has to be current before `Backend()` creates the backend or draws with it.
        if (self.context) self.context->MakeCurrent();
        BuildBatches();
        Backend().DrawOffscreen(self.frame.List(), self.clearColor);
        return {};
    } catch (const std::runtime_error& error) {
        return Failure{error.what()};
    }
}

Result<Bitmap> Screenshot() {
    if (const Result<> drawn = DrawOffscreen(); !drawn) return Failure{drawn.Error()};
    return Backend().ReadOffscreen();
}

void Shutdown() {
    State& self = Self();
    self.frame.Clear();
    if (self.context) self.context->MakeCurrent();
    // The GL objects go first, while their context still exists and is current.
    self.backend.reset();
    self.context.reset();
    self.onScreen = false;
}

} // namespace Engine::Renderer
