import { freeSpinsInPlay, lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

async function paytable(game, shot) {
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  for (const page of [1, 2, 0]) {
    await game.tapThrough(`Dot${page}`);
    await shot(`page ${page + 1}`);
  }
  await game.tapThrough("PaytablePopup/Close", "MenuClose");
}

export default {
  ...lineSlotPlayer,
  panels: { ...lineSlotPlayer.panels, paytable },
  // The free spins that a wheel awards are pictured in play, once a spin of the run has landed.
  assist: pictureFeatures({ "free spins": [freeSpinsInPlay(), 2.5] }),
};
