/** What the player does first in a named round; after that they stand. */
const plans = {
  bust: ["Hit"],
  "hit to 21": ["Hit"],
  double: ["Double"],
  "split bust and win": ["Split", "Hit"],
  "split both lost": ["Split", "Hit", "Stand", "Hit"],
  "split doubles": ["Split", "Double", "Double"],
};

export default {
  balance: "Balance/Value",
  async playRound(game, outcome = "") {
    game.plan = [...(plans[outcome] ?? (outcome.startsWith("split") ? ["Split"] : []))];
    if (await game.visible("RebetDeal")) return game.tap("RebetDeal");
    if (!(await game.visible("Deal"))) await game.tapThrough("Chip25", "MainBet", "Chip5", "MultiplierBet");
    await game.tap("Deal");
  },
  isAtRest: async (game) => (await game.tappable("Rebet")) || game.tappable("MainBet"),
  restsFor: 0.4,
  // A round ends with its hands, their totals and the payout on the table; before then a question may cover them.
  pictureAtRest: true,
  prompts: ["ActionPopup/Yes"],
  async assist(game) {
    if (!(await game.tappable("Stand"))) return;
    await game.tap(game.plan?.shift() ?? "Stand");
  },
  /** The disconnection popup is final: while it shows, the back key does nothing. */
  async leave(game) {
    if (await game.visible("DisconnectPopup")) return game.tap("DisconnectPopup/Ok");
    await game.back();
    await game.tapThrough("QuitPopup/Yes");
  },
  panels: {
    rules: { open: "Menu/Info", close: "InfoPopup/Close" },
    settings: { open: "Menu/Settings", close: "SettingsPopup/Close" },
  },
};
