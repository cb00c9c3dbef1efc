import { writeFileSync } from "node:fs";
import path from "node:path";
import { describe } from "node:test";
import {
  checkFullscreenAtStart,
  checkMalformedSizes,
  checkPagesOfDesignHeight,
  checkRulesOpenAtTop,
  checkSoundPanelClosesThrough,
  checkUprightSceneryClear,
  spinRequestLines,
  startAutoPlay,
  winReadout,
} from "../../../kit/slot_client/player.mjs";
import {
  answerOverPushes,
  goesOnAfterARefusedFreeSpin,
  land,
  pressJackpotPlates,
} from "../../../kit/slot_client/scenarios.mjs";
import { assert, LANDSCAPE, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery, checkEdgeSpotsClear, checkRaysWithinWindow } from "../../../kit/widgets/testing.mjs";
import { sceneryPlaces } from "./art.mjs";
import { anotherDeviceWarned } from "../../../kit/popups/scenarios.mjs";

const near = (actual, expected, slack = 0.1) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const untilLanded = (game) => game.until(async () => !(await game.visible("Stop")), { every: 0 });
const nudgeButtons = ["1Raise", "1Lower", "2Raise", "2Lower", "3Raise", "3Lower"].map((name) => `Nudge${name}`);
/** The amount that a label of glyphs shows. */
const glyphs = async (game, target) => {
  const { text } = await game.node(target);
  return text.replace(/<sprite=(\d+)>/g, (_, index) => "0123456789.,+"[Number(index)]);
};
const pulsing = async (game) => {
  const pulses = [];
  for (const name of nudgeButtons) if ((await game.node(name)).scale.x > 1.01) pulses.push(name);
  return pulses;
};

async function open(t, balance = 100) {
  return launch(t, "SL_ZUNO", { before: (server) => (server.balance = balance) });
}

test("a spin stakes bet times the credit divisor, asks with the free-spin flag and lands in 0.98 s", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("Bet/Value"), "1.00");
  // At rest the last two reels show only their middle row, under the cover.
  assert.equal(await game.visible("Cover"), true);
  assert.equal(await game.visible("NudgeBox"), true);

  game.server.force("losing");
  await game.tap("Spin");
  await game.frames(1);
  assert.equal(await game.text("Balance"), "BALANCE : 99.00");
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 0, isFreeSpin: false } });
  await game.step(3.5);
  near(await game.timeUntil(async () => !(await game.visible("Stop")), { every: 0.02 }), 0.98, 0.15);
  assert.ok(
    game.log.some(({ text }) => text.startsWith('[SocketIO] Result received (ResultData): {"id":"ResultData"')),
    "the answer is logged with its id",
  );
  await game.rest();
  await game.checkBalance();
});

test("the first phase writes its total in digit pictures while the win read-out counts up in 0.8 s", async (t) => {
  const game = await open(t);
  await land(game, "winning", (payload) => {
    payload.lineWins = payload.lineWins.slice(0, 1);
    payload.lineWins[0].winInCash = payload.winAmount = payload.totalWin = 12.5;
  });
  await game.untilVisible("Phase1TotalWin");
  assert.ok(
    game.sounds.some(({ clip }) => clip === "win"),
    "a small win sounds small",
  );
  // Read through the digit sheet "0123456789.,": the pictures 1, 2, 10, 5 and 0.
  assert.equal(await game.text("Phase1TotalWin/Amount"), "12.50");
  await game.step(0.4);
  const halfway = Number(await game.text("WinReadout/Win"));
  assert.ok(halfway > 3 && halfway < 12.5, `the win shows ${halfway} half-way`);
  await game.step(0.6);
  assert.equal(await game.text("WinReadout/Win"), "12.50");
  const clips = game.sounds.map(({ clip }) => clip);
  assert.ok(clips.includes("count") && clips.includes("coin"), `the count is heard and ends: ${clips}`);
});

test("the first phase's total stands over its cell at once, at its full size", async (t) => {
  const game = await open(t);
  await land(game, "winning");
  await game.until(async () => (await game.node("Phase1TotalWin")).active, { within: 10, every: 0 });
  const scales = [];
  for (let frame = 0; frame < 4; frame++, await game.frames()) scales.push((await game.node("Phase1TotalWin")).scale.x);
  assert.deepEqual(scales, [1, 1, 1, 1]);
});

test("the lines in turn write no amount over the reels, however many there are", async (t) => {
  const game = await open(t);
  await land(game, "winning", (payload) => {
    const [line] = payload.lineWins;
    payload.lineWins = [line, { ...line, lineIndex: line.lineIndex + 1, winInCash: 0.5 }];
    payload.winAmount = payload.totalWin = line.winInCash + 0.5;
  });
  await game.untilHidden("Phase1TotalWin");
  const amounts = new Set();
  // Two passes over both lines.
  for (let frame = 0; frame < 12 * 30; frame++) {
    for (const text of await game.texts("WinAmounts")) amounts.add(text);
    await game.step(1 / 30);
  }
  assert.deepEqual([...amounts], []);
  assert.ok((await game.nodes("WinBox")).length > 0, "the lines still show in turn");
});

test("the first phase's total stands over the first line's rightmost cell of the first three reels, the higher of two", async (t) => {
  const game = await open(t);
  const centre = async (target) => {
    const { box } = await game.node(target);
    return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
  };
  for (const [cells, shown] of [
    [
      [
        [2, 0],
        [0, 1],
        [1, 2],
      ],
      [1, 2],
    ],
    [
      [
        [1, 0],
        [1, 1],
        [1, 2],
        [1, 3],
        [1, 4],
      ],
      [1, 2],
    ],
    [
      [
        [2, 0],
        [0, 1],
        [2, 1],
      ],
      [0, 1],
    ],
  ]) {
    await land(game, "winning", (payload) => {
      const [line] = payload.lineWins;
      payload.lineWins = [{ ...line, positions: cells.map(([row, col]) => ({ row, col })) }];
      payload.winAmount = payload.totalWin = line.winInCash;
    });
    await game.untilVisible("Phase1TotalWin");
    const [row, col] = shown;
    assert.deepEqual(
      await centre("Phase1TotalWin/Amount"),
      await centre(`WinAmounts/Cell${row * 5 + col}`),
      String(cells),
    );
    await game.rest();
  }
});

test("turbo lands all reels together, quick spin 0.06 s apart", async (t) => {
  const game = await open(t);
  await game.tap("NormalSpeed");
  game.server.force("losing");
  game.sounds.length = 0;
  await game.tap("Spin");
  await game.rest();
  // Five reels that land in one frame are heard once: a clip is not started again within 0.03 s.
  const stops = game.sounds.filter(({ clip }) => clip === "stop");
  assert.equal(stops.length, 1, `stops at ${stops.map(({ time }) => time)}`);

  await game.tap("TurboSpeed");
  game.server.force("losing");
  game.sounds.length = 0;
  await game.tap("Spin");
  await game.rest();
  // Each reel's stop is heard, once.
  const quick = game.sounds.filter(({ clip }) => clip === "stop").map(({ time }) => time);
  for (let reel = 1; reel < quick.length; reel++) near(quick[reel] - quick[reel - 1], 0.06, 0.02);
  assert.equal(quick.length, 5, `stops at ${quick}`);
});

