#pragma once

#include "bridges/PlatformFilePicker.h"
#include "bridges/picker/Folders.h"

namespace Platform::Bridges {

/// The desktop's multi-file picker, drawn over the client so that it needs nothing of the desktop and works in full
/// screen. The player browses and ticks files, or types the path of a folder or of any file.
class FileDialog final : public Component, public KeyHandler {
public:
    /// `onPicked` runs once, after the dialog has closed; with no paths when it was cancelled.
    static void Open(std::vector<std::string> mimeTypes, PlatformFilePicker::PathsCallback onPicked);
    static bool IsOpen() { return bool(open); }

    bool OnKey(const KeyEvent& event) override;
    bool WantsTextEntry() const override { return false; }

private:
    static constexpr float RowHeight = 76;

    void BuildScreen(Node& root);
    Node& BuildRow(int index);

    void Start() override;
    void LateUpdate() override;
    void Browse(const Files::Path& target);
    void OnPathEntered(const std::string& typed);
    void OnRowClicked(FolderEntry entry, Node& row);
    bool IsChosen(const Files::Path& file) const;
    void ShowChoice();
    void Finish(std::vector<std::string> paths);

    static inline Ref<FileDialog> open;
    /// The next dialog starts where the last one was.
    static inline Files::Path folder;

    std::vector<std::string> mimeTypes;
    PlatformFilePicker::PathsCallback onPicked;
    std::vector<FolderEntry> entries;
    /// Only the rows in sight exist, by the index of their entry.
    std::map<int, Ref<Node>> rows;
    /// In the order of choosing, from any folder.
    std::vector<std::string> chosen;

    Ref<InputField> pathField;
    Ref<ScrollView> list;
    Ref<Label> emptyText;
    Ref<Label> countText;
    Ref<Button> chooseButton;
};

} // namespace Platform::Bridges
