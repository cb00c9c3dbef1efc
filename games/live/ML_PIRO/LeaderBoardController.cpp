/*
 * Fills two lists of three fixed rows from one leaderboard message and answers questions about who
 * is in them. The rows are built once and then reused: PopulateRows hides those without an entry
 * and empties their RawUsername. The full name stays in RawUsername for lookups, while the label
 * shows the masked form, which MarkOf compares.
 */
#include "LeaderBoardController.h"
#include "Look.h"

namespace Platform::Games::ML_PIRO {

// Lengths count characters, not bytes, so a multi-byte letter is not split. "abcdef" becomes
// "ab****ef" and "ab" becomes "ab****ab". A single character has its own case because length - 2
// would wrap around below zero.
static std::string MaskUsername(const std::string& name) {
    const std::size_t length = Utf8Length(name);
    if (length == 0) return name;
    if (length == 1) return name + "******" + name;
    return Utf8Prefix(name, 2) + "****" + name.substr(Utf8Prefix(name, length - 2).size());
}

LeaderBoardController::LeaderBoardController(Node& node)
    : RichestRows(BuildList(node, "Richest", -158, "richest")), BiggestRows(BuildList(node, "Winners", 158, "winner")) {
}

std::vector<LeaderBoardController::ListRow> LeaderBoardController::BuildList(Node& parent, const std::string& name,
                                                                             float x, const char* emblem) {
    Node& list = Panel(parent, name, {.at = {x, 0}, .size = {304, 204}, .style = Plate()});
    Picture(list, "Emblem", {.at = {-118, 76}, .size = {34, 34}, .sprite = emblem});
    Cell(list, "Heading", {0, 76}, {190, 34}, ToUpper(name), Gold);
    std::vector<ListRow> rows;
    for (int index = 0; index < 3; ++index) {
        // The three rows sit at heights 30, -20 and -70.
        Node& row = Group(list, "Row", {.at = {0, 30 - 50 * index}, .size = {290, 48}});
        rows.push_back({row, Picture(row, "Avatar", {.at = {-118, 0}, .size = {44, 44}, .sprite = "avatar/0"}),
                        Cell(row, "Name", {-26, 0}, {124, 32}), Cell(row, "Amount", {92, 0}, {100, 34}, "", Gold), ""});
        row.SetActive(false);
    }
    return rows;
}

void LeaderBoardController::ShowAvatar(Image& image, const std::string& username) {
    image.SetEnabled(!username.empty());
    if (username.empty()) return;
    const std::vector<Sprite> avatarSprites = Assets::GetSprites("avatar");
    // The index is worked out from the map's size before the insertion: with 8 sprites the first
    // name gets 0 and the ninth gets 0 again. For a known name emplace changes nothing and returns
    // the old entry. The sprite set must not be empty, as its size is the divisor.
    const auto [entry, isNew] =
        usernameAvatarMap.emplace(username, int(usernameAvatarMap.size() % avatarSprites.size()));
    if (isNew) Log::Info("LeaderBoardController: Assigned avatar index {0} to '{1}'", entry->second, username);
    image.SetSprite(avatarSprites.at(entry->second));
}

void LeaderBoardController::OnLeaderBoardDataReceived(const Leaderboards& leaderboards) {
    PopulateRows(RichestRows, leaderboards.richest, &Entry::balance);
    PopulateRows(BiggestRows, leaderboards.winners, &Entry::totalWins);
}

// The member pointer chooses which figure of an entry is shown. Entries past the last row are
// ignored.
void LeaderBoardController::PopulateRows(std::vector<ListRow>& rows, const std::vector<Entry>& entries,
                                         double Entry::* amount) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        ListRow& row = rows[index];
        row.node->SetActive(index < entries.size());
        row.RawUsername = index < entries.size() ? entries[index].username : "";
        if (index >= entries.size()) continue;
        row.playerNameText->SetText(MaskUsername(row.RawUsername));
        row.BalanceText->SetText(FormatListAmount(entries[index].*amount));
        ShowAvatar(*row.avatarImage, row.RawUsername);
    }
}

Node* LeaderBoardController::GetOriginForUsername(const std::string& username) const {
    // Unused rows hold an empty name, so an empty search would otherwise find one of them.
    if (username.empty()) return nullptr;
    // The richest list is searched first, so a player in both lists is found there.
    for (const auto* rows : {&RichestRows, &BiggestRows}) {
        const auto row = std::ranges::find(*rows, username, &ListRow::RawUsername);
        if (row != rows->end()) return &row->avatarImage->GetNode();
    }
    return nullptr;
}

const char* LeaderBoardController::MarkOf(const std::string& username) const {
    const std::string masked = MaskUsername(username);
    // A list that has emptied keeps its first row's old name, hidden; only a row that is shown marks anybody.
    const auto tops = [&masked](const std::vector<ListRow>& rows) {
        // BuildList makes three rows whatever the data, so there is a first row even before any
        // message.
        const ListRow& first = rows.front();
        return !first.RawUsername.empty() && masked == first.playerNameText->GetText();
    };
    // Whoever tops both lists gets the richest mark.
    if (tops(RichestRows)) return "richest-mark";
    return tops(BiggestRows) ? "winner-mark" : nullptr;
}

} // namespace Platform::Games::ML_PIRO
