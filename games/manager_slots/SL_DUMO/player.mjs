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
  // The feature popups and the bonus's respins wait for the player; a bonus or free spins are pictured as they begin.
  async assist(game) {
    for (const prompt of ["FeatureStart", "FeatureSpin"]) {
      if (!(await game.tappable(prompt))) continue;
      if (prompt === "FeatureSpin" || (await game.visible("FeaturePopup/FreeSpinTitle"))) await game.atHeight();
      return game.tap(prompt);
    }
  },
  pictureAtRest: true,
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
