import { existsSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { describe } from "node:test";
import { popupAgainOnReturn } from "../../../kit/session/scenarios.mjs";
import {
  checkLeastTimeKept,
  checkMalformedSizes,
  checkMenuShutThrough,
  checkMusicFallsBeforeTheNextRises,
  checkRefusedHandOffLog,
  checkRecordWithoutNameSpace,
  checkRelativeAddressTaken,
  checkSpinButtonKeptThrough,
  checkSpinStartHeardAsItsLoop,
  heardAtPress,
} from "../../../kit/buffer_reels/scenarios.mjs";
import { leavesThroughLoading } from "../../../kit/popups/scenarios.mjs";
import {
  checkFullscreenReportsLogged,
  checkSoundPanelClosesThrough,
  startAutoPlay,
  checkNoPortraitLayout,
  openAutoPlay,
} from "../../../kit/slot_client/player.mjs";
import {
  answerOverPushes,
  goesOnAfterARefusedFreeSpin,
  land,
  spacedResultIdPassedOver,
  spinsToItsLoop,
} from "../../../kit/slot_client/scenarios.mjs";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";

const near = (actual, expected, slack = 0.15) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const balance = (game) => game.text("Balance");
/** What a label of glyphs shows, with its line breaks. */
const glyphs = async (game, target) => {
  const { text } = await game.node(target);
  return text.replace(/<sprite=(\d+)>/g, (_, index) => "0123456789.x"[Number(index)]);
};
const logged = (game, pattern) => game.log.some(({ text }) => pattern.test(text));

async function open(t, { balance: start = 100, init } = {}) {
  return launch(t, "SL_ZEKU", {
    before: (server) => {
      server.balance = start;
      if (init) server.fault("game:init", { edit: init, times: 1 });
    },
  });
}

test("the reels turn to their spin loop, and it ends as they land", async (t) => spinsToItsLoop(await open(t)));

/** A wheel on slice 0, a COIN of `cash`, beside a ways win of `ways`; the server's balance includes both. */
const coinWheel = (cash, ways) => (payload, answer) => {
  payload.waysWins = payload.waysWins.slice(0, 1);
  if (payload.waysWins[0]) payload.waysWins[0].winInCash = ways;
  payload.winAmount = ways;
  payload.genieWheel = {
    triggered: true,
    result: { sliceIndex: 0, type: "COIN", coinAwarded: 8, multiplierAwarded: 0, freeGamesAwarded: 0, winInCash: cash },
  };
  payload.grandTotalWin = ways + cash;
  answer.player.balance = 100 - 2.5 + ways + cash;
};

test("a winning genie whose multiplier has no art of its own shows the plain genie, still", async (t) => {
  const game = await open(t);
  await land(game, "genie x3", (payload) => {
    for (const cell of Object.keys(payload.genieMultipliers)) payload.genieMultipliers[cell] = 5;
  });
  assert.equal((await game.node("Reel3/Row1")).sprite, "symbol/8");
  await game.untilVisible("WinAnimations/Cell8", { within: 5 });
  await game.step(0.3);
  const { sprite, frame } = await game.node("WinAnimations/Cell8");
  assert.deepEqual([sprite, frame], ["symbol/8", -1], "the genie plays frames of its own");
});

test("the wedges read the init's slices at the total bet, down the wedge, and follow the bet", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("Bet/Value"), "2.50");
  assert.equal(await glyphs(game, "Slice0/AmountText"), "5\n.\n0\n0");
  assert.equal(await glyphs(game, "Slice5/AmountText"), "10");
  assert.equal(await glyphs(game, "Slice1/MultiplierText"), "x3");
  assert.equal(await glyphs(game, "Slice1/AmountText"), "7\n.\n5\n0");
  await game.tap("BetPlus");
  await game.step(0.2);
  assert.equal(await game.text("Bet/Value"), "5.00");
  assert.equal(await glyphs(game, "Slice0/AmountText"), "1\n0\n.\n0\n0");
  assert.ok(!logged(game, /\[GenieWheelView\]/), "a matching wheel logs nothing");

  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 1 } });
});

test("a wheel that the scene does not match is logged, and what can be written still is", async (t) => {
  const game = await open(t, {
    init: (init) => {
      init.features.genieWheel.segments.pop();
      init.features.genieWheel.segments[2].type = "PRIZE";
    },
  });
  assert.ok(logged(game, /^\[GenieWheelView\] The backend sends 17 wheel slices but the scene has 18\. The wheel/));
  assert.ok(logged(game, /^\[GenieWheelView\] Free Games Masks element 0 has reveal step 18; it must be 1–17\.$/));
  assert.ok(
    logged(game, /\[InitDataConverter\] wheel slice 2 has unrecognised type 'PRIZE' — read as Coin from its figures\./),
  );
  assert.equal(await glyphs(game, "Slice2/AmountText"), "1\n2\n.\n5\n0");
  assert.equal(await glyphs(game, "Slice16/AmountText"), "2\n.\n5\n0");
});

test("of two keys for one genie cell, the later one in the message gives its multiplier", async (t) => {
  const game = await open(t);
  // " r,c" reads as the same cell as "r,c", and sorts before it: the message's order decides.
  await land(game, "genie x3", (payload) => {
    const keyed = Object.entries(payload.genieMultipliers);
    payload.genieMultipliers = Object.fromEntries(
      keyed.flatMap(([key, value]) => [
        [key, 5],
        [` ${key}`, value],
      ]),
    );
  });
  assert.equal((await game.node("Reel3/Row1")).sprite, "genie-x3");
});

test("a genie lands with the multiplier it carries, and a win of ten stakes is a big win", async (t) => {
  const game = await open(t);
  await land(game, "genie x3");
  assert.equal((await game.node("Reel3/Row1")).sprite, "genie-x3");
  await game.untilVisible("WinAnimations/Cell8", { within: 5 });
  assert.equal((await game.node("WinAnimations/Cell8")).sprite, "genie-x3", "the winning genie keeps its art");

  await game.rest();
  await land(game, "10x", (payload, answer) => {
    payload.waysWins = payload.waysWins.slice(0, 1);
    payload.waysWins[0].winInCash = payload.winAmount = payload.grandTotalWin = 25;
    payload.genieWheel = { triggered: false };
    answer.player.balance = game.server.balance;
  });
  await game.untilVisible("WinAnimations");
  game.sounds.length = 0;
  near(await game.timeUntil(() => game.visible("BigWin")), 1.5);
  // The huge-win clip goes before the big-win loop, and plays once.
  assert.deepEqual(
    game.sounds
      .filter(({ clip }) => ["huge-win", "win-loop", "big-win"].includes(clip))
      .map(({ clip, loop }) => [clip, loop]),
    [["huge-win", false]],
  );
  assert.ok(
    game.sounds.some(({ clip }) => clip === "count"),
    "its amount counts up with a sound",
  );
  near(await game.timeUntil(() => game.visible("BigWinTake")), 0, 4);
  await game.untilHidden("BigWin", { within: 6 });
  await game.untilTappable("Spin");
});

test("a big win reaches the win readout with the balance as its wins' first round ends, under its popup", async (t) => {
  const game = await open(t);
  const won = async () => (await game.visible("WinReadout/Won")) && (await game.node("WinReadout/Won/Win")).text;
  await land(game, "10x", (payload, answer) => {
    payload.waysWins = payload.waysWins.slice(0, 1);
    payload.waysWins[0].winInCash = payload.winAmount = payload.grandTotalWin = 25;
    payload.genieWheel = { triggered: false };
    answer.player.balance = game.server.balance;
  });
  assert.notEqual(await won(), "25.00");
  await game.until(async () => (await won()) === "25.00", { within: 8, every: 0 });
  assert.ok(await game.visible("BigWin"), "the readout waited for the popup to close");
  await game.checkBalance();
  await game.rest();
});

test("the wheel holds its prize out of the balance until it has landed and the reels are back", async (t) => {
  const game = await open(t);
  await land(game, "wheel COIN", coinWheel(20, 3));
  // The ways win is in, the wheel's 20 not yet.
  assert.equal(await balance(game), "BALANCE : 100.50");
  assert.equal(await game.text("Win"), "3.00");
  // The scatters celebrate once and then rest on the board, under the dim.
  await game.until(async () => (await game.member("GameManager", "PlayingCells")) > 0, { within: 10 });
  await game.step(1.5);
  assert.equal(await game.member("GameManager", "PlayingCells"), 0, "the celebration does not loop");
  assert.equal(await game.visible("WinAnimations"), true);
  await game.untilTappable("GenieWheelStart", { within: 25 });
  const asked = game.server.requests.length;
  await game.step(3);
  assert.equal(await game.tappable("GenieWheelStart"), true, "the start waits for the player");
  assert.equal(await game.visible("Spin"), false);
  // In a wide window the wheel stands at the landscape layout's size, its wedges' labels large enough to read.
  const label = (await game.node("Slice0/AmountText")).box;
  assert.ok(label.height > 100, `a wedge's label is ${label.height} px tall`);
  await game.tap("GenieWheelStart");
  // From the press the spin button stands in its place again, unusable until the cash has landed.
  await game.frames(2);
  assert.deepEqual([await game.visible("Spin"), await game.tappable("Spin")], [true, false]);
  assert.equal(await game.visible("GenieWheelStart"), false);
  // The sweep, the spin and the hold on the landed wedge.
  near(await game.timeUntil(() => game.visible("WinHighlight"), { every: 0.05 }), 2.5 + 0.5 + 6, 0.3);
  assert.equal(await balance(game), "BALANCE : 100.50");
  near((((await game.node("GenieWheel/Wheel")).rotation % 360) + 360) % 360, 10, 0.5);
  await game.untilVisible("Winner", { within: 5 });
  assert.equal(await balance(game), "BALANCE : 120.50");
  assert.equal(await game.text("Win"), "20.00");
  assert.equal(await game.visible("Reels"), true);
  await game.untilTappable("WinnerTake", { within: 3 });
  assert.equal(await glyphs(game, "Winner/Amount"), "20.00");
  await game.step(2);
  assert.equal(await game.visible("Winner"), true, "the panel waits for take");
  await game.tap("WinnerTake");
  // The take stays, unusable, while the panel closes; the spin button comes back usable after it.
  assert.deepEqual([await game.visible("WinnerTake"), await game.tappable("WinnerTake")], [true, false]);
  assert.equal(await game.visible("Spin"), false);
  await game.untilHidden("Winner", { within: 2 });
  await game.untilTappable("Spin");
  assert.equal(await game.visible("WinnerTake"), false);
  assert.equal(game.server.requests.length, asked);
});

test("every lamp on the board celebrates the wheel's trigger, and no other cell", async (t) => {
  const game = await open(t);
  let lamps;
  await land(game, "wheel COIN", (payload, answer) => {
    coinWheel(20, 3)(payload, answer);
    lamps = answer.matrix.flat().filter((id) => String(id) === "9").length;
  });
  assert.ok(lamps >= 3, `${lamps} lamps`);
  await game.until(async () => (await game.member("GameManager", "PlayingCells")) > 0, { within: 10, every: 0 });
  await game.frames(1);
  assert.equal(await game.member("GameManager", "PlayingCells"), lamps);
  await game.untilTappable("GenieWheelStart", { within: 25 });
});

