#pragma once

#include "kit/Kit.h"
#include "kit/widgets/ImageAnimation.h"

namespace Kit::AndarBahar {

enum class LoadingType { JoiningTable, LeavingTable, InitWaiting, LoadingHistory, Connecting };

/// The page that covers the game while a request is out. It shows for half a second before the request is sent.
class LoadingScreenManager : public Component {
public:
    explicit LoadingScreenManager(Node& layer);

    /// Replaces a running sequence, whose request is dropped when it has not gone yet.
    void ShowLoading(LoadingType type, std::function<void()> request = {});
    /// Ends the wait for an answer. During the first half second it has no effect.
    void HideLoading() { isWaitingForAck = false; }
    void ForceHideLoading();
    bool IsLoading() const { return loadingPage->IsActiveSelf(); }
    /// Only the first page of the history is loaded behind the page.
    void ResetHistoryLoadingFlag() { hasLoadedHistoryPageOnce = false; }

private:
    Routine Sequence(LoadingType type, std::function<void()> request);

    Ref<Node> loadingPage;
    Ref<Label> loadingText;
    Ref<ImageAnimation> loadingAnimation;
    RoutineHandle currentLoadingRoutine;
    bool isWaitingForAck = false;
    bool hasLoadedHistoryPageOnce = false;
};

} // namespace Kit::AndarBahar
