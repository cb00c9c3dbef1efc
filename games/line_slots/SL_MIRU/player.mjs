import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

/** The celebrations, pictured once their amount has grown to its size and is counting. */
const celebrations = ["BonusWin", "JackpotWin"];

export default {
  ...lineSlotPlayer,
  prompts: ["PickJackpot/Pinata2", "LowBalancePopup/Ok"],
  async assist(game) {
    for (const name of celebrations) {
      if (!(await game.visible(name))) continue;
      const amount = await game.node(`${name}/Amount`);
      if (amount.scale.x < 0.99 || amount.text === "0.000") return;
      // Once for each celebration: the pictures of a round are of its last.
      if (game.pictured === name) return;
      game.pictured = name;
      return game.atHeight();
    }
    game.pictured = undefined;
  },
  soak: { ...lineSlotPlayer.soak, speed: [] },
};
