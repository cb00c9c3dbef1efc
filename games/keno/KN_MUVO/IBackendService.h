#pragma once

#include "GameModel.h"

namespace Platform::Games::KN_MUVO {

/// Where the game's set-up and its draws come from.
class IBackendService : public Component {
public:
    virtual bool IsConnected() const = 0;
    /// Never fails: a draw that went wrong has `success` false.
    virtual Task<GameResultData> SendDrawRequest(double bet, std::vector<int> picks) = 0;

    /// For every init.
    Event<GameInitData> onInitialized;
};

} // namespace Platform::Games::KN_MUVO
