#pragma once

#include "engine/base/Result.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct BundleContents;
class Bundle;

/// A load in the background: `co_await` it, or poll `IsSet`. Dropping it drops the bundle.
using BundleLoad = Future<Result<std::shared_ptr<Bundle>>>;

/// A zip of pictures, sounds, animation data and scene names (docs/content.md). Opening checks all of it, so garbage,
/// a damaged file or a hostile one is a failure here and not a surprise later. The file may then be deleted or renamed
/// over. Its names are found through `Assets` only while it is mounted, so many games' bundles can stay loaded.
class Bundle {
public:
    static Result<std::shared_ptr<Bundle>> FromFile(const std::string& path);
    static Result<std::shared_ptr<Bundle>> FromMemory(std::string bytes);
    static BundleLoad FromFileInBackground(std::string path);

    explicit Bundle(BundleContents read);
    ~Bundle();

    const std::vector<std::string>& Scenes() const;
    /// Lets go of all that it holds, whoever else still points at the bundle. A picture or sound that is still in use
    /// is freed with its last user.
    void Unload();
    bool IsLoaded() const { return loaded; }

    /// For `Assets`.
    BundleContents& Contents() const { return *contents; }

private:
    std::unique_ptr<BundleContents> contents;
    bool loaded = true;
};

} // namespace Engine
