import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import {
  checkFullscreenReportsLogged,
  checkPagesOfDesignHeight,
  checkSoundPanelClosesThrough,
  checkUprightSceneryClear,
  startAutoPlay,
  winReadout,
} from "../../../kit/slot_client/player.mjs";
import {
  autoPlayStopFromLanding,
  goesOnAfterARefusedFreeSpin,
  pressJackpotPlates,
} from "../../../kit/slot_client/scenarios.mjs";
import { LANDSCAPE, PORTRAIT, assert, launch, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { sceneryPlaces } from "./art.mjs";
import { describe } from "node:test";
import { anotherDeviceWarned, reconnectSpinnerTurns } from "../../../kit/popups/scenarios.mjs";

const near = (actual, expected, slack = 0.1) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const untilShown = (game, target) => game.timeUntil(() => game.visible(target), { every: 0.05 });
const spins = (game) => game.server.requests.filter(({ type }) => type === "SPIN");
const stops = (game) => game.sounds.filter(({ clip }) => clip === "stop").map(({ time }) => time);

/** The start panel takes a press once it has come in. */
async function pressStart(game) {
  await game.untilVisible("FreeGamesStart");
  await game.step(0.8);
  await game.tap("FreeGamesStart/Start");
}

/** With 100 in the purse, at the least stake, 0.04 times 25. */
async function open(t, options = {}) {
  return launch(t, "SL_YUXI", { ...options, before: (server) => (server.balance = 100) });
}

/** Lands an outcome whose answer `change` may alter, and gives the answer. */
async function land(game, outcome, change = () => {}) {
  let sent;
  game.server.force(outcome);
  game.server.fault("SPIN", { edit: (answer) => change((sent = answer)), times: 1 });
  await game.tap("Spin");
  await game.frames(2);
  await game.until(async () => !(await game.visible("SpinControls/Stop")), { every: 0.05 });
  return sent;
}

test("the link shows the init and its latency, and counts unanswered pings to the lost link", async (t) => {
  const game = await open(t);
  game.server.push("jackpot:sync", { values: { miniJackpot: "12.5" } });
  await game.frames(2);
  assert.deepEqual(
    [await game.text("Balance"), await game.text("Bet/Value"), (await game.texts("Jackpots/Value")).at(-1)],
    ["BALANCE : 100", "1", "$12.5"],
  );
  assert.match(await game.text("Ping"), /^\d+ ms$/);
  assert.equal(game.server.received("connect /playground").length, 1);

  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=2 / 5");
  near(await untilShown(game, "ReconnectPopup/text=3 / 5"), 2);
  near(await untilShown(game, "ReconnectPopup/text=4 / 5"), 2);
  const lost = "DisconnectPopup/text=Game disconnected due to network error. Please relaunch the game.";
  near(await untilShown(game, lost), 2);
  assert.equal(await game.text("Ping"), "-- ms");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a spin takes the stake at once, counts its win up and shows the server's balance as it ends", async (t) => {
  const game = await open(t);
  game.server.force("ways win");
  let shownAtRequest;
  game.server.fault("SPIN", { delay: 500, times: 1 });
  await game.tap("Spin");
  await game.frames(2);
  shownAtRequest = await game.shownBalance();
  assert.deepEqual(spins(game)[0], { type: "SPIN", payload: { betIndex: 0, isFreeSpin: false } });
  assert.equal(shownAtRequest, 99);
  await game.until(async () => (await game.visible("WinBox")) || (await game.text("WinReadout/Win")) !== "0", {
    every: 0.02,
  });
  const first = await game.text("WinReadout/Win");
  await game.rest();
  const win = game.server.balance - 99;
  assert.ok(Number(first) < win, `${first} starts below ${win}`);
  assert.equal(await game.text("WinReadout/Win"), String(Number(win.toFixed(4))));
  await game.checkBalance();

  // Reels land 0.6 s apart at normal speed, and together with a hair between them in turbo.
  const before = stops(game).length;
  await land(game, "loss");
  const landed = stops(game).slice(before);
  const gaps = landed.slice(1).map((time, index) => time - landed[index]);
  gaps.forEach((gap) => near(gap, 0.6, 0.22));
});

test("five stakes are a big win: its popup comes 1.5 s after the landing", async (t) => {
  const game = await open(t);
  await land(game, "ways win", (answer) => {
    answer.payload.winAmount = 5;
  });
  near(await untilShown(game, "BigWin"), 1.5, 0.15);
  await game.rest();
  await game.checkBalance();
  await land(game, "ways win", (answer) => (answer.payload.winAmount = 4.99));
  await game.step(2);
  assert.equal(await game.visible("BigWin"), false);
});

test("the miner and his donkey stand beside the big win's box in a wide window and below it in an upright one, as the window turns", async (t) => {
  const game = await open(t);
  await land(game, "ways win", (answer) => {
    answer.payload.winAmount = 5;
  });
  await game.untilVisible("BigWin/BigWinMiner", { within: 5 });
  const where = async () => {
    const card = (await game.node("BigWin/Card/Plate")).box;
    return Promise.all(
      ["BigWinMiner", "BigWinDonkey"].map(async (actor) => {
        const { box } = await game.node(`BigWin/${actor}`);
        const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
        if (y > card.y + card.height) return "below";
        return x < card.x ? "left" : x > card.x + card.width ? "right" : "over";
      }),
    );
  };
  await game.step(0.5);
  assert.deepEqual(await where(), ["left", "right"]);
  await game.resize(...PORTRAIT);
  await game.step(0.6);
  assert.deepEqual(await where(), ["below", "below"], "upright");
  await game.resize(...LANDSCAPE);
  await game.step(0.6);
  assert.deepEqual(await where(), ["left", "right"], "wide again");
});

test("winning symbols play their rigs in their framed cells until the next spin; scatters pull in a train first", async (t) => {
  const game = await open(t);
  const answer = await land(game, "ways win");
  const winning = [
    ...new Set(
      answer.payload.lineWins.flatMap(({ matchedPositions }) => matchedPositions.map(({ row, col }) => row * 5 + col)),
    ),
  ];
  await game.rest();
  const rigs = async () => Promise.all(range15.map((cell) => game.node(`SymbolAnimations/Animation${cell}/Rig`)));
  const range15 = Array.from({ length: 15 }, (_, cell) => cell);
  const first = await rigs();
  assert.deepEqual(
    range15.filter((cell) => first[cell].visible),
    [...winning].sort((a, b) => a - b),
  );
  assert.ok(
    winning.every((cell) => first[cell].frame >= 0),
    "each winning cell plays frames",
  );
  for (const cell of winning) assert.equal(await game.visible(`WinBox${cell}`), true);
  // A player's own round keeps them going after it has ended.
  await game.step(0.5);
  const later = await rigs();
  assert.ok(winning.some((cell) => later[cell].frame !== first[cell].frame));
  await land(game, "loss");
  assert.ok((await rigs()).every((rig) => !rig.visible));
  await game.rest();

  // The scatters' trains pull in 0.5 s after their reels stop, and whistle before the start panel.
  const before = game.sounds.length;
  await land(game, "free games");
  await game.until(() => game.sounds.slice(before).some(({ clip }) => clip === "scatter"), { every: 0.05 });
  for (const cell of [0, 7, 14]) assert.equal(await game.visible(`SymbolAnimations/Animation${cell}/Rig`), true);
  // The start panel takes their place.
  await game.untilVisible("FreeGamesStart");
  for (const cell of [0, 7, 14]) assert.equal(await game.visible(`SymbolAnimations/Animation${cell}/Rig`), false);
  const heard = game.sounds.slice(before);
  const firstStop = heard.find(({ clip }) => clip === "stop").time;
  const pulledIn = heard.filter(({ clip }) => clip === "whoosh").map(({ time }) => time);
  near(pulledIn[0] - firstStop, 0.5, 0.1);
  assert.equal(pulledIn.length, 3);
  const whistled = heard.find(({ clip }) => clip === "scatter").time;
  assert.ok(
    whistled >= pulledIn[2] + 0.95,
    `the trigger at ${whistled} follows the first pass of the trains at ${pulledIn}`,
  );
});

test("a player's own win keeps the spin and bet buttons dimmed from the landing until its symbols' first pass", async (t) => {
  const game = await open(t);
  game.server.force("ways win");
  await game.tap("Spin");
  await game.until(() => stops(game).length >= 5, { within: 20, every: 0 });
  const landed = stops(game).at(-1);
  const dimmed = async () => [await game.tappable("SpinControls/Spin"), await game.tappable("BetPlus")];
  await game.step(0.1);
  assert.deepEqual(await dimmed(), [false, false]);
  // A press during the count-up starts nothing.
  await game.step(0.6);
  await game.tap("SpinControls/Spin");
  await game.step(0.9);
  assert.deepEqual([...(await dimmed()), spins(game).length], [false, false, 1]);
  // A symbol's rig makes one pass in 2 s: from then on the player may spin while the symbols go on.
  await game.until(() => game.tappable("SpinControls/Spin"), { within: 5, every: 0 });
  near(game.time - landed, 2, 0.1);
  assert.equal(await game.tappable("BetPlus"), true);
  await game.play("loss");
  assert.equal(spins(game).length, 2);
});

test("two scatters hold the later reels back by 1.5 s each, in turbo by 0.825 s, and not at all in quick spin", async (t) => {
  const game = await open(t);
  const glowing = async () => {
    const shown = [];
    for (let reel = 0; reel < 5; reel++) if (await game.visible(`Anticipation${reel}`)) shown.push(reel);
    return shown;
  };
  game.server.force("anticipation");
  await game.tap("Spin");
  const start = await untilShown(game, "Anticipation2");
  assert.deepEqual(await glowing(), [2]);
  // The frame runs with light while the reel holds back.
  const lit = (await game.node("Anticipation2")).frame;
  await game.step(0.3);
  assert.notEqual((await game.node("Anticipation2")).frame, lit);
  near(await untilShown(game, "Anticipation3"), 1.5 + 0.6 - 0.3, 0.25);
  near(await untilShown(game, "Anticipation4"), 1.5 + 0.6, 0.25);
  assert.ok(
    game.sounds.some(({ clip }) => clip === "tension"),
    "the tension loop plays",
  );
  assert.ok(start > 1.2, `the first anticipation began after ${start} s`);
  await game.rest();

  await game.tapThrough("NormalSpeed");
  game.server.force("anticipation");
  await game.tap("Spin");
  await untilShown(game, "Anticipation2");
  near(await untilShown(game, "Anticipation3"), 0.825 + 0.06, 0.15);
  await game.rest();

  await game.tapThrough("TurboSpeed");
  game.server.force("anticipation");
  await game.tap("Spin");
  await game.until(async () => (await glowing()).length > 0 || !(await game.visible("SpinControls/Stop")), {
    every: 0.02,
  });
  assert.deepEqual(await glowing(), []);
  await game.rest();
});

test("a train slides in to its place at its own size, and swells no further once there", async (t) => {
  const game = await open(t);
  game.server.force("train");
  await game.tap("Spin");
  await game.until(() => game.visible("Features/Train0"), { within: 20, every: 0 });
  const scales = [];
  for (let frame = 0; frame < 60; frame++) {
    scales.push((await game.node("Features/Train0")).scale.x);
    await game.frames(1);
  }
  assert.deepEqual([...new Set(scales)], [1]);
  await game.rest();
});

test("a train replaces its cells and the barrels of its columns; a barrel comes in with its cells", async (t) => {
  const game = await open(t);
  await land(game, "barrel");
  await game.untilVisible("Features/Barrel2");
  assert.deepEqual(
    [(await game.node("Features/Barrel2/Picture")).sprite, (await game.node("Features/Barrel4/Picture")).sprite],
    ["barrel-2", "barrel-3"],
  );
  await game.rest();

  await land(game, "replaced barrel");
  await game.untilVisible("Features/Train0");
  assert.equal(await game.visible("Features/Barrel2"), false);
  assert.deepEqual(
    [(await game.node("Train0/Picture")).sprite, await game.text("Train0/Payout")],
    ["train-green", "25.00"],
  );
  await game.rest();
  await game.checkBalance();
});

test("a train and a barrel sound as the reel that brings them lands, before the hold and the fade of their cells", async (t) => {
  const game = await open(t);
  // Both come with the third reel: the green train ends on it, and the first barrel stands on it.
  for (const [outcome, clip, picture] of [
    ["train", "whoosh", "Features/Train0"],
    ["barrel", "pop", "Features/Barrel2"],
  ]) {
    const from = game.sounds.length;
    game.server.force(outcome);
    await game.tap("Spin");
    await game.untilVisible(picture, { within: 15, every: 0 });
    const heard = game.sounds.slice(from);
    const landed = heard.filter((sound) => sound.clip === "stop")[2].time;
    near(heard.find((sound) => sound.clip === clip).time - landed, 0, 0.02);
    await game.rest();
  }
});

test("a train of a colour whose visuals are all shown is left off with a warning, told once until the board is set up again", async (t) => {
  const game = await open(t);
  const cells = (row, col) => [0, 1].flatMap((r) => [0, 1, 2].map((c) => ({ row: row + r, col: col + c })));
  // Two wide purple trains; the board has one purple visual of that shape.
  const twoPurples = ({ payload }) =>
    (payload.features = [
      { type: "TRAIN", coveredPositions: cells(0, 0), payout: 2 },
      { type: "TRAIN", coveredPositions: cells(1, 2), payout: 3 },
    ]);
  const warned = () =>
    game.log.filter(({ text }) => text.startsWith("[SlotFeatureController] ")).map(({ level, text }) => [level, text]);
  for (let round = 0; round < 2; round++) {
    await land(game, "train", twoPurples);
    await game.untilVisible("Features/Train0");
    await game.step(2);
    assert.equal((await game.node("Features/Train0/Picture")).sprite, "train-purple");
    assert.equal(await game.visible("Features/Train1"), false, `round ${round}`);
    await game.rest();
  }
  assert.deepEqual(warned(), [
    [
      "warning",
      "[SlotFeatureController] No reusable HorizontalPurple train visual or position is available for row 1, column 2.",
    ],
  ]);
});

test("the next spin takes the shown trains and barrels off the board as it starts", async (t) => {
  const game = await open(t);
  for (const [outcome, piece] of [
    ["train", "Features/Train0"],
    ["barrel", "Features/Barrel2"],
  ]) {
    await land(game, outcome);
    await game.untilVisible(piece);
    await game.rest();
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(2);
    assert.equal(await game.visible(piece), false, outcome);
    await game.rest();
  }
});

test("trains are read under any of their keys, and a cell that is no number fails the round", async (t) => {
  const game = await open(t);
  await land(game, "alias keys", ({ payload }) => {
    const [train] = payload.features;
    payload.extra = { deep: [{ coveredSlots: train.coveredPositions, payout: "25" }] };
    delete payload.features;
  });
  await game.untilVisible("Features/Train0");
  await game.rest();

  await land(game, "malformed cell");
  await game.untilVisible("ErrorPopup");
  assert.equal(await game.text("ErrorPopup/Message"), "Spin failed");
  // The server's fault, told as a result that could not be read, not as one of ours.
  assert.ok(
    game.log.some(({ level, text }) => level === "error" && text.startsWith("[SocketIO] Result parse failed: ")),
  );
  assert.deepEqual(game.takeFaults(), []);
  await game.checkBalance();
});

test("free games: the trigger, the start panel, the free requests, a retrigger and the collected total", async (t) => {
  const game = await open(t);
  game.server.force("free games retrigger");
  await game.tap("Spin");
  await game.untilVisible("FreeGamesStart");
  assert.equal(await game.text("FreeGamesStart/Count"), "8");
  const before = await game.shownBalance();
  await pressStart(game);
  await game.untilVisible("Track");
  await game.timeUntil(async () => !(await game.node("Track")).active);
  // The first free game is asked for 0.5 s after the train has crossed, frame by frame.
  near(await game.timeUntil(() => spins(game).length === 2), 0.5, 0.04);
  assert.equal(spins(game)[1].payload.isFreeSpin, true);
  assert.equal(await game.text("FreeGameCounter/Text"), "FREE GAMES LEFT 8");

  // The second game won five more: the start panel comes again, and they count from its press.
  await game.untilVisible("FreeGamesStart", { within: 60 });
  assert.equal(await game.text("FreeGamesStart/Count"), "+5");
  assert.equal(await game.text("FreeGameCounter/Text"), "FREE GAMES LEFT 6");
  await game.step(5);
  assert.equal(await game.text("FreeGameCounter/Text"), "FREE GAMES LEFT 6", "the panel waits for its press");
  assert.equal(spins(game).length, 3);
  await pressStart(game);
  await game.frames(2);
  assert.equal(await game.text("FreeGameCounter/Text"), "FREE GAMES LEFT 11");
  await game.untilVisible("FreeGamesEnd/Collect", { within: 200 });
  assert.equal(await game.shownBalance(), before);
  await game.step(2.5);
  const total = Number(await game.text("FreeGamesEnd/Amount"));
  await game.tap("FreeGamesEnd/Collect");
  await game.rest();
  near(await game.shownBalance(), before + total, 1e-6);
  await game.checkBalance();
  assert.equal(spins(game).length, 1 + 8 + 5);
  assert.ok(
    spins(game)
      .slice(1)
      .every(({ payload }) => payload.isFreeSpin),
  );
});

test("the start panel of free games empties the spin place; its track leaves the spin dimmed there; their games the stop", async (t) => {
  const game = await open(t);
  const spinPlace = async () => ({
    spin: await game.visible("SpinControls/Spin"),
    stop: await game.visible("SpinControls/Stop"),
    usable: (await game.tappable("SpinControls/Spin")) || (await game.tappable("SpinControls/Stop")),
  });
  const dimmedSpin = { spin: true, stop: false, usable: false };
  game.server.force("free games");
  await game.tap("Spin");
  await game.untilVisible("FreeGamesStart");
  await game.step(0.1);
  assert.deepEqual(await spinPlace(), { spin: false, stop: false, usable: false }, "under the start panel");
  assert.equal(await game.visible("SpinControls/AutoStop"), false);
  await pressStart(game);
  await game.frames(1);
  assert.deepEqual(await spinPlace(), dimmedSpin, "once start is pressed");
  await game.untilVisible("Track");
  assert.deepEqual(await spinPlace(), dimmedSpin, "as the track runs");
  await game.until(() => spins(game).length === 2, { every: 0.05 });
  await game.frames(1);
  assert.deepEqual(await spinPlace(), { spin: false, stop: true, usable: false }, "as a free game turns");
  await game.untilVisible("FreeGamesEnd/Collect", { within: 200 });
  await game.step(2.5);
  assert.deepEqual(await spinPlace(), dimmedSpin, "under the collect panel");
  await game.tap("FreeGamesEnd/Collect");
  await game.rest();
});

/** Free games whose games win the amounts in turn and then nothing, the server's running total as `total` gives it. */
async function freeGamesWinning(game, wins, total = () => 0) {
  let played = 0;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      if (!payload.freeGames || payload.freeGames.triggered) return;
      const win = wins[played] ?? 0;
      played += 1;
      payload.winAmount = payload.totalWin = win;
      payload.lineWins = win
        ? [
            {
              symbolId: 0,
              matchCount: 3,
              waysCount: 1,
              matchedPositions: [0, 1, 2].map((col) => ({ row: 0, col })),
              winInCash: win,
            },
          ]
        : [];
      payload.freeGames.totalFreeGamesWin = total(played);
    },
  });
  game.server.force("free games");
  await game.tap("Spin");
  await pressStart(game);
}

