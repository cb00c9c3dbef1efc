/*
 * Turns an archive into a bundle, directly or on a worker thread. Both direct ways meet in `Open`,
 * which passes on the first failure it meets.
 */
#include "engine/content/Bundle.h"

#include "engine/base/Workers.h"
#include "engine/content/Archive.h"
#include "engine/content/BundleContents.h"

namespace Engine {
namespace {

using Opened = Result<std::shared_ptr<Bundle>>;

Opened Open(const Result<std::shared_ptr<Archive>>& archive) {
    if (!archive) return Failure{archive.Error()};
    // Reads every entry once before any is interpreted, so damage in a single one refuses the
    // whole bundle.
    if (const Result<> whole = (*archive)->Verify(); !whole) return Failure{whole.Error()};
    Result<BundleContents> contents = BundleContents::Read(*archive);
    if (!contents) return Failure{contents.Error()};
    return std::make_shared<Bundle>(*std::move(contents));
}

} // namespace

Opened Bundle::FromFile(const std::string& path) { return Open(Archive::FromFile(path)); }

Opened Bundle::FromMemory(std::string bytes) { return Open(Archive::FromMemory(std::move(bytes))); }

BundleLoad Bundle::FromFileInBackground(std::string path) {
    const BundleLoad load;
    // `Forever` as the owner means that the load is set even if the caller has lost interest.
    Workers::Run(
        Forever(), [path = std::move(path)] { return FromFile(path); },
        // Its pages are decoded as their pictures are first looked up, as the built-in ones are.
        [load](Opened opened) { load.Set(std::move(opened)); });
    return load;
}

Bundle::Bundle(BundleContents read) : contents(std::make_unique<BundleContents>(std::move(read))) {}

// Defined here because `unique_ptr` needs the complete `BundleContents` to delete it.
Bundle::~Bundle() = default;

const std::vector<std::string>& Bundle::Scenes() const { return contents->scenes; }

// Empties the contents in place, so `Scenes` still has a list to return, now without entries.
void Bundle::Unload() {
    *contents = {};
    loaded = false;
}

} // namespace Engine
