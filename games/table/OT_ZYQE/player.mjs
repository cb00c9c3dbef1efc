export default {
  balance: "Balance/Value",
  async playRound(game) {
    if (await game.visible("RebetDeal")) return game.tap("RebetDeal");
    if (!(await game.visible("Deal"))) await game.tapThrough("Chip25", "PlayerBet", "Chip5", "BankerBet", "TieBet");
    await game.tap("Deal");
  },
  isAtRest: async (game) => (await game.node("ChipRail")).interactable && game.tappable("PlayerBet"),
  panels: {
    rules: { open: "Menu/Info", close: "InfoPopup/Close" },
    settings: { open: "Menu/Settings", close: "SettingsPopup/Close" },
  },
};
