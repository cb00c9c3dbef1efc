const fromMenu = (button, panel) => async (game, shot) => {
  await game.tapThrough("OpenMenu");
  await game.step(0.3);
  await game.tap(button);
  await game.step(0.3);
  await shot();
  await game.tapThrough(`${panel}/Close`, "CloseMenu");
  await game.step(0.3);
};

export default {
  balance: "Balance/Value",
  async playRound(game, outcome) {
    await game.tap("Play");
    if (outcome !== "cash out") return;
    await game.tapThrough("Go", "Go", "Go");
    await game.step(1);
    await game.shot("crossing");
    await game.tapThrough("Collect");
  },
  isAtRest: (game) => game.tappable("Play"),
  prompts: ["Go"],
  // A crash is the moment the car runs over the duck; a cash-out, its prize.
  async assist(game) {
    if (await game.visible("HittingCar")) {
      await game.atHeight();
      await game.untilHidden("HittingCar");
    } else if (await game.visible("WinPopup")) {
      await game.step(0.4);
      await game.atHeight();
      await game.untilHidden("WinPopup");
    }
  },
  panels: {
    menu: { open: ["OpenMenu"], close: "CloseMenu" },
    "how to play": fromMenu("HowToPlayButton", "HowToPlay"),
    rules: fromMenu("RulesButton", "Rules"),
    "provably fair": fromMenu("FairButton", "Fair"),
    settings: fromMenu("SettingsButton", "Settings"),
    history: fromMenu("HistoryButton", "History"),
    avatars: { open: ["ChangeAvatar"], close: "Avatars/Close" },
  },
};
