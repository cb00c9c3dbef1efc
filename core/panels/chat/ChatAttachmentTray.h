#pragma once

#include "bridges/PlatformFilePicker.h"
#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// The files picked for the next message, each with its name and, for a picture, a preview. Its node is active only
/// while there are any.
class ChatAttachmentTray final : public Component {
public:
    static constexpr int capacity = PlatformFilePicker::MaxAttachmentsPerMessage;

    /// `counter` stands beside the attach button, which shows also when the tray does not.
    void Build(Label& counter);

    int Count() const { return int(pendingAttachments.size()); }
    std::vector<PickedFileData> Files() const;
    /// As many as there is room for.
    void Add(std::vector<PickedFileData> files);
    void ClearPendingAttachments();

private:
    struct Attachment {
        PickedFileData file;
        Sprite preview;
    };
    struct AttachmentPreviewSlot {
        Ref<Node> root;
        Ref<Image> previewImage, kindIcon;
        Ref<Label> nameText;
    };

    AttachmentPreviewSlot BuildSlot(int index);
    void DecodePreview(const std::shared_ptr<Attachment>& attachment);
    void Remove(int index);
    void Refresh();

    std::vector<std::shared_ptr<Attachment>> pendingAttachments;
    std::vector<AttachmentPreviewSlot> attachmentSlots;
    Ref<Label> pendingAttachmentsText;
};

} // namespace Platform::Core