test("a free game that the server refuses leaves the free games open, and the spin button plays it again for free", async (t) => {
  const game = await open(t);
  let before;
  await goesOnAfterARefusedFreeSpin(game, {
    // The second free game is refused, after one that won.
    enter: async () => {
      game.server.force("free games");
      game.server.force("ways win");
      await game.tap("Spin");
      await game.untilVisible("FreeGamesStart");
      before = await game.shownBalance();
      await pressStart(game);
      await game.until(() => game.server.session.state.free?.played === 1, { within: 30 });
      assert.ok(game.server.balance > before, "the first free game won");
    },
    // The balance stays held for the free games' end, as it does while they play.
    halted: async () => assert.equal(await game.shownBalance(), before),
    finish: async () => {
      await game.untilTappable("FreeGamesEnd/Collect", { within: 200 });
      await game.tap("FreeGamesEnd/Collect");
    },
  });
});

test("free games' wins add up on the readout when the server keeps no total, and their panel collects the sum", async (t) => {
  const game = await open(t);
  await freeGamesWinning(game, [2, 3]);
  // What the readout stands at as each later free game is asked for.
  const asked = [];
  await game.until(
    async () => {
      const requests = spins(game).length;
      if (requests > asked.length + 1) asked.push(await game.text("WinReadout/Win"));
      return game.visible("FreeGamesEnd/Collect");
    },
    { within: 200, every: 0 },
  );
  // Nothing before the second free game, 2 after it, then 2 and 3, which stand to the end.
  assert.deepEqual(asked, ["0", "2", "5", "5", "5", "5", "5", "5"]);
  await game.step(2.5);
  assert.equal(await game.text("FreeGamesEnd/Amount"), "5.00");
});

test("a free game's win that no line pays still adds up on the readout", async (t) => {
  const game = await open(t);
  const wins = [2, 3];
  let played = 0;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      if (!payload.freeGames || payload.freeGames.triggered) return;
      payload.winAmount = payload.totalWin = wins[played++] ?? 0;
      payload.lineWins = [];
      payload.freeGames.totalFreeGamesWin = 0;
    },
  });
  game.server.force("free games");
  await game.tap("Spin");
  await pressStart(game);
  const asked = [];
  await game.until(
    async () => {
      const requests = spins(game).length;
      if (requests > asked.length + 1) asked.push(await game.text("WinReadout/Win"));
      return game.visible("FreeGamesEnd/Collect");
    },
    { within: 200, every: 0 },
  );
  assert.deepEqual(asked.slice(0, 3), ["0", "2", "5"]);
});

test("a free game that wins nothing leaves the readout's total as it stands, though the server's total is ahead", async (t) => {
  const game = await open(t);
  // The first free game wins nothing on a server total of 5; the second wins 3, which that total already holds.
  await freeGamesWinning(game, [0, 3], () => 5);
  const asked = [];
  await game.until(
    async () => {
      const requests = spins(game).length;
      if (requests > asked.length + 1) asked.push(await game.text("WinReadout/Win"));
      return game.visible("FreeGamesEnd/Collect");
    },
    { within: 200, every: 0 },
  );
  assert.deepEqual(asked.slice(0, 3), ["0", "0", "5"]);
});

test("free games end on the server's running total when it gives one; a run that won nothing collects 0.00 at once, in digit pictures", async (t) => {
  const game = await open(t);
  await freeGamesWinning(game, [2, 3], (played) => (played >= 2 ? 7.5 : 2));
  await game.untilVisible("FreeGamesEnd/Collect", { within: 200 });
  await game.step(2.5);
  assert.equal(await game.text("FreeGamesEnd/Amount"), "7.50");
  await game.tap("FreeGamesEnd/Collect");
  await game.rest();

  await freeGamesWinning(game, []);
  await game.untilVisible("FreeGamesEnd", { within: 200 });
  assert.equal(await game.text("FreeGamesEnd/Amount"), "0.00");
  assert.match((await game.node("FreeGamesEnd/Amount")).markup, /^(<sprite=\d+>)+$/);
});

test("the collect of free games wishes good luck on the win readout, after a total or none, until a win", async (t) => {
  const game = await open(t);
  for (const [wins, total] of [
    [[2, 3], "5.00"],
    [[], "0.00"],
  ]) {
    await freeGamesWinning(game, wins);
    await game.untilVisible("FreeGamesEnd/Collect", { within: 200 });
    await game.step(2.5);
    assert.equal(await game.text("FreeGamesEnd/Amount"), total);
    await game.tap("FreeGamesEnd/Collect");
    await game.rest();
    assert.deepEqual(await winReadout(game), [false, "0", true]);
  }
  const { payload } = await land(game, "ways win");
  await game.rest();
  assert.deepEqual(await winReadout(game), [true, String(payload.winAmount), false]);
});

test("the panels play their way in: start and collect can be pressed once the panel has come and counted", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await game.untilVisible("FreeGamesStart");
  // The start button pops up with the panel; a press before the panel has come (0.75 s) does nothing.
  await game.step(0.5);
  await game.tap("FreeGamesStart/Start");
  await game.step(0.5);
  assert.equal(await game.visible("FreeGamesStart"), true);
  await game.tap("FreeGamesStart/Start");
  await game.untilHidden("FreeGamesStart", { within: 2 });
  await game.untilVisible("FreeGamesEnd", { within: 200 });
  // The total counts for 2 s, and only then can it be collected; the amount beats until it is.
  await game.step(1.5);
  await game.tap("FreeGamesEnd/Collect");
  await game.step(0.3);
  assert.equal(await game.visible("FreeGamesEnd/Collect"), true);
  const beat = (await game.node("FreeGamesEnd/Amount")).scale.x;
  await game.step(0.25);
  assert.notEqual((await game.node("FreeGamesEnd/Amount")).scale.x, beat);
  await game.tap("FreeGamesEnd/Collect");
  await game.untilHidden("FreeGamesEnd");
  await game.rest();
  await game.checkBalance();
});

test("autoplay of 10 whose fourth round starts free games goes on with 6 after them", async (t) => {
  const game = await open(t);
  for (const outcome of ["loss", "loss", "loss", "free games"]) game.server.force(outcome);
  await startAutoPlay(game, 10);
  await game.untilVisible("FreeGamesStart", { within: 60 });
  await pressStart(game);
  await game.untilVisible("FreeGamesEnd/Collect", { within: 200 });
  await game.step(2.5);
  await game.tap("FreeGamesEnd/Collect");
  await game.untilVisible("Remaining");
  assert.equal(await game.text("Remaining"), "6");
});

test("a Mega respin plays on seven reels, keeps its gold still, and collects boxes and a train journey", async (t) => {
  const game = await open(t);
  await land(game, "mega respin");
  await game.untilVisible("RespinIntro");
  await game.untilVisible("RespinCounter");
  assert.equal(await game.text("RespinCounter/Count"), "3");
  assert.equal((await game.nodes("FeatureLayer")).length >= 1, true);
  assert.ok(await game.visible("Reel6"), "seven reels");
  await game.until(() => spins(game).length > 1);
  assert.deepEqual(spins(game)[1].payload, { betIndex: 0, isFreeSpin: true });
  // While a respin turns, the gold stands still and every other cell turns in a window of its own, so that nothing
  // that turns passes over the gold above or below it.
  await game.frames(2);
  const cells = await Promise.all(Array.from({ length: 21 }, (_, index) => game.node(`Reels/Cell${index}`)));
  const isGold = ({ sprite }) => ["symbol/11", "symbol/12", "symbol/13"].includes(sprite);
  assert.ok(cells.filter(isGold).length >= 6, "the gold of the trigger is on the board");
  const rests = ({ position }) => [172, 0, -172].includes(position.y);
  assert.ok(cells.every(rests), "no cell's own picture leaves its place");
  const centre = ({ box }) => [box.x + box.width / 2, box.y + box.height / 2];
  for (const [index, cell] of cells.entries()) {
    const windows = (await game.nodes(`Reels/Turn${index}`)).filter(({ visible }) => visible);
    if (isGold(cell)) {
      assert.equal(windows.length, 0, `gold cell ${index} does not turn`);
      assert.equal(cell.color.slice(7), "ff");
      continue;
    }
    assert.equal(windows.length, 1, `cell ${index} turns in its own window`);
    assert.equal(cell.color.slice(7), "00", `cell ${index} shows only what turns`);
    const [window] = windows;
    assert.deepEqual(centre(window).map(Math.round), centre(cell).map(Math.round));
    // One cell high: the step from one row to the next.
    near(window.box.height, centre(cells[7 + (index % 7)])[1] - centre(cells[index % 7])[1], 1);
    const [picture] = await game.nodes(`Reels/Turn${index}/Picture`);
    assert.ok(picture.position.y > 0, `cell ${index} is on its way down`);
  }
  const before = await game.shownBalance();
  // The train waits for its press, rolls across, and each wagon counts into the win box as it passes.
  await game.untilVisible("Train0/PressPlay", { within: 120 });
  await game.step(2);
  assert.equal(await game.visible("TrainJourneyWinBox"), false);
  await game.tap("Train0/PressPlay");
  await game.untilVisible("JourneyTrainGreen");
  // Its wagons carry one amount each, the front one first; the fourth wagon runs empty.
  const [{ children: wagons }] = await game.tree("JourneyTrainGreen");
  assert.deepEqual(
    wagons
      .filter(({ name }) => name.startsWith("Wagon"))
      .map(({ children }) => children.find(({ name }) => name === "Winamount"))
      .filter((text) => text?.active)
      .map(({ text }) => text),
    ["10.00", "20.00", "30.00"],
  );
  const counted = [];
  await game.until(
    async () => {
      const text = await game.text("TrainJourneyWinBox/Amount");
      if (text !== counted.at(-1)) counted.push(text);
      return text === "60.00";
    },
    { every: 0.02, within: 4 },
  );
  assert.equal(counted[0], "0.00");
  assert.deepEqual(
    counted.filter((text) => ["10.00", "30.00", "60.00"].includes(text)),
    ["10.00", "30.00", "60.00"],
  );
  // The payout flies back to the train on the board and pops there.
  await game.untilHidden("TrainJourneyWinBox", { within: 4 });
  await game.untilVisible("Train0/Payout");
  assert.equal(await game.text("Train0/Payout"), "60.00");
  assert.equal(await game.visible("Train0/PressPlay"), false);
  await game.untilVisible("RespinCollect/Collect", { within: 60 });
  assert.equal(await game.shownBalance(), before);
  await game.step(2.5);
  await game.tap("RespinCollect/Collect");
  await game.rest();
  assert.equal(await game.visible("Reel6"), false);
  await game.checkBalance();
});

test("on the seven reels of a Mega respin a train stands at the middle of the cells that it covers", async (t) => {
  const game = await open(t);
  await land(game, "mega respin");
  await game.untilVisible("Train0/PressPlay", { within: 120 });
  const centre = ({ box }) => [box.x + box.width / 2, box.y + box.height / 2];
  // Its two rows and two columns from the sixth reel on: cells 5, 6, 12 and 13.
  const cells = await Promise.all([5, 6, 12, 13].map(async (index) => centre(await game.node(`Reels/Cell${index}`))));
  const middle = [0, 1].map((axis) => cells.reduce((sum, cell) => sum + cell[axis], 0) / cells.length);
  const train = centre(await game.node("Train0/Picture"));
  for (const axis of [0, 1]) near(train[axis], middle[axis], 1);
  await game.tap("Train0/PressPlay");
  await game.rest({ within: 200 });
});

test("a respin's collection takes each box and each train once, left to right, and ends on what the respins paid", async (t) => {
  const game = await open(t);
  // The last answer of the respins: its boxes, the train that stands over some of them, and its pay.
  let last;
  game.server.fault("SPIN", { edit: (answer) => (last = answer), times: 30 });
  game.server.force("mega respin");
  await game.tap("Spin");
  await game.untilVisible("Train0/PressPlay", { within: 120 });
  await game.step(2);
  await game.tap("Train0/PressPlay");
  const readout = [];
  await game.until(
    async () => {
      const win = await game.text("WinReadout/Win");
      if (win !== readout.at(-1)) readout.push(win);
      return game.visible("RespinCollect/Collect");
    },
    { every: 0.05, within: 120 },
  );
  const { payload } = last;
  const [train] = payload.features.filter(({ type }) => type === "TRAIN");
  const boxes = payload.zazuVudor.goldBoxes;
  // The train's own cells are no box of its: it brings its pay once.
  const sums = readout.filter((text) => Number(text) > 0).map(Number);
  assert.equal(sums.length, boxes.length + 1, readout.join());
  const middle = (key) =>
    train.coveredPositions.reduce((sum, cell) => sum + cell[key], 0) / train.coveredPositions.length;
  const sources = [
    ...boxes.map(({ row, col, amount }) => ({ col, row, amount })),
    { col: middle("col"), row: middle("row"), amount: train.payout },
  ];
  sources.sort((a, b) => a.col - b.col || a.row - b.row);
  let total = 0;
  const expected = sources.map(({ amount }) => Math.round((total += amount) * 100) / 100);
  assert.deepEqual(sums, expected);
  assert.equal(sums.at(-1), payload.totalWin);
  await game.step(2.5);
  assert.equal(Number(await game.text("RespinCollect/Amount")), payload.totalWin);
  await game.tap("RespinCollect/Collect");
  await game.rest();
  await game.checkBalance();
});

test("a journey collects as many wagons as carry amounts, front first, and the last brings the win box to the pay", async (t) => {
  // The amounts that the train carries, the pay that the server gives it; what the wagons show, front first, and
  // what the win box counts through.
  const cases = [
    [[10, 20, 30, 40, 50], 0, ["10.00", "20.00", "30.00", "40.00"], ["10.00", "30.00", "60.00", "150.00"]],
    [[10, 20], 45, ["10.00", "20.00", "", ""], ["10.00", "45.00"]],
    [undefined, 25, ["", "", "", ""], ["25.00"]],
    // A wagon's amount below 0 shows as 0 and adds nothing on the way; the pay is still the sum.
    [[10, -5, 20, 30], 0, ["10.00", "0.00", "20.00", "30.00"], ["10.00", "30.00", "55.00"]],
  ];
  for (const [journey, pay, wagons, counts] of cases) {
    const game = await open(t);
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        if (!payload.isRoundOver || !payload.zazuVudor) return;
        for (const train of (payload.features ?? []).filter(({ type }) => type === "TRAIN")) {
          train.payout = pay;
          if (journey) train.trainJourney = journey;
          else delete train.trainJourney;
        }
      },
      times: 30,
    });
    game.server.force("mega respin");
    await game.tap("Spin");
    await game.untilVisible("Train0/PressPlay", { within: 120 });
    await game.step(2);
    await game.tap("Train0/PressPlay");
    await game.untilVisible("JourneyTrainGreen");
    const [{ children }] = await game.tree("JourneyTrainGreen");
    const carried = children
      .filter(({ name }) => name.startsWith("Wagon"))
      .map(({ children: parts }) => parts.find(({ name }) => name === "Winamount"))
      .map((text) => (text?.active ? text.text : ""));
    assert.deepEqual(carried, wagons, `${journey}`);
    const counted = [];
    await game.until(
      async () => {
        const text = await game.text("TrainJourneyWinBox/Amount");
        if (text !== counted.at(-1)) counted.push(text);
        return !(await game.visible("TrainJourneyWinBox"));
      },
      { every: 0.02, within: 10 },
    );
    const whole = counted.filter((text) => counts.includes(text));
    assert.deepEqual(whole, counts, `${journey}: ${counted.join()}`);
    await game.untilVisible("Train0/Payout");
    assert.equal(Number(await game.text("Train0/Payout")), Number(counts.at(-1)));
  }
});

test("a train that carries no amounts counts its pay in the win box over the whole travel, fast first", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      if (!payload.isRoundOver || !payload.zazuVudor) return;
      for (const train of (payload.features ?? []).filter(({ type }) => type === "TRAIN")) {
        train.payout = 40;
        delete train.trainJourney;
      }
    },
    times: 30,
  });
  game.server.force("mega respin");
  await game.tap("Spin");
  await game.untilVisible("Train0/PressPlay", { within: 120 });
  await game.step(2);
  await game.tap("Train0/PressPlay");
  const amount = async () =>
    (await game.visible("TrainJourneyWinBox")) ? Number(await game.text("TrainJourneyWinBox/Amount")) : 0;
  await game.until(async () => (await amount()) > 0, { every: 0, within: 3 });
  const began = game.time - 1 / 60;
  // 1.25 s and 1 s of travel; an out-cubic count is at seven eighths of the way half-way through.
  await game.step(1.125 - 1 / 60);
  near(await amount(), 40 * (1 - 0.5 ** 3), 1);
  // Still a few cents short at 2 s, and the whole pay by the end of the travel.
  await game.step(0.875);
  near(await amount(), 40 * (1 - (1 - 2 / 2.25) ** 3), 0.02);
  assert.ok((await amount()) < 40);
  await game.step(0.3);
  assert.equal(await amount(), 40);
});