test("an answer named spinResult is passed over, and the same named NudgeData lands as the spin's", async (t) => {
  const game = await open(t);
  let sent;
  game.server.force("losing");
  game.server.fault("SPIN", {
    edit: (answer) => {
      sent = structuredClone(answer);
      answer.id = "spinResult";
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.until(() => sent !== undefined);
  await game.step(4);
  assert.equal(await game.visible("Stop"), true, "an answer named spinResult was taken");
  game.server.push("result", JSON.stringify({ ...sent, id: "NudgeData" }));
  await game.until(async () => await game.tappable("Spin"), { within: 6, every: 0 });
  await game.checkBalance();
});

test("a refused spin ends the round with the server's last balance, an unreadable one is told, and play goes on", async (t) => {
  const game = await open(t);
  for (const fault of [{ refuse: "Bet is locked" }, { malformed: true }]) {
    game.server.fault("SPIN", { ...fault, times: 1 });
    await game.tap("Spin");
    const whileOut = await game.text("Balance");
    await game.step(4);
    // The server may have played a spin whose answer could not be read: its stake stays off until it says.
    if (fault.malformed) {
      assert.match(await game.text("ErrorPopup"), /The outcome of the spin could not be read\./);
      await game.tap("ErrorPopup/Ok");
    }
    await game.untilTappable("Spin");
    // Nothing readable came since the init.
    assert.equal(await game.text("Balance"), fault.malformed ? whileOut : "BALANCE : 100.00");
  }
  // Each failure is told once, in the game's words alone.
  const errors = game.log.filter(({ level }) => level === "error").map(({ text }) => text);
  assert.deepEqual(
    errors.map((text) => text.replace(/: .*/, ": …")),
    ["[SocketIO] Spin failed or response was null", "[SocketIO] Result parse failed: …"],
  );
  game.takeFaults();
  game.server.force("losing");
  await game.tap("Spin");
  await game.step(5);
  await game.rest();
  await game.checkBalance();
});

test("a win whose lines name no cells counts up and ends, without a line-by-line pass", async (t) => {
  const game = await open(t);
  const payload = await land(game, "winning", (sent) => {
    for (const line of sent.lineWins) line.positions = [{ row: 7, col: 9 }];
  });
  await game.step(1);
  assert.equal(await game.text("WinReadout/Win"), payload.winAmount.toFixed(2));
  await game.untilTappable("Spin");
  await game.checkBalance();
});

test("a win that names no lines shows no first phase and no win sound, counts up and ends the round", async (t) => {
  const game = await open(t);
  const payload = await land(game, "winning", (sent) => (sent.lineWins = []));
  await game.step(1);
  assert.equal(await game.text("WinReadout/Win"), payload.winAmount.toFixed(2));
  await game.untilTappable("Spin");
  assert.equal(await game.visible("Phase1TotalWin"), false);
  assert.ok(!game.log.some(({ text }) => text.startsWith("[PlayTwoPhaseWinLines]")));
  assert.ok(!game.sounds.some(({ clip }) => clip === "win" || clip === "big-win"));
  await game.checkBalance();
});

test("an offered nudge pulses its button, slides the reel on a tap and presents the server's answer", async (t) => {
  const game = await open(t);
  await land(game, "nudge");
  await game.untilVisible("Nudge3Raise");
  for (const name of nudgeButtons) assert.equal(await game.tappable(name), true, name);
  await game.step(0.3);
  assert.deepEqual(await pulsing(game), ["Nudge3Raise"]);
  assert.equal(await game.tappable("Spin"), false);

  await game.tap("Nudge3Raise");
  await game.frames(1);
  assert.deepEqual(game.server.requests.at(-1), {
    type: "BONUS",
    payload: { Event: "nudge", reel: 2, direction: "raise" },
  });
  for (const name of nudgeButtons) assert.equal(await game.visible(name), false);
  await game.rest();
  await game.checkBalance();
  assert.ok(game.log.some(({ text }) => text.startsWith("[ZUNO Nudge] reel=2 dir=raise")));
});

test("a nudge slides its reel a row and 8 % of one past it in 0.7 s, then settles back over 0.25 s, easing out", async (t) => {
  const game = await open(t);
  const height = async () => (await game.node("Window/Reel2/Strip")).position.y;
  for (const [way, sign] of [
    ["Raise", 1],
    ["Lower", -1],
  ]) {
    await land(game, "nudge");
    await game.untilVisible(`Nudge3${way}`);
    const rest = await height();
    game.server.fault("BONUS", { delay: 2000, times: 1 });
    await game.tap(`Nudge3${way}`);
    const heights = [];
    for (let frame = 0; frame < 60; frame++) {
      heights.push(sign * ((await height()) - rest));
      await game.frames(1);
    }
    const row = heights.at(-1);
    const top = Math.max(...heights);
    assert.ok(row > 0, `${way}: the reel went the way of its button`);
    near(top / row, 1.08, 0.002);
    near(heights.indexOf(top) / 60, 0.7, 0.02);
    // Half way through the settle, between its 7th and 8th frames, an out-sine has come back sin(45°) of the way.
    const peak = heights.indexOf(top);
    const half = (heights[peak + 7] + heights[peak + 8]) / 2;
    near((top - half) / (top - row), Math.SQRT1_2, 0.04);
    await game.rest();
  }
  await game.checkBalance();
});

test("the menu stays shut while a nudge is offered, chosen or played, also once autoplay stops over the offer", async (t) => {
  const game = await open(t);
  game.server.force("nudge");
  await game.tap("Spin");
  // Opened while the reels turn, the menu closes as the offer comes.
  await game.tap("SettingsOpen");
  await game.untilVisible("Nudge3Raise");
  assert.deepEqual([await game.visible("SettingsPanel"), await game.tappable("SettingsOpen")], [false, false]);
  await game.tap("Nudge3Raise");
  await game.frames(1);
  assert.equal(await game.tappable("SettingsOpen"), false, "while the nudge plays");
  await game.rest();
  assert.equal(await game.tappable("SettingsOpen"), true, "once the round is over");

  game.server.force("nudge");
  await startAutoPlay(game, 10);
  await game.untilVisible("Nudge3Raise", { within: 30 });
  await game.tap("AutoStop");
  await game.frames(2);
  assert.deepEqual([await game.tappable("SettingsOpen"), await game.tappable("Nudge3Raise")], [false, true]);
});

test("while a nudge is offered the bets and the spin are off; in auto play only its stop can still be pressed", async (t) => {
  const game = await open(t);
  const usable = async () => {
    const state = {};
    for (const name of ["BetPlus", "BetMinus", "SettingsOpen", "Spin", "Stop", "AutoStop"])
      state[name] = await game.tappable(name);
    return state;
  };
  game.server.force("nudge");
  await game.tap("Spin");
  await game.untilVisible("Nudge3Raise");
  await game.frames(2);
  const none = {
    BetPlus: false,
    BetMinus: false,
    SettingsOpen: false,
    Spin: false,
    Stop: false,
    AutoStop: false,
  };
  assert.deepEqual(await usable(), none);
  await game.tap("Nudge3Raise");
  await game.rest();

  game.server.force("nudge");
  await startAutoPlay(game, 10);
  await game.untilVisible("Nudge3Raise", { within: 30 });
  await game.frames(2);
  assert.deepEqual(await usable(), { ...none, AutoStop: true });
});

test("without the server's options the middle-row check picks the moves that pulse", async (t) => {
  const game = await open(t);
  game.server.force("nudge without options");
  await game.tap("Spin");
  await game.untilVisible("Nudge3Raise");
  await game.step(0.3);
  // The middle row is 3, 3, 7 with a 3 below the third reel's window.
  assert.deepEqual(await pulsing(game), ["Nudge3Raise"]);
});

test("the server's nudge options pulse their buttons in any case, none for the fourth reel; blank ones leave it to the board", async (t) => {
  const game = await open(t);
  for (const [quirk, pulses] of [
    ["nudge with blank options", ["Nudge3Raise"]],
    ["nudge for the fourth reel, and in capitals", ["Nudge3Lower"]],
  ]) {
    game.server.force(quirk);
    await game.tap("Spin");
    await game.untilVisible("Nudge3Raise");
    await game.step(0.3);
    assert.deepEqual(await pulsing(game), pulses, quirk);
    for (const name of nudgeButtons) assert.equal(await game.tappable(name), true, `${quirk}: ${name}`);
    await game.tap("Nudge1Raise");
    await game.rest();
  }
});

test("details: a nudge's answer that comes 4.5 s after the tap, once the slide is over, is taken and snaps the reel then", async (t) => {
  const game = await open(t);
  await land(game, "nudge");
  await game.untilVisible("Nudge3Raise");
  game.server.fault("BONUS", { delay: 4500, times: 1 });
  await game.tap("Nudge3Raise");
  near(await game.timeUntil(() => game.log.some(({ text }) => text.startsWith("[ZUNO Nudge] reel=2"))), 4.5, 0.1);
  await game.rest();
  assert.equal(await game.visible("ErrorPopup"), false);
  await game.checkBalance();
});

test("a nudge without an answer, refused, unreadable, or answered with a nudge again, fails after 5 s and play goes on", async (t) => {
  const game = await open(t);
  for (const fault of [
    { silence: true },
    { refuse: "Invalid nudge" },
    { edit: (answer) => (answer.payload.lineWins = [{ lineIndex: 0, symbolId: 1, winInCash: 1, positions: [5] }]) },
    { edit: (answer) => (answer.payload.awaitingNudge = true) },
  ]) {
    await land(game, "nudge");
    await game.untilVisible("Nudge1Lower");
    game.server.fault("BONUS", { ...fault, times: 1 });
    await game.tap("Nudge1Lower");
    near(await game.timeUntil(() => game.visible("ErrorPopup")), 5, 0.2);
    assert.equal(await game.text("ErrorPopup"), "Server Error Nudge failed. Please try again. OKAY");
    assert.equal((await game.node("Reel0/Strip")).position[1], (await game.node("Reel1/Strip")).position[1]);
    await game.tap("ErrorPopup/Ok");
    await game.untilTappable("Spin");
  }
  // The refusal is logged once, as it comes.
  const refusals = game.log.filter(({ text }) => text === "[SocketIO] Spin failed or response was null");
  assert.equal(refusals.length, 1);
  game.server.force("losing");
  await game.tap("Spin");
  await game.rest();
});

test("a socket error while a nudge is offered ends it with the same message", async (t) => {
  const game = await open(t);
  await land(game, "nudge");
  await game.untilVisible("Nudge3Raise");
  game.server.socketError("reset by peer");
  await game.untilVisible("ErrorPopup");
  assert.equal(await game.text("ErrorPopup"), "Server Error Nudge failed. Please try again. OKAY");
  assert.equal(await game.visible("Nudge3Raise"), false);
  game.takeFaults();
  await game.tap("ErrorPopup/Ok");
  await game.untilTappable("Spin");
  await game.checkBalance();
});

test("details: a base spin that tells its free spins in a free-games block alone awards them", async (t) => {
  const game = await open(t);
  const payload = await land(game, "free games block");
  assert.equal(payload.freeSpinsAwarded, undefined);
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal(await glyphs(game, "WinPopup/Amount"), String(payload.freeGames.totalAwarded));
  await game.tap("WinPopup/Take");
  await game.until(() => game.server.requests.at(-1)?.payload?.isFreeSpin === true, { within: 5 });
});

test("free spins: trigger cells, the award, the full board, a frozen balance and the total's take", async (t) => {
  const game = await open(t);
  game.sounds.length = 0;
  const heard = (clip) => game.sounds.some((sound) => sound.clip === clip);
  const payload = await land(game, "free spins");
  assert.equal(payload.freeSpinsAwarded, 10);
  await game.untilVisible("WinPopup");
  assert.equal(await game.text("WinPopup/Title"), "YOU HAVE WON");
  assert.equal(await glyphs(game, "WinPopup/Amount"), "10");
  const balance = await game.text("Balance");
  // The trigger and the award have sounds of their own, and the trigger's cells no win's sound.
  assert.deepEqual([heard("bonus"), heard("fanfare"), heard("win")], [true, true, false]);
  await game.tap("WinPopup/Take");
  assert.ok(heard("select"), "the award's button sounds as a start");
  await game.untilHidden("Cover");
  assert.ok(heard("open"), "the full board opens with its sound");
  assert.equal(await game.text("FreeSpinCount"), "10");
  await game.until(() => game.server.requests.at(-1)?.payload?.isFreeSpin === true);
  assert.equal(await game.tappable("BetPlus"), false);
  await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 300 });
  assert.ok(game.sounds.filter(({ clip }) => clip === "tick").length >= 9, "each spin of the count ticks");
  assert.ok(heard("notify"), "the total opens with its sound");
  assert.equal(await game.text("Balance"), balance);
  // Its take works once the 2 s count is done.
  assert.equal((await game.node("WinPopup/Take")).interactable, false);
  const titleRest = (await game.node("WinPopup/Title")).position.y;
  // Once swelled in (0.7 s) the card rises 25 in 0.34 s and floats on, while its title lifts and pulses.
  await game.step(1.04);
  near((await game.node("WinPopup/Card")).position.y, 25, 2);
  const title = await game.node("WinPopup/Title");
  assert.ok(
    title.position.y - titleRest > 8 && title.scale.x > 1.005,
    `title at ${title.position.y}, ${title.scale.x}`,
  );
  await game.step(1.06);
  assert.ok(heard("coin"), "the count ends with its sound");
  await game.tap("WinPopup/Take");
  await game.untilVisible("Cover");
  assert.ok(heard("close"), "the board closes with its sound");
  await game.untilTappable("Spin");
  await game.checkBalance();
});

test("a trigger that also won boxes its lines' cells under the trigger's sound alone, with no total, and awards 2 s after", async (t) => {
  const game = await open(t);
  const line = { lineIndex: 0, symbolId: 0, winInCash: 2.5, positions: [0, 1, 2].map((col) => ({ row: 1, col })) };
  const paces = {};
  for (const [what, lineWins] of [
    ["with a win", [line]],
    ["without one", []],
  ]) {
    const from = { sounds: game.sounds.length, log: game.log.length };
    game.server.force("free spins");
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        payload.lineWins = lineWins;
        payload.winAmount = payload.totalWin = lineWins.length ? 2.5 : 0;
      },
      times: 1,
    });
    await game.tap("Spin");
    let sawTotal = false;
    let boxed = [];
    await game.until(
      async () => {
        if (await game.visible("Phase1TotalWin")) sawTotal = true;
        if (!boxed.length && (await game.visible("WinBoxes/Cell5/WinBox")))
          boxed = await Promise.all([5, 6, 7, 8].map((cell) => game.visible(`WinBoxes/Cell${cell}/WinBox`)));
        return game.visible("WinPopup");
      },
      { every: 0.05, within: 10 },
    );
    assert.equal(sawTotal, false, `a trigger ${what} writes no total over the reels`);
    if (lineWins.length) assert.deepEqual(boxed, [true, true, true, false], "the line's cells are boxed");
    const heard = game.sounds.slice(from.sounds);
    const clips = heard.map(({ clip }) => clip);
    assert.ok(clips.includes("bonus") && !clips.includes("win"), `a trigger ${what} sounds as one alone: ${clips}`);
    assert.ok(
      !game.log.slice(from.log).some(({ text }) => text.startsWith("[PlayTwoPhaseWinLines]")),
      `a trigger ${what} shows no first phase`,
    );
    const at = (clip) => heard.findLast((sound) => sound.clip === clip).time;
    paces[what] = { toTrigger: at("bonus") - at("stop"), toAward: at("fanfare") - at("bonus") };
    await game.tap("WinPopup/Take");
    await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 300 });
    await game.untilTappable("WinPopup/Take");
    await game.tap("WinPopup/Take");
    await game.untilTappable("Spin");
  }
  near(paces["with a win"].toTrigger, paces["without one"].toTrigger, 0.05);
  near(paces["with a win"].toAward, 2, 0.05);
  near(paces["without one"].toAward, 2, 0.05);
});

test("a trigger that won a big win's size opens no big-win popup: the award is the first", async (t) => {
  const game = await open(t);
  game.server.force("free spins");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.lineWins = [
        { lineIndex: 0, symbolId: 0, winInCash: 600, positions: [0, 1, 2].map((col) => ({ row: 1, col })) },
      ];
      payload.winAmount = payload.totalWin = 600;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal(await game.text("WinPopup/Title"), "YOU HAVE WON");
  game.takeFaults();
});

test("an award left alone closes itself 3 s after it opens, fades for 0.3 s, and the free spins start", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.untilVisible("WinPopup", { every: 0 });
  const shown = game.time;
  await game.untilHidden("WinPopup", { within: 6, every: 1 / 60 });
  near(game.time - shown, 3.3);
  await game.until(() => game.server.requests.at(-1)?.payload?.isFreeSpin === true, { within: 5 });
  assert.equal(await game.text("FreeSpinCount"), "10");
});

test("the free-spin count ticks at every update: the award, each free spin's answer and a retrigger's own", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.untilVisible("WinPopup");
  game.sounds.length = 0;
  const retriggers = [];
  game.server.fault("SPIN", {
    edit: ({ payload }) => payload.isFreeSpin && payload.freeSpinsAwarded > 0 && retriggers.push(payload),
    times: 1000,
  });
  game.server.force("retrigger");
  await game.tap("WinPopup/Take");
  await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 400 });
  const freeSpins = game.server.requests.filter(({ payload }) => payload.isFreeSpin).length;
  assert.ok(retriggers.length > 0 && freeSpins > 10, "the retrigger added free spins");
  const ticks = game.sounds.filter(({ clip }) => clip === "tick").length;
  assert.equal(ticks, 1 + freeSpins + retriggers.length, `${ticks} ticks, ${freeSpins} free spins`);
});

test("the full board opens once to its sound: a retrigger in the free spins opens nothing again", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.untilVisible("WinPopup");
  let retriggered = 0;
  game.server.fault("SPIN", {
    edit: ({ payload }) => payload.isFreeSpin && payload.freeSpinsAwarded > 0 && retriggered++,
    times: 1000,
  });
  game.server.force("retrigger");
  const from = game.sounds.length;
  await game.tap("WinPopup/Take");
  await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 400 });
  assert.ok(retriggered > 0, "a retrigger came");
  assert.equal(game.sounds.slice(from).filter(({ clip }) => clip === "open").length, 1);
});

test("a retrigger on the last free spin whose answer names no count adds its spins to the count before, and they are played", async (t) => {
  const game = await launch(t, "SL_ZUNO", {
    before: (server) => (server.account.games.SL_ZUNO = { free: { betIndex: 0, remaining: 1, totalWon: 0 } }),
  });
  await game.untilTappable("FreeSpinsStart");
  assert.equal(await game.text("FreeSpinCount"), "1");
  game.server.force("retrigger naming no count");
  // The spins that follow draw no bonus, so that the server's count runs down from the retrigger's alone.
  for (let spin = 0; spin < 5; ++spin)
    game.server.force({
      grid: [
        [6, 8, 2, 5, 7],
        [9, 10, 3, 3, 6],
        [2, 5, 3, 8, 1],
      ],
    });
  await game.tap("FreeSpinsStart");
  await game.until(() => game.visible("WinPopup/text=EXTRA FREE SPINS"), { within: 30 });
  assert.equal(await game.text("FreeSpinCount"), "6");
  await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 300 });
  const freeSpins = game.server.requests.filter(({ payload }) => payload?.isFreeSpin).length;
  assert.equal(freeSpins, 6, "the last free spin and the five it won");
  assert.equal(game.server.session.state.free, null, "the server's series is over");
});

test("a retrigger's popup names no count and goes after 2 s by itself, or at once on its button", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.untilVisible("WinPopup");
  game.server.force("retrigger");
  game.server.force("retrigger");
  await game.tap("WinPopup/Take");
  for (const [taps, goesAfter] of [
    [false, 2.3],
    [true, 0.3],
  ]) {
    await game.until(() => game.visible("WinPopup/text=EXTRA FREE SPINS"), { within: 60 });
    assert.equal(await game.visible("WinPopup/Amount"), false, "the number of spins is not written");
    assert.equal(await game.text("WinPopup/Take"), "OK");
    if (taps) await game.tap("WinPopup/Take");
    near(await game.timeUntil(async () => !(await game.visible("WinPopup")), { every: 0.02 }), goesAfter, 0.15);
  }
});

test("a rigged symbol plays its frames past the total, which goes after 2 s; a bar pulses three times", async (t) => {
  const game = await open(t);
  for (const [symbol, totalGoesAfter, framesAtEnd] of [
    ["0", 2, true],
    ["9", 1.55, false],
  ]) {
    await land(game, "winning", (payload, answer) => {
      payload.lineWins = payload.lineWins.slice(0, 1);
      payload.lineWins[0].winInCash = payload.winAmount = payload.totalWin = 12.5;
      for (const { row, col } of payload.lineWins[0].positions)
        answer.matrix[row][col] = payload.reels[row][col] = symbol;
    });
    await game.untilVisible("Phase1TotalWin");
    near(
      await game.timeUntil(async () => !(await game.visible("Phase1TotalWin")), { every: 0.02 }),
      totalGoesAfter,
      0.15,
    );
    assert.equal(await game.visible("WinAnimation"), framesAtEnd);
    await game.step(6);
    await game.rest();
  }
});

test("autoplay shows no single win, on the read-out or over the reels; once stopped it counts up to the sum of its wins", async (t) => {
  const game = await open(t);
  const amounts = [1.5, 2.25];
  let spun = 0;
  game.server.force("winning");
  game.server.force("winning");
  game.server.fault("SPIN", {
    edit: (answer) => {
      const payload = answer.payload;
      payload.lineWins = payload.lineWins.slice(0, 1);
      payload.lineWins[0].winInCash = payload.winAmount = payload.totalWin = amounts[spun++];
    },
    times: 2,
  });
  await startAutoPlay(game, 10);
  const shown = new Set();
  await game.until(
    async () => {
      shown.add(await game.text("WinReadout/Win"));
      if (await game.visible("Phase1TotalWin")) shown.add(await game.text("Phase1TotalWin/Amount"));
      return spun === 2;
    },
    { within: 400, every: 0.05 },
  );
  // The first spin's 1.50 was landed and presented before the second was asked for.
  assert.deepEqual([...shown].filter(Number), []);
  await game.tap("AutoStop");
  // The last spin alone won 2.25.
  await game.until(async () => (await game.text("WinReadout/Win")) === "3.75", { within: 15 });
  await game.untilTappable("Spin");
  await game.step(1);
  assert.equal(await game.text("WinReadout/Win"), "3.75");
  const asked = game.server.requests.length;
  await game.step(2);
  assert.equal(game.server.requests.length, asked);
});

