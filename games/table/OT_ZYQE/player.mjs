/** The rounds in the history board, one entry each, also those scrolled out of sight. */
async function historyLength(game) {
  const count = (node) => (node.name === "Round" ? 1 : 0) + node.children.reduce((sum, child) => sum + count(child), 0);
  const [board] = await game.tree("History");
  return board ? count(board) : 0;
}

/** The history's length when each game's round began, until its height has been marked. */
const unmarked = new WeakMap();

export default {
  balance: "Balance/Value",
  async playRound(game) {
    unmarked.set(game, await historyLength(game));
    if (await game.visible("RebetDeal")) return game.tap("RebetDeal");
    if (!(await game.visible("Deal"))) await game.tapThrough("Chip25", "PlayerBet", "Chip5", "BankerBet", "TieBet");
    await game.tap("Deal");
  },
  // Both hands lie open, the round is in the history and the chips of the winning bets are paid out.
  async assist(game) {
    if (!unmarked.has(game) || (await historyLength(game)) <= unmarked.get(game)) return;
    unmarked.delete(game);
    await game.step(1.2);
    await game.atHeight();
  },
  isAtRest: async (game) => (await game.node("ChipRail")).interactable && game.tappable("PlayerBet"),
  panels: {
    rules: { open: "Menu/Info", close: "InfoPopup/Close" },
    settings: { open: "Menu/Settings", close: "SettingsPopup/Close" },
  },
};
