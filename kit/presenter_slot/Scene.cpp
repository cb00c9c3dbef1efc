#include "kit/presenter_slot/Scene.h"

#include "kit/slot_client/InfoPage.h"

namespace Kit::Presenter {

Slot::ClientOptions StandardClient(std::vector<Cue> cues) {
    Slot::ClientOptions options{
        .session = StandardSession(),
        .audio = Slot::StandardAudio(std::move(cues)),
        .layout = {.portraitBoard = {.at = {0, -70}, .scale = 0.8f}},
        .ui = {.usesSpaceKey = false, .readsFullscreen = true},
        .popups = {.disconnected = "Game disconnected due to network error. Please relaunch the game."},
        .card = {.xSpacing = 280, .autoCloseDuration = 1.5f, .size = {340, 240}}};
    options.audio.switchOnOnlyAtOne = true;
    // Every sound rises over a moment, but the reel's thud, and the base game's music and a feature's pass into each
    // other over a second; the sounds of the game and of its controls are those of its audio manager.
    AudioManager::Tune(options);
    return options;
}

StripOptions StandardReelLook() {
    return {
        .fillerCount = 9, .reelStopStagger = 0.6f, .turboStopStagger = 0.2f, .wins = {.amountCell = AmountCell::First}};
}

JackpotFloat::JackpotFloat(const Slot::Client& client) : client(client) {
    client.layout->onChanged.Add(this, [this](LayoutKind) { Apply(); });
}

void JackpotFloat::Start() { Apply(); }

void JackpotFloat::Stop() {
    for (const auto& [box, at] : resting) {
        Tweens::Kill(*box);
        box->SetPosition(at);
    }
}

void JackpotFloat::Apply() {
    Stop();
    if (!client.layout->IsPortrait()) return;
    int index = 0;
    for (const Ref<Button>& button : client.ui->hud.jackpotButtons) {
        Node& box = button->GetNode();
        if (!box.IsActive()) continue;
        auto known = std::ranges::find(resting, &box, [](const auto& entry) { return entry.first.Get(); });
        if (known == resting.end()) known = resting.insert(resting.end(), {Ref(box), box.Position()});
        Tweens::MoveY(box, known->second.y + jackpotLevitateHeight, jackpotLevitateDuration)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::endless, Loop::Yoyo)
            .SetDelay(jackpotStaggerDelay * float(index++));
    }
}

Stage BuildStage(Node& root, const Slot::ClientOptions& options) {
    Stage stage{.client = Slot::BuildClient(root, options)};
    const Slot::Client& client = stage.client;
    Slot::StandardGuide(*client.guide);
    Node& lines = *client.ui->hud.totalLineCountText->GetNode().Parent();
    Title(lines, "Caption",
          {.at = {0, -34}, .size = {180, 32}, .text = "LINES", .fontSize = 26, .color = Color::White});
    Image& freeBackdrop = Picture(*client.scenery, "FreeBackdrop",
                                  {.anchor = Anchor::Fill, .sprite = "backdrop-free", .fit = Fit::Cover});
    freeBackdrop.GetNode().SetActive(false);
    stage.freeBackdrop = freeBackdrop;
    Picture(*client.board, "Frame", {.size = {1320, 788}, .sprite = "frame"});
    root.Add<JackpotFloat>(client);
    return stage;
}

} // namespace Kit::Presenter
