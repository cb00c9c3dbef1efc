import { describe } from "node:test";
import {
  checkNothingGivesWay,
  awayByHost,
  checkLinkLog,
  checkNoticesLog,
  checkSilentServer,
  checkSwitchTravel,
  clipsOf,
  heardNow,
  near,
  sentTexts,
  spin,
  wayOutLines,
} from "../../../kit/line_slot/player.mjs";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, test } from "../../../tests/support/game.mjs";
import {
  checkEdgeScenery,
  checkEdgeSpotsClear,
  checkKnobSlide,
  checkLandscapeSpotClear,
} from "../../../kit/widgets/testing.mjs";
import { spinningStar } from "./art.mjs";
import { checkLauncherTurnsBothWays, stageTurn } from "../../../kit/orientation/scenarios.mjs";

const start = (t, options = {}) =>
  launch(t, "SL_TRAX", { before: (server) => (server.balance = options.balance ?? 1000), ...options });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
const popupAmount = (game) => game.text("WinPopup/Card/Plate/Amount");
/** A blue run whose five spins all land one symbol, with no level-up and no booster. */
const blueRunOf = (symbol) => ({
  spins: [0, 1, 2, 3, 4].map(() => ({ symbol, booster: { type: "NONE", multipliers: [] } })),
});
/** Whether samples `{elapsed, value}` follow the curve within `slack`, started up to two frames either side. */
const fitsCurve = (samples, at, slack) =>
  [-2, -1, 0, 1, 2].some((frames) =>
    samples.every(({ elapsed, value }) => Math.abs(value - at(Math.max(0, elapsed + frames / 60))) <= slack),
  );
/** Every text that a label shows from now until the condition holds. */
async function textsUntil(game, selector, done, within = 60) {
  const seen = [];
  await game.until(
    async () => {
      if (await game.visible(selector)) {
        const text = await game.text(selector);
        if (seen.at(-1) !== text) seen.push(text);
      }
      return done();
    },
    { within },
  );
  return seen;
}

test("details: the base music plays from the start; a button clicks on its own source, the spin on another", async (t) => {
  const game = await start(t);
  assert.ok(((await heardNow(game)).music ?? 0) > 0);
  const sources = (from) => game.sounds.slice(from).map(({ clip }) => clip);
  let from = game.sounds.length;
  await game.tap("MenuOpen");
  await game.frames(2);
  assert.deepEqual(sources(from), ["click"]);
  await game.tap("MenuClose");
  await game.step(0.5);
  game.server.force("loss");
  from = game.sounds.length;
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual(sources(from).slice(0, 1), ["spin"]);
  assert.ok(!sources(from).includes("click"), sources(from).join());
  await game.rest();
});

test("each switch of the settings slides its knob 95 off and back on", async (t) => {
  await checkSwitchTravel(await start(t), 95);
});

test("a switch's knob slides its 95 in a tenth of a second, easing out, either way", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  for (const path of ["SettingsPopup/Sound", "SettingsPopup/Sound", "SettingsPopup/Music"])
    await checkKnobSlide(game, path, { travel: 95, seconds: 0.1 });
});

test("with the sound off, a return keeps the game silent; a switch then turned is heard for its own sounds alone", async (t) => {
  const game = await start(t);
  const away = awayByHost(game);
  const music = async () => (await heardNow(game)).music ?? 0;
  const settings = ["MenuOpen", "Menu/Settings"];
  const close = ["SettingsPopup/Close", "MenuClose"];
  await game.tapThrough(...settings, "SettingsPopup/Sound");
  await game.step(0.3);
  assert.ok((await music()) > 0, "the music after the sound went off");
  await away(true);
  await game.step(0.3);
  await away(false);
  await game.step(0.3);
  assert.equal(await music(), 0, "the music after a return with the sound off");
  await game.tapThrough("SettingsPopup/Sound", ...close);
  await spin(game, "loss");
  await game.step(0.3);
  assert.ok(((await heardNow(game)).spin ?? 0) > 0, "the press with the sound back on");
  await game.rest();
  assert.equal(await music(), 0, "the music with the sound back on");
  await game.tapThrough(...settings, "SettingsPopup/Music", "SettingsPopup/Music");
  await game.step(0.3);
  assert.ok((await music()) > 0, "the music switched off and on again");
});