test("the train journey's miner and donkey stay in a window that turns while the train rolls", async (t) => {
  const game = await open(t);
  await land(game, "mega respin");
  await game.untilVisible("Train0/PressPlay", { within: 120 });
  await game.step(2);
  await game.tap("Train0/PressPlay");
  await game.untilVisible("JourneyTrainGreen");
  for (const [width, height] of [PORTRAIT, LANDSCAPE]) {
    await game.resize(width, height);
    await game.step(0.6);
    for (const actor of ["JourneyActor0", "JourneyActor1"]) {
      const { box } = await game.node(actor);
      assert.ok(box.x >= 0 && box.x + box.width <= width, `${width}x${height}: ${actor} at ${JSON.stringify(box)}`);
    }
  }
});

test("a respin's grid that merges in as the window turns takes the size of the new layout", async (t) => {
  const game = await open(t);
  await land(game, "mega respin");
  // The seven reels come at a tenth under their size and grow to it over 0.35 s.
  await game.untilVisible("Reel6", { within: 60, every: 1 / 60 });
  await game.resize(...PORTRAIT);
  await game.step(1);
  const merged = (await game.node("ReelWindow")).scale.x;
  await game.resize(...LANDSCAPE);
  await game.step(1);
  await game.resize(...PORTRAIT);
  await game.step(1);
  assert.equal(merged, (await game.node("ReelWindow")).scale.x, "the size of an upright window's grid");
});

test("a Cold respin blasts its gold, merges and rocks its barrel, turns the board, and collects box by box", async (t) => {
  const game = await open(t);
  const answer = await land(game, "cold respin");
  const golds = answer.matrix.flatMap((row, r) => row.map((id, c) => (Number(id) >= 11 ? r * 5 + c : -1)));
  const gold = golds.filter((cell) => cell >= 0);
  // The gold of the trigger and the barrel's cells blast, twice, before the intro.
  const blasting = async () => {
    const shown = [];
    for (let cell = 0; cell < 15; cell++) {
      const rig = await game.node(`SymbolAnimations/Animation${cell}/Rig`);
      if (rig.visible && rig.frame >= 0) shown.push(cell);
    }
    return shown;
  };
  await game.frames(2);
  const blasts = await blasting();
  for (const cell of [0, 5, ...gold]) assert.ok(blasts.includes(cell), `cell ${cell} blasts: ${blasts}`);
  near(await untilShown(game, "RespinIntro"), 2, 0.25);
  // The barrel of the trigger merges into the respin board, and rocks there.
  await game.untilVisible("Features/Barrel0", { within: 10 });
  await game.until(async () => (await game.node("Barrel0/Picture")).frame >= 0, { within: 3 });
  const rocking = (await game.node("Barrel0/Picture")).frame;
  await game.step(0.2);
  assert.notEqual((await game.node("Barrel0/Picture")).frame, rocking);
  // The first respin's result has no barrel: it fades and the cells under it come back.
  await game.until(() => spins(game).length === 2);
  await game.untilHidden("Features/Barrel0", { within: 10 });
  const opaque = async (cell) => (await game.node(`Reels/Cell${cell}`)).color.endsWith("ff");
  await game.step(0.5);
  for (const cell of [0, 5]) assert.ok(await opaque(cell), `cell ${cell} shows again`);

  // At the end each prize blasts open and shows its box, reel by reel and from the top.
  const opened = [];
  const readout = ["0"];
  const arrivals = [0];
  await game.until(
    async () => {
      for (const { name, active } of (await game.tree("GoldBoxes"))[0]?.children ?? [])
        if (active && !opened.includes(name)) opened.push(name);
      const win = await game.text("WinReadout/Win");
      if (win !== readout.at(-1)) {
        readout.push(win);
        arrivals.push(game.time);
      }
      return game.visible("RespinCollect/Collect");
    },
    { every: 0.05, within: 90 },
  );
  const cellOf = (name) => Number(name.slice("GoldBox".length));
  const order = opened.map((name) => [cellOf(name) % 14, Math.floor(cellOf(name) / 14)]);
  assert.ok(order.length >= 6, opened.join());
  assert.deepEqual(
    order,
    [...order].sort(([c1, r1], [c2, r2]) => c1 - c2 || r1 - r2),
  );
  // The readout grows by one box at a time as its sparks arrive, and the panel counts to the sum.
  const sums = readout.filter((text) => Number(text) > 0);
  assert.equal(sums.length, order.length, readout.join());
  assert.ok(
    sums.every((sum, index) => index === 0 || Number(sum) > Number(sums[index - 1])),
    sums.join(),
  );
  // One stream after another: each lasts its last spark's longest flight, 2.2155 s, and 0.08 s part them.
  const landed = arrivals.filter((_, index) => Number(readout[index]) > 0);
  landed.slice(1).forEach((time, index) => near(time - landed[index], 2.2955, 0.06));
  await game.step(2.5);
  assert.equal(Number(await game.text("RespinCollect/Amount")), Number(readout.at(-1)));
  await game.tap("RespinCollect/Collect");
  await game.rest();
  await game.checkBalance();
  // Back on the base game, every cell under a box shows its symbol again.
  for (let cell = 0; cell < 15; cell++) assert.ok(await opaque(cell), `cell ${cell} shows`);
});

/** A mega respin whose first respin lands a green train of 2x2 and whose second a larger one of 2x4 over it. */
async function respinWithTwoTrains(game) {
  const block = (row, col, rows, cols) =>
    Array.from({ length: rows * cols }, (_, index) => ({
      row: row + Math.floor(index / cols),
      col: col + (index % cols),
    }));
  const trains = [
    { type: "TRAIN", coveredPositions: block(0, 1, 2, 2), payout: 5 },
    { type: "TRAIN", coveredPositions: block(0, 0, 2, 4), payout: 8 },
  ];
  let answers = 0;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      const train = trains[answers++ - 1];
      if (train) payload.features = [...(payload.features ?? []), train];
    },
    times: 3,
  });
  game.server.force("mega respin");
  await game.tap("Spin");
  await game.untilVisible("Features/Train0", { within: 60 });
}

test("respins keep the board: a larger train slides the old one out, and each train waits for its own press", async (t) => {
  const game = await open(t);
  await respinWithTwoTrains(game);
  assert.equal((await game.node("Train0/Picture")).sprite, "train-green");
  const green = (await game.node("Train0/Picture")).box;
  // The next respin's red train covers it: the green slides right as it fades, the red comes at once.
  const pictures = async () => (await game.nodes("Features/Picture")).filter(({ visible }) => visible);
  await game.until(async () => (await pictures()).some(({ sprite }) => sprite === "train-red"), {
    every: 0.02,
    within: 30,
  });
  await game.step(0.15);
  const leaving = (await pictures()).find(({ sprite }) => sprite === "train-green");
  assert.ok(leaving && leaving.box.x > green.x && leaving.alpha < 1, "the green train slides out as it fades");
  await game.step(0.3);
  assert.deepEqual(
    (await pictures()).map(({ sprite }) => sprite).filter((sprite) => sprite.startsWith("train")),
    ["train-red"],
  );
  // At the end every train waits for its press, one journey at a time.
  await game.untilVisible("PressPlay", { within: 120 });
  const waiting = (await pictures()).filter(({ sprite }) => sprite.startsWith("train")).length;
  let journeys = 0;
  while (!(await game.visible("RespinCollect/Collect"))) {
    if (await game.tappable("PressPlay")) {
      await game.tap("PressPlay");
      journeys++;
      await game.untilVisible("TrainJourneyWinBox");
      await game.untilHidden("TrainJourneyWinBox", { within: 10 });
    }
    await game.step(0.1);
  }
  assert.equal(journeys, waiting);
  await game.step(2.5);
  await game.tap("RespinCollect/Collect");
  await game.rest();
  await game.checkBalance();
});

test("an Ultimate respin's two boards stand between the jackpots and the win readout in every upright window", async (t) => {
  const game = await open(t);
  game.server.force("ultimate respin");
  await game.tap("Spin");
  await game.untilVisible("RespinCounter", { within: 60 });
  for (const [width, height] of [PORTRAIT, [720, 1280], [768, 1024], [1000, 1000]]) {
    await game.resize(width, height);
    await game.step(0.6);
    const boards = (await game.nodes("Frame")).filter(({ visible }) => visible).map(({ box }) => box);
    assert.equal(boards.length, 2);
    const [readout] = (await game.nodes("WinReadout/GoodLuck")).filter(({ visible }) => visible);
    const jackpots = Math.max(...(await game.nodes("Jackpots/Value")).map(({ box }) => box.y + box.height));
    for (const { y, height: tall } of boards) {
      assert.ok(
        y + tall <= readout.box.y,
        `${width}x${height}: a board reaches ${y + tall}, the readout ${readout.box.y}`,
      );
      assert.ok(y > jackpots, `${width}x${height}: a board starts at ${y}, the jackpots end at ${jackpots}`);
    }
  }
});

test("an Ultimate respin reads its gold boxes under other names, and opens the first board's before the second's", async (t) => {
  const game = await open(t);
  await land(game, "ultimate respin");
  await game.untilVisible("Reel13", { within: 20 });
  const opened = [];
  await game.until(
    async () => {
      for (const { name, active } of (await game.tree("GoldBoxes"))[0]?.children ?? [])
        if (active && !opened.includes(name)) opened.push(name);
      return game.visible("RespinCollect/Collect");
    },
    { every: 0.05, within: 120 },
  );
  // Board by board, then reel by reel, each from the top.
  const keys = opened.map((name) => {
    const cell = Number(name.slice("GoldBox".length));
    return [Math.floor((cell % 14) / 7), cell % 7, Math.floor(cell / 14)];
  });
  const order = (a, b) => a[0] - b[0] || a[1] - b[1] || a[2] - b[2];
  assert.deepEqual(keys, [...keys].sort(order));
  assert.ok(
    keys.some(([board]) => board === 1),
    "the second board has boxes too",
  );
  const amounts = await game.texts("GoldBoxes/Amount");
  assert.ok(amounts.length >= 6 && amounts.every((amount) => /^\d+\.\d\d$/.test(amount)), amounts.join());
  await game.step(2.5);
  await game.tap("RespinCollect/Collect");
  await game.rest();
  await game.checkBalance();
});

test("a gold box writes its prize with two decimals, a half cent rounded up, and no grouping", async (t) => {
  const game = await open(t);
  const prizes = [0.125, 1234.625, 2.5, 0.375];
  // Every gold box of every answer takes the next of these prizes, in either of the server's forms.
  const edit = (value) => {
    if (Array.isArray(value)) return value.forEach(edit);
    if (!value || typeof value !== "object") return;
    for (const [key, inner] of Object.entries(value)) {
      if (key !== "goldBoxes") edit(inner);
      else
        inner.forEach((box, index) => {
          if ("amount" in box) box.amount = prizes[index % prizes.length];
          if ("cash" in box) box.cash = String(prizes[index % prizes.length]);
        });
    }
  };
  game.server.force("cold respin");
  game.server.fault("SPIN", { edit });
  await game.tap("Spin");
  await game.until(() => game.visible("RespinCollect/Collect"), { every: 0.05, within: 120 });
  const shown = await game.texts("GoldBoxes/Amount");
  assert.ok(shown.length >= prizes.length, shown.join());
  assert.deepEqual(shown.slice(0, prizes.length), ["0.13", "1234.63", "2.50", "0.38"]);
});

test("while respins turn, the stop button stands dimmed in the spin place, as in free games", async (t) => {
  const game = await open(t);
  await land(game, "cold respin");
  await game.untilVisible("RespinCounter", { within: 60 });
  await game.until(() => spins(game).length === 2, { within: 30, every: 0.05 });
  // Through the respins' spins and between them, until the last has landed.
  while ((await game.text("RespinCounter")) !== "RESPINS 0") {
    assert.equal(await game.visible("SpinControls/Spin"), false);
    assert.equal(await game.visible("SpinControls/Stop"), true);
    assert.equal(await game.tappable("SpinControls/Stop"), false);
    await game.step(0.25);
  }
  // From the last landing to the collect, the spin button stands in its place in the dimmed look of one unusable.
  for (let waited = 0; !(await game.visible("RespinCollect/Collect")); waited += 0.1) {
    assert.ok(waited < 120, "the collect never came");
    const spin = await game.node("SpinControls/Spin");
    assert.deepEqual([spin.visible, spin.interactable, spin.tint], [true, false, "#999999ff"]);
    await game.step(0.1);
  }
  await game.step(2.5);
  await game.tap("RespinCollect/Collect");
  await game.rest();
  assert.equal(await game.tappable("SpinControls/Spin"), true);
});

test("respins without a usable board say so; free games won with respins follow them", async (t) => {
  const game = await open(t);
  await land(game, "bad entry board");
  await game.untilVisible("ErrorPopup");
  assert.deepEqual(
    [await game.text("ErrorPopup/Title"), await game.text("ErrorPopup/Message")],
    ["Server Error", "The Zazu Vudor layout could not be displayed. Please reconnect and try again."],
  );
});

test("a respin answer whose board does not fit the grid fails the round as the server's fault", async (t) => {
  const game = await open(t);
  await land(game, "cold respin");
  game.server.fault("SPIN", {
    edit: (answer) => (answer.matrix = answer.matrix.map((row) => row.slice(0, 3))),
    times: 1,
  });
  await game.untilVisible("ErrorPopup", { within: 30 });
  assert.equal(spins(game).length, 2);
  assert.deepEqual(
    [await game.text("ErrorPopup/Title"), await game.text("ErrorPopup/Message")],
    ["Server Error", "Spin failed"],
  );
  const errors = game.log.filter(({ level }) => level === "error").map(({ text }) => text);
  assert.ok(
    errors.includes("[SlotView] Zazu Vudor result matrix does not match the visible slots."),
    errors.join("\n"),
  );
  assert.deepEqual(game.takeFaults(), []);
  await game.checkBalance();
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("free games that come with respins start once the respins have been collected", async (t) => {
  const game = await open(t);
  await land(game, "respin with free games");
  await game.untilVisible("RespinCollect/Collect", { within: 120 });
  await game.step(2.5);
  await game.tap("RespinCollect/Collect");
  await game.untilVisible("FreeGamesStart", { within: 20 });
  assert.equal(await game.text("FreeGamesStart/Count"), "8");
});

test("a balance pushed during free games waits for their end; at rest it shows at once", async (t) => {
  const game = await open(t);
  game.server.syncBalance(150);
  await game.frames(3);
  assert.equal(await game.shownBalance(), 150);
  game.server.force("free games");
  await game.tap("Spin");
  await game.untilVisible("FreeGamesStart");
  await pressStart(game);
  await game.step(3);
  const shown = await game.shownBalance();
  game.server.syncBalance(game.server.balance + 1);
  await game.step(1);
  assert.equal(await game.shownBalance(), shown);
  await game.untilVisible("FreeGamesEnd/Collect", { within: 200 });
  await game.step(2.5);
  await game.tap("FreeGamesEnd/Collect");
  await game.rest();
  await game.checkBalance();
});

test("a symbol's card shows its pays at the bet, and closes by itself", async (t) => {
  const game = await open(t);
  await game.tapThrough("BetPlus", "BetPlus", "BetPlus", "BetPlus");
  game.server.force("loss");
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix[1][2] = "7"), times: 1 });
  await game.tap("Spin");
  await game.rest();
  await game.tap("Cell7");
  assert.equal(await game.text("SymbolInfoCard"), "X5 30.00\nX4 10.00\nX3 4.00");
  await game.step(1.6);
  assert.equal(await game.visible("SymbolInfoCard"), false);
});

test("the paytable gives each symbol's pays from the most matching reels down, as count-pay", async (t) => {
  const game = await launch(t, "SL_YUXI", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => (init.uiData.paylines.symbols[0].payout = [2, 5, 10]) });
    },
  });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RuleSymbol0"), "5-10\n4-5\n3-2");
  assert.equal(await game.text("RuleSymbol1"), "5-150\n4-50\n3-20");
});

test("details: the rules write the init's pays as they are at every bet, never scaled by it", async (t) => {
  const game = await open(t);
  const rules = async () => {
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    const texts = [await game.text("RuleSymbol0"), await game.text("RuleSymbol1")];
    await game.tap("RulesPanel/Back");
    return texts;
  };
  const atLeast = await rules();
  assert.deepEqual(atLeast, ["5-200\n4-60\n3-25", "5-150\n4-50\n3-20"]);
  const bet = await game.text("Bet/Value");
  await game.tapThrough("BetPlus", "BetPlus", "BetPlus");
  assert.notEqual(await game.text("Bet/Value"), bet);
  assert.deepEqual(await rules(), atLeast);
});

test("a later init redoes every paytable card, and a symbol that it gives no pays keeps none of the earlier ones", async (t) => {
  let first;
  const game = await launch(t, "SL_YUXI", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => (first = structuredClone(init)), times: 1 });
    },
  });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RuleSymbol0"), "5-200\n4-60\n3-25");
  assert.equal(await game.text("RuleSymbol1"), "5-150\n4-50\n3-20");
  const later = structuredClone(first);
  const [miner, donkey] = later.uiData.paylines.symbols;
  miner.payout = [30, 70, 250];
  donkey.payout = [];
  later.uiData.paylines.symbols = later.uiData.paylines.symbols.filter(({ id }) => id !== 2);
  game.server.push("game:init", later);
  await game.frames(3);
  assert.equal(await game.text("RuleSymbol0"), "5-250\n4-70\n3-30");
  assert.equal(await game.text("RuleSymbol1"), "");
  assert.equal(await game.text("RuleSymbol2"), "");
  assert.equal(await game.text("RuleSymbol3"), "5-100\n4-30\n3-12");
});

