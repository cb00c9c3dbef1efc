#pragma once

#include "engine/render/batch/DrawList.h"
#include "engine/render/gl/Programs.h"

#include <optional>

namespace Engine::Render {

/// Rasterizes draw lists with OpenGL ES 3. Its context must be current for as long as it is used, and when it goes.
class GlBackend {
public:
    /// A GPU is best fed whole batches through the general shader. A software rasterizer pays for every branch of a
    /// shader in every pixel, and little for a call, so it gets each run with a shader that does only what it needs.
    enum class Submission { Batches, Runs };
    /// Overrides the choice that suits the device, so that both ways can be tested on one.
    static inline std::optional<Submission> forcedSubmission;

    GlBackend();
    GlBackend(const GlBackend&) = delete;
    ~GlBackend();

    void DrawToWindow(const DrawList& list, glm::ivec2 size, Color clearColor);
    void Finish();
    /// Returns when the frame is complete.
    void DrawOffscreen(const DrawList& list, Color clearColor);
    Bitmap ReadOffscreen();

private:
    /// Where the screen's batches go; a null texture is the window.
    struct Surface {
        Texture* texture;
        glm::ivec2 size;
        Color clearColor;
    };

    void Draw(const DrawList& list, const Surface& screen);
    void UploadQuads(std::span<const Quad> quads);
    void Begin(const Surface& surface, Vec2 units, bool withStencil);
    void SubmitWhole(const Batch& batch, std::span<const Run> runs);
    void SubmitRuns(const Batch& batch, std::span<const Run> runs);
    void Bind(int unit, Texture& texture, bool minified);

    Submission submission = Submission::Batches;
    Programs programs;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::size_t indexedQuads = 0;
    unsigned plainSampler = 0;
    unsigned mipmapSampler = 0;
    unsigned framebuffer = 0;
    unsigned stencilBuffer = 0;
    glm::ivec2 stencilSize{0, 0};
    std::shared_ptr<Texture> offscreen;
    float view[4] = {};
};

} // namespace Engine::Render