test("a spin leaves after the wind-up; a win of 12.3456 at bet 2 counts to 12.340 in the popup, then the balance counts up", async (t) => {
  const game = await start(t);
  await game.tapThrough("BetPlus", "BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "2");
  await spin(game, "win of 12.3456");
  near(await game.timeUntil(async () => spins(game).length === 1), 0.8, 0.1);
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":2,"Event":"","index":[],"option":0}}']);
  await game.untilVisible("WinPopup", { within: 5 });
  await game.until(async () => (await popupAmount(game)) === "12.340", { within: 2 });
  const before = Number(await game.text("Balance/Value"));
  near(await game.timeUntil(async () => !(await game.visible("WinPopup"))), 4.2 - 1.2, 0.3);
  await game.step(0.4);
  const counting = Number(await game.text("Balance/Value"));
  assert.ok(counting > before && counting < before + 12.3456, `${counting} counts up from ${before}`);
  await game.rest();
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
  assert.equal(await game.text("SlotWinnings"), "12.340");
});

test("the big-win popup jingles its coins as it opens and closes without a click, by its time or by a tap; the credit plays the win", async (t) => {
  const game = await start(t);
  // Five bets of 0.5 are the first tier.
  game.server.force("win of 12.3456", { amount: 2.5 });
  await game.tap("Spin");
  await game.until(() => game.sounds.some(({ clip }) => clip === "stop"), { within: 10 });
  const opening = await clipsOf(game, async () => {
    await game.untilVisible("WinPopup", { within: 5 });
    await game.frames(2);
  });
  assert.deepEqual(opening, ["coin"]);
  const closing = await clipsOf(game, async () => {
    await game.untilHidden("WinPopup", { within: 5 });
    await game.step(0.2);
  });
  assert.deepEqual(closing, ["win"]);
  await game.rest();

  // A tap during the count closes it as quietly, and the credit follows at once.
  game.server.force("win of 12.3456", { amount: 5 });
  await game.tap("Spin");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(0.5);
  const tapped = await clipsOf(game, async () => {
    await game.tap("WinPopup");
    await game.frames(2);
  });
  assert.deepEqual(tapped, ["win"]);
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
});

test("the big-win card grows to 1.2 in 0.5 s, throbs down to 0.8 and back until 2 s, settles by 2.5 s and shrinks away from 4 s", async (t) => {
  const game = await start(t);
  game.server.force("win of 12.3456", { amount: 5 });
  await game.tap("Spin");
  await game.untilVisible("WinPopup", { within: 8 });
  const card = async () => (await game.node("WinPopup/Card")).scale.x;
  const seen = [];
  for (let at = 0; at < 4; at += 0.25) {
    seen.push({ at, scale: await card() });
    await game.step(0.25);
  }
  await game.step(0.1);
  seen.push({ at: 4.1, scale: await card() });
  await game.step(0.15);
  const scaleAt = (at) => seen.find((each) => Math.abs(each.at - at) < 0.01).scale;
  for (const [at, scale] of [
    [0.5, 1.2],
    [1, 0.8],
    [1.5, 1.2],
    [2, 0.8],
    [2.5, 1],
    [3.75, 1],
  ])
    near(scaleAt(at), scale, 0.03);
  assert.ok(scaleAt(0.25) < 1.2 && scaleAt(4.1) < 0.6, "it grows in, and shrinks away before it hides");
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();
});

test("boosters multiply the base win: once, for each multiplier of an exhaustive list, and after a level-up only the booster's total", async (t) => {
  const game = await start(t);
  // At a bet of 0.5: grapes pay 1, a bell 2.5; cherries climb to grapes.
  for (const [outcome, won] of [
    ["booster", 3 * 2.5],
    ["exhaustive booster", (2 + 5 + 10) * 1],
    ["exhaustive booster with a repeated value", (2 + 3 + 2) * 1],
    ["level-up then booster", 5 * 1],
  ]) {
    const sent = spins(game).length;
    await spin(game, outcome);
    await game.untilVisible("WinPopup", { within: 90 });
    await game.until(async () => (await popupAmount(game)) === won.toFixed(3), { within: 3 });
    await game.rest();
    assert.equal(spins(game).length, sent + 1, "the booster asks nothing");
    assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
  }
});

test("a level-up's picked slot lands without a pop, to the climb's sound; a multiplier's bursts with one", async (t) => {
  const game = await start(t);
  const level = await clipsOf(game, async () => {
    await spin(game, "level-up");
    await game.rest({ within: 90 });
  });
  assert.ok(level.includes("reveal"), level.join());
  assert.ok(!level.includes("pop"), level.join());
  const booster = await clipsOf(game, async () => {
    await spin(game, "booster");
    await game.rest({ within: 90 });
  });
  assert.equal(booster.filter((clip) => clip === "pop").length, 1, booster.join());
});

test("a multiplier that lands in the window bursts there in a blast with its pop", async (t) => {
  const game = await start(t);
  const from = game.sounds.length;
  await spin(game, "booster");
  await game.until(() => game.sounds.slice(from).some(({ clip }) => clip === "pop"), { within: 30, every: 0 });
  const frames = [];
  // A second of frames from the pop: the blast plays its 12 frames through and hides.
  for (let frame = 0; frame < 60; frame++) {
    if (await game.visible("Blast")) frames.push((await game.node("Blast")).frame);
    await game.frames(1);
  }
  assert.ok(frames[0] === 0 && frames.at(-1) >= 10, `the blast showed frames ${frames}`);
  assert.equal(await game.visible("Blast"), false);
  await game.rest({ within: 60 });
});

test("a level-up from cherries to the bell climbs through the climb frames of symbols 2 to 5, one each 1/24 s, and then shows the bell", async (t) => {
  const game = await start(t);
  const from = game.sounds.length;
  await spin(game, "level-up");
  await game.until(() => game.sounds.slice(from).some(({ clip }) => clip === "reveal"), { within: 60, every: 1 / 120 });
  // Each frame as it first shows, until the climb has given way to the symbol at rest.
  const seen = [];
  let ended;
  for (let step = 0; step < 240 && ended === undefined; step++) {
    const { frame, sprite } = await game.node("Reels/Symbol");
    if (seen.length && frame < seen.at(-1).frame) ended = game.time;
    else if (frame >= 0 && frame !== seen.at(-1)?.frame) seen.push({ frame, sprite, time: game.time });
    await game.frames(1);
  }
  // Eight frames a symbol, from cherries (2) to the bell (5); the last one stands until the climb is seen to end.
  assert.deepEqual(
    seen.map(({ frame }) => frame).slice(0, 31),
    Array.from({ length: 31 }, (_, index) => index),
  );
  assert.deepEqual([...new Set(seen.map(({ sprite }) => sprite.split("/").at(-1)))], ["2", "3", "4", "5"]);
  // The first frame shows as the climb starts and again at its first step, 1/24 s later; each step after shows the
  // next, and the last one ends the climb.
  near(seen[30].time - seen[0].time, 31 / 24, 0.02);
  near(ended - seen[0].time, 32 / 24, 0.02);
  assert.equal((await game.node("Reels/Symbol")).sprite.split("/").at(-1), "5");
  await game.rest({ within: 90 });
});

test("the top panel fades out over 0.5 s as a feature takes the window, and back in over 0.5 s as it ends", async (t) => {
  const game = await start(t);
  const top = async () => ((await game.visible("TopPayoutUI")) ? (await game.node("TopPayoutUI")).alpha : 0);
  for (const [outcome, rig] of [["booster"], ["level-up"], ["jokers none"], ["blue free spins", blueRunOf(8)]]) {
    await spin(game, outcome, rig);
    await game.until(async () => (await top()) < 1, { within: 30, every: 1 / 60 });
    assert.ok((await top()) > 0.8, `${outcome}: the top panel leaves from ${await top()}`);
    await game.step(0.25);
    const leaving = await top();
    assert.ok(leaving > 0.2 && leaving < 0.8, `${outcome}: the top panel is at ${leaving} a quarter second out`);
    near(await game.timeUntil(async () => !(await game.visible("TopPayoutUI")), { within: 2 }), 0.25, 0.1);
    await game.until(async () => (await top()) > 0, { within: 120, every: 1 / 60 });
    assert.ok((await top()) < 0.2, `${outcome}: the top panel comes back from ${await top()}`);
    await game.step(0.25);
    const coming = await top();
    assert.ok(coming > 0.2 && coming < 0.8, `${outcome}: the top panel is at ${coming} a quarter second in`);
    near(await game.timeUntil(async () => (await top()) === 1, { within: 2 }), 0.25, 0.1);
    await game.rest();
    assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
  }
});

test("a purple award spins the diamond wheel onto PURPLE, plays the listed spins with no request and flies +2 for a refill", async (t) => {
  const game = await start(t);
  await spin(game, "purple free spins with a refill");
  // The diamond's pointer fades in over 0.5 s.
  const pointer = async () => (await game.node("Scenery/Pointer")).alpha;
  await game.until(async () => (await pointer()) > 0, { within: 10, every: 1 / 60 });
  await game.step(0.25);
  const halfway = await pointer();
  assert.ok(halfway > 0.3 && halfway < 0.95, `the pointer at ${halfway} a quarter second into its fade`);
  await game.step(0.35);
  near(await pointer(), 1, 0.01);
  await game.untilVisible("FreeSpinStart", { within: 20 });
  assert.equal(await game.text("FreeSpinStart/Amount"), "10");
  const counts = await textsUntil(game, "FreeSpinsUI/Count", () => game.visible("FreeSpinsAdded"), 60);
  assert.deepEqual(counts.slice(0, 3), ["10", "9", "8"]);
  await game.until(async () => (await game.text("FreeSpinsAdded")) === "+2", { within: 2 });
  // The row, collected in full, is filled again from the server's next one.
  const row = await Promise.all(
    [0, 1, 2, 3, 4].map(async (cell) => (await game.node(`TopPurpleUI/Collect${cell}`)).sprite),
  );
  assert.deepEqual(
    row.map((sprite) => sprite.split("/").at(-1)),
    ["3", "4", "5", "6", "7"],
  );
  await game.until(async () => (await game.text("FreeSpinsUI/Count")) === "10", { within: 5 });
  await game.rest();
  assert.equal(spins(game).length, 1);
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
});

test("a round hides the spin and auto-spin buttons until it ends; auto spin stopped in a spin brings its button back only then", async (t) => {
  const game = await start(t);
  const shown = async () => [
    await game.visible("Spin"),
    await game.visible("AutoSpin"),
    await game.visible("AutoSpinStop"),
  ];
  assert.deepEqual(await shown(), [true, true, false]);
  await spin(game, "loss");
  await game.step(0.2);
  assert.deepEqual(await shown(), [false, false, false]);
  assert.equal(await game.tappable("BetPlus"), false);
  await game.rest();
  assert.deepEqual(await shown(), [true, true, false]);
  assert.equal(await game.tappable("BetPlus"), true);

  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.step(0.2);
  assert.deepEqual(await shown(), [false, false, true]);
  await game.tap("AutoSpinStop");
  assert.deepEqual(await shown(), [false, false, false]);
  await game.rest();
  assert.deepEqual(await shown(), [true, true, false]);
  assert.equal(spins(game).length, 2);
});

test("every effect is on the one source of the wins: a level-up's win popup in free spins cuts the scenery's change", async (t) => {
  const game = await start(t);
  const from = game.sounds.length;
  await spin(game, "blue free spins", { spins: [{ symbol: 1, level: 8, booster: { type: "NONE", multipliers: [] } }] });
  await game.until(() => game.sounds.slice(from).some(({ clip }) => clip === "coin"), { within: 90, every: 1 / 60 });
  assert.deepEqual(
    game.sounds.slice(-2).map(({ clip }) => clip),
    ["whoosh", "coin"],
  );
  const now = (await game.playing()).map(({ clip }) => clip).filter((clip) => !clip.includes("music"));
  assert.deepEqual(now, ["coin"]);
  await game.rest({ within: 120 });
});

test("each free spin's strip lands with the stop sound, as a round's does", async (t) => {
  const game = await start(t);
  const clips = await clipsOf(game, async () => {
    await spin(game, "blue free spins", blueRunOf(0));
    await game.rest({ within: 120 });
  });
  // The round that won the run, then its five spins.
  assert.equal(clips.filter((clip) => clip === "stop").length, 1 + 5, clips.join());
});

test("free spins won in auto spin pause it, and it goes on once the run is over", async (t) => {
  const game = await start(t);
  game.server.force("blue free spins");
  await game.tap("AutoSpin");
  await game.untilVisible("FreeSpinStart", { within: 20 });
  assert.equal(await game.visible("AutoSpinStop"), false, "auto spin pauses for the run");
  await game.untilVisible("FreeSpinsUI", { within: 10 });
  await game.untilHidden("FreeSpinsUI", { within: 120 });
  assert.equal(spins(game).length, 1, "the run asks nothing");
  await game.until(() => spins(game).length === 2, { within: 10 });
  assert.equal(await game.visible("AutoSpinStop"), true);
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
});

test("a run that won gives the controls back as its total's popup opens, and fades the top panel in over 0.5 s", async (t) => {
  const game = await start(t);
  await spin(game, "blue free spins", blueRunOf(8));
  await game.untilVisible("FreeSpinsUI", { within: 20 });
  assert.equal(await game.visible("TopPayoutUI"), false, "the top panel is away during the run");
  await game.untilVisible("WinPopup", { within: 120, every: 1 / 60 });
  for (const control of ["Spin", "BetPlus", "BetMinus"])
    assert.equal((await game.node(control)).interactable, true, `${control} is back under the popup`);
  assert.equal(await game.visible("Spin"), true);
  const top = async () => ((await game.visible("TopPayoutUI")) ? (await game.node("TopPayoutUI")).alpha : 0);
  assert.ok((await top()) < 0.2, `the top panel starts from ${await top()}`);
  await game.step(0.25);
  const halfway = await top();
  assert.ok(halfway > 0.2 && halfway < 0.8, `the top panel is at ${halfway} a quarter second in`);
  near(await game.timeUntil(async () => (await top()) === 1, { within: 2 }), 0.25, 0.1);
  assert.equal(await game.visible("WinPopup"), true, "the popup still plays");
  await game.rest();
  assert.equal(spins(game).length, 1);
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
});

test("a spin pressed as a run's credit still counts starts from the credited balance", async (t) => {
  const game = await start(t);
  // Five cherries pay 2.5 total bets in all: no popup at the end.
  await spin(game, "blue free spins", blueRunOf(1));
  await game.untilVisible("FreeSpinsUI", { within: 20 });
  await game.until(async () => (await game.node("FreeSpinsUI")).alpha < 1, { within: 120 });
  await game.untilTappable("Spin", { within: 1, every: 1 / 60 });
  const credited = game.server.balance;
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await spin(game, "loss");
  // The stake has counted off, the credit's count would have ended, and the answer is still on its way.
  await game.step(1.5);
  assert.equal(await game.text("Balance/Value"), (credited - 0.5).toFixed(3));
  await game.rest();
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
});

test("jokers 3 and 1: the Minor is secured, one green joker, then an empty stop and the ending", async (t) => {
  const game = await start(t);
  await spin(game, "jokers 3, 1");
  await game.untilVisible("JokerStart", { within: 10 });
  await game.untilVisible("MinorWon", { within: 60 });
  const counts = await textsUntil(game, "JokerUI/Count", () => game.visible("JokerEnd"), 60);
  assert.ok(counts.includes("1 OF 3 JOKERS COLLECTED"));
  assert.ok(!counts.includes("2 OF 3 JOKERS COLLECTED"), counts.join(", "));
  assert.equal(await game.text("JokerEnd/Headline"), "YOU HAVE WON THE MINOR PRIZE");
  assert.equal(await game.text("JokerEnd/Amount"), "10.000");
  await game.rest();
  assert.equal(spins(game).length, 1);
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
  assert.equal(await game.tappable("Spin"), true);
});

test("the joker count starts each wheel at 0 and keeps the last wheel's count as the panel fades out", async (t) => {
  const game = await start(t);
  await spin(game, "jokers 3, 1");
  await game.untilVisible("JokerUI", { within: 10 });
  const counts = await textsUntil(game, "JokerUI/Count", async () => !(await game.visible("JokerUI")), 120);
  assert.deepEqual(
    counts,
    [0, 1, 2, 3, 0, 1].map((count) => `${count} OF 3 JOKERS COLLECTED`),
  );
  await game.rest();
});

test("unanswered pings: the reconnection popup at the 3rd, the lost link at the 5th", async (t) => {
  await checkSilentServer(await start(t));
});

test("the strip stops 1 s after the reply, or 0.1 s after it when the stop was pressed before", async (t) => {
  const game = await start(t);
  const stops = () => game.sounds.filter(({ clip }) => clip === "stop").length;
  for (const pressed of [false, true]) {
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await spin(game, "loss");
    await game.until(() => spins(game).length === (pressed ? 2 : 1));
    const replied = game.time + 2;
    if (pressed) {
      await game.step(0.5);
      await game.tap("Stop");
    }
    const before = stops();
    await game.until(() => stops() > before, { within: 6 });
    const after = game.time - replied;
    // Unpressed, the strip still ends its pass of 0.8 s before it lands.
    if (pressed) near(after, 0.1, 0.06);
    else assert.ok(after >= 1 && after <= 1.85, `the strip stops ${after} s after the reply`);
    await game.rest();
  }
});

test("the scrolling strip shows a blank one picture in five, and else a fruit, the bell, the bar or the seven", async (t) => {
  const game = await start(t, { seed: 7 });
  const shown = [];
  const walk = (node) => {
    const id = /^symbol\/(\d+)$/.exec(node.sprite ?? "")?.[1];
    if (node.name === "Filler" && id !== undefined) shown.push(Number(id));
    node.children?.forEach(walk);
  };
  game.server.fault("SPIN", { delay: 25000, times: 1 });
  await spin(game, "loss");
  for (let pass = 0; pass < 60; pass++) {
    await game.step(0.4);
    (await game.tree("Window/Reel0")).forEach(walk);
  }
  await game.rest();
  assert.ok(shown.length > 300, `${shown.length} pictures`);
  assert.ok(
    shown.every((id) => id >= 0 && id <= 8),
    `the strip showed ${[...new Set(shown)]}`,
  );
  const blanks = shown.filter((id) => id === 0).length / shown.length;
  assert.ok(blanks > 0.12 && blanks < 0.28, `blanks are ${blanks} of the strip`);
});

test('the "+n" shrinks into the counter as it reaches it', async (t) => {
  const game = await start(t);
  await spin(game, "purple free spins with a refill");
  await game.until(
    async () => (await game.visible("FreeSpinsAdded")) && (await game.node("FreeSpinsAdded")).alpha === 1,
    {
      within: 60,
    },
  );
  let smallest = 1;
  await game.until(
    async () => {
      const { scale } = await game.node("FreeSpinsAdded");
      if (await game.visible("FreeSpinsAdded")) smallest = Math.min(smallest, scale.x);
      return (await game.text("FreeSpinsUI/Count")) === "10";
    },
    { within: 5 },
  );
  assert.ok(smallest < 0.1, `the "+2" reaches the counter at ${smallest} of its size`);
  assert.equal((await game.node("FreeSpinsAdded")).scale.x, 1);
  await game.rest();
});

test("auto spin comes back 1.2 s after a joker round that won nothing, 0.5 s after a run that won nothing", async (t) => {
  const game = await start(t);
  const fadesOut = async (panel) => {
    await game.untilVisible(panel, { within: 30 });
    await game.until(async () => (await game.node(panel)).alpha === 1, { within: 5 });
    await game.until(async () => (await game.node(panel)).alpha < 1, { within: 60 });
  };
  game.server.force("blue free spins", { spins: [0, 1, 2, 3, 4].map(() => ({ symbol: 0 })) });
  await game.tap("AutoSpin");
  await fadesOut("FreeSpinsUI");
  // Each pause, then the strip's wind-up before the request.
  near(await game.timeUntil(() => spins(game).length === 2, { within: 5 }), 0.5 + 0.8);
  game.server.force("jokers none");
  await fadesOut("JokerUI");
  const asked = spins(game).length;
  near(await game.timeUntil(() => spins(game).length > asked, { within: 5 }), 1.2 + 0.8);
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
});

test("the link logs its hand-off, namespace and each step out; no notice and no pushed balance", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, []);
  await checkLinkLog(game, {
    told: [
      "ReceiveAuthToken: {url}, namespace: playground",
      "Namespace used :playground",
      "{init}",
      "[SOCKET] Background timeout — closing connection",
      ...wayOutLines,
    ],
    untold: ["Setup socket manager", "my state is", "Balance Sync"],
    away: awayByHost(game),
  });
});

