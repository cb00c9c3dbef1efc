/*
 * Runs the avatar picker: it fills the grid from the lobby's sprites, sends the player's choice to
 * the server and shows the result. The user session is the source for the preview and the mark, so
 * it is updated before they are redrawn. One request runs at a time, and a successful change is
 * also passed on to the lobby and to the profile, if there is one.
 */
#include "core/panels/profile/AvatarView.h"

#include "core/lobby/LobbyController.h"
#include "core/panels/profile/ProfileView.h"

namespace Platform::Core {

static const ViewEntry<AvatarView> avatarEntry{"AvatarView"};

void AvatarItemView::Init(int id, const Sprite& sprite, std::function<void(int)> onClicked) {
    avatarId = id;
    avatarImage->SetSprite(sprite);
    // A cell may be set up more than once, as the grid is filled on every show. Without the
    // clearing, old handlers would pile up and one click would be reported several times.
    clickButton->onClick.Clear();
    clickButton->onClick.Add(this, [id, onClicked] { onClicked(id); });
}

void AvatarItemView::SetSelected(bool selected) {
    selectedTick->SetActive(selected);
    bgGlow->SetActive(selected);
}

void AvatarView::Init() {
    closeButton->onClick.Add(this, &AvatarView::CloseToLobby);
    backButton->onClick.Add(this, &AvatarView::OnBack);
}

// Each show reads the session and the sprites again, so changes made since the last one appear.
void AvatarView::OnBeforeShow() {
    PanelView::OnBeforeShow();
    RefreshUserInfo();
    PopulateAvatarGrid();
    RefreshMainAvatarPreview();
}

void AvatarView::RefreshUserInfo() {
    const UserSession& user = *UserSession::Instance();
    usernameText->SetText(user.Username());
    idText->SetText(user.UserId().empty() ? "" : "ID: " + user.UserId());
}

void AvatarView::PopulateAvatarGrid() {
    spawnedItems.Show(LobbyController::Instance()->AvatarSprites(),
                      [this](AvatarItemView& cell, const Sprite& sprite, int index) {
                          // Ids start at 1 and follow the order of the sprites: the first sprite
                          // is avatar 1. Another order would give the same id another picture.
                          cell.Init(index + 1, sprite, [this](int id) { OnAvatarItemClicked(id); });
                      });
    // The marks come after the cells, since they are matched by the ids that Init has just set.
    UpdateItemSelectionStates(UserSession::Instance()->AvatarId());
    ResetScrollToTop(*scrollView);
}

void AvatarView::RefreshMainAvatarPreview() {
    const UserSession& user = *UserSession::Instance();
    mainAvatarImage->SetSprite(LobbyController::Instance()->GetAvatarSprite(user.AvatarId(), user.Avatar()));
}

// Every cell is set, which also clears the former mark. An id without a cell leaves none marked.
void AvatarView::UpdateItemSelectionStates(int selectedId) {
    for (const Ref<AvatarItemView>& cell : spawnedItems.Rows()) cell->SetSelected(cell->AvatarId() == selectedId);
}

// Three checks come before the request: one already under way, the avatar already worn, and a
// session without a user id. Each logs and returns before the flag is set, so none can leave the
// picker blocked.
void AvatarView::OnAvatarItemClicked(int id) {
    const UserSession& session = *UserSession::Instance();
    if (isUpdatingAvatar) return PlatformLogger::Log(logTag, "Avatar update already in progress. Ignoring click.");
    if (session.AvatarId() == id) return PlatformLogger::Log(logTag, fmt::format("Avatar {} is already equipped.", id));
    if (session.UserId().empty())
        return PlatformLogger::LogWarning(logTag, "Cannot update avatar: UserId is missing or unauthenticated.");

    isUpdatingAvatar = true;
    PlatformLogger::Log(logTag, fmt::format("Requesting avatar change to ID: {} for user: {}", id, session.UserId()));
    ApiManager::Instance()
        ->UpdateAvatar(session.UserId(), id)
        .Then(
            this, [this, id](const std::optional<UserMeData>& user) { OnAvatarUpdated(id, user); },
            [this](const ApiError& error) { OnAvatarUpdateFailed(error); });
}

void AvatarView::OnAvatarUpdated(int id, const std::optional<UserMeData>& user) {
    isUpdatingAvatar = false;
    PlatformLogger::LogSuccess(logTag, fmt::format("Avatar updated successfully to {}", id));
    // The server's record is preferred. When the answer holds none, the id that was asked for is
    // put into the session, which the preview below reads.
    if (user) UserSession::Instance()->SetFromUserMe(user);
    else UserSession::Instance()->SetAvatar(id);
    RefreshMainAvatarPreview();
    UpdateItemSelectionStates(id);
    LobbyController::Instance()->RefreshUserHUD();
    if (const auto profile = ProfileView::Instance()) profile->RefreshProfileData();
}

// The flag is cleared so that the next click works. The mark and the preview have not moved yet,
// so there is nothing to take back.
void AvatarView::OnAvatarUpdateFailed(const ApiError& error) {
    isUpdatingAvatar = false;
    PlatformLogger::LogError(logTag, fmt::format("Failed to update avatar ({}): {}", error.status, error.ForLog()));
    UIManager::Instance()->ShowError("Avatar Update Failed", FirstNotEmpty({error.message, "Could not update avatar."}),
                                     Action());
}

} // namespace Platform::Core
