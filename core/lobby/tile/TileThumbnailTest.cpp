/*
 * Runs real tiles against the test server to check what happens to their pictures between SetAside
 * and TakeBack. Showing builds a tile and waits until its picture has come; the tests then follow
 * its sprite, its caption and the number of requests the server received. That number tells a
 * picture served from the disk from one downloaded again.
 */
#include "core/lobby/tile/TileThumbnail.h"

#include "core/launch/media/GameThumbnailManager.h"
#include "core/services/ServicesTest.h"
#include "engine/render/TextureStorage.h"

namespace Platform::Core {
namespace {

class Tiles : public ServicesTest {
protected:
    /// A tile that shows the picture, once it has come and been drawn.
    TileThumbnail& Showing(const std::string& query) {
        // Each query makes an address and a node name of its own, while the requests are counted
        // under the one route, so two tiles give a count of 2.
        Node& face = root.AddChild("Face" + query);
        Node& caption = face.AddChild("Caption");
        TileThumbnail& tile = face.Add<TileThumbnail>(face.Add<Image>(), caption);
        tile.SetUrl(ApiConfigTable::Active().CloudFrontBaseUrl() + "web/thumbnail.png?" + query);
        tile.Request();
        EXPECT_TRUE(Until([&] { return bool(tile.GetSprite()); }));
        Workers::WaitUntilIdle();
        tile.GetSprite().GetTexture()->Decode();
        return tile;
    }

    static constexpr const char* route = "GET /cdn/web/thumbnail.png";
};

TEST_F(Tiles, LetGoOfTheirPicturesWhileTheLobbyIsSetAsideAndShowThemAgainAtOnce) {
    TileThumbnail& first = Showing("n=1");
    TileThumbnail& second = Showing("n=2");
    // A weak pointer, so that the test itself does not keep the texture alive.
    const std::weak_ptr<Texture> drawn = first.GetSprite().GetTexture();

    GameThumbnailManager::SetAside();
    // The second call meets tiles that are already empty and must not make them forget that they
    // had a picture.
    GameThumbnailManager::SetAside();
    EXPECT_FALSE(first.GetSprite() || second.GetSprite());
    EXPECT_TRUE(drawn.expired()) << "nothing holds its pixels or its place on the GPU";
    EXPECT_FALSE(first.GetNode().Find("Caption")->IsActive()) << "the tile keeps its look";

    GameThumbnailManager::TakeBack();
    ASSERT_TRUE(first.GetSprite() && second.GetSprite()) << "in the same frame, without a black tile";
    EXPECT_TRUE(first.GetSprite().GetTexture()->GetStorage().patches.empty()) << "read from the disk when drawn";
    first.GetSprite().GetTexture()->Decode();
    EXPECT_FALSE(first.GetSprite().GetTexture()->GetStorage().patches.empty());
    EXPECT_EQ(Received(route).Size(), 2u) << "the disk serves them";

    // Cleared meanwhile, as when the player signs out, the tile asks for its picture again.
    GameThumbnailManager::SetAside();
    // With the memory emptied, TakeBack finds no sprite at first, so the picture comes some frames
    // later. The count stays at 2, since no new download is needed.
    GameThumbnailManager::ClearCache();
    GameThumbnailManager::TakeBack();
    EXPECT_FALSE(first.GetSprite());
    EXPECT_TRUE(Until([&] { return first.GetSprite() && second.GetSprite(); }));
    EXPECT_EQ(Received(route).Size(), 2u);
}

TEST_F(Tiles, ThatHadNoPictureStayAsTheyWere) {
    Node& face = root.AddChild("Face");
    Node& caption = face.AddChild("Caption");
    TileThumbnail& tile = face.Add<TileThumbnail>(face.Add<Image>(), caption);
    // Request is not called, so the tile has an address but no picture, and its caption shows.
    tile.SetUrl(ApiConfigTable::Active().CloudFrontBaseUrl() + "web/thumbnail.png?later=1");
    GameThumbnailManager::SetAside();
    GameThumbnailManager::TakeBack();
    // Gives a mistaken request the time to reach the server before the count is read.
    Seconds(1);
    EXPECT_FALSE(tile.GetSprite());
    EXPECT_TRUE(caption.IsActive());
    EXPECT_EQ(Received(route).Size(), 0u) << "only a tile in view asks for its picture";
}

} // namespace
} // namespace Platform::Core
