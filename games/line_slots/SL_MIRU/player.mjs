import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

/** The celebrations, pictured once their amount has grown to its size and counted up to the win. */
const celebrations = ["BonusWin", "JackpotWin"];

export default {
  ...lineSlotPlayer,
  prompts: ["PickJackpot/Pinata2", "LowBalancePopup/Ok"],
  async assist(game) {
    for (const name of celebrations) {
      if (!(await game.visible(name))) continue;
      const amount = await game.node(`${name}/Amount`);
      const seen = game.celebration;
      game.celebration = { name, text: amount.text, pictured: seen?.name === name && seen.pictured };
      // Once for each celebration, as its count has come to rest: the pictures of a round are of its last.
      if (amount.scale.x < 0.99 || amount.text === "0.000" || seen?.name !== name) return;
      if (seen.pictured || seen.text !== amount.text) return;
      game.celebration.pictured = true;
      return game.atHeight();
    }
    game.celebration = undefined;
  },
  soak: { ...lineSlotPlayer.soak, speed: [] },
};