test("a bet step closes an open symbol card", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix[1][2] = "7"), times: 1 });
  await game.tap("Spin");
  await game.rest();
  for (const step of ["BetPlus", "BetMinus"]) {
    await game.tap("Cell7");
    assert.equal(await game.visible("SymbolInfoCard"), true, step);
    await game.tap(step);
    assert.equal(await game.visible("SymbolInfoCard"), false, step);
  }
});

test("the wild's and a scatter's cells open their cards in the game's own words", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => ((answer.matrix[1][2] = "9"), (answer.matrix[0][4] = "10")),
    times: 1,
  });
  await game.tap("Spin");
  await game.rest();
  await game.tap("Cell7");
  assert.equal(await game.text("SymbolInfoCard"), "Substitutes for all Symbols except Scatter");
  await game.step(1.6);
  // Its train stands in its place, pulling in, and takes the tap.
  await game.tap("Animation4/Rig");
  assert.equal(await game.text("SymbolInfoCard"), "3 or more scattered triggers the FreeGame");
});

test("a server that never takes the connection is given up after 3 s", async (t) => {
  const game = await open(t);
  await game.leave();
  game.server.fault("connect /playground", { silence: true, times: 1 });
  await game.enter({ ready: false });
  near(await game.timeUntil(() => game.visible("ErrorPopup"), { every: 0.1 }), 3, 0.3);
  await game.step(0.5);
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("a win sounds by what it is made of: wilds, donkeys or boots with cards, else the plain win", async (t) => {
  const game = await open(t);
  const cases = [
    [[9, 5], "wild"],
    [[1, 6], "jump"],
    [[3, 7], "bounce"],
    [[9, 1], "win"],
    [[5, 6], "win"],
  ];
  for (const [symbols, clip] of cases) {
    const before = game.sounds.length;
    await land(game, "loss", (answer) => {
      // Without scatters, whose trains would hold the wins back.
      answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "10" ? "6" : id)));
      answer.matrix[0][0] = String(symbols[0]);
      answer.matrix[0][1] = String(symbols[1]);
      answer.payload.winAmount = 0.5;
      answer.payload.lineWins = [
        {
          symbolId: symbols[1],
          matchedPositions: [
            { row: 0, col: 0 },
            { row: 0, col: 1 },
          ],
          winInCash: 0.5,
        },
      ];
    });
    await game.step(0.2);
    const played = game.sounds.slice(before).map((sound) => sound.clip);
    assert.ok(played.includes(clip), `${symbols}: ${played}`);
    for (const other of ["wild", "jump", "bounce"].filter((name) => name !== clip))
      assert.ok(!played.includes(other), `${symbols} played ${other}`);
    await game.rest();
  }
});

test("placements with holes, of another board or given twice are read as the server means them", async (t) => {
  const game = await open(t);
  const block = (rows, cols) => rows.flatMap((row) => cols.map((col) => ({ row, col })));
  const cases = [
    ["a train with a gap", [{ coveredPositions: block([0, 1], [0, 1, 3]), payout: 5 }], []],
    ["a barrel of the second board", [{ setIndex: 1, coveredPositions: block([0, 1], [2]) }], []],
    [
      "one train given twice",
      [
        { coveredPositions: block([1, 2], [1, 2]), payout: 25 },
        { coveredPositions: block([1, 2], [1, 2]), trainJourney: [1, 2] },
      ],
      ["Train0"],
    ],
  ];
  for (const [name, features, shown] of cases) {
    await land(game, "loss", ({ payload }) => (payload.features = features));
    await game.step(1);
    const pieces = [];
    for (const piece of ["Train0", "Train1", "Barrel0", "Barrel1", "Barrel2", "Barrel3"])
      if (await game.visible(`Features/${piece}`)) pieces.push(piece);
    assert.deepEqual(pieces, shown, name);
    if (shown.length) assert.equal(await game.text("Train0/Payout"), "25.00", name);
    await game.rest();
  }
});

test("pictures follow the init's symbol names; an id it lacks shows its first symbol", async (t) => {
  const game = await launch(t, "SL_YUXI", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => {
          const symbols = init.uiData.paylines.symbols;
          [symbols[0].id, symbols[1].id] = [1, 0];
          symbols.push({ id: 14, name: "GOLD_HELMET", payout: [], minMatch: 3 });
        },
        times: 1,
      });
    },
  });
  await land(game, "loss", (answer) => {
    answer.matrix[0] = ["0", "1", "14", "42", "5"];
  });
  await game.rest();
  const sprites = [];
  for (let cell = 0; cell < 5; cell++) sprites.push((await game.node(`Reels/Cell${cell}`)).sprite);
  // The first entry of the table, not the lowest id, stands in.
  assert.deepEqual(sprites, ["symbol/1", "symbol/0", "symbol/2", "symbol/0", "symbol/5"]);
});

test("a win counts up evenly in the decimals it has, up to six, to its exact amount; the round's end writes it in three", async (t) => {
  const game = await open(t);
  for (const [amount, counted, ended] of [
    [1.234567, "1.234567", "1.235"],
    [0.0509, "0.0509", "0.051"],
    [2.5, "2.5", "2.5"],
  ]) {
    await land(game, "ways win", ({ payload }) => {
      payload.winAmount = amount;
      payload.grandTotalWin = amount;
    });
    const seen = [];
    await game.until(
      async () => {
        const text = await game.text("WinReadout/Win");
        if (text !== seen.at(-1)) seen.push(text);
        return text === counted;
      },
      { every: 0.02, within: 5 },
    );
    const places = counted.split(".")[1].length;
    const steps = seen.filter((text) => Number(text) > 0);
    assert.ok(
      steps.every((text) => text.split(".")[1]?.length === places),
      steps.join(" "),
    );
    const rises = steps.slice(1, 12).map((text, index) => Number(text) - Number(steps[index]));
    assert.ok(Math.max(...rises) / Math.min(...rises) < 1.2, `uneven rises ${rises.join(" ")}`);
    await game.rest();
    assert.equal(await game.text("WinReadout/Win"), ended);
  }
});

test("the sound panel pops in to 1.4 in 0.3 s, and closes through 1.1 in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  await checkSoundPanelClosesThrough(game, 1.1);
});

test("a big win's amount fades in over 0.25 s, counts for 1.5 s, and rises and fades before the presentation goes", async (t) => {
  const game = await open(t);
  await land(game, "ways win", (answer) => (answer.payload.winAmount = 12.5));
  await game.until(() => game.visible("BigWin"), { every: 0 });
  const opened = game.time;
  const at = async (seconds) => {
    await game.step(seconds - (game.time - opened));
    const { text, alpha, position } = await game.node("BigWin/Card/Winamount");
    return { text, alpha, y: position.y, scale: (await game.node("BigWin/Card")).scale.x };
  };
  const start = await at(0.1);
  assert.ok(start.alpha > 0.2 && start.alpha < 0.9 && start.text === "0.0", JSON.stringify(start));
  near(start.scale, 1, 0.01);
  assert.equal((await at(0.5)).scale, 1, "the presentation does not swell");
  assert.equal((await at(1.8)).text, "12.5");
  const held = await at(4);
  const leaving = await at(4.8);
  assert.ok(leaving.y > held.y, "the amount rises as the presentation ends");
  assert.ok(leaving.alpha < 1, "and fades");
  // The miner and his donkey jump out of view before it goes.
  await at(5.05);
  assert.equal(await game.visible("BigWin"), true);
  await game.until(async () => !(await game.visible("BigWin")), { every: 0 });
  assert.ok(game.time - opened > 5.2, `${game.time - opened}`);
  await game.rest();
  await game.checkBalance();
});

test("a quick stop, at the fastest speed or on the stop button, presents the result half a second after it begins", async (t) => {
  const game = await open(t);
  const untilCounted = () => game.timeUntil(async () => (await game.text("WinReadout/Win")) !== "", { every: 0 });
  game.server.force("ways win");
  await game.tap("Spin");
  await game.step(0.3);
  await game.tap("SpinControls/Stop");
  // The quick stop comes 0.5 s after the press.
  near(await untilCounted(), 0.5 + 0.5);
  await game.rest();

  await game.tapThrough("NormalSpeed", "TurboSpeed");
  game.server.force("ways win");
  await game.tap("Spin");
  // The least turn of the fastest speed is 0.1 s.
  near(await untilCounted(), 0.1 + 0.5);
  await game.rest();
  await game.checkBalance();
});

test("the portrait jackpots swing 4 above and below where they rest, once each 5.6 s, all four together", async (t) => {
  const game = await open(t);
  // The second set of plates is the portrait layout's.
  const heights = async () =>
    (await game.tree("Jackpots", { inactive: true }))[1].children.map(({ position }) => position.y);
  await game.resize(720, 1280);
  await game.step(1);
  const seen = [];
  for (let step = 0; step < 56; step++) {
    seen.push(await heights());
    await game.step(0.1);
  }
  for (let plate = 0; plate < 4; plate++) {
    const ys = seen.map((row) => row[plate]);
    near(Math.max(...ys) - Math.min(...ys), 8, 0.12);
  }
  // All four together, a whole swing in 5.6 s.
  const now = await heights();
  seen[0].forEach((y, index) => near(now[index], y, 0.2));
  const offsets = seen.map((row) => row.map((y, index) => y - seen[0][index]));
  assert.ok(offsets.every((row) => row.every((offset) => Math.abs(offset - row[0]) < 1e-3)));
});

test("the ore wagon and the mine railway stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_YUXI"));
});

test("the rules and the guide, scrolled down and closed, open again at their top", async (t) => {
  const game = await open(t);
  // The page's top is where its first line stands.
  const firstLine = (node) => (node.children.length > 0 ? firstLine(node.children[0]) : node.box.y);
  for (const page of ["Rules", "Guide"]) {
    const top = async () => firstLine((await game.tree(`${page}Panel/Scroll`))[0]);
    await game.tapThrough("SettingsOpen", `SettingsPanel/${page}`);
    const atTop = await top();
    await game.wheel(`${page}Panel/Scroll`, -60);
    await game.step(1);
    assert.ok((await top()) < atTop - 50, `${page}: the page did not scroll`);
    await game.tap(`${page}Panel/Back`);
    await game.tapThrough("SettingsOpen", `SettingsPanel/${page}`);
    assert.equal(await top(), atTop, page);
    await game.tap(`${page}Panel/Back`);
  }
});

test("in every upright window the ore wagon and the railway stand whole, clear of the board, the jackpots and the buttons", async (t) => {
  await checkUprightSceneryClear(await open(t), sceneryPlaces, {
    board: "Board/Frame",
    names: ["the ore wagon", "the railway"],
  });
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "SL_YUXI", { start: "Spin", bets: ["BetPlus", "BetMinus"], bet: "Bet/Value" }));

