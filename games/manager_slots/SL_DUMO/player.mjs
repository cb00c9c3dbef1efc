// How a player plays Midnight Cantina Cash.

export async function startAutoPlay(game, option = 5) {
  await game.hold("Spin", 1.2);
  await game.step(0.2);
  await game.tap(`AutoplayPanel/Option${option}`);
  await game.tap("AutoplayStart");
}

export default {
  balance: "Balance",
  playRound: (game) => game.tap("Spin"),
  isAtRest: (game) => game.member("SlotManager", "IsAtRest"),
  // The feature popups and the bonus's respins wait for the player.
  prompts: ["FeatureStart", "FeatureSpin"],
  quitWhenLost: "DisconnectPopup/Ok",
  soak: {
    startAutoPlay: (game) => startAutoPlay(game, 5),
    autoPlayRounds: 10,
    stopAutoPlay: "AutoStop",
    stop: ["Stop", "SlotArea"],
    speed: ["Turbo"],
    bet: ["BetPlus", "BetMinus"],
  },
  panels: {
    settings: { open: "Settings", close: "SettingsClose" },
    paytable: { open: "Info", close: "InfoBack" },
    autoplay: { open: ["AutoSpin"], close: ["AutoplayClose"] },
  },
};