test("a second hand-off links the game again without entering it anew: its bet stays", async (t) => {
  const game = await start(t);
  await game.tap("BetPlus");
  await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === 2, { within: 3 });
  await game.step(1);
  assert.equal(game.entered.length, 1);
  assert.equal(await game.text("TotalBet/Value"), "1");
  await spin(game, "loss");
  await game.rest();
  assert.match(spins(game).at(-1), /"betIndex":1\b/);
});

test("auto spin goes on after a run's popup has closed, not under it", async (t) => {
  const game = await start(t);
  game.server.force("blue free spins", blueRunOf(8));
  await game.tap("AutoSpin");
  await game.untilVisible("FreeSpinsUI", { within: 20 });
  await game.untilVisible("WinPopup", { within: 120, every: 1 / 60 });
  near(await game.timeUntil(async () => !(await game.visible("WinPopup")), { within: 10 }), 4.2, 0.2);
  assert.equal(spins(game).length, 1);
  // Then the strip's wind-up before the request.
  near(await game.timeUntil(() => spins(game).length === 2, { within: 5 }), 0.8);
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
});

test("the crescent moon, the glowing star, the joker and the spinning star stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_TRAX"), { selector: "Scenery", aspect: 2.17 });
});

test("a run's end panel shows what it credits, though the result's own total tells the trigger apart", async (t) => {
  const game = await start(t);
  const before = game.server.balance;
  // Five sevens at a bet of 0.5, while the result's total gives the triggering spin's own nothing.
  await spin(game, "blue free spins", { ...blueRunOf(8), totalWin: 0 });
  await game.untilVisible("FreeSpinEnd", { within: 120 });
  const shown = await game.text("FreeSpinEnd/Amount");
  await game.rest();
  assert.equal(game.server.balance - before, 37.5 - 0.5);
  assert.equal(shown, "37.500");
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
});

test("every slot of the wheel shows the empty slot's star at rest, after a loss and once a level-up wheel has gone", async (t) => {
  const game = await start(t);
  const stars = async () => (await game.nodes("Scenery/Icon")).map((icon) => icon.sprite);
  const all = Array(12).fill("slot-empty");
  assert.deepEqual(await stars(), all);
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(await stars(), all);
  await spin(game, "level-up");
  await game.rest({ within: 60 });
  await game.step(1.5);
  assert.deepEqual(await stars(), all);
});

test("the joker and the spinning star show at rest only where they stand whole and under nothing", async (t) => {
  const pieces = {
    joker: { size: 240, x: 1760, y: 1120 },
    "spinning star": { size: spinningStar.size, ...spinningStar.spots[0] },
  };
  const windows = [
    [1280, 720],
    [1360, 720],
    [1440, 720],
    [1500, 720],
    [1530, 720],
    [1548, 720],
    [1556, 720],
  ];
  await checkEdgeSpotsClear(await start(t), pieces, [...windows, LANDSCAPE, ODD_WINDOWS["wide phone"]], {
    selector: "Scenery",
  });
});