describe("the rules' finer points", () => {
  /** Launches on an init that `edit` changes, with 100 in the purse. */
  const openOn = (t, edit) =>
    launch(t, "SL_YUXI", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit, times: 1 });
      },
    });

  test("the count of lines is told in the rules alone: an init without it tells 0, one of 1024 tells 1024", async (t) => {
    for (const [totalLines, shown] of [
      [undefined, "0"],
      [1024, "1024"],
    ]) {
      const game = await openOn(t, ({ gameData }) => {
        if (totalLines === undefined) delete gameData.totalLines;
        else gameData.totalLines = totalLines;
      });
      assert.equal(await game.visible("Lines"), false, "no count on the wide screen");
      await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
      assert.ok(
        (await game.texts("RulesPanel/Paragraph")).some((text) => text.includes(` ${shown} lines are shown `)),
        `the rules tell ${shown} lines`,
      );
      await game.tap("RulesPanel/Back");
      await game.resize(...PORTRAIT);
      await game.step(0.5);
      assert.equal(await game.visible("Lines"), false, "no count upright");
      await game.leave();
    }
  });

  test("bets wrap at both ends, the step onto the highest heard as the max bet, and take effect on the next stake", async (t) => {
    const game = await open(t);
    for (const [button, bet, clip] of [
      ["BetMinus", "25", "max-bet"],
      ["BetPlus", "1", "bet"],
      ["BetPlus", "2", "bet"],
    ]) {
      const before = game.sounds.length;
      await game.tap(button);
      await game.step(0.1);
      assert.equal(await game.text("Bet/Value"), bet, button);
      assert.deepEqual(
        game.sounds.slice(before).map((sound) => sound.clip),
        [clip],
        `${button} to ${bet}`,
      );
    }
    await game.play("loss");
    assert.deepEqual(spins(game)[0].payload, { betIndex: 1, isFreeSpin: false });
  });

  test("a press held under 3 s spins; at 3 s it opens autoplay, whose endless run counts as ∞", async (t) => {
    const game = await open(t);
    game.server.force("loss");
    await game.hold("Spin", 2.9);
    await game.step(0.1);
    assert.equal(spins(game).length, 1, "the short hold spun");
    assert.equal(await game.visible("AutoPlayPanel"), false);
    await game.rest();
    await game.hold("Spin", 3.05);
    await game.step(0.5);
    assert.equal(spins(game).length, 1, "the long hold did not spin");
    assert.deepEqual(await game.texts("AutoPlayPanel/Choices"), ["10", "50", "100", "200", "500", "∞"]);
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.tap("AutoEndless");
    await game.step(0.3);
    assert.equal(await game.text("AutoStop/Remaining"), "∞");
    await game.tap("AutoStop");
    await game.rest();
  });

  test("autoplay stopped while its round turns lets the round land, its stop button dimmed until then", async (t) => {
    const game = await open(t);
    for (let round = 0; round < 3; round++) game.server.force("loss");
    game.server.fault("SPIN", { delay: 800 });
    await startAutoPlay(game, 10);
    await game.step(0.3);
    await game.tap("AutoStop");
    await game.frames(2);
    assert.deepEqual(
      [await game.visible("AutoStop"), await game.tappable("AutoStop"), await game.visible("SpinControls/Spin")],
      [true, false, false],
    );
    await game.rest();
    assert.deepEqual(
      [await game.visible("AutoStop"), await game.tappable("SpinControls/Spin"), spins(game).length],
      [false, true, 1],
    );
  });

  test("an init that cannot be read fails the start at once; one that never comes, after 20 s", async (t) => {
    // Each required part of the init: its game data, and its symbol table, whether the table or what holds it is gone.
    for (const [part, edit] of [
      ["game data", (init) => delete init.gameData],
      ["paylines", (init) => delete init.uiData.paylines],
      ["symbols", (init) => delete init.uiData.paylines.symbols],
    ]) {
      const unread = await launch(t, "SL_YUXI", {
        ready: false,
        before: (server) => server.fault("game:init", { edit }),
      });
      await unread.step(0.5);
      assert.equal(await unread.text("ErrorPopup"), "Connection Error Game failed to initialize. Exit Game", part);
      assert.ok(
        unread.log.some(({ text }) => text.startsWith("[SocketIO] Init parse failed: ")),
        part,
      );
      unread.takeFaults();
      await unread.close();
    }

    const silent = await launch(t, "SL_YUXI", {
      ready: false,
      before: (server) => server.fault("game:init", { silence: true }),
    });
    // The scene starts a frame into the launch; its wait is 20 s from there.
    await silent.step(19.8 - silent.time);
    assert.equal(await silent.visible("ErrorPopup"), false);
    await silent.step(0.5);
    assert.equal(
      await silent.text("ErrorPopup"),
      "Connection Error Initialization timed out. Please check your connection. Exit Game",
    );
    await silent.tap("ErrorPopup/Ok");
    await silent.untilLeft();
  });

  test("59 s in the background keep the link; 60 s close it", async (t) => {
    const game = await open(t);
    for (const [away, closed] of [
      [59, false],
      [60, true],
    ]) {
      await game.minimize(true);
      await game.step(away);
      await game.minimize(false);
      await game.step(0.3);
      assert.equal(await game.visible("DisconnectPopup"), closed, `${away} s`);
    }
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });

  test("a later init shows its balance without entering the game again", async (t) => {
    let first;
    const game = await openOn(t, (init) => (first = structuredClone(init)));
    assert.equal(game.entered.length, 1);
    game.server.push("game:init", { ...first, player: { balance: 77 } });
    await game.frames(3);
    assert.equal(await game.text("Balance"), "BALANCE : 77");
    assert.equal(game.entered.length, 1);
  });

  test("five gold symbols on the first three reels hold back the last two; four hold back none", async (t) => {
    const game = await open(t);
    const cells = [
      [0, 0],
      [1, 0],
      [2, 1],
      [0, 2],
      [1, 2],
    ];
    for (const [golds, held] of [
      [5, [3, 4]],
      [4, []],
    ]) {
      game.server.force("loss");
      game.server.fault("SPIN", {
        times: 1,
        edit: (answer) => {
          answer.matrix = answer.matrix.map((row) => row.map((id) => (Number(id) >= 10 ? "6" : id)));
          for (const [row, col] of cells.slice(0, golds)) answer.matrix[row][col] = "11";
        },
      });
      await game.tap("Spin");
      const seen = new Set();
      await game.until(
        async () => {
          for (let reel = 0; reel < 5; reel++) if (await game.visible(`Anticipation${reel}`)) seen.add(reel);
          return !(await game.visible("SpinControls/Stop"));
        },
        { every: 0.05, within: 20 },
      );
      assert.deepEqual([...seen].sort(), held, `${golds} golds`);
      await game.rest();
    }
  });

  test("cards and rules write the init's pays in their own decimals; a tap on another symbol moves the card and its time", async (t) => {
    const game = await openOn(t, (init) => {
      init.uiData.paylines.symbols[0].payout = [0.3, 2.5, 200];
      init.features.zazuVudorRespin.minTrigger = 7;
    });
    game.server.force("loss");
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ matrix }) => ([matrix[1][1], matrix[1][2], matrix[1][3]] = ["13", "0", "11"]),
    });
    await game.tap("Spin");
    await game.rest();
    // At the least bet, 0.04: pays of 8, 0.1 and 0.012.
    await game.tap("Cell7");
    assert.equal(await game.text("SymbolInfoCard"), "X5 8.00\nX4 0.10\nX3 0.012");
    const first = (await game.node("SymbolInfoCard")).box.x;
    await game.step(1);
    await game.tap("Cell8");
    assert.equal(await game.text("SymbolInfoCard"), "7 or more Bonus Symbol mixed Trigger Zazu Vudor Respin");
    assert.notEqual((await game.node("SymbolInfoCard")).box.x, first);
    await game.step(1.2);
    assert.equal(await game.visible("SymbolInfoCard"), true, "the second tap's time");
    await game.tap("Cell8");
    assert.equal(await game.visible("SymbolInfoCard"), false, "a second tap on the same cell closes it");
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    assert.equal(await game.text("RuleSymbol0"), "5-200\n4-2.5\n3-0.3");
  });

  test("a jackpot plate asks for its pool by its tier, once a second whatever the plate", async (t) => {
    const game = await open(t);
    assert.deepEqual(
      (await pressJackpotPlates(game)).map(({ payload }) => payload),
      [{ tier: "grand" }, { tier: "minor" }],
    );
  });
  test("respins wish good luck until their collection begins, which counts the readout up from 0", async (t) => {
    const game = await open(t);
    game.server.force("cold respin");
    await game.tap("Spin");
    const shown = [];
    await game.until(
      async () => {
        const now = (await game.visible("GoodLuck")) ? "good luck" : await game.text("WinReadout/Win");
        if (now !== shown.at(-1)) shown.push(now);
        return game.visible("RespinCollect/Collect");
      },
      { every: 0.02, within: 200 },
    );
    const collected = shown.findIndex((text) => Number(text) > 0);
    assert.deepEqual(shown.slice(collected - 2, collected), ["good luck", "0"], shown.join(" | "));
    assert.ok(
      shown.slice(collected).every((text) => Number(text) > 0),
      shown.join(" | "),
    );
    await game.step(2.5);
    await game.tap("RespinCollect/Collect");
    await game.rest();
    await game.checkBalance();
  });
  test("respins won in free games wish good luck too, until their collection counts from 0", async (t) => {
    const game = await open(t);
    game.server.force("free games");
    game.server.force("cold respin");
    await game.tap("Spin");
    await pressStart(game);
    const shown = [];
    await game.until(
      async () => {
        if (!(await game.visible("RespinCounter"))) return false;
        const now = (await game.visible("GoodLuck")) ? "good luck" : await game.text("WinReadout/Win");
        if (now !== shown.at(-1)) shown.push(now);
        return game.visible("RespinCollect/Collect");
      },
      { every: 0.02, within: 200 },
    );
    const collected = shown.findIndex((text) => Number(text) > 0);
    assert.deepEqual(shown.slice(0, collected), ["good luck", "0"], shown.join(" | "));
    await game.step(2.5);
    await game.tap("RespinCollect/Collect");
    await game.untilVisible("FreeGamesEnd/Collect", { within: 200 });
    await game.step(2.5);
    await game.tap("FreeGamesEnd/Collect");
    await game.rest();
    await game.checkBalance();
  });

  test("a free game after respins counts the readout on from the respins' total, and the free games go on", async (t) => {
    const game = await open(t);
    let respinsTotal;
    let next = false;
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        if (payload.zazuVudor && !payload.zazuVudor.inRespin && payload.freeGames) {
          respinsTotal = payload.freeGames.totalFreeGamesWin;
          next = true;
        } else if (next) {
          next = false;
          payload.winAmount = payload.totalWin = 1;
          payload.lineWins = [
            { symbolId: 5, matchedPositions: [0, 1, 2].map((col) => ({ row: 0, col })), winInCash: 1 },
          ];
          payload.freeGames.totalFreeGamesWin = respinsTotal + 1;
        }
      },
    });
    game.server.force("free games");
    game.server.force("cold respin");
    await game.tap("Spin");
    await pressStart(game);
    await game.untilVisible("RespinCollect/Collect", { within: 200 });
    await game.step(2.5);
    await game.tap("RespinCollect/Collect");
    const shown = [];
    await game.until(
      async () => {
        const text = await game.text("WinReadout/Win");
        if (text !== shown.at(-1)) shown.push(text);
        return Number(text) === respinsTotal + 1;
      },
      { every: 0.02, within: 60 },
    );
    const reached = shown.findIndex((text, index) => index > 0 && Number(text) === respinsTotal);
    assert.ok(
      reached > 0 && shown.slice(reached).every((text) => Number(text) >= respinsTotal),
      `below the respins' ${respinsTotal}: ${shown.join(" ")}`,
    );
    assert.match(await game.text("FreeGameCounter/Text"), /^FREE GAMES LEFT [1-6]$/);
    await game.untilVisible("FreeGamesEnd/Collect", { within: 200 });
    await game.step(2.5);
    await game.tap("FreeGamesEnd/Collect");
    await game.rest();
    await game.checkBalance();
  });

  test("each respin starts to the spin's cue, as every spin does", async (t) => {
    const game = await open(t);
    const sent = [];
    game.server.fault("SPIN", { edit: () => sent.push(game.time) });
    game.server.force("cold respin");
    await game.tap("Spin");
    await game.untilVisible("RespinCollect/Collect", { within: 200 });
    const cues = game.sounds.filter(({ clip }) => clip === "spin").map(({ time }) => time);
    assert.ok(sent.length > 2, "the respins were asked for");
    for (const time of sent)
      assert.ok(
        cues.some((cue) => Math.abs(cue - time) < 0.05),
        `no cue at the spin of ${time}`,
      );
    await game.step(2.5);
    await game.tap("RespinCollect/Collect");
    await game.rest();
  });
  test("the controls sound as the game's: the speed and the sound entry click, pages open silently and go to the popups' cue, and a panel's collect to the spin's", async (t) => {
    const game = await open(t);
    const heard = async (act) => {
      const mark = game.sounds.length;
      await act();
      await game.step(0.6);
      return game.sounds.slice(mark).map(({ clip }) => clip);
    };
    const presses = [
      ["NormalSpeed", ["click"]],
      ["SettingsOpen", ["click"]],
      ["SettingsPanel/Rules", []],
      ["RulesPanel/Back", ["open"]],
      ["SettingsOpen", ["click"]],
      ["SettingsPanel/Guide", []],
      ["GuidePanel/Back", ["open"]],
      ["SettingsOpen", ["click"]],
      ["SettingsPanel/Sound", ["click"]],
      ["SoundPanel/Close", ["open"]],
      ["SettingsPanel/gameQuitButton", ["click", "open"]],
      ["QuitPopup/No", ["open"]],
    ];
    for (const [button, clips] of presses) assert.deepEqual(await heard(() => game.tap(button)), clips, button);
    await game.tap("SettingsClose");
    await game.tapThrough("TurboSpeed", "QuickSpeed");
    game.server.force("free games");
    await game.tap("Spin");
    await game.untilVisible("FreeGamesStart");
    await game.step(0.8);
    assert.equal((await heard(() => game.tap("FreeGamesStart/Start")))[0], "click", "the start");
    await game.untilVisible("FreeGamesEnd/Collect", { within: 200 });
    await game.step(2.5);
    assert.equal((await heard(() => game.tap("FreeGamesEnd/Collect")))[0], "spin", "the collect");
    await game.rest();
  });
  test("a big win's box sounds its fanfare once, over no loop", async (t) => {
    const game = await open(t);
    const mark = game.sounds.length;
    await land(game, "ways win", (answer) => (answer.payload.winAmount = 12.5));
    await game.untilVisible("BigWin");
    await game.step(0.1);
    const playing = (await game.playing()).filter(({ clip }) => !["music", "win"].includes(clip));
    assert.deepEqual(
      playing.map(({ clip, loop }) => ({ clip, loop })),
      [{ clip: "big-win", loop: false }],
    );
    await game.rest();
    assert.deepEqual(
      game.sounds
        .slice(mark)
        .map(({ clip }) => clip)
        .filter((clip) => ["big-win", "win-loop", "fanfare"].includes(clip)),
      ["big-win"],
    );
  });
  test("the free games' collect sends the train across on its track before the base game's balance shows", async (t) => {
    const game = await open(t);
    game.server.force("free games");
    await game.tap("Spin");
    await pressStart(game);
    await game.untilVisible("FreeGamesEnd/Collect", { within: 200 });
    await game.step(2.5);
    const before = await game.shownBalance();
    const mark = game.sounds.length;
    await game.tap("FreeGamesEnd/Collect");
    await game.untilVisible("Track", { within: 3 });
    assert.equal(await game.shownBalance(), before, "the balance waits for the track");
    assert.ok(game.sounds.slice(mark).some(({ clip }) => clip === "whoosh"));
    await game.untilHidden("Track", { within: 5 });
    await game.rest();
    await game.checkBalance();
  });

  test("a respin's collect shows the balance at its press, before the panel goes and the trolley runs", async (t) => {
    const game = await open(t);
    game.server.force("cold respin");
    await game.tap("Spin");
    await game.untilVisible("RespinCollect/Collect", { within: 200 });
    await game.step(2.5);
    await game.tap("RespinCollect/Collect");
    await game.frames(2);
    assert.equal(await game.shownBalance(), game.server.balance);
    await game.untilVisible("Trolley", { within: 3 });
    await game.rest();
    await game.checkBalance();
  });
});

describe("the free games and the respins", () => {
  test("respins put a running autoplay aside as free games do, its stop gone, and give it back counted when they end", async (t) => {
    const game = await open(t);
    for (const outcome of ["loss", "cold respin", "loss"]) game.server.force(outcome);
    await startAutoPlay(game, 10);
    await game.untilVisible("RespinCounter", { within: 60 });
    for (let check = 0; check < 3; check++) {
      await game.step(1.5);
      assert.deepEqual(
        [
          await game.visible("AutoStop"),
          await game.visible("SpinControls/Stop"),
          await game.tappable("SpinControls/Stop"),
        ],
        [false, true, false],
      );
    }
    await game.untilVisible("RespinCollect/Collect", { within: 200 });
    await game.step(2.5);
    await game.tap("RespinCollect/Collect");
    const before = spins(game).length;
    await game.until(() => spins(game).length > before, { within: 20 });
    assert.deepEqual([await game.visible("AutoStop"), await game.text("Remaining")], [true, "8"]);
    await game.tap("AutoStop");
    await game.rest();
  });

  test("in autoplay a respin waits out the pause between rounds, and its end starts the next round at once, counted", async (t) => {
    // From the trigger's request to the respins' counter, by hand and in autoplay.
    const lead = async (game, begin) => {
      const asked = spins(game).length;
      await begin();
      await game.until(() => spins(game).length > asked, { within: 10, every: 0 });
      return game.timeUntil(() => game.visible("RespinCounter"), { within: 60, every: 0 });
    };
    const byHand = await open(t);
    byHand.server.force("cold respin");
    const manual = await lead(byHand, () => byHand.tap("Spin"));
    const game = await open(t);
    for (const outcome of ["cold respin", "loss"]) game.server.force(outcome);
    near((await lead(game, () => startAutoPlay(game, 10))) - manual, 0.5, 0.05);

    await game.untilVisible("RespinCollect/Collect", { within: 200 });
    await game.step(2.5);
    await game.tap("RespinCollect/Collect");
    // The respins end as the base game's music comes back.
    const from = game.sounds.length;
    const before = spins(game).length;
    await game.until(() => spins(game).length > before, { within: 20, every: 0 });
    const ended = game.sounds.slice(from).find(({ clip }) => clip === "music").time;
    near(game.time - ended, 0, 0.05);
    assert.deepEqual([await game.visible("AutoStop"), await game.text("Remaining")], [true, "9"]);
    await game.tap("AutoStop");
    await game.rest();
  });

  test("a respin's prizes are heard as their blasts; a train's press is silent, its journey departs, lifts each wagon's gold and leaves as the autoplay panel opens", async (t) => {
    const game = await open(t);
    const autoplayOpens = game.sounds.length;
    await game.hold("Spin", 3.05);
    await game.step(0.5);
    const panelOpen = game.sounds.slice(autoplayOpens).at(-1).clip;
    await game.tap("AutoPlayPanel/Close");
    await game.step(0.5);
    let last;
    game.server.fault("SPIN", { edit: (answer) => (last = answer), times: 30 });
    game.server.force("mega respin");
    await game.tap("Spin");
    await game.untilVisible("RespinCounter", { within: 60 });
    await game.until(() => last && !last.payload.zazuVudor.inRespin, { within: 120 });
    const landed = game.sounds.length;
    await game.untilVisible("Train0/PressPlay", { within: 120 });
    const revealed = game.sounds.slice(landed).map(({ clip }) => clip);
    const blasts = revealed.filter((clip) => clip === "explosion").length;
    assert.ok(blasts > 0);
    assert.deepEqual(
      revealed.filter((clip) => clip !== "stop" && clip !== "whoosh"),
      Array(blasts).fill("explosion"),
    );
    await game.step(2);
    const pressed = game.sounds.length;
    await game.tap("Train0/PressPlay");
    await game.untilVisible("TrainJourneyWinBox", { within: 10 });
    await game.untilHidden("TrainJourneyWinBox", { within: 30 });
    const [train] = last.payload.features.filter(({ type }) => type === "TRAIN");
    assert.deepEqual(
      game.sounds.slice(pressed).map(({ clip }) => clip),
      ["whoosh", ...train.trainJourney.map(() => "coin"), panelOpen],
    );
    await game.untilVisible("RespinCollect/Collect", { within: 120 });
    await game.step(2.5);
    await game.tap("RespinCollect/Collect");
    await game.rest();
  });

  test("a respin's collection sparkles as each gold box's stream starts, and a train's stream goes silent", async (t) => {
    const game = await open(t);
    let last;
    game.server.fault("SPIN", { edit: (answer) => (last = answer), times: 30 });
    game.server.force("mega respin");
    await game.tap("Spin");
    await game.untilVisible("Train0/PressPlay", { within: 120 });
    await game.step(2);
    await game.tap("Train0/PressPlay");
    // The journey's own sounds end with it; the collection follows.
    await game.untilVisible("TrainJourneyWinBox", { within: 10 });
    await game.untilHidden("TrainJourneyWinBox", { within: 30 });
    const mark = game.sounds.length;
    await game.untilVisible("RespinCollect/Collect", { within: 120 });
    const heard = game.sounds.slice(mark).map(({ clip }) => clip);
    assert.deepEqual(
      heard.filter((clip) => ["reveal", "coins", "coin"].includes(clip)),
      last.payload.zazuVudor.goldBoxes.map(() => "reveal"),
      heard.join(" "),
    );
    await game.step(2.5);
    await game.tap("RespinCollect/Collect");
    await game.rest();
  });

  test("the dark background stands behind the intro and the trolley man, and goes as the respins' board comes in", async (t) => {
    const game = await open(t);
    game.server.force("cold respin");
    await game.tap("Spin");
    await game.untilVisible("Trolley", { within: 60, every: 0.05 });
    assert.equal(await game.visible("FeatureDarkBackground"), true);
    await game.untilHidden("Trolley", { within: 20, every: 0.05 });
    await game.frames(1);
    assert.equal(await game.visible("FeatureDarkBackground"), false);
    await game.untilVisible("RespinCounter", { within: 20 });
    await game.screenshot(t.shot("respins.png"));
    assert.equal(await game.visible("FeatureDarkBackground"), false);
    await game.untilVisible("RespinCollect/Collect", { within: 200 });
    await game.step(2.5);
    await game.tap("RespinCollect/Collect");
    await game.rest();
  });

  test("a respin's trigger is heard as its cue and then its music; the tier's intro is silent until the trolley man runs", async (t) => {
    const game = await open(t);
    const mark = game.sounds.length;
    game.server.force("cold respin");
    await game.tap("Spin");
    await game.untilVisible("RespinCounter", { within: 60 });
    const heard = game.sounds.slice(mark).map(({ clip }) => clip);
    const trigger = heard.indexOf("reveal");
    assert.deepEqual(heard.slice(trigger, heard.indexOf("whoosh", trigger) + 1), ["reveal", "respin-music", "whoosh"]);
    await game.untilVisible("RespinCollect/Collect", { within: 200 });
    await game.step(2.5);
    await game.tap("RespinCollect/Collect");
    await game.rest();
  });

  test("the start panel's sound and the track's share one source: the track cuts the panel's off, and ends its own as it goes", async (t) => {
    const game = await open(t);
    const clips = async () =>
      (await game.playing()).map(({ clip }) => clip).filter((clip) => ["bonus", "whoosh"].includes(clip));
    game.server.force("free games");
    await game.tap("Spin");
    await pressStart(game);
    assert.deepEqual(await clips(), ["bonus"], "the panel's sound plays on while it dissolves");
    await game.untilVisible("Track", { within: 5 });
    await game.frames(1);
    assert.deepEqual(await clips(), ["whoosh"], "the track's");
    await game.untilHidden("Track", { within: 5 });
    await game.frames(1);
    assert.deepEqual(await clips(), [], "after the track");
    await game.untilVisible("FreeGamesEnd/Collect", { within: 200 });
    await game.step(2.5);
    await game.tap("FreeGamesEnd/Collect");
    await game.rest();
  });

  test("after respins inside free games the readout counts from the free games' earlier total to their new one in 0.8 s", async (t) => {
    const game = await open(t);
    const totals = [];
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        if (payload.freeGames) totals.push(payload.freeGames.totalFreeGamesWin);
      },
    });
    game.server.force("free games");
    game.server.force("ways win");
    game.server.force("cold respin");
    await game.tap("Spin");
    await pressStart(game);
    await game.untilVisible("RespinCollect/Collect", { within: 200 });
    await game.step(2.5);
    // The trigger's answer, the free game that won, the one that started the respins, then the respins.
    const before = totals[2];
    const after = totals.at(-1);
    assert.ok(before > 0 && after > before, `${before} then ${after}`);
    const collected = await game.text("WinReadout/Win");
    await game.tap("RespinCollect/Collect");
    const seen = [];
    await game.until(
      async () => {
        const text = await game.text("WinReadout/Win");
        if (text !== (seen.at(-1)?.text ?? collected)) seen.push({ text, time: game.time });
        return Number(text) === after;
      },
      { every: 0.02, within: 30 },
    );
    // The next free game follows 0.3 s after the respins and writes its own total as it lands; until then the
    // readout counts evenly, as far as 0.8 s take it.
    const shown = seen.map(({ text }) => text).join(" ");
    const counted = seen.filter(({ text }) => Number(text) < after);
    assert.ok(counted.length > 2, shown);
    const start = counted[0].time - 0.02;
    near(Number(counted[0].text), before, (after - before) / 20);
    for (const { text, time } of counted.filter(({ time }) => time - start < 0.3))
      near(Number(text), before + ((after - before) * (time - start)) / 0.8, (after - before) / 20);
    await game.untilVisible("FreeGamesEnd/Collect", { within: 200 });
    await game.step(2.5);
    await game.tap("FreeGamesEnd/Collect");
    await game.rest();
    await game.checkBalance();
  });
});

