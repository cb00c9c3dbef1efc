/*
 * Tests bundles from zip to screen: small archives are built in memory, opened, mounted and looked
 * up through `Assets`, or damaged in one way and expected to fail. `BundleFile` and `Edited` make
 * variations on one good manifest, and `DrawnBundle` and `PixelsOf` serve the test of pictures
 * made at their drawn size. The tests that look for faults drain the log with `TakeFaults`. The
 * screen scale is shared by the whole program, so the test that changes it has to put it back.
 */
#include "engine/content/Archive.h"
#include "engine/content/DrawnPages.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureStorage.h"
#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"
#include "engine/testing/ScratchFolder.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Tests edit this by replacing exact pieces of its text, so a change of spacing or order here can
// break or redirect them. The film names the sound's entry, which works because neither is decoded
// on opening.
const std::string manifest = R"({
    "format": 1, "scenes": ["Demo"], "palette": {"primary": "#ff0000ff"},
    "pages": [{"file": "pages/0.png", "width": 16, "height": 8}],
    "sprites": {"symbol/0": {"page": 0, "rect": [0, 0, 8, 8], "size": [80, 80]},
                "symbol/1": {"page": 0, "rect": [8, 0, 8, 8], "size": [40, 40], "border": [1, 2, 3, 4]}},
    "sequences": {"win": {"fps": 24, "frames": [{"sprite": "symbol/0"}, {"sprite": "symbol/1", "scaleX": 1.5}]}},
    "glyphSheets": {"digits": {"characters": "01", "sprites": ["symbol/0", "symbol/1"]}},
    "sounds": {"click": {"file": "sounds/click.ogg", "duration": 0.25}},
    "films": {"intro": {"file": "sounds/click.ogg", "duration": 2, "width": 64, "height": 36}},
    "rigs": {"hero": {"size": [8, 8], "bones": [{"name": "root", "parent": -1}],
        "slots": [{"name": "body", "bone": 0, "attachment": "body"}],
        "skins": {"default": {"body": {"sprite": "symbol/0", "width": 8, "height": 8}}},
        "animations": [{"name": "idle", "duration": 1.5, "timelines": [{"property": "rotation", "target": 0, "keys": [
            {"time": 0, "value": [0], "ease": "Linear"}, {"time": 1, "value": [9], "ease": "Step"}]}]}]}}})";

// The last entry is one that the manifest does not mention; its name can be set to try out names.
std::string BundleFile(const std::string& text = manifest, const std::string& extraName = "extra") {
    return Samples::Zip({{"manifest.json", text},
                         {"pages/0.png", Bitmap(16, 8, Rgb(0x00ff00)).EncodePng()},
                         {"sounds/click.ogg", "never decoded"},
                         {extraName, "x"}});
}

// Replaces the first occurrence only: `"page": 0` changes symbol/0 and leaves symbol/1. Text that
// does not occur makes `replace` throw `std::out_of_range`, so a stale edit cannot pass unnoticed.
std::string Edited(std::string_view from, std::string_view to) {
    return std::string(manifest).replace(manifest.find(from), from.size(), to);
}

using BundleTest = SceneTest;

TEST_F(BundleTest, ItsNamesAreFoundWhileItIsMounted) {
    const std::shared_ptr<Bundle> bundle = *Bundle::FromMemory(BundleFile());
    EXPECT_THAT(bundle->Scenes(), ElementsAre("Demo"));
    // Opening alone makes no name known.
    EXPECT_FALSE(Assets::HasSprite("symbol/0"));

    Node& owner = root.AddChild("Owner");
    Assets::Mount(owner, bundle);
    const std::vector<Sprite> symbols = Assets::GetSprites("symbol");
    ASSERT_EQ(symbols.size(), 2);
    // The place [8, 0, 8, 8] on a page of 16x8 is its right half.
    EXPECT_EQ(symbols[1].Uv(), (Rect{{0.5f, 0}, {1, 1}}));
    EXPECT_EQ(symbols[1].Border(), (SpriteBorder{1, 2, 3, 4}));
    // The first frame sets no pose, so it is the very sprite of that name; the second sets only
    // `scaleX` and keeps a vertical scale of 1.
    EXPECT_EQ(Assets::GetSequence("win").at(0), symbols[0]);
    EXPECT_EQ(Assets::GetSequence("win").at(1).Pose()->scale, Vec2(1.5f, 1));
    EXPECT_EQ(Assets::GetGlyphSheet("digits")->sprites, symbols);
    EXPECT_EQ(Assets::GetClip("click").Length(), 0.25f);
    EXPECT_EQ(Assets::GetFilm("intro").Length(), 2);
    EXPECT_EQ(Assets::GetRig("hero").Duration("idle"), 1.5f);
    EXPECT_EQ(Assets::GetColor("primary"), Rgb(0xff0000));

    owner.Destroy();
    // `FindClip` misses without a fault and `GetSprite` logs one, so the faults are taken after
    // each.
    EXPECT_FALSE(Assets::FindClip("click"));
    EXPECT_THAT(TakeFaults(), ElementsAre());
    EXPECT_FALSE(Assets::GetSprite("symbol/0"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("symbol/0")));
}