test("the spinning star stands whole and under nothing in the windows that show it, the free spins' panels beside it", async (t) => {
  const game = await start(t);
  await spin(game, "purple free spins with a refill");
  await game.untilVisible("FreeSpinsUI", { within: 30 });
  await game.untilVisible("TopPurpleUI", { within: 10 });
  const { size, spots } = spinningStar;
  const windows = [LANDSCAPE, [1920, 1080], ODD_WINDOWS["wide phone"]];
  await checkLandscapeSpotClear(game, { size, ...spots[0] }, windows, { selector: "Scenery", piece: "spinning star" });
  await game.rest();
  await game.checkBalance();
});

test("the low balance and the link's popups open over what is open and put nothing away", async (t) => {
  await checkNothingGivesWay(await start(t), await start(t, { balance: 0.01 }), {
    open: ["MenuOpen", "Menu/Settings"],
    panel: "SettingsPopup",
  });
});

test("between jokers the pointer comes back in 0.2 s and stands 1 s before the wheel turns again", async (t) => {
  const game = await start(t);
  await spin(game, "jokers 3, 1");
  await game.until(async () => (await game.text("JokerUI/Count")) === "1 OF 3 JOKERS COLLECTED", { within: 30 });
  const pointer = () => game.node("Pointer");
  await game.step(1 + 0.25);
  near((await pointer()).alpha, 1, 0.05);
  // The wheel turns again once the pointer has stood its second.
  const angle = async () => (await game.node("Wheel")).rotation;
  const still = await angle();
  await game.step(0.9);
  assert.equal(await angle(), still);
  await game.step(0.2);
  assert.notEqual(await angle(), still);
  await game.rest({ within: 120 });
});

test("the ending stands 2 s and fades in 0.3 s as the base music comes back; a joker round that won nothing brings the base music back at once", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).filter(({ clip }) => clip.includes("music")).map(({ clip }) => clip);
  await spin(game, "jokers 3, 1");
  await game.untilVisible("JokerEnd", { within: 60, every: 1 / 60 });
  assert.deepEqual(await music(), ["bonus-music"]);
  await game.step(2.05);
  assert.deepEqual(await music(), ["music"]);
  near(await game.timeUntil(async () => !(await game.visible("JokerEnd"))), 0.3 - 0.05, 0.05);
  await game.rest({ within: 30 });

  await spin(game, "jokers none");
  await game.untilVisible("JokerUI", { within: 10 });
  await game.untilHidden("JokerUI", { within: 30 });
  await game.frames(2);
  assert.deepEqual(await music(), ["music"]);
  assert.equal(await game.visible("JokerEnd"), false);
  await game.rest({ within: 30 });
});

test("turbo keeps the stop button away through the spin", async (t) => {
  const game = await start(t);
  await game.tap("Turbo");
  let stopShown = false;
  await spin(game, "loss");
  await game.until(
    async () => {
      stopShown ||= await game.visible("Stop");
      return game.player.isAtRest(game);
    },
    { every: 0, within: 20 },
  );
  assert.equal(stopShown, false);
  assert.equal(spins(game).length, 1);
});

test("a win over the window fades in over 0.5 s, its backdrop to 0.8, and both fade out over 0.3 s as the next spin starts", async (t) => {
  const game = await start(t);
  const alpha = async (name) => (await game.node(name)).alpha;
  await spin(game, "plain win");
  await game.rest({ within: 20 });
  near(await alpha("WinBG"), 0.8, 0.02);
  near(await alpha("SlotWinnings"), 1, 0.02);
  await game.tap("Spin");
  await game.step(0.15);
  const fading = await alpha("WinBG");
  assert.ok(fading > 0.1 && fading < 0.7, String(fading));
  await game.step(0.2);
  near(await alpha("WinBG"), 0, 0.02);
  near(await alpha("SlotWinnings"), 0, 0.02);
  await game.rest({ within: 20 });
});

test("a pushed balance under the bet opens the low-balance popup and leaves the spin button shown", async (t) => {
  const game = await start(t);
  game.server.push("balance:sync", JSON.stringify({ balance: 0.2 }));
  await game.step(0.2);
  assert.equal(await game.text("Balance/Value"), "0.200");
  assert.equal(await game.visible("LowBalancePopup"), true);
  assert.equal(await game.visible("Spin"), true);
});

test("a blue run of blanks counts 5 down to 0, shows no end panel, and ends with the bar's win at a plain 0 and the buttons back", async (t) => {
  const game = await start(t);
  await spin(game, "blue free spins", blueRunOf(0));
  await game.untilVisible("FreeSpinsUI", { within: 30 });
  let endShown = false;
  const counts = [];
  await game.until(
    async () => {
      endShown ||= await game.visible("FreeSpinEnd");
      const count = await game.text("FreeSpinsUI/Count");
      if (counts.at(-1) !== count) counts.push(count);
      return (await game.node("FreeSpinsUI")).alpha < 1 && counts.length > 2;
    },
    { within: 120 },
  );
  assert.deepEqual(counts, ["5", "4", "3", "2", "1", "0"]);
  assert.equal(endShown, false);
  assert.equal(await game.text("Win/Value"), "0");
  assert.equal(await game.visible("Spin"), true);
  await game.rest({ within: 10 });
});

test("a text from the platform that is no size turns nothing, and of two sizes within 0.2 s the second wins", async (t) => {
  const game = await start(t);
  for (const text of ["0,500", "abc", "1,2,3"]) {
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.5);
    assert.equal(await stageTurn(game), 0, text);
  }
  game.takeFaults();
  await game.member("OrientationChange", "SwitchDisplay", "1170,2532");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "2532,1170");
  await game.step(0.5);
  assert.equal(await stageTurn(game), 0);
  await game.member("OrientationChange", "SwitchDisplay", "1170,2532");
  await game.step(0.5);
  assert.equal(await stageTurn(game), -90);
});

test("details: the launcher reads the game as turning both ways, and lets the screen rotate", async (t) => {
  checkLauncherTurnsBothWays(await start(t));
});

test("the paytable's pays and the joker prizes follow the bet", async (t) => {
  const game = await start(t);
  const shown = async () =>
    Promise.all(
      ["Pay1/Amount", "Pay8/Amount", "MINORPrize/Amount", "GRANDPrize/Amount"].map(
        async (name) => (await game.node(name)).text,
      ),
    );
  assert.deepEqual(await shown(), ["0.25", "7.5", "10", "100"]);
  await game.tap("BetPlus");
  assert.deepEqual(await shown(), ["0.5", "15", "20", "200"]);
});

test("the symbols are read by their place in the list, whatever ids they carry: the pays, the scatters' words and a booster's base", async (t) => {
  const texts = [...Array.from({ length: 8 }, (_, index) => `Pay${index + 1}/Amount`), "BlueScatter/Description"];
  const playedWith = async (edit) => {
    const game = await start(t, { before: (server) => edit && server.fault("game:init", { edit }) });
    const shown = [];
    for (const name of [...texts, "PurpleScatter/Description"]) shown.push((await game.node(name)).text);
    // A bell's booster of 3 at a bet of 0.5: the wheel starts from the bell's pay.
    await spin(game, "booster");
    await game.untilVisible("WinPopup", { within: 90 });
    await game.until(async () => (await popupAmount(game)) === (3 * 2.5).toFixed(3), { within: 3 });
    await game.rest();
    return shown;
  };
  const plain = await playedWith();
  for (const [ids, idOf] of [
    ["reversed", (index, count) => count - 1 - index],
    ["all 0", () => 0],
  ]) {
    const edit = (init) => {
      const symbols = init.uiData.paylines.symbols;
      for (const [index, symbol] of symbols.entries()) symbol.id = idOf(index, symbols.length);
    };
    assert.deepEqual(await playedWith(edit), plain, ids);
  }
});

