/*
 * Draws small scenes and checks single pixels, and also checks the work the renderer saves: draw
 * calls, decodes, uploads and whole frames. The `Drawing` tests run once for each way of feeding
 * the backend and read a screenshot through a turned stage; the `Batching` tests use the fixture's
 * own screen, whose centre is pixel (640, 360). Tests that draw to the window take a screenshot
 * first, since that makes the GL context they need. The backend's forced settings are static and
 * shared by all tests, so whichever test sets one has to put it back.
 */
#include "engine/render/Renderer.h"

#include "engine/render/TextureStorage.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/testing/SceneTest.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

using Submission = Render::GlBackend::Submission;

constexpr Color red = Rgb(0xff0000), green = Rgb(0x00ff00), blue = Rgb(0x0000ff), black = Color::Black;

// Compares red, green and blue and leaves alpha out. A channel may be off by just under 0.04,
// about 10 of 255 steps, which takes up rounding and filtering.
MATCHER_P(Is, expected, fmt::format("is {:.2f} {:.2f} {:.2f}", expected.r, expected.g, expected.b)) {
    *result_listener << fmt::format("which is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    const Color error = arg - expected;
    return std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) < 0.04f;
}

template <class... Args> Image& AddImage(Node& parent, Vec2 at, Vec2 size, Args... args) {
    return parent.AddChild("Image", {.at = at, .size = size}).Add<Image>(args...);
}

/// Red on the left half, blue on the right.
Sprite Halves() {
    Bitmap bitmap(40, 20, red);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x) bitmap.Set(x, y, blue);
    return Sprite::FromBitmap(bitmap);
}

/// Every picture is checked as a GPU is fed and as a software rasterizer is, under a root turned by -90 degrees.
class Drawing : public SceneTest, public testing::WithParamInterface<Submission> {
protected:
    Drawing() {
        Screen::SetSize(200, 200);
        Render::GlBackend::forcedSubmission = GetParam();
        stage.SetRotation(-90);
    }
    ~Drawing() override { Render::GlBackend::forcedSubmission.reset(); }

    void Shoot() { shot = *Renderer::Screenshot(); }
    // Takes a place in the stage's units, so the tests need not reckon with the stage's turn.
    // World y counts from the bottom and bitmap rows from the top: the centre (0, 0) is world
    // (100, 100) and thus row 200 - 1 - 100 = 99.
    Color At(float x, float y) const {
        const Vec2 world = stage.ToWorld({x, y});
        return shot.At(int(world.x), shot.height - 1 - int(world.y));
    }

    Node& stage = root.AddChild("Stage", {.size = {200, 200}});
    Bitmap shot;
};

INSTANTIATE_TEST_SUITE_P(, Drawing, testing::Values(Submission::Batches, Submission::Runs));

TEST_P(Drawing, BlendsGroupsAndAdditiveLightInOneBatch) {
    AddImage(stage, {0, 0}, {100, 100}, red);
    AddImage(stage, {-25, 0}, {20, 20}, green).blend = Blend::Additive;
    Node& group = stage.AddChild("Group");
    group.Add<CanvasGroup>(0.5f);
    AddImage(group, {25, 0}, {20, 20}, blue).GetNode().Add<CanvasGroup>(0.5f);
    AddImage(stage, {0, 30}, {20, 20}, Sprite::FromBitmap({4, 4, green.WithAlpha(0.5f)}));
    Shoot();
    EXPECT_THAT(At(-25, 0), Is(Rgb(0xffff00)));
    EXPECT_THAT(At(25, 0), Is(Color{0.75f, 0, 0.25f}));
    EXPECT_THAT(At(0, 30), Is(Color{0.5f, 0.5f, 0}));
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
}