test("wheel free games play by themselves under the counter and end in the winner panel, even at nothing", async (t) => {
  const game = await open(t);
  // Free games that win nothing, on the balance after the wheel.
  let kept;
  game.server.fault("SPIN", {
    edit: ({ payload, player }) => {
      kept ??= player.balance;
      if (payload.freeGames?.played > 0) {
        payload.waysWins = [];
        payload.winAmount = payload.grandTotalWin = payload.freeGames.totalFreeGamesWin = 0;
        player.balance = kept;
      }
    },
  });
  game.server.force("remaining off the wheel");
  await game.tap("Spin");
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  await game.untilVisible("Congratulations", { within: 12 });
  // The titles pop in when the panel's clip, started as the panel swells in, nears the end of its opening (24 frames).
  await game.until(async () => (await game.node("Congratulations/CongratulationsTitle")).scale.x > 0, { every: 0 });
  const cue = (await game.node("Congratulations/Clip")).frame;
  assert.ok(cue >= 15 && cue < 24, `the titles popped at frame ${cue}`);
  // While the titles pulse the clip loops its second phase; the panel then shrinks away on its opening alone, played
  // once (backwards).
  await game.step(1);
  assert.ok((await game.node("Congratulations/Clip")).frame >= 24);
  await game.step(1.55);
  const closing = [];
  for (let look = 0; look < 3; look++, await game.step(0.1))
    closing.push((await game.node("Congratulations/Clip")).frame);
  assert.ok(closing[2] < 24 && closing[0] < closing[1] && closing[1] < closing[2], `closing on frames ${closing}`);
  const awarded = game.server.requests.length;
  await game.untilVisible("Counter", { within: 8 });
  const warning =
    /^\[GameManager\] Wheel awarded (\d+) free games but the round reports (\d+) remaining\. The counter follows the round\.$/;
  const [, wheel, spins] = game.log.map(({ text }) => text.match(warning)).find(Boolean);
  assert.equal(Number(wheel) + 2, Number(spins));
  assert.equal(await glyphs(game, "Congratulations/Awarded"), wheel);
  assert.equal(await glyphs(game, "Counter/Remaining"), spins);
  assert.equal(await glyphs(game, "Counter/Total"), spins);
  await game.until(() => game.server.requests.length > awarded, { within: 3 });
  await game.untilVisible("Winner", { within: 200 });
  assert.equal(game.server.requests.length, awarded + Number(spins));
  assert.ok(game.server.requests.slice(awarded).every(({ payload }) => Object.keys(payload).join() === "betIndex"));
  assert.equal(await balance(game), `BALANCE : ${kept.toFixed(2)}`);
  await game.untilTappable("WinnerTake", { within: 3 });
  assert.equal(await glyphs(game, "Winner/Amount"), "0.00");
  await game.tap("WinnerTake");
  await game.untilHidden("Counter", { within: 4 });
  await game.untilTappable("Spin");
});

test("the wheel's sweep and turn keep their own pace, and the free games' congratulations shrink away evenly", async (t) => {
  const game = await open(t);
  game.server.force("wheel FREE_GAMES");
  await game.tap("Spin");
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  // The sweep lights the 18 wedges one by one over its 2.5 s from the press: half of them by half of its time.
  const mask = async () => (await game.node("GenieWheel/Wheel/Mask")).fill;
  near(await game.timeUntil(async () => (await mask()) <= 0.5, { every: 0 }), 1.25, 0.1);
  // The turn follows its curve alone: a slow start, 2/15 of the way at a fifth of its 6 s, 8/15 at half.
  const angle = async () => (await game.node("GenieWheel/Wheel")).rotation;
  const from = await angle();
  await game.until(async () => (await angle()) !== from, { every: 0, within: 5 });
  const along = [];
  for (const step of [1.2, 1.8]) {
    await game.step(step);
    along.push(await angle());
  }
  await game.untilVisible("WinHighlight", { within: 8 });
  const to = await angle();
  const share = along.map((at) => (at - from) / (to - from));
  near(share[0], 2 / 15, 0.04);
  near(share[1], 8 / 15, 0.04);
  // The congratulations' titles and count shrink to nothing at an even pace over the panel's 0.8 s.
  await game.untilVisible("Congratulations", { within: 12 });
  const awarded = async () => (await game.node("Congratulations/Card/Awarded")).scale.x;
  await game.until(async () => (await awarded()) < 1, { every: 0, within: 10 });
  await game.step(0.4);
  near(await awarded(), 0.5, 0.06);
});

test("a slice the wheel does not have still ends the round", async (t) => {
  const game = await open(t);
  game.server.force("bad slice");
  await game.tap("Spin");
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  await game.untilTappable("WinnerTake", { within: 10 });
  assert.ok(logged(game, /^\[GenieWheelView\] Spin to slice 40 refused \(out of range, 18 slices\)\.$/));
  await game.tap("WinnerTake");
  await game.untilTappable("Spin");
  await game.checkBalance();
});

test("a minute in the background closes the link", async (t) => {
  const game = await open(t);
  await game.focus(false);
  const lost = "DisconnectPopup/text=Game disconnected due to network error. Please relaunch the game.";
  near(await game.timeUntil(() => game.visible(lost), { within: 70, every: 0.25 }), 60.5, 0.8);
  assert.ok(logged(game, /^\[SL-ZEKU\] Background timeout: closing connection\.$/));
});

test("lamps that hold the reels start the tension, and start it again only once it has played out", async (t) => {
  const game = await open(t);
  {
    game.sounds.length = 0;
    // Lamps on the first two reels hold the other three, 2 s each; the tension plays for 2.4 s.
    await land(game, "loss", (payload, answer) => {
      answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "9" ? "0" : id)));
      answer.matrix[0][0] = answer.matrix[0][1] = "9";
    });
    const tension = game.sounds.filter(({ clip }) => clip === "tension");
    assert.equal(tension.length, 2, `tension at ${tension.map(({ time }) => time)}`);
    // The third reel's tension starts as the second begins to land, with its stop sound.
    const stops = game.sounds.filter(({ clip }) => clip === "stop");
    near(tension[0].time, stops[1].time, 0.001);
    assert.ok(tension.every(({ loop }) => !loop));
    for (let index = 1; index < tension.length; index++)
      assert.ok(tension[index].time - tension[index - 1].time > 2.3, `tension at ${tension.map(({ time }) => time)}`);
    assert.ok(game.sounds.filter(({ clip }) => clip === "stop").length >= 5);
    await game.rest();
  }
});

test("every window keeps the one wide design, fitted whole: a tall one scales it to its width, and no device code is heard", async (t) => {
  const game = await open(t);
  assert.deepEqual(
    game.log.filter(({ text }) => text.includes("Device detected")),
    [],
    "a device check heard",
  );
  assert.equal(await game.member("OrientationChange", "IsPortraitOnly"), false);
  const frame = (await game.node("Slot/Frame")).size.x;
  for (const [width, height] of [LANDSCAPE, [1080, 2400], PORTRAIT, [2400, 1080], [3840, 2160]]) {
    await game.resize(width, height);
    await game.step(0.5);
    const shape = `${width}x${height}`;
    const scale = Math.min(width / 1920, height / 1080);
    assert.deepEqual([await game.visible("LandscapePanel"), await game.visible("PortraitPanel")], [true, false], shape);
    near((await game.node("OC/Stage")).rotation, 0, 0.5);
    near((await game.node("Slot/Frame")).box.width / frame, scale, 0.002);
    assert.deepEqual((await game.node("Board")).position, { x: 0, y: 12 }, shape);
    assert.deepEqual(await game.offscreen(), [], shape);
    await game.screenshot(t.shot(`${shape}.png`));
  }
});

test("genies on the top and bottom rows stand inside the frame's opening in every shape of window", async (t) => {
  const game = await open(t);
  await land(game, "loss", (payload, answer) => {
    for (const row of answer.matrix) row.fill("3");
    answer.matrix[0].fill("8");
    answer.matrix[2].fill("8");
    payload.waysWins = [];
    payload.winAmount = payload.grandTotalWin = 0;
  });
  for (const size of [[1560, 720], ...Object.values(ODD_WINDOWS), PORTRAIT]) {
    await game.resize(...size);
    await game.step(0.5);
    // The frame's opening begins 36 of its units inside its edge.
    const frame = await game.node("Slot/Frame");
    const inset = (36 * frame.box.height) / frame.size.y;
    for (const row of [0, 2]) {
      const { box } = await game.node(`Reel2/Row${row}`);
      assert.equal((await game.node(`Reel2/Row${row}`)).sprite, "symbol/8");
      const shape = `${size.join("x")}, row ${row}: ${JSON.stringify(box)} in ${JSON.stringify(frame.box)}`;
      assert.ok(box.y >= frame.box.y + inset - 0.5, `the genie stands over the frame's head at ${shape}`);
      assert.ok(
        box.y + box.height <= frame.box.y + frame.box.height - inset + 0.5,
        `the genie stands over the frame's foot at ${shape}`,
      );
    }
  }
});

test("the rules write each pay at the bet in three spaces and no more decimals than it needs", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  // The prince pays 50, 150 and 500 for three, four and five, at a bet of 0.05.
  assert.equal(await game.text("RuleSymbol0/Pays"), "5   25\n4   7.5\n3   2.5");
});

test("upright, the wheel stands whole in the wide design, between the jackpots and the bar, however tall the window", async (t) => {
  const game = await open(t);
  await land(game, "wheel COIN", coinWheel(20, 3));
  await game.untilTappable("GenieWheelStart", { within: 25 });
  const box = async (selector) => (await game.node(selector)).box;
  for (const [width, height] of [ODD_WINDOWS["short portrait"], PORTRAIT, ODD_WINDOWS["tall portrait"]]) {
    await game.resize(width, height);
    await game.step(1.5);
    const [pointer, ring, jackpot, bar] = await Promise.all(
      ["GenieWheel/Pointer", "GenieWheel/OuterRing", "LandscapePanel/Jackpots/mini", "LandscapePanel/GoodLuck"].map(
        box,
      ),
    );
    const shape = `${width}x${height}: ${JSON.stringify({ pointer, ring, jackpot, bar })}`;
    assert.ok(pointer.y >= jackpot.y + jackpot.height, `${shape}: the pointer runs into the jackpots`);
    assert.ok(ring.y + ring.height <= bar.y, `${shape}: the wheel runs under the bar`);
    assert.ok(ring.x >= 0 && ring.x + ring.width <= width, `${shape}: the window cuts the wheel`);
    await game.screenshot(t.shot(`wheel-${width}x${height}.png`));
  }
  await game.tap("GenieWheelStart");
  await game.untilTappable("WinnerTake", { within: 25 });
  await game.tap("WinnerTake");
  await game.untilTappable("Spin");
});

/** The answer's ways become `ways`, each `[symbolId, [[row, col]...], amount]`, on a board of `fill` with `cells` set. */
const waysOf =
  (ways, { fill = "5", cells = {} } = {}) =>
  ({ matrix, payload, player }) => {
    for (const row of matrix) row.fill(fill);
    for (const [at, id] of Object.entries(cells)) matrix[Math.floor(at / 5)][at % 5] = id;
    payload.waysWins = ways.map(([symbolId, at, winInCash]) => ({
      symbolId,
      matchCount: at.length,
      waysCount: 1,
      matchedPositions: at.map(([row, col]) => ({ row, col })),
      genieMultiplierProduct: 1,
      winInCash,
    }));
    payload.genieMultipliers = {};
    delete payload.genieWheel;
    payload.winAmount = payload.grandTotalWin = ways.reduce((sum, [, , amount]) => sum + amount, 0);
    player.balance = Number((player.balance + payload.winAmount).toFixed(2));
  };
