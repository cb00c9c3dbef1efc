import { lineSlotPlayer, sentTexts } from "../../../kit/line_slot/player.mjs";

/**
 * The moments that picture a feature, each once a round and in this order: a slot flying off a level or multiplier
 * wheel of the base game, the "+n" over the purple row, a win of a blue run, the blue joker wheel as it comes to
 * rest, and a plain win's popup at its fullest.
 */
const moments = {
  async wheel(game) {
    return (await game.visible("Movement")) && !(await game.visible("FreeSpinsUI"));
  },
  async flight(game) {
    return (await game.visible("FreeSpinsAdded")) && (await game.node("FreeSpinsAdded")).alpha > 0.95;
  },
  async run(game) {
    if (!(await game.visible("FreeSpinsUI")) || !(await game.visible("SlotWinnings"))) return false;
    return (await game.node("SlotWinnings")).alpha > 0.95;
  },
  async jokers(game) {
    return (await game.visible("JokerUI")) && !(await game.visible("JokerStart"));
  },
  // Once its card has grown past its size, before it throbs down.
  popup: async (game) => (await game.visible("WinPopup")) && (await game.node("WinPopup/Card")).scale.x > 1.15,
};
const pictured = new Set();

export default {
  ...lineSlotPlayer,
  // The controls come back as a run ends, under its popup and while its credit counts for 1.5 s.
  isAtRest: async (game) => (await lineSlotPlayer.isAtRest(game)) && !(await game.visible("WinPopup")),
  restsFor: 1.5,
  // A purple run plays up to ten spins and their wheels from the trigger's lists, for minutes, with no request.
  soak: { ...lineSlotPlayer.soak, bet: ["BetPlus", "BetMinus"], longestRound: 400 },
  /** The features are pictured at their moments; the popup only in a round that has no feature of its own. */
  async assist(game) {
    const round = sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
    if (pictured.has(round)) return;
    for (const [name, reached] of Object.entries(moments)) {
      if (name === "popup" && (await game.visible("FreeSpinsUI"))) continue;
      if (!(await reached(game))) continue;
      pictured.add(round);
      // The joker wheel is pictured once it has turned.
      if (name === "jokers") await game.step(7.5);
      return game.atHeight();
    }
  },
};
