#include "engine/render/TextureStorage.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// The first channel of each level of a picture one pixel high, made of these greys.
std::vector<std::vector<int>> LevelsOf(const std::vector<int>& greys) {
    Bitmap row(int(greys.size()), 1);
    for (int x = 0; x < row.width; ++x) {
        const float grey = float(greys[std::size_t(x)]) / 255;
        row.Set(x, 0, Color{grey, grey, grey, 1});
    }
    const auto texture = Texture::Create(row);
    std::vector<std::vector<int>> levels;
    for (const Texture::Storage::Patch& patch : texture->GetStorage().patches) {
        EXPECT_EQ(patch.level, int(levels.size()));
        levels.emplace_back();
        for (int x = 0; x < patch.width; ++x) levels.back().push_back(patch.pixels[std::size_t(x) * 4]);
    }
    return levels;
}

TEST(Texture, SmallerLevelsSampleTheLargerAtTheirPixelsCentres) {
    struct Case {
        std::vector<int> greys;
        std::vector<std::vector<int>> levels;
    };
    for (const Case& c : {
             Case{{0, 100, 200, 255}, {{0, 100, 200, 255}, {50, 228}, {139}}},
             // Of an odd size, a level still spans the whole picture, as a driver's would.
             Case{{0, 90, 255}, {{0, 90, 255}, {90}}},
             Case{{0, 0, 100, 200, 200}, {{0, 0, 100, 200, 200}, {0, 200}, {100}}},
             Case{{70}, {{70}}},
             // No more than four levels, whatever the size.
             Case{std::vector<int>(40, 9),
                  {std::vector<int>(40, 9), std::vector<int>(20, 9), std::vector<int>(10, 9), std::vector<int>(5, 9)}},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.greys));
        EXPECT_EQ(LevelsOf(c.greys), c.levels);
    }
}

} // namespace
} // namespace Engine
