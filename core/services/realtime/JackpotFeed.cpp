#include "core/services/realtime/JackpotFeed.h"

#include "core/services/realtime/Link.h"

namespace Platform::Core {
namespace {

Json Logged(std::string_view action, const SocketMessage& message) {
    Json argument = Link::Argument(message);
    PlatformLogger::LogJackpot(action, argument.IsString() ? argument.AsString() : argument.DumpIndented());
    return argument;
}

/// Null unless the event carries an object.
Json Broadcast(std::string_view event, const SocketMessage& message) {
    const Json argument = Logged(fmt::format("[BROADCAST ON] Event: '{}'", event), message);
    if (argument.IsObject() || argument.IsNull()) return argument;
    Link::Warn("Error parsing {}: Expected an object.", event);
    return nullptr;
}

std::string OpenedTier(const Json& map) {
    for (const char* key : {"tier", "Tier"}) {
        if (!map[key].IsNull()) return TextOf(map[key]);
    }
    const Json& nested = map["payload"].IsObject() ? map["payload"] : map["data"];
    return nested["tier"].IsNull() ? "grand" : TextOf(nested["tier"]);
}

} // namespace

void JackpotFeed::Attach(Socket opened) {
    socket = std::move(opened);
    for (const char* event : {"jackpot_pool_update", "jackpotpoolupdate"}) {
        socket.On(event, Forever(), [this](const SocketMessage& message) {
            const Json map = Broadcast("jackpot_pool_update", message);
            if (!map.IsNull()) SetPool(JackpotPoolData::FromDictionary(map));
        });
    }
    socket.On("game:jackpot_status", Forever(),
              [this](const SocketMessage& message) { ReceiveStatus(Broadcast("game:jackpot_status", message)); });
    socket.On("jackpot:open", Forever(),
              [this](const SocketMessage& message) { ReceiveOpening(Broadcast("jackpot:open", message)); });
    PlatformLogger::LogJackpot("Registered all Jackpot broadcast listeners ('jackpot_pool_update', "
                               "'jackpotpoolupdate', 'game:jackpot_status', 'jackpot:open')");
}

void JackpotFeed::Detach() {
    openedTier.clear();
    preview.reset();
}

void JackpotFeed::SetPool(const JackpotPoolData& latest) {
    pool = latest;
    OnJackpotPoolUpdated.Raise(latest);
}

void JackpotFeed::ReceiveStatus(const Json& map) {
    if (map.IsNull()) return;
    jackpotEnabled = JackpotPoolData::FromDictionary(map).enabled;
    OnJackpotStatusChanged.Raise({jackpotEnabled});
}

void JackpotFeed::ReceiveOpening(const Json& map) {
    openedTier = OpenedTier(map);
    OnJackpotOpened.Raise({openedTier});
}

bool JackpotFeed::CanRequest(std::string_view what) const {
    if (!socket.IsOpen()) Link::Warn("Cannot request {}: Socket is not connected.", what);
    return socket.IsOpen();
}

void JackpotFeed::RequestJackpot(Owner owner, Answer<JackpotPoolResponse> onAnswer) {
    if (!CanRequest("jackpot")) return;
    PlatformLogger::LogJackpot("[EMIT] Event: 'get-jackpot'");
    socket.EmitWithAck("get-jackpot", Forever(), [this, owner, onAnswer](const SocketMessage& message) {
        const Json answer = Logged("[ACK RECEIVED] Event: 'get-jackpot'", message);
        const auto response = Link::Read<JackpotPoolResponse>(answer, "Error parsing get-jackpot response");
        if (response) SetPool(response->GetPoolData());
        if (owner && onAnswer) onAnswer(response);
    });
}

void JackpotFeed::RequestJackpotPreview(Owner owner, Answer<JackpotPreviewResponse> onAnswer) {
    if (!CanRequest("jackpot preview")) return;
    PlatformLogger::LogJackpot("[EMIT] Event: 'get-jackpot-preview'");
    socket.EmitWithAck("get-jackpot-preview", Forever(), [this, owner, onAnswer](const SocketMessage& message) {
        const Json answer = Logged("[ACK RECEIVED] Event: 'get-jackpot-preview'", message);
        auto response = Link::Read<JackpotPreviewResponse>(answer, "Error parsing get-jackpot-preview response");
        if (response) {
            response->data = response->GetPreviewData();
            preview = response;
            OnJackpotPreviewReceived.Raise(*response);
        }
        if (owner && onAnswer) onAnswer(response);
    });
}

void JackpotFeed::RequestJackpotWinners(const JackpotWinnersFilter& filter, Owner owner,
                                        Answer<JackpotWinnersResponse> onAnswer) {
    if (!CanRequest("jackpot winners")) return;
    PlatformLogger::LogJackpot(
        fmt::format("[EMIT] Event: 'get-jackpot-winners' (tier: {}, limit: {})", filter.tier, filter.limit),
        Json(filter).Dump());
    const auto receive = [this, tier = filter.tier, owner, onAnswer](const SocketMessage& message) {
        Json answer = Logged("[ACK RECEIVED] Event: 'get-jackpot-winners' (tier: " + tier + ")", message);
        if (answer.IsArray()) answer = Json{{"data", answer}};
        const auto response = Link::Read<JackpotWinnersResponse>(answer, "Error parsing get-jackpot-winners response");
        if (response) {
            winners = response;
            OnJackpotWinnersReceived.Raise(*response);
        }
        if (owner && onAnswer) onAnswer(response);
    };
    socket.EmitWithAck("get-jackpot-winners", filter, Forever(), receive);
}

} // namespace Platform::Core
