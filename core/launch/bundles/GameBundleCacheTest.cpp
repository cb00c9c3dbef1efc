#include "core/launch/bundles/GameBundleCache.h"

#include "core/launch/bundles/LoadedBundles.h"
#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"
#include "engine/testing/ScratchFolder.h"

namespace Platform::Core::GameBundleCache {
namespace {

class BundleCache : public SceneTest {
protected:
    using Names = std::set<std::string>;

    ~BundleCache() override {
        MaxStorageBytes = usualBudget;
        LoadedBundles::Clear();
    }

    void Save(const std::string& slug, const std::string& version = "", const std::string& bytes = "bytes") {
        const Future<bool> stored = SaveBundle(slug, version, bytes);
        Workers::WaitUntilIdle();
        Frames();
        EXPECT_TRUE(stored.IsSet());
    }

    void Put(const std::string& name, const std::string& bytes = "bytes") {
        EXPECT_TRUE(Files::Write(directory / name, bytes));
    }

    Names Stored() const {
        Names names;
        for (const auto& file : std::filesystem::recursive_directory_iterator(Files::PrivateFolder())) {
            if (file.is_regular_file()) names.insert(file.path().filename());
        }
        names.erase("lru_manifest.json");
        return names;
    }

    ScratchFolder folder;
    const Files::Path directory = Files::PrivateFolder() / "game_bundles";
    const std::int64_t usualBudget = MaxStorageBytes;
};

TEST_F(BundleCache, ANewVersionReplacesTheOld) {
    Clock::Replace(ParseIsoTime("2025-03-01T12:34:56Z")->utc, "UTC");
    Save("SL_ABC");
    EXPECT_FALSE(HasBundleVersion("sl_abc", "1"));
    EXPECT_TRUE(Json::Parse(*Files::Read(directory / "lru_manifest.json"))->At("entries").At(0).At("version").IsNull());
    Save("SL_ABC", "1.0.A");
    EXPECT_EQ(Stored(), Names{"sl_abc.v.1.0.A.bundle"});
    EXPECT_TRUE(HasBundleVersion("Sl_Abc", "1.0.a"));
    EXPECT_EQ(Json::Parse(*Files::Read(directory / "lru_manifest.json"))->Dump(),
              R"({"entries":[{"slug":"sl_abc","version":"1.0.A","fileName":"sl_abc.v.1.0.A.bundle",)"
              R"("fileSizeBytes":5,"lastAccessUtcIso":"2025-03-01T12:34:56.0330000Z"}]})");
}

TEST_F(BundleCache, ASixteenthGameEvictsTheLeastRecentlyUsed) {
    for (int game = 1; game <= 15; ++game) Save(fmt::format("g{}", game));
    RecordAccess("G1");
    Save("g16");
    EXPECT_EQ(GetCachedBundleCount(), 15);
    EXPECT_TRUE(HasBundle("g1"));
    EXPECT_FALSE(Stored().contains("g2.bundle"));
}

TEST_F(BundleCache, TheBudgetEvictsAlsoFromMemoryButSparesTheRunningGame) {
    MaxStorageBytes = 10;
    const std::string zip = Samples::Zip({{"manifest.json", R"({"format": 1})"}});
    for (const char* slug : {"RUNNING", "IDLE"}) {
        Save(slug);
        LoadedBundles::Keep(slug, *Bundle::FromMemory(zip));
    }
    LoadedBundles::SetActiveBundle(LoadedBundles::Find("RUNNING"));
    EXPECT_EQ(GetTotalUsageBytes(), 10);

    Save("huge", "", "more than the budget");
    EXPECT_EQ(Stored(), Names{"huge.bundle"});
    EXPECT_FALSE(LoadedBundles::Find("IDLE"));
    EXPECT_TRUE(LoadedBundles::Find("RUNNING"));
}

TEST_F(BundleCache, AGarbageManifestIsRebuiltFromTheFiles) {
    Put("lru_manifest.json", "{garbage");
    for (const char* name : {"sl_abc.v.2.0.B.bundle", "plain.bundle", ".v.1.bundle", "torn.bundle.tmp"}) Put(name);
    EXPECT_EQ(GetCachedBundleCount(), 3);
    EXPECT_EQ(GetCachedVersion("SL_ABC"), "2.0.B");
    EXPECT_TRUE(HasBundle(".v.1"));

    Put("legacy.bundle");
    EXPECT_TRUE(HasBundle("Legacy"));
    EXPECT_EQ(GetTotalUsageBytes(), 20);
}

TEST_F(BundleCache, NothingOutsideTheFolderIsWrittenOrDeleted) {
    Put("../precious");
    Put("lru_manifest.json", R"({"entries": [{"slug": "evil", "fileName": "../precious"}]})");
    DeleteBundle("evil");
    Save("../x");
    Save("fine", "1/../../y");
    EXPECT_FALSE(HasBundle("../x"));
    EXPECT_EQ(Stored(), Names{"precious"});
}

} // namespace
} // namespace Platform::Core::GameBundleCache
