/*
 * Draws scenes into a hidden window and checks the pixels read back, or the area drawn, against
 * what a plainer way of drawing gives. A test builds nodes, changes them, runs a frame, draws to
 * the window and then reads it; asking for a redraw of the window before drawing makes the next
 * draw cover everything. The plainer way is chosen through static switches of the backend, which
 * outlive a test, so whatever sets one also has to set it back. The fixtures differ in what they
 * measure: partial frames against whole ones, a composed backdrop against a straight drawing, the
 * size of the drawn regions, and the colour left at one pixel. Most checks are exact; those that
 * blend or filter in two different ways allow one step of a channel.
 */
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/testing/SceneTest.h"
#include "engine/text/Label.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cmath>
#include <functional>

// A program of its own, so that the renderer draws into this window, made before anything else draws: a window that
// keeps its pixels, as the desktop's is when it is presented by copying regions of it.
namespace Engine {
namespace {

using Submission = Render::GlBackend::Submission;

constexpr Color red = Rgb(0xff0000), green = Rgb(0x00ff00), blue = Rgb(0x0000ff), gold = Rgb(0xffc020);

// The process's one window with its GL context, shared by the tests and hidden from the screen.
// Its pixels outlast a frame, which is what lets a test draw a part and still compare the whole.
class Window {
public:
    // The local static is built by the first call, and each fixture's constructor makes that call
    // before it touches the renderer. If the window cannot be made the constructor throws, the
    // static stays unbuilt, and the next test tries again.
    static Window& Get() {
        static Window window;
        return window;
    }

    // Reads the window with its bottom row first, as glReadPixels does, so two results can be
    // compared index by index, but a screenshot needs its rows turned over first; see
    // `LargestDifference`.
    Bitmap Read() const {
        Bitmap pixels(Screen::Width(), Screen::Height());
        // Framebuffer 0 is the window's. It is bound here because drawing may have left another
        // one bound, and it stays bound afterwards.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Four bytes to a pixel make each row a multiple of four long, so GL's default packing
        // alignment adds no padding and the rows fit the bitmap exactly.
        glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
        return pixels;
    }

private:
    Window() {
        // SDL picks its video driver when the subsystem starts, so the hint has to come first. The
        // override priority makes it win over a driver named in the environment, and the tests run
        // without a display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        // The attributes apply to windows and contexts made later, so they are set before
        // `SDL_CreateWindow`.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        window = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        // A failed window leaves the context null as well, so the one check below covers both, and
        // SDL's error still tells of the call that failed.
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context) throw std::runtime_error(SDL_GetError());
        // Creating the context also made it current, so the renderer is attached only after it.
        Renderer::AttachWindow();
        // Partial drawing rests on this: a region that a frame skips has to hold the pixels of the
        // frame before.
        Renderer::SetWindowKeepsPixels(true);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// Adds a node with one image, made from a `Shape` or a `Sprite`, and returns the image; its node
// is reached through `GetNode`. Places count from the parent's middle: a picture of 1280 by 720 at
// {0, 0} fills the stage.
template <class... Args> Image& AddImage(Node& parent, Vec2 at, Vec2 size, Args... args) {
    return parent.AddChild("Image", {.at = at, .size = size}).Add<Image>(args...);
}

/// The first pixel where two pictures differ, or none.
std::string Difference(const Bitmap& drawn, const Bitmap& whole) {
    // Checked first, since the loop below uses the size of `drawn` to step through both pictures.
    if (drawn.width != whole.width || drawn.height != whole.height) return "another size";
    // Compares all four channels exactly, alpha too. In a picture 1280 wide, the pixel at 3, 2
    // starts at byte (2 * 1280 + 3) * 4 = 10252.
    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x)
            if (const std::uint8_t *a = &drawn.pixels[std::size_t(y * drawn.width + x) * 4],
                *b = &whole.pixels[std::size_t(y * whole.width + x) * 4];
                std::memcmp(a, b, 4) != 0)
                return fmt::format("at {}, {} from the bottom left: {} {} {} {} against {} {} {} {}", x, y, a[0], a[1],
                                   a[2], a[3], b[0], b[1], b[2], b[3]);
    // Empty for equal pictures, so a test that expects "" prints the first differing pixel when it
    // fails.
    return "";
}

/// A scene that moves: it is built on the stage, and then told the frame's number before each frame.
struct Moving {
    // Becomes part of the test's name with its spaces turned into underscores, so it has to be
    // unique and hold just letters, digits and spaces.
    const char* name;
    // Builds the nodes and returns the step that moves them. The step outlives the call, so it may
    // hold references to nodes and components, but must capture the function's own locals by
    // value.
    std::function<std::function<void(int)>(Node&)> build;
};

/// What lies under and over every scene: a lit backdrop, a framed panel and a caption. A backdrop under them shows
/// about a lit one smaller than the stage.
void Furnish(Node& stage, Vec2 lit = {1280, 720}) {
    // With `lit` at {1000, 600}, 140 pixels at either side and 60 above and below are left to what
    // lies under it.
    AddImage(stage, {0, 0}, lit, Shape{.fill = Gradient::Vertical(Rgb(0x203060), Rgb(0x601020))});
    AddImage(stage, {0, 0}, {900, 500},
             Shape{.radius = 24,
                   .fill = Gradient::Horizontal(Rgb(0x304050), Rgb(0x102030)),
                   .borderWidth = 3,
                   .border = gold});
    stage.AddChild("Caption", {.at = {0, 300}, .size = {600, 60}}).Add<Label>("BALANCE", TextStyle{.size = 40});
}

/// An atlas page of two pictures side by side: a gold disc with clear margins, and an opaque green square that its
/// filtering may reach into.
std::shared_ptr<Texture> DiscAndSquare() {
    // Two cells of 128 texels with no gap between them.
    Bitmap page(256, 128, Color::Clear);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            // The half moves from a texel's corner to its centre. The disc's centre lies 16 texels
            // right of its cell's middle, so the clear margins are uneven: about 60 texels on the
            // left and 28 on the right.
            const float distance = glm::length(Vec2(x, y) + 0.5f - Vec2(80, 64));
            // Opaque up to 19 texels from the centre and clear from 20, with a soft edge between:
            // at a distance of 19.5 the alpha is 0.5.
            page.Set(x, y, gold.WithAlpha(Clamp01(20 - distance)));
            // The square begins in the column right after the disc's cell, so a filtered sample at
            // the cell's right edge can take in green, although the cell's own texels there are
            // clear.
            page.Set(x + 128, y, green);
        }
    }
    return Texture::Create(std::move(page));
}

