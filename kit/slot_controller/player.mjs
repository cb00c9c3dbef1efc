// How a player plays any game on the slot-controller template. A game's own player.mjs adds its prompts and panels.

export const controllerPlayer = {
  balance: "Balance/Value",
  playRound: (game) => game.tap("Spin"),
  isAtRest: async (game) => (await game.member("GameManager", "IsAtRest")) && game.tappable("Spin"),
  prompts: ["StartPanel/Ok", "EndPanel/Ok"],
  soak: {
    startAutoPlay: async (game) => ((await game.visible("Auto")) ? game.tap("Auto") : game.hold("Spin", 1.6)),
    stopAutoPlay: "AutoStop",
    stop: ["Stop"],
    speed: ["TurboOn", "TurboOff"],
    bet: ["BetPlus", "BetMinus"],
  },
  panels: { paytable: { open: "Info", close: "Paytable/Close" } },
};

/**
 * Every page of the paytable; `turn(game)` goes to the next. A paytable whose pages do not wrap round, and which keeps
 * its page between openings, is brought back to its first by `back(game)` before it closes.
 */
export const pagedPaytable =
  (pages, turn, { back } = {}) =>
  async (game, shot) => {
    await game.tap("Info");
    for (let page = 0; page < pages; page++) {
      await shot(`page ${page + 1}`);
      await turn(game);
      await game.step(0.5);
    }
    for (let page = 1; back && page < pages; page++) {
      await back(game);
      await game.step(0.5);
    }
    await game.tap("Paytable/Close");
  };
