import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

async function paytable(game, shot) {
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  for (const page of [1, 2, 0]) {
    await game.tapThrough(`Dot${page}`);
    await shot(`page ${page + 1}`);
  }
  await game.tapThrough("PaytablePopup/Close", "MenuClose");
}

export default { ...lineSlotPlayer, panels: { ...lineSlotPlayer.panels, paytable } };