/// A frame of `side` texels with a rim a tenth as wide about a clear middle: a picture whose clear texels fill most of
/// its box.
std::shared_ptr<Texture> HollowFrame(int side) {
    Bitmap frame(side, side, Color::Clear);
    // A whole number of texels: 25 for a side of 256, 102 for 1024 and 6 for 64.
    const int rim = side / 10;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (std::min({x, y, side - 1 - x, side - 1 - y}) < rim)
                frame.Set(x, y, (x + y) % 3 ? gold : red.WithAlpha(0.6f));
    return Texture::Create(std::move(frame));
}

/// Hollow pictures upright, flipped, drawn smaller than their texels, and one with clear margins beside an opaque
/// neighbour on its page.
void AddHollowPictures(Node& stage) {
    // The first two pictures share this texture: one is stretched unevenly to 600 by 500, the
    // other flipped by its negative scale. The frame of 1024 texels is drawn 300 pixels wide, more
    // than three texels to a pixel, and the disc the other way about, at 2.5 pixels to a texel.
    const auto frame = HollowFrame(256);
    AddImage(stage, {-250, 0}, {600, 500}, Sprite(frame));
    AddImage(stage, {300, 80}, {300, 300}, Sprite(frame)).GetNode().SetScale({-1, 1});
    AddImage(stage, {300, -200}, {300, 300}, Sprite(HollowFrame(1024)));
    AddImage(stage, {-450, -150}, {320, 320}, Sprite(DiscAndSquare(), {{0, 0}, {128, 128}}, {128, 128}));
}