test("details: autoplay stopped over an offered nudge counts its run's wins, the nudge's with them, once the nudge is played", async (t) => {
  const game = await open(t);
  game.server.force("winning");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.lineWins = payload.lineWins.slice(0, 1);
      payload.lineWins[0].winInCash = payload.winAmount = payload.totalWin = 1.5;
    },
    times: 1,
  });
  game.server.force("nudge");
  await startAutoPlay(game, 10);
  await game.untilVisible("Nudge3Raise", { within: 60 });
  await game.tap("AutoStop");
  let nudgeWin;
  game.server.fault("BONUS", { edit: (answer) => (nudgeWin = answer.payload.winAmount), times: 1 });
  await game.tap("Nudge3Raise");
  await game.untilTappable("Spin", { within: 20 });
  await game.step(1);
  assert.ok(nudgeWin > 0);
  assert.equal(await game.text("WinReadout/Win"), (1.5 + nudgeWin).toFixed(2));
});

test("details: a jackpot plate asks for its pool under its own name, at most once a second", async (t) => {
  const game = await open(t);
  assert.deepEqual(await pressJackpotPlates(game), [
    { type: "JACKPOT_OPEN", payload: { tier: "grand" } },
    { type: "JACKPOT_OPEN", payload: { tier: "minor" } },
  ]);
});

test("autoplay stopped while its spin turns keeps its stop button up, disabled, until that spin is done", async (t) => {
  const game = await open(t);
  game.server.force("losing");
  game.server.force("losing");
  await startAutoPlay(game, 10);
  await game.until(() => game.server.requests.length === 1);
  await game.tap("AutoStop");
  await game.frames(2);
  const shown = async () => [await game.visible("AutoStop"), await game.visible("Spin"), await game.visible("Stop")];
  assert.deepEqual(await shown(), [true, false, false]);
  assert.equal((await game.node("AutoStop")).interactable, false);
  await game.untilTappable("Spin", { within: 10 });
  assert.deepEqual(await shown(), [false, true, false]);
  assert.equal(game.server.requests.length, 1);
});

test("the last free spin's small win goes to the total without a line pass; the others show theirs; the read-out counts the total after its take", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.untilVisible("WinPopup");
  // Every free spin pays one small line.
  let spins = 0;
  let lastSent = false;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      if (!payload.isFreeSpin) return;
      spins += 1;
      lastSent = payload.isRoundOver;
      const positions = [0, 1, 2].map((col) => ({ row: 1, col }));
      payload.lineWins = [{ lineIndex: 0, symbolId: 3, payout: 2, winInCash: 2, positions }];
      payload.winAmount = payload.totalWin = 2;
    },
  });
  await game.tap("WinPopup/Take");
  let passes = 0;
  let lastPassed = false;
  let wasShown = false;
  const readouts = new Set();
  await game.until(
    async () => {
      readouts.add(await game.text("WinReadout/Win"));
      const shown = await game.visible("Phase1TotalWin");
      if (shown && !wasShown) {
        passes += 1;
        if (lastSent) lastPassed = true;
      }
      wasShown = shown;
      return game.visible("WinPopup/text=CONGRATULATIONS");
    },
    { within: 300, every: 0 },
  );
  assert.ok(spins >= 10, `${spins} free spins`);
  assert.equal(passes, spins - 1);
  assert.equal(lastPassed, false);
  // No free spin's win reached the read-out; the total counts up there once it is taken.
  assert.deepEqual([...readouts].filter(Number), []);
  await game.step(2.1);
  const total = await glyphs(game, "WinPopup/Amount");
  assert.ok(Number(total) > 0, total);
  await game.tap("WinPopup/Take");
  await game.until(async () => (await game.text("WinReadout/Win")) !== "0.00", { every: 0 });
  assert.notEqual(await game.text("WinReadout/Win"), total);
  await game.until(async () => (await game.text("WinReadout/Win")) === total, { within: 1.5 });
});

test("a free spin's readout at 0 wishes good luck, as outside free spins", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.untilVisible("WinPopup");
  await game.tap("WinPopup/Take");
  await game.until(() => game.server.requests.at(-1)?.payload?.isFreeSpin === true);
  assert.deepEqual(
    await winReadout(game),
    [false, "0.00", true],
    "free spins make no exception to the good-luck caption",
  );
});

test("details: a free spin whose answer offers a nudge is warned of and plays on without the offer", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.untilVisible("WinPopup");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.awaitingNudge = true;
      payload.nudgeOptions = [{ reel: 2, direction: "raise" }];
    },
    times: 1,
  });
  await game.tap("WinPopup/Take");
  const free = () => game.server.requests.filter(({ payload }) => payload.isFreeSpin).length;
  await game.until(() => free() === 2, { within: 30 });
  const warned = "[ZUNO] Server sent awaitingNudge during free games - ignored";
  assert.deepEqual(
    game.log.filter(({ text }) => text === warned).map(({ level }) => level),
    ["warning"],
  );
  for (const name of nudgeButtons) assert.equal(await game.visible(name), false, name);
});

for (const [what, balance, provoke, shown] of [
  [
    "a spin the balance does not cover",
    0.5,
    (game) => game.tap("Spin"),
    "Information Insufficient balance. Please add funds to continue. OKAY",
  ],
  [
    "an autoplay start the balance does not cover",
    0.5,
    (game) => startAutoPlay(game, 10),
    "Information Insufficient balance. Please add funds to continue. OKAY",
  ],
  ["a connection error", 100, (game) => game.server.socketError("hiccup"), "Server Error hiccup OKAY"],
]) {
  test(`details: ${what} is told in the error popup, whose OKAY only closes it`, async (t) => {
    const game = await open(t, balance);
    await provoke(game);
    await game.untilVisible("ErrorPopup", { within: 3 });
    assert.equal(await game.text("ErrorPopup"), shown);
    await game.tap("ErrorPopup/Ok");
    await game.untilHidden("ErrorPopup", { within: 3 });
    assert.equal(await game.tappable("Spin"), true);
    assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 0);
    game.takeFaults();
  });
}

test("details: the reconnection popup stays away at the first missed pong and counts 2 / 5 from the second", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true });
  const shown = [];
  for (let second = 0; second < 12; second++) {
    await game.step(1);
    shown.push((await game.visible("ReconnectPopup")) ? await game.text("ReconnectPopup") : null);
  }
  const counts = shown.filter(Boolean);
  assert.ok(counts.length > 0, "the popup shows");
  assert.match(counts[0], /\b2 \/ 5\b/);
});

test("a free spin that the server refuses leaves the series open, and the spin button plays it again for free", async (t) => {
  const game = await open(t);
  await goesOnAfterARefusedFreeSpin(game, {
    trigger: "free spins",
    loss: null,
    start: async () => {
      await game.untilTappable("WinPopup/Take", { within: 30 });
      await game.tap("WinPopup/Take");
    },
    finish: async () => {
      await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 300 });
      await game.untilTappable("WinPopup/Take", { within: 10 });
      await game.tap("WinPopup/Take");
    },
  });
});

test("details: through free spins the spin button stands in its place, disabled, and no stop button shows", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.tapThrough("WinPopup/Take");
  const freeSpins = () => game.server.requests.filter(({ payload }) => payload?.isFreeSpin).length;
  await game.until(() => freeSpins() === 1, { within: 10 });
  // The second free spin's answer is late, so that its reels turn on for a while.
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  const seen = new Set();
  await game.until(
    async () => {
      seen.add(JSON.stringify([await game.visible("Spin"), await game.tappable("Spin"), await game.visible("Stop")]));
      return freeSpins() === 2 && !(await game.node("WinPopup")).active;
    },
    { within: 20, every: 0.1 },
  );
  await game.step(4);
  seen.add(JSON.stringify([await game.visible("Spin"), await game.tappable("Spin"), await game.visible("Stop")]));
  assert.deepEqual([...seen], [JSON.stringify([true, false, false])], "shown as [spin, spin tappable, stop]");
  // Held as long as it takes to open autoplay, the disabled button opens nothing.
  await game.hold("Spin", 3.2);
  await game.step(0.5);
  assert.equal(await game.visible("AutoPlayPanel"), false);
});

test("autoplay stays stopped after free spins", async (t) => {
  const game = await open(t);
  game.server.force("free spins");
  await startAutoPlay(game, 10);
  await game.untilVisible("WinPopup");
  await game.step(3.5);
  await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 200 });
  await game.step(2.1);
  await game.tap("WinPopup/Take");
  await game.untilTappable("Spin");
  const asked = game.server.requests.length;
  await game.step(3);
  assert.equal(game.server.requests.length, asked);
});

test("a big win's amount waits under its popup, then counts up in 0.8 s once the popup has closed", async (t) => {
  const game = await open(t);
  const payload = await land(game, "big win");
  const shown = new Set();
  const watch = async (popupUp) => {
    shown.add(await game.text("WinReadout/Win"));
    return (await game.node("WinPopup")).active === popupUp;
  };
  await game.until(() => watch(true), { every: 0 });
  await game.until(() => watch(false), { within: 10, every: 0.05 });
  assert.ok(![...shown].some((text) => Number(text) > 0), `the read-out showed ${[...shown]} under the popup`);
  game.sounds.length = 0;
  await game.step(0.4);
  const halfway = Number(await game.text("WinReadout/Win"));
  assert.ok(halfway > 0 && halfway < payload.winAmount, `the win shows ${halfway} half-way`);
  assert.ok(
    (await game.playing()).some(({ clip }) => clip === "count"),
    "the count is heard",
  );
  await game.step(0.5);
  assert.equal(await game.text("WinReadout/Win"), payload.winAmount.toFixed(2));
  assert.ok(
    game.sounds.some(({ clip }) => clip === "coin"),
    "the count ends with its sound",
  );
  assert.ok(!(await game.playing()).some(({ clip }) => clip === "count"), "the count goes on");
  await game.rest();
  await game.checkBalance();
});

test("a big win's balance shows as its cells have played, under its popup", async (t) => {
  const game = await open(t);
  await land(game, "big win");
  await game.untilVisible("WinPopup", { within: 3, every: 0 });
  assert.equal(await game.shownBalance(), 99);
  await game.until(async () => (await game.shownBalance()) === game.server.balance, { within: 5 });
  assert.equal(await game.visible("WinPopup"), true);
  assert.equal(Number(await game.text("WinReadout/Win")), 0, "the win is held back while the popup is up");
});

test("a money bag's and a multiplying U-spin's cash are held off the balance from the landing until the round settles", async (t) => {
  const game = await open(t);
  for (const [features, held] of [
    [{ moneyBag: { triggered: true, result: { winInCash: 5 } } }, 5],
    [{ uSpin: { triggered: true, result: { type: "MULTIPLIER", winInCash: 2 } } }, 2],
    [{ uSpin: { triggered: true, result: { type: "CASH", winInCash: 2 } } }, 0],
  ]) {
    await land(game, "winning", (payload) => Object.assign(payload, features));
    await game.frames(2);
    assert.equal(await game.shownBalance(), game.server.balance - held, JSON.stringify(features));
    await game.rest();
    assert.equal(await game.shownBalance(), game.server.balance);
  }
});

test("details: under a big win the controls stand as they are with the bets off; under the award, a retrigger and the total the spin button stands disabled", async (t) => {
  const game = await open(t, 1000);
  // [spin shown, spin usable, stop shown, autoplay's stop shown and usable, bets usable]
  const controls = async () => [
    await game.visible("Spin"),
    (await game.node("Spin")).interactable,
    await game.visible("Stop"),
    (await game.visible("AutoStop")) && (await game.node("AutoStop")).interactable,
    (await game.node("BetPlus")).interactable,
  ];
  const under = async (title) => {
    await game.untilVisible(`WinPopup/text=${title}`, { within: 300 });
    await game.step(0.5);
    return controls();
  };
  game.server.force("big win");
  await game.tap("Spin");
  assert.deepEqual(await under("BIG WIN"), [true, true, false, false, false]);
  await game.untilHidden("WinPopup", { within: 10 });
  await game.rest();

  game.server.force("big win");
  await startAutoPlay(game, 10);
  assert.deepEqual(await under("BIG WIN"), [false, false, false, true, false], "autoplay's stop stays usable");
  await game.tap("AutoStop");
  await game.untilHidden("WinPopup", { within: 10 });
  await game.rest();

  await land(game, "free spins");
  assert.deepEqual(await under("YOU HAVE WON"), [true, false, false, false, false]);
  const line = { lineIndex: 0, symbolId: 3, winInCash: 600, positions: [0, 1, 2].map((col) => ({ row: 1, col })) };
  game.server.fault("SPIN", {
    edit: ({ payload }) => ((payload.lineWins = [line]), (payload.winAmount = payload.totalWin = 600)),
    times: 1,
  });
  // The first free spin wins big and retriggers.
  game.server.force("retrigger");
  await game.tap("WinPopup/Take");
  assert.deepEqual(await under("BIG WIN"), [true, false, false, false, false]);
  assert.deepEqual(await under("EXTRA FREE SPINS"), [true, false, false, false, false]);
  assert.deepEqual(await under("CONGRATULATIONS"), [true, false, false, false, false]);
  await game.untilTappable("WinPopup/Take");
  await game.tap("WinPopup/Take");
  await game.untilTappable("Spin");
});

test("a big win opens after 0.8 s, counts 2.5 s, has no take and closes after 5 s", async (t) => {
  const game = await open(t);
  game.server.force("big win");
  await game.tap("Spin");
  await untilLanded(game);
  game.sounds.length = 0;
  await game.until(async () => (await game.node("WinPopup")).active, { every: 0 });
  // Its first phase already sounds big.
  const wins = game.sounds.filter(({ clip }) => clip === "win" || clip === "big-win").map(({ clip }) => clip);
  assert.deepEqual(wins.slice(0, 1), ["big-win"]);
  assert.ok(!wins.includes("win"));
  // It swells in from 1.03 through a dip to 0.955, then breathes; after 5 s it pops and shrinks away in 0.55 s.
  near((await game.node("WinPopup/Card")).scale.x, 1.03, 0.02);
  // It fades in over 0.3 s with the dim layer behind it.
  assert.ok((await game.node("WinPopup")).alpha < 0.2);
  await game.step(0.18);
  near((await game.node("WinPopup/Card")).scale.x, 0.955, 0.01);
  assert.equal(await game.text("WinPopup/Title"), "BIG WIN");
  assert.equal(await game.visible("WinPopup/Take"), false);
  await game.step(0.15);
  near((await game.node("WinPopup")).alpha, 1, 0.01);
  near((await game.node("PopupDim")).alpha, 1, 0.01);
  // The closing pop reaches past the breathing scale; the dim is gone 0.3 s later and the card 0.25 s after that.
  await game.until(async () => (await game.node("WinPopup/Card")).scale.x > 1.05, { within: 6, every: 0.02 });
  await game.step(0.32);
  assert.equal(await game.visible("PopupDim"), false);
  const fading = (await game.node("WinPopup")).alpha;
  assert.ok(fading > 0 && fading < 0.9, `the popup is at ${fading}`);
  near(await game.timeUntil(async () => !(await game.visible("WinPopup"))), 0.15, 0.08);
  await game.rest();
  await game.checkBalance();
});

