import { lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

const tabs = ["RULES", "PAYLINES", "PAYTABLE", "BONUS", "JACKPOT"];
const buttons = ["Rules_Button", "Paylines_Button", "Paytable_Button", "Bonus_Button", "Jackpot_Button"];

async function paytable(game, shot) {
  await game.tapThrough("PaytableEntry_Button");
  for (const [index, name] of tabs.entries()) {
    await game.tapThrough(`Tabs/${buttons[index]}`);
    await shot(`paytable: ${name.toLowerCase()}`);
  }
  await game.tapThrough("PaytablePopup/Close");
}

export default {
  ...lineSlotPlayer,
  prompts: ["LeverBonus/Lever", "FeatureEndBtn", "LowBalancePopup/Ok"],
  soak: { ...lineSlotPlayer.soak, startAutoPlay: (game) => game.hold("Spin", 2) },
  panels: { paytable },
  // Free spins are pictured a few spins in, once the popup that announces them has gone and the bet is put away.
  assist: pictureFeatures({
    "free spins": [
      async (game) =>
        (await game.visible("Spin")) &&
        !(await game.visible("PaytableEntry_Button")) &&
        !(await game.visible("FreeSpinPopup")) &&
        !(await game.visible("WinPopup")),
      2.5,
    ],
  }),
};