TEST_F(BundleTest, TheLatestMountWinsAndUnloadingFreesWhatIsNotInUse) {
    const std::shared_ptr<Bundle> later = *Bundle::FromMemory(BundleFile(Edited("[80, 80]", "[7, 7]")));
    // The test keeps no pointer to this bundle, so its mount has to keep it alive for the lookup
    // after `Unload`.
    Assets::Mount(root, *Bundle::FromMemory(BundleFile()));
    Assets::Mount(root, later);
    Sprite held = Assets::GetSprite("symbol/0");
    // A weak pointer watches the page without being one of its users.
    const std::weak_ptr<Texture> page = held.GetTexture();
    EXPECT_EQ(held.Size(), Vec2(7));

    // The name falls back to the earlier mount at once, although `later` is still held and
    // mounted. The page lives on until `held`, its last user, is cleared.
    later->Unload();
    EXPECT_EQ(Assets::GetSprite("symbol/0").Size(), Vec2(80));
    EXPECT_FALSE(page.expired());
    held = {};
    EXPECT_TRUE(page.expired());
}

TEST_F(BundleTest, LoadedInTheBackgroundItStillDrawsAfterItsFileIsGone) {
    const ScratchFolder folder;
    const Files::Path file = folder.path / "game.bundle";
    ASSERT_TRUE(Files::Write(file, BundleFile()));
    const BundleLoad load = Bundle::FromFileInBackground(file);
    const BundleLoad missing = Bundle::FromFileInBackground(folder.path / "none");
    EXPECT_FALSE(load.IsSet());
    // The workers finish first and the frames run after them; only then are the results read.
    Workers::WaitUntilIdle();
    Frames();
    EXPECT_FALSE(missing.Value());

    // The file goes before the page is first drawn, so the pixels have to come from what the
    // bundle holds.
    ASSERT_TRUE(Files::Remove(file));
    Assets::Mount(root, *load.Value());
    root.AddChild("Picture", {.anchor = Anchor::Fill}).Add<Image>("symbol/0");
    EXPECT_EQ(Renderer::Screenshot()->At(640, 360), Rgb(0x00ff00));
}

/// A page of 64x32: "checks", a checkerboard at 2, 2 of 40x20 that the reference window draws at 20x10, and "plain",
/// red at 46, 2 of 8x8, which has no drawn size.
std::string DrawnBundle() {
    // Columns 42 to 45 between the two pictures stay clear, so pixels taken from outside a place
    // would show up as lost alpha or a wrong colour.
    Bitmap page(64, 32, Color::Clear);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) page.Set(2 + x, 2 + y, (x + y) % 2 ? Color::White : Color::Black);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) page.Set(46 + x, 2 + y, Rgb(0xff0000));
    const std::string text = R"({"format": 1, "scenes": [], "palette": {}, "sequences": {}, "glyphSheets": {},
        "sounds": {}, "films": {}, "rigs": {}, "pages": [{"file": "pages/0.png", "width": 64, "height": 32}],
        "sprites": {"checks": {"page": 0, "rect": [2, 2, 40, 20], "size": [400, 200], "drawn": [20, 10]},
                    "plain": {"page": 0, "rect": [46, 2, 8, 8], "size": [8, 8]}}})";
    return Samples::Zip({{"manifest.json", text}, {"pages/0.png", page.EncodePng()}});
}

