#include "kit/buffer_reels/BufferRowGame.h"

#include "kit/buffer_reels/BigWinPopup.h"
#include "kit/buffer_reels/BoardGrid.h"
#include "kit/session/HostFocus.h"
#include "kit/slot_client/InfoPage.h"

namespace Kit {

SessionOptions BufferRowSession(std::string_view tag) {
    SessionOptions session = Slot::StandardSession();
    session.keepsEmptyNameSpace = true;
    // A hand-off record without a namespace hands on an empty one: the root namespace.
    session.recordLacksNameSpaceAsEmpty = true;
    session.connectTimeout = 3;
    session.entering = Entering::EveryInit;
    session.exitWait = 0;
    session.heartbeat.startsWithInit = true;
    session.heartbeat.warnAtMiss = 1;
    // The window's focus and pause reach the interface, which silences or sounds the game before it tells the session.
    session.background.source = FocusSource::ApplicationViaGame;
    // The close for background time is skipped only on the way out: focus back after the limit shows the
    // disconnection popup again, also where it has already shown while away.
    session.background.toldAgain = true;
    session.log.backgroundTimeout = fmt::format("[{}] Background timeout: closing connection.", tag);
    session.log.missingAuth = fmt::format("[{}] Missing platform authentication.", tag);
    session.log.invalidAuth = fmt::format("[{}] Invalid authentication payload: {{0}}", tag);
    session.log.refusedHandOff = Log::Level::Warning;
    return session;
}

SessionOptions BufferRowLineSession(std::string backgroundTimeout) {
    SessionOptions session = Slot::StandardSession();
    session.checksHandOff = false;
    session.repeatedHandOff = RepeatedHandOff::SameLink;
    session.connectTimeout = 3;
    session.entering = Entering::EveryInit;
    session.exitWait = 0.5;
    session.exitClock = TimeBase::Real;
    session.heartbeat.startsWithInit = true;
    session.heartbeat.warnAtMiss = 1;
    session.log.authReceived = "[SocketIO] Auth received";
    session.log.newHandOff = renewedLinkLine;
    session.log.backgroundTimeout = std::move(backgroundTimeout);
    return session;
}

Slot::InterfaceSounds BufferRowSounds() {
    Slot::InterfaceSounds sounds;
    sounds.spin = {};
    sounds.stop = "spin-button";
    // The sound panel opens with the button's click, the rules and the guide silently; each closes as a popup.
    sounds.soundPanelOpen = sounds.button;
    sounds.pageOpen = {};
    sounds.pageClose = sounds.popup;
    return sounds;
}

Slot::ClientOptions BufferRowClientOptions(std::string_view tag) {
    return {.session = BufferRowSession(tag),
            // An empty size changes nothing, and leaves one still waiting to come; a size applied is not logged.
            .orientation = {.modeLog = "",
                            .invalidFormatWarning = "[OrientationChange] Invalid dimensions: {}",
                            .emptyTextKeepsPending = true},
            .ui = {.formatAmount = [](double amount) { return FormatNumber(amount, "0.00"); },
                   .linesCaption = "WAYS",
                   .captionsLineCount = true,
                   .soundPanelPeak = 1.5f,
                   .sounds = BufferRowSounds()},
            .popups = {.disconnected = "Game disconnected due to network error. Please relaunch the game."}};
}

Slot::Client BuildBufferRowClient(Node& root, const Slot::ClientOptions& options) {
    const Slot::Client client = Slot::BuildClient(root, options);
    if (options.session.background.source == FocusSource::ApplicationViaGame) FocusThrough(*client.session, *client.ui);
    Slot::StandardGuide(*client.guide);
    return client;
}

Slot::RoundOptions BufferRowRules(double bigWinThreshold) {
    return {.stake = Slot::Stake::BetTimesDivisor,
            .quickSpinCycleDuration = 0.1f,
            .readsSpeedOnce = true,
            .winNeedsLines = true,
            .ratioBase = Slot::RatioBase::Stake,
            .WinThreshold = bigWinThreshold,
            .bigWinDelay = 1.5f,
            .bigWinCue = "",
            .autoPlayCounted = Slot::CountedAt::End,
            .firstFreeSpinDelay = 0,
            .nextFreeSpinDelay = 0,
            .clearsWinAfterFreeSpins = false};
}

BufferRowGameManager::BufferRowGameManager(const Slot::Client& client, BufferReels& reels, Slot::WinPopup& winPopup,
                                           Slot::RoundOptions options)
    : Slot::GameManager(client, reels, winPopup, std::move(options)) {
    reels.HoldWalkFor([this] { return winCelebration.WaitForCelebration(); });
    if (BigWinPopup* shown = dynamic_cast<BigWinPopup*>(&winPopup))
        reels.HideFiguresWhile([popup = Ref<BigWinPopup>(*shown)] { return popup && popup->IsSpecialWinActive(); });
}

Matrix BufferRowGameManager::StartMatrix() const {
    return GenerateRandomMatrix(gameConfig, int(gameConfig.symbols.size()), gameConfig.wildSymbolId,
                                gameConfig.scatterSymbolId);
}

void BufferRowGameManager::LockFeatureButtons(bool locked) const {
    const Slot::Hud& hud = client.ui->hud;
    for (const Twin<Button>* buttons :
         {&hud.settingsOpenButton, &hud.gameRulesOpenButton, &hud.guideOpenButton, &hud.soundPanelOpenButton})
        buttons->SetInteractable(!locked);
}

} // namespace Kit
