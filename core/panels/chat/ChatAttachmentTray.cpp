/*
 * Keeps the files waiting to go out with the next chat message and shows them in a fixed row of
 * slots. Adding, removing, clearing and a finished preview end in Refresh, which redraws the slots
 * from the list, so a file's place in the list decides its slot. Build must run first, because
 * Refresh writes to the counter and the slots it sets up.
 */
#include "core/panels/chat/ChatAttachmentTray.h"

#include "core/panels/shared/AccountWidgets.h"

namespace Platform::Core {
namespace {

bool IsPictureFile(const PickedFileData& file) { return StartsWithIgnoreCase(file.mimeType, "image/"); }

} // namespace

void ChatAttachmentTray::Build(Label& counter) {
    pendingAttachmentsText = counter;
    for (int index = 0; index < capacity; index++) attachmentSlots.push_back(BuildSlot(index));
    Spacer(GetNode());
    Ui::IconButton(GetNode(), "ClearAttachments", {.size = {76, 76}, .icon = "trash-2"})
        .onClick.Add(this, &ChatAttachmentTray::ClearPendingAttachments);
    Refresh();
}

ChatAttachmentTray::AttachmentPreviewSlot ChatAttachmentTray::BuildSlot(int index) {
    AttachmentPreviewSlot slot;
    Node& root = Ui::Card(GetNode(), fmt::format("Attachment{}", index + 1), {.size = {310, 104}});
    slot.root = root;
    const Place picture{.anchor = Anchor::Left, .at = {14, 0}, .size = {78, 78}};
    slot.kindIcon = IconDisc(root, "Kind", "file", picture);
    slot.previewImage = Group(root, "Preview", picture).Add<Image>(Shape{.radius = 14});
    slot.previewImage->fit = Fit::Cover;
    slot.nameText = FromOutside(Ui::Body(root, "Name",
                                         {.anchor = Anchor::Left,
                                          .at = {104, 0},
                                          .size = {148, 40},
                                          .fontSize = 26,
                                          .align = Align::Left,
                                          .ellipsis = true}));
    // The button keeps its slot's position, not a file. After a removal the later files move down
    // a slot, and the same button then removes the file now shown there.
    Ui::IconButton(root, "Remove", {.anchor = Anchor::Right, .at = {-10, 0}, .size = {44, 44}, .icon = "x"})
        .onClick.Add(this, [this, index] { Remove(index); });
    return slot;
}

// Gives copies, so the tray keeps its files while an upload that may fail is under way.
std::vector<PickedFileData> ChatAttachmentTray::Files() const {
    std::vector<PickedFileData> files;
    for (const auto& attachment : pendingAttachments) files.push_back(attachment->file);
    return files;
}

void ChatAttachmentTray::Add(std::vector<PickedFileData> files) {
    for (PickedFileData& file : files) {
        // Files beyond the capacity are dropped without a notice.
        if (Count() == capacity) break;
        // Shared ownership lets DecodePreview watch the file weakly and notice its removal.
        pendingAttachments.push_back(std::make_shared<Attachment>(Attachment{std::move(file), {}}));
        if (IsPictureFile(pendingAttachments.back()->file)) DecodePreview(pendingAttachments.back());
    }
    Refresh();
}

void ChatAttachmentTray::DecodePreview(const std::shared_ptr<Attachment>& attachment) {
    Sprite::DecodeAsync(this, attachment->file.bytes,
                        [this, watched = std::weak_ptr(attachment)](Result<Sprite> preview) {
                            const auto pending = watched.lock();
                            // The file may have been removed during decoding; if the decoding
                            // failed, the kind icon simply stays.
                            if (!pending || !preview) return;
                            pending->preview = *std::move(preview);
                            Refresh();
                        });
}

void ChatAttachmentTray::Remove(int index) {
    if (index < Count()) pendingAttachments.erase(pendingAttachments.begin() + index);
    Refresh();
}

void ChatAttachmentTray::ClearPendingAttachments() {
    pendingAttachments.clear();
    Refresh();
}

void ChatAttachmentTray::Refresh() {
    GetNode().SetActive(Count() > 0);
    pendingAttachmentsText->SetText(fmt::format("{}/{}", Count(), capacity));
    for (std::size_t index = 0; index < attachmentSlots.size(); index++) {
        const AttachmentPreviewSlot& slot = attachmentSlots[index];
        const Attachment* attachment = index < pendingAttachments.size() ? pendingAttachments[index].get() : nullptr;
        slot.root->SetActive(attachment != nullptr);
        // An unused slot gets an empty sprite, so it does not hold on to the picture of a removed
        // file.
        slot.previewImage->SetSprite(attachment ? attachment->preview : Sprite());
        if (!attachment) continue;
        slot.previewImage->GetNode().SetActive(bool(attachment->preview));
        // The icon's parent is switched, so what surrounds the icon disappears with it once there
        // is a preview.
        slot.kindIcon->GetNode().Parent()->SetActive(!attachment->preview);
        slot.kindIcon->SetSprite(IsPictureFile(attachment->file) ? "icon/image" : "icon/video");
        slot.nameText->SetText(attachment->file.fileName);
    }
}

} // namespace Platform::Core
