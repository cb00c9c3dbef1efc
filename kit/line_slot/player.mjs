// How a player plays any line slot, and what its scenarios look at.
import assert from "node:assert/strict";

export const fromMenu = (item, popup) => ({
  open: ["MenuOpen", `Menu/${item}`],
  close: [`${popup}/Close`, "MenuClose"],
});

export const lineSlotPlayer = {
  balance: "Balance/Value",
  decimals: 3,
  prompts: ["WheelSpin", "LowBalancePopup/Ok"],
  playRound: (game) => game.tap("Spin"),
  isAtRest: (game) => game.member("SlotBehaviour", "IsAtRest"),
  soak: {
    startAutoPlay: async (game) => ((await game.visible("AutoSpin")) ? game.tap("AutoSpin") : game.hold("Spin", 2.2)),
    stopAutoPlay: "AutoSpinStop",
    stop: ["Stop"],
    speed: ["Turbo"],
    bet: ["BetPlus", "BetMinus", "MaxBet"],
  },
  panels: { paytable: fromMenu("Paytable", "PaytablePopup"), settings: fromMenu("Settings", "SettingsPopup") },
};

/** Starts a round with that outcome, and returns at once. */
export async function spin(game, outcome, rig) {
  game.server.force(outcome, rig);
  await game.tap("Spin");
}

/** The cells that show as part of a win, as "row,reel". */
export async function litCells(game, { rows = 3, reels = 5, inside = "Window" } = {}) {
  const lit = [];
  for (let reel = 0; reel < reels; reel++) {
    for (let row = 0; row < rows; row++) {
      if (await game.visible(`${inside}/Reel${reel}/Cell${row}/WinBox`)) lit.push(`${row},${reel}`);
    }
  }
  return lit;
}

/** The request texts that the client has sent. */
export const sentTexts = (game) =>
  game.log.filter(({ text }) => text.startsWith("JSON data sent: ")).map(({ text }) => text.slice(16));

export const near = (actual, expected, slack = 0.07) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);

export const timeToShow = (game, selector) => game.timeUntil(() => game.visible(selector));
export const timeToHide = (game, selector) => game.timeUntil(async () => !(await game.visible(selector)));

/** The symbol ids in the top row. */
export async function topRow(game, reels = 5) {
  const ids = [];
  for (let reel = 0; reel < reels; reel++) ids.push((await game.node(`Window/Reel${reel}/Cell0/Symbol`)).sprite);
  return ids;
}

/** The clips that the game started while `play` ran, in order. */
export async function clipsOf(game, play) {
  const before = game.sounds.length;
  await play();
  return game.sounds.slice(before).map(({ clip }) => clip);
}

/** The text of the wheel's slice that stands under the pointer. */
export async function sliceAtPointer(game, slices) {
  const { rotation } = await game.node("BonusPanel/Wheel");
  const slice = ((Math.round(rotation / (360 / slices)) % slices) + slices) % slices;
  return { slice, text: await game.text(`BonusPanel/Slice${slice}/Prize`) };
}
