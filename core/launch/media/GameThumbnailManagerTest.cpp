/*
 * Checks the thumbnail cache from outside, by the sprites that callbacks receive and the requests
 * that the test server counts. `Load` appends each answer to `answers`, so a test can read their
 * order and see that none came. Clearing the memory cache stands in for a restart: what loads
 * afterwards without a new request was read from the disk. Empty `patches` in a texture's storage
 * mean that its pixels have not been decoded.
 */
#include "core/launch/media/GameThumbnailManager.h"

#include "core/services/ServicesTest.h"
#include "engine/render/TextureStorage.h"

namespace Platform::Core {
namespace {

class Thumbnails : public ServicesTest {
protected:
    std::string Address(const std::string& query, const std::string& file = "thumbnail.png") {
        return ApiConfigTable::Active().CloudFrontBaseUrl() + "web/" + file + "?" + query;
    }

    void Load(const std::string& url, bool highPriority = false) {
        GameThumbnailManager::LoadThumbnail(
            url, root, [this](const Sprite& sprite) { answers.push_back(sprite); }, highPriority);
    }

    bool Answered(std::size_t count) {
        return Until([&] { return answers.size() >= count; });
    }

    static constexpr const char* route = "GET /cdn/web/thumbnail.png";
    std::vector<Sprite> answers;
};

TEST_F(Thumbnails, SixAtOnceAndThoseOnScreenFirst) {
    Server("fault", {route, Json{{"silence", true}, {"times", 6}}});
    Load(Address("n=first"));
    Received(route, 1);
    // The first request gets a head start of 10 seconds on the other five, so that it alone
    // reaches the 15 second timeout below: it has waited 14 seconds after the next pause and 15.1
    // after the last, when the others have waited about 5.
    Seconds(10);
    for (int n = 2; n <= 6; ++n) Load(Address(fmt::format("n={}", n)));
    Load(Address("n=late"));
    Load(Address("n=promoted"));
    Load(Address("n=urgent"), true);
    Load(Address("n=promoted"), true);
    Received(route, 6);
    Seconds(4);
    EXPECT_EQ(Received(route).Size(), 6u);

    // The first times out, and its slot serves the three that wait.
    Seconds(1.1);
    // Five answers come from four addresses: the empty one of the timeout, two for "promoted",
    // which was asked for twice, and one each for "urgent" and "late". The two for "promoted"
    // arrive together and share a sprite.
    ASSERT_TRUE(Answered(5));
    EXPECT_FALSE(answers[0]);
    EXPECT_TRUE(answers[1] && answers[1] == answers[2]);
    const Json requests = Received(route, 9);
    Texts order;
    // Requests 0 to 5 are the silenced ones, so the order of the queue shows from index 6 on.
    for (std::size_t i = 6; i < requests.Size(); ++i) order.push_back(requests.At(i)["query"]["n"].AsString());
    EXPECT_EQ(order, (Texts{"promoted", "urgent", "late"}));
}

TEST_F(Thumbnails, TheDiskServesUntilItsFileIsDamaged) {
    const std::string url = Address("v=1");
    const Files::Path file = Files::PrivateFolder() / "thumbnails" / (Crypto::ToHex(Crypto::Md5(url)) + ".png");
    const auto reload = [&] {
        GameThumbnailManager::ClearCache();
        answers.clear();
        // The space in front must be trimmed before the address is hashed, or the file damaged
        // below would not be the one in use.
        Load(" " + url);
        EXPECT_TRUE(Answered(1) && answers[0] && GameThumbnailManager::HasSprite(url));
        Workers::WaitUntilIdle();
        return Received(route).Size();
    };
    EXPECT_EQ(reload(), 1u);
    EXPECT_EQ(reload(), 1u);
    ASSERT_TRUE(Files::Write(file, "damaged"));
    // The damaged file fails to load and is fetched again, which makes the second request. The new
    // download replaces it, so the next reload adds none.
    EXPECT_EQ(reload(), 2u);
    EXPECT_EQ(reload(), 2u);
}

TEST_F(Thumbnails, APictureHoldsNoPixelsUntilItIsWantedWhetherDownloadedOrReadFromTheDisk) {
    const std::string url = Address("wanted=1");
    const auto load = [&] {
        GameThumbnailManager::ClearCache();
        answers.clear();
        Load(url);
        EXPECT_TRUE(Answered(1) && answers[0]);
        Workers::WaitUntilIdle();
        return answers.empty() ? Sprite() : answers[0];
    };
    // The copy returned here keeps the first texture alive when `load` clears the cache and the
    // answers again.
    const Sprite downloaded = load();
    const Sprite read = load();
    ASSERT_TRUE(downloaded && read);
    EXPECT_EQ(Received(route).Size(), 1u) << "the second came from the disk";

    const Result<std::string> file =
        Files::Read(Files::PrivateFolder() / "thumbnails" / (Crypto::ToHex(Crypto::Md5(url)) + ".png"));
    ASSERT_TRUE(file);
    // Decoded at once from the same file, as the measure for both lazy textures.
    const auto eager = Texture::Create(*Bitmap::Decode(*file));
    for (const Sprite& sprite : {downloaded, read}) {
        Texture& texture = *sprite.GetTexture();
        EXPECT_EQ(sprite.Size(), eager->Size());
        EXPECT_TRUE(texture.GetStorage().patches.empty()) << "nothing decoded yet";
        // Wanted, it has the pixels and the smaller levels that a picture decoded at once would have.
        texture.Decode();
        const auto& patches = texture.GetStorage().patches;
        ASSERT_EQ(patches.size(), eager->GetStorage().patches.size());
        for (std::size_t level = 0; level < patches.size(); ++level)
            EXPECT_EQ(patches[level].pixels, eager->GetStorage().patches[level].pixels) << level;
    }
}

TEST_F(Thumbnails, APictureThatNothingHoldsLetsGoOfItsPixelsAndIsReadAgainWhenWanted) {
    const std::string url = Address("held=1");
    Load(url);
    ASSERT_TRUE(Answered(1) && answers[0]);
    Workers::WaitUntilIdle();
    answers[0].GetTexture()->Decode();
    EXPECT_EQ(GameThumbnailManager::GetSprite(url), answers[0]) << "the same picture while it is held";

    // A weak pointer watches the texture without holding it; a shared one would keep it from
    // expiring when the answers are cleared.
    const std::weak_ptr<Texture> decoded = answers[0].GetTexture();
    answers.clear();
    EXPECT_TRUE(decoded.expired());
    ASSERT_TRUE(GameThumbnailManager::HasSprite(url));
    // Upper case finds the entry because its key is in lower case, and the file is still found
    // because the entry kept the address as it was first given.
    const Sprite again = GameThumbnailManager::GetSprite(" " + ToUpper(url));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again.GetTexture()->GetStorage().patches.empty());
    again.GetTexture()->Decode();
    EXPECT_EQ(again.GetTexture()->GetStorage().patches.at(0).width, int(again.Size().x));
    EXPECT_EQ(Received(route).Size(), 1u) << "the disk serves it";
}

TEST_F(Thumbnails, ADownloadThatTheDiskCannotKeepHoldsItsPixelsForGood) {
    // With a plain file in the folder's place, nothing can be written beneath it, so the download
    // succeeds but storing it fails.
    ASSERT_TRUE(Files::Write(Files::PrivateFolder() / "thumbnails", "a file where the folder belongs"));
    const std::string url = Address("unkept=1");
    Load(url);
    ASSERT_TRUE(Answered(1) && answers[0]);
    EXPECT_FALSE(answers[0].GetTexture()->GetStorage().patches.empty());
    const std::weak_ptr<Texture> kept = answers[0].GetTexture();
    answers.clear();
    // No answer holds the texture any more, so it can only still be there because the cache kept
    // its sprite.
    EXPECT_EQ(GameThumbnailManager::GetSprite(url).GetTexture(), kept.lock());
}

TEST_F(Thumbnails, SomeAreNeverFetchedAndClearingDropsTheWaiting) {
    for (const std::string& url : {Address("", "a.AVIF"), Address("", "a.webm"), std::string()}) Load(url);
    // The answers are checked without waiting, since these addresses are answered inside `Load`.
    EXPECT_EQ(answers, std::vector<Sprite>(3));

    Load(Address("dropped"));
    GameThumbnailManager::ClearCache();
    GameThumbnailManager::PreloadAll({Address("", "a.avif"), Address("preloaded")});
    ASSERT_TRUE(Until([&] { return GameThumbnailManager::HasSprite(Address("preloaded")); }));
    // Still the three from above: the cleared load did not call back, and a preload has no
    // callback to call.
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(Received("GET /cdn/web/a.avif").Size(), 0u);
}

} // namespace
} // namespace Platform::Core
