#include "engine/render/gl/GlBackend.h"

#include "engine/base/Clock.h"
#include "engine/render/TextureStorage.h"
#include "engine/render/batch/CoveredPieces.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>

// After the core's types, which it takes.
#include <GLES2/gl2ext.h>

namespace Engine::Render {
namespace {

bool IsSoftwareRasterizer() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = text ? text : "";
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos ||
           name.find("SwiftShader") != name.npos;
}

/// The driver keeps some memory for good. Were it unloaded with the context, a leak checker would find that memory
/// lost, and could not tell whose it was.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& path : libraries)
        for (const char* part : {"libEGL", "libGLX", "_dri.so"})
            if (path.find(part) != path.npos) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

bool HasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index)
        if (const auto* each = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(index)));
            each && name == each)
            return true;
    return false;
}

GLuint MakeSampler(GLint minFilter, GLint magFilter = GL_LINEAR) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

void DescribeVertex() {
    struct Attribute {
        GLint size;
        GLenum type;
        bool normalized;
        std::size_t offset;
    };
    const Attribute attributes[] = {
        {3, GL_FLOAT, false, offsetof(Vertex, position)},
        {2, GL_FLOAT, false, offsetof(Vertex, uv)},
        {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
        {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, secondColor)},
        {4, GL_FLOAT, false, offsetof(Vertex, box)},
        {4, GL_FLOAT, false, offsetof(Vertex, edge)},
        {3, GL_FLOAT, false, offsetof(Vertex, effectPlace)},
        {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, effects)},
        {4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, selectors)},
    };
    for (GLuint index = 0; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index++, attribute.size, attribute.type, attribute.normalized, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

/// An alpha-only texture draws as white with that alpha.
void ReadRedAsAlpha() {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

void Allocate(const Texture& texture, Texture::Storage& storage) {
    const bool alphaOnly = storage.format == PixelFormat::Alpha;
    glGenTextures(1, &storage.handle);
    glBindTexture(GL_TEXTURE_2D, storage.handle);
    const int levels = storage.mipmapped ? Texture::Storage::MipLevels(texture.Width(), texture.Height()) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, alphaOnly ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height());
    std::size_t bytes = 0;
    for (int level = 0; level < levels; ++level)
        bytes += std::size_t(std::max(1, texture.Width() >> level)) *
                 std::size_t(std::max(1, texture.Height() >> level)) * std::size_t(storage.BytesPerPixel());
    storage.CountUploaded(bytes);
    storage.levels = levels;
    storage.allocatedHeight = texture.Height();
    storage.levelsNeededAt = Clock::RealTime();
    storage.opaque = false;
    if (alphaOnly) ReadRedAsAlpha();
    if (storage.patches.empty()) {
        const std::size_t bytes = std::size_t(texture.Width() * texture.Height()) * storage.BytesPerPixel();
        storage.patches.push_back({0, 0, texture.Width(), texture.Height(), std::vector<std::uint8_t>(bytes)});
    }
}

std::uint64_t NextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

bool AllOpaque(const std::vector<std::uint8_t>& pixels) {
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        if (pixels[alpha] != 255) return false;
    return true;
}

/// Whether the texture's copy in the back end is wholly opaque once the patches are in: a patch of its full size
/// decides it; a smaller one can only spoil it.
bool OpaqueAfter(const Texture& texture, const Texture::Storage& storage) {
    if (storage.format != PixelFormat::Rgba) return false;
    bool opaque = storage.opaque;
    for (const auto& patch : storage.patches) {
        if (patch.level != 0) continue;
        if (patch.x == 0 && patch.y == 0 && patch.width == texture.Width() && patch.height == texture.Height())
            opaque = AllOpaque(patch.pixels);
        else opaque = opaque && AllOpaque(patch.pixels);
    }
    return opaque;
}

/// Binds the texture to the active unit, with all that was waiting uploaded.
void Upload(Texture& texture) {
    Texture::Storage& storage = texture.GetStorage();
    texture.WriteWaiting();
    if (storage.handle) {
        glBindTexture(GL_TEXTURE_2D, storage.handle);
    } else {
        texture.Decode();
        Allocate(texture, storage);
        storage.version = NextVersion();
    }
    if (storage.patches.empty()) return;
    storage.version = NextVersion();
    storage.opaque = OpaqueAfter(texture, storage);
    bool levelsGiven = false;
    for (const auto& patch : storage.patches) {
        if (patch.level == 0)
            storage.coverage.Add(texture.Width(), texture.Height(), patch.x, patch.y, patch.width, patch.height,
                                 storage.BytesPerPixel(), patch.pixels.data());
        glTexSubImage2D(GL_TEXTURE_2D, patch.level, patch.x, patch.y, patch.width, patch.height,
                        storage.format == PixelFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, patch.pixels.data());
        levelsGiven |= patch.level > 0;
    }
    storage.patches.clear();
    if (storage.mipmapped && !levelsGiven) glGenerateMipmap(GL_TEXTURE_2D);
}

/// Moves the texture's full size into a texture of its own at its present size, without smaller levels, copying the
/// first `rows` of the back end's copy.
void Reallocate(Texture& texture, GLuint readFrom, GLuint drawTo, int rows) {
    Texture::Storage& storage = texture.GetStorage();
    const bool alphaOnly = storage.format == PixelFormat::Alpha;
    GLuint single = 0;
    glGenTextures(1, &single);
    glBindTexture(GL_TEXTURE_2D, single);
    glTexStorage2D(GL_TEXTURE_2D, 1, alphaOnly ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height());
    if (alphaOnly) ReadRedAsAlpha();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFrom);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage.handle, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawTo);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, single, 0);
    glBlitFramebuffer(0, 0, texture.Width(), rows, 0, 0, texture.Width(), rows, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFrom);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteTextures(1, &storage.handle);
    storage.handle = single;
    storage.levels = 1;
    storage.allocatedHeight = texture.Height();
    storage.CountUploaded(std::size_t(texture.Width()) * std::size_t(texture.Height()) *
                          std::size_t(storage.BytesPerPixel()));
    storage.version = NextVersion();
}