const diagonal = [
  [0, 0],
  [1, 1],
  [2, 2],
];

test("autoplay that stops, by the player in the first phase or at its last round, leaves the winning cells looping", async (t) => {
  const game = await open(t, { balance: 1000 });
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  game.server.force("loss");
  game.server.fault("SPIN", { edit: waysOf([[5, diagonal, 1]]) });
  await startAutoPlay(game, 10);
  await game.untilVisible("WinAnimations", { every: 0.05 });
  await game.tap("AutoStop");
  await game.step(8);
  assert.equal(await game.visible("WinAnimations/Cell0"), true);
  assert.equal(spins(), 1);

  await startAutoPlay(game, 10);
  let shown = 0;
  while (await game.visible("AutoStop")) {
    // Between the rounds of the run the board is clean.
    if (!(await game.visible("Stop")) && !(await game.visible("WinDim"))) shown++;
    await game.step(0.1);
  }
  assert.ok(shown > 0, "the board was never clean between rounds");
  await game.step(8);
  assert.equal(await game.visible("WinAnimations/Cell0"), true);
  assert.equal(spins(), 11);
});

test("the first phase sounds the first winning genie once, and ways on lamps alone still take their time", async (t) => {
  const game = await open(t);
  const wilds = () => game.sounds.filter(({ clip }) => clip === "wild").length;
  game.server.force("loss");
  const sharing = [
    [
      [0, 0],
      [1, 1],
      [1, 2],
    ],
    [
      [1, 0],
      [1, 1],
      [1, 2],
    ],
    [
      [2, 0],
      [1, 1],
      [1, 2],
    ],
  ];
  game.server.fault("SPIN", {
    edit: waysOf(
      sharing.map((at) => [5, at, 1]),
      { cells: { 6: "8", 7: "8" } },
    ),
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinAnimations", { every: 0.05 });
  await game.step(8);
  assert.equal(wilds(), 1);
  assert.equal(await game.visible("WinAnimations/Cell6"), true);

  // A way of two lamps: neither animates, yet under autoplay the round waits 0.05 + 1.5 s more for it than for a loss.
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  let ways = [];
  game.server.fault("SPIN", { edit: (answer) => waysOf(ways, { cells: { 0: "9", 6: "9" } })(answer) });
  const gap = async () => {
    const from = spins();
    await game.until(() => spins() > from, { every: 0 });
    const start = game.time;
    await game.until(() => spins() > from + 1, { every: 0 });
    return game.time - start;
  };
  await startAutoPlay(game, 10);
  const loss = await gap();
  ways = [[9, diagonal.slice(0, 2), 1]];
  near((await gap()) - loss, 1.55);
});

test("the sound panel pops in to 1.4 in 0.3 s, and closes through 1.5 in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  await checkSoundPanelClosesThrough(game, 1.5);
});

test("a hand-off that does not read, and one without an address, are warned of in the game's words", async (t) => {
  await checkRefusedHandOffLog(await launch(t, "SL_ZEKU"), "SL-ZEKU");
});

test("an address that is not absolute is no missing one: the link made from it fails, at the launch and later", async (t) => {
  await checkRelativeAddressTaken(t, "SL_ZEKU");
});

test("a hand-off as one JSON text without a namespace links to the root namespace", async (t) => {
  await checkRecordWithoutNameSpace(await launch(t, "SL_ZEKU"));
});

test("a ways count of 0 in the init leaves the ways readout unwritten", async (t) => {
  const game = await open(t, { init: (init) => (init.gameData.totalLines = 0) });
  assert.doesNotMatch(await game.text("Lines"), /\b0\b/);
});

test("autoplay that the wheel breaks into on its fourth round goes on with the six left after the landing", async (t) => {
  const game = await open(t, { balance: 1000 });
  for (const outcome of ["loss", "loss", "loss", "wheel COIN"]) game.server.force(outcome);
  await startAutoPlay(game, 10);
  await game.untilTappable("GenieWheelStart", { within: 60 });
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 4);
  await game.tap("GenieWheelStart");
  await game.untilTappable("WinnerTake", { within: 20 });
  await game.tap("WinnerTake");
  // It goes on at once, its count already down by the wheel's round.
  await game.until(() => game.visible("AutoStop"), { every: 0, within: 10 });
  assert.equal(await game.text("AutoStop/Remaining"), "6");
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 5);
  await game.untilHidden("AutoStop", { within: 200 });
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 10);
});

/** A wheel of free games, played up to its congratulations. */
async function awardFreeGames(game) {
  game.server.force("wheel FREE_GAMES");
  await game.tap("Spin");
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  await game.untilVisible("Congratulations", { within: 12 });
}

test("the wheel keeps the menu shut until its cash has landed, or the free games that it awards are over", async (t) => {
  const game = await open(t);
  await checkMenuShutThrough(
    game,
    [
      ["over the scatters", () => land(game, "wheel COIN", coinWheel(20, 3)).then(() => game.frames(2))],
      ["before the wheel's start press", () => game.untilTappable("GenieWheelStart", { within: 25 })],
      ["while the wheel turns", () => game.tap("GenieWheelStart").then(() => game.step(3))],
      ["over the winner panel", () => game.untilTappable("WinnerTake", { within: 15 })],
    ],
    () => game.tap("WinnerTake").then(() => game.untilTappable("Spin", { within: 5 })),
  );
  await checkMenuShutThrough(
    game,
    [
      ["over the congratulations", () => awardFreeGames(game)],
      ["during a free spin", () => game.untilVisible("Counter", { within: 8 }).then(() => game.step(2))],
      ["over the free games' winner panel", () => game.untilTappable("WinnerTake", { within: 200 })],
    ],
    () => game.tap("WinnerTake").then(() => game.untilHidden("Counter", { within: 4 })),
  );
  await game.rest();
});

test("a wheel's free game that the server refuses leaves the free games open, and the spin button plays it again for free", async (t) => {
  const game = await open(t);
  await goesOnAfterARefusedFreeSpin(game, {
    enter: () => awardFreeGames(game),
    loss: null,
    finish: async () => {
      await game.untilTappable("WinnerTake", { within: 200 });
      await game.tap("WinnerTake");
      await game.untilHidden("Counter", { within: 4 });
    },
  });
});

test("free spins keep the spin button in its place, unusable, while their reels turn and between them", async (t) => {
  const game = await open(t);
  await awardFreeGames(game);
  await game.untilVisible("Counter", { within: 8 });
  await checkSpinButtonKeptThrough(game, 3);
});

test("free games that win show their running total through every spin, and clear the win once they are over", async (t) => {
  const game = await open(t);
  // Each free game wins 1 on a diagonal of princes.
  let won = 0;
  game.server.fault("SPIN", {
    edit: (answer) => {
      if (!(answer.payload.freeGames?.played > 0)) return;
      waysOf([[0, diagonal, 1]], { cells: { 0: "0", 6: "0", 12: "0" } })(answer);
      answer.payload.freeGames.totalFreeGamesWin = ++won;
      game.server.balance = answer.player.balance;
    },
  });
  await awardFreeGames(game);
  await game.untilVisible("Counter", { within: 8 });
  const shown = [];
  while (!(await game.visible("Winner"))) {
    const win = await game.text("Win");
    if (shown.at(-1) !== win) shown.push(win);
    await game.step(0.1);
  }
  assert.deepEqual(shown, ["0.00", ...Array.from({ length: won }, (_, spin) => `${spin + 1}.00`)]);
  await game.untilTappable("WinnerTake", { within: 3 });
  assert.equal(await glyphs(game, "Winner/Amount"), `${won}.00`);
  await game.tap("WinnerTake");
  await game.untilHidden("Counter", { within: 4 });
  await game.untilTappable("Spin");
  assert.equal(await game.visible("Win"), false, `the win reads ${await game.text("Win")}`);
  await game.checkBalance();
});

test("a symbol's card closes itself 1.5 s after it opens, or after a bet change has rewritten its pays", async (t) => {
  const game = await open(t);
  const closes = () => game.timeUntil(async () => !(await game.visible("SymbolInfoCard")), { every: 0.02 });
  await game.tap("Reel1/Row1");
  await game.frames(1);
  const pays = await game.texts("SymbolInfoCard");
  near(await closes(), 1.5, 0.05);
  await game.tap("Reel1/Row1");
  await game.step(1);
  await game.tap("BetPlus");
  await game.frames(1);
  assert.notDeepEqual(await game.texts("SymbolInfoCard"), pays);
  near(await closes(), 1.5, 0.05);
});

test("the mosque and the date palm stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_ZEKU"), { upright: "fitted" });
});

test("the wheel's lamp and amulet, kept through its free games, stand at their backdrop's edges only in windows wide enough to show them whole", async (t) => {
  const game = await open(t);
  const shapes = { selector: "WheelBackdrop", full: "wheel-backdrop", bare: "bare-wheel-backdrop", upright: "fitted" };
  game.server.force("wheel FREE_GAMES");
  await game.tap("Spin");
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await checkEdgeScenery(game, shapes);
  await game.tap("GenieWheelStart");
  await game.untilVisible("Counter", { within: 30 });
  await checkEdgeScenery(game, shapes);
});

test("a size from the platform that is malformed or empty is warned of with its text, and changes nothing", async (t) =>
  checkMalformedSizes(await open(t), { empty: "warned" }));

test("a spin starts to the reels' loop alone, and a stop press sounds as the spin button's action", async (t) =>
  checkSpinStartHeardAsItsLoop(await open(t)));

test("a big win's take and the winner panel's take sound as the spin button's action", async (t) => {
  const game = await open(t);
  await land(game, "10x");
  assert.deepEqual(await heardAtPress(game, "BigWinTake"), ["spin"]);
  await game.untilHidden("BigWin");
  await game.rest();
  await land(game, "wheel COIN", coinWheel(20, 3));
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  assert.deepEqual(await heardAtPress(game, "WinnerTake", { within: 30 }), ["spin"]);
});

test("details: a win a cent short of ten stakes opens no big win", async (t) => {
  const game = await open(t);
  await land(game, "10x", (payload, answer) => {
    payload.waysWins = payload.waysWins.slice(0, 1);
    payload.waysWins[0].winInCash = payload.winAmount = payload.grandTotalWin = 24.99;
    payload.genieWheel = { triggered: false };
    answer.player.balance = game.server.balance;
  });
  await game.untilVisible("WinAnimations");
  let opened = false;
  for (let look = 0; look < 40; look++) {
    opened ||= await game.visible("BigWin");
    await game.step(0.1);
  }
  assert.equal(opened, false);
  await game.rest();
  assert.equal(await game.text("WinReadout/Win"), "24.99");
  await game.checkBalance();
});

test("a balance pushed during a spin shows at once, and the spin ends on its answer's balance", async (t) => {
  const game = await launch(t, "SL_ZEKU", { before: (server) => (server.balance = 100) });
  await answerOverPushes(game, { outcome: "loss", fromStake: false });
});

