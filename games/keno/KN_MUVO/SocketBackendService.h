#pragma once

#include "GameEvents.h"
#include "IBackendService.h"
#include "kit/session/Session.h"

namespace Platform::Games::KN_MUVO {

/// Plays against the server, and reports what befalls the link as game events.
class SocketBackendService : public IBackendService {
public:
    static SessionOptions Options();

    SocketBackendService(Session& session, GameEvents& events);

    bool IsConnected() const override { return session->IsConnected(); }
    Task<GameResultData> SendDrawRequest(double bet, std::vector<int> picks) override;

private:
    /// None, with the lines that tell why, for an init that cannot be read or has no game data.
    std::optional<GameInitData> ParseInitData(const std::string& json);
    /// `message` is the init as it came, for what the summary tells beyond the record.
    void Summarize(const Keno::InitMessage& init, const Json& message);
    void Failed(const std::string& message, LinkLoss loss, bool isFatal);
    /// The bet's place in the server's list, or -1 with the line that tells why.
    int GetBetIndex(double betAmount) const;

    Ref<Session> session;
    Ref<GameEvents> events;
    std::vector<double> availableBets;
};

} // namespace Platform::Games::KN_MUVO