// Each entry is run once for each way of submitting. The steps are mostly fractions, so that edges
// fall at changing places between pixels, where a region cut too small would show.
const Moving scenes[] = {
    {"a sprite that moves through hollow pictures",
     [](Node& stage) {
         AddHollowPictures(stage);
         Node& logo =
             AddImage(stage, {0, 0}, {160, 90}, Shape{.radius = 40, .fill = Gradient::Vertical(gold, red)}).GetNode();
         // `logo` is itself a reference, so capturing it by reference refers to the node and stays
         // valid once `build` has returned. Over 30 frames x goes from -600 to 597.7, across the
         // hollow pictures.
         return [&logo](int frame) { logo.SetPosition({-600 + frame * 41.3f, std::sin(frame * 0.3f) * 230.7f}); };
     }},
    {"a bobbing sprite",
     [](Node& stage) {
         Node& logo =
             AddImage(stage, {0, 0}, {160, 90}, Shape{.radius = 40, .fill = Gradient::Vertical(gold, red)}).GetNode();
         // Translucent and still, over a logo that moves: where the logo changes, this has to be
         // blended again over fresh pixels, not over its own earlier result.
         AddImage(stage, {30, 20}, {60, 60}, Shape{.radius = Shape::round}).tint = blue.WithAlpha(0.5f);
         return [&logo](int frame) {
             logo.SetY(std::sin(frame * 0.3f) * 23.7f);
             logo.SetRotation(frame * 1.3f);
         };
     }},
    {"a scrolling list",
     [](Node& stage) {
         // The list shows y from -200 to 200 and the rows are 60 apart, so rows 0 to 6 show at
         // first. By frame 29 they have risen by 210.25 and rows 3 to 10 show, so rows both enter
         // and leave through the clipped edges.
         Node& clip = stage.AddChild("List", {.at = {-200, 0}, .size = {300, 400}});
         clip.Add<RectMask>();
         Node& rows = clip.AddChild("Rows");
         for (int row = 0; row < 20; ++row) {
             AddImage(rows, {0, 180.0f - row * 60}, {280, 50}, Shape{.radius = 10}).tint = row % 2 ? green : blue;
             rows.AddChild("Text", {.at = {0, 180.0f - row * 60}, .size = {260, 40}})
                 .Add<Label>(fmt::format("Row {}", row), TextStyle{.size = 28});
         }
         return [&rows](int frame) { rows.SetY(frame * 7.25f); };
     }},
    {"particles",
     [](Node& stage) {
         stage.AddChild("Sparks", {.at = {200, -100}})
             .Add<Particles>(ParticleOptions{.burst = 20, .rate = 60, .life = 0.6f, .speed = {80, 200}});
         // Nothing to do here: the particles move by themselves as the frames run.
         return [](int) {};
     }},
    {"a fade over a film frame",
     [](Node& stage) {
         const auto film = Texture::CreateBlank(32, 18);
         AddImage(stage, {-100, 50}, {320, 180}, Sprite(film));
         Node& veil = stage.AddChild("Veil");
         // The fade goes through the group and not through the image's tint. It ends at 1 - 29 /
         // 30, about 0.03, so the veil is still drawn in the last frame.
         CanvasGroup& fade = veil.Add<CanvasGroup>(1.0f);
         AddImage(veil, {-100, 50}, {200, 100}, Shape{.radius = 20}).tint = red;
         // The film is held by value, which shares ownership of the texture that the step keeps
         // updating.
         return [film, &fade](int frame) {
             // A new bitmap each frame, since the last one was moved into the texture. The green
             // diagonal goes round by one texel a frame.
             Bitmap picture(32, 18, blue);
             for (int x = 0; x < 32; ++x) picture.Set(x, (frame + x) % 18, green);
             film->UpdateWhole(std::move(picture));
             fade.alpha = 1 - frame / 30.0f;
         };
     }},
    {"an opaque film under what moves",
     [](Node& stage) {
         const auto film = Texture::CreateBlank(64, 36);
         AddImage(stage, {-100, 0}, {640, 360}, Sprite(film));
         Image& logo =
             AddImage(stage, {-200, 100}, {300, 200}, Shape{.radius = 50, .fill = Gradient::Vertical(gold, red)});
         // Opaque too, but tinted through: it blends.
         Image& glass = AddImage(stage, {250, -50}, {200, 200}, Sprite(film));
         // The texture alone does not tell whether a picture hides what is under it: here the tint
         // makes even an opaque film translucent.
         glass.tint = Color::White.WithAlpha(0.5f);
         return [film, &logo](int frame) {
             Bitmap picture(64, 36, frame % 2 ? blue : green);
             for (int x = 0; x < 64; ++x) picture.Set(x, (frame + x) % 36, red);
             // A picture that is not wholly opaque for a while.
             if (frame >= 10 && frame < 20) picture.Set(frame, frame, Color::Clear);
             // The texture goes in and out of being opaque. Whole pictures come on every fourth
             // frame, and those of frames 12 and 16 have one clear texel. Between them come
             // patches of 4 by 4, clear when the frame divides by three: frame 3 makes a hole,
             // which frame 4 covers again. The patch reaches column 32 at most, well inside the
             // 64.
             if (frame % 4 == 0) film->UpdateWhole(std::move(picture));
             else film->Update(Bitmap(4, 4, frame % 3 ? gold : Color::Clear), frame, 3);
             logo.GetNode().SetY(100 + std::sin(frame * 0.4f) * 30.3f);
         };
     }},
    {"pictures with clear margins and clear quads that move",
     [](Node& stage) {
         const auto page = DiscAndSquare();
         const Sprite disc(page, {{0, 0}, {128, 128}}, {128, 128});
         // At 2.5 pixels to a texel the disc covers about 100 pixels of a box of 320; the rest of
         // the box is clear.
         Node& large = AddImage(stage, {-150, 0}, {320, 320}, disc).GetNode();
         // Drawn small, from its smaller levels.
         Node& small = AddImage(stage, {250, 100}, {30, 30}, disc).GetNode();
         Image& light = AddImage(stage, {100, -150}, {200, 200}, disc);
         light.blend = Blend::Additive;
         Node& clear = AddImage(stage, {0, 0}, {300, 300}, Shape{.radius = 30}).GetNode();
         // Additive black adds nothing, so this quad crosses the others without changing a pixel.
         clear.Get<Image>()->blend = Blend::Additive;
         clear.Get<Image>()->tint = Color::Black;
         Bitmap slant(64, 128, Color::Clear);
         // A band that slants across the picture: it begins at column 0 in row 0 and at column 63
         // in row 127, where the edge cuts it to one texel. Its box is mostly clear, and turns as
         // well.
         for (int y = 0; y < 128; ++y)
             for (int x = y / 2; x < std::min(y / 2 + 10, 64); ++x) slant.Set(x, y, gold.WithAlpha(0.8f));
         Node& band = AddImage(stage, {-400, 50}, {160, 320}, Sprite(Texture::Create(std::move(slant)))).GetNode();
         return [&large, &small, &light, &clear, &band](int frame) {
             band.SetRotation(frame * 4.5f);
             band.SetX(-400 + frame * 2.3f);
             large.SetY(std::sin(frame * 0.3f) * 20.3f);
             small.SetPosition({250 + frame * 1.7f, 100 - frame * 0.45f});
             small.SetRotation(frame * 9.0f);
             // The alpha goes 0, 1/7 and so on to 6/7 and then starts over, so the light is wholly
             // clear in every seventh frame and has to appear again after it.
             light.tint = Color::White.WithAlpha(frame % 7 / 7.0f);
             clear.SetPosition({frame * 11.0f, frame * 3.0f});
         };
     }},
    {"a light that changes now and then under a sprite that bobs",
     [](Node& stage) {
         Image& light = AddImage(stage, {0, 0}, {40, 40}, Shape{.radius = 8});
         Node& logo =
             AddImage(stage, {0, 0}, {300, 200}, Shape{.radius = 50, .fill = Gradient::Vertical(gold, red)}).GetNode();
         // Translucent, so the light under it shows through and a change of the light changes the
         // logo's pixels too.
         logo.Get<Image>()->tint = Color::White.WithAlpha(0.6f);
         return [&light, &logo](int frame) {
             logo.SetY(std::sin(frame * 0.2f) * 6.3f);
             // Blue for frames 0 to 4, green for 5 to 9 and so on, so in most frames the logo
             // alone changes.
             light.tint = frame / 5 % 2 ? green : blue;
             // Hidden in frames 3, 14 and 25 and shown again in the next: the light's place has to
             // be redrawn both when it goes and when it returns.
             light.GetNode().SetActive(frame % 11 != 3);
         };
     }},
    {"twinkles scattered over one long run",
     [](Node& stage) {
         const auto page = DiscAndSquare();
         const Sprite disc(page, {{0, 0}, {128, 128}}, {128, 128});
         AddImage(stage, {0, 0}, {500, 500}, disc);
         std::vector<Image*> twinkles;
         // Fifteen columns by six rows, in sides of 30, 42 and 54 pixels, all from the same sprite
         // as the large disc under them.
         for (int each = 0; each < 90; ++each) {
             const float side = 30.0f + float(each % 3) * 12;
             twinkles.push_back(&AddImage(stage, {-600.0f + float(each % 15) * 85, -300.0f + float(each / 15) * 110},
                                          {side, side}, disc));
         }
         return [twinkles](int frame) {
             for (std::size_t each = 0; each < twinkles.size(); ++each)
                 if ((std::size_t(frame) + each) % 3 == 0)
                     twinkles[each]->tint = Color::White.WithAlpha(float((frame + int(each)) % 7) / 6.0f);
         };
     }},
    {"a text that counts",
     [](Node& stage) {
         Label& amount =
             stage.AddChild("Amount", {.at = {0, -150}, .size = {400, 80}}).Add<Label>("0", TextStyle{.size = 60});
         // The text grows from "0.00" to "362.50", so its width changes as well as its digits.
         return [&amount](int frame) { amount.SetText(fmt::format("{:.2f}", frame * 12.5)); };
     }},
    {"a node removed",
     [](Node& stage) {
         // Held as `Ref`, not as plain pointers, because the step comes back to coins that it has
         // already destroyed.
         std::vector<Ref<Node>> coins;
         for (int coin = 0; coin < 8; ++coin) {
             Image& image = AddImage(stage, {-350.0f + coin * 100, -200}, {80, 80}, Shape{.radius = Shape::round});
             image.tint = gold;
             coins.emplace_back(image.GetNode());
         }
         return [coins](int frame) {
             // Frames 1, 4 and so on to 22 destroy the eight coins in turn. Frames 25 and 28 come
             // round to the first two, which are gone by then, hence the test before `Destroy`.
             if (frame % 3 == 1 && coins[std::size_t(frame / 3 % 8)]) coins[std::size_t(frame / 3 % 8)]->Destroy();
         };
     }},
    {"a mask that moves over a picture drawn into a texture",
     [](Node& stage) {
         Node& canvas = stage.AddChild("Canvas", {.at = {250, 0}, .size = {200, 200}});
         // The target is 100 by 100 while its node is 200 by 200, so what is drawn into it differs
         // in scale from what is shown.
         canvas.Add<RenderTexture>(100, 100);
         AddImage(canvas, {0, 0}, {120, 120}, Shape{.radius = Shape::round}).tint = green;
         Node& window = AddImage(stage, {-250, 150}, {150, 150}, Shape{.radius = Shape::round}).GetNode();
         window.Add<Mask>(false);
         // Larger than its round parent, so what shows of it is decided by the mask, and moves
         // with it.
         AddImage(window, {0, 0}, {400, 400}, Shape{.fill = Gradient::Horizontal(red, blue)});
         return [&window](int frame) { window.SetPosition({-250 + frame * 3.5f, 150 - frame * 2.0f}); };
     }},
};