test("details: the bet wraps at both ends, the last with the max-bet cue, and a second init starts again from the first", async (t) => {
  const game = await open(t);
  const press = async (button) => {
    const from = game.sounds.length;
    await game.tap(button);
    await game.frames(2);
    return [await game.text("Bet/Value"), game.sounds.slice(from).map(({ clip }) => clip)];
  };
  assert.equal(await game.text("Bet/Value"), "2.50");
  const [last, maxBet] = await press("BetMinus");
  assert.equal(last, "25.00");
  const [first, bet] = await press("BetPlus");
  assert.equal(first, "2.50");
  assert.notDeepEqual(maxBet, bet, "the highest bet has a cue of its own");
  await press("BetPlus");
  assert.equal(await game.text("Bet/Value"), "5.00");
  const entered = game.entered.length;
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.2);
  assert.equal(await game.text("Bet/Value"), "2.50");
  assert.equal(game.entered.length, entered + 1);
});

test("details: an init without a credit divisor stakes fifty times the bet with one error, and ways of -1 count none unlogged", async (t) => {
  for (const creditDivisor of [0, -5]) {
    const game = await launch(t, "SL_ZEKU", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", {
          edit: (init) => Object.assign(init.gameData, { creditDivisor, totalLines: -1 }),
          times: 1,
        });
      },
    });
    assert.equal(await game.text("Bet/Value"), "2.50");
    const line = "[InitDataConverter] Init carried no creditDivisor — total bet assumed to be bet x 50.";
    assert.deepEqual(
      game.log.filter(({ text }) => text.startsWith("[InitDataConverter]")).map(({ level, text }) => [level, text]),
      [["error", line]],
    );
    assert.equal(await game.text("Lines/Count"), "");
    await game.takeFaults();
  }
});

test("a tall window fits the landscape design, and no portrait controls or backdrop are built", async (t) => {
  const game = await launch(t, "SL_ZEKU");
  await checkNoPortraitLayout(game);
});

test("details: two lamps on the first reel hold every later reel 2 s; a big win counts 3.8 s and closes 5 s after it opens", async (t) => {
  const game = await open(t);
  game.sounds.length = 0;
  await land(game, "loss", (payload, answer) => {
    answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "9" ? "0" : id)));
    answer.matrix[0][0] = answer.matrix[1][0] = "9";
  });
  const stops = game.sounds.filter(({ clip }) => clip === "stop").map(({ time }) => time);
  const gaps = stops.slice(1, 5).map((time, index) => time - stops[index]);
  assert.equal(gaps.length, 4);
  for (const gap of gaps) near(gap, 0.12 + 2, 0.05);
  await game.rest();

  await land(game, "10x", (payload, answer) => {
    payload.waysWins = payload.waysWins.slice(0, 1);
    payload.waysWins[0].winInCash = payload.winAmount = payload.grandTotalWin = 1234.5;
    payload.genieWheel = { triggered: false };
    answer.player.balance = game.server.balance;
  });
  await game.untilVisible("BigWin", { within: 5 });
  const opened = game.time;
  near(
    await game.timeUntil(async () => (await glyphs(game, "BigWin/Amount")) === "1234.50", { every: 0.05 }),
    3.8,
    0.1,
  );
  await game.untilHidden("BigWin", { within: 3 });
  // Its card shrinks away over 0.5 s.
  near(game.time - opened, 5 + 0.5, 0.1);
});
test("details: a stop a second into a spin lands it 0.5 s later, quickly; at quick speed lamps hold no reel", async (t) => {
  const game = await open(t);
  const stopTimes = () => game.sounds.filter(({ clip }) => clip === "stop").map(({ time }) => time);
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(1);
  const pressed = game.time;
  await game.tap("Stop");
  const before = stopTimes().length;
  await game.until(() => stopTimes().length > before, { every: 0 });
  near(game.time - pressed, 0.5, 0.1);
  await game.rest();

  for (const button of ["NormalSpeed", "TurboSpeed"]) await game.tap(button);
  assert.equal(await game.visible("QuickSpeed"), true);
  game.sounds.length = 0;
  await land(game, "loss", (payload, answer) => {
    answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "9" ? "0" : id)));
    answer.matrix[0][0] = answer.matrix[0][1] = "9";
  });
  const stops = stopTimes();
  for (let index = 1; index < stops.length; index++) near(stops[index] - stops[index - 1], 0.06, 0.03);
});

test("a lamp on each of the first two reels holds each later reel 2 s, 1 s at turbo, the tension from the second's landing", async (t) => {
  for (const [speed, hold] of [
    ["normal", 2],
    ["turbo", 1],
  ]) {
    const game = await open(t);
    if (speed === "turbo") await game.tap("NormalSpeed");
    game.sounds.length = 0;
    await land(game, "loss", (payload, answer) => {
      answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "9" ? "0" : id)));
      answer.matrix[0][0] = answer.matrix[0][1] = "9";
    });
    await game.until(() => game.sounds.filter(({ clip }) => clip === "stop").length === 5, { within: 10 });
    const stops = game.sounds.filter(({ clip }) => clip === "stop").map(({ time }) => time);
    [0.12, 0.12 + hold, 0.12 + hold, 0.12 + hold].forEach((gap, at) => near(stops[at + 1] - stops[at], gap, 0.03));
    near(stops[4] - stops[0], 4 * 0.12 + 3 * hold, 0.05);
    const tension = game.sounds.find(({ clip }) => clip === "tension");
    near(tension?.time ?? -1, stops[1], 0.02);
    await game.rest();
  }
});

test("a speed chosen while the reels turn leaves the spin the least time of the speed it started at", async (t) => {
  await checkLeastTimeKept(await open(t), { taps: ["NormalSpeed"], shown: "TurboSpeed", least: 3.45 });
});

test("details: withheld pongs are counted two seconds apart, and the fifth loses the link with its warning", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=1 / 5", { within: 6 });
  near(await game.timeUntil(() => game.visible("ReconnectPopup/text=2 / 5")), 2, 0.2);
  await game.untilVisible("DisconnectPopup", { within: 10 });
  const warned = ({ level, text }) => level === "warning" && text === "[SocketIO] Max pongs missed - disconnecting";
  assert.ok(game.log.some(warned));
  assert.equal(await game.text("Ping"), "-- ms");
});

test("details: a link error of an expired session loses the link; any other is a server error with its text", async (t) => {
  for (const [message, popup, texts] of [
    ["Session expired", "DisconnectPopup", ["Game disconnected due to network error. Please relaunch the game."]],
    ["Bad gateway", "ErrorPopup", ["Server Error", "Bad gateway", "Exit Game"]],
  ]) {
    const game = await open(t);
    game.server.socketError(message);
    await game.untilVisible(popup, { within: 2 });
    for (const text of texts)
      assert.ok((await game.texts(popup)).includes(text), `${message}: ${await game.texts(popup)}`);
    if (popup === "DisconnectPopup") assert.ok(logged(game, /Session expired detected/));
    game.takeFaults();
    await game.tap(`${popup}/Ok`);
    await game.untilLeft();
  }
});

test("details: a stake above the balance tells the player so, and sends no spin", async (t) => {
  const game = await open(t, { balance: 2 });
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup", { within: 2 });
  const texts = await game.texts("ErrorPopup");
  for (const text of ["Information", "Insufficient balance. Please add funds to continue.", "OKAY"])
    assert.ok(texts.includes(text), String(texts));
  assert.equal(game.server.requests.length, 0);
});

test("details: a big win's card grows to 1.1 in 0.5 s and on towards 1.5; a take writes the whole win, silences it and shrinks the card in 0.5 s", async (t) => {
  const game = await open(t);
  await land(game, "10x", (payload, answer) => {
    payload.waysWins = payload.waysWins.slice(0, 1);
    payload.waysWins[0].winInCash = payload.winAmount = payload.grandTotalWin = 1234.5;
    payload.genieWheel = { triggered: false };
    answer.player.balance = game.server.balance;
  });
  await game.untilVisible("BigWin", { within: 5 });
  const card = async () => [await glyphs(game, "BigWin/Amount"), (await game.node("BigWin/Card")).scale.x];
  assert.deepEqual(await card(), ["0.00", 0]);
  await game.step(0.5);
  near((await card())[1], 1.1, 0.02);
  await game.step(1.5);
  near((await card())[1], 1.25, 0.02);
  await game.tap("BigWinTake");
  await game.frames(2);
  assert.equal(await glyphs(game, "BigWin/Amount"), "1234.50");
  const heard = (await game.playing()).map(({ clip }) => clip);
  assert.ok(!heard.some((clip) => /big-win|huge-win|win-loop/.test(clip)), String(heard));
  near(await game.timeUntil(async () => !(await game.visible("BigWin"))), 0.5, 0.1);
});

test("details: a slice of no known type, a cell off the grid, a genie key without its comma and a wheel without its stop are each logged once and passed over", async (t) => {
  const game = await open(t, { init: (init) => (init.features.genieWheel.segments[2].type = "JACKPOT") });
  await land(game, "genie x3", (payload) => {
    payload.genieMultipliers = { "1;3": 2, "": 3, ...payload.genieMultipliers };
    payload.waysWins[0].matchedPositions.push({ row: 3, col: 0 });
    payload.genieWheel = { triggered: true };
  });
  await game.rest();
  await game.checkBalance();
  assert.equal(await game.visible("GenieWheelStart"), false);
  game.takeFaults();
  assert.deepEqual(
    game.log.filter(({ level }) => level === "error").map(({ text }) => text),
    [
      "[InitDataConverter] wheel slice 2 has unrecognised type 'JACKPOT' — read as Coin from its figures.",
      "[InitDataConverter] waysWins[0] cell (3,0) is outside the 3x5 grid — cell skipped.",
      "[InitDataConverter] genieMultipliers key '1;3' is not in the expected row,col form — cell skipped.",
      "[InitDataConverter] genieWheel reported triggered but carried no result — wheel skipped.",
    ],
  );
});

test("details: the music passes to the wheel's by falling silent over a quarter second, and the wheel's rises over one", async (t) => {
  await checkMusicFallsBeforeTheNextRises(await open(t), { outcome: "wheel COIN", next: "wheel-music", within: 20 });
});

test("details: two sizes from the platform within its wait leave only the second", async (t) => {
  const game = await open(t);
  const mark = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,abc");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "1,2,3");
  await game.step(0.5);
  const warned = game.log.slice(mark).filter(({ text }) => text.startsWith("[OrientationChange] Invalid dimensions"));
  assert.deepEqual(
    warned.map(({ text }) => text),
    ["[OrientationChange] Invalid dimensions: 1,2,3"],
  );
});

test("details: the major plate pressed twice within a second asks for its pool once, by its tier in lower case", async (t) => {
  const game = await open(t);
  const asked = game.server.requests.length;
  await game.tap("Jackpots/major");
  await game.step(0.5);
  await game.tap("Jackpots/major");
  await game.step(0.2);
  assert.deepEqual(game.server.requests.slice(asked), [{ type: "JACKPOT_OPEN", payload: { tier: "major" } }]);
});

test("focus back after the link was closed away opens the disconnection popup again", async (t) => {
  const game = await launch(t, "SL_ZEKU");
  await popupAgainOnReturn(game);
});

test("details: slices sent out of their order are read by their indices, and the wheel writes them so", async (t) => {
  const game = await open(t, {
    init: (init) => {
      const slices = init.features.genieWheel.segments;
      [slices[1], slices[3]] = [slices[3], slices[1]];
    },
  });
  assert.equal(await glyphs(game, "Slice1/MultiplierText"), "x3");
  assert.equal(await glyphs(game, "Slice1/AmountText"), "7\n.\n5\n0");
  assert.equal(await glyphs(game, "Slice3/AmountText"), "2\n.\n5\n0");
  assert.ok(!logged(game, /\[GenieWheelView\]/), "the wheel matches the scene");
});

