/*
 * Lets the player choose a picture from a popup and keeps the choice in the preferences. A tap
 * only moves the highlight; Save stores the number, and opening the popup reads it back. The
 * number is a position in the list of pictures, so their order gives a stored choice its meaning.
 */
#include "AvatarPicker.h"

namespace Platform::Games::OT_WUMO {

AvatarPicker::AvatarPicker(const Cabinet& cabinet) {
    Node& sheet = cabinet.ui->AddSheet("Avatars", "Choose Your Avatar", {940, 700});
    Node& grid = Grid(sheet, "Choices", {.at = {0, 0}, .cell = {180, 180}, .spacing = {28, 28}, .columns = 4});
    for (int index = 0; const Sprite& picture : spriteAvatar) {
        Button& choice = RoundButton(grid, fmt::format("Avatar{}", index), {.sprite = picture});
        highlights.emplace_back(Panel(choice.GetNode(), "Highlight",
                                      {.anchor = Anchor::Fill,
                                       .size = {14, 14},
                                       .fill = Color::Clear,
                                       .radius = Shape::round,
                                       .border = Rgb(0xffd76a),
                                       .borderWidth = 8,
                                       .glow = Rgb(0xffc83d, 0.7f)}));
        // Each handler keeps its own copy of the number, and the same expression moves the loop on
        // to the next picture.
        choice.onClick.Add(this, [this, chosen = index++] { OnAvatarClicked(chosen); });
    }
    // The interface and the sheet are captured on their own, because the cabinet parameter is gone
    // by the time of a click.
    TextButton(sheet, "Save", {.anchor = Anchor::Bottom, .at = {0, 32}, .text = "Save"})
        .onClick.Add(this, [this, ui = cabinet.ui, popup = Ref(sheet)] {
            ui->ClosePopup(*popup);
            Preferences::SetInt("Avatar", selectedAvatar);
            Preferences::Save();
            // The picture on the button follows only when the picker is filled again, as it opens.
        });

    Button& change =
        RoundButton(*cabinet.top, "ChangeAvatar",
                    {.anchor = Anchor::TopRight, .at = {-130, -14}, .size = {98, 98}, .sprite = spriteAvatar.at(0)});
    currentAvatar = change.image;
    // Filling the picker at each opening drops a choice that was not saved: with 2 stored, a tap
    // on 5 and no Save, it opens on 2 again.
    change.onClick.Add(this, &AvatarPicker::SetAvatarList);
    cabinet.ui->OpenOnClick(change, sheet);
    // This comes last, as it needs the highlights and the button's picture.
    SetAvatarList();
}

void AvatarPicker::SetAvatarList() {
    const int stored = Preferences::GetInt("Avatar");
    // A stored number outside the list, such as 9 with eight pictures, falls back to the first.
    // The call also sets selectedAvatar, which the next line reads.
    OnAvatarClicked(stored >= 0 && stored < int(spriteAvatar.size()) ? stored : 0);
    currentAvatar->SetSprite(spriteAvatar.at(std::size_t(selectedAvatar)));
}

void AvatarPicker::OnAvatarClicked(int index) {
    selectedAvatar = index;
    // The highlights are in the order of the pictures, so one index serves both and a single ring
    // is lit.
    for (int other = 0; const Ref<Node>& highlight : highlights) highlight->SetActive(other++ == index);
}

} // namespace Platform::Games::OT_WUMO