// Plays one scene, by its index in `scenes`, with one way of submitting quads.
class Redraw : public SceneTest, public testing::WithParamInterface<std::tuple<int, Submission>> {
protected:
    Redraw() {
        Window::Get();
        Render::GlBackend::forcedSubmission = std::get<1>(GetParam());
        // The window still holds the last test's pixels, so the first frame has to be drawn whole.
        // That is the one frame that the test below does not expect to be partial.
        Renderer::RedrawWindow();
    }
    // `Play` leaves the two whole switches on after its last frame, and also when an assertion
    // returns from it midway, so they are set back here along with the submission.
    ~Redraw() override {
        Render::GlBackend::forcedSubmission.reset();
        Render::GlBackend::forcedWholeFrames = false;
        Render::GlBackend::forcedWholeQuads = false;
    }

    /// Draws each frame as only what changed and as a whole frame, into the window and into a screenshot.
    void Play(const Moving& scene, int frames) {
        Node& stage = root.AddChild("Stage", {.size = {1280, 720}});
        Furnish(stage);
        // Built before "Over" is added, so that the small copy of the furniture lies over the
        // scene and the large one under it.
        const auto step = scene.build(stage);
        Node& over = stage.AddChild("Over", {.at = {500, 250}, .size = {1280, 720}});
        // A fifth of the size: 256 by 144 pixels near the top right corner, over part of what the
        // scene moves.
        over.SetScale({0.2f, 0.2f});
        Furnish(over);
        for (int frame = 0; frame < frames; ++frame) {
            SCOPED_TRACE(fmt::format("{}, frame {}", scene.name, frame));
            step(frame);
            Frames(1);
            // The round before left both switches on, so they are cleared before the partial
            // drawing.
            Render::GlBackend::forcedWholeFrames = false;
            Render::GlBackend::forcedWholeQuads = false;
            // False when the frame changed nothing. The window is compared even then, since its
            // old pixels have to match the whole frame too.
            if (Renderer::DrawToWindow(Screen::Width(), Screen::Height())) {
                ++shown;
                const auto regions = Renderer::DrawnRegions();
                // Adds one when no region spans the whole window.
                partial += std::ranges::none_of(regions, [](const Renderer::Region& region) {
                    return region.width == Screen::Width() && region.height == Screen::Height();
                });
            }
            const Bitmap drawn = Window::Get().Read();
            // Taken before the switches are set, so that it too is drawn in the way under test.
            const Bitmap shot = *Renderer::Screenshot();

            // Whole, and each picture over its whole box.
            Render::GlBackend::forcedWholeFrames = true;
            Render::GlBackend::forcedWholeQuads = true;
            // Nothing has changed since the last draw, so without this there would be nothing to
            // draw. It also leaves the window with the whole frame's pixels, on which the next
            // partial frame is drawn, so a fault shows in the frame that made it and does not add
            // up.
            Renderer::RedrawWindow();
            ASSERT_TRUE(Renderer::DrawToWindow(Screen::Width(), Screen::Height()));
            EXPECT_EQ(Difference(drawn, Window::Get().Read()), "") << "in the window";
            EXPECT_EQ(Difference(shot, *Renderer::Screenshot()), "") << "in a screenshot";
        }
    }

    // Frames that drew something, and of those the ones drawn in part; the whole frames drawn for
    // comparison are not counted.
    int shown = 0;
    int partial = 0;
};

// The range follows the table's size, so a new scene is tested with both submissions without a
// change here.
INSTANTIATE_TEST_SUITE_P(, Redraw,
                         testing::Combine(testing::Range(0, int(std::size(scenes))),
                                          testing::Values(Submission::Batches, Submission::Runs)),
                         [](const auto& info) {
                             // "a bobbing sprite" becomes "a_bobbing_sprite_inRuns" or
                             // "a_bobbing_sprite_inBatches"; a test's name may not have spaces.
                             std::string name = scenes[std::get<0>(info.param)].name;
                             std::ranges::replace(name, ' ', '_');
                             return name + (std::get<1>(info.param) == Submission::Runs ? "_inRuns" : "_inBatches");
                         });

TEST_P(Redraw, EachFrameDrawnWhereItChangesIsTheWholeFramePixelForPixel) {
    const Moving& scene = scenes[std::get<0>(GetParam())];
    Play(scene, 30);
    // The removed coins come closest to the bound: the first frame and eight removals make nine.
    EXPECT_GT(shown, 8) << "the scene moves";
    EXPECT_EQ(partial, shown - 1) << "each frame after the first was drawn in part";
}

// For pictures drawn in runs and cut down to less than their box. Just the first frame is asked to
// be whole; what a later frame draws is up to the renderer.
class Pieces : public SceneTest {
protected:
    Pieces() {
        Window::Get();
        Render::GlBackend::forcedSubmission = Submission::Runs;
        Renderer::RedrawWindow();
    }
    ~Pieces() override {
        Render::GlBackend::forcedSubmission.reset();
        Render::GlBackend::forcedWholeQuads = false;
    }
};

