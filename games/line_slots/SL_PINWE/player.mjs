import { lineSlotPlayer, pictureFeatures } from "../../../kit/line_slot/player.mjs";

const tabs = ["RULES", "PAYLINES", "PAYTABLE", "BONUS", "JACKPOT"];
const buttons = ["Rules_Button", "Paylines_Button", "Paytable_Button", "Bonus_Button", "Jackpot_Button"];

const lever = "LeverBonus/Lever";

/** Steps until `holds`, for at most `seconds`; false if the round came to rest or the time ran out first. */
async function stepUntil(game, holds, seconds = 15) {
  for (const end = game.time + seconds; game.time < end;) {
    if (await holds()) return true;
    await game.step(0.1);
    if (await game.player.isAtRest(game)) return false;
  }
  return false;
}

/**
 * The lever bonus is pictured where a player looks at it: the lever ready for its first pull, or the prize that the
 * first pull lit, with the lever ready again. The rest of the bonus plays through the prompts.
 */
const leverPictures = {
  "lever bonus": (game) => stepUntil(game, () => game.tappable(lever)),
  "lever hits": async (game) => {
    if (!(await stepUntil(game, () => game.tappable(lever)))) return false;
    await game.tap(lever);
    return stepUntil(game, () => game.tappable(lever));
  },
};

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
  async playRound(game, outcome) {
    await game.tap("Spin");
    if (await leverPictures[outcome]?.(game)) await game.atHeight();
  },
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
