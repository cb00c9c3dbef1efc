#pragma once

#include "core/services/realtime/JackpotRecords.h"
#include "engine/net/SocketIO.h"

namespace Platform::Core {

/// Jackpot news and requests, with the latest of each for screens that open later.
class JackpotFeed {
public:
    static inline Event<JackpotPoolData> OnJackpotPoolUpdated;
    static inline Event<JackpotStatusData> OnJackpotStatusChanged;
    /// The server wants the jackpot panel shown on this tier: the panel listens for as long as the process runs.
    static inline Event<JackpotOpenData> OnJackpotOpened;
    static inline Event<JackpotPreviewResponse> OnJackpotPreviewReceived;
    static inline Event<JackpotWinnersResponse> OnJackpotWinnersReceived;

    /// The opened tier and the preview end with the connection; the others stay, also across a sign-out.
    const std::optional<JackpotPoolData>& CurrentJackpotPool() const { return pool; }
    bool IsJackpotEnabled() const { return jackpotEnabled; }
    const std::string& LastOpenedJackpotTier() const { return openedTier; }
    const std::optional<JackpotPreviewResponse>& LastJackpotPreview() const { return preview; }
    const std::optional<JackpotWinnersResponse>& LastJackpotWinners() const { return winners; }

    /// Runs after the event, with nothing for an answer that cannot be read. Without a connection, or when no answer
    /// comes, it never runs.
    template <class Response> using Answer = std::function<void(const std::optional<Response>&)>;

    void RequestJackpot(Owner owner = {}, Answer<JackpotPoolResponse> onAnswer = {});
    void RequestJackpotPreview(Owner owner = {}, Answer<JackpotPreviewResponse> onAnswer = {});
    void RequestJackpotWinners(const JackpotWinnersFilter& filter = {}, Owner owner = {},
                               Answer<JackpotWinnersResponse> onAnswer = {});

protected:
    void Attach(Socket opened);
    void Detach();

private:
    bool CanRequest(std::string_view what) const;
    void SetPool(const JackpotPoolData& latest);
    void ReceiveStatus(const Json& map);
    void ReceiveOpening(const Json& map);

    Socket socket;
    std::optional<JackpotPoolData> pool;
    bool jackpotEnabled = true;
    std::string openedTier;
    std::optional<JackpotPreviewResponse> preview;
    std::optional<JackpotWinnersResponse> winners;
};

} // namespace Platform::Core
