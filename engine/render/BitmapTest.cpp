/*
 * Checks `Bitmap` against six small files held as text, which all show the same 16 by 8 picture,
 * so one set of pixel checks serves them all. The tests decode the files whole, cut them short,
 * enlarge the width in their headers and overwrite random bytes. The last test needs a scene,
 * because an asynchronous answer arrives while frames run.
 */
#include "engine/render/Bitmap.h"

#include "engine/testing/SceneTest.h"

#include <random>

namespace Engine {
namespace {

/// 16 by 8: red on the left; on the right blue above, and clear below where the format allows.
struct Sample {
    const char* name;
    bool hasAlpha;
    const char* base64;

    // Decodes anew on each call, so a test can cut or overwrite its own copy.
    std::string File() const { return Crypto::FromBase64(base64).value(); }
};

const Sample samples[] = {
    {"PNG", true,
     "iVBORw0KGgoAAAANSUhEUgAAABAAAAAICAMAAADHqI+lAAAACVBMVEVMaXEAAP//AABe40vAAAAAAXRSTlMAQObYZgAAAAlwSFlzAAAD6AAA"
     "A+gBtXtSawAAABZJREFUeJxjYIICRihgoECAAQZIFwAAMMgAoVpjjIQAAAAASUVORK5CYII="},
    {"JPEG", false,
     "/9j/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMUFRUVDA8XGBYUGBIUFRT/2wBDAQMEBAUE"
     "BQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBT/wAARCAAIABADAREAAhEBAxEB/8QA"
     "FAABAAAAAAAAAAAAAAAAAAAACP/EABgQAAIDAAAAAAAAAAAAAAAAAAAWZKPh/8QAFQEBAQAAAAAAAAAAAAAAAAAACQf/xAAcEQABAwUAAAAA"
     "AAAAAAAAAAAAFRdiZaGj4eP/2gAMAwEAAhEDEQA/ADoQwVMLbrDtwRx86bl5BIJk7bP/2Q=="},
    {"GIF", true,
     "R0lGODlhEAAIAIEAAExpcf8AAAAA/wAAACH/C05FVFNDQVBFMi4wAwEAAAAh+QQFAAAAACwAAAAAEAAIAAACF4xvoquIzNyBSyYqbAC8c+15"
     "YPhZJFcAADs="},
    {"lossless WebP", true, "UklGRi4AAABXRUJQVlA4TCEAAAAvD8ABEBcQ8y8gKPJ/tPkP+IAg22aSkxzorxDR/yh9sAEA"},
    {"lossy WebP", true,
     "UklGRnoAAABXRUJQVlA4WAoAAAAQAAAADwAABwAAQUxQSBYAAAABDzD/ERFCQdoGzPyb/vMQ0f8J4McCVlA4ID4AAAAQAgCdASoQAAgAAIAI"
     "JagCdLoB+AH6gAPIAP7+vX//+FWP/9cuN1j/718OX+PaYPX//dZrVHzqiqjWZAAAAA=="},
    {"BMP", false,
     "Qk22AQAAAAAAADYAAAAoAAAAEAAAAAgAAAABABgAAAAAAIABAAAAAAAAAAAAAAAAAAAAAAAAAAD/AAD/AAD/AAD/AAD/AAD/AAD/AAD/cWlM"
     "cWlMcWlMcWlMcWlMcWlMcWlMcWlMAAD/AAD/AAD/AAD/AAD/AAD/AAD/AAD/cWlMcWlMcWlMcWlMcWlMcWlMcWlMcWlMAAD/AAD/AAD/AAD/"
     "AAD/AAD/AAD/AAD/cWlMcWlMcWlMcWlMcWlMcWlMcWlMcWlMAAD/AAD/AAD/AAD/AAD/AAD/AAD/AAD/cWlMcWlMcWlMcWlMcWlMcWlMcWlM"
     "cWlMAAD/AAD/AAD/AAD/AAD/AAD/AAD/AAD//wAA/wAA/wAA/wAA/wAA/wAA/wAA/wAAAAD/AAD/AAD/AAD/AAD/AAD/AAD/AAD//wAA/wAA"
     "/wAA/wAA/wAA/wAA/wAA/wAAAAD/AAD/AAD/AAD/AAD/AAD/AAD/AAD//wAA/wAA/wAA/wAA/wAA/wAA/wAA/wAAAAD/AAD/AAD/AAD/AAD/"
     "AAD/AAD/AAD//wAA/wAA/wAA/wAA/wAA/wAA/wAA/wAA"},
};
// These are positions in `samples`: reordering the table means changing them too.
const Sample &png = samples[0], &jpeg = samples[1], &gif = samples[2], &webp = samples[4], &bmp = samples[5];

TEST(Bitmap, DecodesEveryFormat) {
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        const Result<Bitmap> bitmap = Bitmap::Decode(sample.File());
        ASSERT_TRUE(bitmap) << bitmap.Error();
        ASSERT_EQ(bitmap->width, 16);
        ASSERT_EQ(bitmap->height, 8);
        // A margin of 0.8 instead of 1 leaves room for the lossy formats, which do not bring
        // colours back exactly.
        EXPECT_GT(bitmap->At(2, 6).r - bitmap->At(2, 6).b, 0.8f);
        EXPECT_GT(bitmap->At(13, 1).b - bitmap->At(13, 1).r, 0.8f);
        EXPECT_EQ(bitmap->At(13, 1).a, 1);
        EXPECT_EQ(bitmap->At(13, 6).a, sample.hasAlpha ? 0 : 1);
    }
}

TEST(Bitmap, WritesPngThatReadsBack) {
    // Half transparent, so the byte comparison would fail if alpha were multiplied into the colour
    // on the way.
    Bitmap bitmap(3, 2, Rgb(0x123456, 0.5f));
    bitmap.Set(2, 1, Color::White);
    EXPECT_EQ(Bitmap::Decode(bitmap.EncodePng())->pixels, bitmap.pixels);
    EXPECT_FALSE(bitmap.SavePng("/no/such/folder/picture.png"));
}

TEST(Bitmap, RefusesEveryCutOffFile) {
    // For a file of 100 bytes the cuts run from 0 to 99, or to 98 for the GIF. The address
    // comparison works because `gif` refers to the array's own element and the loop takes elements
    // by reference.
    for (const Sample& sample : samples) {
        const std::string file = sample.File();
        // A GIF's last byte only ends the list of frames.
        for (std::size_t size = 0; size < file.size() - (&sample == &gif); ++size)
            EXPECT_FALSE(Bitmap::Decode(file.substr(0, size))) << sample.name << " cut to " << size;
    }
}

TEST(Bitmap, RefusesAHugePictureFromItsHeader) {
    // Each offset is the second lowest byte of the width, so 16 becomes 0x7f10, or 32528, which is
    // above `maxSide`. The GIF's is the width of its frame, and that search passes a length of 5
    // because its pattern holds zero bytes.
    const std::pair<const Sample&, std::size_t> highBytesOfWidth[] = {{png, 18},
                                                                      {jpeg, jpeg.File().find("\xff\xc0") + 7},
                                                                      {gif, gif.File().find(",\0\0\0\0", 0, 5) + 6},
                                                                      {webp, 25},
                                                                      {bmp, 19}};
    for (const auto& [sample, offset] : highBytesOfWidth) {
        std::string file = sample.File();
        file.at(offset) = 0x7f;
        EXPECT_THAT(Bitmap::Decode(file).Error(), testing::HasSubstr("too large")) << sample.name;
    }
}

TEST(Bitmap, SurvivesDamagedFiles) {
    // The fixed seed repeats the same damage in each run.
    std::mt19937 random(1);
    for (const Sample& sample : samples) {
        for (int round = 0; round < 2000; ++round) {
            std::string file = sample.File();
            // One round in 20 makes as many writes as the file has bytes, the others 1 to 4.
            // Writes begin at byte 2, which keeps the two-byte signatures of JPEG and BMP.
            const std::size_t damage = round % 20 == 0 ? file.size() : 1 + random() % 4;
            for (std::size_t i = 0; i < damage; ++i) file[2 + random() % (file.size() - 2)] = char(random());
            // Failing is a good answer too; a picture that does decode must have four bytes for
            // each pixel.
            if (const Result<Bitmap> bitmap = Bitmap::Decode(file))
                EXPECT_EQ(bitmap->pixels.size(), std::size_t(bitmap->width * bitmap->height * 4));
        }
    }
}

using BitmapInBackground = SceneTest;

TEST_F(BitmapInBackground, AnswersInAFrameUnlessTheOwnerIsGone) {
    Node& gone = root.AddChild("Gone");
    std::vector<int> widths;
    for (Node* owner : {&root, &gone})
        Bitmap::DecodeAsync(owner, png.File(), [&](Result<Bitmap> bitmap) { widths.push_back(bitmap->width); });
    // Destroyed before a frame runs, so its answer is dropped although the decoding was started.
    gone.Destroy();
    Workers::WaitUntilIdle();
    EXPECT_TRUE(widths.empty());
    Frames();
    EXPECT_EQ(widths, std::vector{16});
}

} // namespace
} // namespace Engine