describe("the booster's banner, its closing spin and the free spins' start", () => {
  test("the banner sounds a frame after the bonus music starts and leaves 1.5 s after it came", async (t) => {
    const game = await start(t);
    const first = game.sounds.length;
    await spin(game, "booster");
    await game.untilVisible("Booster", { within: 30 });
    const played = game.sounds.slice(first);
    const music = played.find(({ clip }) => clip === "bonus-music");
    const fanfare = played.find(({ clip }) => clip === "fanfare");
    near(fanfare.time - music.time, 1 / 60, 0.005);
    // It slides out of the window before its move ends and it is put away.
    await game.until(async () => !(await game.node("Booster")).active, { within: 5 });
    near(game.time - music.time, 1.5, 0.05);
    await game.rest({ within: 90 });
  });

  test("the banner's halves meet at their middles easing out-expo over 0.5 s; the picked multiplier drops to 106 in-back, at its own size", async (t) => {
    const game = await start(t);
    await spin(game, "booster");
    await game.until(async () => (await game.node("Booster")).active, { within: 30 });
    // The halves come in from ±2173, and one frame of a move lies before the first sample or after it.
    const come = [];
    for (let frame = 0; frame < 40; frame++) {
      const [left, right] = [await game.node("Booster"), await game.node("Activated")];
      come.push({ elapsed: frame / 60, value: left.position.x });
      near(right.position.x, -left.position.x, 0.01);
      await game.frames(1);
    }
    const outExpo = (elapsed) => (elapsed >= 0.5 ? 0 : -2173 * 2 ** ((-10 * elapsed) / 0.5));
    assert.ok(fitsCurve(come, outExpo, 1), JSON.stringify(come.slice(0, 6)));
    assert.equal(come.at(-1).value, 0, "it holds at the middle");

    await game.until(async () => (await game.node("Movement")).active, { within: 30 });
    // It sets out from the picked slot's text, 370 from the wheel's middle and under the pointer: the slot rests
    // where it met the pointer, within its own half of a twelfth of the wheel.
    const { x } = (await game.node("Movement")).position;
    const from = { x, y: Math.sqrt(370 ** 2 - x ** 2) };
    assert.ok(Math.abs(Math.atan2(from.x, from.y)) < Math.PI / 12, JSON.stringify(from));
    const drop = [];
    while ((await game.node("Movement")).active) {
      const { position, scale, box } = await game.node("Movement");
      drop.push({ elapsed: drop.length / 60, value: position.y });
      near(position.x, from.x, 0.01);
      assert.deepEqual(scale, { x: 1, y: 1 });
      // It takes the slot's box of 130 by 80.
      near(box.width / box.height, 130 / 80, 0.01);
      await game.frames(1);
    }
    assert.ok(drop.length >= 29 && drop.length <= 31, `${drop.length} frames`);
    const inBack = (elapsed) => {
      const p = Math.min(elapsed / 0.5, 1);
      return from.y + (106 - from.y) * p * p * (3.5 * p - 2.5);
    };
    assert.ok(fitsCurve(drop, inBack, 0.5), JSON.stringify(drop));
    // Mid-way it has risen past where it began.
    assert.ok(drop[15].value > from.y + 40, JSON.stringify(drop[15]));
    await game.rest({ within: 90 });
  });

  test("a multiplier's burst clears the window's amount; its win fades in over 0.3 s, then drops to -367 in 0.5 s as it shrinks", async (t) => {
    const game = await start(t);
    const first = game.sounds.length;
    await spin(game, "booster");
    await game.until(() => game.sounds.slice(first).some(({ clip }) => clip === "pop"), { within: 60 });
    const amount = () => game.node("SlotWinnings");
    assert.equal((await amount()).alpha, 0, "it clears for the burst");
    const home = (await amount()).position;
    await game.until(async () => (await amount()).alpha > 0, { within: 2 });
    // At a bet of 0.5 the bell pays 2.5, three times over.
    assert.equal(await game.text("SlotWinnings"), "7.500");
    await game.step(0.15);
    const fading = (await amount()).alpha;
    assert.ok(fading > 0.3 && fading < 1, `${fading} half way into its fade`);
    await game.step(0.2);
    assert.equal((await amount()).alpha, 1);
    await game.until(async () => (await amount()).position.y < home.y, { within: 3, every: 1 / 60 });
    const dropped = game.time;
    await game.step(0.25);
    const { position, scale } = await amount();
    assert.ok(position.y < home.y - 30 && position.y > -367, `${position.y} on its way down`);
    assert.ok(scale.x < 0.5, `${scale.x}: it shrinks from the start of its drop`);
    await game.until(async () => (await amount()).position.y === home.y, { within: 1, every: 1 / 60 });
    near(game.time - dropped, 0.5, 0.05);
    assert.equal((await amount()).scale.x, 0);
    await game.rest({ within: 90 });
  });

  test("an exhaustive booster's closing spin shows the win as 0, and the round's total then counts up from it", async (t) => {
    const game = await start(t);
    await spin(game, "exhaustive booster");
    const seen = await textsUntil(game, "Win/Value", async () => await game.tappable("Spin"), 120);
    const closing = seen.indexOf("0");
    assert.ok(closing > 0, seen.join(" | "));
    assert.equal(seen[closing - 1], "17.000");
    // The controls come back as the total starts to count.
    assert.notEqual(seen.at(-1), "17.000");
    await game.step(0.8);
    assert.equal(await game.text("Win/Value"), "17.000");
    await game.rest({ within: 30 });
  });

  test("a blue award's start panel tells of 5 with the free spins' sound", async (t) => {
    const game = await start(t);
    const clips = await clipsOf(game, async () => {
      await spin(game, "blue free spins");
      await game.untilVisible("FreeSpinStart", { within: 40 });
    });
    assert.equal(clips.at(-1), "bonus");
    assert.equal(await game.text("FreeSpinStart/Card/Amount"), "5");
    await game.rest({ within: 120 });
  });

  test("a purple spin collects its symbol from the row one cell at a time, each shrinking away in 1 s", async (t) => {
    const game = await start(t);
    const cell = (index) => game.node(`TopPurpleUI/Collect${index}`);
    const last = async (index) => (await cell(index)).sprite.split("/").at(-1);
    await spin(game, "purple free spins with a refill");
    await game.until(async () => (await cell(0)).scale.x < 1, { within: 60, every: 1 / 60 });
    const began = game.time;
    await game.step(0.5);
    // Eased out: three quarters gone half way.
    near((await cell(0)).scale.x, 0.25, 0.05);
    assert.equal((await cell(1)).scale.x, 1, "the next waits for the first");
    await game.until(async () => (await last(4)) === "0", { within: 5 });
    near(game.time - began, 3, 0.05);
    assert.deepEqual([await last(0), await last(1), await last(2), await last(3)], ["0", "0", "2", "2"]);
    await game.rest({ within: 300 });
  });
});

describe("the joker wheels through to the Grand", () => {
  test("three jokers on each wheel light every tier and end on the Grand with the prizes' sum; the wheels hold 5, 4 and 3 jokers", async (t) => {
    const game = await start(t);
    const names = (nodes) => nodes.flatMap(({ name, children = [] }) => [name, ...names(children)]);
    const jokersOn = async (colour) => names(await game.tree("Scenery")).filter((name) => name === colour).length;
    let response;
    game.server.fault("SPIN", { times: 1, edit: (answer) => (response = answer.payload.jokerResponse) });
    await spin(game, "jokers 3, 3, 3");
    await game.untilVisible("JokerUI", { within: 10 });
    await game.step(1.2);
    assert.equal(await jokersOn("Blue"), 5);
    await game.untilVisible("MinorWon", { within: 60 });
    await game.untilVisible("JokerUI/Count", { within: 10 });
    await game.until(async () => (await jokersOn("Green")) > 0, { within: 10 });
    assert.equal(await jokersOn("Green"), 4);
    await game.untilVisible("MajorWon", { within: 60 });
    await game.until(async () => (await jokersOn("Red")) > 0, { within: 10 });
    assert.equal(await jokersOn("Red"), 3);
    await game.untilVisible("JokerEnd", { within: 60 });
    // Lit in full, under the panel as it fades out.
    const panel = (await game.node("JokerUI")).alpha;
    const glows = [];
    for (const tier of ["MINOR", "MAJOR", "GRAND"])
      glows.push(Math.round(((await game.node(`JokerUI/${tier}Tier/Glow`)).alpha / panel) * 100) / 100);
    assert.deepEqual(glows, [1, 1, 1]);
    assert.equal(await game.text("JokerEnd/Headline"), "YOU HAVE WON THE GRAND PRIZE");
    const sum = response.payout.reduce((total, prize) => total + prize, 0);
    assert.equal(await game.text("JokerEnd/Amount"), (Math.floor(sum * 100 + 1e-9) / 100).toFixed(3));
    await game.rest({ within: 60 });
    await game.checkBalance();
  });
  test("a purple row collected in full stays blank when the server does not refill it", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => {
        const purple = answer.payload.scatterPurpleResponse;
        purple.reTriggered = purple.reTriggered.map(() => 0);
      },
    });
    await spin(game, "purple free spins with a refill");
    const row = async () =>
      Promise.all([0, 1, 2, 3, 4].map(async (cell) => (await game.node(`TopPurpleUI/Collect${cell}`)).sprite));
    await game.until(async () => (await row()).every((sprite) => sprite.endsWith("/0")), { within: 60 });
    await game.step(3);
    assert.ok(
      (await row()).every((sprite) => sprite.endsWith("/0")),
      (await row()).join(),
    );
    await game.rest({ within: 300 });
  });

  test("a joker round that also climbs a level plays the jokers alone", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => (answer.payload.levelUpResponse = { isLevelUp: true, level: 5 }),
    });
    await spin(game, "jokers none");
    await game.untilVisible("JokerStart", { within: 10 });
    await game.rest({ within: 120 });
    assert.equal(await game.tappable("Spin"), true);
  });
  test("a change of scenery whooshes only into the blue wheel and the free spins' own sceneries", async (t) => {
    const game = await start(t);
    for (const [outcome, rig, whooshes] of [
      ["level-up", undefined, 0],
      ["booster", undefined, 0],
      // A run of sevens, which neither climb nor boost: the only switch that whooshes is into its own scenery.
      ["blue free spins", blueRunOf(8), 1],
      ["jokers none", undefined, 1],
    ]) {
      const clips = await clipsOf(game, async () => {
        await spin(game, outcome, rig);
        await game.step(1);
        await game.rest({ within: 200 });
      });
      assert.equal(clips.filter((clip) => clip === "whoosh").length, whooshes, outcome);
    }
    await game.checkBalance();
  });
});

test("the joker bonus's start panel fades in over half a second, and the blue wheel takes over 2 s after it came", async (t) => {
  const game = await start(t);
  await spin(game, "jokers 3, 1");
  await game.untilVisible("JokerStart", { within: 10, every: 1 / 60 });
  await game.step(0.25);
  const alpha = (await game.node("JokerStart")).alpha;
  assert.ok(alpha > 0.5 && alpha < 0.95, `${alpha} a quarter of a second in`);
  near(await game.timeUntil(() => game.visible("JokerUI"), { within: 5, every: 1 / 60 }), 1.75, 0.03);
  await game.rest({ within: 90 });
});