// The picture spans -50 to 110 with its seam at 30, so 25 is red, 45 is blue and 55 lies beyond
// the clip's edge at 50. The green square at -80 ignores the clip.
TEST_P(Drawing, ClipsCropPicturesAtAnyAngleWithoutBreakingTheBatch) {
    Node& clip = stage.AddChild("Clip", {.size = {100, 100}});
    clip.Add<RectMask>();
    AddImage(clip, {30, 0}, {160, 160}, Halves());
    AddImage(clip, {-80, 0}, {20, 20}, green).maskable = false;
    Shoot();
    EXPECT_THAT(At(25, 0), Is(red));
    EXPECT_THAT(At(45, 0), Is(blue));
    EXPECT_THAT(At(55, 0), Is(black));
    EXPECT_THAT(At(-80, 0), Is(green));

    // Turned by 45 degrees, the clip reaches 70.7 along the stage's axes, so (-55, 0) comes
    // inside, while (45, -45) is 63.6 from the centre, straight out through a side that lies at
    // 50.
    clip.SetRotation(45);
    Shoot();
    EXPECT_THAT(At(-55, 0), Is(red));
    EXPECT_THAT(At(45, -45), Is(black));
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
}

TEST_P(Drawing, MasksNestAndDoNotLeakIntoTheirSiblings) {
    const auto addMask = [](Node& parent, Vec2 at) -> Node& {
        Node& node = AddImage(parent, at, {80, 80}, Shape{.radius = Shape::round}).GetNode();
        node.Add<Mask>(false);
        return node;
    };
    Node& left = addMask(stage, {-50, 0});
    AddImage(left, {0, 0}, {400, 400}, red);
    AddImage(addMask(left, {0, 40}), {0, 0}, {400, 400}, green);
    AddImage(left, {0, -70}, {10, 10}, red).maskable = false;
    AddImage(addMask(stage, {50, 0}), {0, 0}, {400, 400}, blue);
    Shoot();
    // The outer circle has a radius of 40 around (-50, 0), the inner one around (-50, 40). (-50,
    // 20) lies in both and is green; (-50, 60) lies in the inner one but 60 from the outer centre,
    // so nothing shows; (-85, -35) is in the outer circle's box but 49.5 from its centre.
    EXPECT_THAT(At(-50, -20), Is(red));
    EXPECT_THAT(At(-50, 20), Is(green));
    EXPECT_THAT(At(-50, 60), Is(black));
    EXPECT_THAT(At(-85, -35), Is(black));
    EXPECT_THAT(At(-50, -70), Is(red));
    EXPECT_THAT(At(50, 0), Is(blue));
}

TEST_P(Drawing, ShapesHaveCornersBordersAndAShadowThatStaysOutside) {
    AddImage(stage, {0, 0}, {140, 140},
             Shape{.radius = 40,
                   .fill = Gradient::Horizontal(Color::Clear, green),
                   .borderWidth = 6,
                   .border = red,
                   .shadow = {.color = blue, .blur = 2, .spread = 10},
                   .corners = Corners::Top});
    Shoot();
    // Half of the green over black: the blue shadow would show through the half-clear fill if it
    // were drawn under the shape.
    EXPECT_THAT(At(0, 0), Is(Color{0, 0.5f, 0}));
    EXPECT_THAT(At(0, 67), Is(red));
    EXPECT_THAT(At(0, 75), Is(blue));
    EXPECT_THAT(At(68, -68), Is(red));
    // The rounded corner turns about (30, 30), and this point is 53.7 from there, beyond the
    // radius of 40, the spread of 10 and the blur of 2. The lower corner is square, so its border
    // does reach (68, -68).
    EXPECT_THAT(At(68, 68), Is(black));
}