test("popups replace one another: the back key opens and closes the exit question, a drop or a server error takes over", async (t) => {
  const game = await open(t);
  await game.back();
  await game.step(0.5);
  assert.equal(await game.visible("QuitPopup"), true);
  await game.back();
  await game.step(0.5);
  assert.equal(await game.visible("QuitPopup"), false);
  await game.back();
  await game.step(0.5);
  game.server.drop();
  await game.frames(3);
  assert.deepEqual([await game.visible("QuitPopup"), await game.visible("DisconnectPopup")], [false, true]);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();

  const short = await launch(t, "SL_YUXI", { before: (server) => (server.balance = 0.5) });
  await short.tap("Spin");
  await short.untilTappable("ErrorPopup/Ok");
  assert.equal(await short.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  short.server.socketError("Out of order");
  await short.frames(3);
  assert.equal(await short.text("ErrorPopup"), "Server Error Out of order Exit Game");
  await short.tap("ErrorPopup/Ok");
  await short.untilLeft();
});

test("a result whose id is written with a blank after its colon is no answer: the reels turn on until the real one", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await game.tap("Spin");
  await game.step(0.5);
  const rows = [1, 2, 3].map((id) => Array(5).fill(String(id)));
  game.server.push(
    "result",
    `{"id": "ResultData","success":true,"matrix":${JSON.stringify(rows)},"player":{"balance":5},"payload":{"winAmount":0}}`,
  );
  await game.step(2);
  assert.equal(await game.visible("SpinControls/Stop"), true);
  assert.equal(await game.shownBalance(), 99);
  await game.rest();
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("a speed chosen while the reels turn leaves the spin the least time of the speed it started at", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  const start = game.time;
  await game.step(0.3);
  await game.tapThrough("NormalSpeed", "TurboSpeed");
  assert.equal(await game.visible("QuickSpeed"), true);
  await game.rest();
  const landed = stops(game)[0] - start;
  assert.ok(landed >= 2, `the first reel landed after ${landed} s`);
  await game.checkBalance();
});

describe("the init's rules, read as the server gives them", () => {
  test("a free-game trigger of 2 lets one scatter on the first reel hold back every later reel; of 3 it holds none", async (t) => {
    for (const [minTrigger, expected] of [
      [2, [1, 2, 3, 4]],
      [3, []],
    ]) {
      const game = await launch(t, "SL_YUXI", {
        before: (server) => {
          server.balance = 100;
          server.fault("game:init", { edit: (init) => (init.features.freeGames.minTrigger = minTrigger) });
        },
      });
      game.server.force("loss");
      game.server.fault("SPIN", {
        edit: (answer) => {
          // One scatter and no gold at all, so that only the scatter can call for the wait.
          answer.matrix = answer.matrix.map((row) =>
            row.map((id) => (["10", "11", "12", "13"].includes(id) ? "1" : id)),
          );
          answer.matrix[0][0] = "10";
        },
        times: 1,
      });
      await game.tap("Spin");
      const held = new Set();
      await game.until(
        async () => {
          for (let reel = 0; reel < 5; reel++) if (await game.visible(`Anticipation${reel}`)) held.add(reel);
          return !(await game.visible("SpinControls/Stop"));
        },
        { every: 0.05, within: 20 },
      );
      assert.deepEqual([...held].sort(), expected, `a free-game trigger of ${minTrigger}`);
      await game.rest();
    }
  });

  test("a reel given a three-cell and a two-cell barrel shows the three; two two-cell barrels keep the later", async (t) => {
    const game = await open(t);
    const barrelOf = (rows) => ({ coveredPositions: rows.map((row) => ({ row, col: 2 })) });
    for (const [features, sprite, lower] of [
      [[barrelOf([0, 1]), barrelOf([0, 1, 2])], "barrel-3", false],
      [[barrelOf([0, 1]), barrelOf([1, 2])], "barrel-2", true],
    ]) {
      game.server.force("loss");
      game.server.fault("SPIN", { edit: (answer) => (answer.payload.features = features), times: 1 });
      await game.tap("Spin");
      await game.rest();
      const barrel = await game.node("Features/Barrel2");
      assert.equal((await game.node("Features/Barrel2/Picture")).sprite, sprite);
      assert.equal(barrel.position.y < 0, lower, `the barrel stands at ${barrel.position.y}`);
    }
  });

  test("a symbol in the respin's trigger list is told as the respin with the init's count, even named a scatter", async (t) => {
    const game = await launch(t, "SL_YUXI", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", {
          edit: (init) => {
            init.features.zazuVudorRespin.minTrigger = 4;
            init.features.zazuVudorRespin.triggerSymbols.push(7);
            init.uiData.paylines.symbols[7].name = "Scatter Lamp";
          },
        });
      },
    });
    game.server.force("loss");
    game.server.fault("SPIN", { edit: (answer) => (answer.matrix[1][2] = "7"), times: 1 });
    await game.tap("Spin");
    await game.rest();
    await game.tap("Cell7");
    assert.equal(await game.text("SymbolInfoCard"), "4 or more Bonus Symbol mixed Trigger Zazu Vudor Respin");
  });

  test("the rules write pays in up to four decimals, and a symbol without a least match counts from the reels", async (t) => {
    const game = await launch(t, "SL_YUXI", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", {
          edit: (init) => Object.assign(init.uiData.paylines.symbols[0], { payout: [1.23456, 2.5, 3], minMatch: 0 }),
        });
      },
    });
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    assert.equal(await game.text("RuleSymbol0"), "5-3\n4-2.5\n3-1.2346");
  });
});

test("a lost link's popup stands over the exit question, which is still open once the link is back", async (t) => {
  const game = await open(t);
  await game.back();
  await game.step(0.5);
  game.server.fault("game:ping", { silence: true, times: 3 });
  await game.untilVisible("ReconnectPopup/text=2 / 5");
  assert.equal(await game.visible("QuitPopup"), true);
  await game.until(async () => !(await game.visible("ReconnectPopup")), { within: 20 });
  await game.step(0.5);
  assert.equal(await game.visible("QuitPopup"), true);
  // It is still the player's to answer.
  await game.tap("QuitPopup/No");
  await game.step(0.5);
  assert.equal(await game.visible("QuitPopup"), false);
});

test("turbo chosen as a reel holds back shortens what is left of its hold and of the later reels' waits", async (t) => {
  const game = await open(t);
  game.server.force("anticipation");
  await game.tap("Spin");
  await untilShown(game, "Anticipation2");
  await game.step(0.5);
  await game.tap("NormalSpeed");
  const chosen = game.time;
  const landed = stops(game).length;
  // The later reels' waits, 1.6 s and 3.7 s, shrink by the intervals, 0.06 s to 0.6 s.
  near(await game.timeUntil(() => game.visible("Anticipation3"), { every: 0 }), 0.16, 0.03);
  near(await game.timeUntil(() => game.visible("Anticipation4"), { every: 0 }), 0.21, 0.03);
  await game.until(() => stops(game).length > landed, { every: 0, within: 5 });
  // The held reel's last second shrinks to 0.55 s, and it lands as it began to, in 0.5 s.
  near(stops(game)[landed] - chosen, 0.55 + 0.5, 0.05);
  await game.rest();
});

test("an error that says Session expired, in that letter case, loses the link; any other is a server error", async (t) => {
  const game = await open(t);
  game.server.socketError("Token check: Session expired");
  await game.frames(3);
  assert.deepEqual([await game.visible("DisconnectPopup"), await game.visible("ErrorPopup")], [true, false]);
  assert.equal(await game.text("Ping"), "-- ms");
  assert.ok(game.log.some(({ level, text }) => level === "warning" && text === "Session expired detected"));

  const other = await open(t);
  other.server.socketError("session expired");
  await other.frames(3);
  assert.equal(await other.visible("DisconnectPopup"), false);
  assert.equal(await other.text("ErrorPopup"), "Server Error session expired Exit Game");
});

test("a symbol's card writes its pays with up to four decimals, right of the first two reels and left of the rest", async (t) => {
  const game = await launch(t, "SL_YUXI", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => (init.uiData.paylines.symbols[7].payout = [3.125, 10, 30.5]) });
    },
  });
  game.server.force("loss");
  game.server.fault("SPIN", { edit: (answer) => ((answer.matrix[1][1] = "7"), (answer.matrix[1][2] = "7")), times: 1 });
  await game.tap("Spin");
  await game.rest();
  for (const [cell, side] of [
    ["Cell6", 1],
    ["Cell7", -1],
  ]) {
    await game.tap(cell);
    await game.frames(2);
    assert.equal(await game.text("SymbolInfoCard"), "X5 1.22\nX4 0.40\nX3 0.125");
    const { box } = await game.node(cell);
    const card = (await game.node("SymbolInfoCard")).box;
    const apart = card.x + card.width / 2 - (box.x + box.width / 2);
    assert.ok(Math.sign(apart) === side && Math.abs(apart) > box.width, `${cell}: the card stands ${apart} away`);
    await game.tap(cell);
    await game.frames(2);
    assert.equal(await game.visible("SymbolInfoCard"), false, "a second tap on its cell closes it");
  }
});

test("the free games' panel pops its button in 0.35 s and counts its total over 2 s, collectable only then", async (t) => {
  const game = await open(t);
  await freeGamesWinning(game, [2, 3]);
  await game.untilVisible("FreeGamesEnd/Amount", { within: 200, every: 0 });
  const shown = game.time;
  const button = async () => (await game.node("FreeGamesEnd/Collect")).scale.x;
  assert.ok((await button()) < 0.5, "the button starts small");
  await game.until(async () => game.time - shown >= 0.3, { within: 1, every: 0 });
  assert.notEqual(await button(), 1, "it is still popping in");
  await game.step(0.06);
  assert.equal(await button(), 1, "and rests from 0.35 s on");
  assert.equal(await game.tappable("FreeGamesEnd/Collect"), false, "nothing to collect while it counts");
  const amount = () => game.text("FreeGamesEnd/Amount");
  assert.ok(!["", "0.00", "5.00"].includes(await amount()), "it is counting");
  await game.until(async () => (await amount()) === "5.00", { within: 4, every: 0 });
  near(game.time - shown, 2, 0.1);
  await game.untilTappable("FreeGamesEnd/Collect", { within: 0.1, every: 0 });
  await game.tap("FreeGamesEnd/Collect");
  await game.rest();
});

test("the free games' panel counts its total at an even pace: half of it at half its 2 s", async (t) => {
  const game = await open(t);
  await freeGamesWinning(game, [2, 3]);
  await game.untilVisible("FreeGamesEnd/Amount", { within: 200, every: 0 });
  const shown = game.time;
  const amount = async () => Number(await game.text("FreeGamesEnd/Amount"));
  for (const share of [0.25, 0.5, 0.75]) {
    await game.step(shown + 2 * share - game.time);
    near(await amount(), 5 * share, 0.1);
  }
  await game.untilTappable("FreeGamesEnd/Collect", { within: 2 });
  await game.tap("FreeGamesEnd/Collect");
  await game.rest();
});

test("the free games' start button takes a press only once the panel has come in", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await game.untilVisible("FreeGamesStart", { within: 30, every: 0 });
  assert.equal(await game.tappable("FreeGamesStart/Start"), false);
  await game.untilTappable("FreeGamesStart/Start", { within: 3, every: 0 });
  await game.tap("FreeGamesStart/Start");
  await game.untilTappable("FreeGamesEnd/Collect", { within: 200 });
  await game.tap("FreeGamesEnd/Collect");
  await game.rest();
});

test("details: a jackpot without text reads $0.00, one with its $ as it is, a number behind a $", async (t) => {
  const game = await open(t);
  const values = { grandJackpot: "", majorJackpot: "$12", minorJackpot: "12.5", miniJackpot: "1,234.50" };
  game.server.push("jackpot:sync", { values });
  await game.frames(3);
  assert.deepEqual(await game.texts("Jackpots/Value"), ["$0.00", "$12", "$12.5", "$1,234.50"]);
});

test("details: effects kept off start no sound at all, and music kept off plays its tune silent", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(
    path.join(dataDir, "preferences.json"),
    JSON.stringify({ audio_sfx_enabled: 0, audio_music_enabled: 0 }),
  );
  const game = await open(t, { dataDir });
  await land(game, "ways win");
  await game.step(2);
  assert.deepEqual(
    game.sounds.filter(({ volume }) => volume > 0),
    [],
  );
  const tunes = (await game.playing()).filter(({ loop }) => loop);
  assert.ok(tunes.length > 0 && tunes.every(({ volume }) => volume === 0), JSON.stringify(tunes));
});

describe("barrels, trains and turning cells move at an even pace", () => {
  /** Samples `read` every `gap` seconds from the first frame that `started` holds, `count` times. */
  async function sample(game, started, read, gap, count = 3) {
    await game.until(started, { every: 0, within: 60 });
    const values = [];
    for (let index = 0; index < count; ++index) {
      if (index) await game.step(gap);
      values.push(await read());
    }
    return values;
  }
  /** Equal steps between the samples, and each of about `step`. */
  function even(values, step, slack) {
    for (let index = 1; index < values.length; ++index) near(values[index] - values[index - 1], step, slack);
  }
  const alpha = (game, path) => async () => (await game.node(path)).alpha;
  const shown = (game, path) => async () => (await game.nodes(path)).some(({ alpha }) => alpha > 0 && alpha < 0.2);

  test("a barrel fades in over 0.3 s as its cells fade out, each a third of the way every 0.1 s", async (t) => {
    const game = await open(t);
    game.server.force("barrel");
    await game.tap("Spin");
    const barrel = await sample(game, shown(game, "Features/Barrel2"), alpha(game, "Features/Barrel2"), 0.1);
    even(barrel, 1 / 3, 0.06);
    await game.rest();
  });

  test("a barrel that the next respin no longer holds fades away evenly over 0.3 s", async (t) => {
    const game = await open(t);
    let answers = 0;
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        if (answers++ >= 1) payload.features = (payload.features ?? []).filter(({ type }) => type !== "BARREL");
      },
      times: 3,
    });
    game.server.force("cold respin");
    await game.tap("Spin");
    const barrel = async () => (await game.nodes("Features/Barrel0"))[0];
    await game.until(async () => (await barrel())?.alpha === 1, { every: 0, within: 60 });
    await game.until(async () => (await barrel())?.alpha < 1, { every: 0, within: 60 });
    const fading = game.time - 1 / 60;
    near((await barrel()).alpha, 1 - 1 / 60 / 0.3, 0.02);
    await game.step(fading + 0.15 - game.time);
    near((await barrel()).alpha, 0.5, 0.03);
    near(await game.timeUntil(async () => !(await barrel())), 0.15, 0.03);
    await game.rest();
  });

  test("a train that a larger one covers fades evenly as it slides out, gathering speed and then slowing", async (t) => {
    const game = await open(t);
    await respinWithTwoTrains(game);
    const green = async () =>
      (await game.nodes("Features/Picture")).find(({ visible, sprite }) => visible && sprite === "train-green");
    const leaving = async () =>
      (await game.nodes("Features/Picture")).some(({ visible, sprite }) => visible && sprite === "train-red");
    // Seven samples 0.05 s apart span 0.3 s of its 0.35 s.
    const seen = await sample(game, leaving, green, 0.05, 7);
    even(
      seen.map(({ alpha }) => alpha),
      -0.05 / 0.35,
      0.03,
    );
    const strides = seen.slice(1).map(({ box }, index) => box.x - seen[index].box.x);
    assert.ok(strides[2] > strides[0] * 1.5 && strides[2] > strides[5] * 1.5, `strides ${strides}`);
    await game.rest();
  });

  test("in a respin each turning cell's pictures run down at one speed", async (t) => {
    const game = await open(t);
    await land(game, "mega respin");
    await game.until(() => spins(game).length > 1);
    await game.frames(2);
    const cells = await Promise.all(Array.from({ length: 21 }, (_, index) => game.node(`Reels/Cell${index}`)));
    const index = cells.findIndex(({ sprite }) => !["symbol/11", "symbol/12", "symbol/13"].includes(sprite));
    const heights = [];
    for (let frame = 0; frame < 12; ++frame) {
      heights.push((await game.nodes(`Reels/Turn${index}/Picture`))[0].position.y);
      await game.frames(1);
    }
    // A loop starts again from the top: the longest run of frames within one loop is read.
    const steps = heights.slice(1).map((y, frame) => y - heights[frame]);
    let run = [];
    for (let from = 0, to = 0; from < steps.length; from = to + 1) {
      for (to = from; to < steps.length && steps[to] < 0; ++to);
      if (to - from > run.length) run = steps.slice(from, to);
    }
    assert.ok(run.length >= 4, `steps ${steps}`);
    for (const step of run) near(step, run[0], Math.abs(run[0]) * 0.01);
  });

  test("a reel runs into its landing at its turning speed, and only its overshoot eases", async (t) => {
    const game = await open(t);
    await game.tap("Spin");
    const steps = [];
    let last = (await game.node("Reel0/Strip")).position.y;
    for (let frame = 0; frame < 240 && !(steps.length > 10 && steps.slice(-5).every((step) => step === 0)); ++frame) {
      await game.frames(1);
      const y = (await game.node("Reel0/Strip")).position.y;
      // A loop starts again from the top: that step is no motion of its own.
      if (y <= last) steps.push(last - y);
      last = y;
    }
    const turning = steps[0];
    assert.ok(turning > 10, `the reel turns: ${steps}`);
    const fastest = Math.max(...steps);
    assert.ok(fastest < turning * 1.4, `no step runs ahead of the turning speed: ${steps.map(Math.round)}`);
    await game.rest();
  });

  test("a journey's train rolls across at one speed", async (t) => {
    const game = await open(t);
    await land(game, "mega respin");
    await game.untilVisible("Train0/PressPlay", { within: 120 });
    await game.step(2);
    await game.tap("Train0/PressPlay");
    const x = async () => (await game.node("JourneyTrainGreen")).position.x;
    const [first, ...rest] = await sample(game, () => game.visible("JourneyTrainGreen"), x, 0.5, 4);
    const stride = rest[0] - first;
    assert.ok(stride > 100, `the train moves: ${[first, ...rest]}`);
    even([first, ...rest], stride, stride * 0.05);
  });
});