test("away from the host's focus only the game's own time counts to the minute: a 70 s sleep keeps the link", async (t) => {
  const game = await start(t);
  await awayByHost(game)(true);
  await game.suspend(70);
  await game.frames(2);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(58);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(2.5);
  assert.equal(await game.visible("DisconnectPopup"), true);
});

describe("the top panel's return after a wheel's credit", () => {
  for (const [outcome, after] of [
    ["booster", 0],
    ["level-up", 2],
  ])
    test(`after a ${outcome}'s credit the top panel starts back in ${after} s`, async (t) => {
      const game = await start(t);
      const top = async () => ((await game.visible("TopPayoutUI")) ? (await game.node("TopPayoutUI")).alpha : 0);
      await spin(game, outcome);
      await game.until(async () => (await top()) === 0, { within: 30, every: 1 / 60 });
      const staked = await game.text("Balance/Value");
      await game.until(async () => (await game.text("Balance/Value")) !== staked, { within: 120, every: 0 });
      assert.equal(await top(), 0);
      near(await game.timeUntil(async () => (await top()) > 0, { within: 5, every: 0 }), after, 0.05);
      await game.rest({ within: 30 });
      assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
    });
});

test("the big-win popup's amount counts from 0 to the win in 1.2 s, in three decimals", async (t) => {
  const game = await start(t);
  game.server.force("win of 12.3456", { amount: 2.5 });
  await game.tap("Spin");
  await game.untilVisible("WinPopup", { within: 10 });
  const opened = game.time;
  await game.step(0.6);
  const counting = await popupAmount(game);
  assert.match(counting, /^\d+\.\d{3}$/);
  assert.ok(Number(counting) > 0 && Number(counting) < 2.5, `${counting} at 0.6 s`);
  await game.step(opened + 1.1 - game.time);
  assert.notEqual(await popupAmount(game), "2.500", "at 1.1 s");
  await game.step(0.2);
  assert.equal(await popupAmount(game), "2.500", "at 1.3 s");
  await game.rest();
});

describe("the free spins' start, their pace and the Minor's award", () => {
  /** The alpha that a panel shows, 0 while it is put away. */
  const alphaOf = async (game, selector) => ((await game.visible(selector)) ? (await game.node(selector)).alpha : 0);

  test("the diamond's pointer fades away over 0.5 s, the start panel comes 1 s after, stands 2 s and goes in 0.5 s; the first spin 1 s later", async (t) => {
    const game = await start(t);
    await spin(game, "blue free spins", blueRunOf(0));
    const pointer = async () => (await game.node("Scenery/Pointer")).alpha;
    await game.until(async () => (await pointer()) === 1, { within: 20 });
    await game.until(async () => (await pointer()) < 1, { within: 20, every: 1 / 60 });
    const leaving = game.time;
    await game.step(0.25);
    const halfway = await pointer();
    assert.ok(halfway > 0.1 && halfway < 0.9, `the pointer at ${halfway} a quarter second into its fade`);
    near(await game.timeUntil(async () => (await alphaOf(game, "FreeSpinStart")) > 0, { within: 3 }), 0.75, 0.05);
    near(game.time - leaving, 1, 0.05);
    const came = game.time;
    await game.until(async () => (await alphaOf(game, "FreeSpinStart")) === 1, { within: 2 });
    await game.until(async () => (await alphaOf(game, "FreeSpinStart")) < 1, { within: 5, every: 1 / 60 });
    near(game.time - came, 2, 0.05);
    await game.until(
      async () => !(await game.visible("FreeSpinStart")) || (await alphaOf(game, "FreeSpinStart")) === 0,
      {
        within: 2,
        every: 1 / 60,
      },
    );
    near(game.time - came, 2.5, 0.05);
    assert.deepEqual([await game.text("FreeSpinsUI/Count"), await game.text("FreeSpinsUI/Total")], ["5", "0"]);
    near(await game.timeUntil(async () => (await game.text("FreeSpinsUI/Count")) === "4", { within: 3 }), 1, 0.05);
    await game.rest({ within: 120 });
  });

  test("a blank free spin is followed 1.2 s later in a run that pays, 0.2 s in one that does not", async (t) => {
    const game = await start(t);
    const gapAfterFirst = async (run) => {
      await spin(game, "blue free spins", run);
      await game.until(
        async () => (await game.visible("FreeSpinsUI")) && (await game.text("FreeSpinsUI/Count")) === "4",
        {
          within: 40,
          every: 1 / 60,
        },
      );
      const first = game.time;
      await game.until(async () => (await game.text("FreeSpinsUI/Count")) === "3", { within: 20, every: 1 / 60 });
      const gap = game.time - first;
      await game.rest({ within: 120 });
      return gap;
    };
    const unpaid = await gapAfterFirst(blueRunOf(0));
    const paid = await gapAfterFirst({
      spins: [0, 8, 8, 8, 8].map((symbol) => ({ symbol, booster: { type: "NONE", multipliers: [] } })),
    });
    near(paid - unpaid, 1, 0.05);
  });

  test("three blue jokers light the Minor's glow over 0.3 s; the Minor's panel follows 1 s later over 0.5 s and the green wheel 2 s after it", async (t) => {
    const game = await start(t);
    await spin(game, "jokers 3, 3, 3");
    await game.untilVisible("JokerUI", { within: 10 });
    const glow = async () => (await game.node("JokerUI/MINORTier/Glow")).alpha;
    await game.until(async () => (await glow()) > 0, { within: 60, every: 1 / 60 });
    const lit = game.time;
    await game.step(0.15);
    const halfway = await glow();
    assert.ok(halfway > 0.2 && halfway < 0.9, `the glow at ${halfway}`);
    near(await game.timeUntil(async () => (await alphaOf(game, "MinorWon")) > 0, { within: 3 }), 1.15, 0.05);
    const shown = game.time;
    near(shown - lit, 1.3, 0.05);
    await game.step(0.25);
    const panel = await alphaOf(game, "MinorWon");
    assert.ok(panel > 0.2 && panel < 0.9, `the Minor's panel at ${panel}`);
    await game.until(async () => (await game.text("JokerUI/Count")) === "0 OF 3 JOKERS COLLECTED", {
      within: 5,
      every: 1 / 60,
    });
    near(game.time - shown, 2, 0.1);
    await game.rest({ within: 120 });
  });
  test("the big win's tier at its edges: 5, 10 and 15 bets open the big, huge and mega cards, a cent under 5 none", async (t) => {
    const game = await start(t);
    // At a bet of 0.5.
    for (const [amount, tier] of [
      [2.49, undefined],
      [2.5, "tier/big"],
      [4.99, "tier/big"],
      [5, "tier/huge"],
      [7.49, "tier/huge"],
      [7.5, "tier/mega"],
    ]) {
      game.server.force("win of 12.3456", { amount });
      await game.tap("Spin");
      await game.until(async () => !(await game.tappable("Spin")), { within: 5 });
      let shown;
      await game.until(
        async () => {
          if (await game.visible("WinPopup/Card/Tier")) shown = (await game.node("WinPopup/Card/Tier")).sprite;
          return shown !== undefined || (await game.tappable("Spin"));
        },
        { within: 20 },
      );
      assert.equal(shown, tier, `a win of ${amount}`);
      await game.rest({ within: 30 });
    }
  });
});

test("a balance of just the bet spins; a cent less opens the low-balance popup and sends nothing", async (t) => {
  const exact = await start(t, { balance: 0.5 });
  assert.equal(await exact.text("TotalBet/Value"), "0.5");
  await spin(exact, "loss");
  await exact.rest();
  assert.deepEqual([spins(exact).length, await exact.visible("LowBalancePopup")], [1, false]);

  const short = await start(t, { balance: 0.49 });
  // The first balance already tells of it.
  await short.untilVisible("LowBalancePopup", { within: 2 });
  await short.tap("LowBalancePopup/Ok");
  await short.untilHidden("LowBalancePopup", { within: 2 });
  await short.tap("Spin");
  await short.untilVisible("LowBalancePopup", { within: 2 });
  await short.rest();
  assert.equal(spins(short).length, 0);
});

test("the diamond wheel names one of its slots 0, 9, 10 and 11 PURPLE, one other BLUE, and the rest EMPTY", async (t) => {
  const game = await start(t);
  for (let run = 0; run < 3; run++) {
    await spin(game, "blue free spins", blueRunOf(0));
    await game.until(async () => (await game.node("Scenery/Pointer")).alpha === 1, { within: 20 });
    const [wheel] = await game.tree("Scenery/Wheel");
    const names = wheel.children.map(({ name }) => name);
    const purple = names.indexOf("PURPLE");
    assert.ok([0, 9, 10, 11].includes(purple), names.join());
    assert.equal(names.filter((name) => name === "BLUE").length, 1, names.join());
    assert.equal(names.filter((name) => name === "EMPTY").length, names.length - 2, names.join());
    await game.rest({ within: 200 });
  }
});