test("details: an answer without the player's balance ends on the balance before it, less the stake, plus its whole win", async (t) => {
  const game = await open(t);
  let win;
  await land(game, "ways", (payload, answer) => {
    win = payload.grandTotalWin;
    answer.player.balance = null;
  });
  await game.rest();
  assert.ok(win > 0);
  assert.equal(await balance(game), `BALANCE : ${(100 - 2.5 + win).toFixed(2)}`);
});

test("details: a cell of the answer that is no number lands as symbol 0, with one error", async (t) => {
  const game = await open(t);
  await land(game, "loss", (payload, answer) => {
    answer.matrix[0][0] = "A";
  });
  await game.rest();
  assert.equal((await game.node("Reel0/Row0")).sprite, "symbol/0");
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[InitDataConverter]")).map(({ text }) => text),
    ["[InitDataConverter] Could not parse symbol at row 0, col 0."],
  );
});

test("details: autoplay stopped while a spin turns leaves its stop button up and unusable until that spin is over", async (t) => {
  const game = await open(t);
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.step(1);
  await game.tap("AutoStop");
  await game.frames(2);
  while (!(await game.visible("Spin"))) {
    assert.deepEqual([await game.visible("AutoStop"), await game.tappable("AutoStop")], [true, false]);
    await game.step(0.1);
  }
  assert.equal(await game.tappable("Spin"), true);
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 1);
});

test("details: each report of full screen is logged, and a change of state moves the buttons and is logged again", async (t) =>
  checkFullscreenReportsLogged(await open(t)));

test("details: free games that award more free games hold their counter through the lamps' two loops, then count the new games", async (t) => {
  const game = await open(t);
  game.server.force("award in free spins");
  await game.tap("Spin");
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  await game.untilVisible("Counter", { within: 25 });
  const shown = async () => [await glyphs(game, "Counter/Remaining"), await glyphs(game, "Counter/Total")];
  const before = await shown();
  const asked = game.server.requests.length;
  await game.until(() => game.server.requests.length > asked, { within: 5 });
  await game.until(async () => !(await game.visible("Stop")) && !(await game.tappable("Spin")), { every: 0 });
  await game.until(() => logged(game, /Genie Wheel triggered during free spins/), { within: 10, every: 0 });
  assert.ok(
    logged(
      game,
      /^\[GameManager\] Genie Wheel triggered during free spins — not supported yet, presented as an ordinary spin\. See ToDo\.md\.$/,
    ),
  );
  const { remaining } = game.server.session.state.free ?? {};
  await game.step(1);
  assert.deepEqual(await shown(), before, "the counter waits for the lamps");
  const moved = await game.timeUntil(async () => (await shown()).join() !== before.join(), { within: 8, every: 0 });
  near(moved, 2.5, 0.6);
  assert.deepEqual(await shown(), [String(remaining), String(remaining + 1)]);
});

test("details: the wheel turns clockwise and comes to rest exactly on the wedge the server names", async (t) => {
  const game = await open(t);
  const answer = await land(game, "wheel MULTIPLIER");
  const slice = answer.genieWheel.result.sliceIndex;
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  await game.step(3);
  const from = (await game.node("GenieWheel/Wheel")).rotation;
  await game.untilVisible("WinHighlight", { within: 10 });
  const to = (await game.node("GenieWheel/Wheel")).rotation;
  assert.ok(to < from, `the wheel went from ${from} to ${to}`);
  near((((to - (10 + 20 * slice)) % 360) + 360) % 360, 0, 0.01);
});

test("details: between two free games the reels rest 0.8 s after landing on nothing before the next is asked", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      if (payload.freeGames?.played > 0) {
        payload.waysWins = [];
        payload.winAmount = payload.grandTotalWin = 0;
      }
    },
  });
  game.server.force("wheel FREE_GAMES");
  await game.tap("Spin");
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  await game.untilVisible("Counter", { within: 25 });
  const first = game.server.requests.length;
  await game.until(() => game.server.requests.length > first, { within: 5 });
  const stops = () => game.sounds.filter(({ clip }) => clip === "stop").length;
  const landed = stops() + 5;
  await game.until(() => stops() >= landed, { within: 6, every: 0 });
  const asked = game.server.requests.length;
  // The last reel's landing takes its 0.5 s, then 0.5 s after the presentation and 0.3 s before the request.
  near(await game.timeUntil(() => game.server.requests.length > asked, { within: 5, every: 0 }), 0.5 + 0.5 + 0.3, 0.1);
});

test("details: the reels start one after another, 0.08 s apart", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  const reels = [0, 1, 2, 3, 4];
  const strip = async (reel) => (await game.node(`Reel${reel}/Strip`)).position.y;
  const rest = await Promise.all(reels.map(strip));
  await game.tap("Spin");
  const moved = [];
  for (let frame = 0; frame < 60 && moved.filter(Boolean).length < 5; frame++) {
    for (const reel of reels)
      if (moved[reel] === undefined && (await strip(reel)) !== rest[reel]) moved[reel] = game.time;
    await game.step(0.005);
  }
  for (const reel of [2, 3, 4]) near(moved[reel] - moved[reel - 1], 0.08, 0.012);
  await game.rest();
});

test("details: a cash wedge sweeps 3 s, turns 6 s and holds 2 s; the reels are back 0.4 s into the dim and the prize counts 2 s", async (t) => {
  const game = await open(t);
  await land(game, "wheel COIN", coinWheel(20, 0));
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  near(await game.timeUntil(() => game.visible("WinHighlight"), { within: 12, every: 0 }), 2.5 + 0.5 + 6, 0.1);
  near(await game.timeUntil(() => game.visible("Reels"), { within: 5, every: 0 }), 2 + 0.4, 0.1);
  near(await game.timeUntil(() => game.visible("Winner"), { within: 5, every: 0 }), 0.3 + 0.4, 0.1);
  near(await game.timeUntil(() => game.tappable("WinnerTake"), { within: 5, every: 0 }), 2, 0.1);
  assert.equal(await glyphs(game, "Winner/Amount"), "20.00");
  await game.tap("WinnerTake");
  near(await game.timeUntil(async () => !(await game.visible("Winner")), { within: 3, every: 0 }), 0.5, 0.1);
});

test("details: a result written with a blank after its id's colon is passed over unlogged; the same without it lands", async (t) => {
  const game = await open(t);
  await spacedResultIdPassedOver(
    game,
    {
      success: true,
      matrix: [
        ["0", "1", "2", "3", "4"],
        ["5", "6", "7", "0", "1"],
        ["2", "3", "4", "5", "6"],
      ],
      payload: { winAmount: 0, waysWins: [], genieMultipliers: {}, genieWheel: { triggered: false }, grandTotalWin: 0 },
      player: { balance: 97.5 },
    },
    {
      seconds: 5,
      ignored: async () => assert.ok(!logged(game, /Result received/)),
      taken: async () => assert.ok(logged(game, /^\[SocketIO\] Result received: /)),
    },
  );
});

test("details: the congratulations swell in over 0.35 s past their size, the second title pops 0.1 s after the first and both pulse to 1.06, and the panel closes 2.45 s after the first pop", async (t) => {
  const game = await open(t);
  game.server.force("wheel FREE_GAMES");
  await game.tap("Spin");
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  await game.untilVisible("Congratulations", { within: 20, every: 0 });
  const opened = game.time;
  const card = async () => (await game.node("Congratulations/Card")).scale.x;
  const swell = [];
  while (game.time - opened < 0.5) {
    swell.push([game.time - opened, await card()]);
    await game.step(0.02);
  }
  assert.ok(Math.max(...swell.map(([, scale]) => scale)) > 1.02, "the panel swells past its size");
  const settled = swell.find(([, scale]) => Math.abs(scale - 1) < 1e-3)[0];
  near(settled, 0.35, 0.03);

  const title = async (name) => (await game.node(`Congratulations/Card/${name}`)).scale.x;
  await game.until(async () => (await title("CongratulationsTitle")) > 0, { every: 0, within: 3 });
  const popped = game.time;
  assert.equal(await title("FreeGamesTitle"), 0);
  near(await game.timeUntil(async () => (await title("FreeGamesTitle")) > 0, { every: 0 }), 0.1, 0.03);
  // Each pops to its size in 0.35 s, then swings up to 1.06 and back, 0.6 s each way.
  await game.step(0.35 + 0.6 - (game.time - popped));
  near(await title("CongratulationsTitle"), 1.06, 0.01);
  await game.step(0.6);
  near(await title("CongratulationsTitle"), 1, 0.01);
  game.sounds.length = 0;
  await game.until(() => game.sounds.some(({ clip }) => clip === "whoosh"), { every: 0, within: 3 });
  near(game.time - popped, 2.45, 0.04);
});

test("details: the winner card swells in over 0.35 s past its size as its count runs 2 s, and after the take the panel fades out in 0.5 s, its card still shrinking", async (t) => {
  const game = await open(t);
  await land(game, "wheel COIN", coinWheel(20, 3));
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  await game.untilVisible("Winner", { within: 20, every: 0 });
  const opened = game.time;
  const swell = [];
  while (game.time - opened < 0.5) {
    swell.push([game.time - opened, (await game.node("Winner/Card")).scale.x, await glyphs(game, "Winner/Amount")]);
    await game.step(0.02);
  }
  assert.ok(Math.max(...swell.map(([, scale]) => scale)) > 1.02, "the card swells past its size");
  near(swell.find(([, scale]) => Math.abs(scale - 1) < 1e-3)[0], 0.35, 0.03);
  assert.equal(swell[0][2], "0.00");
  near(
    (await game.timeUntil(async () => (await glyphs(game, "Winner/Amount")) === "20.00", { every: 0 })) + 0.5,
    2,
    0.1,
  );
  await game.untilTappable("WinnerTake", { within: 3 });
  await game.tap("WinnerTake");
  const taken = game.time;
  await game.step(0.25);
  const { alpha } = await game.node("Winner");
  const { scale } = await game.node("Winner/Card");
  assert.ok(alpha > 0.2 && alpha < 0.8, `the panel stands at ${alpha} half way`);
  assert.ok(scale.x > 0.6 && scale.x < 0.95, `the card stands at ${scale.x} a quarter second in`);
  await game.untilHidden("Winner", { within: 1, every: 0 });
  near(game.time - taken, 0.5, 0.04);
});

