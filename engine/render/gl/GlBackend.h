#pragma once

#include "engine/render/batch/DrawList.h"
#include "engine/render/batch/FrameDamage.h"
#include "engine/render/batch/OpaqueCells.h"
#include "engine/render/gl/Programs.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine::Render {

/// Rasterizes draw lists with OpenGL ES 3. Its context must be current for as long as it is used, and when it goes.
class GlBackend {
public:
    /// A GPU is best fed whole batches through the general shader. A software rasterizer pays for every branch of a
    /// shader in every pixel, and little for a call, so it gets each run with a shader that does only what it needs.
    enum class Submission { Batches, Runs };
    /// Overrides the choice that suits the device, so that both ways can be tested on one.
    static inline std::optional<Submission> forcedSubmission;
    /// Draws every frame whole, even where only some of its pixels change, so that both ways can be compared.
    static inline bool forcedWholeFrames = false;
    /// Draws every picture over its whole box, clear texels and all, so that both ways can be compared.
    static inline bool forcedWholeQuads = false;

    /// Draws a frame composed over a backdrop as the backdrop and then the target blended over it, rather than both
    /// in one pass, so that both ways can be compared.
    static inline bool forcedTwoPassComposing = false;
    /// Draws each composed frame over the whole window, even where what lies over the backdrop is opaque and has not
    /// changed, so that both ways can be compared.
    static inline bool forcedWholeComposedFrames = false;
    /// How many window frames have been drawn from a backdrop and a target that keeps what lies over it, so far.
    static inline int composedFrames = 0;
    /// Interpolates every run with the divide by depth, as on a driver that has no other way, so that both ways can be
    /// compared.
    static inline bool forcedPerspective = false;
    /// How many runs have been drawn `Affine`, so far.
    static inline int affineRuns = 0;

    GlBackend();
    GlBackend(const GlBackend&) = delete;
    ~GlBackend();

    /// In a window, a reloadable texture that no frame has drawn for this long, in real time, lets go of its pixels.
    static constexpr double unseenSeconds = 2;
    /// A shader program that no drawn frame has used for `unseenSeconds`, and for this many drawn frames, is deleted,
    /// and compiled again when a frame needs it.
    static constexpr int unusedProgramFrames = 60;

    /// Draws unless the window already shows what the list would draw; tells whether it drew, and so whether to swap.
    bool DrawToWindow(const DrawList& list, glm::ivec2 size, Color clearColor);
    /// The window's pixels are lost, or stale: the next frame is drawn whatever it holds.
    void ForgetWindow() {
        window.Forget();
        windowShowsComposed = false;
    }
    /// Whether the window keeps what was drawn into it from one frame to the next, as it does when it is presented by
    /// copying from it: then a frame draws only where its pixels change.
    void SetWindowKeepsPixels(bool keeps) {
        windowKeepsPixels = keeps;
        ForgetWindow();
    }
    /// Where the last frame drawn into the window changed it.
    std::span<const PixelRect> DrawnRegions() const { return drawnRegions; }
    void Finish();
    /// Returns when the frame is complete.
    void DrawOffscreen(const DrawList& list, Color clearColor);
    Bitmap ReadOffscreen();

private:
    /// Where the screen's batches go; a null texture is the window.
    struct Surface {
        Texture* texture;
        glm::ivec2 size;
        Color clearColor = Color::Black;
        /// Whether it is cleared first; a frame that draws only some of its pixels keeps the rest.
        bool cleared = true;
    };