/// The sprite's pixels as the page's texture has them, premultiplied.
Bitmap PixelsOf(const Sprite& sprite) {
    // Reads the first patch as the whole page, in rows as wide as the page, and finds the sprite
    // by turning its UVs back into pixels.
    Texture& page = *sprite.GetTexture();
    page.Decode();
    const Texture::Storage::Patch& whole = page.GetStorage().patches.at(0);
    const Vec2 corner = sprite.Uv().min * page.Size(), size = sprite.Uv().Size() * page.Size();
    Bitmap pixels(int(std::lround(size.x)), int(std::lround(size.y)));
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            std::memcpy(&pixels.pixels[std::size_t(y * pixels.width + x) * 4],
                        &whole.pixels[std::size_t((int(corner.y) + y) * page.Width() + int(corner.x) + x) * 4], 4);
    return pixels;
}

TEST_F(BundleTest, APictureWithADrawnSizeIsMadeAtItTimesTheScreenScaleAndNoLargerThanItsPixels) {
    struct Case {
        int screenWidth, screenHeight;
        Vec2 checks;
    };
    // The larger of the screen's sides against 1920x1080; at 4x the picture keeps its own 40x20.
    for (const Case& each : {Case{1920, 1080, {20, 10}}, Case{2560, 1440, {27, 13}}, Case{1920, 1200, {22, 11}},
                             Case{1280, 720, {13, 7}}, Case{7680, 4320, {40, 20}}}) {
        // Comes before the bundle is opened, because the sizes are settled while the manifest is
        // read.
        DrawnSizes::SetScreen(each.screenWidth, each.screenHeight);
        const std::shared_ptr<Bundle> bundle = *Bundle::FromMemory(DrawnBundle());
        Node& owner = root.AddChild("Owner");
        Assets::Mount(owner, bundle);
        const Sprite checks = Assets::GetSprite("checks"), plain = Assets::GetSprite("plain");
        const std::string screen = fmt::format("{}x{}", each.screenWidth, each.screenHeight);
        // 2560x1440 is a scale of 4/3, so 26.7 and 13.3 become 27x13. 1920x1200 takes its height,
        // 1200/1080, for 22x11, and 1280x720 is 2/3, for 13x7.
        EXPECT_EQ(glm::round(checks.Uv().Size() * checks.GetTexture()->Size()), each.checks) << screen;
        // Fewer pixels must not change the size that the manifest gives.
        EXPECT_EQ(checks.Size(), Vec2(400, 200)) << screen;

        // What has no entry keeps its pixels, and the checkerboard is grey where it is made smaller.
        const Bitmap red = PixelsOf(plain);
        ASSERT_EQ(red.width, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) ASSERT_EQ(red.At(x, y), Rgb(0xff0000)) << screen << " at " << x << "," << y;
        const Bitmap board = PixelsOf(checks);
        double sum = 0;
        for (std::size_t at = 0; at < board.pixels.size(); at += 4) sum += board.pixels[at];
        // Half of the squares are black and half white, so the mean is 127.5 at full size and
        // close to it when shrunk. The tolerance covers sizes such as 13x7 that do not divide the
        // squares evenly. Only the red channel is summed.
        EXPECT_NEAR(sum / double(board.pixels.size() / 4), 127.5, 4) << screen;
        // The corner would lose alpha if the clear pixels around the place were mixed in.
        EXPECT_EQ(board.At(0, 0).a, 1) << screen;
        owner.Destroy();
        Frames();
    }
    // Puts back the scale of 1 for the tests that follow.
    DrawnSizes::SetScreen(DrawnSizes::referenceWidth, DrawnSizes::referenceHeight);
    EXPECT_THAT(TakeFaults(), ElementsAre());
}

