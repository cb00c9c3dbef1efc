// How a player plays a classic slot: as a slot client, whose controls have the same names. A game's own player.mjs
// adds its prompts.

import assert from "node:assert/strict";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT } from "../../tests/support/Client.mjs";
import { pictureFreeGameWins, slotClientPlayer } from "../slot_client/player.mjs";

export {
  checkHandOffAndSpinLog,
  checkUnloggedLosses,
  renewedLinkLine,
  openAutoPlay,
  pictureFreeGameWins,
  spinRequestLines,
  startAutoPlay,
} from "../slot_client/player.mjs";

export const classicPlayer = { ...slotClientPlayer, isAtRest: (game) => game.member("GameManager", "IsAtRest") };

/** How many reel stops have sounded so far. */
export const reelStops = (game) => game.sounds.filter(({ clip }) => clip === "stop").length;

/** The seconds from now until each of the next `count` reel stops, each awaited for `within` seconds at most. */
export async function stopTimes(game, count, { within = 30 } = {}) {
  const start = game.time;
  const times = [];
  for (let index = 0; index < count; index++) {
    const earlier = reelStops(game);
    await game.timeUntil(() => reelStops(game) > earlier, { every: 0, within });
    times.push(game.time - start);
  }
  return times;
}

/**
 * For a game with the free games panels: the free games wait for START on their panel, and their end for TAKE (on the
 * end, or apart from it over a game's take stage), unless a popup lies over them; they are pictured at their wins, with
 * the running panel beside the reels.
 */
export function freeGamesPanelsAssist() {
  const picture = pictureFreeGameWins(
    async (game) => (await game.visible("FreeGames/Mid")) && !(await game.visible("FreeGames/Mid/StartButton")),
  );
  return async (game) => {
    await picture(game);
    for (const button of ["FreeGames/Mid/StartButton", "FreeGames/End/TakeButton", "FreeGamesTake/TakeButton"])
      if (await game.tappable(button)) await game.tap(button);
  };
}

/**
 * How the portrait jackpot plates float from now on: the height they reach, the seconds from a top to the next bottom,
 * and the seconds by which each plate's first top follows the one before.
 */
export async function jackpotFloat(game, { seconds = 6, every = 0.05 } = {}) {
  const tiers = ["grand", "major", "minor", "mini"];
  const heights = tiers.map(() => []);
  for (let time = 0; time <= seconds; time += every) {
    for (const [index, tier] of tiers.entries())
      heights[index].push((await game.node(`PortraitPanel/Jackpots/${tier}Spot/${tier}`)).position.y);
    await game.step(every);
  }
  const height = Math.max(...heights.flat());
  const turn = (ys, from, sign) =>
    ys.findIndex(
      (y, at) =>
        at > from &&
        at + 1 < ys.length &&
        sign * (y - ys[at - 1]) >= 0 &&
        sign * (y - ys[at + 1]) >= 0 &&
        (sign < 0 || y > height / 2),
    );
  const tops = heights.map((ys) => turn(ys, 0, 1));
  const bottom = turn(heights[0], tops[0], -1);
  const round = (value, step) => Number((Math.round(value / step) * step).toFixed(2));
  return {
    height: round(height, 0.5),
    fall: round((bottom - tops[0]) * every, 0.1),
    stagger: round(((tops.at(-1) - tops[0]) * every) / (tiers.length - 1), 0.05),
  };
}

/**
 * The portrait grand plate's height every 0.05 s for `seconds`, the window given each `{ at, size }` of `windows` on the
 * way (`at` in seconds from the start), and the largest step between two samples that follow each other: a float that
 * goes on moves a little at a time, one that starts again from rest drops at once.
 */
export async function plateHeights(game, seconds, windows = []) {
  const every = 0.05;
  const heights = [];
  const waiting = [...windows];
  for (let time = 0; time < seconds - 1e-6; time += every) {
    while (waiting.length > 0 && waiting[0].at <= time + 1e-6) await game.resize(...waiting.shift().size);
    heights.push((await game.node("PortraitPanel/Jackpots/grandSpot/grand")).position.y);
    await game.step(every);
  }
  const jump = Math.max(0, ...heights.slice(1).map((height, index) => Math.abs(height - heights[index])));
  return { heights, highest: Math.max(...heights), jump };
}

/**
 * The portrait plates float from the start, in the wide window too, up to `height`, and go on through the turn into an
 * upright window and a resize within it.
 */
export async function checkPlatesFloatThroughTurn(game, height) {
  const { heights, highest, jump } = await plateHeights(game, 5, [
    { at: 4, size: PORTRAIT },
    { at: 4.5, size: [PORTRAIT[0], PORTRAIT[1] - 120] },
  ]);
  assert.ok(Math.abs(highest - height) < 0.5, `they reach ${highest} in the wide window`);
  assert.ok(jump < 1, `the float dropped by ${jump}: ${heights}`);
}