test("a level-up's wheel shows its climb on one slot at least, levels on the others, and the slot picked is a climb's", async (t) => {
  const game = await start(t);
  const names = async () => (await game.tree("Scenery/Wheel"))[0].children.map(({ name }) => name);
  // Cherries to the bell: a climb of 3.
  await spin(game, "level-up");
  await game.until(async () => (await game.node("Scenery/Pointer")).alpha === 1, { within: 20 });
  const before = await names();
  assert.ok(
    before.every((name) => /^[1-6]$/.test(name)),
    before.join(),
  );
  const threes = before.filter((name) => name === "3").length;
  assert.ok(threes >= 1, before.join());
  await game.until(async () => (await names()).includes("Empty"), { within: 20 });
  const after = await names();
  assert.equal(after.filter((name) => name === "Empty").length, 1, after.join());
  assert.equal(after.filter((name) => name === "3").length, threes - 1, after.join());
  await game.rest({ within: 60 });
});

test("a wheel runs out one whole turn from where the slot met the pointer, out-cubic over 0.8 s, and rests with it there", async (t) => {
  const game = await start(t);
  const names = async () => (await game.tree("Scenery/Wheel"))[0].children.map(({ name }) => name);
  for (const outcome of ["level-up", "booster"]) {
    await spin(game, outcome);
    await game.until(async () => (await game.node("Scenery/Pointer")).alpha === 1, { within: 20 });
    // Frame by frame until the wheel has stood still for a second.
    const turns = [];
    let still = 0;
    while (still < 60) {
      turns.push({ time: game.time, rotation: (await game.node("Scenery/Wheel")).rotation });
      const [last, before] = [turns.at(-1), turns.at(-2)];
      still = before && last.rotation === before.rotation && turns.length > 400 ? still + 1 : 0;
      assert.ok(turns.length < 60 * 20, "the wheel comes to rest");
      await game.frames(1);
    }
    // It turns a slot each 1/24 s at full speed; the first frame that goes another pace starts the run-out.
    const steps = turns.slice(1).map(({ rotation }, index) => rotation - turns[index].rotation);
    const first = steps.findLastIndex(
      (step) => Math.abs(step + 12) > 0.01 && Math.abs(step - 348) > 0.01 && step !== 0,
    );
    let start = first;
    while (start > 0 && Math.abs(steps[start - 1] + 12) > 0.01 && Math.abs(steps[start - 1] - 348) > 0.01) start--;
    const met = turns[start];
    const rest = turns.at(-1).rotation;
    near(rest - met.rotation, -360, 0.01);
    for (const { time, rotation } of turns.slice(start, start + 48)) {
      const share = Math.min(1, (time - met.time) / 0.8);
      near(rotation, met.rotation - 360 * (1 - (1 - share) ** 3), 0.6);
    }
    // The slot that met it is the one that then flies off, and the pointer stands on it.
    await game.until(async () => (await names()).includes("Empty"), { within: 20 });
    const picked = (await names()).indexOf("Empty");
    const apart = ((((rest - 30 * picked) % 360) + 540) % 360) - 180;
    assert.ok(Math.abs(apart) < 15, `the picked slot ${picked} rests ${apart} degrees from the pointer`);
    await game.rest({ within: 120 });
  }
});

test("a change of scenery fades the wheel left behind out over 1 s, its slots and angle kept, as the new one fades in upright", async (t) => {
  const game = await start(t);
  const alphas = async () => [
    (await game.node("Scenery/Wheel")).alpha,
    (await game.node("Scenery/WheelLeaving")).alpha,
  ];
  const prizes = async (wheel) =>
    (await game.tree(`Scenery/${wheel}`))[0].children.map(
      ({ children }) => children.find(({ name }) => name === "Prize").text,
    );
  await spin(game, "level-up");
  // In: the base game's empty wheel leaves as the levels come.
  await game.untilVisible("Scenery/WheelLeaving", { within: 20, every: 1 / 60 });
  assert.ok((await prizes("WheelLeaving")).every((text) => text === ""));
  assert.ok((await prizes("Wheel")).every((text) => /^\+\d$/.test(text)));
  const [coming] = await alphas();
  assert.ok(coming < 0.1, `the levels' wheel at ${coming} as it starts to come`);
  await game.step(0.5);
  const [halfIn, halfOut] = await alphas();
  assert.ok(halfIn > 0.3 && halfIn < 0.95 && halfOut > 0.05 && halfOut < 0.7, `${halfIn} in, ${halfOut} out half way`);
  await game.step(0.55);
  assert.equal(await game.visible("Scenery/WheelLeaving"), false);
  near((await game.node("Scenery/Wheel")).alpha, 1, 0.001);
  // Out: the levels' wheel leaves at the angle it rested at, its levels on it, as the empty one comes back upright.
  await game.until(async () => (await game.node("Scenery/Wheel")).rotation !== 0, { within: 20 });
  await game.untilVisible("Scenery/WheelLeaving", { within: 60, every: 1 / 60 });
  const levels = await prizes("WheelLeaving");
  assert.ok(levels.filter((text) => /^\+\d$/.test(text)).length >= 10, levels.join());
  assert.notEqual((await game.node("Scenery/WheelLeaving")).rotation % 360, 0);
  assert.equal((await game.node("Scenery/Wheel")).rotation, 0);
  assert.ok((await prizes("Wheel")).every((text) => text === ""));
  await game.step(1.05);
  assert.equal(await game.visible("Scenery/WheelLeaving"), false);
  await game.rest({ within: 60 });
});

test("a lit scenery's two lights grow from 0.1 to 1.8 in 1 s, evenly, over and over, the second half a second behind", async (t) => {
  const game = await start(t);
  const scales = async () => [(await game.node("Scenery/Pulse1")).scale.x, (await game.node("Scenery/Pulse2")).scale.x];
  assert.equal(await game.visible("Scenery/Pulse1"), false, "none in the base game");
  await spin(game, "booster");
  await game.untilVisible("Scenery/Pulse1", { within: 20, every: 1 / 60 });
  const samples = [];
  for (let frame = 0; frame <= 150; frame++) {
    samples.push({ time: game.time, scales: await scales() });
    await game.frames(1);
  }
  // Each starts again from 0.1 as it reaches 1.8, once a second, the second light 0.5 s after the first.
  const restarts = [0, 1].map((light) =>
    samples
      .slice(1)
      .filter(({ scales }, index) => scales[light] < samples[index].scales[light])
      .map(({ time }) => time),
  );
  assert.deepEqual(
    restarts.map((times) => times.length),
    [2, 2],
    JSON.stringify(restarts),
  );
  for (const times of restarts) near(times[1] - times[0], 1, 0.02);
  near(restarts[1][0] - restarts[0][0], 0.5, 0.02);
  for (let index = 1; index < samples.length; index++)
    for (const light of [0, 1]) {
      const grown = samples[index].scales[light] - samples[index - 1].scales[light];
      if (grown > 1e-4) near(grown, 1.7 / 60, 0.002);
    }
  for (const { scales } of samples) for (const scale of scales) assert.ok(scale >= 0.1 - 1e-3 && scale <= 1.8 + 1e-3);
  // Back in the base scenery they stop and fade out with it over a second.
  await game.until(async () => (await game.node("Scenery/Wheel")).rotation !== 0, { within: 30 });
  await game.until(async () => (await game.node("Scenery/Pulse1")).alpha < 0.35, { within: 60 });
  const still = await scales();
  await game.step(0.3);
  assert.deepEqual(await scales(), still);
  await game.step(0.75);
  assert.equal(await game.visible("Scenery/Pulse1"), false);
  assert.equal(await game.visible("Scenery/Pulse2"), false);
  await game.rest({ within: 60 });
});

describe("the paytable's empty pays", () => {
  test("a symbol that pays nothing leaves its pay empty, at every bet", async (t) => {
    const edit = (init) => (init.uiData.paylines.symbols[3].payout = 0);
    const game = await start(t, { before: (server) => ((server.balance = 1000), server.fault("game:init", { edit })) });
    await game.step(0.5);
    const pays = async () => [(await game.node("Pay3/Amount")).text, (await game.node("Pay2/Amount")).text];
    const [empty, paying] = await pays();
    assert.equal(empty, "");
    assert.notEqual(paying, "");
    await game.tap("BetPlus");
    assert.equal((await pays())[0], "");
  });
});

describe("the music switch and the window's focus", () => {
  test("music switched off stays silent across a loss of the window's focus, while the sound comes back", async (t) => {
    const game = await start(t);
    const music = async () => (await heardNow(game)).music ?? 0;
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close", "MenuClose");
    await game.step(0.3);
    assert.equal(await music(), 0);
    await game.focus(false);
    await game.step(0.5);
    await game.focus(true);
    await game.step(0.3);
    assert.equal(await music(), 0, "the music after the focus came back");
    const heard = await clipsOf(game, () => spin(game, "loss").then(() => game.rest()), { audible: true });
    assert.ok(heard.includes("stop"), heard.join());
    await game.rest();
  });
});