test("autoplay asks for its next round 0.5 s after a loss lands, and at the quickest speed 0.3 s after its 0.5 s stop", async (t) => {
  for (const [presses, pause] of [
    [[], 0.5],
    [["NormalSpeed", "TurboSpeed"], 0.1 + 0.5 + 0.3],
  ]) {
    const game = await open(t);
    for (const press of presses) await game.tap(press);
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await startAutoPlay(game, 10);
    await game.until(() => spins(game).length === 2, { within: 20, every: 0 });
    const asked = game.time;
    await game.until(() => spins(game).length === 3, { within: 20, every: 0 });
    // From the last reel's stop, or at the quickest speed from the request, which stops all reels at once.
    const from = presses.length ? asked : stops(game).at(-1);
    near(game.time - from, pause, 0.05);
    await game.tap("AutoStop");
    await game.rest();
  }
});

test("the autoplay panel slides up from 600 below in 0.35 s, easing out; the menu opened over it hides it at once", async (t) => {
  const game = await open(t);
  const y = async () => (await game.node("AutoPlayPanel")).position.y;
  const slide = (elapsed) => -600 * (1 - Math.min(elapsed, 0.35) / 0.35) ** 3;
  await game.hold("Spin", 3.05);
  // Where the slide is now tells how long it has run.
  const began = game.time - 0.35 * (1 - Math.cbrt(-(await y()) / 600));
  for (let sample = 0; sample < 4; sample++) {
    await game.step(0.1);
    near(await y(), slide(game.time - began), 3);
  }
  await game.tap("SettingsOpen");
  await game.frames(1);
  assert.equal(await game.visible("AutoPlayPanel"), false, "gone at once");
});

test("details: at the quick speed autoplay's losses follow 0.1 s of spin, the quick stop's 0.5 s and 0.3 s more", async (t) => {
  const game = await open(t);
  await game.tapThrough("NormalSpeed", "TurboSpeed");
  for (let round = 0; round < 4; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  const times = [];
  for (let count = 0; times.length < 3; await game.step(1 / 60))
    if (spins() > count) {
      count = spins();
      times.push(game.time);
    }
  for (let index = 1; index < times.length; index++) near(times[index] - times[index - 1], 0.1 + 0.5 + 0.3, 0.04);
  await game.tap("AutoStop");
  await game.rest();
});

test("details: a sign-in elsewhere is logged and warned of in the game's words, and its button leaves", async (t) => {
  await anotherDeviceWarned(await open(t), {
    text: "Warning Your account has been logged in from another device. This session will be closed. Exit Game",
    line: "[SocketIO] Another device login",
  });
});

test("music kept off plays its tune silent, and the music slider moves its level alone, the tune going on unheard", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ audio_music_enabled: 0 }));
  const game = await open(t, { dataDir });
  await game.step(1);
  const [silent] = (await game.playing()).filter(({ loop }) => loop);
  assert.equal(silent?.volume, 0);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  assert.equal((await game.node("SoundPanel/Music")).value, 0.5, "the slider shows the kept level");
  await game.drag("SoundPanel/Music", { x: 400 });
  await game.step(0.5);
  const tune = (await game.playing()).find(({ clip }) => clip === silent.clip);
  assert.equal(tune?.volume, 0, "the tune stays unheard");
  assert.ok(tune.at > silent.at, "the tune plays on");
  const kept = JSON.parse(readFileSync(path.join(dataDir, "preferences.json"), "utf8"));
  assert.deepEqual([kept.audio_music_enabled, kept.audio_music_volume], [0, 1]);
});

test("details: a round's win sounds its symbols: wilds, donkeys or boots among cards alone, else the small win", async (t) => {
  const game = await open(t);
  const way = (symbolId) => ({ symbolId, matchCount: 3, waysCount: 1, matchedPositions: [], winInCash: 0.04 });
  const [DONKEY, BOOTS, MINER, ACE, KING, QUEEN, WILD] = [1, 3, 0, 5, 6, 7, 9];
  for (const [symbols, clip] of [
    [[WILD, ACE], "wild"],
    [[DONKEY, KING], "jump"],
    [[BOOTS, QUEEN], "bounce"],
    [[WILD, DONKEY], "win"],
    [[ACE, KING], "win"],
    [[BOOTS, MINER], "win"],
  ]) {
    const earlier = game.sounds.length;
    await land(game, "ways win", (answer) => {
      answer.payload.lineWins = symbols.map(way);
      answer.payload.winAmount = answer.payload.totalWin = 0.08 * symbols.length;
    });
    await game.step(1.5);
    const heard = game.sounds.slice(earlier).map(({ clip }) => clip);
    const wins = heard.filter((played) => ["wild", "jump", "bounce", "win"].includes(played));
    assert.deepEqual(wins, [clip], `${symbols}: ${heard}`);
    await game.rest();
  }
});

test("details: the notice of a balance short of the stake stays until its OKAY, which closes it alone", async (t) => {
  const game = await launch(t, "SL_YUXI", { before: (server) => (server.balance = 0.5) });
  await game.tap("Spin");
  await game.untilTappable("ErrorPopup/Ok");
  await game.step(10);
  assert.equal(await game.visible("ErrorPopup"), true);
  await game.tap("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup", { within: 1 });
  await game.step(1);
  assert.equal(game.hasQuit, false);
  assert.equal(await game.tappable("Spin"), true);
});

test("details: each report of full screen is logged, a change with its buttons' new state; the buttons only show it", async (t) => {
  const game = await open(t);
  await checkFullscreenReportsLogged(game);
  assert.deepEqual([await game.tappable("Expand"), await game.tappable("Shrink")], [false, false]);
});

test("details: the symbols' mapping is built anew at the start, at each spin and before a win's symbols play, each time told with its count", async (t) => {
  const game = await open(t);
  const mapped = () => game.log.filter(({ text }) => /^\[SlotView\] Mapped all \d+ init symbols\.$/.test(text));
  assert.deepEqual(
    mapped().map(({ level, text }) => [level, text]),
    [["info", "[SlotView] Mapped all 14 init symbols."]],
  );
  await land(game, "loss");
  await game.rest();
  assert.equal(mapped().length, 2, "the spin's start");
  await land(game, "ways win");
  await game.step(3);
  assert.equal(mapped().length, 4, "the spin's start and its win");
  await game.rest();
});

test("a server error's popup opens and closes to the popups' cue, once each way", async (t) => {
  const game = await open(t);
  const opened = (from) => game.sounds.slice(from).filter(({ clip }) => clip === "open").length;
  let mark = game.sounds.length;
  await land(game, "malformed cell");
  await game.untilVisible("ErrorPopup");
  await game.step(0.5);
  assert.equal(opened(mark), 1);
  mark = game.sounds.length;
  await game.tap("ErrorPopup/Ok");
  await game.step(0.6);
  assert.deepEqual([opened(mark), await game.visible("ErrorPopup")], [1, false]);
  await game.checkBalance();
});

test("a respin's trigger blasts loop twice in 2 s, and each prize's box opens five blast frames before its blast ends", async (t) => {
  const game = await open(t);
  game.server.force("cold respin");
  await game.tap("Spin");
  const blasting = async () => {
    const rig = await game.node("SymbolAnimations/Animation0/Rig");
    return rig.visible && rig.frame >= 0;
  };
  await game.until(blasting, { every: 1 / 60, within: 20 });
  near(await game.timeUntil(async () => !(await blasting()), { every: 1 / 60, within: 10 }), 2, 1 / 60);

  const opened = async () => ((await game.tree("GoldBoxes"))[0]?.children ?? []).some(({ active }) => active);
  await game.until(opened, { every: 1 / 60, within: 90 });
  assert.ok(await blasting(), "the first prize's cell still blasts as its box opens");
  near(await game.timeUntil(async () => !(await blasting()), { every: 1 / 60, within: 10 }), 5 / 24, 1 / 60);
  await game.rest({ within: 120 });
});

test("details: an init of 1024 lines takes four rows from the server, and the board shows the first three, each row across the reels", async (t) => {
  const game = await launch(t, "SL_YUXI", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: ({ gameData }) => (gameData.totalLines = 1024), times: 1 });
    },
  });
  const rows = [
    ["0", "1", "2", "3", "4"],
    ["5", "6", "7", "8", "9"],
    ["1", "0", "3", "2", "5"],
    ["4", "3", "2", "1", "0"],
  ];
  await land(game, "loss", (answer) => {
    answer.matrix = rows;
    Object.assign(answer.payload, { winAmount: 0, lineWins: [], wins: [] });
  });
  await game.rest();
  const sprites = [];
  for (let cell = 0; cell < 15; cell++) sprites.push((await game.node(`Reels/Cell${cell}`)).sprite);
  assert.deepEqual(
    sprites,
    rows
      .slice(0, 3)
      .flat()
      .map((id) => `symbol/${id}`),
  );
});

test("a respin prize below 0 or two reels wide opens no gold box and brings nothing; one of 0 opens at 0.00", async (t) => {
  const game = await open(t);
  const odd = [{ amount: -5 }, { amount: 0 }, { width: 2 }];
  let boxes;
  game.server.force("cold respin");
  game.server.fault("SPIN", {
    edit: (answer) => {
      const prizes = answer.payload?.zazuVudor?.goldBoxes;
      if (!prizes?.length) return;
      prizes.forEach((prize, index) => Object.assign(prize, odd[index] ?? {}));
      boxes = prizes;
    },
  });
  await game.tap("Spin");
  const shown = async () => (await game.nodes("GoldBoxes/Amount")).length;
  let lastOpened = 0;
  let collecting;
  await game.until(
    async () => {
      const count = await shown();
      if (count > lastOpened) [lastOpened, collecting] = [count, game.time];
      if (collecting !== undefined && (await game.text("WinReadout/Win")) === "0" && !(await game.visible("GoodLuck")))
        return true;
      return false;
    },
    { every: 1 / 60, within: 200 },
  );
  // The last box opens five blast frames before its blast ends; with no train the board then holds 1.2 s.
  near(game.time - collecting, 5 / 24 + 1.2, 2 / 60 + 0.001);
  await game.until(() => game.visible("RespinCollect/Collect"), { every: 0.05, within: 120 });
  assert.ok(boxes.length >= 4, `${boxes.length} prizes`);
  const plain = boxes.slice(odd.length).map(({ amount }) => amount);
  assert.deepEqual(
    (await game.texts("GoldBoxes/Amount")).sort(),
    ["0.00", ...plain.map((amount) => amount.toFixed(2))].sort(),
  );
  await game.step(2.5);
  near(
    Number(await game.text("RespinCollect/Amount")),
    plain.reduce((sum, amount) => sum + amount, 0),
    0.005,
  );
});

test("a device code with desktop in it turns the landscape interface in an upright window; one with mb in it is a phone's", async (t) => {
  const game = await open(t);
  const last = () => game.log.filter(({ text }) => text.startsWith("[OrientationChange] Dimensions")).at(-1)?.text;
  await game.resize(1080, 1920);
  await game.step(1);
  const modes = [];
  for (const code of ["Desktop-MB", "xmbx", "my iphone"]) {
    await game.member("OrientationChange", "DeviceCheck", code);
    await game.step(0.5);
    assert.ok(
      game.log.some(({ text }) => text === `[OrientationChange] Device detected: ${code}`),
      code,
    );
    const rotation = ((((await game.node("OC/Stage")).rotation % 360) + 360) % 360).toFixed(0);
    modes.push([code, /Mode: (\w+)/.exec(last())[1], rotation, await game.visible("PortraitPanel")]);
  }
  assert.deepEqual(modes, [
    ["Desktop-MB", "DesktopPortrait", "270", false],
    ["xmbx", "MobilePortrait", "0", true],
    ["my iphone", "MobilePortrait", "0", true],
  ]);
});

test("on a phone held upright the readouts say TOTAL PAY : and WIN before their amounts", async (t) => {
  const game = await open(t);
  await game.resize(...PORTRAIT);
  await game.step(1);
  await game.member("OrientationChange", "DeviceCheck", "MB");
  await game.step(0.5);
  assert.ok(await game.visible("PortraitPanel"));
  assert.equal(await game.text("PortraitPanel/Stake/Bet"), "TOTAL PAY : 1");
  const answer = await land(game, "ways win", (sent) => (sent.payload.totalWin = sent.payload.winAmount = 2.5));
  await game.rest({ within: 60 });
  assert.equal(answer.payload.totalWin, 2.5);
  assert.equal(await game.text("PortraitPanel/WinReadout/Win"), "WIN 2.5");
  assert.equal(
    await game.text("PortraitPanel/Purse/Balance"),
    `BALANCE : ${Number((await game.server.balance).toFixed(3))}`,
  );
});

test("a size from the platform is taken with a blank after its comma, 0.2 s later; one of another form is warned of", async (t) => {
  const game = await open(t);
  const applied = () =>
    game.log.filter(({ text }) => text.startsWith("[OrientationChange] Dimensions")).map(({ text }) => text);
  await game.step(0.5);
  let before = applied().length;
  await game.member("OrientationChange", "SwitchDisplay", "1080, 1920");
  await game.step(0.18);
  assert.equal(applied().length, before);
  await game.step(0.04);
  assert.match(applied()[before] ?? "", /^\[OrientationChange\] Dimensions: 1080x1920, /);
  // The window's own size, watched each frame, then takes its place again.
  await game.frames(2);
  assert.match(applied()[before + 1] ?? "", /^\[OrientationChange\] Dimensions: 1560x720, /);
  let warnings = 0;
  for (const text of ["1080x1920", "0,1920", "1080,1920,1"]) {
    await game.step(0.5);
    before = applied().length;
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.5);
    assert.equal(applied().length, before, text);
    const warned = game.log.filter(
      ({ text: line }) => line === "[OrientationChange] Invalid format received in SwitchDisplay",
    );
    assert.equal(warned.length, warnings + 1, text);
    warnings = warned.length;
  }
});

test("away from focus all is silent, a music slider moved meanwhile keeps its place, and the return sounds the tune at it", async (t) => {
  const game = await open(t);
  await game.step(1);
  const tune = async () => (await game.playing()).find(({ loop }) => loop);
  const before = (await tune()).volume;
  assert.ok(before > 0);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.focus(false);
  await game.step(0.5);
  assert.deepEqual(
    (await game.playing()).filter(({ volume }) => volume > 0),
    [],
    "nothing is heard away",
  );
  const slider = async () => (await game.node("SoundPanel/Music")).value;
  const at = await slider();
  await game.drag("SoundPanel/Music", { x: -60 });
  await game.step(0.5);
  const moved = await slider();
  assert.ok(moved > 0.05 && moved < at - 0.05, `the slider from ${at} to ${moved}`);
  assert.deepEqual(
    (await game.playing()).filter(({ volume }) => volume > 0),
    [],
    "the slider sounds nothing away",
  );
  await game.focus(true);
  await game.step(0.5);
  const back = (await tune())?.volume;
  near(back, (before * moved) / at, 0.02);
});

test("the reconnection popup's medallion turns clockwise a whole turn a second", async (t) => {
  await reconnectSpinnerTurns(await open(t));
});

test("the autoplay panel's own close sounds the popup's cue and sinks to 600 below in 0.35 s, easing in, then hides", async (t) => {
  const game = await open(t);
  await game.hold("Spin", 3.05);
  await game.step(0.5);
  const before = game.sounds.length;
  await game.tap("AutoPlayPanel/Close");
  const began = game.time - 1 / 60;
  assert.deepEqual(
    game.sounds.slice(before).map(({ clip }) => clip),
    ["open"],
  );
  for (let sample = 0; sample < 3; sample++) {
    await game.step(0.1);
    near((await game.node("AutoPlayPanel")).position.y, -600 * ((game.time - began) / 0.35) ** 3, 4);
  }
  await game.step(0.06);
  assert.equal(await game.visible("AutoPlayPanel"), false);
});

test("the game opens on the base board of five reels, the Mega and Ultimate boards put away", async (t) => {
  const game = await open(t);
  const reels = await Promise.all([0, 1, 2, 3, 4, 5, 6].map((reel) => game.visible(`Reel${reel}`)));
  assert.deepEqual(reels, [true, true, true, true, true, false, false]);
  assert.equal((await game.nodes("Frame")).filter(({ visible }) => visible).length, 1);
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_YUXI");
  await checkPagesOfDesignHeight(game);
});

test("details: the menu closes by fading out over 0.35 s, its open button back at once and its close buttons gone", async (t) => {
  const game = await open(t);
  await game.tap("SettingsOpen");
  await game.step(1);
  await game.tap("SettingsClose");
  assert.equal(await game.visible("SettingsOpen"), true, "the open button");
  assert.equal(await game.visible("SettingsClose"), false, "the close button");
  await game.step(0.1);
  const early = (await game.node("SettingsPanel")).alpha;
  assert.ok(early > 0.3 && early < 1, `${early} a tenth of a second in`);
  near(await game.timeUntil(async () => !(await game.visible("SettingsPanel")), { every: 1 / 60 }), 0.25, 0.04);
});