TEST_F(Pieces, AGlowingBackdropUnderHollowPicturesIsDrawnAsIfEachCoveredItsWholeBox) {
    Node& stage = root.AddChild("Stage", {.size = {1280, 720}});
    Image& backdrop = AddImage(stage, {0, 0}, {1280, 720}, Sprite(Texture::Create(Bitmap(64, 36, blue))));
    AddHollowPictures(stage);
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(fmt::format("frame {}", frame));
        // Goes from 1 down to 0.65. The backdrop fills the window, so each step changes pixels
        // under the hollow pictures, in their clear middles as well as under their rims.
        const float shade = 1 - 0.07f * float(frame);
        backdrop.tint = Color{shade, shade, shade, 1};
        Frames(1);
        Render::GlBackend::forcedWholeQuads = false;
        ASSERT_TRUE(Renderer::DrawToWindow(Screen::Width(), Screen::Height()));
        const Bitmap drawn = Window::Get().Read();
        const Bitmap shot = *Renderer::Screenshot();
        // The one thing that differs between the two drawings: the frame and the submission stay
        // the same.
        Render::GlBackend::forcedWholeQuads = true;
        Renderer::RedrawWindow();
        ASSERT_TRUE(Renderer::DrawToWindow(Screen::Width(), Screen::Height()));
        EXPECT_EQ(Difference(drawn, Window::Get().Read()), "") << "in the window";
        EXPECT_EQ(Difference(shot, *Renderer::Screenshot()), "") << "in a screenshot";
    }
}

/// The largest difference of a channel between the window's pixels, from its bottom row up, and a screenshot's, from
/// its top row down.
int LargestDifference(const Bitmap& window, const Bitmap& shot) {
    int largest = 0;
    const std::size_t row = std::size_t(window.width) * 4;
    for (int y = 0; y < window.height; ++y) {
        const std::uint8_t* a = &window.pixels[std::size_t(y) * row];
        // Pairs the window's row 0 with the screenshot's last row, 719 in a picture 720 high. Both
        // pictures have to be of one size, as the window's alone bounds the loops.
        const std::uint8_t* b = &shot.pixels[std::size_t(shot.height - 1 - y) * row];
        for (std::size_t at = 0; at < row; ++at) largest = std::max(largest, std::abs(int(a[at]) - int(b[at])));
    }
    return largest;
}

TEST_F(Pieces, AGlowingBackdropUnderPicturesThatChangeLittleIsTheFrameDrawnStraight) {
    Node& stage = root.AddChild("Stage", {.size = {1280, 720}});
    Image& backdrop = AddImage(stage, {0, 0}, {1280, 720}, Sprite(Texture::Create(Bitmap(64, 36, blue))));
    AddHollowPictures(stage);
    Furnish(stage, {1000, 600});
    Node& disc =
        AddImage(stage, {-300, 100}, {160, 160}, Sprite(DiscAndSquare(), {{0, 0}, {128, 128}}, {128, 128})).GetNode();
    Image& light = AddImage(stage, {200, -150}, {300, 200}, Shape{.radius = 40, .fill = gold});
    light.blend = Blend::Additive;
    // The counter runs on over the whole process, so tests compare it with its value before.
    const int before = Render::GlBackend::composedFrames;
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(fmt::format("frame {}", frame));
        const float shade = 0.65f + 0.03f * float(frame);
        backdrop.tint = Color{shade, shade, shade, 1};
        // What lies over the backdrop moves a little, and then most of it.
        if (frame == 4) disc.SetX(-260);
        if (frame == 6) light.tint = Color::White.WithAlpha(0.5f);
        if (frame == 9) AddImage(stage, {0, 0}, {1200, 700}, Shape{.fill = red.WithAlpha(0.3f)});
        Frames(1);
        ASSERT_TRUE(Renderer::DrawToWindow(Screen::Width(), Screen::Height()));
        // A screenshot draws the frame straight, each layer over the backdrop; blended in another order, a channel
        // may round the other way.
        EXPECT_LE(LargestDifference(Window::Get().Read(), *Renderer::Screenshot()), 1);
    }
    // Half of the twelve frames is enough: those in which the layers over the backdrop change
    // much, and some after them, may be drawn straight.
    EXPECT_GE(Render::GlBackend::composedFrames - before, 6) << "drawn from the backdrop and what lies over it";
}

TEST_F(Pieces, AnEdgeOnTheCentresOfPixelsLiesInTheWindowWhereAScreenshotHasIt) {
    Node& stage = root.AddChild("Stage", {.size = {1280, 720}});
    // Each picture's edges lie on the centres of rows and of columns of pixels.
    AddImage(stage, {0, 0}, {321, 181}, Sprite(Texture::Create(Bitmap(8, 8, gold))));
    // This one runs from -370.5 to -270.5 across and from -49.5 to 50.5 up; the gold one ends at
    // 160.5 and 90.5 on either side of the middle. A centre right on an edge is a tie, and as the
    // window and a screenshot keep their rows in opposite orders, the tie could fall to different
    // sides. One row too many would differ by far more than rounding, so no difference is allowed.
    AddImage(stage, {-320.5f, 0.5f}, {100, 100}, Sprite(Texture::Create(Bitmap(8, 8, green))));
    Frames(1);
    ASSERT_TRUE(Renderer::DrawToWindow(Screen::Width(), Screen::Height()));
    EXPECT_EQ(LargestDifference(Window::Get().Read(), *Renderer::Screenshot()), 0);
}

/// A backdrop that glows under what lies over it, and one that drifts as it glows, a pixel a frame. It shows about the
/// lit panel, under the soft edges of the hollow pictures, where the target over it is translucent.
class ComposedBackdrop : public Pieces, public testing::WithParamInterface<bool> {};

