#pragma once

#include "core/services/Common.h"

namespace Platform::Core {

/// Downloads games ahead of play, one at a time and in the order asked for. Slugs are compared in any case.
class IGameDownloadManager {
public:
    /// The version is empty when it is not known.
    using VersionVerdict = std::function<void(bool needsUpdate, const std::string& remoteVersion)>;

    virtual bool IsDownloading(std::string_view slug) const = 0;
    /// Waits behind another download.
    virtual bool IsQueued(std::string_view slug) const = 0;
    bool IsActiveOrQueued(std::string_view slug) const { return IsDownloading(slug) || IsQueued(slug); }
    /// In percent; 0 unless it is downloading.
    virtual float GetProgress(std::string_view slug) const = 0;
    /// A finished download does not start the game. A game that turns out to be a web page opens at once.
    virtual void EnqueueDownload(const std::string& slug, const std::string& gameName) = 0;
    /// A game that is not on disk needs an update, which is said inside this call; a check that cannot decide says no.
    /// `done` is dropped with `owner`.
    virtual void CheckGameVersion(const std::string& slug, Owner owner, VersionVerdict done) = 0;

protected:
    ~IGameDownloadManager() = default;
};

} // namespace Platform::Core