/** The sound panel's scale as it closes, to 0.05: 0.1 s after the press, and the most it reaches after that. */
export async function soundPanelClosing(game) {
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  const scale = async () => (await game.node("SoundPanel/Card")).scale.x;
  await game.tap("SoundPanel/Card/Close");
  await game.step(0.1);
  const swell = await scale();
  let most = swell;
  while (await game.visible("SoundPanel")) {
    most = Math.max(most, await scale());
    await game.frames(1);
  }
  const round = (scale) => Number((Math.round(scale * 20) / 20).toFixed(2));
  return { swell: round(swell), most: round(most) };
}

/** The clips heard as the rules and the guide open from the settings, and as each closes by its back button. */
export async function pageSounds(game) {
  const heard = {};
  for (const [page, item] of [
    ["RulesPanel", "SettingsPanel/Rules"],
    ["GuidePanel", "SettingsPanel/Guide"],
  ]) {
    await game.tap("SettingsOpen");
    await game.step(0.5);
    const before = game.sounds.length;
    await game.tap(item);
    await game.untilVisible(page, { within: 1 });
    const opening = game.sounds.slice(before).map(({ clip }) => clip);
    await game.tap(`${page}/Back`);
    heard[page] = { opening, closing: game.sounds.slice(before + opening.length).map(({ clip }) => clip) };
  }
  return heard;
}

/**
 * The parts of the rules page that run past the sides of their rows in the upright window: each of `rows`, with its
 * visible `parts` (`Row/Part`), as "Row/Part". The page stays open.
 */
export async function rulesPartsOutsideTheirRows(game, rows, parts) {
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.untilVisible("RulesPanel", { within: 1 });
  const outside = [];
  for (const row of rows) {
    const band = (await game.node(row)).box;
    for (const part of parts)
      for (const { box } of await game.nodes(`${row}/${part}`))
        if (box.x < band.x - 0.5 || box.x + box.width > band.x + band.width + 0.5) outside.push(`${row}/${part}`);
  }
  return [...new Set(outside)];
}

/**
 * The clips heard from the settings: as the sound panel opens and closes, and as the lobby button opens the exit
 * popup, which is then closed with the settings.
 */
export async function settingsSounds(game) {
  const since = (before) => game.sounds.slice(before).map(({ clip }) => clip);
  await game.tap("SettingsOpen");
  await game.step(0.5);
  let before = game.sounds.length;
  await game.tap("SettingsPanel/Sound");
  await game.untilVisible("SoundPanel", { within: 1 });
  await game.step(0.5);
  const opening = since(before);
  before = game.sounds.length;
  await game.tap("SoundPanel/Close");
  const closing = since(before);
  await game.step(0.5);
  before = game.sounds.length;
  await game.tap("SettingsPanel/text=LOBBY");
  await game.untilVisible("QuitPopup", { within: 1 });
  const lobby = since(before);
  await game.tap("QuitPopup/No");
  await game.untilHidden("QuitPopup", { within: 1 });
  await game.tap("SettingsClose");
  await game.step(0.5);
  return { soundPanel: { opening, closing }, lobby };
}

/** Presses START on the free games panels as often as it is offered, until the end shows; frame by frame. */
export async function untilFreeGamesEnd(game) {
  await game.until(
    async () => {
      if (await game.tappable("FreeGames/Mid/StartButton")) await game.tap("FreeGames/Mid/StartButton");
      return game.visible("FreeGames/End");
    },
    { within: 400, every: 0 },
  );
}

/**
 * Wins free games of unpaid losses and follows the spin controls through them: the spin, stop and autoplay stop
 * buttons give way while START is awaited, and from the end until the take; START brings the spin button back
 * unusable, also while a free spin runs, and the take usable.
 */
