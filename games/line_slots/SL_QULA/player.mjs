import { fromButton, lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

/** The opacity of a colour written "#rrggbbaa". */
const alphaOf = (color) => parseInt(color.slice(7, 9), 16) / 255;

export default {
  ...lineSlotPlayer,
  soak: {
    ...lineSlotPlayer.soak,
    speed: ["SpeedNormal", "SpeedFast"],
    bet: ["BetPlus", "LinePlus", "LineMinus", "MaxBet"],
  },
  // No sliding menu: a button of its own opens each.
  panels: {
    ...lineSlotPlayer.panels,
    settings: fromButton("Settings_Button", "SettingsPopup"),
    /** The pays, then the page of rules. */
    async paytable(game, shot) {
      const { open, close } = fromButton("Paytable_Button", "PaytablePopup");
      await game.tapThrough(...open);
      await shot();
      await game.tap("PaytablePopup/Next");
      await shot("rules");
      await game.tapThrough(...close);
    },
  },
  /**
   * A big win is pictured as its burst fades over the tier's title and the colour overlay comes up, which lasts a
   * moment only; the flare as a reel turns wild.
   */
  async assist(game) {
    const opening = await game.node("BigWinStart");
    if (opening.frame >= 14 && alphaOf(opening.color) > 0.5) return game.atHeight();
    if (await game.visible("Rainbow2")) return game.atHeight();
  },
};
