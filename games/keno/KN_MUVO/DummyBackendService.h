#pragma once

#include "IBackendService.h"
#include "kit/session/Session.h"

namespace Platform::Games::KN_MUVO {

/// Takes the platform's hand-off without connecting anywhere.
class OfflineSession : public Session {
public:
    using Session::Session;

    void HandOff(std::string, std::string, std::string) { onHandOff.Raise(); }
    void HandOffData(std::string) { onHandOff.Raise(); }

    Event<> onHandOff;
};

/// Plays without a server, on a balance of its own. The setting "games": {"useDummyBackend": true} chooses it.
class DummyBackendService : public IBackendService {
public:
    explicit DummyBackendService(OfflineSession& session);

    bool IsConnected() const override { return true; }
    Task<GameResultData> SendDrawRequest(double bet, std::vector<int> picks) override;

private:
    Keno::GameData setUp;
    double balance = 999.789;
};

} // namespace Platform::Games::KN_MUVO
