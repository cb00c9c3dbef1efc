#include "kit/presenter_slot/Scene.h"

#include "kit/slot_client/InfoPage.h"
#include "kit/slot_client/JackpotFloat.h"

namespace Kit::Presenter {

Slot::ClientOptions StandardClient(std::vector<Cue> cues) {
    Slot::ClientOptions options{
        .session = StandardSession(),
        .audio = Slot::StandardAudio(std::move(cues)),
        .layout = {.portraitBoard = {.at = {0, -70}, .scale = 0.8f}},
        // The count of lines stands on the rules page alone (`Paytable::ShowLineCount`).
        .ui = {.showsLineCount = false, .readsFullscreen = true},
        .popups = {.disconnected = "Game disconnected due to network error. Please relaunch the game."},
        .card = {.xSpacing = 280, .autoCloseDuration = 1.5f, .size = {340, 240}}};
    options.orientation.invalidFormatWarning = "Tovrin: Invalid format received in SwitchDisplay";
    options.audio.switchOnOnlyAtOne = true;
    // The music and effects switches are only read at the start: the sliders set the levels alone, and show them,
    // also while a switch that another game kept off silences one.
    options.audio.levelTurnsSwitchOn = false;
    options.ui.slidersShowLevels = true;
    // A tap on a symbol clicks as a button does, at every tap: while the reels turn too.
    options.ui.sounds.symbolTap = "button";
    options.ui.sounds.symbolTapAtEveryTap = true;
    // Every sound rises over a moment, but the reel's thud, and the base game's music and a feature's pass into each
    // other over a second; the sounds of the game and of its controls are those of its audio manager.
    AudioManager::Tune(options);
    return options;
}

std::string JackpotAmount(const std::string& value) {
    std::string text = Trim(value);
    if (text.empty()) return "$0.00";
    if (text.starts_with('$')) text = Trim(std::string_view(text).substr(1));
    std::erase(text, ',');
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    if (const std::optional<double> number = ParseDouble(whole)) whole = FormatNumber(*number, "#,##0");
    const std::string amount = "$" + whole + (point == std::string::npos ? "" : text.substr(point));
    std::string shown;
    for (const char character : amount)
        if (std::isdigit(static_cast<unsigned char>(character)) || character == '$' || character == ',' ||
            character == '.')
            shown += character;
    return shown;
}

void DrawJackpotsInGlyphs(const Slot::Client& client, std::string_view sheetName) {
    const auto sheet = Assets::GetGlyphSheet(sheetName);
    if (!sheet) return;
    const Slot::Hud& hud = client.ui->hud;
    for (const Twin<Label>* tier :
         {&hud.grandJackpotText, &hud.majorJackpotText, &hud.minorJackpotText, &hud.miniJackpotText})
        for (const Ref<Label>& label : *tier) {
            label->SetGlyphSheet(sheet);
            label->SetText(ToSpriteText(JackpotAmount(""), sheet->characters));
        }
}

StripOptions StandardReelLook() {
    // A column falls from its rest at once, with no lift first. A quick or stopped spin lands every column in one
    // frame. A column's landing drops in past its rest and settles back over 0.665 s whatever the speed, a quick one's
    // too.
    return {.fillerCount = 9,
            .anticipationUpDistance = 0,
            .anticipationUpDuration = 0,
            .reelStopStagger = 0.6f,
            .stopOvershootDuration = 0.45f,
            .stopSettleDuration = 0.215f,
            .quickStopStagger = 0,
            .quickStopOvershoot = 50,
            .quickStopDuration = 0.665f,
            .turboStopStagger = 0.2f,
            .wins = {.amountCell = AmountCell::First}};
}

BackgroundSwitch::BackgroundSwitch(Image& freeBackdrop) : freeBackdrop(freeBackdrop) {}

Tween BackgroundSwitch::SwitchBackground(bool freeSpin) {
    isFreeSpinBackground = freeSpin;
    Image& backdrop = *freeBackdrop;
    Tweens::KillInside(backdrop.GetNode());
    if (freeSpin && !backdrop.GetNode().IsActiveSelf()) {
        backdrop.SetAlpha(0);
        backdrop.GetNode().SetActive(true);
    }
    return Tweens::Fade(backdrop, freeSpin ? 1 : 0, backgroundFadeDuration)
        .SetEase(Ease::InOutQuad)
        .OnComplete([this, freeSpin] { ApplyBackgroundVisibility(freeSpin); });
}

void BackgroundSwitch::ApplyBackgroundVisibility(bool freeSpin) {
    isFreeSpinBackground = freeSpin;
    Tweens::KillInside(freeBackdrop->GetNode());
    freeBackdrop->SetAlpha(1);
    freeBackdrop->GetNode().SetActive(freeSpin);
}

Stage BuildStage(Node& root, const Slot::ClientOptions& options) {
    Stage stage{.client = Slot::BuildClient(root, options)};
    const Slot::Client& client = stage.client;
    Slot::StandardGuide(*client.guide);
    Image& freeBackdrop = Picture(*client.scenery, "FreeBackdrop",
                                  {.anchor = Anchor::Fill, .sprite = "backdrop-free", .fit = Fit::Cover});
    freeBackdrop.GetNode().SetActive(false);
    stage.freeBackdrop = freeBackdrop;
    stage.background = root.Add<BackgroundSwitch>(freeBackdrop);
    // Upright, the free games stand on their backdrop's upright painting, as the base game does on its own; a game's
    // pictures at the landscape one's edges take it back when the window is wide again.
    client.layout->onChanged.Add(stage.background.Get(), [picture = Ref(freeBackdrop)](LayoutKind kind) {
        picture->SetSprite(kind == LayoutKind::Portrait ? "backdrop-free-portrait" : "backdrop-free");
    });
    Picture(*client.board, "Frame", {.size = {1320, 788}, .sprite = "frame"});
    root.Add<Slot::JackpotFloat>(client, Slot::FloatOptions{.followsLayoutKind = true});
    return stage;
}

} // namespace Kit::Presenter