test("the reconnection popup grows in once; its next try only changes its words", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=2 / 5", { within: 15 });
  const scales = async () => (await game.nodes("ReconnectPopup")).map(({ scale }) => scale.x);
  await game.step(1);
  const grown = await scales();
  await game.untilVisible("ReconnectPopup/text=3 / 5", { within: 5, every: 0 });
  for (let frame = 0; frame < 20; frame++) {
    assert.deepEqual(await scales(), grown, `frame ${frame} after the second try`);
    await game.frames(1);
  }
  game.server.clearFaults();
});

test("details: in turbo a reel lands in one out-quad from where it turns, over its span and a loop at its speed", async (t) => {
  const game = await open(t);
  await game.tapThrough("NormalSpeed");
  const pitch = async () => {
    const [first, second] = await Promise.all(["Symbol0", "Symbol1"].map((name) => game.node(`Reel0/Strip/${name}`)));
    return first.position.y - second.position.y;
  };
  // A loop runs over the 4 pictures above the 3 results.
  const travel = 4 * (await pitch());
  const span = 3 * (await pitch());
  for (let round = 0; round < 3; round++) {
    game.server.force("loss");
    await game.tap("Spin");
    // Each frame's move down the window, across a loop's seam too; the settle moves back up.
    const steps = [];
    let last = (await game.node("Reel0/Strip")).position.y;
    while (steps.length < 40 || steps.slice(-20).some((step) => step !== 0)) {
      await game.frames(1);
      const y = (await game.node("Reel0/Strip")).position.y;
      steps.push(last - y < -travel / 2 ? last - y + travel : last - y);
      last = y;
    }
    const turning = steps[0];
    const landing = steps.findIndex((step) => Math.abs(step - turning) > 1);
    const settled = steps.findIndex((step, index) => index > landing && step < 0.5);
    const shown = steps.map(Math.round).join(" ");
    // The turbo overshoot is 0.55.
    near((settled - landing) / 60, (span + travel + 0.55) / (turning * 60), 1.5 / 60);
    for (let index = landing + 1; index < settled; index++)
      assert.ok(steps[index] < steps[index - 1], `it only slows once it lands: ${shown}`);
    await game.rest();
  }
});

test("a winning symbol's frames make one pass in 2 s, each frame for an even share of it", async (t) => {
  const game = await open(t);
  const answer = await land(game, "ways win");
  const { row, col } = answer.payload.lineWins[0].matchedPositions[0];
  const rig = `SymbolAnimations/Animation${row * 5 + col}/Rig`;
  await game.until(async () => (await game.node(rig)).frame > 0, { within: 10, every: 0 });
  // From one start of a pass to the next.
  const starts = [];
  let last = (await game.node(rig)).frame;
  while (starts.length < 3) {
    await game.frames(1);
    const { frame } = await game.node(rig);
    if (frame === 0 && last !== 0) starts.push(game.time);
    last = frame;
  }
  near(starts[1] - starts[0], 2, 0.05);
  near(starts[2] - starts[1], 2, 0.05);
});

test("a game left after two losses of focus in a row hands the lobby back its sound", async (t) => {
  const game = await open(t, { road: "lobby" });
  await game.step(2);
  const volumeOf = async (match) => (await game.playing()).find(({ path }) => match(path))?.volume ?? 0;
  await game.focus(false);
  await game.frames(1);
  await game.focus(false);
  await game.frames(1);
  assert.equal(await volumeOf((path) => path === game.code), 0, "silent while away");
  await game.leave();
  await game.step(1);
  assert.ok((await volumeOf((path) => path.startsWith("AudioManager/"))) > 0, "the lobby's music is heard");
});

test("details: free games awarded without their number are the init's count, however few the answer says are left", async (t) => {
  const game = await open(t);
  await land(game, "free games", ({ payload }) =>
    Object.assign(payload.freeGames, { totalAwarded: 0, played: 0, remaining: 3 }),
  );
  await game.untilVisible("FreeGamesStart", { within: 20 });
  assert.equal(await game.text("FreeGamesStart/Count"), "8");
});

test("details: before the first init unanswered pings raise no popup and keep the link", async (t) => {
  const game = await launch(t, "SL_YUXI", {
    ready: false,
    before: (server) => {
      server.fault("game:init", { silence: true });
      server.fault("game:ping", { silence: true });
    },
  });
  for (let step = 0; step < 18; step++) {
    await game.step(1);
    assert.equal(await game.visible("ReconnectPopup"), false, `${step + 1} s in`);
    assert.equal(await game.visible("DisconnectPopup"), false, `${step + 1} s in`);
  }
  assert.ok(game.server.received("ping").length >= 5, "the pings went out");
  assert.equal(game.server.received("disconnect /playground").length, 0);
  game.takeFaults();
});

test("the menu opened in a wide window stays open as the window turns upright, and closes there with its own close", async (t) => {
  const game = await open(t);
  await game.tap("SettingsOpen");
  await game.step(0.5);
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  assert.equal(await game.visible("SettingsPanel"), true);
  assert.equal(await game.visible("SettingsOpen"), false, "the open button");
  await game.tap("SettingsClose");
  await game.step(0.5);
  assert.deepEqual([await game.visible("SettingsPanel"), await game.tappable("SettingsOpen")], [false, true]);
  await game.resize(...LANDSCAPE);
  await game.step(0.5);
  assert.deepEqual([await game.visible("SettingsPanel"), await game.tappable("SettingsOpen")], [false, true]);
});

test("details: the menu reopened while it fades out stops fading, comes back to full over 0.35 s and stays, its close buttons shown", async (t) => {
  const game = await open(t);
  await game.tap("SettingsOpen");
  await game.step(1);
  await game.tap("SettingsClose");
  await game.step(0.1);
  const from = (await game.node("SettingsPanel")).alpha;
  assert.ok(from > 0 && from < 1, `${from} as it fades out`);
  await game.tap("SettingsOpen");
  assert.deepEqual(
    [await game.visible("SettingsOpen"), await game.visible("SettingsClose"), await game.visible("SettingsBgClose")],
    [false, true, true],
  );
  await game.step(0.2);
  const rising = (await game.node("SettingsPanel")).alpha;
  assert.ok(rising > from && rising < 1, `${rising} on its way back from ${from}`);
  await game.step(0.5);
  assert.deepEqual([await game.visible("SettingsPanel"), (await game.node("SettingsPanel")).alpha], [true, 1]);
});

test("details: the journey's pay leaves the win box as a copy of its amount, last of the box's fellows, and lands on the train", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      if (!payload.isRoundOver || !payload.zazuVudor) return;
      for (const train of (payload.features ?? []).filter(({ type }) => type === "TRAIN")) {
        train.payout = 45;
        train.trainJourney = [10, 20];
      }
    },
    times: 30,
  });
  game.server.force("mega respin");
  await game.tap("Spin");
  await game.untilVisible("Train0/PressPlay", { within: 120 });
  await game.step(2);
  await game.tap("Train0/PressPlay");
  await game.untilVisible("TrainJourneyAmountTransfer", { within: 20, every: 0 });
  const [copy, amount] = await Promise.all([
    game.node("TrainJourneyAmountTransfer"),
    game.node("TrainJourneyWinBox/Amount"),
  ]);
  assert.equal(copy.text, "45.00");
  near(copy.box.x + copy.box.width / 2, amount.box.x + amount.box.width / 2, 2);
  near(copy.box.y + copy.box.height / 2, amount.box.y + amount.box.height / 2, 2);
  const [journey] = await game.tree("TrainJourney");
  assert.equal(journey.children.at(-1).name, "TrainJourneyAmountTransfer");
  await game.untilHidden("TrainJourneyAmountTransfer", { within: 10, every: 0 });
  await game.untilVisible("Train0/Payout");
  assert.equal(Number(await game.text("Train0/Payout")), 45);
});

test("details: a spin request is logged with its free flag written False, and True for a free game", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await pressStart(game);
  await game.until(() => spins(game).length > 1, { within: 30 });
  await game.frames(2);
  const lines = game.log.filter(({ text }) => text.startsWith("[SocketIO] Spin request")).map(({ text }) => text);
  assert.deepEqual(lines.slice(0, 2), [
    "[SocketIO] Spin request: betIndex=0, isFreeSpin=False",
    "[SocketIO] Spin request: betIndex=0, isFreeSpin=True",
  ]);
});

test("details: a pong after the third unanswered interval closes the popup, and the next silence counts again from 2 / 5", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true, times: 3 });
  await game.untilVisible("ReconnectPopup/text=3 / 5", { within: 15 });
  await game.until(async () => !(await game.visible("ReconnectPopup")), { within: 10 });
  await game.step(1);
  game.server.fault("game:ping", { silence: true });
  const tries = [];
  await game.until(
    async () => {
      const [text] = (await game.texts("ReconnectPopup")).filter((line) => line.includes(" / "));
      if (text && text !== tries.at(-1)) tries.push(text);
      return game.visible("DisconnectPopup");
    },
    { within: 20, every: 0.1 },
  );
  assert.deepEqual(tries, ["2 / 5", "3 / 5", "4 / 5"]);
  game.takeFaults();
});

test("details: a cold respin holds a pushed balance until its collect, and counts its collection in at most three decimals", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      for (const box of payload?.zazuVudor?.goldBoxes ?? []) box.amount = 0.1234;
    },
    times: 30,
  });
  game.server.force("cold respin");
  await game.tap("Spin");
  await game.until(() => spins(game).length > 1, { within: 60 });
  const held = await game.shownBalance();
  game.server.syncBalance(500);
  const shown = [];
  await game.until(
    async () => {
      const text = await game.text("WinReadout/Win");
      if (text !== shown.at(-1)) shown.push(text);
      return game.visible("RespinCollect/Collect");
    },
    { every: 0.02, within: 200 },
  );
  assert.equal(await game.shownBalance(), held);
  // Each box adds 0.1234: 0.123, 0.247, 0.37, ...
  const counted = shown.filter((text) => Number(text) > 0);
  assert.ok(counted.length >= 2, shown.join());
  assert.deepEqual(
    counted,
    counted.map((_, index) => String(Number((0.1234 * (index + 1)).toFixed(3)))),
  );
  await game.step(2.5);
  await game.tap("RespinCollect/Collect");
  await game.rest();
  await game.checkBalance();
});

test("details: a free-game scatter stands 1.3 times its size, and at its own once another symbol lands in its cell", async (t) => {
  const game = await open(t);
  const sizes = async () =>
    Promise.all(
      Array.from({ length: 15 }, async (_, index) => {
        const { sprite, scale } = await game.node(`Reels/Cell${index}`);
        return [sprite, scale.x];
      }),
    );
  game.server.force("anticipation");
  await game.tap("Spin");
  await game.rest();
  const landed = await sizes();
  assert.ok(landed.filter(([sprite]) => sprite === "symbol/10").length >= 2);
  for (const [sprite, scale] of landed) assert.equal(scale, sprite === "symbol/10" ? 1.3 : 1, sprite);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: ({ matrix }) => matrix.forEach((row) => row.forEach((id, col) => id === "10" && (row[col] = "5"))),
    times: 1,
  });
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual([...new Set((await sizes()).map(([, scale]) => scale))], [1]);
});

test("details: a tap on the seven reels of a Mega respin opens no symbol card", async (t) => {
  const game = await open(t);
  game.server.force("mega respin");
  await game.tap("Spin");
  await game.untilVisible("Train0/PressPlay", { within: 120 });
  await game.tap("Cell2");
  await game.frames(2);
  assert.equal(await game.visible("SymbolInfoCard"), false);
  await game.tap("Train0/PressPlay");
  await game.rest({ within: 200 });
});

test("details: the portrait jackpots swing from the start, in a wide window too, and go on undisturbed through the turn", async (t) => {
  const game = await open(t);
  const heights = [];
  for (let time = 0; time < 6 - 1e-6; time += 0.05) {
    if (Math.abs(time - 4.5) < 1e-6) await game.resize(...PORTRAIT);
    heights.push((await game.node("PortraitPanel/Jackpots/grand")).position.y);
    await game.step(0.05);
  }
  // 4 above their rest and 4 below it, one swing each 5.6 s, whatever the window's shape.
  const wide = heights.slice(0, 90);
  const swing = Math.max(...wide) - Math.min(...wide);
  assert.ok(Math.abs(swing - 8) < 0.3, `the wide window's swing: ${wide}`);
  const jump = Math.max(...heights.slice(1).map((height, index) => Math.abs(height - heights[index])));
  assert.ok(jump < 1, `the swing jumped by ${jump}: ${heights}`);
});

test("autoplay given back by respins keeps its count: an endless run goes on endless, and one whose last round they took ends with them", async (t) => {
  const collect = async (game) => {
    await game.untilVisible("RespinCollect/Collect", { within: 200 });
    await game.step(2.5);
    await game.tap("RespinCollect/Collect");
  };
  const endless = await open(t);
  for (const outcome of ["cold respin", "loss", "loss"]) endless.server.force(outcome);
  await startAutoPlay(endless, "Endless");
  await collect(endless);
  const before = spins(endless).length;
  await endless.until(() => spins(endless).length > before, { within: 20 });
  assert.deepEqual([await endless.visible("AutoStop"), await endless.text("Remaining")], [true, "∞"]);
  await endless.tap("AutoStop");
  await endless.rest();

  const game = await open(t);
  for (let round = 0; round < 9; round++) game.server.force("loss");
  for (const outcome of ["cold respin", "loss"]) game.server.force(outcome);
  await startAutoPlay(game, 10);
  await collect(game);
  const collected = spins(game).length;
  await game.step(3);
  await game.rest();
  assert.deepEqual(
    [spins(game).length, await game.visible("AutoStop"), await game.tappable("SpinControls/Spin")],
    [collected, false, true],
  );
});

test("a second size from the platform within 0.2 s takes the place of the first, which is never applied", async (t) => {
  const game = await open(t);
  const applied = () =>
    game.log.filter(({ text }) => text.startsWith("[OrientationChange] Dimensions")).map(({ text }) => text);
  await game.step(0.5);
  const before = applied().length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "1200,1900");
  await game.step(0.15);
  assert.equal(applied().length, before);
  await game.step(0.07);
  assert.match(applied()[before] ?? "", /^\[OrientationChange\] Dimensions: 1200x1900, /);
  assert.ok(!applied().some((line) => line.includes("1080x1920")));
});

test("the design fits by its height only in windows wider than its own shape, and turned in a tall one it shows whole", async (t) => {
  const game = await open(t);
  const seen = [];
  for (const [width, height] of [
    [1170, 540],
    [960, 600],
    [1000, 2400],
    [1080, 1500],
  ]) {
    await game.resize(width, height);
    await game.step(1);
    seen.push([`${width}x${height}`, Number((await game.node("OC")).scale.x.toFixed(3))]);
  }
  // Turned, the window's height is the design's width: the smaller of 2400 / 1920 and 1000 / 1080, of 1500 / 1920 and 1.
  assert.deepEqual(seen, [
    ["1170x540", 0.5],
    ["960x600", 0.5],
    ["1000x2400", 0.926],
    ["1080x1500", 0.781],
  ]);
});

test("details: the controls stay dimmed and a press starts nothing while a big win is on the screen, and come back once it goes", async (t) => {
  const game = await open(t);
  await land(game, "ways win", (answer) => (answer.payload.winAmount = 12.5));
  await game.until(() => game.visible("BigWin"), { every: 0 });
  const opened = game.time;
  const held = [];
  while (await game.visible("BigWin")) {
    held.push([await game.tappable("SpinControls/Spin"), await game.tappable("BetPlus")]);
    await game.tap("SpinControls/Spin").catch(() => {});
    await game.step(0.5);
  }
  assert.ok(game.time - opened > 5, `${game.time - opened}`);
  assert.deepEqual([...new Set(held.map(String))], ["false,false"]);
  assert.equal(spins(game).length, 1);
  await game.until(() => game.tappable("SpinControls/Spin"), { within: 3, every: 0 });
  assert.equal(await game.tappable("BetPlus"), true);
});

test("details: the journey's dark background goes as the win box's amount does, when the fade ends, and the copy flies on", async (t) => {
  const game = await open(t);
  game.server.force("mega respin");
  await game.tap("Spin");
  await game.untilVisible("Train0/PressPlay", { within: 120 });
  await game.step(2);
  await game.tap("Train0/PressPlay");
  await game.untilVisible("TrainJourneyAmountTransfer", { within: 20, every: 0 });
  assert.equal(await game.visible("FeatureDarkBackground"), true);
  assert.equal(await game.visible("TrainJourneyWinBox/Amount"), true);
  await game.untilHidden("TrainJourneyWinBox/Amount", { within: 10, every: 0 });
  assert.equal(await game.visible("FeatureDarkBackground"), false);
  assert.equal(await game.visible("TrainJourneyAmountTransfer"), true);
  await game.untilVisible("RespinCollect/Collect", { within: 200 });
  await game.step(2.5);
  await game.tap("RespinCollect/Collect");
  await game.rest();
});

test("in autoplay the stop stands unusable from each landing: until a small win's first pass, and through a loss's pause", async (t) => {
  const game = await open(t);
  game.server.force("ways win");
  game.server.force("loss");
  await startAutoPlay(game, 10);
  assert.deepEqual(await autoPlayStopFromLanding(game, 1), [false, true], "the win's round");
  assert.deepEqual(await autoPlayStopFromLanding(game, 2), [false], "the loss");
  await game.tap("AutoStop");
  await game.rest();
});

test("through the half second of leaving the controls are blocked", async (t) => {
  const game = await open(t);
  await game.step(1);
  await game.back();
  await game.untilTappable("QuitPopup/Yes");
  await game.tap("QuitPopup/Yes");
  await game.until(async () => !(await game.visible("QuitPopup")), { within: 2, every: 0 });
  let frames = 0;
  while (await game.isInGame()) {
    assert.equal(await game.tappable("Spin"), false, `${frames} frames on`);
    await game.frames(1);
    frames++;
  }
  assert.ok(frames >= 25, `left ${frames} frames after the question closed`);
});
