/*
 * Builds the main menu, a popup with three tabs: a paged guide, the pay table and the settings.
 * The guide and the settings are made in the constructor, while the pay table needs the server's
 * figures and is filled at each OnGameInitialized. The same event corrects the limit of picks in
 * the guide's first page. Tabs, arrows and switches act within the menu, and sounds go through the
 * shared audio manager.
 */
#include "MainMenuController.h"

#include "kit/widgets/SoundToggles.h"

namespace Platform::Games::KN_MUVO {
namespace {

// One page of the guide. An empty `text` marks the page whose words depend on the server's limit
// and are written by HowToPick; null would not do, as the first character is read.
struct Page {
    const char *sprite, *heading, *text;
    /// For a picture of a cell: the number on it, as the board shows it.
    const char* number = nullptr;
    Color numberColor = Color::White;
};

constexpr std::array<Page, 6> pages{{
    {"cell/picked", "Pick your numbers", "", "7", chosenYellow},
    {"icon/shuffle", "Quick pick", "Tap a count on the strip for that many random numbers, or shuffle for a surprise."},
    {"fx/coin", "Choose your bet", "BET sets your stake. The table beside the board shows what each hit count pays."},
    {"intro-ball/0", "Play", "Twenty of the eighty balls are drawn. Watch them at normal, turbo or instant speed."},
    {"cell/hit", "Count your hits", "Each of your numbers that is drawn turns green. The more hits, the more you win.",
     "23", hitGreen},
    {"icon/repeat", "Auto-play", "AUTO plays the same numbers for 3 to 100 rounds. Pause ends it whenever you like."},
}};

/// The first page's words, for the server's limit of picks.
std::string HowToPick(int picks) {
    return fmt::format("Tap {} on the board. Tap a number again to take it back.",
                       picks == 1 ? "1 number" : fmt::format("1 to {} numbers", picks));
}

} // namespace

MainMenuController::MainMenuController(Node& layer, Game given, Button& menuOpenButton)
    : game(std::move(given)), menu(Popup::Card(layer, game, "MainMenu", "", {1640, 940})) {
    const std::vector<std::string> names{"HowToPlay", "Pays", "Settings"};
    const std::vector<std::string> texts{"HOW TO PLAY", "PAYTABLE", "SETTINGS"};
    // The tab names, the labels and the Page calls below go by the same index: 0 is the guide, 1
    // the pay table, 2 the settings. A new tab must be added to both lists at the same place.
    tabs = TabPages::Build(*menu.box, *menu.box, int(names.size()),
                           {.row = {.at = {0, 400}, .spacing = 20},
                            .page = {.at = {0, -54}, .size = {1560, 780}},
                            .pageNames = names,
                            .tab = [this, names, texts](Node& row, int index) -> Button& {
                                const std::size_t at = std::size_t(index);
                                Button& tab =
                                    ChoiceButton(row, names.at(at) + "Tab", {.size = {340, 80}, .text = texts.at(at)});
                                tab.onClick.Add(this, [this] { game.audio->PlayButtonClick(); });
                                return tab;
                            },
                            .mark = ShowChosen});
    BuildHowToPlay(tabs->Page(0));
    // Stays empty until the first init. The handler keeps a handle to the page, so it can be
    // refilled whenever the set-up arrives again.
    const Ref<Node> payTable = tabs->Page(1);
    BuildSettings(tabs->Page(2));
    game.events->OnGameInitialized.Add(this, [this, payTable] { FillPayTable(*payTable); });
    // The press has its click, and turning to how to play its own.
    menuOpenButton.onClick.Add(this, [this] {
        game.audio->PlayButtonClick();
        // Turned before the popup is shown, so the menu opens on the guide whichever tab was left
        // open. The guide itself stays at the page last read.
        SwitchToPanel(0);
        menu.Show();
    });
}

void MainMenuController::SwitchToPanel(int index) {
    game.audio->PlayButtonClick();
    tabs->OpenPage(index);
}

void MainMenuController::BuildHowToPlay(Node& panel) {
    for (const Page& page : pages) {
        // The page joins the list before its content is built, so the list's size is already its
        // number counted from one: the first reads "1 / 6".
        Node& node = *howToPlayPages.emplace_back(Group(panel, "Page"));
        Picture(node, "Glow", {.at = {0, 180}, .size = {460, 460}, .sprite = "fx/glow", .color = Rgb(0xffc83d, 0.5f)});
        Node& picture = Picture(node, "Picture", {.at = {0, 180}, .size = {190, 190}, .sprite = page.sprite}).GetNode();
        if (page.number)
            Text(picture, "Number",
                 {.anchor = Anchor::Fill,
                  .text = page.number,
                  .color = page.numberColor,
                  .style = TextStyle{.font = Font::Display, .size = 88, .outline = {0.08f, Rgb(0x1a0f05)}}});
        Title(node, "Heading", {.at = {0, -10}, .size = {1000, 90}, .text = page.heading, .fontSize = 72});
        const Ref<Label> text =
            Text(node, "Text", {.at = {0, -150}, .size = {1060, 160}, .text = page.text, .fontSize = 42, .wrap = true});
        // The page on picking names the server's limit, once it is known.
        if (*page.text == '\0') {
            // The game's own maximum serves until the init brings the server's limit, which may be
            // lower. With a limit of 1 the wording changes to "1 number".
            text->SetText(HowToPick(GameConfig::MAX_NUMBERS));
            game.events->OnGameInitialized.Add(
                this, [text, model = game.model] { text->SetText(HowToPick(model->PlayablePicks())); });
        }
        Text(node, "Number", {.at = {0, -320}, .text = fmt::format("{} / {}", howToPlayPages.size(), pages.size())});
    }
    // `step` gives both the side and the direction: -1 puts the arrow at x = -690 and turns back,
    // 1 puts it at 690 and turns on. The current page is read at the click, not when the arrow is
    // made.
    const auto arrow = [&](std::string name, int step, std::string icon) -> Button& {
        Button& button = RoundButton(panel, std::move(name),
                                     {.at = {690 * step, 0}, .size = {110, 110}, .icon = icon, .color = lapis});
        button.onClick.Add(this, [this, step] {
            game.audio->PlayButtonClick();
            ShowPage(currentHowToPlayPage + step);
        });
        return button;
    };
    howToPlayLeftButton = arrow("Previous", -1, "chevron-left");
    howToPlayRightButton = arrow("Next", 1, "chevron-right");
    // Has to come after both arrows are made, because ShowPage sets their state.
    ShowPage(0);
}

// Does not check `page` itself. The arrows keep it in range, since "Previous" is disabled on page
// 0 and "Next" on page 5, the last of six.
void MainMenuController::ShowPage(int page) {
    currentHowToPlayPage = page;
    for (int each = 0; const Ref<Node>& node : howToPlayPages) node->SetActive(each++ == page);
    howToPlayLeftButton->SetInteractable(page > 0);
    howToPlayRightButton->SetInteractable(page < int(pages.size()) - 1);
}

// Clears the page first, so a repeated init replaces the table and does not stack a second one on
// it. Rows are counts of picks and columns are counts of hits, with row 0 and column 0 as
// headings.
void MainMenuController::FillPayTable(Node& panel) const {
    panel.DestroyChildren();
    const auto cell = [&](int column, int row, std::string text, Color color) {
        // Centres the sixteen columns: column 0 lies at x = -720 and column 15 at 720. Rows go
        // down by 45, from y = 320 for the headings to -355 for 15 picks.
        const Vec2 at{96 * float(column) - 720, 320 - 45 * float(row)};
        Text(panel, "Entry",
             {.at = at, .size = {90, 40}, .text = text, .fontSize = 26, .font = Font::Bold, .color = color});
    };
    Text(panel, "Caption",
         {.at = {0, 370}, .text = "TIMES YOUR BET, FOR SO MANY HITS", .style = ThemeOf(panel).caption});
    cell(0, 0, "Picks", chosenYellow);
    for (int count = 1; count <= GameConfig::MAX_NUMBERS; ++count) {
        // Shades the odd rows, and is added before the row's entries so that they come after it.
        if (count % 2 == 1)
            Panel(panel, "Stripe",
                  {.at = {0, 320 - 45 * count}, .size = {1550, 45}, .fill = Rgb(0xffffff, 0.08f), .radius = 10});
        cell(count, 0, std::to_string(count), chosenYellow);
        cell(0, count, std::to_string(count), chosenYellow);
        const std::span<const double> row = game.model->initData.Multipliers(count);
        // Stops at the shorter of the two, so a row that the server sent short or not at all
        // leaves blanks, and surplus entries beyond the number of picks are ignored.
        for (int hits = 1; hits <= std::min(count, int(row.size())); ++hits) {
            // Entry 0 pays one hit, so four hits are read from index 3. A multiplier of 0 shows as
            // a grey dash.
            const double multiplier = row[std::size_t(hits - 1)];
            cell(hits, count, multiplier > 0 ? FormatNumber(multiplier) : "-",
                 multiplier > 0 ? Color::White : Rgb(0x808080));
        }
    }
}

// The switches start from what the audio manager has stored as on or off. Their callbacks hold
// their own handle to it and do not depend on this menu.
void MainMenuController::BuildSettings(Node& panel) {
    const Ref<AudioManager> audio = game.audio;
    Title(panel, "SoundHeading", {.at = {0, 290}, .text = "Sound", .fontSize = 56});
    // Both switches must be in here before BindSoundToggles is called, which ties them to the
    // audio manager.
    SoundToggles toggles;
    toggles.music.Add(
        Switch(panel, "Music", {.at = {0, 180}, .size = {720, 84}, .text = "Music", .on = audio->MusicEnabled()}));
    toggles.effects.Add(Switch(panel, "Effects",
                               {.at = {0, 80}, .size = {720, 84}, .text = "Sound effects", .on = audio->SfxEnabled()}));
    // The effects switch clicks as the effects go off, or once they are back.
    BindSoundToggles(toggles, {.click = [audio] { audio->PlayButtonClick(); },
                               .effectsClickOnceOn = true,
                               .onMusic = [audio](bool on) { audio->SwitchMusic(on); },
                               .onEffects = [audio](bool on) { audio->SwitchSFX(on); }});
    Title(panel, "SpeedHeading", {.at = {0, -80}, .text = "Draw speed", .fontSize = 56});
    SpeedButtons(panel, game, {0, -200});
}

} // namespace Platform::Games::KN_MUVO