describe("details of the reels and the big win's sound", () => {
  test("lamps on each of the first three reels hold only the third; the fourth and fifth follow 0.12 s apart", async (t) => {
    const game = await open(t);
    game.sounds.length = 0;
    await land(game, "loss", (payload, answer) => {
      answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "9" ? "0" : id)));
      answer.matrix[0][0] = answer.matrix[1][1] = answer.matrix[2][2] = "9";
    });
    const stops = game.sounds.filter(({ clip }) => clip === "stop").map(({ time }) => time);
    const gaps = stops.slice(1, 5).map((time, index) => time - stops[index]);
    assert.equal(gaps.length, 4);
    [0.12, 0.12 + 2, 0.12, 0.12].forEach((gap, index) => near(gaps[index], gap, 0.05));
    await game.rest();
  });

  test("a symbol id past the ten draws the prince, with its warning", async (t) => {
    const game = await open(t);
    await land(game, "loss", (payload, answer) => {
      answer.matrix[1][2] = "12";
    });
    await game.rest();
    assert.equal((await game.node("Reel2/Row1")).sprite, "symbol/0");
    assert.ok(
      game.log.some(({ text }) => text === "[SlotView] Invalid symbolId 12, using default sprite 0. Total sprites: 10"),
      "the warning is logged",
    );
    game.takeFaults();
  });

  test("a big win plays its huge win sound once, and no big win loop", async (t) => {
    const game = await open(t);
    game.server.force("10x");
    await game.tap("Spin");
    await game.untilVisible("BigWin", { within: 10 });
    await game.step(2);
    const heard = game.sounds.filter(({ clip }) => /huge|big/.test(clip));
    assert.deepEqual(
      heard.map(({ clip, loop }) => [clip, Boolean(loop)]),
      [["huge-win", false]],
    );
    assert.ok(!(await game.playing()).some(({ clip, loop }) => loop && /big-win/.test(clip)));
    await game.rest();
  });

  test("a group read trimmed in any case makes the wild, and a group of no known kind is logged and ordinary", async (t) => {
    const game = await launch(t, "SL_ZEKU", {
      before: (server) =>
        server.fault("game:init", {
          edit: ({ uiData }) => {
            for (const symbol of uiData.paylines.symbols) if (symbol.group === "wild") symbol.group = " WILD ";
            uiData.paylines.symbols[3].group = "Medium";
          },
        }),
    });
    const lines = game.log.filter(({ text }) => text.startsWith("[InitDataConverter]")).map(({ text }) => text);
    assert.equal(lines.length, 1, lines.join("\n"));
    assert.match(
      lines[0],
      /^\[InitDataConverter\] Symbol id 3 \(name '.+'\) has unrecognised group 'Medium' — it will be treated as an ordinary symbol\.$/,
    );
    game.takeFaults();
    // The genie is still the wild: it lands with the multiplier it carries.
    await land(game, "genie x3");
    assert.equal((await game.node("Reel3/Row1")).sprite, "genie-x3");
    await game.rest();
  });
});

test("details: the sweep covers each free-games wedge again as it passes it, and they light together as their masks fade over 0.5 s", async (t) => {
  const game = await open(t);
  game.server.force("wheel FREE_GAMES");
  await game.tap("Spin");
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  // Reveal step 6 of 18 is passed a third of the way through the 2.5 s sweep; step 18 at its end.
  near(await game.timeUntil(() => game.visible("FreeGamesMask2"), { every: 0, within: 3 }), 2.5 / 3, 0.1);
  assert.equal(await game.visible("FreeGamesMask0"), false);
  near(await game.timeUntil(() => game.visible("FreeGamesMask0"), { every: 0, within: 3 }), 2.5 * (2 / 3), 0.1);
  const fading = await game.timeUntil(async () => (await game.node("GenieWheel/Wheel/FreeGamesMasks")).alpha < 1, {
    every: 0,
    within: 2,
  });
  assert.ok(fading < 0.1, `${fading}`);
  near(
    await game.timeUntil(async () => !(await game.visible("GenieWheel/Wheel/FreeGamesMasks")), { every: 0 }),
    0.5,
    0.05,
  );
  await game.rest({ within: 300 });
});

test("details: the symbol card tells the template's sentences for the genie and the lamp, and a pay of 0 its line", async (t) => {
  // Symbol 0 pays nothing for four of a kind.
  const game = await open(t, { init: (init) => (init.uiData.paylines.symbols[0].payout[1] = 0) });
  game.server.force("loss");
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix[0] = ["8", "9", "0", "1", "2"]), times: 1 });
  await game.tap("Spin");
  await game.rest();
  const cards = [];
  for (const reel of [0, 1, 2]) {
    await game.tap(`Reel${reel}/Row0`);
    await game.frames(1);
    cards.push(await game.text("SymbolInfoCard"));
  }
  assert.deepEqual(cards.slice(0, 2), [
    "Substitutes for other symbols to complete winning combinations.",
    "3 or more Bonus symbols trigger Free Games.",
  ]);
  assert.deepEqual(
    cards[2].split("\n").map((line) => line.split(/\s+/)[0]),
    ["X5", "X4", "X3"],
  );
  assert.match(cards[2].split("\n")[1], /^X4\s+0$/);
});

test("details: a window that the scene starts in is fitted at once; a later one is eased in over 0.2 s", async (t) => {
  // Twice as wide as the design: fitted to its height, at scale 1, and not to its width, at 2.
  const game = await launch(t, "SL_ZEKU", { size: [3840, 1080], ready: false });
  await game.until(async () => (await game.nodes("Slot/Frame")).length > 0, { within: 5, every: 1 / 60 });
  const frame = (await game.node("Slot/Frame")).size.x;
  const scale = async () => (await game.node("Slot/Frame")).box.width / frame;
  near(await scale(), 1, 0.002);
  await game.untilVisible("Spin", { within: 30 });
  await game.rest();
  near(await scale(), 1, 0.002);
  await game.resize(1920, 2160);
  await game.step(0.1);
  const between = await scale();
  assert.ok(between > 1.001 && between < 1.999, `half way through the ease at ${between}`);
  await game.step(0.15);
  near(await scale(), 1, 0.002);
});

test("details: the exit confirmation's yes leaves the game through the loading popup", async (t) => {
  await leavesThroughLoading(await launch(t, "SL_ZEKU", { road: "lobby" }));
});

test("details: a reel lands in 0.5 s, easing out past its rest by 3 percent of a row and back", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(() => game.sounds.some(({ clip }) => clip === "stop"), { every: 0 });
  const heights = [];
  for (let frame = 0; frame < 40; frame++, await game.frames(1))
    heights.push((await game.node("Reel0/Strip")).position.y);
  // Out-back with an overshoot of 0.9, from a row above its rest.
  const eased = (at) => 1 + 1.9 * (at - 1) ** 3 + 0.9 * (at - 1) ** 2;
  heights.forEach((y, frame) => {
    const expected = 175 * (1 - eased(Math.min(frame / 30, 1)));
    assert.ok(Math.abs(y - expected) < 0.1, `frame ${frame}: ${y}, not ${expected}`);
  });
});

test("details: a wheel's cash of nothing shows no winner panel, and the spin button comes back as the reels do", async (t) => {
  const game = await open(t);
  await land(game, "wheel COIN", coinWheel(0, 3));
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  await game.untilVisible("WinHighlight", { within: 15 });
  let panel = false;
  await game.until(
    async () => {
      panel ||= await game.visible("Winner");
      return game.tappable("Spin");
    },
    { within: 10, every: 0.05 },
  );
  assert.equal(panel, false, "no winner panel for nothing");
  assert.equal(await balance(game), "BALANCE : 100.50");
});

test("details: the wheel's backdrop goes with a cash prize, and stays through the free games it awards until their end", async (t) => {
  const game = await open(t);
  await land(game, "wheel COIN", coinWheel(20, 3));
  await game.untilTappable("GenieWheelStart", { within: 25 });
  assert.equal(await game.visible("WheelBackdrop"), true);
  await game.tap("GenieWheelStart");
  await game.untilTappable("WinnerTake", { within: 30 });
  assert.equal(await game.visible("WheelBackdrop"), false, "under the cash prize's winner panel");
  await game.tap("WinnerTake");
  await game.rest();

  game.server.force("wheel FREE_GAMES");
  await game.tap("Spin");
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  await game.untilVisible("Counter", { within: 30 });
  assert.equal(await game.visible("WheelBackdrop"), true, "in the free games");
  await game.untilTappable("WinnerTake", { within: 200 });
  await game.tap("WinnerTake");
  await game.untilHidden("Counter", { within: 4 });
  assert.equal(await game.visible("WheelBackdrop"), false, "after the free games");
});

test("the stored music level comes back at the next start, and a stored music switch is on only at 1", async (t) => {
  const first = await open(t);
  const { dataDir, server } = first;
  await first.close();
  const file = path.join(dataDir, "preferences.json");
  const kept = existsSync(file) ? JSON.parse(readFileSync(file, "utf8")) : {};
  for (const [flag, heard] of [
    [1, 0.3],
    [2, 0],
    [0, 0],
  ]) {
    writeFileSync(file, JSON.stringify({ ...kept, audio_music_enabled: flag, audio_music_volume: 0.3 }));
    const game = await launch(t, "SL_ZEKU", { dataDir, server });
    await game.step(1);
    const music = (await game.playing()).find(({ clip }) => clip === "music");
    assert.equal(music?.volume ?? 0, heard, `stored switch ${flag}`);
    await game.close();
  }
});

test("details: a balance pushed while the wheel holds its prize shows without it, and the landing adds the prize to the push", async (t) => {
  const game = await open(t);
  await land(game, "wheel COIN", coinWheel(20, 3));
  await game.untilTappable("GenieWheelStart", { within: 25 });
  game.server.syncBalance(200);
  await game.frames(2);
  assert.equal(await balance(game), "BALANCE : 180.00");
  await game.tap("GenieWheelStart");
  await game.untilVisible("WinHighlight", { within: 15 });
  assert.equal(await balance(game), "BALANCE : 180.00");
  await game.untilVisible("Winner", { within: 5 });
  assert.equal(await balance(game), "BALANCE : 200.00");
  await game.untilTappable("WinnerTake", { within: 3 });
  await game.tap("WinnerTake");
  await game.untilTappable("Spin", { within: 5 });
  await game.checkBalance();
});

test("details: autoplay that the wheel broke into, and that the balance no longer pays for, tells so once the cash has landed", async (t) => {
  const game = await open(t, { balance: 1000 });
  game.server.force("wheel COIN");
  game.server.fault("SPIN", {
    edit: (answer) => {
      coinWheel(0.5, 0)(answer.payload, answer);
      answer.payload.waysWins = [];
      answer.player.balance = 1;
    },
    times: 1,
  });
  await startAutoPlay(game, 10);
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  await game.untilTappable("WinnerTake", { within: 15 });
  game.server.balance = 1;
  const sent = game.server.requests.length;
  await game.tap("WinnerTake");
  await game.untilTappable("ErrorPopup/Ok", { within: 5 });
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  assert.equal(game.server.requests.length, sent);
});

test("details: autoplay that a wheel of free games breaks into goes on after them with the rounds it had left", async (t) => {
  const game = await open(t, { balance: 1000 });
  for (const outcome of ["loss", "wheel FREE_GAMES"]) game.server.force(outcome);
  await startAutoPlay(game, 10);
  await game.untilTappable("GenieWheelStart", { within: 40 });
  await game.tap("GenieWheelStart");
  await game.untilVisible("Counter", { within: 25 });
  const free = Number(await glyphs(game, "Counter/Total"));
  await game.untilTappable("WinnerTake", { within: 200 });
  await game.tap("WinnerTake");
  await game.until(() => game.visible("AutoStop"), { every: 0, within: 10 });
  assert.equal(await game.text("AutoStop/Remaining"), "8");
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 2 + free + 1);
});