TEST_P(ComposedBackdrop, InOnePassIsTheBackdropWithTheTargetBlendedOverIt) {
    const bool drifts = GetParam();
    // A picture drawn larger than its texels, so that each pixel is filtered from four.
    Bitmap sky(160, 90);
    // The hue changes along x and the saturation along y, so a sample taken a little off its place
    // gives another colour.
    for (int y = 0; y < sky.height; ++y)
        for (int x = 0; x < sky.width; ++x)
            sky.Set(x, y, Color::FromHsv(float(x) / float(sky.width), 0.3f + 0.6f * float(y) / float(sky.height), 1));
    Node& stage = root.AddChild("Stage", {.size = {1280, 720}});
    // Ten pixels beyond the stage at each side, so that a drift of -4 to 3 pixels does not bring
    // its edge into the window.
    Image& backdrop = AddImage(stage, {0, 0}, {1300, 740}, Sprite(Texture::Create(std::move(sky))));
    AddHollowPictures(stage);
    Furnish(stage, {1000, 600});
    AddImage(stage, {100, 50}, {500, 300}, Shape{.radius = 30, .fill = red.WithAlpha(0.35f)});
    // Tint and place depend on the frame modulo 8 alone, so two plays of frames 0 to 7 show the
    // same pictures and can be compared one by one.
    const auto glow = [&](int frame) {
        const float shade = 0.55f + 0.05f * float(frame % 8);
        backdrop.tint = Color{shade, 1 - shade / 2, shade, 1};
        if (drifts) backdrop.GetNode().SetX(float(frame % 8 - 4));
        Frames(1);
        // Under a screen that is opaque all over, a frame in which only the backdrop changes may change nothing.
        Renderer::DrawToWindow(Screen::Width(), Screen::Height());
    };
    // Until frames are composed: not for a while after a screen over the backdrop changed too much.
    for (int frame = 0, composed = Render::GlBackend::composedFrames;
         frame < 40 && Render::GlBackend::composedFrames == composed; ++frame)
        glow(frame);
    // Plays one cycle and keeps what the window showed. Each frame is checked against a screenshot
    // as well, so that two ways of composing that were wrong alike would still be found.
    const auto play = [&] {
        std::vector<Bitmap> shown;
        for (int frame = 0; frame < 8; ++frame) {
            glow(frame);
            shown.push_back(Window::Get().Read());
            // A screenshot draws the frame straight, each layer over the backdrop; blended in another order, a
            // channel may round the other way.
            EXPECT_LE(LargestDifference(shown.back(), *Renderer::Screenshot()), 1) << "frame " << frame;
        }
        return shown;
    };
    const int before = Render::GlBackend::composedFrames;
    const std::vector<Bitmap> onePass = play();
    EXPECT_EQ(Render::GlBackend::composedFrames - before, 8) << "drawn from the backdrop and what lies over it";
    // On for the second play alone. `play` has no assertion that returns early, so the line after
    // it sets the switch back even when a check fails.
    Render::GlBackend::forcedTwoPassComposing = true;
    const std::vector<Bitmap> twoPasses = play();
    Render::GlBackend::forcedTwoPassComposing = false;
    // Exact, unlike the check against a screenshot: both ways blend the same target over the same
    // backdrop, so not even the rounding may differ.
    for (std::size_t frame = 0; frame < onePass.size(); ++frame)
        EXPECT_EQ(Difference(onePass[frame], twoPasses[frame]), "") << "frame " << frame;
}

