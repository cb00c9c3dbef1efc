import { setUpLines } from "../line_slot/player.mjs";

/**
 * The template's link log, for `linkLogScenario`: the set-up and its namespace, a state only when it is true, and no
 * line of a pushed balance, the background's limit or the way out.
 */
export const rowSlotLinkLog = {
  title: "a true state alone told, and no line of a pushed balance, the background's limit or the way out",
  notices: ["my state is True"],
  told: [...setUpLines, "✅ Connected to server.", "{init}"],
  untold: ["Balance Sync", "Background timeout", "Closing Socket"],
};

// How a player plays a row slot: an offer is taken out once its board stands in place and is lit.
export default {
  balance: "Balance/Value",
  playRound: (game) => game.tap("Spin"),
  isAtRest: async (game) => !(await game.member("SlotController", "IsSpinning")) && game.tappable("Spin"),
  async assist(game) {
    if (!(await game.tappable("TakeOut"))) return;
    // The frame travels to the board while the offer lights: the board is pictured once it stands still.
    let last;
    for (let look = 0; look < 30; look++) {
      const { position, scale } = await game.node("Machine");
      const now = JSON.stringify([position, scale]);
      if (now === last) break;
      last = now;
      await game.step(0.1);
    }
    await game.atHeight();
    if (await game.tappable("TakeOut")) await game.tap("TakeOut");
  },
  soak: {
    // Ten spins chosen in the settings.
    startAutoPlay: async (game) => {
      await game.tapThrough("Menu", "Settings");
      for (let step = 0; step < 10; step++) await game.tap("AutoSpinPopup/Plus");
      await game.tapThrough("AutoSpinPopup/Close", "Auto");
    },
    stopAutoPlay: "AutoStop",
    stop: ["Stop"],
    speed: ["TurboOn", "TurboOff"],
    bet: ["BetPlus", "BetMinus", "MaxBet"],
  },
  panels: {
    // The menu stays open under them.
    rules: { open: ["Menu", "Rules"], close: ["RulesPopup/Close", "ClickBlocker"] },
    sound: { open: ["Menu", "SoundSettings"], close: ["SoundPanel/Close", "ClickBlocker"] },
    "auto spin": { open: ["Menu", "Settings"], close: "AutoSpinPopup/Close" },
    "bet window": { open: ["Menu", "BetSettings"], close: "ClickBlocker" },
  },
};

/**
 * Asserts that the bonus board, which waits above the reels, stays out of sight at rest in every window given, from the
 * usual landscape one to a square, which turns the layout. Ends on the first window.
 */
export async function checkBonusBoardOutOfSight(game, { assert, windows }) {
  for (const [width, height] of windows) {
    await game.resize(width, height);
    await game.step(1);
    // Upright windows turn the layout: the board then waits beside the window, not above it.
    const { x, y, width: across, height: down } = (await game.node("BonusBoard/Plate")).box;
    const outside = x >= width || x + across <= 0 || y >= height || y + down <= 0;
    assert.ok(outside, `the bonus board shows at ${JSON.stringify({ x, y })} in a ${width}x${height} window`);
  }
  await game.resize(...windows[0]);
  await game.step(1);
}