// A width of 0 is below the least of 1, text is no pair, and a single number lacks its second.
// Without `drawn` the manifest has the same form as the one in `DrawnBundle`.
TEST_F(BundleTest, AnImpossibleDrawnSizeFails) {
    for (const char* drawn : {R"("drawn": [0, 10])", R"("drawn": "large")", R"("drawn": [20])"}) {
        const std::string zip = Samples::Zip(
            {{"manifest.json", R"({"format": 1, "scenes": [], "palette": {}, "sequences": {}, "glyphSheets": {},
                "sounds": {}, "films": {}, "rigs": {}, "pages": [{"file": "pages/0.png", "width": 64, "height": 32}],
                "sprites": {"checks": {"page": 0, "rect": [2, 2, 40, 20], "size": [400, 200], )" +
                                   std::string(drawn) + "}}}"},
             {"pages/0.png", Bitmap(64, 32).EncodePng()}});
        EXPECT_FALSE(Bundle::FromMemory(zip)) << drawn;
    }
}

TEST_F(BundleTest, CutOffFilesAndGarbageFail) {
    // Tries each length short of the whole. A zip keeps its directory at the end, so even the last
    // byte matters.
    const std::string whole = BundleFile();
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(Bundle::FromMemory(whole.substr(0, size))) << size;

    // Starts with the signature of a zip entry, so it looks like an archive at first glance, and
    // grows by one random byte a turn.
    std::string garbage = "PK\x03\x04";
    for (int i = 0; i < 300; ++i) EXPECT_FALSE(Bundle::FromMemory(garbage += char(Random::Range(0, 256))));
    EXPECT_THAT(Bundle::FromMemory(Samples::Zip({{"other", "x"}})).Error(), HasSubstr("manifest.json"));
}

// Flips one bit in each byte in turn, and which one moves with the position: byte 10 has bit 2
// flipped. Some bytes of a zip carry nothing that matters here, so a bundle may still open, but
// then its page must read back unchanged.
TEST_F(BundleTest, AFlippedByteFailsOrChangesNothing) {
    const std::string whole = BundleFile();
    const std::string page = *(*Archive::FromMemory(whole))->Read("pages/0.png");
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        damaged[at] ^= char(1 << at % 8);
        if (Bundle::FromMemory(damaged))
            EXPECT_EQ((*Archive::FromMemory(damaged))->Read("pages/0.png").ValueOr(""), page) << at;
    }
}

// The names belong to the extra entry, so names are checked even where the manifest does not use
// them.
TEST_F(BundleTest, HostileEntryNamesFail) {
    for (const char* name : {"../up", "a/../../up", "/etc/passwd", "a\\b", "C:evil", "line\nbreak", "./a"})
        EXPECT_THAT(Bundle::FromMemory(BundleFile(manifest, name)).Error(), HasSubstr("not allowed")) << name;
}

TEST_F(BundleTest, ZipBombsFail) {
    // One byte over the limit, and zeros pack into very little.
    const std::string zeros(Archive::maxEntryBytes + 1, '\0');
    std::string bomb = Samples::Zip({{"zeros", zeros}, {"manifest.json", R"({"format": 1})"}});
    EXPECT_THAT(Bundle::FromMemory(bomb).Error(), HasSubstr("too large"));

    // The same, claiming in both of its headers to unpack to one byte.
    const std::string one("\x01\0\0\0", 4);
    // In a zip, the unpacked size is 22 bytes into an entry's local header and 24 into its
    // directory header, and "zeros" is the first entry in both. Four bytes replace four, so
    // nothing else moves. The claim now passes the limit, and the error has to come from the data
    // not matching it.
    bomb.replace(22, 4, one).replace(bomb.find("PK\x01\x02") + 24, 4, one);
    EXPECT_THAT(Bundle::FromMemory(bomb).Error(), HasSubstr("damaged"));
}

TEST_F(BundleTest, AManifestThatMakesNoSenseFails) {
    // Each edit breaks one rule. An unquoted key is a syntax error; the others parse and fail in
    // reading. Some examples: 100000 is over the largest side, page 1 is past the only page, [9,
    // 0, 8, 8] ends at 17 on a page 16 wide, a bone becomes its own parent, and a key at time 2
    // comes before one at time 1.
    const std::pair<const char*, const char*> edits[] = {
        {R"("format": 1)", R"("format": 2)"},
        {R"("format")", "format"},
        {"pages/0.png", "../pages/0.png"},
        {R"("width": 16)", R"("width": 100000)"},
        {R"("page": 0)", R"("page": 1)"},
        {"[8, 0, 8, 8]", "[9, 0, 8, 8]"},
        {"[80, 80]", "[1e300, 80]"},
        {"#ff0000ff", "reddish"},
        {"0.25", "-1"},
        {R"("parent": -1)", R"("parent": 0)"},
        {R"("bone": 0)", R"("bone": 1)"},
        {R"("target": 0)", R"("target": -1)"},
        {R"("time": 0)", R"("time": 2)"},
        {"[9]", "[]"},
        {"Step", "Wobble"},
    };
    // Both messages for a bad manifest contain this word, so an error from the archive itself
    // would not pass.
    for (const auto& [from, to] : edits)
        EXPECT_THAT(Bundle::FromMemory(BundleFile(Edited(from, to))).Error(), HasSubstr("manifest")) << to;
}

} // namespace
} // namespace Engine