INSTANTIATE_TEST_SUITE_P(Backdrop, ComposedBackdrop, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Drifts" : "Glows"; });

// Measures how much of the window a change draws. A test calls `Drawn` once to get past the first,
// whole frame, makes one change, and calls it again for the number it checks.
class Footprint : public SceneTest {
protected:
    Footprint() {
        Window::Get();
        Render::GlBackend::forcedSubmission = Submission::Runs;
        Renderer::RedrawWindow();
        // An opaque gradient all over the window, in front of which the tests change their
        // pictures.
        AddImage(root, {0, 0}, {1280, 720}, Shape{.fill = Gradient::Vertical(Rgb(0x203060), Rgb(0x601020))});
    }
    ~Footprint() override { Render::GlBackend::forcedSubmission.reset(); }

    /// The pixels that the next frame draws, none when it draws nothing.
    long long Drawn() {
        Frames(1);
        if (!Renderer::DrawToWindow(Screen::Width(), Screen::Height())) return 0;
        long long pixels = 0;
        // Sums the areas of the regions, so pixels that two regions shared would count twice.
        for (const Renderer::Region& region : Renderer::DrawnRegions())
            pixels += (long long)region.width * region.height;
        return pixels;
    }
};

TEST_F(Footprint, AClearQuadThatMovesDrawsNothing) {
    // A light that has faded to black adds nothing.
    Image& clear = AddImage(root, {0, 0}, {300, 300}, Shape{.radius = 30});
    clear.blend = Blend::Additive;
    clear.tint = Color::Black;
    Drawn();
    clear.GetNode().SetPosition({100, 50});
    EXPECT_EQ(Drawn(), 0);
}

TEST_F(Footprint, APictureThatMovesDrawsNearItsTexelsThatAreNotClear) {
    const auto page = DiscAndSquare();
    // 2.5 pixels to the texel: the disc is 100 pixels across, in a box of 320.
    Node& disc = AddImage(root, {0, 0}, {320, 320}, Sprite(page, {{0, 0}, {128, 128}}, {128, 128})).GetNode();
    Drawn();
    // The old and the new box together are 320 by 323 pixels. The drawn area has to lie between
    // 10000, a square about the disc, and half of those boxes, 51680.
    disc.SetY(3);
    const long long drawn = Drawn();
    EXPECT_GT(drawn, 100 * 100);
    EXPECT_LT(drawn, 320 * 323 / 2) << "the disc, and the edge where the square beside it on the page bleeds in";
}

TEST_F(Footprint, APictureOfASlantingBandDrawsAboutTheBand) {
    Bitmap band(128, 256, Color::Clear);
    // A band 24 texels wide that moves one column for every two rows and is cut off at the right
    // edge. Drawn at two pixels to a texel it is 48 pixels wide and 512 high.
    for (int y = 0; y < 256; ++y)
        for (int x = y / 2; x < std::min(y / 2 + 24, 128); ++x) band.Set(x, y, gold);
    Node& picture = AddImage(root, {0, 0}, {256, 512}, Sprite(Texture::Create(std::move(band)))).GetNode();
    Drawn();
    picture.SetY(3);
    const long long drawn = Drawn();
    EXPECT_GT(drawn, 48 * 512) << "the band, before and after";
    // Seven tenths of the boxes before and after the move, 92288 pixels. One rectangle about the
    // slanting band would be as large as the box, so it has to be covered in several pieces.
    EXPECT_LT(drawn, 256 * 515 * 7 / 10) << "not the box across it";
}

TEST_F(Footprint, ARingThatFadesDrawsAboutItsRimNotItsHole) {
    Bitmap ring(128, 128, Color::Clear);
    // Columns and rows 0 to 6 and 122 to 127 are gold. At four pixels to a texel the hole is 460
    // pixels wide and takes about 81 of every 100 pixels of the box.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            if (std::max(std::abs(x - 64), std::abs(y - 64)) > 57) ring.Set(x, y, gold);
    Image& picture = AddImage(root, {0, 0}, {512, 512}, Sprite(Texture::Create(std::move(ring))));
    Drawn();
    picture.tint = Color::White.WithAlpha(0.5f);
    // The picture stays in its place and just fades, so the box alone, with no second one beside
    // it, is what the bound of eight tenths is taken from.
    EXPECT_LT(Drawn(), 512 * 512 * 8 / 10) << "not its hole";
}

TEST_F(Footprint, AfterFramesDrawnWholeAPictureIsDrawnAgainWhereItWasEvenWhenItsTextureIsGone) {
    // Tiles that all move draw the frame whole, and are known to before the ring that lies over them is looked at.
    std::vector<Node*> tiles;
    // Eight columns and five rows, 160 by 140 apart, of tiles of 150 by 130: about 85 of every 100
    // pixels of the window.
    for (int tile = 0; tile < 40; ++tile)
        tiles.push_back(&AddImage(root, {-560.0f + float(tile % 8) * 160, -280.0f + float(tile / 8) * 140}, {150, 130},
                                  Shape{.fill = blue})
                             .GetNode());
    Bitmap ring(128, 128, Color::Clear);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            if (std::max(std::abs(x - 64), std::abs(y - 64)) > 57) ring.Set(x, y, gold);
    Image& picture = AddImage(root, {0, 0}, {512, 512}, Sprite(Texture::Create(std::move(ring))));
    const auto moveTiles = [&](float by) {
        for (Node* tile : tiles) tile->SetX(tile->Position().x + by);
    };
    Drawn();
    moveTiles(3);
    EXPECT_EQ(Drawn(), 1280LL * 720);
    picture.tint = Color::White.WithAlpha(0.5f);
    EXPECT_LT(Drawn(), 512 * 512 * 8 / 10) << "about its rim, found from its texture";

    // Another whole frame, so that the ring's place was again not worked out from its texture when
    // the ring goes.
    moveTiles(-3);
    EXPECT_EQ(Drawn(), 1280LL * 720);
    // The test keeps no pointer to the texture, which was handed straight to the sprite, so it can
    // go along with the node.
    picture.GetNode().Destroy();
    Frames(1);
    // Now the bound is from below: with no texels left to look at, less than the whole box could
    // leave some of the ring on the window.
    EXPECT_GE(Drawn(), 512 * 512) << "its texture gone, its whole box";
}

TEST_F(Footprint, SmallChangesFarApartAreDrawnEachOnItsOwn) {
    const auto page = DiscAndSquare();
    std::vector<Image*> twinkles;
    // Far enough apart, and staggered, that no two are cheaper drawn as one.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 6; ++column)
            twinkles.push_back(&AddImage(root,
                                         {-600.0f + float(column * 220 + row % 2 * 110), -280.0f + float(row * 140)},
                                         {24, 24}, Sprite(page, {{0, 0}, {128, 128}}, {128, 128})));
    Drawn();
    for (Image* twinkle : twinkles) twinkle->tint = Color::White.WithAlpha(0.5f);
    const long long drawn = Drawn();
    // One region for each twinkle: none joined, none split.
    EXPECT_EQ(Renderer::DrawnRegions().size(), twinkles.size());
    // Thirty pictures of 24 by 24, each with room for two more pixels at every side: 23520 in all.
    EXPECT_LT(drawn, 30 * 28 * 28);
}

class Opacity : public SceneTest {
protected:
    Opacity() {
        Window::Get();
        Render::GlBackend::forcedSubmission = Submission::Runs;
        Renderer::RedrawWindow();
    }
    ~Opacity() override { Render::GlBackend::forcedSubmission.reset(); }

    /// The window's pixel at the middle of the picture, drawn whole.
    Color Middle() {
        Frames(1);
        Renderer::RedrawWindow();
        EXPECT_TRUE(Renderer::DrawToWindow(Screen::Width(), Screen::Height()));
        const Bitmap drawn = Window::Get().Read();
        return drawn.At(drawn.width / 2, drawn.height / 2);
    }
};

TEST_F(Opacity, APictureThatGetsTranslucentPixelsShowsWhatLiesUnderThemAgain) {
    AddImage(root, {0, 0}, {1280, 720}, Shape{.fill = red});
    const auto picture = Texture::CreateBlank(4, 4);
    // Opaque to begin with, so that the updates below have to change what is known of the texture.
    picture->UpdateWhole(Bitmap(4, 4, blue));
    AddImage(root, {0, 0}, {400, 400}, Sprite(picture));
    EXPECT_EQ(Middle(), blue);
    // A patch with a hole over the middle, of a picture that was opaque.
    picture->Update(Bitmap(2, 2, Color::Clear), 1, 1);
    // The patch covers texels 1 and 2 both ways, the four that meet at the picture's middle. The
    // pixel is filtered from those alone, so the red comes through unmixed.
    EXPECT_EQ(Middle(), red);
    picture->UpdateWhole(Bitmap(4, 4, green));
    // Opaque again, and then translucent by a whole update and not by a patch: the two kinds of
    // update are each tried in making the picture see-through.
    EXPECT_EQ(Middle(), green);
    picture->UpdateWhole(Bitmap(4, 4, blue.WithAlpha(0.5f)));
    EXPECT_GT(Middle().r, 0.25f) << "the red under it shows through";
}

TEST_F(Pieces, AGlowingBackdropIsDrawnAgainOnlyWhereWhatLiesOverItLetsItShow) {
    Bitmap sky(160, 90);
    for (int y = 0; y < sky.height; ++y)
        for (int x = 0; x < sky.width; ++x) sky.Set(x, y, Color::FromHsv(float(x) / float(sky.width), 0.5f, 1));
    Node& stage = root.AddChild("Stage", {.size = {1280, 720}});
    Image& backdrop = AddImage(stage, {0, 0}, {1280, 720}, Sprite(Texture::Create(std::move(sky))));
    // An opaque board, a translucent one over its edge, and a disc that moves over both and the backdrop.
    AddImage(stage, {-200, 0}, {700, 500}, Shape{.fill = Gradient::Vertical(Rgb(0x203060), Rgb(0x601020))});
    // From 50 to 450 across, while the board ends at 150, so it lies partly over the board and
    // partly over the backdrop.
    AddImage(stage, {250, 50}, {400, 300}, Shape{.radius = 30, .fill = red.WithAlpha(0.35f)});
    Node& disc =
        AddImage(stage, {-300, 100}, {160, 160}, Sprite(DiscAndSquare(), {{0, 0}, {128, 128}}, {128, 128})).GetNode();
    const auto glow = [&](int frame) {
        const float shade = 0.55f + 0.05f * float(frame % 8);
        backdrop.tint = Color{shade, shade, shade, 1};
        // The disc jumps on every third frame, to x of -300, -15, 270 and 555 in turn, so some
        // frames change just the backdrop and others also what lies over it. Twelve frames started
        // from 0 go the same way each time.
        if (frame % 3 == 0) disc.SetPosition({-300 + 95.0f * float(frame % 12), 100 - 20.0f * float(frame % 5)});
        Frames(1);
        EXPECT_TRUE(Renderer::DrawToWindow(Screen::Width(), Screen::Height()));
    };
    // Warms up until the counter of composed frames moves, for 40 frames at most. If it does not
    // move by then, the count checked below fails.
    for (int frame = 0, composed = Render::GlBackend::composedFrames;
         frame < 40 && Render::GlBackend::composedFrames == composed; ++frame)
        glow(frame);
    const double window = double(Screen::Width()) * Screen::Height();
    const auto play = [&] {
        std::vector<Bitmap> shown;
        double drawn = 0;
        for (int frame = 0; frame < 12; ++frame) {
            glow(frame);
            for (const Renderer::Region& region : Renderer::DrawnRegions())
                drawn += double(region.width) * region.height / window;
            shown.push_back(Window::Get().Read());
        }
        // The pictures, and the mean share of the window drawn in a frame.
        return std::pair{shown, drawn / 12};
    };
    const int before = Render::GlBackend::composedFrames;
    // The first play draws every composed frame over the whole window, to give both the pictures
    // to compare with and a share of 1. It is set back before the play under test.
    Render::GlBackend::forcedWholeComposedFrames = true;
    const auto [whole, wholeShare] = play();
    Render::GlBackend::forcedWholeComposedFrames = false;
    const auto [inPart, partShare] = play();
    // Twelve frames in each play. Had some been drawn straight, the shares and the pictures would
    // not tell about composing.
    EXPECT_EQ(Render::GlBackend::composedFrames - before, 24) << "drawn from the backdrop and what lies over it";
    EXPECT_DOUBLE_EQ(wholeShare, 1);
    // The opaque board is most of a third of the window.
    EXPECT_LT(partShare, 0.75) << "the window drawn again under the opaque board";
    for (std::size_t frame = 0; frame < whole.size(); ++frame)
        EXPECT_EQ(Difference(inPart[frame], whole[frame]), "") << "frame " << frame;
}

/// Flat pictures drawn larger than their texels, at their size, flipped and turned, at places between pixels, beside
/// a picture tilted in perspective, which keeps the divide, drawn with and without the divide by depth at each pixel.
TEST_F(Opacity, FlatPicturesInterpolatedWithoutTheDivideByDepthAreWithinAStepOfThoseWithIt) {
    // Without the extension there is no second way to draw, so the test is skipped before it
    // builds anything.
    bool interpolates = false;
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint index = 0; index < extensions; ++index)
        interpolates = interpolates ||
                       std::string_view(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(index)))) ==
                           "GL_NV_shader_noperspective_interpolation";
    if (!interpolates) GTEST_SKIP() << "the driver interpolates only with the divide";

    Bitmap sky(160, 90);
    for (int y = 0; y < sky.height; ++y)
        for (int x = 0; x < sky.width; ++x)
            sky.Set(x, y, Color::FromHsv(float(x) / float(sky.width), 0.3f + 0.6f * float(y) / float(sky.height), 1));
    const auto page = Texture::Create(std::move(sky));
    AddImage(root, {0.37f, -0.21f}, {1300, 740}, Sprite(page));
    AddImage(root, {-400.5f, 150.25f}, {160, 90}, Sprite(page));
    // A negative scale turns the quad's corners the other way round, and the turned disc after it
    // has no edge along a row or a column.
    AddImage(root, {300.3f, 180.6f}, {300, 300}, Sprite(HollowFrame(256))).GetNode().SetScale({-1, 1});
    AddImage(root, {-250.7f, -180.4f}, {200, 200}, Sprite(DiscAndSquare(), {{0, 0}, {128, 128}}, {128, 128}))
        .GetNode()
        .SetRotation(17);
    // Tilted, so its depth varies across it and it needs the divide in both drawings.
    AddImage(root, {250.2f, -150.8f}, {320, 320}, Sprite(HollowFrame(64))).GetNode().SetTilt({25, 50});

    // The scene stands still, so each drawing has to ask for the whole window.
    const auto draw = [&] {
        Renderer::RedrawWindow();
        Frames(1);
        EXPECT_TRUE(Renderer::DrawToWindow(Screen::Width(), Screen::Height()));
        return Window::Get().Read();
    };
    const int before = Render::GlBackend::affineRuns;
    const Bitmap affine = draw();
    // Shows that the first drawing took the way under test; without it, two equal pictures could
    // come from the same way drawn twice.
    EXPECT_GT(Render::GlBackend::affineRuns, before) << "the flat pictures drawn without the divide";
    Render::GlBackend::forcedPerspective = true;
    const Bitmap divided = draw();
    Render::GlBackend::forcedPerspective = false;

    int largest = 0;
    // Both pictures come from the window and have their rows in the same order, so they are
    // compared byte by byte with no turning over.
    for (std::size_t at = 0; at < affine.pixels.size(); ++at)
        largest = std::max(largest, std::abs(int(affine.pixels[at]) - int(divided.pixels[at])));
    // A bilinear weight may round the other way.
    EXPECT_LE(largest, 1);
}

} // namespace
} // namespace Engine
