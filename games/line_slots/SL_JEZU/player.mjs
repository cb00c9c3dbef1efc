import { assert } from "../../../tests/support/game.mjs";
import { freeSpinsInPlay, gamblingRound, lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

// A player takes a gamble's win at once and lets the popups run out. Free spins are pictured in play, once a spin of the
// run has landed.
export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, "GamblePanel/Table/Take"],
  // A gamble's outcome is played on red, pictured as the card has turned; its take leaves the balance as it stood
  // until the next spin.
  playRound: gamblingRound({
    outcomes: ["won", "lost", "chain", "diamonds", "hearts", "spades", "clubs"].map((name) => `gamble ${name}`),
    table: "GamblePanel/Table",
    pick: "Red",
    revealed: "ResultCard",
    collect: "Take",
    settles: false,
  }),
  assist: pictureFeatures({
    "free spins": [freeSpinsInPlay({ board: "FreeSpinBar", covers: ["Awards/Backdrop"] }), 2.5],
  }),
  soak: {
    ...lineSlotPlayer.soak,
    // After a win the gamble button stands in the auto-spin button's place until the next round: a player who wants
    // autoplay spins once more first.
    async startAutoPlay(game) {
      for (let spins = 0; !(await game.tappable("AutoSpin")); spins++) {
        assert.ok(spins < 20, "the auto-spin button did not come back");
        if (await game.tappable("Spin")) await game.tap("Spin");
        await game.step(0.5);
        await game.rest();
      }
      await game.tap("AutoSpin");
    },
  },
  panels: {
    paytable: { open: ["Paytable"], close: ["PaytablePopup/Close"] },
    settings: { open: ["Settings"], close: ["SettingsClose"] },
  },
};
