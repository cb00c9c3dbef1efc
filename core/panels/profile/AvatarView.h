/*
 * Declares the avatar picker and the cell of its grid. A cell knows its id and reports clicks
 * through a callback, while the view decides what a click does and which cell is marked.
 */
#pragma once

#include "core/panels/shared/PanelView.h"
#include "core/panels/shared/RowPool.h"
#include "core/services/api/AccountRecords.h"

namespace Platform::Core {

/// One cell of the avatar picker.
class AvatarItemView final : public Component {
public:
    // Creates the nodes that Init and SetSelected use, so it has to run before them.
    void Build();
    void Init(int id, const Sprite& sprite, std::function<void(int)> onClicked);
    void SetSelected(bool selected);
    int AvatarId() const { return avatarId; }

private:
    // Zero until Init. The picker numbers its avatars from 1, so an unset cell matches none of
    // them.
    int avatarId = 0;
    Ref<Image> avatarImage;
    Ref<Node> bgGlow, selectedTick;
    Ref<Button> clickButton;
};

/// Lets the player choose among the lobby's avatars. The mark moves only when the server has agreed.
class AvatarView final : public PanelView {
    static constexpr std::string_view logTag = "AvatarView";

    void BuildScreen(Node& content) override;
    void Init() override;
    void OnBeforeShow() override;

    void RefreshUserInfo();
    void PopulateAvatarGrid();
    void RefreshMainAvatarPreview();
    void UpdateItemSelectionStates(int selectedId);
    void OnAvatarItemClicked(int id);
    void OnAvatarUpdated(int id, const std::optional<UserMeData>& user);
    void OnAvatarUpdateFailed(const ApiError& error);

    RowPool<AvatarItemView> spawnedItems;
    // Set from the request until its answer or failure, and clicks are ignored meanwhile.
    bool isUpdatingAvatar = false;

    Ref<Image> mainAvatarImage;
    Ref<Label> usernameText, idText;
    Ref<ScrollView> scrollView;
    Ref<Button> backButton;
};

} // namespace Platform::Core