test("the jackpot shows its tier, or JACKPOT without one, and counts to its amount in 2 s", async (t) => {
  const game = await open(t);
  for (const [outcome, title] of [
    ["jackpot", "MAJOR"],
    ["jackpot without a tier", "JACKPOT"],
  ]) {
    const payload = await land(game, outcome);
    await game.untilVisible("WinPopup/text=JACKPOT WIN");
    assert.equal(await game.text("WinPopup/Title"), title);
    await game.step(2.1);
    assert.equal(await glyphs(game, "WinPopup/Amount"), payload.jackpot.amount.toFixed(2));
    await game.tap("WinPopup/Take");
    await game.rest();
    await game.checkBalance();
  }
});

const initWith = (gameData, state) => ({
  id: "initData",
  gameData: { bets: [0.05, 0.1], creditDivisor: 20, totalLines: 243, ...gameData },
  uiData: { paylines: { symbols: [{ id: 0, name: "Diamond Shot", group: "high", payout: [1, 2, 3] }] } },
  player: { balance: 100 },
  state,
});

test("a restarted game puts a pending nudge back on the reels and offers it", async (t) => {
  const game = await open(t);
  const pending = {
    matrix: [
      [1, 2, 3, 4, 5],
      [6, 6, 7, 8, 9],
      [1, 2, 6, 3, 4],
    ],
    above: [1, 1, 1, 1, 1],
    below: [2, 2, 2, 2, 2],
    nudgeOptions: [{ reel: 0, direction: "lower" }],
  };
  game.server.push("game:init", initWith({}, { awaitingNudge: true, pending }));
  await game.untilVisible("Nudge1Lower");
  const lines = game.log.map(({ text }) => text);
  assert.ok(
    lines.some((line) => line.startsWith("[ZUNO initData.state] {")),
    "the restored state is logged",
  );
  const pendingLine = lines.findLast((line) => line.startsWith("[ZUNO initData.state.pending] "));
  assert.deepEqual(JSON.parse(pendingLine.slice("[ZUNO initData.state.pending] ".length)), pending);
  await game.step(0.3);
  assert.deepEqual(await pulsing(game), ["Nudge1Lower"]);
  assert.equal(await game.tappable("Spin"), false);
});

/**
 * Plays into free spins and leaves once a free spin's answer `holds`, after its count has shown; gives a reader of the
 * payload of the last free spin, also of those after the next entry.
 */
async function leaveInFreeSpins(game, holds) {
  await land(game, "free spins");
  await game.tapThrough("WinPopup/Take");
  let last;
  game.server.fault("SPIN", { edit: ({ payload }) => (last = payload), times: 30 });
  await game.until(() => last && holds(last), { within: 120 });
  await game.until(async () => (await game.text("FreeSpinCount")) === String(last.freeSpinsRemaining));
  await game.step(0.5);
  await game.leave();
  return () => last;
}

test("a game left in its free spins comes back to them under their own music, with their total so far", async (t) => {
  const game = await open(t);
  // Left once a free spin has won something.
  const lastFreeSpin = await leaveInFreeSpins(game, (payload) => payload.totalFreeSpinsWin > 0);
  const { freeSpinsRemaining, totalFreeSpinsWin } = lastFreeSpin();
  await game.enter({ ready: false });
  await game.untilTappable("FreeSpinsStart", { within: 10 });
  await game.step(1);
  assert.equal(await game.text("FreeSpinCount"), String(freeSpinsRemaining));
  assert.equal(await game.text("WinReadout"), `WIN ${totalFreeSpinsWin.toFixed(2)}`);
  assert.equal(await game.visible("Cover"), false);
  assert.equal(await game.visible("Logo"), false, "the resumed free spins' board plays without the logo");
  const music = async () => (await game.playing()).map(({ clip }) => clip).filter((clip) => /music/.test(clip));
  assert.deepEqual(await music(), ["free-spins-music"]);
  await game.checkBalance();
  await game.tap("FreeSpinsStart");
  await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 300 });
  // Their end brings the base game's music back, under their total.
  assert.deepEqual(await music(), ["music"]);
  await game.step(2.5);
  assert.equal(Number(await glyphs(game, "WinPopup/Amount")), lastFreeSpin().totalFreeSpinsWin);
  await game.tap("WinPopup/Take");
  await game.untilTappable("Spin");
  assert.deepEqual(await music(), ["music"]);
  await game.checkBalance();
});

test("a resumed free spin that wins brings the total so far in the win readout up to date", async (t) => {
  const game = await open(t);
  const lastFreeSpin = await leaveInFreeSpins(
    game,
    (payload) => payload.totalFreeSpinsWin > 0 && payload.freeSpinsRemaining > 2,
  );
  const entered = lastFreeSpin();
  await game.enter({ ready: false });
  await game.untilTappable("FreeSpinsStart", { within: 10 });
  assert.equal(await game.text("WinReadout"), `WIN ${entered.totalFreeSpinsWin.toFixed(2)}`);
  // The first spin after the entry wins three of the lowest symbol on the middle row.
  game.server.force({
    grid: [
      [6, 8, 2, 5, 7],
      [10, 10, 10, 3, 6],
      [2, 5, 3, 8, 1],
    ],
  });
  await game.tap("FreeSpinsStart");
  await game.until(() => lastFreeSpin() !== entered, { within: 30 });
  assert.ok(lastFreeSpin().totalFreeSpinsWin > entered.totalFreeSpinsWin);
  await game.until(async () => (await game.text("FreeSpinCount")) === String(lastFreeSpin().freeSpinsRemaining));
  // A free spin shows no stop button: its reels have landed once their loop ends.
  await game.until(async () => !(await game.playing()).some(({ clip }) => clip === "spin-loop"), { every: 0 });
  await game.step(0.5);
  assert.equal(await game.text("WinReadout"), `WIN ${lastFreeSpin().totalFreeSpinsWin.toFixed(2)}`);
  await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 300 });
  await game.step(2.5);
  assert.equal(Number(await glyphs(game, "WinPopup/Amount")), lastFreeSpin().totalFreeSpinsWin);
  await game.tap("WinPopup/Take");
  await game.untilTappable("Spin");
  await game.checkBalance();
});

test("1024 ways give four rows, with the middle row of the last two reels shown", async (t) => {
  const game = await open(t);
  game.server.push("game:init", initWith({ totalLines: 1024 }));
  await game.until(() => game.visible("Cell19"));
  assert.equal(await game.visible("Cover3_3"), true);
  assert.equal(await game.visible("Cover3_1"), false);
  assert.match(await game.text("Lines"), /1024/);
});

test("a restarted game offers the start of its free spins until the link drops, and names a pending nudge it cannot read", async (t) => {
  const game = await open(t);
  const init = (state) => initWith({}, state);
  game.server.push("game:init", init({ awaitingNudge: true, pending: { matrix: [[1, 2, 3, 4]] } }));
  await game.untilVisible("ErrorPopup");
  assert.equal(
    await game.text("ErrorPopup"),
    "Server Error Pending nudge data could not be recovered. Please reload or contact support. OKAY",
  );
  await game.tap("ErrorPopup/Ok");

  game.server.push("game:init", init({ freeSpinsRemaining: 2 }));
  await game.untilTappable("FreeSpinsStart");
  assert.equal(await game.text("FreeSpinCount"), "2");
  assert.equal(await game.visible("Cover"), false);
  // A lost link takes the offered start away.
  game.server.drop();
  await game.untilHidden("FreeSpinsStart", { within: 5 });
  await game.step(1);
  assert.ok(!game.server.requests.some(({ payload }) => payload?.isFreeSpin), "a free spin went out");
});

test("details: a restarted game in a free game with none named left shows 0 on its count, and plays its free spin", async (t) => {
  const game = await open(t);
  game.server.push("game:init", initWith({}, { isFreeGame: true, freeSpinsRemaining: 0 }));
  await game.untilTappable("FreeSpinsStart");
  assert.equal(await game.text("FreeSpinCount"), "0");
  await game.tap("FreeSpinsStart");
  await game.until(() => game.server.requests.at(-1)?.payload?.isFreeSpin === true, { within: 5 });
});

test("the rules give each named symbol's pays as the init gives them, whatever the bet, and no empty cards", async (t) => {
  const game = await open(t);
  game.server.push("game:init", initWith({ bets: [0.05, 0.1] }));
  await game.frames(3);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RuleSymbol0/Pays"), "5   3\n4   2\n3   1");
  assert.equal(await game.visible("RuleSymbol1"), false);
  await game.tapThrough("RulesPanel/Back", "BetPlus");
  assert.equal(await game.text("Bet/Value"), "2.00");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RuleSymbol0/Pays"), "5   3\n4   2\n3   1");
});

test("a reel that stops with the bonus where the board plays sounds it as it stops, higher with each", async (t) => {
  const game = await open(t);
  /** Lands a spin with the bonus in `cells` alone; gives the reel stops and bonus sounds in their order, and the
   * pitch of each bonus sound. */
  const landBonus = async (cells, start = () => game.tap("Spin")) => {
    game.sounds.length = 0;
    const pitches = [];
    game.server.fault("SPIN", {
      edit: (answer) => {
        const { payload } = answer;
        for (const rows of [answer.matrix, payload.reels])
          rows.forEach((row, r) => (rows[r] = row.map((id) => (id === "4" ? "9" : id))));
        for (const [row, col] of cells.map((cell) => cell.split(",").map(Number)))
          answer.matrix[row][col] = payload.reels[row][col] = "4";
      },
      times: 1,
    });
    await start();
    await game.frames(2);
    await game.until(
      async () => {
        // The pitch of each bonus sound as it starts.
        if (game.sounds.filter(({ clip }) => clip === "scatter").length > pitches.length) {
          const bonus = (await game.playing()).find(({ clip }) => clip === "scatter");
          pitches.push(Math.round(bonus.pitch * 100) / 100);
        }
        return game.sounds.filter(({ clip }) => clip === "stop").length >= 5;
      },
      { every: 0 },
    );
    // The last reel settles.
    await game.step(0.7);
    const heard = game.sounds.filter(({ clip }) => clip === "stop" || clip === "scatter").map(({ clip }) => clip);
    return { heard: heard.join(" "), pitches };
  };
  const stops = (...bonusReels) =>
    [0, 1, 2, 3, 4].map((reel) => (bonusReels.includes(reel) ? "stop scatter" : "stop")).join(" ");
  // The base game plays the middle row alone, on the first reels as under the cover. Cells are "row,reel".
  for (const [cells, bonusReels, pitches] of [
    [
      ["1,0", "1,1"],
      [0, 1],
      [1, 1.1],
    ],
    [
      ["1,0", "0,1", "1,2", "2,2", "1,3", "0,4", "2,4"],
      [0, 2, 3],
      [1, 1.1, 1.2],
    ],
    [
      ["1,0", "1,1", "1,2", "1,3", "1,4"],
      [0, 1, 2, 3, 4],
      [1, 1.1, 1.2, 1.2, 1.2],
    ],
    [["0,0", "2,3"], [], []],
  ]) {
    game.server.force("losing");
    const landed = await landBonus(cells);
    assert.deepEqual(landed, { heard: stops(...bonusReels), pitches }, `the bonus at ${cells.join(" ")}`);
    await game.rest();
  }
  // Free spins play every row, each reel once.
  await land(game, "free spins");
  await game.untilVisible("WinPopup");
  const landed = await landBonus(["0,1", "2,1", "2,3", "0,4"], () => game.tap("WinPopup/Take"));
  assert.deepEqual(landed, { heard: stops(1, 3, 4), pitches: [1, 1.1, 1.2] }, "a free spin's top and bottom rows");
});

test("a tapped symbol's card lists its pays at the bet from five reels down, and the bonus opens an empty card", async (t) => {
  const game = await open(t);
  await land(game, "losing", (payload, answer) => {
    answer.matrix[0][0] = payload.reels[0][0] = "3";
    answer.matrix[0][1] = payload.reels[0][1] = "4";
  });
  await game.rest();
  await game.tap("Reel0/Row0");
  assert.equal(await game.text("SymbolInfoCard"), "X5   7.5\nX4   2\nX3   0.75");
  await game.tap("Reel1/Row0");
  assert.equal(await game.visible("SymbolInfoCard"), true);
  assert.equal(await game.text("SymbolInfoCard"), "");
});

test("details: a symbol that the init's table leaves out opens an empty card for its time", async (t) => {
  const game = await launch(t, "SL_ZUNO", {
    before(server) {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => (init.uiData.paylines.symbols = init.uiData.paylines.symbols.filter(({ id }) => id !== 3)),
      });
    },
  });
  await land(game, "losing", (payload, answer) => (answer.matrix[0][0] = payload.reels[0][0] = "3"));
  await game.rest();
  await game.tap("Reel0/Row0");
  assert.equal(await game.visible("SymbolInfoCard"), true);
  assert.equal(await game.text("SymbolInfoCard"), "");
  await game.step(1.3);
  assert.equal(await game.visible("SymbolInfoCard"), true, "open for its 1.5 s");
  await game.step(0.3);
  assert.equal(await game.visible("SymbolInfoCard"), false);
});

test("details: a symbol's card stands to the right of its cell on the first two reels, and to the left from the third", async (t) => {
  const game = await open(t);
  await land(game, "losing");
  await game.rest();
  for (const reel of [0, 1, 2, 4]) {
    await game.tap(`Reel${reel}/Row1`);
    await game.untilVisible("SymbolInfoCard", { within: 1 });
    const cell = (await game.node(`Reel${reel}/Row1`)).box;
    const card = (await game.node("SymbolInfoCard")).box;
    assert.equal(Math.sign(card.x + card.width / 2 - (cell.x + cell.width / 2)), reel < 2 ? 1 : -1, `reel ${reel}`);
    await game.tap(`Reel${reel}/Row1`);
    await game.untilHidden("SymbolInfoCard", { within: 1 });
  }
});

test("a symbol's card goes by its name: the wheel's and the money bag's tell what they start, a wild what it stands in for", async (t) => {
  const names = {
    1: ["Diamond", "wild"],
    3: ["Money Bag Wild", "high"],
    4: ["USpin", "scatter"],
    6: ["Seven Wild", "low"],
  };
  const game = await launch(t, "SL_ZUNO", {
    before: (server) =>
      server.fault("game:init", {
        edit: (init) => {
          for (const symbol of init.uiData.paylines.symbols)
            if (names[symbol.id]) [symbol.name, symbol.group] = names[symbol.id];
        },
        times: 1,
      }),
  });
  const ids = ["3", "4", "1", "6"];
  await land(game, "losing", (payload, answer) =>
    ids.forEach((id, column) => (answer.matrix[0][column] = payload.reels[0][column] = id)),
  );
  await game.rest();
  const wild = "Substitutes for all symbols except U-Spin and Money Bag.";
  for (const [column, text] of [
    // The money bag is told before the wild.
    "3 Money Bag symbols trigger the Money Bag Collect feature.",
    "3 U-Spin symbols trigger the Wheel Bonus feature.",
    // Wild by its group, and by its name.
    wild,
    wild,
  ].entries()) {
    await game.tap(`Reel${column}/Row0`);
    assert.equal(await game.text("SymbolInfoCard"), text, `the card of ${ids[column]}`);
  }
});