    /// Draws the whole list, or only what lies in the regions of the screen; the targets are drawn whole.
    void Draw(const DrawList& list, const Surface& screen, std::span<const PixelRect> regions = {});
    /// Indices of the region index buffer.
    struct IndexSpan {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    /// For each region, the quads of each of the screen's runs that meet it, in their order, as indices; and the
    /// pixels of each run.
    struct RegionQuads {
        std::vector<std::uint32_t> indices;
        std::vector<IndexSpan> spans;
        std::vector<PixelRect> runPixels;
    };
    /// Fills `regionQuads`, whose room each frame takes again.
    void SelectRegionQuads(const DrawList& list, std::span<const Batch> batches, glm::ivec2 size,
                           std::span<const PixelRect> regions);
    /// Draws the screen's batches clipped to a region, which the surface holds the rest of: of each run, only the
    /// quads that meet it, so that a small region costs the driver little however long the list.
    void DrawRegion(const DrawList& list, std::span<const Batch> batches, const Surface& screen, bool withStencil,
                    const PixelRect& region, std::span<const IndexSpan> runQuads, std::span<const PixelRect> runPixels);
    /// A window frame whose first quad is an opaque picture over the whole window that changes at every frame, as a
    /// glowing backdrop does, while what lies over it changes little, is drawn from that picture and a target that
    /// keeps the rest, which is drawn into the target only where it changes. Makes `composed`, and tells whether to
    /// draw it.
    bool ComposeOverBackdrop(const DrawList& list, glm::ivec2 size);
    /// Learns from the target over the backdrop where it is opaque, within the rectangle.
    void LearnOpaque(const PixelRect& rect);
    /// Whether a mask on the screen itself needs the stencil of whatever the screen is drawn to.
    static bool MasksOnScreen(const DrawList& list);
    /// A window made without a stencil of its own, as it is for the memory that a stencil of its size holds, gets the
    /// frames that mask from a target with the stencil that the targets share.
    bool WindowHasStencil();
    /// Of the target, only the regions are drawn, and copied.
    void DrawToWindowThroughTarget(const DrawList& list, glm::ivec2 size, Color clearColor,
                                   std::span<const PixelRect> regions);
    unsigned ScratchFramebuffer();
    /// Marks the list's textures as drawn now, and unloads the reloadable ones that have not been for a while.
    static void LetGoOfUnseen(const DrawList& list);
    /// Of the reloadable pictures that are drawn, the smaller levels of those that no run has drawn smaller for a
    /// while: they are never sampled.
    void LetGoOfUnusedLevels(const DrawList& list);
    Bitmap Read(const Texture& texture);
    void UploadQuads(std::span<const Quad> quads);
    void Begin(const Surface& surface, Vec2 units, bool withStencil);
    /// Of the runs, only those whose pixels meet the region, when one is given with the pixels of each run.
    void SubmitWhole(const Batch& batch, std::span<const Run> runs, const PixelRect* region = nullptr,
                     std::span<const PixelRect> runPixels = {});
    /// Each run whole, or in a region the quads of each that meet it, from the region index buffer.
    void SubmitRuns(const Batch& batch, std::span<const Run> runs, std::span<const Quad> quads,
                    std::span<const IndexSpan> regionQuads = {});
    /// Whether every pixel that the run draws is fully opaque: a picture known to be so, untinted by any alpha.
    static bool IsOpaque(const Batch& batch, const Run& run, std::span<const Quad> quads);
    /// Draws `count` quads of the bound index buffer from `firstElement`: a picture whose clear texels cover much of
    /// its box only where it is not clear, each piece under a scissor; `fromRegion` tells that the buffer is the
    /// region's.
    void DrawRunQuads(const Batch& batch, const Run& run, std::span<const Quad> quads, std::size_t firstElement,
                      std::size_t count, bool fromRegion);
    /// Of quad `index` of the frame, the pieces it is drawn in, none when it is drawn whole.
    std::span<const PixelRect> PiecesOf(std::size_t index, const Quad& quad, std::uint16_t features,
                                        const Texture& texture);
    void Scissor(const PixelRect& rect);
    void Bind(int unit, Texture& texture, bool minified);
    /// Sizes the stencil that the targets share to what a frame needs: at once when it needs more, and after a while
    /// when less.
    void FitStencil(glm::ivec2 needed);
    void DetachTarget();
    /// Before the window's part of a frame that drew into targets: on a software rasterizer, waits until the targets
    /// are shaded.
    void WaitForTargets();

