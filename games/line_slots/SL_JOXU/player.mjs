import { freeSpinsInPlay, fromButton, lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

async function paytable(game, shot) {
  await game.tapThrough("Info_button");
  await shot("paytable: pays");
  await game.tapThrough("PaytablePopup/Next");
  await shot("paytable: specials");
  await game.tapThrough("PaytablePopup/Close");
}

/** The vault's free spins in play, once a spin of the run has landed, and the bins once a prize and its multiplier show. */
const moments = {
  "free spins": [freeSpinsInPlay({ board: "FreeSpinKTR", covers: ["FreeSpinCompletePopup", "MainPopup"] }), 2.5],
  bins: [async (game) => (await game.visible("TrashCash/Multiplier")) && !(await game.visible("BonusWinPopup")), 0.5],
};

export default {
  ...lineSlotPlayer,
  assist: pictureFeatures(moments),
  prompts: ["TrashCash/Lid", "SkipFreeSpinComplete_Button", "LowBalancePopup/Ok"],
  panels: {
    paytable,
    settings: fromButton("Settings_Button", "SettingsPopup"),
  },
};
