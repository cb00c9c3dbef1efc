#pragma once

#include "Messages.h"
#include "kit/arcade/Cabinet.h"

namespace Platform::Games::OT_WUMO {

/// The player's past rounds, asked for whenever the popup opens. It always shows the server's first page.
class HistoryPanel : public Component {
public:
    explicit HistoryPanel(const Cabinet& cabinet);

    Ref<Node> HistoryPopup;

private:
    void AccumulateHistory();
    void SetHistory(const std::vector<History>& history);

    Ref<Session> session;
    Ref<Node> HistorySpawnPanel, emptyNote;
};

} // namespace Platform::Games::OT_WUMO