void DeleteReleasedTextures() {
    const std::vector<unsigned> released = Texture::Storage::TakeReleasedHandles();
    if (!released.empty()) glDeleteTextures(GLsizei(released.size()), released.data());
}

void Apply(Stencil stencil) {
    const bool tests = stencil.use == Stencil::Use::Test;
    glColorMask(tests, tests, tests, tests);
    if (tests && stencil.depth == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(tests ? GL_LEQUAL : GL_EQUAL, stencil.depth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, tests ? GL_KEEP : stencil.use == Stencil::Use::Push ? GL_INCR : GL_DECR);
}

void DrawQuads(int first, int count) {
    glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(std::size_t(first) * 6 * sizeof(GLuint)));
}

} // namespace

GlBackend::GlBackend()
    : software(IsSoftwareRasterizer()), submission(software ? Submission::Runs : Submission::Batches),
      plainSampler(MakeSampler(GL_LINEAR)), mipmapSampler(MakeSampler(GL_LINEAR_MIPMAP_LINEAR)),
      nearestSampler(MakeSampler(GL_NEAREST, GL_NEAREST)) {
    KeepDriverLoaded();
    affine = software && HasExtension("GL_NV_shader_noperspective_interpolation");
    if (HasExtension("GL_EXT_clip_control"))
        clipControl = reinterpret_cast<PFNGLCLIPCONTROLEXTPROC>(SDL_GL_GetProcAddress("glClipControlEXT"));
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glGenBuffers(1, &regionIndexBuffer);
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &stencilBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeVertex();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlBackend::~GlBackend() {
    offscreen.reset();
    windowTarget.reset();
    DeleteReleasedTextures();
    glDeleteRenderbuffers(1, &stencilBuffer);
    glDeleteFramebuffers(1, &framebuffer);
    if (scratchFramebuffer) glDeleteFramebuffers(1, &scratchFramebuffer);
    glDeleteSamplers(1, &plainSampler);
    glDeleteSamplers(1, &mipmapSampler);
    glDeleteSamplers(1, &nearestSampler);
    glDeleteBuffers(1, &regionIndexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void GlBackend::LetGoOfUnusedLevels(const DrawList& list) {
    // Each run samples the smaller levels only when it draws a picture smaller; whole batches always may.
    if (forcedSubmission.value_or(submission) != Submission::Runs) return;
    const double now = Clock::RealTime();
    // From the list, since a frame that is not drawn again binds nothing.
    for (const Batch& batch : list.Batches()) {
        for (const Run& run : list.RunsOf(batch)) {
            if (!(run.features & Textured) || !(run.features & Minified)) continue;
            Texture::Storage& storage = batch.textures[run.unit]->GetStorage();
            if (!storage.mipmapped) continue;
            // Its levels were let go of: the decoder makes them again, before the frame draws it.
            if (storage.handle && storage.levels == 1) storage.Unload();
            storage.levelsNeededAt = now;
        }
    }
    Texture::Storage::ForEachReloadable([&](Texture& texture) {
        Texture::Storage& storage = texture.GetStorage();
        if (storage.handle && storage.levels > 1 && storage.format == PixelFormat::Rgba && storage.patches.empty() &&
            now - storage.levelsNeededAt > unseenSeconds && now - storage.seen < unseenSeconds) {
            Reallocate(texture, framebuffer, ScratchFramebuffer(), texture.Height());
        }
    });
}

bool GlBackend::DrawToWindow(const DrawList& given, glm::ivec2 size, Color clearColor) {
    LetGoOfUnseen(given);
    LetGoOfUnusedLevels(given);
    // A window is read back only now and then, by whoever measures what it shows.
    if (offscreen && Clock::RealTime() - offscreenUsedAt > unseenSeconds) {
        offscreen.reset();
        // With what it held, which also holds the quads of the frame that it was drawn from.
        offscreenFrame = {};
        DetachTarget();
    }
    // And the target of masking frames is held only while they come.
    if (windowTarget && Clock::RealTime() - windowTargetUsedAt > unseenSeconds) {
        windowTarget.reset();
        targetHoldsWindow = false;
        DetachTarget();
    }
    // And the target over a backdrop while frames are composed.
    if (overTarget && Clock::RealTime() - overTargetUsedAt > unseenSeconds) {
        overTarget.reset();
        filteredBackdrop.reset();
        overFrame = {};
        overOpaque = {};
        readPixels = {};
        DetachTarget();
    }
    if (Texture::Storage::HasReleasedHandles()) trimAt = Clock::RealTime() + trimDelaySeconds;
    drawnRegions.clear();
    const bool isComposed = ComposeOverBackdrop(given, size);
    const DrawList& list = isComposed ? composed : given;
    const bool changed = !window.Shows(list, size, clearColor);
    if (changed) {
        const PixelRect whole{0, 0, size.x, size.y};
        const bool throughTarget = MasksOnScreen(list) && !WindowHasStencil();
        // The target holds the window's last frame only while each frame has been drawn through it.
        const bool kept = windowKeepsPixels && !forcedWholeFrames && (!throughTarget || targetHoldsWindow);
        const auto changes = !kept        ? std::nullopt
                             : isComposed ? composedChanges
                                          : window.Changes(list, size, clearColor);
        if (changes) drawnRegions = *changes;
        else drawnRegions.push_back(whole);
        // Where nothing changes, as when what moved is beyond the edges, nothing is drawn.
        if (!drawnRegions.empty()) {
            programs.StartFrame(Clock::RealTime());
            if (throughTarget) DrawToWindowThroughTarget(list, size, clearColor, drawnRegions);
            else if (isComposed && composedInPieces) Draw(list, {nullptr, size, clearColor, false});
            else if (!changes) Draw(list, {nullptr, size, clearColor});
            else Draw(list, {nullptr, size, clearColor}, drawnRegions);
            // A game's shaders would otherwise stay compiled in the driver for good, after it has closed.
            if (programs.LetGoOfUnused(unseenSeconds, unusedProgramFrames))
                trimAt = Clock::RealTime() + trimDelaySeconds;
        } else {
            DeleteReleasedTextures();
        }
        targetHoldsWindow = throughTarget && (targetHoldsWindow || !drawnRegions.empty());
        // The rasterizer starts on the frame while it is kept, rather than at the present.
        if (!drawnRegions.empty()) glFlush();
        window.Keep(list, size, clearColor);
        windowShowsComposed = isComposed;
        composedSize = size;
    } else {
        DeleteReleasedTextures();
    }
    // The driver frees big pictures at once, but the heaps keep the pages of the small blocks that their decoders
    // and the driver freed unless asked to give them back; once a burst of releases is over, they are.
    if (trimAt && Clock::RealTime() >= trimAt) {
        trimAt = 0;
        malloc_trim(0);
    }
    // The lists of a composed frame hold its textures.
    overList.Reset({0, 0});
    composed.Reset({0, 0});
    return !drawnRegions.empty();
}

bool GlBackend::MasksOnScreen(const DrawList& list) {
    return std::ranges::any_of(list.Batches(), [](const Batch& b) { return !b.target && b.stencil != Stencil{}; });
}

bool GlBackend::WindowHasStencil() {
    if (!windowStencilBits) {
        GLint bits = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetIntegerv(GL_STENCIL_BITS, &bits);
        windowStencilBits = bits;
    }
    return *windowStencilBits > 0;
}

void GlBackend::DrawToWindowThroughTarget(const DrawList& list, glm::ivec2 size, Color clearColor,
                                          std::span<const PixelRect> regions) {
    if (!windowTarget || windowTarget->Size() != Vec2(size)) {
        windowTarget = Texture::CreateBlank(size.x, size.y);
        targetHoldsWindow = false;
    }
    windowTargetUsedAt = Clock::RealTime();
    const PixelRect whole{0, 0, size.x, size.y};
    if (regions.size() == 1 && regions.front() == whole) Draw(list, {windowTarget.get(), size, clearColor});
    else if (!regions.empty()) Draw(list, {windowTarget.get(), size, clearColor}, regions);
    // A texture's first row is its top; the window's is its bottom.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, windowTarget->GetStorage().handle,
                           0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    for (const PixelRect& region : regions)
        glBlitFramebuffer(region.x0, size.y - region.y1, region.x1, size.y - region.y0, region.x0, region.y1, region.x1,
                          region.y0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

namespace {

/// The textures that a batch reads or writes, to mark them as drawn.
template <typename Visit> void ForEachTexture(const Batch& batch, Visit visit) {
    if (batch.target) visit(*batch.target);
    for (int unit = 0; unit < batch.textureCount; ++unit) visit(*batch.textures[unit]);
}

} // namespace

void GlBackend::LetGoOfUnseen(const DrawList& list) {
    const double now = Clock::RealTime();
    for (const Batch& batch : list.Batches())
        ForEachTexture(batch, [now](const Texture& texture) { texture.GetStorage().seen = now; });
    // The pages of screens that are gone, or not yet shown, are decoded again when one comes back: a hitch then is
    // worth the memory that their pixels would hold, and on a software rasterizer the GPU's memory is the system's.
    Texture::Storage::ForEachReloadable([now](Texture& texture) {
        Texture::Storage& storage = texture.GetStorage();
        if (storage.seen == 0) storage.seen = now;
        else if (now - storage.seen > unseenSeconds && storage.Unload()) storage.seen = now;
    });
}

void GlBackend::Finish() { glFinish(); }

namespace {

/// An opaque picture drawn upright over the whole of a surface of `size` pixels that shows `units`.
bool CoversWhole(const Batch& batch, const Run& run, const Quad& quad, Vec2 units, glm::ivec2 size) {
    if ((run.features & ~Minified) != Textured || batch.stencil != Stencil{} || run.quadCount < 1) return false;
    if (!batch.textures[run.unit]->GetStorage().opaque) return false;
    for (const Vertex& corner : quad)
        if (corner.color.a != 255 || corner.position.z != 1) return false;
    // Bottom left, bottom right, top right, top left.
    if (quad[0].position.x != quad[3].position.x || quad[1].position.x != quad[2].position.x ||
        quad[0].position.y != quad[1].position.y || quad[2].position.y != quad[3].position.y)
        return false;
    const Vec2 scale = Vec2(size) / glm::max(units, Vec2(1e-6f));
    return quad[0].position.x * scale.x <= 0 && quad[0].position.y * scale.y <= 0 &&
           quad[2].position.x * scale.x >= float(size.x) && quad[2].position.y * scale.y >= float(size.y);
}

} // namespace

bool GlBackend::ComposeOverBackdrop(const DrawList& list, glm::ivec2 size) {
    const bool was = std::exchange(composing, false);
    composedChanges.reset();
    if (calmFrames > 0) --calmFrames;
    // A screen that is not drawn so at all, as when the game that glowed has gone, lets go of the target at once.
    const auto unfit = [&] {
        if (overTarget) {
            overTarget.reset();
            filteredBackdrop.reset();
            overFrame = {};
            overOpaque = {};
            readPixels = {};
            DetachTarget();
            trimAt = Clock::RealTime() + trimDelaySeconds;
        }
        changedFrames = 0;
        return false;
    };
    const auto batches = list.Batches();
    if (!windowKeepsPixels || forcedWholeFrames || forcedSubmission.value_or(submission) != Submission::Runs ||
        batches.empty() || list.Quads().size() < 2)
        return unfit();
    if (std::ranges::any_of(batches, [](const Batch& b) { return b.target || b.stencil != Stencil{}; })) return unfit();
    const Batch& first = batches.front();
    if (first.runCount == 0) return unfit();
    const Run& backdropRun = list.RunsOf(first).front();
    const Quad& backdrop = list.Quads().front();
    if (!CoversWhole(first, backdropRun, backdrop, list.ScreenSize(), size)) return unfit();
    Texture& picture = *first.textures[backdropRun.unit];

    const auto untinted = [](Quad quad) {
        for (Vertex& corner : quad) corner.color = glm::u8vec4(255);
        return quad;
    };
    const Quad plain = untinted(backdrop);
    // Of the same picture in the same place as in the last frame, only its tint changing, as a glow's does.
    const bool samePlace = &picture == lastBackdropTexture && picture.GetStorage().version == lastBackdropVersion &&
                           std::memcmp(&plain, &lastBackdropUntinted, sizeof(Quad)) == 0;
    lastBackdropUntinted = plain;
    const bool backdropChanged = &picture != lastBackdropTexture ||
                                 picture.GetStorage().version != lastBackdropVersion ||
                                 std::memcmp(&backdrop, &lastBackdrop, sizeof(Quad)) != 0;
    changedFrames = backdropChanged ? changedFrames + 1 : 0;
    lastBackdrop = backdrop;
    lastBackdropTexture = &picture;
    lastBackdropVersion = picture.GetStorage().version;
    // Only a frame in which the backdrop changes is drawn so, since it is drawn whole anyway. It begins with a backdrop
    // that changes at every frame, as one that glows does and a film at fewer frames a second does not, and not again
    // for a while after what lies over it changed too much.
    if (!backdropChanged || (!was && (changedFrames < framesOfChangeToBegin || calmFrames > 0))) return false;

    // What lies over the backdrop, as a list of its own.
    overList.Reset(list.ScreenSize());
    overList.BeginTarget(nullptr);
    for (const Batch& batch : batches) {
        for (const Run& run : list.RunsOf(batch)) {
            Texture* texture = run.features & Textured ? batch.textures[run.unit].get() : nullptr;
            Texture* mask = run.features & Painted ? batch.textures[run.maskUnit].get() : nullptr;
            for (int index = run.firstQuad == 0 ? 1 : 0; index < run.quadCount; ++index)
                overList.Add(list.Quads()[std::size_t(run.firstQuad + index)], run.features, texture, mask);
        }
    }

    // A backdrop whose tint alone changes is drawn from a target that holds it filtered from its picture, untinted,
    // texel for pixel: the texel that its tint multiplies is the one that filtering would give, without filtering
    // again. A backdrop that moves, or a film, is drawn from its picture.
    const bool filtered = filteredBackdrop && filteredBackdrop->Size() == Vec2(size) && &picture == filteredFrom &&
                          picture.GetStorage().version == filteredVersion &&
                          std::memcmp(&plain, &filteredQuad, sizeof(Quad)) == 0;
    if (!filtered && samePlace) {
        if (!filteredBackdrop || filteredBackdrop->Size() != Vec2(size))
            filteredBackdrop = Texture::CreateBlank(size.x, size.y);
        composed.Reset(list.ScreenSize());
        composed.BeginTarget(nullptr);
        composed.Add(plain, backdropRun.features, &picture, nullptr);
        Draw(composed, {filteredBackdrop.get(), size, Color::Clear});
        // Drawn from an opaque picture over all of it.
        filteredBackdrop->GetStorage().opaque = true;
        filteredQuad = plain;
        filteredFrom = &picture;
        filteredVersion = picture.GetStorage().version;
        // Shaded before the target over it is drawn, as the targets are before the window's part: flushed while the
        // rasterizer shaded this one, that would take a slot of its own, and hold the target there for good.
        WaitForTargets();
    } else if (!filtered) {
        filteredBackdrop.reset();
        filteredFrom = nullptr;
    }

    if (!overTarget || overTarget->Size() != Vec2(size)) {
        overTarget = Texture::CreateBlank(size.x, size.y);
        overFrame.Forget();
    }
    overTargetUsedAt = Clock::RealTime();
    const Surface surface{overTarget.get(), size, Color::Clear};
    const auto changes = overFrame.Changes(overList, size, Color::Clear);
    if (!changes) {
        // Most of it changes: it is drawn straight into the window, as it is when it comes.
        if (was) {
            overFrame.Forget();
            calmFrames = framesBeforeComposingAgain;
            return false;
        }
        Draw(overList, surface);
    } else if (!changes->empty()) {
        Draw(overList, surface, *changes);
    }
    overFrame.Keep(overList, size, Color::Clear);
    if (!changes || !changes->empty()) {
        // The window's part comes after the target's, as it does after any target.
        WaitForTargets();
        // Where the target may hold a pixel, from where each quad can: only ever more, so that what it held before
        // lies within it too.
        TexelCoverage& coverage = overTarget->GetStorage().coverage;
        for (const Batch& batch : overList.Batches()) {
            for (const Run& run : overList.RunsOf(batch)) {
                const Texture* texture = run.features & Textured ? batch.textures[run.unit].get() : nullptr;
                for (const Quad& quad :
                     overList.Quads().subspan(std::size_t(run.firstQuad), std::size_t(run.quadCount))) {
                    const FrameDamage::Footprint place =
                        FrameDamage::PlaceOf(quad, run.features, texture, overList.ScreenSize(), size);
                    for (int each = 0; each < place.count; ++each) {
                        const PixelRect& pixels = place.rects[std::size_t(each)];
                        coverage.Cover(size.x, size.y, {pixels.x0, size.y - pixels.y1, pixels.x1, size.y - pixels.y0});
                    }
                }
            }
        }
    }

    // The window changes where the target is not opaque, as the backdrop shows through, and where it changed; elsewhere
    // it shows the target's pixels, as it did.
    if (!changes || overOpaque.Size() != size) {
        overOpaque.Reset(size);
        LearnOpaque({0, 0, size.x, size.y});
    } else {
        for (const PixelRect& change : *changes) LearnOpaque(change);
    }
    const std::span<const PixelRect> changed =
        changes ? std::span<const PixelRect>(*changes) : std::span<const PixelRect>{};
    const bool inPart = was && windowShowsComposed && composedSize == size && !forcedWholeComposedFrames;

    // Both targets are drawn texel for pixel over the whole window, whose first row is their top.
    const Vec2 units = list.ScreenSize();
    const Vec2 corners[] = {{0, 0}, {units.x, 0}, units, {0, units.y}};
    const Vec2 places[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Quad under = backdrop;
    Quad over{};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        over[corner].position = {corners[corner], 1};
        over[corner].uv = places[corner];
        over[corner].color = glm::u8vec4(255);
        if (filteredBackdrop) {
            under[corner].position = over[corner].position;
            under[corner].uv = places[corner];
        }
        // The target over it is sampled where a picture's effects are, which a backdrop has none of, at the window's
        // place of each corner, which may lie beyond its edges.
        const Vec2 at = Vec2(under[corner].position) / units;
        under[corner].effectPlace = {at.x, 1 - at.y, 0};
    }
    Texture* const underPicture = filteredBackdrop ? filteredBackdrop.get() : &picture;
    const std::uint16_t underFeatures = filteredBackdrop ? std::uint16_t(Textured) : backdropRun.features;
    composed.Reset(list.ScreenSize());
    composed.BeginTarget(nullptr);
    composedInPieces = false;
    if (forcedTwoPassComposing) {
        composed.Add(under, underFeatures, underPicture, nullptr);
        composed.Add(over, Textured, overTarget.get(), nullptr);
        if (inPart) composedChanges = overOpaque.Uncovered(changed, maxComposedRegions);
    } else if (inPart && filteredBackdrop &&
               std::ranges::all_of(under, [&](const Vertex& corner) { return corner.color == under[0].color; })) {
        // Drawn as pieces of the one quad, in one draw over what the window holds: a rectangle of its own each would
        // cost a pass of the driver's. Each piece samples both targets at the texel of its pixel, and takes the same
        // tint, as the whole does.
        // Where the target is wholly clear, the backdrop is drawn without it.
        const auto pieces = overOpaque.SplitUncovered(changed, maxComposedPieces);
        if (pieces) {
            const auto add = [&](const PixelRect& piece, std::uint16_t features, Texture* over) {
                const Vec2 from = Vec2(piece.x0, piece.y0) / Vec2(size), to = Vec2(piece.x1, piece.y1) / Vec2(size);
                const Vec2 at[] = {from, {to.x, from.y}, to, {from.x, to.y}};
                Quad part = under;
                for (std::size_t corner = 0; corner < 4; ++corner) {
                    part[corner].position = {at[corner] * units, 1};
                    part[corner].uv = {at[corner].x, 1 - at[corner].y};
                    part[corner].effectPlace = {at[corner].x, 1 - at[corner].y, 0};
                }
                composed.Add(part, features, underPicture, over);
            };
            for (const PixelRect& piece : pieces->clear) add(piece, underFeatures | OverClear, nullptr);
            for (const PixelRect& piece : pieces->rest) add(piece, underFeatures | UnderTarget, overTarget.get());
            // Presented in fewer rectangles, which hold the pieces.
            composedChanges = overOpaque.Uncovered(changed, maxComposedRegions)
                                  .value_or(std::vector<PixelRect>{{0, 0, size.x, size.y}});
            composedInPieces = true;
        } else {
            composed.Add(under, underFeatures | UnderTarget, underPicture, overTarget.get());
        }
    } else {
        composed.Add(under, underFeatures | UnderTarget, underPicture, overTarget.get());
        if (inPart) composedChanges = overOpaque.Uncovered(changed, maxComposedRegions);
    }
    composing = true;
    ++composedFrames;
    return true;
}

void GlBackend::LearnOpaque(const PixelRect& rect) {
    const PixelRect cells = overOpaque.Around(rect);
    if (cells.IsEmpty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, overTarget->GetStorage().handle, 0);
    // In bands of whole rows of cells, each under the size that the heap would map on its own: a block mapped and freed
    // raises that size, and the heap then keeps the blocks below it.
    constexpr std::size_t bandBytes = 96 * 1024;
    const int bandRows =
        std::max(1, int(bandBytes / (std::size_t(cells.Width()) * 4 * OpaqueCells::cellSide))) * OpaqueCells::cellSide;
    readPixels.resize(std::size_t(cells.Width()) * bandRows * 4);
    for (int y0 = cells.y0; y0 < cells.y1; y0 += bandRows) {
        const PixelRect band{cells.x0, y0, cells.x1, std::min(y0 + bandRows, cells.y1)};
        // A texture's first row is its top, and the rectangles count from the bottom.
        glReadPixels(band.x0, overOpaque.Size().y - band.y1, band.Width(), band.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                     readPixels.data());
        overOpaque.Learn(band, readPixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlBackend::DrawOffscreen(const DrawList& list, Color clearColor) {
    const glm::ivec2 size = list.ScreenSize();
    if (!offscreen || offscreen->Size() != list.ScreenSize()) {
        offscreen = Texture::CreateBlank(size.x, size.y);
        offscreenFrame.Forget();
    }
    offscreenUsedAt = Clock::RealTime();
    const auto changes = forcedWholeFrames ? std::nullopt : offscreenFrame.Changes(list, size, clearColor);
    if (!changes) Draw(list, {offscreen.get(), size, clearColor});
    else if (!changes->empty()) Draw(list, {offscreen.get(), size, clearColor}, *changes);
    // The rasterizer starts on the frame while it is kept.
    glFlush();
    offscreenFrame.Keep(list, size, clearColor);
    glFinish();
}

Bitmap GlBackend::ReadOffscreen() { return Read(*offscreen); }

Bitmap GlBackend::Read(const Texture& texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.GetStorage().handle, 0);
    Bitmap bitmap(texture.Width(), texture.Height());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

GLuint GlBackend::ScratchFramebuffer() {
    if (!scratchFramebuffer) glGenFramebuffers(1, &scratchFramebuffer);
    return scratchFramebuffer;
}

void GlBackend::Draw(const DrawList& list, const Surface& screen, std::span<const PixelRect> regions) {
    DeleteReleasedTextures();
    // Copies are made before any target is bound. The pixels that a grown texture waits for follow when it is bound.
    for (const Batch& batch : list.Batches()) {
        for (int unit = 0; unit < batch.textureCount; ++unit) {
            Texture& texture = *batch.textures[unit];
            const Texture::Storage& storage = texture.GetStorage();
            if (storage.handle && storage.allocatedHeight < texture.Height())
                Reallocate(texture, framebuffer, ScratchFramebuffer(), storage.allocatedHeight);
        }
    }
    UploadQuads(list.Quads());
    quadPieces.assign(list.Quads().size(), QuadPieces{});
    pieceRects.clear();
    piecesUnits = list.ScreenSize();
    const auto batches = list.Batches();
    const bool whole = regions.empty();
    if (batches.empty()) {
        if (whole) Begin(screen, screen.size, false);
        else
            for (const PixelRect& region : regions) DrawRegion(list, {}, screen, false, region, {}, {});
        return;
    }

    const bool withStencil = std::ranges::any_of(batches, [](const Batch& b) { return b.stencil != Stencil{}; });
    glm::ivec2 stencilNeeded{0, 0};
    if (withStencil) {
        if (screen.texture) stencilNeeded = screen.size;
        for (const Batch& batch : batches)
            if (batch.target)
                stencilNeeded = glm::max(stencilNeeded, glm::ivec2(batch.target->Width(), batch.target->Height()));
    }
    FitStencil(stencilNeeded);
    const Batch* previous = nullptr;
    std::size_t index = 0;
    for (; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        // The screen's batches come last; in regions, each is drawn once for each.
        if (!whole && !batch.target) break;
        if (!previous || previous->target != batch.target) {
            if (Texture* target = batch.target.get()) {
                Begin({target, target->Size(), Color::Clear}, target->Size(), withStencil);
            } else {
                if (previous && !screen.texture) WaitForTargets();
                Begin(screen, list.ScreenSize(), withStencil);
            }
        }
        previous = &batch;
        if (batch.runCount == 0) continue;
        Apply(batch.stencil);
        piecesOnto = batch.target ? nullptr : &screen;
        if (forcedSubmission.value_or(submission) == Submission::Batches) SubmitWhole(batch, list.RunsOf(batch));
        else SubmitRuns(batch, list.RunsOf(batch), list.Quads());
        piecesOnto = nullptr;
    }
    if (!whole) {
        if (index > 0 && !screen.texture) WaitForTargets();
        const auto screenBatches = batches.subspan(index);
        SelectRegionQuads(list, screenBatches, screen.size, regions);
        const RegionQuads& selected = regionQuads;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, regionIndexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(selected.indices.size() * sizeof(GLuint)),
                     selected.indices.data(), GL_STREAM_DRAW);
        const std::size_t runsPerRegion = selected.spans.size() / regions.size();
        for (std::size_t region = 0; region < regions.size(); ++region)
            DrawRegion(list, screenBatches, screen, withStencil, regions[region],
                       std::span(selected.spans).subspan(region * runsPerRegion, runsPerRegion), selected.runPixels);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    }
    if (!screen.texture && std::ranges::any_of(batches, [](const Batch& b) { return b.target != nullptr; }))
        DetachTarget();
}

void GlBackend::SelectRegionQuads(const DrawList& list, std::span<const Batch> batches, glm::ivec2 size,
                                  std::span<const PixelRect> regions) {
    RegionQuads& selected = regionQuads;
    selected.indices.clear();
    selected.spans.clear();
    selected.runPixels.clear();
    quadPixels.clear();
    for (const Batch& batch : batches) {
        for (const Run& run : list.RunsOf(batch)) {
            PixelRect pixels;
            for (const Quad& quad : list.Quads().subspan(std::size_t(run.firstQuad), std::size_t(run.quadCount))) {
                quadPixels.push_back(PixelsOf(quad, list.ScreenSize(), size));
                pixels = pixels.Joined(quadPixels.back());
            }
            selected.runPixels.push_back(pixels);
        }
    }
    for (const PixelRect& region : regions) {
        std::size_t quad = 0;
        std::size_t runIndex = 0;
        for (const Batch& batch : batches) {
            for (const Run& run : list.RunsOf(batch)) {
                const auto first = std::uint32_t(selected.indices.size());
                if (!selected.runPixels[runIndex++].Meets(region)) {
                    quad += std::size_t(run.quadCount);
                    selected.spans.push_back({first, 0});
                    continue;
                }
                for (int each = 0; each < run.quadCount; ++each, ++quad) {
                    if (!quadPixels[quad].Meets(region)) continue;
                    const auto corner = GLuint(run.firstQuad + each) * 4;
                    for (const GLuint offset : {0, 1, 2, 0, 2, 3}) selected.indices.push_back(corner + offset);
                }
                selected.spans.push_back({first, std::uint32_t(selected.indices.size()) - first});
            }
        }
    }
}

void GlBackend::DrawRegion(const DrawList& list, std::span<const Batch> batches, const Surface& screen,
                           bool withStencil, const PixelRect& region, std::span<const IndexSpan> runQuads,
                           std::span<const PixelRect> runPixels) {
    // A texture's first row is its top, and the window's is its bottom, as the regions count them.
    const int bottom = screen.texture ? screen.size.y - region.y1 : region.y0;
    glEnable(GL_SCISSOR_TEST);
    glScissor(region.x0, bottom, region.Width(), region.Height());
    Begin(screen, list.ScreenSize(), withStencil);
    piecesOnto = &screen;
    piecesWithin = &region;
    std::size_t firstRun = 0;
    for (const Batch& batch : batches) {
        const auto pixels = runPixels.subspan(firstRun, std::size_t(batch.runCount));
        const auto quads = runQuads.subspan(firstRun, std::size_t(batch.runCount));
        firstRun += std::size_t(batch.runCount);
        if (batch.runCount == 0) continue;
        Apply(batch.stencil);
        if (forcedSubmission.value_or(submission) == Submission::Batches)
            SubmitWhole(batch, list.RunsOf(batch), &region, pixels);
        else SubmitRuns(batch, list.RunsOf(batch), list.Quads(), quads);
    }
    piecesOnto = nullptr;
    piecesWithin = nullptr;
    glDisable(GL_SCISSOR_TEST);
}

void GlBackend::DetachTarget() {
    // A target stays attached to the framebuffer, and alive in the driver, until another takes its place: one that
    // is released would keep its memory.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// A software rasterizer shades on threads of its own, and bins each part of a frame that is flushed while it still
// shades an earlier one in a slot of its own. A slot keeps the framebuffer that it last drew into until it is used
// again, and frames that draw only into the window keep using the first: the slot of a window's part drawn after a
// target would keep the window's back buffer of that moment, of the window's size then, until the context goes. Shaded
// first, the targets leave the window's part the slot that every frame uses.
void GlBackend::WaitForTargets() {
    if (software) glFinish();
}

void GlBackend::FitStencil(glm::ivec2 needed) {
    const double now = Clock::RealTime();
    if (needed.x > stencilSize.x || needed.y > stencilSize.y) needed = glm::max(needed, stencilSize);
    else if (needed.x == stencilSize.x || needed.y == stencilSize.y) stencilNeededAt = now;
    // Smaller, after a while: frames that need it at its size now and then keep it.
    if (needed == stencilSize ||
        (needed.x <= stencilSize.x && needed.y <= stencilSize.y && now - stencilNeededAt <= unseenSeconds))
        return;
    stencilSize = needed;
    stencilNeededAt = now;
    glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, stencilSize.x, stencilSize.y);
}

void GlBackend::UploadQuads(std::span<const Quad> quads) {
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    if (quads.size() <= indexedQuads) return;
    indexedQuads = std::bit_ceil(quads.size());
    std::vector<GLuint> indices;
    indices.reserve(indexedQuads * 6);
    for (GLuint first = 0; first < indexedQuads * 4; first += 4)
        for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
}

void GlBackend::Begin(const Surface& surface, Vec2 units, bool withStencil) {
    // The target may still be bound from when it was last shown, and must not be read while it is written.
    for (int unit = Batch::maxTextures - 1; unit >= 0; --unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        if (unit == 0 && surface.texture) Upload(*surface.texture);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, surface.texture ? framebuffer : 0);
    if (surface.texture) {
        surface.texture->GetStorage().version = NextVersion();
        surface.texture->GetStorage().opaque = false;
        // The target over a backdrop learns where it holds pixels from what is drawn into it.
        if (surface.texture != overTarget.get()) surface.texture->GetStorage().coverage.Fill();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               surface.texture->GetStorage().handle, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  withStencil ? stencilBuffer : 0);
    }

    // A texture's first row is its top; the window's is its bottom. The rasterizer gives a row whose centre lies on
    // an edge to the side that the edge faces in the surface's own rows, so a window drawn bottom up would show such
    // an edge a row off from where a target or a screenshot has it. Where the driver turns the window's rows, it is
    // drawn top down as a texture is.
    const bool topDown = surface.texture || clipControl;
    const float up = topDown ? -1 : 1;
    if (clipControl && windowTopDown != !surface.texture) {
        windowTopDown = !surface.texture;
        clipControl(windowTopDown ? GL_UPPER_LEFT_EXT : GL_LOWER_LEFT_EXT, GL_NEGATIVE_ONE_TO_ONE_EXT);
    }
    view[0] = 2 / units.x;
    view[1] = 2 / units.y * up;
    view[2] = -1;
    view[3] = -up;
    glViewport(0, 0, surface.size.x, surface.size.y);
    Apply({});
    glClearColor(surface.clearColor.r, surface.clearColor.g, surface.clearColor.b, surface.clearColor.a);
    glClear((surface.cleared ? GL_COLOR_BUFFER_BIT : 0) |
            (withStencil ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));
}

void GlBackend::Bind(int unit, Texture& texture, bool minified) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Upload(texture);
    // The targets under and over a backdrop are drawn texel for pixel, where the nearest texel is what filtering would
    // give.
    if (&texture == overTarget.get() || &texture == filteredBackdrop.get()) glBindSampler(unit, nearestSampler);
    else glBindSampler(unit, minified && texture.GetStorage().mipmapped ? mipmapSampler : plainSampler);
}

void GlBackend::SubmitWhole(const Batch& batch, std::span<const Run> runs, const PixelRect* region,
                            std::span<const PixelRect> runPixels) {
    const Programs::Variant variant{.general = true, .forStencil = batch.stencil.use != Stencil::Use::Test};
    std::size_t first = 0;
    std::size_t end = runs.size();
    if (region) {
        while (first < end && !runPixels[first].Meets(*region)) ++first;
        while (end > first && !runPixels[end - 1].Meets(*region)) --end;
        if (first == end) return programs.MarkUsed(variant);
    }
    for (int unit = 0; unit < batch.textureCount; ++unit) Bind(unit, *batch.textures[unit], true);
    programs.Use(variant, view);
    if (region) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DrawQuads(runs[first].firstQuad, runs[end - 1].firstQuad + runs[end - 1].quadCount - runs[first].firstQuad);
    if (region) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, regionIndexBuffer);
}

void GlBackend::SubmitRuns(const Batch& batch, std::span<const Run> runs, std::span<const Quad> quads,
                           std::span<const IndexSpan> regionQuads) {
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const Run& run = runs[index];
        // A plain picture in opaque white needs no colour at its pixels, which spares the rasterizer its
        // interpolation for every triangle and pixel; drawn flat at its size or larger, its texture's places need no
        // divide at each pixel either.
        const bool untinted = run.white && (run.features & ~Minified) == Textured;
        const bool drawnAffine = affine && !forcedPerspective && untinted && run.flat && !(run.features & Minified);
        const Programs::Variant variant{.features =
                                            run.features | (untinted ? Untinted : 0u) | (drawnAffine ? Affine : 0u),
                                        .forStencil = batch.stencil.use != Stencil::Use::Test};
        if (!regionQuads.empty() && regionQuads[index].count == 0) {
            programs.MarkUsed(variant);
            continue;
        }
        if (run.features & Textured) Bind(0, *batch.textures[run.unit], run.features & Minified);
        if (run.features & (Painted | UnderTarget)) Bind(1, *batch.textures[run.maskUnit], false);
        programs.Use(variant, view);
        affineRuns += drawnAffine;
        // Over an opaque picture the blend gives the picture's own colour: without it, a software rasterizer neither
        // reads what lies under it nor draws what it hides.
        const bool blends = !IsOpaque(batch, run, quads);
        if (!blends) glDisable(GL_BLEND);
        if (regionQuads.empty())
            DrawRunQuads(batch, run, quads, std::size_t(run.firstQuad) * 6, std::size_t(run.quadCount), false);
        else DrawRunQuads(batch, run, quads, regionQuads[index].first, regionQuads[index].count / 6, true);
        if (!blends) glEnable(GL_BLEND);
    }
}

void GlBackend::DrawRunQuads(const Batch& batch, const Run& run, std::span<const Quad> quads, std::size_t firstElement,
                             std::size_t count, bool fromRegion) {
    const auto draw = [&](std::size_t from, std::size_t to) {
        if (to > from)
            glDrawElements(GL_TRIANGLES, GLsizei((to - from) * 6), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>((firstElement + from * 6) * sizeof(GLuint)));
    };
    // An opaque picture has no clear texels, and a mask's quads write the stencil where they cover.
    const bool mayPiece = piecesOnto && !forcedWholeQuads && (run.features & Textured) &&
                          !(run.features & ~pictureFeatures) && batch.stencil.use == Stencil::Use::Test &&
                          !batch.textures[run.unit]->GetStorage().opaque;
    if (!mayPiece) return draw(0, count);
    const Texture& texture = *batch.textures[run.unit];
    std::size_t from = 0;
    for (std::size_t each = 0; each < count; ++each) {
        const std::size_t index =
            fromRegion ? regionQuads.indices[firstElement + each * 6] / 4 : std::size_t(run.firstQuad) + each;
        const auto pieces = PiecesOf(index, quads[index], run.features, texture);
        if (pieces.empty()) continue;
        draw(from, each);
        from = each + 1;
        for (const PixelRect& piece : pieces) {
            const PixelRect rect =
                piecesWithin ? PixelRect{std::max(piece.x0, piecesWithin->x0), std::max(piece.y0, piecesWithin->y0),
                                         std::min(piece.x1, piecesWithin->x1), std::min(piece.y1, piecesWithin->y1)}
                             : piece;
            if (rect.IsEmpty()) continue;
            Scissor(rect);
            draw(each, each + 1);
        }
        if (piecesWithin) Scissor(*piecesWithin);
        else glDisable(GL_SCISSOR_TEST);
    }
    draw(from, count);
}

std::span<const PixelRect> GlBackend::PiecesOf(std::size_t index, const Quad& quad, std::uint16_t features,
                                               const Texture& texture) {
    QuadPieces& known = quadPieces[index];
    if (known.count < 0) {
        known.first = std::uint32_t(pieceRects.size());
        known.count = 0;
        if (MayBeDrawnInPieces(quad, piecesUnits, piecesOnto->size) &&
            CoveredPieces(quad, features, texture, piecesUnits, piecesOnto->size, foundPieces)) {
            pieceRects.insert(pieceRects.end(), foundPieces.begin(), foundPieces.end());
            known.count = std::int32_t(foundPieces.size());
        }
    }
    return std::span(pieceRects).subspan(known.first, std::size_t(known.count));
}

void GlBackend::Scissor(const PixelRect& rect) {
    // A texture's first row is its top, and the window's is its bottom, as the rectangles count them.
    const int bottom = piecesOnto->texture ? piecesOnto->size.y - rect.y1 : rect.y0;
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x0, bottom, rect.Width(), rect.Height());
}

bool GlBackend::IsOpaque(const Batch& batch, const Run& run, std::span<const Quad> quads) {
    // Over an opaque picture, what lies over it leaves it opaque.
    if ((run.features & ~(Minified | UnderTarget | OverClear)) != Textured || batch.stencil.use != Stencil::Use::Test)
        return false;
    if (!batch.textures[run.unit]->GetStorage().opaque) return false;
    for (const Quad& quad : quads.subspan(std::size_t(run.firstQuad), std::size_t(run.quadCount)))
        for (const Vertex& corner : quad)
            if (corner.color.a != 255) return false;
    return true;
}

} // namespace Engine::Render