test("the rules give a line to every payout the init lists, one of nothing too", async (t) => {
  const game = await open(t);
  const init = initWith({});
  init.uiData.paylines.symbols.push({ id: 2, name: "Pilot", group: "high", payout: [0, 4, 10] });
  game.server.push("game:init", init);
  await game.frames(3);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RuleSymbol0/Pays"), "5   3\n4   2\n3   1");
  assert.equal(await game.text("RuleSymbol2/Pays"), "5   10\n4   4\n3   0");
});

test("the bonus's card in the rules tells what it starts, with no pays in the init, and nothing is logged of it", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RuleSymbol4/Pays"), "3 or more\naward\nfree spins");
  assert.equal(await game.text("RuleSymbol5/Pays"), "5   120\n4   30\n3   12");
  // A later init, at another bet, leaves it as it was.
  await game.tapThrough("RulesPanel/Back", "BetPlus");
  const init = initWith({});
  init.uiData.paylines.symbols.push({ id: 4, name: "Bonus", group: "scatter", payout: [] });
  game.server.push("game:init", init);
  await game.frames(3);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RuleSymbol4/Pays"), "3 or more\naward\nfree spins");
  assert.ok(!game.log.some(({ text }) => text.includes("no paytable in the init")));
});

test("a tall window turns the landscape layout on a desktop, and gives a phone the portrait layout", async (t) => {
  const game = await open(t);
  await game.member("OrientationChange", "DiviceCheck", "desktop");
  await game.resize(1080, 1920);
  await game.step(0.5);
  near((await game.node("OC/Stage")).rotation, -90, 0.5);
  assert.deepEqual([await game.visible("LandscapePanel"), await game.visible("PortraitPanel")], [true, false]);

  // The platform's device code, by either of its names.
  await game.member("OrientationChange", "DiviceCheck", "MB");
  await game.step(0.5);
  assert.ok(game.log.some(({ text }) => text === "[OrientationChange] Device detected: MB"));
  near((await game.node("OC/Stage")).rotation, 0, 0.5);
  assert.deepEqual([await game.visible("LandscapePanel"), await game.visible("PortraitPanel")], [false, true]);
  near((await game.node("Board")).scale.x, 0.76, 0.001);
  assert.equal(await game.visible("Cover"), true);
  game.server.force("losing");
  await game.tap("Spin");
  await game.rest();
  await game.checkBalance();
});

test("a minute in the background closes the link and asks for a restart", async (t) => {
  const game = await open(t);
  await game.focus(false);
  const lost = "DisconnectPopup/text=Please restart the game.";
  near(await game.timeUntil(() => game.visible(lost), { within: 70, every: 0.25 }), 60.5, 0.8);
  assert.ok(game.log.some(({ text }) => text === "[SL-ZUNO] Background timeout — closing connection"));
});

test("a line win without cells lights its payline's first reels, as many as it matched", async (t) => {
  const game = await launch(t, "SL_ZUNO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => (init.gameData.lines = [[1, 0, 2, 1, 1]]), times: 1 });
    },
  });
  const payload = await land(game, "winning", (sent) => {
    sent.lineWins = [{ lineIndex: 0, symbolId: 0, matchCount: 3, winInCash: sent.winAmount, positions: [] }];
  });
  // Row 1 of the first reel, row 0 of the second and row 2 of the third.
  await game.untilVisible("WinBoxes/Cell5/WinBox", { every: 0 });
  assert.deepEqual(await Promise.all([1, 12, 6, 13].map((cell) => game.visible(`WinBoxes/Cell${cell}/WinBox`))), [
    true,
    true,
    false,
    false,
  ]);
  assert.ok(payload.winAmount > 0);
  await game.rest();
  await game.checkBalance();
});

test("a line win that names its line only as line 3 lights payline index 2; with neither, index 0", async (t) => {
  const lines = [
    [0, 0, 0, 0, 0],
    [1, 1, 1, 1, 1],
    [2, 2, 2, 2, 2],
  ];
  const game = await launch(t, "SL_ZUNO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => (init.gameData.lines = lines), times: 1 });
    },
  });
  for (const [name, fields, row] of [
    ["line 3", { lineIndex: -1, line: 3 }, 2],
    ["neither", {}, 0],
  ]) {
    await land(game, "winning", (sent) => {
      sent.lineWins = [{ ...fields, symbolId: 0, matchCount: 3, winInCash: sent.winAmount, positions: [] }];
    });
    const cell = row * 5;
    await game.untilVisible(`WinBoxes/Cell${cell}/WinBox`, { every: 0, within: 5 });
    const lit = [];
    for (const r of [0, 1, 2]) if (await game.visible(`WinBoxes/Cell${r * 5}/WinBox`)) lit.push(r);
    assert.deepEqual(lit, [row], name);
    await game.rest();
  }
});

test("in the base game the last two reels show a win box on their middle row alone, never over the cover", async (t) => {
  const game = await open(t);
  await land(game, "winning", (sent) => {
    const cells = [
      [1, 0],
      [1, 1],
      [1, 2],
      [1, 3],
      [0, 3],
      [2, 4],
    ];
    sent.lineWins = [
      {
        lineIndex: 0,
        symbolId: 0,
        winInCash: sent.winAmount,
        positions: cells.map(([row, col]) => ({ row, col })),
      },
    ];
  });
  await game.untilVisible("WinBoxes/Cell8/WinBox", { every: 0 });
  assert.deepEqual(await Promise.all([5, 6, 7, 8, 3, 14].map((cell) => game.visible(`WinBoxes/Cell${cell}/WinBox`))), [
    true,
    true,
    true,
    true,
    false,
    false,
  ]);
  await game.rest();
});

test("a scatter pay adds a line of its own, unless a scatter line already pays its amount", async (t) => {
  const game = await open(t);
  const scatterCells = [
    [0, 1],
    [2, 2],
  ];
  for (const [scatterPay, shown] of [
    [2.5, false],
    [3, true],
  ]) {
    await land(game, "winning", (sent) => {
      sent.lineWins = [
        { lineIndex: 0, symbolId: 4, winInCash: 2.5, positions: [0, 1, 2].map((col) => ({ row: 1, col })) },
      ];
      sent.scatter = {
        triggered: false,
        count: 2,
        positions: scatterCells.map(([row, col]) => ({ row, col })),
        winInCash: scatterPay,
      };
    });
    await game.untilVisible("WinBoxes/Cell5/WinBox", { every: 0 });
    assert.deepEqual(
      await Promise.all([1, 12].map((cell) => game.visible(`WinBoxes/Cell${cell}/WinBox`))),
      [shown, shown],
      `a scatter paying ${scatterPay}`,
    );
    await game.rest();
  }
});

test("leaving returns to the lobby at once, with no loading popup on the way", async (t) => {
  const game = await launch(t, "SL_ZUNO", { road: "lobby" });
  await game.back();
  await game.step(0.6);
  await game.tap("QuitPopup/Yes");
  let loading = false;
  await game.until(
    async () => {
      loading ||= await game.visible("LoadingPopup");
      return !(await game.isInGame());
    },
    { every: 0 },
  );
  assert.equal(loading, false, "the loading popup opened on the way out");
  await game.road.back(game);
});

test("the sound panel pops in to 1.4 in 0.3 s, and closes through 1.1 in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  await checkSoundPanelClosesThrough(game, 1.1);
  // The menu stays open behind the panel, and opens it again at its rest.
  await game.tapThrough("SettingsPanel/Sound");
  await game.step(0.35);
  near((await game.node("SoundPanel/Card")).scale.x, 1.4, 0.001);
});

test("free spins that win nothing show their total of 0.00 at once, to be taken at once, and count nothing", async (t) => {
  const game = await open(t);
  const nothing = ({ payload }) => {
    payload.winAmount = payload.totalWin = payload.grandTotalWin = payload.totalFreeSpinsWin = 0;
    payload.lineWins = [];
  };
  await land(game, "free spins");
  await game.untilVisible("WinPopup");
  await game.tap("WinPopup/Take");
  game.server.fault("SPIN", { edit: nothing });
  await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 300 });
  game.sounds.length = 0;
  await game.frames(2);
  assert.equal(await glyphs(game, "WinPopup/Amount"), "0.00");
  assert.equal((await game.node("WinPopup/Take")).interactable, true);
  await game.step(1);
  await game.tap("WinPopup/Take");
  await game.untilTappable("Spin");
  assert.deepEqual(await winReadout(game), [false, "0.00", true]);
  const counted = game.sounds.filter(({ clip }) => clip === "count" || clip === "count-end");
  assert.deepEqual(counted, [], "nothing is counted");
});

test("the free spins' total counts up on the win readout after its take and stays; a total of nothing wishes good luck", async (t) => {
  const game = await open(t);
  // Free spins that pay a line of 2 each, then free spins that pay nothing.
  let win;
  let paid;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      if (!payload.isFreeSpin) return;
      const positions = [0, 1, 2].map((col) => ({ row: 1, col }));
      payload.lineWins = win ? [{ lineIndex: 0, symbolId: 3, payout: 2, winInCash: 2, positions }] : [];
      payload.winAmount = payload.totalWin = payload.grandTotalWin = win;
      payload.totalFreeSpinsWin = paid += win;
    },
  });
  for (win of [2, 0]) {
    paid = 0;
    await land(game, "free spins");
    await game.untilVisible("WinPopup");
    game.server.session.state.free.remaining = 2;
    await game.tap("WinPopup/Take");
    await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 300 });
    await game.untilTappable("WinPopup/Take", { within: 10 });
    await game.tap("WinPopup/Take");
    await game.rest();
    // Past the count-up of 0.8 s.
    await game.step(1);
    assert.ok(paid >= 4 || win === 0, `${paid} paid`);
    assert.deepEqual(await winReadout(game), win ? [true, paid.toFixed(2), false] : [false, "0.00", true]);
  }
  await land(game, "losing");
  await game.rest();
  assert.deepEqual(await winReadout(game), [false, "0.00", true]);
});

test("the jackpot waits for its take, however long", async (t) => {
  const game = await open(t);
  await land(game, "jackpot");
  await game.untilVisible("WinPopup/text=JACKPOT WIN");
  await game.step(30);
  const waiting = [await game.visible("WinPopup/text=JACKPOT WIN"), await game.tappable("Spin")];
  assert.deepEqual(waiting, [true, false], "the jackpot is up and play waits for it");
  await game.tap("WinPopup/Take");
  await game.rest();
  await game.checkBalance();
});

test("the jackpot counts in plain digits; its take works while it counts, silently, and its panel goes at once", async (t) => {
  const game = await open(t);
  await land(game, "jackpot");
  await game.untilVisible("WinPopup/text=JACKPOT WIN");
  await game.step(1);
  const { markup } = await game.node("WinPopup/Amount");
  assert.match(markup, /^\d+\.\d\d$/);
  const mark = game.sounds.length;
  await game.tap("WinPopup/Take");
  await game.frames(2);
  assert.equal(await game.visible("WinPopup"), false);
  assert.equal(await game.visible("PopupDim"), false);
  assert.deepEqual(
    game.sounds.slice(mark).map(({ clip }) => clip),
    [],
  );
  assert.equal(
    (await game.playing()).some(({ clip }) => clip === "count"),
    false,
    "the count's loop has stopped",
  );
  await game.rest();
  await game.checkBalance();
});

test("a one-text hand-off with an empty namespace, or none, keeps the game's own; a bare host name is refused", async (t) => {
  const game = await launch(t, "SL_ZUNO");
  const connects = () => game.server.record.filter(({ kind }) => kind === "connect").map(({ name }) => name);
  const before = connects().length;
  const from = game.log.length;
  await game.handOffAgain({ socketURL: new URL(game.server.url).host });
  await game.step(0.5);
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ level }) => level === "error")
      .map(({ text }) => text),
    ["[SL-ZUNO] Missing or invalid platform authentication."],
  );
  assert.equal(connects().length, before, "it linked anew");
  for (const fields of [{ nameSpace: "" }, {}]) {
    const asked = connects().length;
    await game.handOffAgain({ ...fields, cookie: await game.server.launchToken("SL_ZUNO") });
    await game.step(1);
    assert.deepEqual(connects().slice(asked), ["connect /playground"], JSON.stringify(fields));
  }
  await game.play("losing");
});

test("details: a hand-off that repeats the link is ignored while it is connected, and links again once it is lost", async (t) => {
  const game = await launch(t, "SL_ZUNO");
  const connects = () => game.server.record.filter(({ kind }) => kind === "connect").length;
  const handOff = { cookie: await game.server.launchToken("SL_ZUNO"), socketURL: game.server.url };
  const before = connects();
  await game.handOffAgain(handOff);
  await game.step(1);
  assert.equal(connects(), before + 1);
  await game.handOffAgain(handOff);
  await game.step(1);
  assert.equal(connects(), before + 1, "a repeat over the connected link linked anew");
  game.server.drop();
  await game.untilVisible("DisconnectPopup/text=Please restart the game.", { within: 5 });
  await game.handOffAgain(handOff);
  await game.step(1);
  assert.equal(connects(), before + 2, "a repeat after the link was lost did not link again");
});

test("a one-text hand-off with a namespace of blanks joins it as it stands", async (t) => {
  const game = await launch(t, "SL_ZUNO");
  const connects = () => game.server.record.filter(({ kind }) => kind === "connect").map(({ name }) => name);
  const asked = connects().length;
  await game.handOffAgain({ nameSpace: "  ", cookie: await game.server.launchToken("SL_ZUNO") });
  await game.step(1);
  assert.deepEqual(connects().slice(asked), ["connect /  "]);
});

test("a spin's request, and a one-text hand-off without a record, are told in the game's words", async (t) => {
  const game = await launch(t, "SL_ZUNO");
  assert.deepEqual(await spinRequestLines(game, "losing"), ["[SocketIO] Spin request: betIndex=0, isFreeSpin=False"]);
  const from = game.log.length;
  const connects = game.server.record.filter(({ kind }) => kind === "connect").length;
  await game.member("SocketIOManager", "ReceiveAuthToken", "null");
  await game.step(0.5);
  assert.deepEqual(
    game.log.slice(from).map(({ level, text }) => `${level}: ${text}`),
    ["error: [SL-ZUNO] Missing platform authentication data."],
  );
  assert.equal(game.server.record.filter(({ kind }) => kind === "connect").length, connects, "it linked anew");
  await game.play("losing");
});