TEST_P(Drawing, FillsUncoverTheirPartAlsoWhenFlipped) {
    struct Case {
        Fill fill;
        float amount;
        Vec2 shown, hidden;
    };
    Image& image = AddImage(stage, {0, 0}, {100, 100}, Halves());
    image.flipX = true;
    // A fill of 0.3 over 100 units uncovers 30, so `LeftToRight` ends at -20, between the shown
    // -25 and the hidden -15. Round fills start at the top: 0.125 is 45 degrees, between (20, 30)
    // at 33.7 and (30, 20) at 56.3. Flipping swaps the picture's halves but not the direction of
    // the fill.
    for (const Case& c : {Case{Fill::LeftToRight, 0.3f, {-25, 0}, {-15, 0}},
                          {Fill::RightToLeft, 0.3f, {25, 0}, {15, 0}},
                          {Fill::BottomToTop, 0.3f, {20, -25}, {20, -15}},
                          {Fill::TopToBottom, 0.3f, {20, 25}, {20, 15}},
                          {Fill::Clockwise, 0.125f, {20, 30}, {30, 20}},
                          {Fill::Clockwise, 0.5f, {20, -30}, {-20, -30}},
                          {Fill::CounterClockwise, 0.875f, {30, 20}, {20, 30}}}) {
        SCOPED_TRACE(fmt::format("fill {} at {}", int(c.fill), c.amount));
        image.fill = c.fill;
        image.SetFillAmount(c.amount);
        Shoot();
        EXPECT_THAT(At(c.shown.x, c.shown.y), Is(c.shown.x < 0 ? blue : red));
        EXPECT_THAT(At(c.hidden.x, c.hidden.y), Is(black));
    }
}

TEST_P(Drawing, APictureDrawnSmallShowsTheMeanOfItsPixels) {
    // Columns a pixel wide, in red and blue: at an eighth of its size only the smaller levels are purple.
    Bitmap columns(64, 64, red);
    for (int y = 0; y < columns.height; ++y)
        for (int x = 1; x < columns.width; x += 2) columns.Set(x, y, blue);
    // Drawn at 8 of 64 pixels, each screen pixel stands for eight columns, four red and four blue,
    // hence half of each.
    AddImage(stage, {-40, 0}, {8, 8}, Sprite::FromBitmap(columns));
    // Changed before it is first drawn, all but its last row, so levels made from its first pixels would be stale.
    const Sprite changed = Sprite::FromBitmap(columns);
    changed.GetTexture()->Update(Bitmap(columns.width, columns.height - 1, green));
    AddImage(stage, {40, 0}, {8, 8}, changed);
    Shoot();
    EXPECT_THAT(At(-40, 0), Is(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(40, 0), Is(green));
}

TEST_P(Drawing, ManyTexturesShareABatchAndKeepTheirOwnPixels) {
    // The centres run from -90 to 90 in steps of 20, so the pictures lie side by side, and each
    // one's red rises by a tenth, so a mixed-up texture would show. Ten textures are too many for
    // one batch but fit in two.
    for (int i = 0; i < 10; ++i)
        AddImage(stage, {i * 20 - 90, 0}, {20, 20}, Sprite::FromBitmap({2, 2, {float(i) / 10, 1, 0}}));
    Shoot();
    for (int i = 0; i < 10; ++i) EXPECT_THAT(At(float(i * 20 - 90), 0), Is(Color{float(i) / 10, 1, 0}));
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 2);
}

TEST_P(Drawing, APaintedMaskGrowsBeforeAndAfterItsFirstUpload) {
    PaintedMask scratches(64, 64);
    AddImage(stage, {0, 0}, {100, 100}, Halves()).material.paintedMask = scratches.GetTexture();
    scratches.Paint({0.2f, 0.8f}, Vec2(0.1f));
    Shoot();
    // After the first upload one stroke runs past the right edge and one dab lies wholly outside;
    // neither may disturb the rest of the mask.
    scratches.Paint({0.2f, 0.2f}, {1.5f, 0.2f}, Vec2(0.1f));
    scratches.Paint({9, -9}, Vec2(0.1f));
    Shoot();
    EXPECT_THAT(At(-30, 30), Is(black));
    EXPECT_THAT(At(20, -30), Is(black));
    EXPECT_THAT(At(30, 30), Is(blue));
    scratches.Clear();
    Shoot();
    EXPECT_THAT(At(-30, 30), Is(red));
}