    /// Whether the driver rasterizes on the CPU.
    bool software = false;
    /// Turns the rows of the window, where the driver can; and whether they are turned now, so that it draws top down.
    void (*clipControl)(unsigned origin, unsigned depth) = nullptr;
    bool windowTopDown = false;
    Submission submission = Submission::Batches;
    /// Whether runs of flat pictures are drawn `Affine`.
    bool affine = false;
    Programs programs;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    /// The quads of each region, drawn one region after another.
    unsigned regionIndexBuffer = 0;
    RegionQuads regionQuads;
    std::vector<PixelRect> quadPixels;
    std::size_t indexedQuads = 0;
    unsigned plainSampler = 0;
    unsigned mipmapSampler = 0;
    unsigned nearestSampler = 0;
    unsigned framebuffer = 0;
    /// The second framebuffer of a copy, made at the first.
    unsigned scratchFramebuffer = 0;
    unsigned stencilBuffer = 0;
    glm::ivec2 stencilSize{0, 0};
    double stencilNeededAt = 0;
    static constexpr double trimDelaySeconds = 0.5;
    /// When to hand the heaps' free pages back to the system, or 0.
    double trimAt = 0;
    std::optional<int> windowStencilBits;
    /// What a screenshot is drawn into.
    std::shared_ptr<Texture> offscreen;
    double offscreenUsedAt = 0;
    /// What a masking frame of a window without a stencil is drawn into.
    std::shared_ptr<Texture> windowTarget;
    double windowTargetUsedAt = 0;
    /// What lies over a backdrop, and the window's list that draws the backdrop and it, while frames are composed so.
    std::shared_ptr<Texture> overTarget;
    double overTargetUsedAt = 0;
    DrawList overList;
    DrawList composed;
    /// The backdrop untinted and filtered, at the window's size, and what it was drawn from.
    std::shared_ptr<Texture> filteredBackdrop;
    Quad filteredQuad{};
    const Texture* filteredFrom = nullptr;
    std::uint64_t filteredVersion = 0;
    /// What the target holds, and the last backdrop, which is only compared.
    FrameDamage overFrame;
    Quad lastBackdrop{};
    Quad lastBackdropUntinted{};
    std::uint64_t lastBackdropVersion = 0;
    const Texture* lastBackdropTexture = nullptr;
    /// How many frames in a row the backdrop has changed in, and how many it takes to begin.
    int changedFrames = 0;
    static constexpr int framesOfChangeToBegin = 3;
    bool composing = false;
    /// Where the target over the backdrop is opaque: there the window shows the target's own pixels, whatever the
    /// backdrop does.
    OpaqueCells overOpaque;
    std::vector<std::uint8_t> readPixels;
    /// Where a composed frame changes the window that shows the last one, when that is known: where the target is not
    /// opaque, and where it changed.
    std::optional<std::vector<PixelRect>> composedChanges;
    /// Whether the window shows the last composed frame, drawn at its size.
    bool windowShowsComposed = false;
    glm::ivec2 composedSize{0, 0};
    /// Whether the composed frame's list holds only the pieces of the window that change, drawn over what it holds.
    bool composedInPieces = false;
    /// Drawn one by one, each region costs a pass of the driver's, and each is presented by a copy of its own.
    static constexpr int maxComposedRegions = 8;
    static constexpr int maxComposedPieces = 256;
    /// After what lay over the backdrop changed too much, frames are drawn straight for this many frames.
    static constexpr int framesBeforeComposingAgain = 30;
    int calmFrames = 0;
    float view[4] = {};
    /// What the window shows, and what the off-screen target holds of the last screenshot.
    FrameDamage window;
    FrameDamage offscreenFrame;
    bool windowKeepsPixels = false;
    /// Whether the off-screen target holds what the window shows, as it does after a frame drawn through it.
    bool targetHoldsWindow = false;
    std::vector<PixelRect> drawnRegions;
    /// While the screen's batches are drawn, the surface and the region they are drawn in, or null: then pictures may
    /// be drawn in pieces.
    const Surface* piecesOnto = nullptr;
    const PixelRect* piecesWithin = nullptr;
    Vec2 piecesUnits{0, 0};
    /// Of each quad of the frame, where its pieces start in `pieceRects` and how many it has, once found.
    struct QuadPieces {
        std::uint32_t first = 0;
        std::int32_t count = -1;
    };
    std::vector<QuadPieces> quadPieces;
    std::vector<PixelRect> pieceRects;
    std::vector<PixelRect> foundPieces;
};

} // namespace Engine::Render
