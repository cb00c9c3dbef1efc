import { freeSpinsInPlay, gamblingRound, lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

export default {
  ...lineSlotPlayer,
  // A gamble's outcome is played on red at the colour table, and pictured as the card shows. The table's collect
  // leaves the balance as it stood until the next spin.
  playRound: gamblingRound({
    table: "ColourGamble/GambleGame/Table",
    pick: "Colours/RedBtn",
    collect: "Collect",
    settles: false,
  }),
  // Free spins are pictured in play, once a spin of the run has landed, with the book of the award closed.
  assist: pictureFeatures({ "free spins": [freeSpinsInPlay({ covers: ["FreeSpinBook"] }), 2.5] }),
};