test("details: a free game's count is written as its answer arrives, while its reels still turn", async (t) => {
  const game = await open(t);
  await awardFreeGames(game);
  await game.untilVisible("Counter", { within: 8 });
  const total = await glyphs(game, "Counter/Total");
  const first = game.server.requests.length;
  await game.until(() => game.server.requests.length > first, { within: 5, every: 0 });
  assert.equal(await glyphs(game, "Counter/Remaining"), total);
  await game.frames(3);
  assert.deepEqual(
    [await glyphs(game, "Counter/Remaining"), await glyphs(game, "Counter/Total")],
    [String(Number(total) - 1), total],
  );
});

test("details: the first free game is asked 0.5 s after the dim that brings the reels back has lifted, under the win readout", async (t) => {
  const game = await open(t);
  await awardFreeGames(game);
  await game.untilVisible("Counter", { within: 8, every: 0 });
  const asked = game.server.requests.length;
  // The counter shows under cover; the dim holds 0.3 s and lifts over 0.4 s.
  near(await game.timeUntil(() => game.server.requests.length > asked, { within: 5, every: 0 }), 0.3 + 0.4 + 0.5, 0.1);
  // Free games show their win in place of good luck, at nothing too.
  assert.deepEqual([await game.visible("Win"), await game.visible("GoodLuck")], [true, false]);
});

test("details: a free game's win plays its cells once and leaves the board clean before the next", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: (answer) => {
      if (answer.payload.freeGames?.played > 0) {
        waysOf([[0, diagonal, 1]], { cells: { 0: "0", 6: "0", 12: "0" } })(answer);
        answer.payload.freeGames.totalFreeGamesWin = answer.payload.freeGames.played;
      }
    },
  });
  await awardFreeGames(game);
  await game.untilVisible("Counter", { within: 8 });
  const first = game.server.requests.length;
  await game.until(() => game.server.requests.length > first, { within: 5 });
  await game.until(async () => (await game.member("GameManager", "PlayingCells")) > 0, { within: 10, every: 0 });
  const next = game.server.requests.length;
  // One pass, not a loop until the next spin: the cells rest, and the dim is gone, before the next is asked.
  await game.until(async () => (await game.member("GameManager", "PlayingCells")) === 0, { within: 5, every: 0 });
  assert.equal(game.server.requests.length, next);
  assert.equal(await game.visible("WinAnimations"), false);
});

test("details: a symbol's card opens to the right of the first two reels and to the left from the middle on", async (t) => {
  const game = await open(t);
  const sides = [];
  for (const reel of [0, 1, 2, 3, 4]) {
    await game.tap(`Reel${reel}/Row1`);
    await game.frames(1);
    const cell = (await game.node(`Reel${reel}/Row1`)).box;
    const card = (await game.node("SymbolInfoCard")).box;
    sides.push(card.x > cell.x ? "right" : "left");
    await game.tap(`Reel${reel}/Row1`);
    await game.frames(1);
  }
  assert.deepEqual(sides, ["right", "right", "left", "left", "left"]);
});

describe("details of the wheel's cash and sounds, and of the free games' wins", () => {
  test("a balance pushed under the winner panel, once the wheel's cash has landed, shows whole", async (t) => {
    const game = await open(t);
    await land(game, "wheel COIN", coinWheel(20, 3));
    await game.untilTappable("GenieWheelStart", { within: 25 });
    await game.tap("GenieWheelStart");
    await game.untilVisible("Winner", { within: 20 });
    game.server.syncBalance(300);
    await game.frames(2);
    assert.equal(await balance(game), "BALANCE : 300.00");
  });

  test("a balance pushed after a wheel's answer, while its reels still turn, shows whole until they land", async (t) => {
    const game = await open(t);
    game.server.force("wheel COIN");
    game.server.fault("SPIN", { edit: (answer) => coinWheel(20, 3)(answer.payload, answer), times: 1 });
    await game.tap("Spin");
    await game.step(1);
    assert.equal(await game.visible("Stop"), true);
    game.server.syncBalance(200);
    await game.frames(2);
    assert.equal(await balance(game), "BALANCE : 200.00");
    await game.until(async () => !(await game.visible("Stop")), { every: 0 });
    assert.equal(await balance(game), "BALANCE : 100.50");
  });

  test("a wheel of free games that also pays cash holds it out of the balance, the readout at the ways win, until its congratulations close", async (t) => {
    const game = await open(t);
    game.server.force("wheel FREE_GAMES");
    game.server.fault("SPIN", {
      edit: ({ payload, player }) => {
        payload.genieWheel.result.winInCash = 5;
        payload.winAmount = 3;
        payload.grandTotalWin = 8;
        player.balance = 100 - 2.5 + 8;
      },
      times: 1,
    });
    await game.tap("Spin");
    await game.untilTappable("GenieWheelStart", { within: 25 });
    assert.equal(await balance(game), "BALANCE : 100.50");
    assert.equal(await game.text("Win"), "3.00");
    await game.tap("GenieWheelStart");
    await game.untilVisible("Congratulations", { within: 12 });
    assert.equal(await balance(game), "BALANCE : 100.50");
    await game.untilHidden("Congratulations", { within: 8 });
    await game.frames(1);
    assert.equal(await balance(game), "BALANCE : 105.50");
  });

  test("a wheel's spin whose ways win is ten stakes opens no big win", async (t) => {
    const game = await open(t);
    await land(game, "wheel COIN", coinWheel(20, 30));
    let big = false;
    await game.until(
      async () => {
        big ||= await game.visible("BigWin");
        return game.tappable("GenieWheelStart");
      },
      { within: 25, every: 0.1 },
    );
    assert.equal(big, false);
  });

  test("the wheel's start clicks and sweeps; it turns to a spin sound played once, lands with its own and opens the winner with its own", async (t) => {
    const game = await open(t);
    await land(game, "wheel COIN", coinWheel(20, 3));
    const pressed = await heardAtPress(game, "GenieWheelStart", { within: 25 });
    assert.deepEqual(pressed, ["spin", "whoosh"]);
    // The wheel turns once the sweep and the masks' fade are over, its sound played once on the spin's source.
    const swept = game.sounds.length;
    const heardSpin = () => game.sounds.slice(swept).some(({ clip }) => clip === "spin");
    near(await game.timeUntil(heardSpin, { within: 5, every: 0 }), 2.5 + 0.5, 0.1);
    const spin = (await game.playing()).find(({ clip }) => clip === "spin");
    assert.ok(spin && !spin.loop, JSON.stringify(await game.playing()));
    const mark = game.sounds.length;
    await game.untilVisible("WinHighlight", { within: 10, every: 0 });
    await game.frames(1);
    assert.ok(game.sounds.slice(mark).some(({ clip }) => clip === "reveal"));
    assert.ok(!(await game.playing()).some(({ clip }) => clip === "spin"));
    const before = game.sounds.length;
    await game.untilVisible("Winner", { within: 5, every: 0 });
    await game.frames(1);
    assert.ok(
      game.sounds.slice(before).some(({ clip }) => clip === "big-win"),
      JSON.stringify(game.sounds.slice(before)),
    );
  });

  test("the free games' congratulations open with their fanfare and close with their whoosh", async (t) => {
    const game = await open(t);
    game.server.force("wheel FREE_GAMES");
    await game.tap("Spin");
    await game.untilTappable("GenieWheelStart", { within: 25 });
    await game.tap("GenieWheelStart");
    const mark = game.sounds.length;
    await game.untilVisible("Congratulations", { within: 12 });
    await game.frames(1);
    assert.ok(game.sounds.slice(mark).some(({ clip }) => clip === "fanfare"));
    const opened = game.sounds.length;
    await game.untilHidden("Congratulations", { within: 8 });
    assert.ok(game.sounds.slice(opened).some(({ clip }) => clip === "whoosh"));
  });

  test("the wheel's music plays through its free games, and the base music is back once they are over", async (t) => {
    const game = await open(t);
    await awardFreeGames(game);
    await game.untilVisible("Counter", { within: 8 });
    await game.step(2);
    const music = async () => (await game.playing()).filter(({ clip }) => /music/.test(clip)).map(({ clip }) => clip);
    assert.deepEqual(await music(), ["wheel-music"]);
    await game.untilTappable("WinnerTake", { within: 200 });
    assert.deepEqual(await music(), ["wheel-music"]);
    await game.tap("WinnerTake");
    await game.untilTappable("Spin", { within: 10 });
    await game.step(1);
    assert.deepEqual(await music(), ["music"]);
  });

  test("autoplay chosen with a balance below the stake tells so, and asks nothing", async (t) => {
    const game = await open(t, { balance: 1 });
    const sent = game.server.requests.length;
    await startAutoPlay(game, 10);
    await game.untilTappable("ErrorPopup/Ok", { within: 5 });
    assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
    await game.step(2);
    assert.equal(game.server.requests.length, sent);
  });

  test("a big win in free games counts that spin's win, and the readout keeps the free games' total", async (t) => {
    const game = await open(t);
    let seen = 0;
    game.server.fault("SPIN", {
      edit: (answer) => {
        if (answer.payload.freeGames?.played === 1) {
          const free = answer.payload.freeGames;
          waysOf([[0, diagonal, 30]])(answer);
          free.totalFreeGamesWin = 40;
          answer.payload.freeGames = free;
          seen++;
        }
      },
    });
    await awardFreeGames(game);
    await game.untilVisible("BigWin", { within: 30 });
    assert.equal(seen, 1);
    await game.until(async () => (await glyphs(game, "BigWin/Amount")) === "30.00", { within: 10, every: 0.1 });
    await game.untilHidden("BigWin", { within: 10 });
    await game.frames(2);
    assert.equal(await game.text("Win"), "40.00");
  });

  test("a wheel's cash of nothing after a ways win leaves the readout at the wheel's nothing", async (t) => {
    const game = await open(t);
    await land(game, "wheel COIN", coinWheel(0, 3));
    await game.untilTappable("GenieWheelStart", { within: 25 });
    assert.equal(await game.text("Win"), "3.00");
    await game.tap("GenieWheelStart");
    await game.untilTappable("Spin", { within: 20 });
    assert.deepEqual([await game.visible("Win"), await game.visible("GoodLuck")], [false, true]);
  });
});