describe("the paytable's pages", () => {
  test("the paytable opens at its first page, and its arrows turn the pages with a click, round past either end", async (t) => {
    const game = await start(t);
    const page = async () => [
      await game.visible("PaytablePopup/Pages/Page0"),
      await game.visible("PaytablePopup/Pages/Page1"),
    ];
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.deepEqual(await page(), [true, false]);
    assert.equal(await game.visible("Pay1/Amount"), true);
    assert.deepEqual(
      [await game.tappable("PaytablePopup/Previous"), await game.tappable("PaytablePopup/Next")],
      [true, true],
    );
    assert.deepEqual(await clipsOf(game, () => game.tap("PaytablePopup/Next")), ["click"]);
    assert.deepEqual(await page(), [false, true]);
    assert.equal(await game.visible("BlueScatter/Description"), true);
    await game.tap("PaytablePopup/Next");
    assert.deepEqual(await page(), [true, false]);
    assert.deepEqual(await clipsOf(game, () => game.tap("PaytablePopup/Previous")), ["click"]);
    assert.deepEqual(await page(), [false, true]);
    await game.tap("PaytablePopup/Close");
    await game.untilHidden("PaytablePopup");
    await game.tapThrough(...((await game.tappable("MenuOpen")) ? ["MenuOpen"] : []), "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.deepEqual(await page(), [true, false]);
  });
});

test("a wheel winds back and turns once in 1 s, in-back, then on at a turn each half second, evenly", async (t) => {
  const game = await start(t);
  await spin(game, "booster");
  await game.until(async () => (await game.node("Scenery/Wheel")).rotation !== 0, { within: 20, every: 1 / 60 });
  const started = game.time - 1 / 60;
  const turns = [];
  for (let frame = 0; frame < 78; frame++) {
    turns.push({ elapsed: game.time - started, rotation: (await game.node("Scenery/Wheel")).rotation });
    await game.frames(1);
  }
  // In-back with an overshoot of 2.5 first swings back by 68 degrees, half a second in.
  const back = 2.5;
  const inBack = (share) => share * share * ((back + 1) * share - back);
  for (const { elapsed, rotation } of turns.filter(({ elapsed }) => elapsed < 1))
    near(rotation, -360 * inBack(elapsed), 3);
  near(Math.max(...turns.map(({ rotation }) => rotation)), 68, 1.5);
  for (const [index, { elapsed, rotation }] of turns.entries())
    if (elapsed > 1.02 && index > 0) near(rotation - turns[index - 1].rotation, -12, 0.01);
  await game.rest({ within: 120 });
});

test("a feature's scenery left behind goes on turning at its pace, a turn in 5 s, as it fades out over 1 s, and then stops", async (t) => {
  const game = await start(t);
  const turn = async (name) => {
    if (!(await game.visible(`Scenery/${name}`))) return 0;
    const before = (await game.node(`Scenery/${name}`)).rotation;
    await game.frames(6);
    const turned = (await game.node(`Scenery/${name}`)).rotation - before;
    // An endless turn starts again from its first angle each time round.
    return ((((turned % 360) + 540) % 360) - 180) / 0.1;
  };
  await spin(game, "level-up");
  await game.untilVisible("Scenery/Pulse1", { within: 20, every: 1 / 60 });
  await game.step(0.5);
  near(await turn("Glow"), -72, 1);
  // Back in the base scenery: its rays come in at their own slow pace, while the feature's fade out at theirs.
  await game.untilHidden("Scenery/WheelLeaving", { within: 2 });
  await game.untilVisible("Scenery/WheelLeaving", { within: 60, every: 1 / 60 });
  const switched = game.time;
  near(await turn("Glow"), -12, 1);
  near(await turn("GlowLeaving"), -72, 1);
  // Lit at 0.6, it is on its way out.
  assert.ok(parseInt((await game.node("Scenery/GlowLeaving")).color.slice(7), 16) < 0.6 * 255);
  await game.step(1.05 - (game.time - switched));
  assert.equal(await game.visible("Scenery/GlowLeaving"), false);
  near(await turn("Glow"), -12, 1);
  await game.rest({ within: 60 });
});

test("details: away from focus or paused nothing is heard, and the return gives back the music", async (t) => {
  const game = await start(t);
  for (const [way, away] of [
    ["focus", (hidden) => game.focus(!hidden)],
    ["pause", (hidden) => game.minimize(hidden)],
  ]) {
    await spin(game, "loss");
    await game.step(0.3);
    assert.ok((await heardNow(game)).music > 0, `the music before (${way})`);
    await away(true);
    await game.step(0.2);
    const heard = Object.entries(await heardNow(game)).filter(([, volume]) => volume > 0);
    assert.deepEqual(heard, [], `heard while away (${way})`);
    await away(false);
    await game.step(0.1);
    const back = await heardNow(game);
    assert.ok(back.music > 0, `after the return (${way}): ${JSON.stringify(back)}`);
    await game.rest();
  }
});

test("details: each message is logged as it came before it is read, a result as an init", async (t) => {
  const game = await start(t);
  const received = [];
  game.server.fault("SPIN", { edit: (answer) => received.push(JSON.stringify(answer)), times: 1 });
  await spin(game, "loss");
  await game.rest();
  assert.equal(received.length, 1);
  const logged = game.log.filter(({ text }) => text.startsWith("{") && text.includes('"ResultData"'));
  assert.equal(logged.length, 1, "the result's text");
  assert.deepEqual(JSON.parse(logged[0].text), JSON.parse(received[0]));
});

test("a pong after the reconnection popup closes it at the next ping, and the count of misses starts again from 0", async (t) => {
  const game = await start(t);
  const pings = () => game.server.received("ping").length;
  const silenceFromNextPing = async () => {
    const lift = game.server.fault("game:ping", { silence: true });
    const sent = pings();
    await game.timeUntil(() => pings() > sent, { every: 0 });
    return lift;
  };
  let lift = await silenceFromNextPing();
  near(await game.timeUntil(() => game.visible("ReconnectPopup"), { every: 0 }), 6, 0.1);
  lift();
  // The ping sent as the popup opened goes unanswered too, the fourth miss; the next one is answered, and the pass
  // after it closes the popup.
  near(await game.timeUntil(async () => !(await game.visible("ReconnectPopup")), { every: 0 }), 4, 0.1);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(1);
  lift = await silenceFromNextPing();
  near(await game.timeUntil(() => game.visible("ReconnectPopup"), { every: 0 }), 6, 0.1);
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { every: 0 }), 4, 0.1);
  lift();
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("details: a purple run whose count after the third spin is 2 above the counter flies +2 and plays only its listed spins", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      const purple = answer.payload.scatterPurpleResponse;
      for (const key of ["symbols", "levelUp", "booster"]) purple[key] = purple[key].slice(0, 6);
      purple.topSymbols = purple.topSymbols.slice(0, 7);
      purple.reTriggered = [0, 0, 0, 0, 0, 0];
      purple.count = [9, 8, 9, 8, 7, 6];
    },
  });
  await spin(game, "purple free spins with a refill");
  await game.untilVisible("FreeSpinsUI", { within: 20 });
  let added;
  const counts = await textsUntil(
    game,
    "FreeSpinsUI/Count",
    async () => {
      if (await game.visible("FreeSpinsAdded")) added ??= await game.text("FreeSpinsAdded");
      return !(await game.visible("FreeSpinsUI"));
    },
    200,
  );
  assert.equal(added, "+2");
  assert.deepEqual(counts, ["10", "9", "8", "7", "9", "8", "7", "6"]);
  await game.rest({ within: 60 });
  assert.equal(spins(game).length, 1);
});

test("details: a booster's multiplier that no slot picture carries still gets its slot, and the wheel stops on it", async (t) => {
  const game = await start(t);
  // At a bet of 0.5 a bell pays 2.5; none of the wheel's filling multipliers is 7.
  await spin(game, "booster", { symbol: 6, booster: { type: "SIMPLE", multipliers: [7] } });
  await game.untilVisible("WinPopup", { within: 90 });
  await game.until(async () => (await popupAmount(game)) === (7 * 2.5).toFixed(3), { within: 3 });
  await game.rest({ within: 90 });
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
});

test("a round's strip turns without a sound of its own, the press sounding and the strip landing to its stop sound", async (t) => {
  const game = await start(t);
  const clips = await clipsOf(game, async () => {
    await spin(game, "loss");
    await game.rest();
  });
  assert.deepEqual(clips, ["spin", "stop"]);
});

test("details: in turbo the strip lands at the first pass end 0.1 s after the answer, without it at the first after 1 s", async (t) => {
  for (const turbo of [true, false]) {
    const game = await start(t);
    if (turbo) await game.tap("Turbo");
    await spin(game, "loss");
    await game.until(() => spins(game).length === 1, { every: 0, within: 5 });
    const mark = game.sounds.length;
    const landed = await game.timeUntil(() => game.sounds.slice(mark).some(({ clip }) => clip === "stop"), {
      within: 5,
    });
    // The answer comes at once; the loop's passes end every 0.8 s from the request.
    near(landed, turbo ? 0.8 : 1.6, 0.05);
    await game.rest({ within: 20 });
    await game.leave();
  }
});

test("details: the server's ExitUser is read as any message, and a message of another id after the answer leaves the balance on the answer's", async (t) => {
  const game = await start(t);
  for (const event of ["result", "game:init"]) {
    game.server.push(event, JSON.stringify({ id: "ExitUser", player: { balance: 1000 } }));
    await game.step(1);
  }
  assert.equal(await game.isInGame(), true);
  await spin(game, "loss");
  await game.until(() => spins(game).length === 1, { within: 3 });
  game.server.push("result", JSON.stringify({ id: "Promo", player: { balance: 555 } }));
  await game.rest({ within: 20 });
  await game.checkBalance();
  await spin(game, "loss");
  await game.rest({ within: 20 });
  assert.equal(spins(game).length, 2);
  await game.checkBalance();
});
