import { fromMenu, lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

async function paytable(game, shot) {
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await shot("paytable: fruits");
  await game.tapThrough("PaytablePopup/Next");
  await shot("paytable: more fruits");
  await game.tapThrough("PaytablePopup/Next");
  await shot("paytable: specials");
  await game.tapThrough("PaytablePopup/Close", "MenuClose");
}

export default {
  ...lineSlotPlayer,
  prompts: ["LowBalancePopup/Ok"],
  panels: {
    paytable,
    rules: fromMenu("Rules", "RulesPopup"),
    settings: fromMenu("Settings", "SettingsPopup"),
  },
};