test("a jackpot of a thousand stakes has its own panel, and no big win for it", async (t) => {
  const game = await open(t);
  game.server.force("jackpot", { jackpot: "GRAND" });
  const titles = [];
  game.server.fault("SPIN", { edit: (answer) => titles.push(answer.payload.jackpot.amount), times: 1 });
  await game.tap("Spin");
  await game.until(
    async () => {
      const title = (await game.node("WinPopup")).active ? await game.text("WinPopup/Title") : "";
      if (title && title !== titles.at(-1)) titles.push(title);
      return title === "GRAND";
    },
    { within: 15, every: 0 },
  );
  assert.deepEqual(titles, [1000, "GRAND"]);
  await game.step(2.1);
  await game.tap("WinPopup/Take");
  await game.rest();
  await game.checkBalance();
});

test("a free spin follows its settled round 0.3 s later than an autoplay round does", async (t) => {
  const game = await open(t);
  const stops = () => game.sounds.filter(({ clip }) => clip === "stop").length;
  // From the last reel's stop to the next request.
  const gaps = async (count) => {
    const seen = [];
    for (let round = 0; round < count; round++) {
      const [asked, heard] = [game.server.requests.length, stops()];
      await game.until(() => stops() >= heard + 5, { within: 10, every: 0 });
      const landed = game.time;
      await game.until(() => game.server.requests.length > asked, { within: 10, every: 0 });
      seen.push(game.time - landed);
    }
    return seen;
  };
  for (let round = 0; round < 2; round++) game.server.force("losing");
  await startAutoPlay(game, 10);
  const [autoplay] = await gaps(1);
  await game.tap("AutoStop");
  await game.rest();
  await land(game, "free spins");
  await game.untilVisible("WinPopup");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      if (!payload.isFreeSpin) return;
      payload.lineWins = [];
      payload.winAmount = payload.totalWin = payload.grandTotalWin = 0;
    },
  });
  await game.tap("WinPopup/Take");
  await game.until(() => game.server.requests.at(-1)?.payload?.isFreeSpin === true);
  for (const gap of await gaps(2)) near(gap - autoplay, 0.3, 0.04);
});

test("the jackpot counts evenly to its amount over its 2 s", async (t) => {
  const game = await open(t);
  game.server.force("jackpot", { jackpot: "GRAND" });
  await game.tap("Spin");
  await game.untilVisible("WinPopup/text=GRAND", { every: 0 });
  const amounts = [];
  for (let quarter = 1; quarter <= 4; quarter++) {
    await game.step(0.5);
    amounts.push(Number(await glyphs(game, "WinPopup/Amount")));
  }
  // Within a frame's count of each quarter.
  [250, 500, 750].forEach((amount, quarter) => near(amounts[quarter], amount, 1000 / 2 / 60 + 0.01));
  assert.equal(amounts[3], 1000);
  await game.tap("WinPopup/Take");
  await game.rest();
  await game.checkBalance();
});

test("the aeroplane and the parachute stand at the backdrop's edges only in windows wide enough to show them clear of the frame", async (t) => {
  await checkEdgeScenery(await open(t), { aspect: 1.9 });
});

test("the aeroplane shows only in windows where it stands clear of the reels' frame, the plain 16:9 ones too", async (t) => {
  const [{ size, spots }] = sceneryPlaces;
  const windows = [[1280, 720], [1600, 900], [1920, 1080], [1440, 720], LANDSCAPE, [2400, 1080]];
  const pieces = { aeroplane: { size, ...spots[0] } };
  await checkEdgeSpotsClear(await launch(t, "SL_ZUNO"), pieces, windows, { clearOf: ["Board/Frame"], gap: 4 });
});

test("the award's rays end before the window's edges in every shape of window", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.untilVisible("WinPopup");
  await game.step(0.6);
  await checkRaysWithinWindow(game, "WinPopup/Rays");
});

test("each speed button clicks as any other button, and hands on to the next speed", async (t) => {
  const game = await open(t);
  const names = ["NormalSpeed", "TurboSpeed", "QuickSpeed"];
  const shown = async () => {
    for (const name of names) if (await game.visible(name)) return name;
  };
  const presses = [];
  for (let press = 0; press < 3; press++) {
    const from = await shown();
    const mark = game.sounds.length;
    await game.tap(from);
    await game.step(0.2);
    presses.push([
      from,
      await shown(),
      game.sounds
        .slice(mark)
        .map(({ clip }) => clip)
        .join(),
    ]);
  }
  assert.deepEqual(presses, [
    ["NormalSpeed", "TurboSpeed", "click"],
    ["TurboSpeed", "QuickSpeed", "click"],
    ["QuickSpeed", "NormalSpeed", "click"],
  ]);
});

test("the free spins' board plays without the logo, which is back once their total is taken", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.untilVisible("WinPopup");
  assert.equal(await game.visible("Logo"), true);
  await game.tap("WinPopup/Take");
  await game.untilVisible("FreeSpinCount", { within: 5 });
  assert.equal(await game.visible("Logo"), false, "the logo stands over the free spins' board");
  await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 300 });
  assert.equal(await game.visible("Logo"), false);
  await game.step(2.2);
  await game.tap("WinPopup/Take");
  await game.untilTappable("Spin");
  assert.equal(await game.visible("Logo"), true, "the base game is back without its logo");
});

test("a spin starts to the spin sound and the reels' loop, which ends as the last reel lands", async (t) => {
  const game = await open(t);
  const looping = async () => (await game.playing()).some(({ clip, loop }) => clip === "spin-loop" && loop);
  game.server.force("losing");
  const mark = game.sounds.length;
  await game.tap("Spin");
  await game.step(0.3);
  assert.deepEqual(
    game.sounds.slice(mark).map(({ clip }) => clip),
    ["spin", "spin-loop"],
    "the start is heard, then the reels turn to their loop",
  );
  assert.ok(await looping(), "the loop goes on while the reels turn");
  await untilLanded(game);
  await game.frames(1);
  assert.equal(await looping(), false, "the loop outlasts the last reel");
  const stops = game.sounds.slice(mark).filter(({ clip }) => clip === "stop");
  assert.ok(stops.length > 0, "the reels' stops are heard");
  await game.rest();
});

test("effects kept off start no reels' loop, so none is left running to stop", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ "SL_ZUNO.audio_sfx_enabled": 0 }));
  const game = await launch(t, "SL_ZUNO", { dataDir, before: (server) => (server.balance = 100) });
  const mark = game.sounds.length;
  game.server.force("losing");
  await game.tap("Spin");
  await game.step(0.3);
  assert.deepEqual(
    (await game.playing()).filter(({ clip }) => clip === "spin-loop"),
    [],
  );
  await untilLanded(game);
  await game.frames(1);
  assert.deepEqual(
    game.sounds.slice(mark).filter(({ clip }) => clip === "spin-loop"),
    [],
  );
  await game.rest();
});

test("a trip away while the reels turn, to another window or minimized, ends their loop until the next spin", async (t) => {
  const game = await open(t);
  const looping = async () => (await game.playing()).some(({ clip }) => clip === "spin-loop");
  for (const away of [(hidden) => game.focus(!hidden), (hidden) => game.minimize(hidden)]) {
    game.server.force("losing");
    await game.tap("Spin");
    await game.step(0.3);
    assert.ok(await looping());
    await away(true);
    await game.frames(1);
    assert.equal(await looping(), false, "stopped as the game went quiet");
    await away(false);
    await game.frames(1);
    assert.equal(await looping(), false, "not started again on the return");
    await game.rest();
  }
  game.server.force("losing");
  await game.tap("Spin");
  await game.step(0.3);
  assert.ok(await looping(), "the next spin turns to it again");
  await game.rest();
});

test("rounds that start by themselves, in autoplay and in free spins, turn to the reels' loop without the spin sound", async (t) => {
  const game = await open(t);
  const heardOver = async (rounds, start) => {
    const sent = game.server.requests.length;
    const mark = game.sounds.length;
    await start();
    await game.until(() => game.server.requests.length >= sent + rounds, { within: 120 });
    await game.step(0.5);
    return game.sounds.slice(mark).map(({ clip }) => clip);
  };
  for (let round = 0; round < 3; round++) game.server.force("losing");
  const auto = await heardOver(3, () => startAutoPlay(game, 10));
  assert.equal(auto.filter((clip) => clip === "spin").length, 0, `autoplay was heard as ${auto}`);
  assert.ok(auto.filter((clip) => clip === "spin-loop").length >= 3, `autoplay's reels turned to ${auto}`);
  await game.tap("AutoStop");
  await game.rest();

  await land(game, "free spins");
  await game.untilTappable("WinPopup/Take", { within: 20 });
  const free = await heardOver(3, () => game.tap("WinPopup/Take"));
  assert.equal(free.filter((clip) => clip === "spin").length, 0, `free spins were heard as ${free}`);
  assert.ok(free.filter((clip) => clip === "spin-loop").length >= 3, `free spins' reels turned to ${free}`);
});

test("in every upright window the aeroplane and the parachute stand whole, clear of the board, the jackpots and the buttons", async (t) => {
  await checkUprightSceneryClear(await launch(t, "SL_ZUNO"), sceneryPlaces, {
    board: "Board/Frame",
    names: ["the aeroplane", "the parachute"],
  });
});

test("a malformed size from the platform is warned of once its wait is over, and an empty one leaves the size still waiting", async (t) =>
  checkMalformedSizes(await open(t), { empty: "ignored" }));

test("a balance pushed during a spin shows at once, and the spin ends on its answer's balance", async (t) => {
  const game = await launch(t, "SL_ZUNO", { before: (server) => (server.balance = 100) });
  await answerOverPushes(game, { outcome: "losing", fromStake: false });
});

describe("the free spins' way in and out, and the pace after a big win", () => {
  test("a pushed balance leaves the frozen one; the award goes by itself after 3 s; their end brings the base game's music back under their total, and the take closes the board before the win counts", async (t) => {
    const game = await open(t);
    await land(game, "free spins");
    await game.untilVisible("WinPopup");
    const balance = await game.text("Balance");
    // Untouched, the award closes after 3 s and fades for 0.3 s, and the free spins begin.
    near(await game.timeUntil(async () => !(await game.visible("WinPopup"))), 3 + 0.3, 0.1);
    await game.until(() => game.server.requests.at(-1)?.payload?.isFreeSpin === true, { within: 5 });
    game.server.syncBalance(555);
    await game.frames(3);
    assert.equal(await game.text("Balance"), balance);
    await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 300 });
    const music = async () => (await game.playing()).map(({ clip }) => clip).filter((clip) => /music/.test(clip));
    assert.deepEqual(await music(), ["music"]);
    await game.step(2.2);
    const mark = game.sounds.length;
    await game.tap("WinPopup/Take");
    await game.untilTappable("Spin");
    const heard = game.sounds.slice(mark).map(({ clip }) => clip);
    assert.ok(heard.indexOf("close") >= 0 && heard.indexOf("close") < heard.indexOf("count"), heard.join(" "));
    await game.checkBalance();
  });

  test("autoplay's next round comes 0.5 s after a big win's popup has closed by itself; the rules open at their top again", async (t) => {
    const game = await open(t, 10000);
    game.server.force("big win");
    game.server.force("losing");
    await startAutoPlay(game, 10);
    await game.until(async () => (await game.node("WinPopup")).active, { every: 0, within: 20 });
    const sent = game.server.requests.length;
    // It closes itself after 5 s and fades for 0.55 s.
    near(await game.timeUntil(() => game.server.requests.length > sent, { every: 0 }), 5 + 0.55 + 0.5, 0.08);
    await game.tap("AutoStop");
    await game.rest();

    await checkRulesOpenAtTop(game);
  });
});

test("a speed chosen while the reels turn leaves the spin the least time of the speed it started at", async (t) => {
  const game = await open(t);
  game.server.force("losing");
  await game.tap("Spin");
  await game.step(0.3);
  await game.tap("NormalSpeed");
  await game.tap("TurboSpeed");
  assert.equal(await game.visible("QuickSpeed"), true);
  const landed = 0.3 + (await game.timeUntil(async () => !(await game.visible("Stop")), { every: 0 }));
  assert.ok(landed >= 3.5, `landed after ${landed} s`);
  await game.rest();
  await game.checkBalance();
});

test("the answer's matrix goes before its payload's reels, and a cell that is no number is told and fails the round", async (t) => {
  const game = await open(t);
  await land(game, "losing", (payload, answer) => {
    answer.matrix = payload.reels.map((row) => [...row]);
    answer.matrix[0][0] = "3";
    payload.reels[0][0] = "2";
  });
  await game.rest();
  assert.equal((await game.node("Reel0/Row0")).sprite, "symbol/3");
  game.server.force("losing");
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix[1][2] = "x"), times: 1 });
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(
    game.log.filter(({ level }) => level === "error").map(({ text }) => text),
    ["Failed to parse symbol: x", "[SocketIO] Result parse failed: expected a symbol in every cell"],
  );
  game.takeFaults();
});

test("silence brings the reconnection up at the second late pong, 2 / 5, counts on, and drops the link at the fifth", async (t) => {
  const game = await launch(t, "SL_ZUNO", { before: (server) => server.fault("ping", { silence: true }) });
  const shown = async () => {
    for (const popup of ["DisconnectPopup", "ReconnectPopup"])
      if (await game.visible(popup)) return (await game.texts(popup)).join(" ");
    return "";
  };
  const seen = [];
  const start = game.time;
  for (let step = 0; step < 11 * 20; step++) {
    await game.step(0.05);
    const now = await shown();
    if (now !== (seen.at(-1)?.[1] ?? "")) seen.push([Math.round((game.time - start) * 10) / 10, now]);
  }
  assert.deepEqual(seen, [
    [4, "Reconnecting 2 / 5"],
    [6, "Reconnecting 3 / 5"],
    [8, "Reconnecting 4 / 5"],
    [10, "Disconnected Please restart the game. OK"],
  ]);
});

test("the free spins' award goes by itself after 3 s, or at its take, and the first free spin is asked for 0.5 s after", async (t) => {
  for (const takes of [false, true]) {
    const game = await open(t);
    await land(game, "free spins");
    await game.untilVisible("WinPopup", { every: 0 });
    const asked = game.server.requests.length;
    if (takes) {
      await game.step(1);
      await game.tap("WinPopup/Take");
    }
    // It fades out over 0.3 s.
    near(await game.timeUntil(async () => !(await game.visible("WinPopup")), { every: 0 }), takes ? 0.3 : 3.3, 0.05);
    near(await game.timeUntil(() => game.server.requests.length > asked, { every: 0 }), 0.5, 0.05);
  }
});

