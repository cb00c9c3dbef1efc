/*
 * Runs the dialog from opening to the one callback. `Browse` lists a folder into `entries`, and
 * `LateUpdate` then builds rows just for the part in sight. Choices are kept as paths apart from
 * the rows, so they outlast scrolling and changes of folder. Cancel, Escape, Choose and a typed
 * file all end in `Finish`.
 */
#include "bridges/picker/FileDialog.h"

namespace Platform::Bridges {

void FileDialog::Open(std::vector<std::string> mimeTypes, PlatformFilePicker::PathsCallback onPicked) {
    Scene::Persistent().Root().Build("FilePicker", [&](Node& root) {
        root.Stretch();
        FileDialog& dialog = root.Add<FileDialog>();
        dialog.mimeTypes = std::move(mimeTypes);
        dialog.onPicked = std::move(onPicked);
        dialog.BuildScreen(root);
        open = dialog;
    });
}

void FileDialog::Start() {
    // The remembered folder may have been removed since the last dialog.
    Browse(Files::Exists(folder) ? folder : HomeFolder());
    ShowChoice();
    Input::SetFocus(this);
}

void FileDialog::LateUpdate() {
    // With the focus, the back key closes the dialog and not the view below it.
    if (!Input::Focus()) Input::SetFocus(this);

    const float scrolled = list->Content().Position().y;
    const int first = std::max(0, int(scrolled / RowHeight));
    // Scrolled by 200 in a list 544 high, `first` is 2 and `end` is 744 / 76 = 9, plus 1: rows 2
    // to 9. The extra one covers a row that is partly in sight.
    const int end = std::min(int(entries.size()), int((scrolled + list->GetNode().Size().y) / RowHeight) + 1);
    std::erase_if(rows, [&](const auto& row) {
        const bool outOfSight = row.first < first || row.first >= end;
        if (outOfSight) row.second->Destroy();
        return outOfSight;
    });
    for (int index = first; index < end; ++index) {
        if (!rows.contains(index)) rows[index] = BuildRow(index);
    }
}

bool FileDialog::OnKey(const KeyEvent& event) {
    if (event.repeat) return true;
    if (event.key == Key::Escape) Finish({});
    if (event.key == Key::Enter) chooseButton->Click();
    // Other keys are consumed too, so that they do not act on the screen below.
    return event.key != Key::F11;
}

void FileDialog::Browse(const Files::Path& target) {
    folder = target.lexically_normal();
    // "/home/a/" has no file name at its end; its parent is "/home/a". Without this step, Up would
    // only remove the slash and stay in the same folder.
    if (!folder.has_filename()) folder = folder.parent_path();
    const auto listed = ListFolder(folder, mimeTypes);
    entries = listed.value_or(std::vector<FolderEntry>());

    pathField->SetText(folder.native());
    emptyText->SetText(listed ? "No pictures or videos here." : "This folder cannot be opened.");
    emptyText->GetNode().SetActive(entries.empty());
    // Rows are keyed by index into the old entries, so none may outlive them. The next
    // `LateUpdate` builds new ones.
    rows.clear();
    list->Content().DestroyChildren();
    // The height counts all entries, so the list scrolls its full length though few rows exist: 60
    // entries make 4560.
    list->Content().SetHeight(RowHeight * float(entries.size()));
    list->StopMovement();
    list->Content().SetY(0);
}

void FileDialog::OnPathEntered(const std::string& typed) {
    const bool fromHome = typed == "~" || typed.starts_with("~/");
    // Joining with an absolute path yields that path alone, so "/tmp" works as well as
    // "trip/a.png". For "~/x" the home folder replaces the "~".
    const Files::Path path = fromHome ? Files::Path(HomeFolder().native() + typed.substr(1)) : folder / typed;
    std::error_code error;
    // A path that does not exist also goes to `Browse`, which then says that it cannot be opened.
    if (!std::filesystem::is_regular_file(path, error)) return Browse(path);
    if (!IsChosen(path)) chosen.push_back(path);
    // A typed file is not filtered by type here; `PickFiles` checks it. Files ticked earlier are
    // returned with it.
    Finish(chosen);
}

// `entry` is a copy because `Browse` replaces the entries and destroys the rows while its path is
// still in use.
void FileDialog::OnRowClicked(FolderEntry entry, Node& row) {
    if (entry.kind == FolderEntry::Kind::Folder) return Browse(entry.path);
    // Nothing erased means that the file was not chosen, so the click adds it; otherwise the click
    // has removed it.
    if (std::erase(chosen, entry.path.native()) == 0) chosen.push_back(entry.path);
    row["Chosen"].SetActive(IsChosen(entry.path));
    ShowChoice();
}

bool FileDialog::IsChosen(const Files::Path& file) const { return std::ranges::count(chosen, file.native()) > 0; }

void FileDialog::ShowChoice() {
    countText->SetText(chosen.empty() ? "Nothing selected" : fmt::format("{} selected", chosen.size()));
    chooseButton->SetInteractable(!chosen.empty());
}

void FileDialog::Finish(std::vector<std::string> paths) {
    GetNode().Destroy();
    onPicked(paths);
}

} // namespace Platform::Bridges