describe("second look: the wheel's neighbours, autoplay around it, and answers that do not read", () => {
  test("a multiplier wedge lands as cash: held out of the balance, then counted in the winner panel", async (t) => {
    const game = await open(t);
    await land(game, "wheel MULTIPLIER", (payload, answer) => {
      payload.waysWins = [];
      payload.winAmount = 0;
      payload.genieWheel = {
        triggered: true,
        result: {
          sliceIndex: 1,
          type: "MULTIPLIER",
          coinAwarded: 3,
          multiplierAwarded: 3,
          freeGamesAwarded: 0,
          winInCash: 7.5,
        },
      };
      payload.grandTotalWin = 7.5;
      answer.player.balance = 105;
    });
    assert.equal(await balance(game), "BALANCE : 97.50");
    await game.untilTappable("GenieWheelStart", { within: 25 });
    await game.tap("GenieWheelStart");
    await game.untilVisible("Winner", { within: 20 });
    assert.equal(await balance(game), "BALANCE : 105.00");
    assert.equal(await game.text("Win"), "7.50");
    await game.untilTappable("WinnerTake", { within: 3 });
    assert.equal(await glyphs(game, "Winner/Amount"), "7.50");
  });

  test("free games play on a balance below the stake, and take none of it", async (t) => {
    const game = await open(t, { balance: 2.5 });
    await awardFreeGames(game);
    await game.untilVisible("Counter", { within: 8 });
    const shown = await balance(game);
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 3 });
    await game.frames(2);
    assert.equal(await balance(game), shown, "the free game takes no stake");
    await game.untilVisible("Winner", { within: 200 });
    assert.equal(await game.visible("ErrorPopup"), false);
    assert.ok(game.server.requests.length - asked >= 8);
  });

  test("autoplay without a limit that the wheel breaks into goes on without a limit once the cash has landed", async (t) => {
    const game = await open(t, { balance: 1000 });
    for (const outcome of ["loss", "wheel COIN"]) game.server.force(outcome);
    await openAutoPlay(game);
    await game.tap("AutoEndless");
    await game.untilTappable("GenieWheelStart", { within: 40 });
    await game.tap("GenieWheelStart");
    await game.untilTappable("WinnerTake", { within: 20 });
    const spins = game.server.requests.filter(({ type }) => type === "SPIN").length;
    await game.tap("WinnerTake");
    await game.until(() => game.visible("AutoStop"), { every: 0, within: 10 });
    assert.equal(await game.text("AutoStop/Remaining"), "∞");
    await game.until(() => game.server.requests.filter(({ type }) => type === "SPIN").length > spins + 1, {
      within: 20,
    });
  });

  test("autoplay whose last round brings the wheel does not go on after it", async (t) => {
    const game = await open(t, { balance: 1000 });
    for (let round = 0; round < 9; round++) game.server.force("loss");
    game.server.force("wheel COIN");
    await startAutoPlay(game, 10);
    await game.untilTappable("GenieWheelStart", { within: 120 });
    assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 10);
    await game.tap("GenieWheelStart");
    await game.untilTappable("WinnerTake", { within: 20 });
    await game.tap("WinnerTake");
    await game.untilTappable("Spin", { within: 5 });
    await game.step(3);
    assert.equal(await game.visible("AutoStop"), false);
    assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 10);
  });

  for (const [body, line, told, left] of [
    [JSON.stringify({ id: "ResultData", success: false }), /^\[SocketIO\] Spin failed$/, "Spin failed", "100.00"],
    [
      '{"id":"ResultData","success":true,"matrix":[[',
      /^\[SocketIO\] Result parse failed: /,
      "could not be read",
      "97.50",
    ],
  ])
    test(`an answer ${told === "Spin failed" ? "refusing the spin" : "that does not read"} is logged in the session's words, and the player is told`, async (t) => {
      const game = await open(t);
      game.server.fault("SPIN", { body, times: 1 });
      await game.tap("Spin");
      await game.step(5);
      assert.ok(game.log.some(({ level, text }) => level === "error" && line.test(text)));
      game.takeFaults();
      assert.ok((await game.texts("")).some((text) => text.includes(told)));
      // A refused spin gives its stake back; one whose answer may have been played keeps it off.
      assert.equal(await balance(game), `BALANCE : ${left}`);
    });

  test("a balance push that does not read is logged and changes nothing", async (t) => {
    const game = await open(t);
    game.server.push("balance:sync", "{balance:");
    await game.step(0.5);
    assert.ok(
      game.log.some(
        ({ level, text }) => level === "error" && text.startsWith("[SocketIO] Balance Sync parse failed: "),
      ),
    );
    game.takeFaults();
    assert.equal(await balance(game), "BALANCE : 100.00");
  });

  test("a symbol's card closes at a second tap on its cell, and as a spin starts", async (t) => {
    const game = await open(t);
    await game.tap("Reel3/Row2");
    await game.frames(1);
    assert.equal(await game.visible("SymbolInfoCard"), true);
    await game.tap("Reel3/Row2");
    await game.frames(1);
    assert.equal(await game.visible("SymbolInfoCard"), false);
    await game.tap("Reel3/Row2");
    await game.frames(1);
    assert.equal(await game.visible("SymbolInfoCard"), true);
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(1);
    assert.equal(await game.visible("SymbolInfoCard"), false);
  });

  test("after the wheel's cash has landed and been taken, the readout keeps the wheel's prize, not the round's total", async (t) => {
    const game = await open(t);
    await land(game, "wheel COIN", coinWheel(20, 3));
    await game.untilTappable("GenieWheelStart", { within: 25 });
    await game.tap("GenieWheelStart");
    await game.untilTappable("WinnerTake", { within: 20 });
    await game.tap("WinnerTake");
    await game.untilTappable("Spin", { within: 5 });
    await game.step(1);
    assert.equal(await game.text("Win"), "20.00");
    assert.equal(await balance(game), "BALANCE : 120.50");
  });

  test("autoplay that a wheel of free games broke into, and that the balance no longer pays for, tells so once they are over", async (t) => {
    const game = await open(t, { balance: 1000 });
    game.server.force("wheel FREE_GAMES");
    game.server.fault("SPIN", { edit: (answer) => (answer.player.balance = 1) });
    await startAutoPlay(game, 10);
    await game.untilTappable("GenieWheelStart", { within: 25 });
    await game.tap("GenieWheelStart");
    await game.untilTappable("WinnerTake", { within: 200 });
    game.server.balance = 1;
    const sent = game.server.requests.length;
    await game.tap("WinnerTake");
    await game.untilTappable("ErrorPopup/Ok", { within: 5 });
    assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
    assert.equal(game.server.requests.length, sent);
  });

  test("the free games end in the winner panel at the round's total that the server tells", async (t) => {
    const game = await open(t);
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        if (payload.freeGames?.played > 0) payload.freeGames.totalFreeGamesWin = 12.34;
      },
    });
    await awardFreeGames(game);
    await game.untilTappable("WinnerTake", { within: 200 });
    assert.equal(await glyphs(game, "Winner/Amount"), "12.34");
  });

  test("the winner panel's take is offered only once its count has run", async (t) => {
    const game = await open(t);
    await land(game, "wheel COIN", coinWheel(20, 3));
    await game.untilTappable("GenieWheelStart", { within: 25 });
    await game.tap("GenieWheelStart");
    await game.untilVisible("Winner", { within: 20, every: 0 });
    near(await game.timeUntil(() => game.tappable("WinnerTake"), { every: 0.02 }), 2, 0.1);
  });

  test("a link lost while the wheel waits for its start shows the disconnection popup", async (t) => {
    const game = await open(t);
    await land(game, "wheel COIN", coinWheel(20, 3));
    await game.untilTappable("GenieWheelStart", { within: 25 });
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    game.takeFaults();
  });

  test("a wheel of free games answered without its free-games block plays the wheel's count", async (t) => {
    const game = await open(t);
    game.server.force("wheel FREE_GAMES");
    game.server.fault("SPIN", { edit: ({ payload }) => delete payload.freeGames, times: 1 });
    await game.tap("Spin");
    await game.untilTappable("GenieWheelStart", { within: 25 });
    await game.tap("GenieWheelStart");
    await game.untilVisible("Counter", { within: 25 });
    assert.equal(await glyphs(game, "Counter/Total"), await glyphs(game, "Congratulations/Awarded"));
    game.takeFaults();
  });
});

test("a synced balance is the one the next stake comes off; a jackpot sync without values keeps the pools", async (t) => {
  const game = await open(t);
  const values = { grandJackpot: "11", majorJackpot: "12", minorJackpot: "13", miniJackpot: "14" };
  game.server.push("jackpot:sync", { values });
  await game.frames(2);
  game.server.push("jackpot:sync", { gameId: "SL_ZEKU" });
  await game.frames(2);
  assert.deepEqual(await game.texts("Jackpots/Value"), ["$11", "$12", "$13", "$14"]);
  game.server.push("balance:sync", JSON.stringify({ balance: 500 }));
  await game.frames(2);
  assert.equal(await game.text("Balance"), "BALANCE : 500.00");
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(1);
  assert.equal(await game.text("Balance"), "BALANCE : 497.50");
});

test("each reel lands with its stop, and each that shows a lamp with the lamp's landing once", async (t) => {
  const game = await open(t);
  let matrix;
  game.sounds.length = 0;
  await land(game, "two scatters", (payload, answer) => (matrix = answer.matrix));
  await game.step(1);
  const heard = (clip) => game.sounds.filter((sound) => sound.clip === clip).length;
  assert.equal(heard("stop"), 5);
  assert.equal(heard("scatter"), [0, 1, 2, 3, 4].filter((col) => matrix.some((row) => row[col] === "9")).length);
});

test("details: a quick stop lands from a row above, dips 20 below its rest in 0.06 s and is back 0.14 s later", async (t) => {
  const game = await open(t);
  for (const button of ["NormalSpeed", "TurboSpeed"]) await game.tap(button);
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(() => game.sounds.some(({ clip }) => clip === "stop"), { every: 0 });
  const start = game.time;
  const heights = [];
  while (game.time - start < 0.25) {
    heights.push([game.time - start, (await game.node("Reel0/Strip")).position.y]);
    await game.frames(1);
  }
  // Out-quad from a row above to 20 below, then in-out-quad back to the rest.
  const expected = (at) => {
    if (at < 0.06) return 175 - 195 * (1 - (1 - at / 0.06) ** 2);
    const u = Math.min((at - 0.06) / 0.14, 1);
    return -20 + 20 * (u < 0.5 ? 2 * u * u : 1 - (-2 * u + 2) ** 2 / 2);
  };
  for (const [at, y] of heights) assert.ok(Math.abs(y - expected(at)) < 0.5, `${at} s: ${y}, not ${expected(at)}`);
});

for (const [name, edit, line] of [
  [
    "a multiplier slice without a coin value",
    (init) => (init.features.genieWheel.segments[1].coin = 0),
    /^\[GenieWheelView\] Slice 1 is a MULTIPLIER slice with no coin value — its wedge cannot show what it pays\. Backend data\?$/,
  ],
  [
    "free games on other slices than their masks",
    (init) => {
      const [four, five] = [4, 5].map((index) => init.features.genieWheel.segments[index]);
      Object.assign(four, { type: "FREE_GAMES", coin: 0, multiplier: 0, freeGames: 10 });
      Object.assign(five, { type: "COIN", coin: 2, multiplier: 0, freeGames: 0 });
    },
    /^\[GenieWheelView\] The free-games masks sit over slices \[5, 11, 17\] but the backend's free-games slices are \[4, 11, 17\]\. Move the masks and their reveal steps to match\.$/,
  ],
])
  test(`details: ${name} is logged in the wheel's words`, async (t) => {
    const game = await open(t, { init: edit });
    assert.ok(logged(game, line));
  });

test("details: an init without slices is logged twice, and the wheel still turns to the server's wedge", async (t) => {
  const game = await open(t, { init: (init) => (init.features.genieWheel.segments = []) });
  for (const line of [
    /^\[InitDataConverter\] Init carried no Genie Wheel slices — the wheel cannot be drawn\. Check the array's name in features\.genieWheel\.$/,
    /^\[GenieWheelView\] The init carried no wheel slices — the wedges keep their scene text\.$/,
  ])
    assert.ok(logged(game, line), `${line}`);
  const answer = await land(game, "wheel COIN");
  await game.untilTappable("GenieWheelStart", { within: 25 });
  await game.tap("GenieWheelStart");
  await game.untilVisible("WinHighlight", { within: 12 });
  const to = (await game.node("GenieWheel/Wheel")).rotation;
  near((((to - (10 + 20 * answer.genieWheel.result.sliceIndex)) % 360) + 360) % 360, 0, 0.01);
  assert.ok(!logged(game, /refused/));
});