test("a win of 500 stakes is big, one a cent below it is not", async (t) => {
  const game = await open(t, 1000);
  for (const [win, big] of [
    [499.99, false],
    [500, true],
  ]) {
    await land(game, "winning", (payload) => {
      payload.lineWins = payload.lineWins.slice(0, 1);
      payload.lineWins[0].winInCash = payload.winAmount = payload.totalWin = win;
    });
    const opened = await game
      .until(async () => (await game.node("WinPopup")).active, { within: 3 })
      .then(
        () => true,
        () => false,
      );
    assert.equal(opened, big, String(win));
    await game.rest();
  }
});

test("the server's nudge options pulse whatever the case of their direction; a button without a pulse still nudges", async (t) => {
  const game = await open(t);
  await land(game, "nudge", (payload) => {
    payload.nudgeOptions = [
      { reel: 0, direction: "LOWER" },
      { reel: 2, direction: "Raise" },
    ];
  });
  await game.untilVisible("Nudge3Raise");
  await game.step(0.3);
  assert.deepEqual(await pulsing(game), ["Nudge1Lower", "Nudge3Raise"]);
  await game.tap("Nudge2Lower");
  await game.frames(1);
  assert.deepEqual(game.server.requests.at(-1), {
    type: "BONUS",
    payload: { Event: "nudge", reel: 1, direction: "lower" },
  });
  await game.rest();
});

test("a round whose win is 0 reads its line win, and lines that pay nothing write the round's win as their total", async (t) => {
  const game = await open(t);
  for (const [edit, total] of [
    [(payload) => Object.assign(payload, { winAmount: 0, lineWin: 3.5, totalWin: 9 }), "3.50"],
    [(payload) => Object.assign(payload, { winAmount: 4, totalWin: 4 }) && (payload.lineWins[0].winInCash = 0), "4.00"],
  ]) {
    await land(game, "winning", (payload) => {
      payload.lineWins = payload.lineWins.slice(0, 1);
      payload.lineWins[0].winInCash = 3.5;
      edit(payload);
    });
    await game.untilVisible("Phase1TotalWin", { within: 3 });
    assert.equal(await game.text("Phase1TotalWin/Amount"), total);
    await game.step(2);
    assert.equal(await game.text("WinReadout/Win"), total);
    await game.rest();
  }
});

describe("details of a money bag's cash and the device codes", () => {
  test("a money bag's cash stays out of the balance from the landing until the round is settled", async (t) => {
    const game = await open(t);
    const bag = { triggered: true, result: { pickedIndex: 0, revealed: [], creditsAwarded: 10, winInCash: 5 } };
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.moneyBag = bag), times: 1 });
    game.server.force("losing");
    game.server.force("losing");
    await startAutoPlay(game, 10);
    const shown = [];
    for (let look = 0; look < 400 && game.server.requests.length < 2; look++) {
      const text = await game.text("Balance");
      if (shown.at(-1) !== text) shown.push(text);
      await game.step(1 / 60);
    }
    // The server paid nothing for the bag here: its cash is only taken off until the round is settled.
    assert.deepEqual(shown, ["BALANCE : 99.00", "BALANCE : 94.00"]);
    assert.equal(await game.text("Balance"), "BALANCE : 98.00");
    await game.tap("AutoStop");
    await game.rest();
  });

  test("a device code with IP in it is a phone's, one that says desktop a desktop's, whatever else it holds", async (t) => {
    const game = await open(t);
    await game.resize(1080, 1920);
    await game.step(1);
    for (const [code, mode, rotation] of [
      ["IPAD", "MobilePortrait", 0],
      ["desktop-ip", "DesktopPortrait", -90],
    ]) {
      await game.member("OrientationChange", "DeviceCheck", code);
      await game.step(0.5);
      assert.match(
        game.log.filter(({ text }) => text.startsWith("[OrientationChange] Dimensions")).at(-1).text,
        new RegExp(`Mode: ${mode},`),
        code,
      );
      assert.equal((await game.node("OC/Stage")).rotation, rotation, code);
      assert.equal(await game.visible("PortraitPanel"), mode === "MobilePortrait", code);
    }
  });
});

test("an offered nudge's button pulses to 1.5 and back, 0.3 s each way; a board with no move pulses none, and says so", async (t) => {
  const game = await open(t);
  game.server.force("nudge");
  await game.tap("Spin");
  await game.untilVisible("Nudge3Raise", { every: 0, within: 20 });
  const shown = game.time;
  for (const [at, scale] of [
    [0.3, 1.5],
    [0.6, 1],
  ]) {
    await game.step(at - (game.time - shown));
    near((await game.node("Nudge3Raise")).scale.x, scale, 0.02);
  }
  await game.tap("Nudge3Raise");
  await game.rest();

  // The third reel's symbol below the line is no longer the 3 that would line it up.
  game.server.force("nudge without options");
  const noMove = (answer) => [answer.matrix, answer.payload.reels].forEach((rows) => rows && (rows[2][2] = "9"));
  game.server.fault("SPIN", { edit: noMove, times: 1 });
  await game.tap("Spin");
  await game.untilVisible("Nudge3Raise", { every: 0, within: 20 });
  await game.step(0.3);
  assert.deepEqual(await pulsing(game), []);
  assert.ok(
    game.log.some(
      ({ text }) => text === "[NudgeController] ZUNO: No valid nudge move found; falling back to enabling all 6.",
    ),
  );
  await game.tap("Nudge1Raise");
  await game.rest();
});

test("the game opens to the board's closing sound and the main music", async (t) => {
  const game = await open(t);
  await game.rest();
  const clips = game.sounds.map(({ clip }) => clip);
  assert.ok(clips.includes("close"), clips.join(" "));
  assert.ok(clips.includes("music"), clips.join(" "));
});

test("a nudge's offer, its press and its slide each have their sound", async (t) => {
  const game = await open(t);
  game.server.force("nudge");
  await game.tap("Spin");
  await game.untilVisible("Nudge3Raise");
  const since = (mark) => game.sounds.slice(mark).map(({ clip }) => clip);
  const offered = game.sounds.length;
  await game.frames(2);
  assert.ok(
    game.sounds.slice(0, offered).some(({ clip }) => clip === "open"),
    "the offer",
  );
  await game.tap("Nudge3Raise");
  await game.frames(1);
  assert.ok(since(offered).includes("click"), "the press");
  await game.rest();
  assert.ok(since(offered).includes("whoosh"), "the slide");
});

test("details: a big win counts on an out-quad ease over its 2.5 s, and its card breathes to 1.04 and back, a second each way", async (t) => {
  const game = await open(t);
  let win;
  game.server.force("big win");
  game.server.fault("SPIN", { edit: ({ payload }) => (win = payload.winAmount ?? payload.totalWin), times: 1 });
  await game.tap("Spin");
  await untilLanded(game);
  await game.until(async () => (await game.node("WinPopup")).active, { every: 0 });
  const opened = game.time - 1 / 60;
  const at = (seconds) => game.step(opened + seconds - game.time);
  // The breath eases in and out on a sine.
  await at(0.6 + 0.25);
  near((await game.node("WinPopup/Card")).scale.x, 1 + (0.04 * (1 - Math.cos(Math.PI / 4))) / 2, 0.0015);
  await at(1.25);
  const amount = Number((await glyphs(game, "WinPopup/Amount")).replaceAll(",", ""));
  near(amount / win, 0.75, 0.03);
  // Opened in 0.6 s, then a second up to 1.04 and a second back.
  await at(0.6 + 1);
  near((await game.node("WinPopup/Card")).scale.x, 1.04, 0.005);
  await at(0.6 + 2);
  near((await game.node("WinPopup/Card")).scale.x, 1, 0.005);
  await game.rest();
});

test("details: the first phase is logged with the cells its lines share counted once", async (t) => {
  const game = await open(t);
  await land(game, "winning", (payload) => {
    const [first] = payload.lineWins;
    const other = { ...first, lineIndex: 1, positions: [...first.positions.slice(0, 2), { row: 1, col: 3 }] };
    payload.lineWins = [first, other];
  });
  await game.rest();
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[PlayTwoPhaseWinLines]")).map(({ level, text }) => [level, text]),
    [["info", "[PlayTwoPhaseWinLines] Phase 1: Showing all 4 winning icons at once for 2 win lines"]],
  );
});

test("details: a symbol id past the eleven pictures lands as symbol 0, warned of with their count", async (t) => {
  const game = await open(t);
  await land(game, "losing", (payload, answer) => ((answer.matrix ?? payload.reels)[1][0] = "20"));
  await game.rest();
  assert.equal((await game.node("Reel0/Row1")).sprite, "symbol/0");
  assert.ok(
    game.log.some(
      ({ level, text }) =>
        level === "warning" && text === "[SlotView] Invalid symbolId 20, using default sprite 0. Total sprites: 11",
    ),
  );
  game.takeFaults();
});

test("details: a winning cell past the pictures is warned of as a picture and shown with its line, with no error", async (t) => {
  const game = await open(t);
  let cell;
  await land(game, "winning", (payload, answer) => {
    cell = payload.lineWins[0].positions[0];
    (answer.matrix ?? payload.reels)[cell.row][cell.col] = "20";
  });
  await game.untilVisible("Phase1TotalWin");
  await game.step(3);
  const told = game.log.filter(({ text }) => /Invalid symbolId|AnimateWinSymbol/.test(text));
  assert.ok(told.length > 0, "the picture is not warned of");
  assert.ok(
    told.every(({ level, text }) => level === "warning" && text.startsWith("[SlotView] Invalid symbolId 20,")),
    JSON.stringify(told),
  );
  assert.deepEqual(
    game.log.filter(({ level }) => level === "error"),
    [],
  );
  assert.equal((await game.node(`Reel${cell.col}/Row${cell.row}`)).sprite, "symbol/0");
  game.takeFaults();
});

test("details: the music plays at half on a first visit", async (t) => {
  const game = await open(t);
  await game.step(1);
  const music = (await game.playing()).filter(({ clip }) => clip === "music");
  assert.deepEqual(
    music.map(({ volume, loop }) => [volume, loop]),
    [[0.5, true]],
  );
});

test("details: the free spins' award, taken, fades away over 0.3 s, easing in, at its size", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.untilTappable("WinPopup/Take", { within: 10 });
  await game.step(0.5);
  await game.tap("WinPopup/Take");
  const taken = game.time;
  const alphaAt = async (seconds) => {
    await game.step(taken + seconds - game.time);
    assert.equal((await game.node("WinPopup/Card")).scale.x, 1);
    return (await game.node("WinPopup")).alpha;
  };
  near(await alphaAt(0.15), 0.75, 0.02);
  near(await alphaAt(0.25), 1 - (0.25 / 0.3) ** 2, 0.03);
  await game.untilHidden("WinPopup", { within: 0.1 });
});

test("details: a sign-in elsewhere is logged and warned of in the game's words, and its button leaves", async (t) => {
  await anotherDeviceWarned(await open(t), {
    text: "Warning Your account has been logged in from another device. This session will be closed. Exit Game",
    line: "[SocketIO] Another device login",
  });
});

test("the full-screen indicator shows the window's own state at the start and after each frame, over the platform's word", async (t) => {
  for (const fullscreen of [false, true]) {
    const game = await launch(t, "SL_ZUNO", {
      before: (server) => (server.balance = 100),
      ...(fullscreen ? { args: ["--fullscreen"] } : {}),
    });
    await checkFullscreenAtStart(game, fullscreen, { followsWindow: true });
    await game.close();
  }
});

test("details: a bet step writes an open card's pays at the new bet, and gives it a fresh 1.5 s", async (t) => {
  const game = await open(t);
  await land(game, "losing", (payload, answer) => (answer.matrix[0][0] = payload.reels[0][0] = "3"));
  await game.rest();
  await game.tap("Reel0/Row0");
  const pays = await game.text("SymbolInfoCard");
  await game.step(1);
  await game.tap("BetPlus");
  await game.frames(1);
  assert.notEqual(await game.text("SymbolInfoCard"), pays);
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard")), { every: 0 }), 1.5, 0.05);
});

test("a nudge offered in auto play waits for the player's tap, however long", async (t) => {
  const game = await open(t);
  game.server.force("nudge");
  await startAutoPlay(game, 10);
  await game.untilVisible("Nudge3Raise", { within: 30 });
  const asked = game.server.requests.length;
  await game.step(6);
  assert.equal(await game.tappable("Nudge3Raise"), true);
  assert.equal(game.server.requests.length, asked, "no nudge and no spin goes out by itself");
  await game.tap("Nudge3Raise");
  await game.step(3);
  assert.ok(game.log.some(({ text }) => text.startsWith("[ZUNO Nudge] reel=2 dir=raise")));
});

test("a trigger that won nothing plays its scatters' frames unboxed for 2 s; a retrigger highlights nothing", async (t) => {
  const game = await open(t);
  await land(game, "free spins", (payload) => ([payload.waysWins, payload.lineWins] = [[], []]));
  await game.until(() => game.sounds.some(({ clip }) => clip === "bonus"), { within: 5 });
  await game.step(1);
  assert.equal((await game.nodes("WinBox")).length, 0, "the trigger's scatters are boxed");
  assert.ok((await game.nodes("WinAnimation")).length >= 3, "the scatters play their frames");
  await game.untilVisible("WinPopup");
  game.server.force("retrigger");
  await game.tap("WinPopup/Take");
  let boxed = 0;
  await game.until(
    async () => {
      boxed = Math.max(boxed, (await game.nodes("WinBox")).length);
      return game.visible("WinPopup/text=EXTRA FREE SPINS");
    },
    { within: 60, every: 0.1 },
  );
  assert.equal(boxed, 0, "the retrigger boxed its scatters");
});

test("details: free spins end on the answer that says so, or on none left, with the round's own total when their total is 0", async (t) => {
  const game = await open(t, 1000);
  for (const [what, remaining, change, total] of [
    ["round over with spins left", 5, (payload) => (payload.isRoundOver = true), null],
    [
      "none left, round not over",
      5,
      (payload) => ((payload.isRoundOver = false), (payload.freeSpinsRemaining = 0)),
      null,
    ],
    ["the round's total", 1, (payload) => ((payload.totalFreeSpinsWin = 0), (payload.totalRoundWin = 12.5)), "12.50"],
  ]) {
    const lift = game.server.fault("SPIN", {
      edit: ({ payload }) => {
        if (!payload.isFreeSpin) return;
        payload.lineWins = [];
        payload.winAmount = payload.totalWin = 0;
        change(payload);
      },
    });
    await land(game, "free spins");
    await game.untilVisible("WinPopup");
    game.server.session.state.free.remaining = remaining;
    const sent = game.server.requests.length;
    await game.tap("WinPopup/Take");
    await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 60 });
    assert.equal(game.server.requests.length - sent, 1, `${what}: one free spin`);
    await game.step(2.2);
    if (total) assert.equal(await glyphs(game, "WinPopup/Amount"), total, what);
    lift();
    await game.tap("WinPopup/Take");
    await game.untilTappable("Spin");
    game.server.session.state.free = null;
  }
});

