/*
 * Checks, without any download, how image addresses are resolved and how videos are told from
 * pictures.
 */
#include "core/panels/broadcasts/BroadcastBanners.h"

#include "core/services/ApiConfigTable.h"

#include <gtest/gtest.h>

namespace Platform::Core::BroadcastBanners {

TEST(BroadcastBanners, EachRevisionHasItsOwnWebAddress) {
    // Expects the dev environment to be the one in use.
    const std::string folder = ApiConfigTable::Active().CloudFrontBaseUrl() + "broadcast/qx/dev/";
    // Image address, revision, expected result. Revision 0 adds nothing, and an address with
    // another scheme than the web's is treated as a path in the folder.
    const std::tuple<const char*, int, std::string> cases[] = {
        {" ", 5, ""},
        {" //banners/x.png ", 5, folder + "banners/x.png?v=5"},
        {"file:///etc/passwd", 0, folder + "file:///etc/passwd"},
        {"HTTPS://a.example/x.png?s=1", 5, "HTTPS://a.example/x.png?s=1&v=5"},
        {"http://a.example/x.png?V=2", 5, "http://a.example/x.png?V=2"},
    };
    for (const auto& [imageUrl, updatedAt, address] : cases) {
        ActiveBroadcastData broadcast;
        broadcast.imageUrl = imageUrl;
        broadcast.updatedAt = updatedAt;
        EXPECT_EQ(ResolveMediaUrl(broadcast), address);
    }
    EXPECT_TRUE(IsVideoUrl("https://a.example/x.MP4?x=1"));
    // Here ".mp4" ends the query, not the path.
    EXPECT_FALSE(IsVideoUrl("https://a.example/x.png?from=x.mp4"));
}

} // namespace Platform::Core::BroadcastBanners