TEST_P(Drawing, ARenderTextureTakesItsSubtreeOffTheScreen) {
    Node& source = stage.AddChild("Source", {.at = {-50, 0}, .size = {80, 80}});
    AddImage(source, {-20, 20}, {40, 40}, green);
    // The green square fills the upper left quarter of the source, so in the copy it belongs at
    // (30, 20); green at (30, -20) would mean that the picture is upside down.
    AddImage(stage, {50, 0}, {80, 80}, source.Add<RenderTexture>(32, 32).GetSprite());
    Shoot();
    EXPECT_THAT(At(-70, 20), Is(black));
    EXPECT_THAT(At(30, 20), Is(green));
    EXPECT_THAT(At(30, -20), Is(black));
}

TEST_P(Drawing, ATranslucentLineIsEvenThroughItsJoins) {
    // The point given twice makes a piece without length, which must not upset the join. The two
    // slopes are 100 long each, so 0.75 ends the line at (30, 0), well before (50, -27).
    const std::vector<Vec2> points{{-60, -40}, {0, 40}, {0, 40}, {60, -40}};
    stage.Add<Polyline>(points, 20, green.WithAlpha(0.5f)).progress = 0.75f;
    Shoot();
    // Every place has to show 0.5: where pieces overlap at the join, a second layer would give
    // 0.75. (0, 47) lies in the round join, which reaches 10 beyond the point, and (-63, -44) in
    // the round cap, 5 beyond the start.
    for (const Vec2 place : {Vec2(-30, 0), {0, 32}, {0, 40}, {0, 47}, {-63, -44}, {25, 7}})
        EXPECT_THAT(At(place.x, place.y), Is(Color{0, 0.5f, 0})) << place.x << "," << place.y;
    EXPECT_THAT(At(0, 54), Is(black));
    EXPECT_THAT(At(50, -27), Is(black));
}

using Batching = SceneTest;

TEST_F(Batching, LeavesOutWhatCannotBeSeen) {
    // One image for each reason to leave it out: off the screen, no valid position, no opacity, no
    // size, a switched-off canvas, the back turned to the viewer and, last, lying outside its
    // clip.
    AddImage(root, {5000, 0}, {100, 100});
    AddImage(root, {NAN, 0}, {100, 100});
    AddImage(root, {0, 0}, {100, 100}, Color::Clear);
    AddImage(root, {0, 0}, {100, 100}).GetNode().SetScale(0);
    AddImage(root, {0, 0}, {100, 100}).GetNode().Add<Canvas>().SetEnabled(false);
    Image& back = AddImage(root, {0, 0}, {100, 100});
    back.hideBackFace = true;
    back.GetNode().SetTilt({0, 120});
    Node& clip = root.AddChild("Clip", {.size = {50, 50}});
    clip.Add<RectMask>();
    Node& scrolled = AddImage(clip, {0, 100}, {50, 50}).GetNode();
    Renderer::BuildBatches();
    EXPECT_EQ(Renderer::LastFrame().vertices, 0);

    // At 100 the picture spans 75 to 125 and misses the clip, which ends at 25; at 20 it spans -5
    // to 45, and one quad of four vertices remains.
    scrolled.SetY(20);
    Renderer::BuildBatches();
    EXPECT_EQ(Renderer::LastFrame().vertices, 4);
}

