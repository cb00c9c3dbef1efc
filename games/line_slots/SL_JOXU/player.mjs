import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

async function paytable(game, shot) {
  await game.tapThrough("Info_button");
  await shot("paytable: pays");
  await game.tapThrough("PaytablePopup/Next");
  await shot("paytable: specials");
  await game.tapThrough("PaytablePopup/Close");
}

export default {
  ...lineSlotPlayer,
  prompts: ["TrashCash/Lid", "SkipFreeSpinComplete_Button", "LowBalancePopup/Ok"],
  panels: {
    paytable,
    settings: { open: ["Settings_Button"], close: ["SettingsPopup/Close"] },
  },
};