export async function checkSpinControlsThroughFreeGames(game) {
  const controls = async () => ({
    spin: await game.visible("Spin"),
    stop: await game.visible("Stop"),
    autoStop: await game.visible("AutoStop"),
    usable: await game.tappable("Spin"),
  });
  const takes = ["FreeGames/End/TakeButton", "FreeGamesTake/TakeButton"];
  const take = async () => {
    for (const button of takes) if (await game.tappable(button)) return button;
    return undefined;
  };
  game.server.force("free games");
  for (let spin = 0; spin < 10; spin++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilTappable("FreeGames/Mid/StartButton", { within: 30 });
  const awaitingStart = await controls();
  await game.tap("FreeGames/Mid/StartButton");
  await game.frames(1);
  const started = await controls();
  // A free spin under way shows no stop.
  const sent = game.server.requests.length;
  await game.until(() => game.server.requests.length > sent, { within: 5, every: 0 });
  const spinning = await controls();
  await untilFreeGamesEnd(game);
  const counting = await controls();
  await game.until(take, { within: 10, every: 0 });
  const takeUsable = await controls();
  await game.tap(await take());
  await game.rest();
  const hidden = { spin: false, stop: false, autoStop: false, usable: false };
  assert.deepEqual(
    { awaitingStart, started, spinning, counting, takeUsable, after: await controls() },
    {
      awaitingStart: hidden,
      started: { spin: true, stop: false, autoStop: false, usable: false },
      spinning: { spin: true, stop: false, autoStop: false, usable: false },
      counting: hidden,
      takeUsable: hidden,
      after: { spin: true, stop: false, autoStop: false, usable: true },
    },
  );
}

/**
 * An init while the reels turn: the bet stays as it was and its controls stay off until the round has ended, and then
 * the init's ladder starts from its first bet, with the server's balance.
 */
export async function checkInitDuringSpin(game, { outcome } = {}) {
  const { server } = game;
  const lowest = await game.text("Bet/Value");
  await game.tap("BetPlus");
  const raised = await game.text("Bet/Value");
  if (outcome) server.force(outcome);
  await game.tap("Spin");
  await game.step(0.3);
  server.push("game:init", server.session.game.rules.init(server.session));
  await game.frames(3);
  assert.equal(await game.member("GameManager", "IsAtRest"), false, "the init set the round at rest");
  for (const control of ["BetPlus", "BetMinus"])
    assert.equal(await game.tappable(control), false, `${control} came on during the spin`);
  assert.equal(await game.text("Bet/Value"), raised, "the stake changed under the spin");
  await game.rest();
  assert.equal(await game.text("Bet/Value"), lowest, "the init's first bet was not taken after the round");
  assert.ok(await game.tappable("BetPlus"));
  await game.checkBalance();
}

/**
 * With free games awarded and START awaited, the Mid panel in every shape of window: as far in from the side edges as
 * the jackpot plates stand in a window that shows no more than the game's width (about 40 px), never nearer than
 * 20 px, inside the window, and over neither the reels' frame ("Frame") nor a jackpot plate.
 */
export async function checkMidPanelClear(game) {
  await game.untilVisible("FreeGames/Mid/StartButton", { within: 20 });
  const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  const tiers = ["grand", "major", "minor", "mini"];
  const faults = [];
  for (const [name, [width, height]] of Object.entries({ LANDSCAPE, PORTRAIT, ...ODD_WINDOWS })) {
    await game.resize(width, height);
    await game.step(1);
    const mid = (await game.node("FreeGames/Mid")).box;
    const plates = await Promise.all(tiers.map(async (tier) => (await game.node(`Jackpots/${tier}`)).box));
    const margin = Math.max(20, Math.min(40, ...plates.map(({ x, width: w }) => Math.min(x, width - x - w))) - 2);
    const room = [mid.x, mid.y, width - mid.x - mid.width, height - mid.y - mid.height];
    if (room[0] < margin || room[2] < margin || room[1] < 0 || room[3] < 0)
      faults.push(`${name}: ${room.map(Math.round)} from the edges, short of ${Math.round(margin)}`);
    if (overlap(mid, (await game.node("Frame")).box)) faults.push(`${name}: over the frame`);
    plates.forEach((plate, index) => overlap(mid, plate) && faults.push(`${name}: over ${tiers[index]}`));
  }
  assert.deepEqual(faults, []);
}

/**
 * On a first visit the music plays at half volume; the sound panel's music slider raises it at once, its effects slider
 * silences the next effect, and both levels are kept for the next visit.
 */
export async function checkSoundLevelsKept(game) {
  await game.step(1);
  assert.deepEqual(
    game.sounds.map(({ clip, volume }) => [clip, volume]),
    [["music", 0.5]],
  );
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Music", { x: 400 });
  await game.drag("SoundPanel/Effects", { x: -400 });
  assert.equal((await game.playing()).find(({ clip }) => clip === "music").volume, 1);
  const mark = game.sounds.length;
  await game.tap("SoundPanel/Close");
  const effects = game.sounds.slice(mark);
  assert.ok(effects.length > 0 && effects.every(({ volume }) => volume === 0), JSON.stringify(effects));
  await game.leave();
  const again = game.sounds.length;
  await game.enter();
  await game.step(1);
  assert.deepEqual(
    game.sounds.slice(again).map(({ clip, volume }) => [clip, volume]),
    [["music", 1]],
  );
}
