/*
 * Builds what the dialog shows. `BuildScreen` runs once, when the dialog opens, and fills the
 * references that the dialog's logic later writes to, so it must come before `Browse` and
 * `ShowChoice`. `BuildRow` is called again and again as entries scroll into sight, and takes its
 * state from `entries` and `chosen`. Clicks lead back to `Browse`, `OnRowClicked` and `Finish`.
 */
#include "bridges/picker/FileDialog.h"

namespace Platform::Bridges {
namespace {

// Below the toasts' 30000, so that they show over the dialog.
constexpr int SortingOrder = 29000;
constexpr float Margin = 36;
// With both margins the card is 948 + 72 = 1020 wide, within the canvas's reference width of 1080.
constexpr float InnerWidth = 948;
constexpr Color Muted = Rgb(0xb9a8dd);
constexpr Color Gold = Rgb(0xffc94d);

std::string SizeText(std::uintmax_t bytes) {
    const double kilobytes = double(bytes) / 1024;
    // Rounded up, so a file of 10 bytes reads "1 KB" and not "0 KB". From 1000 KB on it is given
    // in MB: 52,428,800 bytes are 51,200 KB and read "50.0 MB".
    if (kilobytes < 1000) return fmt::format("{:.0f} KB", std::ceil(kilobytes));
    return fmt::format("{:.1f} MB", kilobytes / 1024);
}

const char* IconOf(FolderEntry::Kind kind) {
    if (kind == FolderEntry::Kind::Folder) return "folder";
    return kind == FolderEntry::Kind::Video ? "video" : "image";
}

} // namespace

void FileDialog::BuildScreen(Node& root) {
    Node& canvas = ScreenCanvas(root, "Canvas", {.reference = {1080, 1080}, .sortingOrder = SortingOrder});
    Backdrop(canvas, "Backdrop");
    Node& card = Panel(canvas, "Card", {.size = {InnerWidth + 2 * Margin, 980}, .blocksInput = true});
    Title(card, "Title",
          {.anchor = Anchor::Top, .at = {0, -24}, .size = {800, 80}, .text = "CHOOSE FILES", .fontSize = 52});

    Node& shortcuts =
        Row(card, "Shortcuts",
            {.anchor = Anchor::Top, .at = {0, -116}, .size = {InnerWidth, 60}, .spacing = 10, .fill = true});
    for (const Shortcut& shortcut : Shortcuts()) {
        TextButton(shortcuts, shortcut.name,
                   {.size = {180, 60},
                    .text = shortcut.name,
                    .icon = shortcut.icon,
                    .style = ButtonStyle::Glass(),
                    .fontSize = 22})
            .onClick.Add(this, [this, path = shortcut.path] { Browse(path); });
    }

    RoundButton(card, "Up", {.anchor = Anchor::TopLeft, .at = {Margin, -192}, .size = {72, 72}, .icon = "arrow-up"})
        .onClick.Add(this, [this] { Browse(folder.parent_path()); });
    pathField = TextInput(card, "Path",
                          {.anchor = Anchor::TopRight,
                           .at = {-Margin, -192},
                           .size = {InnerWidth - 86, 72},
                           .placeholder = "Type the path of a folder or file",
                           .fontSize = 28});
    pathField->onSubmit.Add(this, &FileDialog::OnPathEntered);

    // The well ends 840 below the card's top. The buttons at the foot start at 980 - 30 - 84 =
    // 866, which leaves a gap of 26.
    Node& well = Panel(card, "Well",
                       {.anchor = Anchor::Top,
                        .at = {0, -280},
                        .size = {InnerWidth, 560},
                        .fill = Color::Black.WithAlpha(0.35f),
                        .radius = 20});
    // Automatic layout is off because each row places itself by its index. With most rows not
    // built, a layout would push those in sight to the top.
    list = ScrollList(well, "Files", {.anchor = Anchor::Fill, .size = {-16, -16}, .layout = false});
    // `Browse` sets the words, as an empty folder and an unreadable one look alike otherwise.
    emptyText = Text(well, "Empty", {.size = {800, 60}, .color = Muted});

    countText = Text(card, "Count",
                     {.anchor = Anchor::BottomLeft,
                      .at = {Margin + 8, 30},
                      .size = {380, 84},
                      .fontSize = 28,
                      .color = Muted,
                      .align = Align::Left});
    TextButton(card, "Cancel",
               {.anchor = Anchor::BottomRight,
                .at = {-Margin - 270, 30},
                .size = {230, 84},
                .text = "Cancel",
                .style = ButtonStyle::Glass()})
        .onClick.Add(this, [this] { Finish({}); });
    // Kept in a field because `ShowChoice` switches it on and off and the Enter key clicks it.
    chooseButton = TextButton(card, "Choose",
                              {.anchor = Anchor::BottomRight,
                               .at = {-Margin, 30},
                               .size = {250, 84},
                               .text = "Choose",
                               .style = ButtonStyle::Main()});
    // `Finish` takes its list by value, so it works on a copy of the dialog's own.
    chooseButton->onClick.Add(this, [this] { Finish(chosen); });
}

// `index` must lie within `entries`, which `LateUpdate` ensures by its bounds.
Node& FileDialog::BuildRow(int index) {
    const FolderEntry& entry = entries[index];
    const bool isFolder = entry.kind == FolderEntry::Kind::Folder;
    const std::string name = entry.path.filename();
    Button& button =
        ButtonArea(list->Content(), name,
                   {.anchor = Anchor::TopEdge, .at = {0, -RowHeight * float(index)}, .size = {0, RowHeight}});
    Node& row = button.GetNode();
    // The handler copies the entry, since `entries` may be replaced, but refers to the row, whose
    // own button holds the handler.
    button.onClick.Add(this, [this, entry, &row] { OnRowClicked(entry, row); });

    // Six less than the row's height, which leaves a gap between neighbouring plates.
    Panel(row, "Plate", {.anchor = Anchor::Fill, .size = {0, -6}, .fill = Color::White.WithAlpha(0.05f), .radius = 14});
    // Built for every row and only hidden when not chosen, because `OnRowClicked` finds it by this
    // name and switches it.
    Node& mark = Panel(row, "Chosen",
                       {.anchor = Anchor::Fill,
                        .size = {0, -6},
                        .fill = Gold.WithAlpha(0.16f),
                        .radius = 14,
                        .border = Gold,
                        .borderWidth = 2});
    Icon(mark, "Tick",
         {.anchor = Anchor::Right, .at = {-26, 0}, .size = {38, 38}, .icon = "circle-check", .color = Gold});
    // A row that scrolls out and back is built anew, so its mark has to come from `chosen`.
    mark.SetActive(IsChosen(entry.path));

    Icon(row, "Icon",
         {.anchor = Anchor::Left,
          .at = {22, 0},
          .size = {40, 40},
          .icon = IconOf(entry.kind),
          .color = isFolder ? Gold : Muted});
    const TextStyle nameStyle{.size = 28, .align = Align::Left, .ellipsis = true, .outsideText = true};
    Text(row, "Name", {.anchor = Anchor::Left, .at = {82, 0}, .size = {600, 50}, .text = name, .style = nameStyle});
    // The size stands 84 from the right edge, clear of the tick, which takes up 26 + 38 = 64.
    // Folders show none.
    if (!isFolder) {
        Text(row, "Size",
             {.anchor = Anchor::Right,
              .at = {-84, 0},
              .size = {150, 50},
              .text = SizeText(entry.size),
              .fontSize = 24,
              .color = Muted,
              .align = Align::Right});
    }
    return row;
}

} // namespace Platform::Bridges