test("details: a free spin's big win opens its popup, the last one's too; a jackpot goes before a retrigger", async (t) => {
  const game = await open(t, 1000);
  const line = {
    lineIndex: 0,
    symbolId: 3,
    payout: 600,
    winInCash: 600,
    positions: [0, 1, 2].map((col) => ({ row: 1, col })),
  };
  for (const remaining of [3, 1]) {
    await land(game, "free spins");
    await game.untilVisible("WinPopup");
    game.server.session.state.free.remaining = remaining;
    game.server.fault("SPIN", {
      edit: ({ payload }) => ((payload.lineWins = [line]), (payload.winAmount = payload.totalWin = 600)),
      times: 1,
    });
    await game.tap("WinPopup/Take");
    await game.until(() => game.visible("WinPopup/text=BIG WIN"), { within: 60 });
    await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 120 });
    await game.step(2.2);
    await game.tap("WinPopup/Take");
    await game.untilTappable("Spin");
  }
  await land(game, "free spins");
  await game.untilVisible("WinPopup");
  game.server.force("retrigger");
  game.server.fault("SPIN", {
    edit: ({ payload }) => (payload.jackpot = { triggered: true, tier: "MINOR", amount: 20 }),
    times: 1,
  });
  await game.tap("WinPopup/Take");
  await game.until(() => game.visible("WinPopup/text=JACKPOT WIN"), { within: 60 });
  await game.step(2.5);
  assert.equal(await game.visible("WinPopup/text=EXTRA FREE SPINS"), false, "the retrigger waits for the jackpot");
  await game.tap("WinPopup/Take");
  await game.until(() => game.visible("WinPopup/text=EXTRA FREE SPINS"), { within: 10 });
});

test("a spin whose link drops stops its reels and their loop at once, in the base game and in free spins", async (t) => {
  for (const free of [false, true]) {
    const game = await open(t);
    if (free) {
      await land(game, "free spins");
      await game.untilVisible("WinPopup");
      await game.tap("WinPopup/Take");
      await game.until(() => game.server.requests.at(-1)?.payload?.isFreeSpin === true);
    }
    game.server.fault("SPIN", { drop: true });
    const sent = game.server.requests.length;
    if (!free) await game.tap("Spin");
    await game.until(() => game.server.requests.length > sent, { within: 20 });
    await game.untilVisible("DisconnectPopup/text=Please restart the game.", { within: 20 });
    await game.frames(2);
    const looping = (await game.playing()).some(({ clip }) => clip === "spin-loop");
    assert.equal(looping, false, "the reels' loop is heard no more");
    const strips = () =>
      Promise.all([0, 1, 2, 3, 4].map(async (reel) => (await game.node(`Reel${reel}/Strip`)).position[1]));
    const still = await strips();
    await game.step(0.5);
    assert.deepEqual(await strips(), still, "the reels stand still");
    assert.equal(game.server.requests.length, sent + 1, "nothing is asked again");
    await game.close();
  }
});

test("the cells of all lines play three times while the player watches, and once in autoplay", async (t) => {
  const game = await open(t);
  let cells = [];
  const oneLine = (payload) => {
    payload.lineWins = payload.lineWins.slice(0, 1);
    payload.lineWins[0].winInCash = payload.winAmount = payload.totalWin = 1.5;
    cells = payload.lineWins[0].positions.map(({ row, col }) => `WinAnimations/Cell${row * 5 + col}/WinAnimation`);
  };
  const played = async (cell) => {
    await game.untilVisible(cell, { every: 0, within: 30 });
    return game.timeUntil(async () => !(await game.visible(cell)), { every: 0, within: 10 });
  };
  // A second line's own cell plays only in the first phase, over every line's cells.
  await land(game, "winning", (payload) => {
    oneLine(payload);
    const [line] = payload.lineWins;
    line.positions = line.positions.filter(({ row, col }) => row !== 1 || col !== 0);
    payload.lineWins.push({ ...line, lineIndex: line.lineIndex + 1, winInCash: 0.5, positions: [{ row: 1, col: 0 }] });
    payload.winAmount = payload.totalWin = 2;
  });
  const thrice = await played("WinAnimations/Cell5/WinAnimation");

  game.server.force("winning");
  game.server.fault("SPIN", { edit: (answer) => oneLine(answer.payload), times: 1 });
  await startAutoPlay(game, 10);
  const once = await played(cells[0]);
  assert.ok(once > 0.5, `one pass lasts ${once} s`);
  near(thrice, 3 * once, 0.15);
  await game.tap("AutoStop");
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_ZUNO");
  await checkPagesOfDesignHeight(game);
});

test("details: the rules write each pay as the init gives it to three places, from five reels down to two", async (t) => {
  const game = await open(t);
  const init = initWith({});
  init.uiData.paylines.symbols[0].payout = [2.5, 0.1236, 1000, 7];
  game.server.push("game:init", init);
  await game.frames(3);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RuleSymbol0/Pays"), "5   7\n4   1000\n3   0.124\n2   2.5");
});

test("details: the pools show as the server writes them, with a dollar sign before any that lacks one", async (t) => {
  const game = await open(t);
  const values = { grandJackpot: "$12.5", majorJackpot: "1234.5", minorJackpot: "0", miniJackpot: "7.125" };
  game.server.push("jackpot:sync", { values });
  await game.frames(2);
  assert.deepEqual(await game.texts("Jackpots/Value"), ["$12.5", "$1234.5", "$0", "$7.125"]);
});

test("details: the award opens by a fade alone; the total counts in ungrouped digits, never goes by itself, and its take pops it to 1.07 before it shrinks away", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.until(async () => (await game.node("WinPopup")).active, { every: 0 });
  assert.equal((await game.node("WinPopup/Card")).scale.x, 1, "the award's card is at its size from the start");
  assert.ok((await game.node("WinPopup")).alpha < 0.2);
  game.server.session.state.free.remaining = 1;
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.totalFreeSpinsWin = 1234.5), times: 1 });
  await game.untilTappable("WinPopup/Take");
  await game.tap("WinPopup/Take");
  await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 60 });
  await game.step(2.2);
  const { text } = await game.node("WinPopup/Amount");
  assert.equal(await glyphs(game, "WinPopup/Amount"), "1234.50");
  assert.ok(!text.includes("<sprite=11>"), text);
  await game.step(30);
  assert.equal(await game.visible("WinPopup/text=CONGRATULATIONS"), true, "the total waits for its take");
  await game.tap("WinPopup/Take");
  const taken = game.time;
  await game.step(0.2);
  near((await game.node("WinPopup/Card")).scale.x, 1.07, 0.02);
  const left = 0.55 - (game.time - taken);
  near(await game.timeUntil(async () => !(await game.visible("WinPopup")), { every: 1 / 60 }), left, 0.05);
});

test("leaving while the quit popup still grows ends its growth with the game, cleanly", async (t) => {
  const game = await launch(t, "SL_ZUNO", { road: "lobby" });
  await game.back();
  await game.step(0.1);
  const { scale } = await game.node("QuitPopup");
  assert.ok(Math.abs(scale.x - 1) > 0.001, `the popup still grows: ${scale.x}`);
  await game.tap("QuitPopup/Yes");
  await game.until(async () => !(await game.isInGame()), { every: 0 });
  await game.step(1);
  await game.road.back(game);
});

test("details: focus back while minimized leaves the game silent until it is restored, and a restore without focus too", async (t) => {
  const game = await open(t);
  await game.step(0.5);
  const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  const heard = [];
  for (const report of [
    () => game.focus(false),
    () => game.minimize(true),
    () => game.focus(true),
    () => game.minimize(false),
    () => game.focus(false),
    () => game.minimize(true),
    () => game.minimize(false),
    () => game.focus(true),
  ]) {
    await report();
    await game.step(0.5);
    heard.push(await music());
  }
  assert.deepEqual(heard, [false, false, false, true, false, false, false, true]);
});

test("details: a balance in the thousands reads with two decimals and no grouping", async (t) => {
  const game = await open(t, 12345.5);
  await game.untilTappable("Spin");
  assert.equal(await game.text("Balance"), "BALANCE : 12345.50");
});

test("details: a trip away while a big win counts ends its count's loop, and the return does not start it again", async (t) => {
  const game = await open(t);
  const loops = async () =>
    (await game.playing()).filter(({ loop, clip }) => loop && !clip.endsWith("music")).map(({ clip }) => clip);
  game.server.force("big win");
  await game.tap("Spin");
  await untilLanded(game);
  await game.until(async () => (await game.node("WinPopup")).active, { every: 0 });
  await game.step(1);
  const counting = await loops();
  assert.ok(counting.length > 0, "the count runs to its loop");
  await game.minimize(true);
  await game.frames(1);
  assert.deepEqual(await loops(), []);
  await game.minimize(false);
  await game.frames(1);
  assert.deepEqual(await loops(), []);
  await game.rest();
  await game.checkBalance();
});

test("details: an answer without the player's balance ends the round on the balance before it plus its win", async (t) => {
  const game = await open(t);
  let expected;
  game.server.force("winning");
  game.server.fault("SPIN", {
    edit: (answer) => {
      expected = Number(answer.player.balance.toFixed(2));
      delete answer.player.balance;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.rest();
  assert.equal(await game.text("Balance"), `BALANCE : ${expected.toFixed(2)}`);
});

test("the free spins' pill names them and writes the count left in the game's digits", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.untilVisible("FreeSpinBanner", { within: 30 });
  assert.equal(await game.text("FreeSpinBanner/Caption"), "FREE SPINS LEFT");
  const count = await game.node("FreeSpinBanner/FreeSpinCount");
  assert.match(count.markup, /^(<sprite=\d+>)+$/);
  const digits = [...(await game.text("FreeSpinBanner/FreeSpinCount"))];
  assert.equal(count.markup, digits.map((digit) => `<sprite=${digit}>`).join(""));
  await game.screenshot("/tmp/s20/zuno-pill.png");
  await game.rest({ within: 200 });
});

test("details: a spin turns at least 2 s at turbo and 0.8 s at quick spin; a stop lands it 0.5 s after it is pressed", async (t) => {
  const game = await open(t);
  const landing = async (act) => {
    game.server.force("losing");
    await game.tap("Spin");
    const started = game.time;
    await act?.();
    await game.timeUntil(async () => !(await game.visible("Stop")), { every: 0 });
    const landed = game.time - started;
    await game.rest();
    return landed;
  };
  const normal = await landing();
  const stopped = await landing(async () => {
    await game.step(1);
    await game.tap("Stop");
  });
  await game.tap("NormalSpeed");
  const turbo = await landing();
  await game.tap("TurboSpeed");
  const quick = await landing();
  // Each is its least time and the landing of its speed: 0.98 s, together in 0.2 s, or the quick stop's 0.5 s.
  const seen = JSON.stringify({ normal, turbo, quick, stopped });
  assert.ok(normal >= 3.5 + 0.9 && normal < 3.5 + 1.1, seen);
  assert.ok(turbo >= 2 + 0.15 && turbo < 2 + 0.3, seen);
  assert.ok(quick >= 0.8 + 0.4 && quick < 0.8 + 0.6, seen);
  // The stop waits 0.5 s, and the quick stop lands.
  assert.ok(stopped >= 1 + 0.5 + 0.4 && stopped < 1 + 0.5 + 0.6, seen);
  await game.checkBalance();
});

test("details: a win whose answer lists no lines, or lines without cells, shows nothing and the round goes on", async (t) => {
  for (const lines of [[], [{ lineIndex: 0, symbolId: 1, winInCash: 1, positions: [] }]]) {
    const game = await open(t);
    game.sounds.length = 0;
    await land(game, "winning", (payload) => (payload.lineWins = lines));
    await game.rest({ within: 10 });
    assert.equal(await game.visible("Phase1TotalWin"), false, `${lines.length} lines`);
    assert.deepEqual(await game.nodes("WinBox"), []);
    assert.ok(await game.tappable("Spin"));
    await game.checkBalance();
  }
});

test("details: the free spins' pill stays under their total and goes at its take, which sounds as a take and gives back the bets and the menu", async (t) => {
  const game = await open(t);
  await land(game, "free spins");
  await game.untilVisible("WinPopup");
  await game.tap("WinPopup/Take");
  await game.until(() => game.visible("WinPopup/text=CONGRATULATIONS"), { within: 300 });
  assert.equal(await game.visible("FreeSpinBanner"), true, "the pill stands under the total");
  await game.step(2.1);
  game.sounds.length = 0;
  await game.tap("WinPopup/Take");
  await game.frames(1);
  assert.ok(
    game.sounds.some(({ clip }) => clip === "take"),
    game.sounds.map(({ clip }) => clip).join(" "),
  );
  await game.untilVisible("Cover");
  assert.equal(await game.visible("FreeSpinBanner"), false);
  await game.untilTappable("Spin");
  assert.equal(await game.tappable("BetPlus"), true);
  assert.equal(await game.tappable("SettingsOpen"), true);
});

test("details: a phone's upright layout writes the pay and the win with their words", async (t) => {
  const game = await open(t);
  await game.member("OrientationChange", "DiviceCheck", "MB");
  await game.resize(1080, 1920);
  await game.step(0.5);
  assert.equal(await game.text("PortraitPanel/Stake/Bet"), "TOTAL PAY : 1.00");
  const { winAmount } = await land(game, "winning");
  await game.rest();
  assert.equal(await game.text("PortraitPanel/Win"), `WIN ${winAmount.toFixed(2)}`);
});

test("details: while the reels turn the menu stays usable and the bets do not; a stop within 1 s of the last is passed over", async (t) => {
  const game = await open(t);
  game.server.force("losing");
  await game.tap("Spin");
  await game.step(0.2);
  assert.deepEqual(
    [await game.tappable("SettingsOpen"), await game.tappable("BetPlus"), await game.tappable("Stop")],
    [true, false, true],
  );
  await game.tap("Stop");
  await game.until(() => game.tappable("Spin"), { every: 0 });
  game.server.force("losing");
  await game.tap("Spin");
  await game.step(0.05);
  await game.tap("Stop");
  // Unstopped, the reels land as they would have, not 0.5 s after the press.
  near(await game.timeUntil(async () => !(await game.visible("Stop")), { every: 0.02 }), 0.93, 0.15);
  await game.rest();
});

test("details: in autoplay a trigger's 2 s keep autoplay's stop in the spin place, unusable, until the award takes over", async (t) => {
  const game = await open(t);
  game.server.force("free spins");
  const from = game.sounds.length;
  await startAutoPlay(game, 10);
  await game.until(() => game.sounds.slice(from).some(({ clip }) => clip === "bonus"), { within: 10, every: 0 });
  const shown = new Set();
  for (const start = game.time; game.time - start < 1.9; await game.frames(1))
    shown.add(
      `${await game.visible("AutoStop")}:${(await game.node("AutoStop")).interactable}:${await game.visible("Spin")}`,
    );
  assert.deepEqual([...shown], ["true:false:false"], "autoplay's stop shown, unusable, and no spin button");
  await game.untilVisible("WinPopup", { within: 2 });
  assert.equal(await game.visible("AutoStop"), false, "the run is over with the award");
});