TEST_F(Batching, PicturesInOpaqueWhiteDrawTheSamePixelsWithoutTheirColourAsWithIt) {
    Render::GlBackend::forcedSubmission = Render::GlBackend::Submission::Runs;
    // Each frame drawn whole, and not only where the second changes.
    Render::GlBackend::forcedWholeFrames = true;
    // Translucent edges, filtered between texels at places and sizes that fall between pixels, over a backdrop, and
    // drawn smaller too, from the smaller levels.
    Bitmap ball(24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ball.Set(x, y,
                     Color::FromHsv(float(x + y) / 48, 0.8f, 1)
                         .WithAlpha(Clamp01(12 - glm::length(Vec2(float(x), float(y)) + 0.5f - 12.0f))));
    const Sprite sprite = Sprite::FromBitmap(ball);
    AddImage(root, {0, 0}, {1280, 720}, Rgb(0x305070));
    for (int i = 0; i < 12; ++i)
        AddImage(root, {-400.3f + 71.7f * float(i), 13.6f * float(i)}, Vec2(24 + 9.4f * float(i)), sprite);
    // The last of each run lies in the corner.
    Image& large = AddImage(root, {-610, 320}, {20, 20}, sprite);
    for (int i = 0; i < 3; ++i) AddImage(root, {300.4f + 20 * float(i), -200.7f}, Vec2(7.5f + float(i)), sprite);
    Image& small = AddImage(root, {-610, 300}, {8, 8}, sprite);
    const Bitmap white = *Renderer::Screenshot();

    // Tinted, it gives its run its colour at every pixel.
    large.SetColor({1, 1, 1, 0.6f});
    small.SetColor({1, 1, 1, 0.6f});
    const Bitmap coloured = *Renderer::Screenshot();
    Render::GlBackend::forcedSubmission.reset();
    Render::GlBackend::forcedWholeFrames = false;

    ASSERT_EQ(white.width, coloured.width);
    // Both tinted pictures lie within 80 pixels of the left and the top edge, so the comparison
    // skips the left corners, and a difference elsewhere can come only from how the runs are
    // drawn.
    int differing = 0;
    for (int y = 0; y < white.height; ++y)
        for (int x = 0; x < white.width; ++x)
            if ((x >= 80 || (y >= 80 && y < white.height - 80)) && white.At(x, y) != coloured.At(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(Batching, DecodesAPageOnlyWhenItIsRasterized) {
    int decodes = 0;
    const auto page = Texture::CreateDeferred(2, 2, [&]() -> Result<Bitmap> {
        ++decodes;
        return Bitmap(2, 2, red);
    });
    AddImage(root, {0, 0}, {100, 100}, Sprite(page));
    Renderer::BuildBatches();
    EXPECT_EQ(decodes, 0);
    for (int i = 0; i < 2; ++i) EXPECT_THAT(Renderer::Screenshot()->At(640, 360), Is(red));
    EXPECT_EQ(decodes, 1);
}

TEST_F(Batching, ATextureGrowsKeepingItsRowsBeforeAndAfterItsFirstUpload) {
    for (const bool uploaded : {false, true}) {
        SCOPED_TRACE(uploaded ? "after" : "before");
        const auto page = Texture::CreateBlank(4, 2);
        page->Update(Bitmap(4, 2, red));
        Node& image = AddImage(root, {0, 0}, {100, 100}, Sprite(page)).GetNode();
        if (uploaded) EXPECT_THAT(Renderer::Screenshot()->At(640, 360), Is(red));
        // The image is 100 high, so each of the four rows takes 25 pixels: 40 above the centre is
        // in the old rows, 12 below it in the middle of the untouched third row, and 40 below it
        // in the green fourth.
        page->Grow(4);
        page->Update(Bitmap(4, 1, green), 0, 3);
        const Bitmap shot = *Renderer::Screenshot();
        EXPECT_EQ(page->GetStorage().uploadedBytes, 4u * 4 * 4);
        EXPECT_THAT(shot.At(640, 360 - 40), Is(red)) << "its first rows";
        EXPECT_THAT(shot.At(640, 360 + 12), Is(black)) << "a new row, transparent";
        EXPECT_THAT(shot.At(640, 360 + 40), Is(green));
        image.Destroy();
    }
}

TEST_F(Batching, AWholeUpdateWrittenWhenDrawnRunsOnceAtTheUploadAndGivesWayToALaterUpdate) {
    const auto film = Texture::CreateBlank(2, 2);
    AddImage(root, {0, 0}, {100, 100}, Sprite(film));
    int writes = 0;
    const auto writing = [&](Color color) {
        return [&writes, color]() -> Result<Bitmap> {
            ++writes;
            return Bitmap(2, 2, color);
        };
    };
    ASSERT_TRUE(Renderer::Screenshot()) << "makes the context current";
    const auto draw = [] {
        Renderer::BuildBatches();
        return Renderer::DrawToWindow(Screen::Width(), Screen::Height());
    };
    // Brings the window up to date, so that the next draw can be put down to the texture alone.
    draw();

    film->UpdateWholeWhenDrawn(writing(red));
    Renderer::BuildBatches();
    EXPECT_EQ(writes, 0) << "before the upload";
    EXPECT_TRUE(draw()) << "the texture's pixels change";
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(draw());
    EXPECT_THAT(Renderer::Screenshot()->At(640, 360), Is(red));
    EXPECT_EQ(writes, 1) << "written once";

    // Whichever update comes last wins, in both orders: the green writer is dropped for the blue
    // pixels, then a new writer replaces blue.
    film->UpdateWholeWhenDrawn(writing(green));
    film->UpdateWhole(Bitmap(2, 2, blue));
    EXPECT_THAT(Renderer::Screenshot()->At(640, 360), Is(blue));
    film->UpdateWhole(Bitmap(2, 2, blue));
    film->UpdateWholeWhenDrawn(writing(green));
    EXPECT_THAT(Renderer::Screenshot()->At(640, 360), Is(green));
    EXPECT_EQ(writes, 2) << "the one replaced before the upload never ran";

    film->UpdateWholeWhenDrawn([]() -> Result<Bitmap> { return Bitmap(3, 2, red); });
    EXPECT_THAT(Renderer::Screenshot()->At(640, 360), Is(green)) << "pixels of another size are refused";
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("3x2 where 2x2")));
}

TEST_F(Batching, AWindowIsDrawnAgainOnlyWhenItsFrameWouldLookDifferent) {
    Bitmap pixels(4, 4, red);
    const auto canvas = Texture::CreateBlank(4, 4);
    canvas->Update(pixels);
    Node& moving = AddImage(root, {0, 0}, {100, 100}, Sprite(canvas)).GetNode();
    AddImage(root, {200, 0}, {50, 50}, Halves());
    ASSERT_TRUE(Renderer::Screenshot()) << "makes the context current";
    const auto draw = [] {
        Renderer::BuildBatches();
        return Renderer::DrawToWindow(Screen::Width(), Screen::Height());
    };
    EXPECT_TRUE(draw()) << "the first frame";
    EXPECT_FALSE(draw()) << "the same frame";
    moving.SetX(0.01f);
    EXPECT_TRUE(draw()) << "a picture moved by a hundredth of a pixel";
    EXPECT_FALSE(draw());
    canvas->Update(Bitmap(1, 1, green), 2, 2);
    EXPECT_TRUE(draw()) << "a texture's pixels changed";
    EXPECT_FALSE(draw());
    Renderer::SetClearColor(blue);
    EXPECT_TRUE(draw()) << "another background";
    // Without rebuilding, the same batches at the same size draw nothing; one row less of height
    // is enough to draw them.
    EXPECT_FALSE(Renderer::DrawToWindow(Screen::Width(), Screen::Height()));
    EXPECT_TRUE(Renderer::DrawToWindow(Screen::Width(), Screen::Height() - 1)) << "another window size";
    Renderer::RedrawWindow();
    EXPECT_TRUE(Renderer::DrawToWindow(Screen::Width(), Screen::Height() - 1)) << "the window lost its pixels";
    Renderer::SetClearColor(Color::Black);
}

TEST_F(Batching, AWindowWithoutAStencilOfItsOwnMasksAsAScreenshotDoes) {
    ASSERT_TRUE(Renderer::Screenshot()) << "makes the context current";
    GLint stencilBits = -1;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    ASSERT_EQ(stencilBits, 0) << "the test's window is made without one, as a player's is";
    // The window's corner pixel, at the left of the screen's bottom row.
    const auto corner = [] {
        Renderer::BuildBatches();
        EXPECT_TRUE(Renderer::DrawToWindow(Screen::Width(), Screen::Height()));
        std::uint8_t pixel[4] = {};
        // Rows are read from the bottom here, so (0, 0) is the same place as column 0, row 719 of
        // a screenshot.
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        return Color{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
    };
    // The circle has a radius of 100 around the screen's centre, far from the corner; moved by
    // (-640, -360), its centre lies on that corner. The red picture, 4000 wide, covers the screen
    // in both places, so the mask alone decides what the corner shows.
    Node& mask = AddImage(root, {0, 0}, {200, 200}, Shape{.radius = Shape::round}).GetNode();
    Mask& masking = mask.Add<Mask>(false);
    AddImage(mask, {0, 0}, {4000, 4000}, red);
    AddImage(root, {0, -300}, {100, 100}, green);
    EXPECT_THAT(corner(), Is(black)) << "outside the mask";
    EXPECT_THAT(Renderer::Screenshot()->At(0, 719), Is(black));
    EXPECT_THAT(Renderer::Screenshot()->At(640, 360), Is(red));
    EXPECT_THAT(Renderer::Screenshot()->At(640, 660), Is(green));

    mask.SetPosition({-640, -360});
    EXPECT_THAT(corner(), Is(red)) << "inside it";
    masking.SetEnabled(false);
    EXPECT_THAT(corner(), Is(red)) << "drawn straight to the window";
}

TEST_F(Batching, AWindowLetsGoOfPicturesThatNoFrameDrawsAndDecodesThemAgainWhenOneDoes) {
    int decodes = 0;
    const auto page = Texture::CreateReloadable(4, 4, [&]() -> Result<Bitmap> {
        ++decodes;
        return Bitmap(4, 4, red);
    });
    const auto written = Texture::CreateReloadable(4, 4, [] { return Result<Bitmap>(Bitmap(4, 4, blue)); });
    // Its own decoder would give blue, so green on the screen proves that the written pixels were
    // kept.
    written->Update(Bitmap(4, 4, green));
    Node& shown = AddImage(root, {0, 0}, {100, 100}, Sprite(page)).GetNode();
    Node& other = AddImage(root, {200, 0}, {100, 100}, Sprite(written)).GetNode();
    ASSERT_TRUE(Renderer::Screenshot()) << "makes the context current";
    const auto draw = [] {
        Renderer::BuildBatches();
        return Renderer::DrawToWindow(Screen::Width(), Screen::Height());
    };
    const std::size_t before = Texture::Storage::UploadedBytes();
    draw();
    EXPECT_EQ(decodes, 1);

    shown.SetActive(false);
    other.SetActive(false);
    draw();
    // Half the limit passes first and a whole one after it: unseen for 0.5 of the limit, the
    // decodable picture is still held, and at 1.5 it is let go.
    Seconds(Render::GlBackend::unseenSeconds / 2);
    draw();
    EXPECT_NE(page->GetStorage().handle, 0u) << "not drawn for a moment";
    Seconds(Render::GlBackend::unseenSeconds);
    draw();
    EXPECT_EQ(page->GetStorage().handle, 0u);
    EXPECT_TRUE(page->GetStorage().patches.empty());
    EXPECT_NE(written->GetStorage().handle, 0u) << "its pixels were written, and no decoder has them";
    EXPECT_LT(Texture::Storage::UploadedBytes(), before);

    shown.SetActive(true);
    EXPECT_TRUE(draw());
    EXPECT_EQ(decodes, 2);
    EXPECT_THAT(Renderer::Screenshot()->At(640, 360), Is(red));
    other.SetActive(true);
    EXPECT_THAT(Renderer::Screenshot()->At(640 + 200, 360), Is(green)) << "as written";
}

TEST_F(Batching, AWindowDeletesTheShadersThatNoDrawnFrameUsesAndCompilesThemAgainWhenOneDoes) {
    Render::GlBackend::forcedSubmission = Render::GlBackend::Submission::Runs;
    Node& moving = AddImage(root, {-300, 0}, {50, 50}, red).GetNode();
    // Drawn last, so that its program is the one left current.
    Node& rounded =
        AddImage(root, {200, 0}, {100, 100}, Shape{.radius = 24, .fill = Gradient::Vertical(green, blue)}).GetNode();
    ASSERT_TRUE(Renderer::Screenshot()) << "makes the context current";
    const auto draw = [] {
        Renderer::BuildBatches();
        return Renderer::DrawToWindow(Screen::Width(), Screen::Height());
    };
    // Reads the program that the last draw left bound, which tells the two programs apart from
    // outside the backend; it depends on which image is drawn last.
    const auto current = [] {
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        return GLuint(program);
    };
    ASSERT_TRUE(draw());
    const GLuint shape = current();
    const GLuint plain = [&] {
        rounded.SetActive(false);
        draw();
        return current();
    }();
    ASSERT_NE(shape, plain);
    const Bitmap before = [&] {
        rounded.SetActive(true);
        draw();
        return *Renderer::Screenshot();
    }();

    rounded.SetActive(false);
    draw();
    Seconds(Render::GlBackend::unseenSeconds * 1.5);
    EXPECT_FALSE(draw()) << "a still screen";
    EXPECT_TRUE(glIsProgram(shape)) << "draws no frame, and keeps its shaders";
    // Frames that are drawn, in real time, without the shape.
    for (int frame = 0; frame <= Render::GlBackend::unusedProgramFrames; ++frame) {
        // Alternates between -299 and -298, so every frame differs from the one before and is
        // drawn.
        moving.SetX(-299 + float(frame % 2));
        EXPECT_TRUE(draw());
        if (frame == Render::GlBackend::unusedProgramFrames / 2)
            EXPECT_TRUE(glIsProgram(shape)) << "unused for a while, but not for enough frames";
    }
    EXPECT_FALSE(glIsProgram(shape));
    EXPECT_TRUE(glIsProgram(plain)) << "in use";

    // Back to the place it had when `before` was taken, as the pixels are compared exactly.
    moving.SetX(-300);
    rounded.SetActive(true);
    EXPECT_TRUE(draw());
    EXPECT_EQ(Renderer::Screenshot()->pixels, before.pixels) << "compiled again";
    Render::GlBackend::forcedSubmission.reset();
}

TEST_F(Batching, APictureDrawnOnlyAtItsSizeOrLargerLetsGoOfItsSmallerLevelsAndGetsThemBackWhenDrawnSmaller) {
    Render::GlBackend::forcedSubmission = Render::GlBackend::Submission::Runs;
    int decodes = 0;
    // Halves of two colours, which its smaller levels mix.
    const auto page = Texture::CreateReloadable(64, 64, [&]() -> Result<Bitmap> {
        ++decodes;
        Bitmap halves(64, 64, red);
        for (int y = 0; y < 64; ++y)
            for (int x = 32; x < 64; ++x) halves.Set(x, y, blue);
        return halves;
    });
    // Twice its size of 64, so the smaller levels are not needed and only the full one has to
    // stay.
    Image& picture = AddImage(root, {0, 0}, {128, 128}, Sprite(page));
    ASSERT_TRUE(Renderer::Screenshot()) << "makes the context current";
    const auto draw = [] {
        Renderer::BuildBatches();
        Renderer::DrawToWindow(Screen::Width(), Screen::Height());
        return *Renderer::Screenshot();
    };
    const Bitmap large = draw();
    const std::size_t levels = page->GetStorage().uploadedBytes;
    Seconds(Render::GlBackend::unseenSeconds * 1.5);
    draw();
    // The full level alone, 16384 bytes; letting go of the rest takes no new decode.
    EXPECT_EQ(page->GetStorage().uploadedBytes, 64u * 64 * 4);
    EXPECT_LT(page->GetStorage().uploadedBytes, levels);
    EXPECT_EQ(draw().pixels, large.pixels) << "the same pixels without the levels";
    EXPECT_EQ(decodes, 1);

    // At 12 of 64 pixels the smaller levels are needed again, and getting them back costs a second
    // decode.
    picture.GetNode().SetSize({12, 12});
    const Bitmap small = draw();
    EXPECT_EQ(decodes, 2);
    EXPECT_EQ(page->GetStorage().uploadedBytes, levels);
    Seconds(Render::GlBackend::unseenSeconds * 1.5);
    EXPECT_EQ(draw().pixels, small.pixels);
    EXPECT_EQ(page->GetStorage().uploadedBytes, levels)
        << "drawn smaller all along, though the frame was not drawn again";
    EXPECT_EQ(decodes, 2);
    Render::GlBackend::forcedSubmission.reset();
}

} // namespace
} // namespace Engine
