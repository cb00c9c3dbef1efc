import {
  checkFullscreenReportsLogged,
  checkHandOffAndSpinLog,
  checkPagesOfDesignHeight,
  checkSoundPanelClosesThrough,
  checkSpinHold,
  checkUprightSceneryClear,
  renewedLinkLine,
  startAutoPlay,
} from "../../../kit/slot_client/player.mjs";
import { readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { describe } from "node:test";
import { inflateSync } from "node:zlib";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT } from "../../../tests/support/Client.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import {
  answerOverPushes,
  autoPlayStopFromLanding,
  goesOnAfterARefusedFreeSpin,
  pingsCountedToTheFifth,
} from "../../../kit/slot_client/scenarios.mjs";
import { checkEdgeScenery, checkEdgeSpotsClear } from "../../../kit/widgets/testing.mjs";
import { sceneryPlaces } from "./art.mjs";
import { reconnectOpensOnce } from "../../../kit/popups/scenarios.mjs";

const near = (actual, expected, slack = 0.05) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const stops = (game) => game.sounds.filter((sound) => sound.clip === "stop").map((sound) => sound.time);
const gaps = (times) => times.slice(1).map((time, index) => time - times[index]);
const shownWin = async (game) => Number(await game.text("WinReadout/Win"));
const TOTAL = "TotalWinPopup";

/** With 100 in the purse and a bet of 0.05 on 20 lines: a stake of 1. */
async function open(t) {
  const game = await launch(t, "SL_RG", { before: (server) => (server.balance = 100) });
  await game.tapThrough("BetPlus", "BetPlus");
  return game;
}

/** Taps spin with that outcome, its answer changed, and gives the payload that was sent. */
async function spin(game, outcome, change = () => {}) {
  let sent;
  game.server.force(outcome);
  game.server.fault("SPIN", { edit: (answer) => change((sent = answer.payload), answer), times: 1 });
  await game.tap("Spin");
  await game.until(async () => sent !== undefined);
  return sent;
}

/** The colours of a node's box on the screen as the game draws it now, row by row. */
async function pixelsOf(game, selector) {
  const file = path.join(tmpdir(), `sl-rg-${process.pid}.png`);
  await game.screenshot(file);
  const png = readFileSync(file);
  const width = png.readUInt32BE(16);
  const chunks = [];
  for (let at = 8; at < png.length; at += 12 + png.readUInt32BE(at))
    if (png.toString("latin1", at + 4, at + 8) === "IDAT")
      chunks.push(png.subarray(at + 8, at + 8 + png.readUInt32BE(at)));
  // Eight-bit RGBA rows, each behind the byte that names its filter.
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * 4;
  const rows = [];
  for (let at = 0; at < raw.length; at += stride + 1) {
    const row = Buffer.from(raw.subarray(at + 1, at + 1 + stride));
    const above = rows.at(-1);
    for (let i = 0; i < stride; i++) {
      const a = i >= 4 ? row[i - 4] : 0;
      const b = above ? above[i] : 0;
      const c = i >= 4 && above ? above[i - 4] : 0;
      const guess = a + b - c;
      const [da, db, dc] = [a, b, c].map((value) => Math.abs(guess - value));
      const paeth = da <= db && da <= dc ? a : db <= dc ? b : c;
      row[i] += [0, a, b, (a + b) >> 1, paeth][raw[at]];
    }
    rows.push(row);
  }
  const { box } = await game.node(selector);
  const colours = [];
  for (let y = Math.ceil(box.y); y < box.y + box.height; y++)
    for (let x = Math.ceil(box.x); x < box.x + box.width; x++) colours.push(rows[y].readUInt32BE(x * 4));
  return colours;
}

test("the inferno table keeps its count and payout apart, and the top bet's payouts at full size, in every window", async (t) => {
  const game = await open(t);
  for (let step = 0; step < 4; step++) await game.tap("BetPlus");
  const row = (index, part) => `JackpotBoard/Row${index}/${part}`;
  /** How many pixel rows of the payout's box the gold figures cover. */
  const inkHeight = async (index) => {
    const width = Math.floor((await game.node(row(index, "Payout"))).box.width);
    const colours = await pixelsOf(game, row(index, "Payout"));
    const lines = [];
    for (let at = 0; at < colours.length; at += width) lines.push(colours.slice(at, at + width));
    const gold = (rgba) => rgba >>> 24 > 190 && ((rgba >>> 16) & 255) > 130;
    return lines.filter((line) => line.some(gold)).length;
  };
  for (const size of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(...size);
    await game.step(1);
    assert.deepEqual([await game.text(row(0, "Payout")), await game.text(row(7, "Payout"))], ["20000.00", "200.00"]);
    const [count, payout, whole] = [
      await game.node(row(0, "Count")),
      await game.node(row(0, "Payout")),
      await game.node("JackpotBoard/Row0"),
    ];
    const gap = payout.box.x - (count.box.x + count.box.width);
    assert.ok(gap >= whole.box.width * 0.04, `${size}: ${gap} px between the count and the payout`);
    assert.ok(payout.box.x + payout.box.width <= whole.box.x + whole.box.width, `${size}: the payout leaves its row`);
    const [top, bottom] = [await inkHeight(0), await inkHeight(7)];
    assert.ok(top >= bottom - 1, `${size}: the top payout stands ${top} px tall, the bottom one ${bottom} px`);
  }
});

test("a spin stakes lines times bet and lands reel by reel; a quick stop hurries the landing", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("Bet"), "TOTAL PAY 1");
  await spin(game, "loss");
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 2, isFreeSpin: false } });
  assert.equal(await game.shownBalance(), 99);
  await game.rest();
  for (const gap of gaps(stops(game))) near(gap, 0.12, 0.02);

  game.sounds.length = 0;
  await game.tapThrough("NormalSpeed", "TurboSpeed");
  await spin(game, "loss");
  const started = game.time;
  await game.rest();
  for (const gap of gaps(stops(game))) near(gap, 0.06, 0.02);
  // The least spin of the quick speed, the stagger of four reels and the last one's settling.
  near(game.time - started, 0.8 + 0.24 + 0.2, 0.25);
  await game.checkBalance();
});

test("details: the speed button shows the speed and each press clicks on to the next, round from quick to normal", async (t) => {
  const game = await open(t);
  const shown = async () => {
    const visible = [];
    for (const name of ["NormalSpeed", "TurboSpeed", "QuickSpeed"]) if (await game.visible(name)) visible.push(name);
    return visible;
  };
  const seen = [await shown()];
  const heard = [];
  for (let press = 0; press < 3; press++) {
    const from = game.sounds.length;
    await game.tap(seen.at(-1)[0]);
    await game.frames(2);
    heard.push(game.sounds.slice(from).map(({ clip }) => clip));
    seen.push(await shown());
  }
  assert.deepEqual(seen, [["NormalSpeed"], ["TurboSpeed"], ["QuickSpeed"], ["NormalSpeed"]]);
  assert.deepEqual(heard, [["click"], ["click"], ["click"]]);
});

test("a result with a symbol that the reels cannot draw stops the game's play", async (t) => {
  const game = await open(t);
  await spin(game, "unsupported symbol");
  await game.untilVisible("ErrorPopup");
  assert.equal(
    await game.text("ErrorPopup"),
    "Server Error The spin result contains an unsupported symbol. Please exit and reopen the game. Exit Game",
  );
  await game.step(3);
  assert.equal(await game.tappable("Spin"), false);
  assert.equal(game.server.requests.length, 1);
  await game.checkBalance();
});

test("a refused or unreadable spin ends its round, the next may be played, and it shows the server's balance", async (t) => {
  const game = await open(t);
  for (const fault of [{ refuse: "No." }, { malformed: true }]) {
    const before = await game.shownBalance();
    game.server.fault("SPIN", { ...fault, times: 1 });
    await startAutoPlay(game, 10);
    const whileOut = await game.shownBalance();
    // The server may have played a spin whose answer could not be read: the player is told, and its stake stays off
    // until the server says.
    if (fault.malformed) {
      await game.untilVisible("ErrorPopup");
      assert.match(await game.text("ErrorPopup"), /The outcome of the spin could not be read\./);
      await game.tap("ErrorPopup/Ok");
    }
    await game.untilTappable("Spin");
    assert.equal(await game.visible("AutoStop"), false);
    // The last balance that the server gave; an answer that cannot be read gives none.
    assert.equal(await game.shownBalance(), fault.malformed ? whileOut : before);
    await game.play("loss");
    await game.checkBalance();
  }
});

test("the rules give symbols 1 to 8 at the bet, and the cherry again in multiples", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RuleSymbol0/Pays"), "5   3\n4   0.75\n3   0.2");
  assert.equal(await game.text("RuleSymbol7/Pays"), "5   0.4\n4   0.1\n3   0.025");
  assert.equal(await game.text("RuleSymbol8/Pays"), "5     8\n4     2\n3     0.5");
  const rules = await game.texts("RulesPanel");
  assert.equal(rules.filter((text) => text === "PAYTABLE").length, 1, "the page is named once");
  await game.tap("RulesPanel/Back");
  await game.tapThrough("BetPlus");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RuleSymbol0/Pays"), "5   6\n4   1.5\n3   0.4");
});

test("each win box takes one of the three box pictures at random", async (t) => {
  const game = await open(t);
  const seen = new Set();
  for (let round = 0; round < 3 && seen.size < 3; round++) {
    await spin(game, "lines");
    await game.untilVisible("Phase1TotalWin");
    for (const { sprite } of await game.nodes("WinBox")) seen.add(sprite);
    await game.rest();
  }
  assert.deepEqual([...seen].sort(), ["win-box", "win-box-ember", "win-box-ice"]);
});

test("lines show together while the win counts up, then one by one with the line popup", async (t) => {
  const game = await open(t);
  const payload = await spin(game, "lines", (payload) => {
    payload.lineWins = payload.lineWins.slice(0, 2);
    [payload.lineWins[0].payout, payload.lineWins[1].payout] = [10, 2.5];
    payload.winAmount = payload.linesWinAmount = 12.5;
  });
  await game.untilVisible("Phase1TotalWin");
  // Read through the digit sheet "0123456789.": the pictures 1, 2, 10 and 5.
  assert.equal(await game.text("Phase1TotalWin/Amount"), "12.5");
  const boxes = new Set(payload.lineWins.flatMap((win) => win.positions.map(({ position: [r, c] }) => r * 5 + c)));
  assert.equal((await game.nodes("WinBox")).length, boxes.size);
  await game.step(0.6);
  const halfway = await shownWin(game);
  assert.ok(halfway > 3 && halfway < 10, `the win shows ${halfway} half-way`);
  await game.untilHidden("Phase1TotalWin");
  assert.equal(await shownWin(game), payload.winAmount);

  for (const line of [...payload.lineWins, payload.lineWins[0]]) {
    await game.untilVisible("LineWinPopup");
    await game.step(0.3);
    assert.equal(await game.text("LineWinPopup/Number"), String(line.lineIndex + 1));
    const rightmost = line.positions.reduce((best, entry) => (entry.position[1] > best.position[1] ? entry : best));
    const [row, col] = rightmost.position;
    assert.equal(await game.text(`WinAmounts/Cell${row * 5 + col}`), String(line.payout));
    await game.untilHidden(`WinAmounts/Cell${row * 5 + col}/WinLineText`);
  }
  await game.play("loss");
  assert.equal(await game.visible("LineWinPopup"), false);
});

test("a line in turn writes its amount on its rightmost cell at once, at its full size", async (t) => {
  const game = await open(t);
  const payload = await spin(game, "lines", (payload) => (payload.lineWins = payload.lineWins.slice(0, 2)));
  const [row, col] = payload.lineWins[0].positions.reduce((best, entry) =>
    entry.position[1] > best.position[1] ? entry : best,
  ).position;
  const amount = `WinAmounts/Cell${row * 5 + col}/WinLineText`;
  await game.until(async () => (await game.node(amount)).active, { within: 30, every: 0 });
  const scales = [];
  for (let frame = 0; frame < 4; frame++, await game.frames()) scales.push((await game.node(amount)).scale.x);
  assert.deepEqual(scales, [1, 1, 1, 1]);
});

test("in turn each line plays its symbols' frames once, a second, before the next line comes", async (t) => {
  const game = await open(t);
  await spin(game, "lines", (payload) => (payload.lineWins = payload.lineWins.slice(0, 2)));
  await game.untilVisible("LineWinPopup");
  const turns = [];
  for (let shown; turns.length < 3; await game.step(1 / 60)) {
    const line = await game.text("LineWinPopup/Number");
    if (line !== shown) turns.push(game.time);
    shown = line;
  }
  // The box shows 0.05 s before the frames, 24 of them at 24 a second.
  for (const gap of gaps(turns)) near(gap, 1.05, 0.04);
});

test("the boxes come on first: a winning symbol stands whole under no frames until 0.05 s later", async (t) => {
  const game = await open(t);
  const payload = await spin(game, "lines", (payload) => (payload.lineWins = payload.lineWins.slice(0, 1)));
  const [row, col] = payload.lineWins[0].positions[0].position;
  const symbol = `Window/Reel${col}/Strip/Row${row}`;
  await game.until(async () => (await game.nodes("WinBox")).length > 0, { within: 30, every: 0 });
  const boxedAt = game.time;
  assert.equal((await game.nodes("WinAnimation")).length, 0, "frames show with the boxes");
  assert.equal((await game.node(symbol)).alpha, 1);
  await game.until(async () => (await game.nodes("WinAnimation")).length > 0, { within: 1, every: 0 });
  near(game.time - boxedAt, 0.05, 0.02);
});

test("all the lines' cells step through their frames with the win's count-up, ending on the last", async (t) => {
  const game = await open(t);
  await spin(game, "lines", (payload) => {
    payload.lineWins = payload.lineWins.slice(0, 2);
    [payload.lineWins[0].payout, payload.lineWins[1].payout] = [200, 40];
    payload.winAmount = payload.linesWinAmount = 240;
  });
  await game.until(async () => (await game.nodes("WinAnimation")).length > 0, { within: 30, every: 0 });
  const samples = [];
  for (let progress = 0, frame = 0; progress < 1 && frame < 120; frame++, await game.step(1 / 60)) {
    progress = (await shownWin(game)) / 240;
    for (const { frame, frames } of await game.nodes("WinAnimation")) samples.push({ progress, frame, frames });
  }
  assert.ok(
    samples.some(({ progress }) => progress > 0.9),
    "the count-up was not followed to its end",
  );
  for (const { progress, frame, frames } of samples) {
    // A frame that the count-up's progress reaches exactly may show on either side of its edge.
    const allowed = [progress - 1e-4, progress + 1e-4].map((p) => Math.min(frames - 1, Math.floor(p * frames)));
    assert.ok(allowed.includes(frame), `frame ${frame} of ${frames} at ${progress.toFixed(3)} of the count-up`);
  }
});

test("free spins wait for their start, hold the balance, and hand autoplay back one round down", async (t) => {
  const game = await open(t);
  for (let round = 0; round < 6; round++) game.server.force("loss");
  game.server.force("trigger 3");
  await game.tapThrough("NormalSpeed", "TurboSpeed");
  await startAutoPlay(game, 10);
  await game.until(() => game.visible("FreeSpinTriggerPopup"), { within: 60 });
  const trigger = game.server.requests.length;
  const held = await game.shownBalance();
  await game.step(0.8);
  assert.equal(await game.text("FreeSpinTriggerPopup/Award/Count"), "6");
  const dimmed = await Promise.all([0, 1, 2, 3, 4].map((index) => game.visible(`Dimmer${index}`)));
  assert.deepEqual(dimmed, [false, false, false, true, true]);
  near(await game.timeUntil(() => game.visible("SpinControls/Start"), { every: 0.1 }), 4.2, 0.2);
  assert.equal(await game.visible("FreeSpinTriggerPopup"), false);
  await game.step(4);
  assert.equal(game.server.requests.length, trigger);

  game.server.session.state.free.remaining = 2;
  await game.tap("SpinControls/Start");
  near(await game.timeUntil(() => game.server.requests.length > trigger), 0.5, 0.1);
  assert.deepEqual(game.server.requests.at(-1).payload, { betIndex: 2, isFreeSpin: true });
  await game.untilVisible(`${TOTAL}/Take`);
  assert.equal(await game.shownBalance(), held);
  await game.untilTappable(`${TOTAL}/Take`);
  assert.equal(await game.text(`${TOTAL}/Frame/Amount`), await game.text("WinReadout/Win"));
  assert.equal(await game.text("FreeSpinCount/SpinsLeft"), "0");
  const settled = game.server.balance;
  await game.tap(`${TOTAL}/Take`);
  // Autoplay goes on at once, from the balance that the take has shown.
  await game.frames(2);
  assert.deepEqual([await game.visible("AutoStop"), await game.text("Remaining")], [true, "3"]);
  near(await game.shownBalance(), settled - 1, 1e-9);
  const flags = game.server.requests.slice(trigger).map(({ payload }) => payload.isFreeSpin);
  assert.deepEqual(flags.slice(0, 3), [true, true, false]);
});

test("the take of free spins' total clears the win readout to its wish of good luck, after a total or none, until a win", async (t) => {
  const game = await open(t);
  // Two free spins with a line win each after a trigger that pays lines, then two that win nothing after a trigger
  // whose diamonds pay nothing either.
  const unpaid = ({ payload }) => (payload.winAmount = payload.freeSpins.scatterWin = payload.freeSpins.totalWon = 0);
  for (const [trigger, outcome, change] of [
    ["trigger 3", "lines", () => {}],
    ["bonus only", "loss", unpaid],
  ]) {
    await spin(game, trigger, (_, answer) => change(answer));
    await game.untilTappable("SpinControls/Start", { within: 30 });
    const { free } = game.server.session.state;
    free.remaining = 2;
    if (outcome === "loss") free.totalWon = 0;
    for (let i = 0; i < 2; i++) game.server.force(outcome);
    await game.tap("SpinControls/Start");
    await game.untilTappable(`${TOTAL}/Take`, { within: 60 });
    const total = Number(await game.text(`${TOTAL}/Frame/Amount`));
    assert.equal(total > 0, outcome === "lines", `a total of ${total}`);
    await game.tap(`${TOTAL}/Take`);
    await game.rest();
    assert.equal(await shownWin(game), 0);
    assert.equal(await game.visible("WinReadout/GoodLuck"), true);
  }
  const { winAmount } = await spin(game, "lines");
  await game.rest();
  assert.equal(await shownWin(game), winAmount);
  assert.equal(await game.visible("WinReadout/GoodLuck"), false);
});

test("Infernos are numbered, the tier glows, and its jackpot is taken before the free spins", async (t) => {
  const game = await open(t);
  await spin(game, "top jackpot");
  await game.untilVisible("JackpotColumn/JackpotBoard/Row0/Highlight");
  const numbers = [];
  for (let cell = 0; cell < 20; cell++)
    if (await game.visible(`Landing${cell}/Badge`)) numbers.push([cell, await game.text(`Landing${cell}/Badge`)]);
  const byReel = numbers.toSorted(([a], [b]) => (a % 5) - (b % 5) || a - b);
  assert.deepEqual(
    byReel.map(([, number]) => number),
    byReel.map((_, index) => String(index + 1)),
  );
  assert.equal(await game.visible("JackpotColumn/JackpotBoard/Row1/Highlight"), false);
  assert.equal(await game.text("JackpotColumn/JackpotBoard/Row0/Payout"), "1000.00");
  near(await game.timeUntil(() => game.visible(TOTAL)), 3, 0.3);
  assert.equal(await game.visible("JackpotColumn/JackpotBoard/PanelHighlight"), false);
  await game.untilTappable(`${TOTAL}/Take`);
  assert.equal(await game.text(`${TOTAL}/Frame/Amount`), "1000");
  assert.equal(await game.visible(`${TOTAL}/JackpotTitle`), true);
  await game.tap(`${TOTAL}/Take`);
  await game.rest();
  await game.checkBalance();

  await spin(game, "jackpot with free spins");
  await game.untilTappable(`${TOTAL}/Take`);
  assert.equal(await game.visible("FreeSpinTriggerPopup"), false);
  await game.tap(`${TOTAL}/Take`);
  await game.untilVisible("FreeSpinTriggerPopup");
});

test("only the host's focus message starts the background limit, which counts game time", async (t) => {
  const game = await open(t);
  const lost = "DisconnectPopup/text=Please restart the game.";
  await game.focus(false);
  await game.step(65);
  assert.equal(await game.visible(lost), false);
  await game.member("UIManager", "OnFocusChanged", "0");
  near(await game.timeUntil(() => game.visible(lost), { within: 70, every: 0.25 }), 60.3, 0.6);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a tapped symbol clicks and tells its pays at the bet, and the diamond and the Inferno what they do", async (t) => {
  const game = await open(t);
  const place = (payload, answer) => [1, 12, 13].forEach((id, reel) => (answer.matrix[0][reel] = String(id)));
  await spin(game, "loss", place);
  await game.rest();
  // The Inferno's flare stands in for it for a second after it lands.
  await game.step(1.2);
  const from = game.sounds.length;
  await game.tap("Reel0/Row0");
  assert.equal(await game.text("SymbolInfoCard"), "X5   3\nX4   0.75\nX3   0.2");
  await game.tap("Reel0/Row0");
  assert.equal(await game.visible("SymbolInfoCard"), false);
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    ["click", "click"],
  );
  await game.tap("Reel1/Row0");
  assert.match(await game.text("SymbolInfoCard"), /^3 Bonus symbols award 6 free spins/);
  await game.tap("Reel2/Row0");
  assert.equal(
    await game.text("SymbolInfoCard"),
    "Landing 5 or more Jackpot Inferno symbols awards the corresponding tier. The jackpot pays the tier multiplier × your total bet.",
  );
});

test("the autoplay panel comes and goes to its own sound alone, also sent away by the menu or a number of rounds; the sound panel opens to a click", async (t) => {
  const game = await open(t);
  const heard = async (act, seconds = 0.5) => {
    const from = game.sounds.length;
    await act();
    await game.step(seconds);
    return game.sounds.slice(from).map((sound) => sound.clip);
  };
  const PANEL = "AutoPlayPanel";
  assert.deepEqual(await heard(() => game.hold("Spin", 3.1)), ["whoosh"]);
  assert.deepEqual(await heard(() => game.tap(`${PANEL}/Close`)), ["whoosh"]);
  await game.hold("Spin", 3.1);
  assert.deepEqual(await heard(() => game.tap("SettingsOpen")), ["whoosh"]);
  assert.deepEqual([await game.visible(PANEL), await game.visible("SettingsPanel")], [false, true]);
  assert.deepEqual(await heard(() => game.tap("SettingsPanel/Sound")), ["click"]);
  assert.deepEqual(await heard(() => game.tap("SoundPanel/Close")), ["open"]);
  assert.deepEqual(await heard(() => game.tap("SettingsClose")), ["click"]);
  await heard(() => game.hold("Spin", 3.1));
  game.server.force("loss");
  const chosen = await heard(() => game.tap(`${PANEL}/Choices/Auto10`), 0);
  assert.deepEqual(chosen.slice(0, 2), ["whoosh", "spin"]);
  await game.rest();
});

test("a spin starts to its own sound, while a stop press and the end of autoplay click", async (t) => {
  const game = await open(t);
  const heard = async (act) => {
    const from = game.sounds.length;
    await act();
    await game.frames(1);
    return game.sounds.slice(from).map((sound) => sound.clip)[0];
  };
  game.server.force("loss");
  assert.equal(await heard(() => game.tap("Spin")), "spin");
  await game.step(0.3);
  assert.equal(await heard(() => game.tap("Stop")), "click");
  await game.rest();
  await startAutoPlay(game, 10);
  await game.step(0.3);
  assert.equal(await heard(() => game.tap("AutoStop")), "click");
  await game.rest();
});

test("a jackpot plate clicks as it asks for its pool's panel, and not within the second after another asked", async (t) => {
  const game = await open(t);
  const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
  const asked = () =>
    game.server.requests.filter(({ type }) => type === "JACKPOT_OPEN").map(({ payload }) => payload.tier);
  const before = clicks();
  await game.tap("Jackpots/grand");
  await game.step(0.3);
  await game.tap("Jackpots/major");
  await game.frames(2);
  assert.deepEqual([asked(), clicks() - before], [["grand"], 1]);
  await game.step(0.8);
  await game.tap("Jackpots/mini");
  await game.frames(2);
  assert.deepEqual([asked(), clicks() - before], [["grand", "mini"], 2]);
});

test("diamonds won in free spins add to the spins left without a new announcement", async (t) => {
  const game = await open(t);
  await spin(game, "trigger 3");
  await game.untilTappable("SpinControls/Start");
  game.server.force("retrigger");
  await game.tap("SpinControls/Start");
  await game.until(async () => (await game.text("FreeSpinCount/SpinsLeft")) === "11");
  await game.step(2);
  assert.equal(await game.visible("FreeSpinTriggerPopup"), false);
  assert.equal(game.server.session.state.free.remaining, 11);
});

test("a stake above the balance is refused with a popup and no request", async (t) => {
  const game = await launch(t, "SL_RG", { before: (server) => (server.balance = 0.5) });
  await game.tapThrough("BetPlus", "BetPlus");
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup");
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  assert.equal(game.server.requests.length, 0);
});

test("autoplay begun on a balance below the stake opens the popup, sends nothing and does not start", async (t) => {
  const game = await launch(t, "SL_RG", { before: (server) => (server.balance = 0.5) });
  await game.tapThrough("BetPlus", "BetPlus");
  await startAutoPlay(game, 10);
  await game.untilVisible("ErrorPopup");
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  await game.step(1);
  assert.equal(game.server.requests.length, 0);
  assert.equal(await game.visible("AutoStop"), false);
});

test("the sound panel pops in to 1.4 in 0.3 s, and closes through 1.1 in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  await checkSoundPanelClosesThrough(game, 1.1);
});

test("the link tells of a hand-off and of a spin in the game's words", async (t) => {
  const game = await launch(t, "SL_RG");
  await checkHandOffAndSpinLog(game, {
    handOff: ["[SocketIO] Auth received", renewedLinkLine],
    spin: "[SocketIO] Spin request: betIndex=0, isFreeSpin=False",
  });
});

test("the lines' first pass, all their cells at once, goes unheard and unlogged", async (t) => {
  const game = await open(t);
  const logged = game.log.length;
  const heard = game.sounds.length;
  await spin(game, "lines");
  await game.until(async () => (await game.nodes("WinBoxes/Cell0")).length > 0 && !(await game.visible("Stop")), {
    within: 10,
  });
  await game.step(2);
  const lines = game.log.slice(logged).map(({ text }) => text);
  assert.ok(!lines.some((text) => text.startsWith("[PlayTwoPhaseWinLines]")), lines.join("\n"));
  assert.ok(game.sounds.slice(heard).every(({ clip }) => clip !== "win-phase-1" && clip !== "win-line"));
  await game.rest();
});

test("the total win counts evenly to its amount in the second after its 0.6 s intro, and only then offers its take", async (t) => {
  const game = await open(t);
  await spin(game, "top jackpot");
  await game.until(() => game.visible(TOTAL), { within: 10, every: 0 });
  await game.step(0.6);
  const amounts = [];
  for (let quarter = 1; quarter <= 4; quarter++) {
    await game.step(0.25);
    amounts.push([Number(await game.text(`${TOTAL}/Frame/Amount`)), await game.visible(`${TOTAL}/Take`)]);
  }
  assert.deepEqual(amounts, [
    [250, false],
    [500, false],
    [750, false],
    [1000, true],
  ]);
  await game.tap(`${TOTAL}/Take`);
  await game.rest();
  await game.checkBalance();
});

test("the total win's title and frame breathe 5 % in opposite phase, from one end to the other in 0.6 s", async (t) => {
  const game = await open(t);
  await spin(game, "top jackpot");
  await game.until(() => game.visible(TOTAL), { within: 10, every: 0 });
  const scales = async () => [
    (await game.node(`${TOTAL}/JackpotTitle`)).scale.x,
    (await game.node(`${TOTAL}/Frame`)).scale.x,
  ];
  // From the opening: the title at its smallest, the frame at its largest, then the other way round.
  await game.frames(1);
  const [title, frame] = await scales();
  await game.step(0.6);
  const [titleLater, frameLater] = await scales();
  near(titleLater / title, 1.05 / 0.95, 0.01);
  near(frame / frameLater, 1.05 / 0.95, 0.01);
  await game.step(0.3);
  const [titleMiddle, frameMiddle] = await scales();
  near(titleMiddle / title, 1 / 0.95, 0.01);
  near(frameMiddle / frame, 1 / 1.05, 0.01);
  await game.untilTappable(`${TOTAL}/Take`, { within: 3 });
  await game.tap(`${TOTAL}/Take`);
  await game.rest();
});

test("each size applied while the total win breathes starts the breath over a frame later, about the design's scales", async (t) => {
  const game = await open(t);
  await spin(game, "top jackpot");
  await game.until(() => game.visible(TOTAL), { within: 10, every: 0 });
  const scales = async () => [
    (await game.node(`${TOTAL}/JackpotTitle`)).scale.x,
    (await game.node(`${TOTAL}/Frame`)).scale.x,
  ];
  const applied = () => game.log.filter(({ text }) => text.startsWith("[OrientationChange] Dimensions: ")).length;
  const sizes = applied();
  /** Frame by frame until that many sizes more have been applied; a frame after the next the breath is at its start. */
  const startsOverAfter = async (count) => {
    await game.until(async () => applied() >= sizes + count, { within: 1, every: 0 });
    await game.frames(2);
    const [title, frame] = await scales();
    near(title, 0.95, 0.004);
    near(frame, 1.05, 0.004);
  };
  // Turned part way through a breath: once as the window turns, and again as the platform's size for it comes.
  await game.step(0.15);
  await game.resize(...PORTRAIT);
  await startsOverAfter(1);
  await game.step(0.1);
  await startsOverAfter(2);
  await game.step(0.25);
  await game.resize(...LANDSCAPE);
  await startsOverAfter(3);
  await game.step(0.05);
  await startsOverAfter(4);
  // The breath still swings between 95 % and 105 % of the design's scales.
  const swing = [];
  for (let frame = 0; frame < 40; frame++) {
    await game.frames(1);
    swing.push(await scales());
  }
  near(Math.max(...swing.map(([title]) => title)), 1.05, 0.002);
  near(Math.min(...swing.map(([, frame]) => frame)), 0.95, 0.002);
  await game.untilTappable(`${TOTAL}/Take`, { within: 3 });
  await game.tap(`${TOTAL}/Take`);
  await game.rest();
});

test("upright, the free spins left lie under the shade of the total win like the rest of the game", async (t) => {
  const game = await open(t);
  await game.resize(...PORTRAIT);
  await spin(game, "trigger 3");
  await game.untilTappable("SpinControls/Start", { within: 20 });
  const caption = "FreeSpinCountPortrait/Caption";
  const lit = await pixelsOf(game, caption);
  game.server.session.state.free.remaining = 1;
  await game.tap("SpinControls/Start");
  await game.untilTappable(`${TOTAL}/Take`, { within: 30 });
  const shaded = await pixelsOf(game, caption);
  const kept = shaded.filter((colour, index) => colour === lit[index]).length / lit.length;
  assert.ok(kept < 0.1, `${Math.round(kept * 100)} % of the caption is drawn over the total win's shade`);
  await game.resize(...LANDSCAPE);
  await game.tap(`${TOTAL}/Take`);
  await game.rest();
  await game.checkBalance();
});

test("a free spin that the server refuses leaves the series open, and the spin button plays it again for free", async (t) => {
  const game = await open(t);
  let held;
  await goesOnAfterARefusedFreeSpin(game, {
    enter: async () => {
      game.server.force("trigger 3");
      await game.tap("Spin");
      await game.untilTappable("SpinControls/Start", { within: 30 });
      held = await game.shownBalance();
    },
    start: () => game.tap("SpinControls/Start"),
    // Still the series: its backdrop, its count and the balance held from before it.
    halted: async () => {
      assert.equal(await game.visible("FreeSpinBackdrop"), true);
      assert.equal(await game.text("FreeSpinCount/SpinsLeft"), String(game.server.session.state.free.remaining));
      assert.equal(await game.shownBalance(), held);
    },
    finish: async () => {
      assert.deepEqual(game.server.requests.at(-1).payload, { betIndex: 2, isFreeSpin: true });
      await game.untilTappable(`${TOTAL}/Take`, { within: 60 });
      await game.tap(`${TOTAL}/Take`);
    },
  });
});

test("a link lost in the free spins leaves the server's last balance behind the popup, not the held one", async (t) => {
  const game = await open(t);
  game.server.force("trigger 3");
  await game.tap("Spin");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  game.server.session.state.free.remaining = 4;
  const held = await game.shownBalance();
  await game.tap("SpinControls/Start");
  await game.until(() => game.server.requests.length > 2, { within: 30 });
  game.server.fault("SPIN", { drop: true, times: 1 });
  await game.untilVisible("DisconnectPopup", { within: 30 });
  // The spin that won the free spins, and the first of them, paid into the server's balance.
  assert.notEqual(held, game.server.balance);
  await game.checkBalance();
});

test("the garnet and the flame, and the free spins' garnets, stand at the backdrops' edges only in windows wide enough to show them clear of the jackpots and the buttons", async (t) => {
  const game = await open(t);
  await checkEdgeScenery(game, { aspect: 2.13 });
  await spin(game, "trigger 3");
  await game.untilTappable("SpinControls/Start", { within: 60 });
  await game.tap("SpinControls/Start");
  await game.untilVisible("FreeSpinBackdrop", { within: 10 });
  await checkEdgeScenery(game, {
    selector: "FreeSpinBackdrop/Backdrop",
    full: "backdrop-free",
    bare: "bare-backdrop-free",
    aspect: 2.13,
  });
});

test("the garnet and the flame show only in windows where they stand whole and under nothing, beside the jackpot table and the free spins' panel", async (t) => {
  const [garnet, flame] = sceneryPlaces.map(({ size, spots }) => ({ size, ...spots[0] }));
  const windows = [[1280, 720], [1920, 1080], [1440, 720], [1530, 720], LANDSCAPE, [2400, 1080]];
  await checkEdgeSpotsClear(await open(t), { garnet, flame }, windows);
});

test("the jackpot table's glow and its row's stay inside the window in every landscape shape", async (t) => {
  const game = await open(t);
  const cut = [];
  for (const [width, height] of [
    [1920, 1080],
    [1600, 1000],
    [1440, 1080],
    [1280, 1024],
    [2560, 1080],
  ]) {
    await game.resize(width, height);
    await game.step(0.5);
    await spin(game, "top jackpot");
    await game.untilVisible("JackpotColumn/JackpotBoard/PanelHighlight");
    for (const glow of ["PanelHighlight", "Row0/Highlight"]) {
      const { box } = await game.node(`JackpotColumn/JackpotBoard/${glow}`);
      if (box.x < 0 || box.y < 0 || box.x + box.width > width || box.y + box.height > height)
        cut.push(`${glow} in ${width}x${height}: ${JSON.stringify(box)}`);
    }
    await game.untilTappable(`${TOTAL}/Take`);
    await game.tap(`${TOTAL}/Take`);
    await game.rest();
  }
  assert.deepEqual(cut, []);
  await game.resize(...LANDSCAPE);
});

test("the inferno table turns to three decimals for all rows when one payout needs them, and leaves a row without a tier empty", async (t) => {
  const game = await launch(t, "SL_RG", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (answer) => {
          answer.gameData.bets = [0.00105, ...answer.gameData.bets.slice(1)];
          answer.features.jackpotTiers = answer.features.jackpotTiers.filter(({ minScatters }) => minScatters !== 7);
        },
      });
    },
  });
  const rows = async () => {
    const texts = [];
    for (let row = 0; row < 8; row++) texts.push(await game.text(`JackpotBoard/Row${row}/Payout`));
    return texts;
  };
  // A total pay of 0.021: 75 times it is 1.575.
  assert.deepEqual(await rows(), ["21.000", "12.600", "6.300", "3.150", "1.575", "", "0.420", "0.210"]);
  await game.tap("BetPlus");
  assert.deepEqual(await rows(), ["400.00", "240.00", "120.00", "60.00", "30.00", "", "8.00", "4.00"]);
});

test("pings unanswered from the second count on the reconnection popup, and the back key puts the exit popup over an error", async (t) => {
  const game = await launch(t, "SL_RG", { before: (server) => (server.balance = 0.5) });
  await game.tapThrough("BetPlus", "BetPlus");
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup");
  await game.back();
  await game.step(0.5);
  assert.deepEqual([await game.visible("ErrorPopup"), await game.visible("QuitPopup")], [false, true]);
  await game.back();
  await game.step(0.5);
  assert.equal(await game.visible("QuitPopup"), false);
  await pingsCountedToTheFifth(game, "Please restart the game.");
});

test("the wild's card tells what it stands for, and every card stands beside its symbol inside the window in every shape", async (t) => {
  const game = await open(t);
  const place = (payload, answer) => [1, 12, 13, 0, 5].forEach((id, reel) => (answer.matrix[0][reel] = String(id)));
  await spin(game, "loss", place);
  await game.rest();
  await game.step(1.2);
  await game.tap("Reel3/Row0");
  assert.equal(
    await game.text("SymbolInfoCard"),
    "Substitutes for all symbols except Bonus Diamond and Jackpot Inferno.",
  );
  for (const size of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(...size);
    await game.step(1);
    for (const reel of [0, 1, 2, 3, 4]) {
      await game.tap(`Reel${reel}/Row0`);
      const { box: card } = await game.node("SymbolInfoCard");
      const { box: cell } = await game.node(`Reel${reel}/Row0`);
      const offset = card.x + card.width / 2 - (cell.x + cell.width / 2);
      assert.ok(reel < 2 ? offset > 0 : offset < 0, `${size}: the card of reel ${reel} stands ${offset} px aside`);
      const inside = card.x >= 0 && card.y >= 0 && card.x + card.width <= size[0] && card.y + card.height <= size[1];
      assert.ok(inside, `${size}: the card of reel ${reel} leaves the window`);
    }
  }
});

test("in every upright window the garnet and the flame stand whole, clear of the board, the jackpots and the buttons", async (t) => {
  await checkUprightSceneryClear(await launch(t, "SL_RG"), sceneryPlaces, {
    board: "Board/Frame",
    names: ["the gem", "the flame"],
  });
});

test("a balance pushed during a spin shows at once, and the spin ends on its answer's balance", async (t) => {
  const game = await launch(t, "SL_RG", { before: (server) => (server.balance = 100) });
  await answerOverPushes(game, { outcome: "loss", fromStake: false });
});

test("a link lost over the free spins' total closes it, unread, and lets the balance go to the server's; a free spin's win of nothing wishes no luck", async (t) => {
  const game = await open(t);
  game.server.force("bonus only");
  await game.tap("Spin");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  game.server.session.state.free.remaining = 1;
  game.server.force("loss");
  await game.tap("SpinControls/Start");
  await game.untilVisible(TOTAL, { within: 30 });
  assert.equal(await game.visible("WinReadout/GoodLuck"), false);
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  assert.equal(await game.visible(TOTAL), false);
  await game.checkBalance();
});

test("each report of full screen is logged with the change it makes, the first as the game starts; a balance pushed under the free spins' hold waits for their take", async (t) => {
  const game = await open(t);
  await checkFullscreenReportsLogged(game, ["[UI] OnFullscreenChanged callback: isFullscreen=0, newState=False"]);

  game.server.force("bonus only");
  await game.tap("Spin");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  const held = await game.text("Balance");
  game.server.syncBalance(555);
  await game.frames(3);
  assert.equal(await game.text("Balance"), held);
  game.server.session.state.free.remaining = 1;
  game.server.force("loss");
  await game.tap("SpinControls/Start");
  await game.untilTappable(`${TOTAL}/Take`, { within: 30 });
  assert.equal(await game.text("Balance"), held);
  await game.tap(`${TOTAL}/Take`);
  await game.frames(2);
  await game.checkBalance();
});

test("free spins follow 0.8 s after their reels settle, autoplay rounds 0.5 s", async (t) => {
  const game = await open(t);
  /** From the last reel's stop, which settles 0.5 s later, to the next spin's request. */
  const pauses = async (rounds) => {
    const found = [];
    for (let count = game.server.requests.length; found.length < rounds; await game.step(1 / 60))
      if (game.server.requests.length > count) {
        count = game.server.requests.length;
        found.push(game.time - stops(game).at(-1) - 0.5);
      }
    return found;
  };
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  for (const pause of await pauses(2)) near(pause, 0.5, 0.04);
  await game.tap("AutoStop");
  await game.rest();

  await spin(game, "bonus only");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  game.server.session.state.free.remaining = 3;
  for (let round = 0; round < 3; round++) game.server.force("loss");
  const landed = stops(game).length;
  await game.tap("SpinControls/Start");
  // The first free spin comes 0.5 s after the start; the pauses are those after it and after the second.
  await game.until(async () => stops(game).length === landed + 5, { within: 10 });
  for (const pause of await pauses(2)) near(pause, 0.8, 0.04);
  await game.untilTappable(`${TOTAL}/Take`, { within: 30 });
});

test("a line of a symbol that the reels cannot draw stops the game's play too", async (t) => {
  const game = await open(t);
  await spin(game, "lines", (payload) => (payload.lineWins[0].symbolId = "10"));
  await game.untilVisible("ErrorPopup");
  assert.match(await game.text("ErrorPopup"), /^Server Error The spin result contains an unsupported symbol\./);
  assert.equal(await game.tappable("Spin"), false);
});

test("a game without its bonus diamond tells the wild plainly, and a symbol that its table leaves out opens an empty card", async (t) => {
  const game = await launch(t, "SL_RG", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: ({ uiData }) => {
          uiData.paylines.symbols = uiData.paylines.symbols.filter(({ id }) => id !== 7);
          for (const symbol of uiData.paylines.symbols) if (symbol.description === "bonus") symbol.description = "";
        },
      });
    },
  });
  const place = (payload, answer) => [0, 12, 7].forEach((id, reel) => (answer.matrix[0][reel] = String(id)));
  await spin(game, "loss", place);
  await game.rest();
  await game.tap("Reel0/Row0");
  assert.equal(await game.text("SymbolInfoCard"), "Substitutes for regular symbols.");
  // The diamond has no pays, and the lemon is not in the table: both cards open, with nothing on them.
  for (const reel of [1, 2]) {
    await game.tap(`Reel${reel}/Row0`);
    assert.deepEqual([await game.visible("SymbolInfoCard"), await game.text("SymbolInfoCard")], [true, ""]);
  }
});

test("jackpot values read in dollars, an empty one $0.00, and a lost link's ping -- ms", async (t) => {
  const game = await open(t);
  const values = { miniJackpot: "12.5", minorJackpot: "$7", majorJackpot: "", grandJackpot: "1,234.50" };
  game.server.push("jackpot:sync", { gameId: "SL_RG", values });
  await game.frames(3);
  assert.deepEqual(await game.texts("Jackpots"), [
    "GRAND",
    "$1,234.50",
    "MAJOR",
    "$0.00",
    "MINOR",
    "$7",
    "MINI",
    "$12.5",
  ]);
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  assert.equal(await game.text("Ping"), "-- ms");
});

test("a hold of the spin button over the open settings takes them away at once and slides the autoplay panel up", async (t) => {
  const game = await open(t);
  await game.tap("SettingsOpen");
  await game.step(0.5);
  await game.hold("Spin", 3.1);
  await game.frames(1);
  assert.deepEqual([await game.visible("SettingsPanel"), await game.visible("AutoPlayPanel")], [false, true]);
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 0, "the hold spins nothing");
});

test("the free spins' award grows to 1.2 in 0.5 s, settles in 0.3 s, and after its hold swells to 1.1 and is gone at 5 s", async (t) => {
  const game = await open(t);
  game.server.force("trigger 3");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinTriggerPopup", { within: 30, every: 0 });
  const shown = game.time;
  for (const [at, scale] of [
    [0.5, 1.2],
    [0.8, 1],
    [4.7, 1],
    [4.8, 1.1],
  ]) {
    await game.step(at - (game.time - shown));
    near((await game.node("FreeSpinTriggerPopup/Panel")).scale.x, scale, 0.01);
  }
  near(await game.timeUntil(async () => !(await game.visible("FreeSpinTriggerPopup")), { every: 0 }), 0.2, 0.03);
  await game.untilTappable("SpinControls/Start", { within: 2 });
  await game.tap("SpinControls/Start");
  await game.rest({ within: 120 });
});

test("details: a stop pressed in autoplay only ends it: the spin runs its full time and lands at the normal pace", async (t) => {
  const game = await open(t);
  for (let round = 0; round < 5; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  const asked = game.server.requests.length;
  await game.until(() => game.server.requests.length > asked, { within: 10, every: 0 });
  const started = game.time;
  await game.step(0.3);
  await game.tap("AutoStop");
  const mark = stops(game).length;
  await game.until(() => stops(game).length >= mark + 5, { within: 10, every: 0 });
  const landed = stops(game).slice(mark);
  // Normal stops, each reel a step after the one before, after the normal spin's least time.
  assert.ok(landed[0] - started > 1.5, `the first reel landed ${landed[0] - started} s in`);
  await game.rest();
  assert.equal(game.server.requests.length, asked + 1);
});

test("details: a bet step down from the lowest bet wraps to the highest with the max-bet sound, a step up from it to the lowest with the bet's", async (t) => {
  const game = await launch(t, "SL_RG", { before: (server) => (server.balance = 100) });
  const heard = async (button) => {
    const mark = game.sounds.length;
    await game.tap(button);
    await game.frames(2);
    return game.sounds.slice(mark).map(({ clip }) => clip);
  };
  const down = await heard("BetMinus");
  const up = await heard("BetPlus");
  assert.deepEqual([down, up], [["max-bet"], ["bet"]]);
});

test("details: a jackpot total of nothing shows its amount 0.6 s in, uncounted, and then its take", async (t) => {
  const game = await open(t);
  await spin(game, "jackpot", (payload) => {
    payload.winAmount = payload.jackpotBonus.totalWon = payload.jackpotBonus.tierPayout = 0;
  });
  await game.until(() => game.visible(TOTAL), { within: 10, every: 0 });
  near(await game.timeUntil(() => game.visible(`${TOTAL}/Take`), { within: 3, every: 0 }), 0.6, 0.1);
});

test("details: a result under another id than ResultData never reaches the round, which turns on", async (t) => {
  const game = await open(t);
  await spin(game, "loss", (payload, answer) => (answer.id = "spinResult"));
  await game.step(8);
  assert.equal(await game.visible("Stop"), true, "the reels stopped on a result that is not one");
  assert.equal(stops(game).length, 0);
  game.takeFaults();
});

test("a sign-in on another device is logged and told as a warning, whose button leaves; an init that cannot be read is a failed start", async (t) => {
  const game = await open(t);
  game.server.anotherDevice();
  await game.untilVisible("ErrorPopup", { within: 2 });
  assert.ok(game.log.some(({ text }) => text === "[SocketIO] Another device login"));
  assert.deepEqual(await game.texts("ErrorPopup"), [
    "Warning",
    "Your account has been logged in from another device. This session will be closed.",
    "Exit Game",
  ]);
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();

  game.server.fault("game:init", { malformed: true, times: 1 });
  await game.enter({ ready: false });
  await game.until(() => game.log.some(({ text }) => text.startsWith("[SocketIO] Init parse failed: ")), { within: 5 });
  await game.untilVisible("ErrorPopup/text=Game failed to initialize.", { within: 25 });
  assert.equal(await game.text("ErrorPopup/Title"), "Connection Error");
});

test("details: the balance's popup grows in on an out-back ease over 0.3 s; its OKAY swells it to 1.1 in 0.1 s, shrinks it away in 0.2 s, and play goes on", async (t) => {
  const game = await launch(t, "SL_RG", { before: (server) => (server.balance = 0.5) });
  await game.tapThrough("BetPlus", "BetPlus");
  const mark = game.sounds.length;
  await game.tap("Spin");
  await game.until(() => game.visible("ErrorPopup"), { every: 0 });
  const opened = game.time - 1 / 60;
  const scaleAt = async (from, seconds) => {
    await game.step(from + seconds - game.time);
    return (await game.node("ErrorPopup")).scale.x;
  };
  // Seven tenths of the way, an out-back ease stands 8 % past the size that it comes back to.
  near(await scaleAt(opened, 0.21), 1.08, 0.03);
  near(await scaleAt(opened, 0.32), 1, 0.01);
  const opening = game.sounds.slice(mark).map(({ clip }) => clip);
  await game.step(0.3);
  const closing = game.sounds.length;
  await game.tap("ErrorPopup/Ok");
  const pressed = game.time;
  near(await scaleAt(pressed, 0.1), 1.1, 0.02);
  await game.until(async () => !(await game.visible("ErrorPopup")), { within: 1, every: 0 });
  near(game.time - pressed, 0.3, 0.04);
  assert.ok(game.sounds.slice(closing).length > 0, "the close is heard");
  assert.ok(opening.length > 0, "the opening is heard");
  assert.equal(game.hasQuit, false);
  assert.equal(await game.tappable("Spin"), true);
});

test("details: the total win opens with its cue, the bet buttons off and neither spin nor stop shown, and takes the round on", async (t) => {
  const game = await open(t);
  await spin(game, "top jackpot");
  await game.untilVisible(TOTAL, { within: 30, every: 0 });
  const mark = game.sounds.length - 1;
  await game.frames(1);
  assert.ok(
    game.sounds.slice(mark - 2).some(({ clip }) => clip === "fanfare"),
    game.sounds
      .slice(mark - 2)
      .map(({ clip }) => clip)
      .join(),
  );
  assert.deepEqual(
    [
      await game.tappable("BetPlus"),
      await game.tappable("BetMinus"),
      await game.visible("Spin"),
      await game.visible("Stop"),
    ],
    [false, false, false, false],
  );
  await game.untilTappable(`${TOTAL}/Take`, { within: 20 });
  await game.tap(`${TOTAL}/Take`);
  await game.rest();
  assert.equal(await game.tappable("Spin"), true);
});

describe("the total win's coins and rings", () => {
  const alphaOf = ({ color }) => parseInt(color.slice(7), 16) / 255;

  test("details: a second total win flies the coins and rings that the first one made, all put away at each take", async (t) => {
    const game = await open(t);
    const made = [];
    for (let round = 0; round < 2; round++) {
      await spin(game, "top jackpot");
      await game.untilVisible(TOTAL, { within: 30 });
      let peak = 0;
      for (let frame = 0; frame < 150; frame++) {
        await game.frames(1);
        const items = [...(await game.nodes(`${TOTAL}/Fountain/Item`)), ...(await game.nodes(`${TOTAL}/Ripple/Item`))];
        peak = Math.max(peak, items.filter(({ active }) => active).length);
      }
      made.push({
        fountain: (await game.nodes(`${TOTAL}/Fountain/Item`)).length,
        ripple: (await game.nodes(`${TOTAL}/Ripple/Item`)).length,
        peak,
      });
      await game.untilTappable(`${TOTAL}/Take`);
      await game.tap(`${TOTAL}/Take`);
      await game.rest();
      const left = [...(await game.nodes(`${TOTAL}/Fountain/Item`)), ...(await game.nodes(`${TOTAL}/Ripple/Item`))];
      assert.equal(left.filter(({ active }) => active).length, 0, "the take puts every item away");
    }
    const [first, second] = made;
    // Nothing is made anew for the second while the first's items suffice.
    assert.ok(
      second.fountain + second.ripple <= Math.max(first.fountain + first.ripple, second.peak),
      JSON.stringify(made),
    );
    assert.equal(second.ripple, first.ripple, JSON.stringify(made));
  });

  test("its rings spread to 400 at an even pace in 0.8 s and fade evenly over the last 0.25 s", async (t) => {
    const game = await open(t);
    await spin(game, "top jackpot");
    await game.untilVisible(TOTAL, { within: 30 });
    const ring = async () => (await game.nodes(`${TOTAL}/Ripple/Item`)).filter(({ active }) => active);
    const radius = ({ position }) => Math.hypot(position.x, position.y);
    await game.until(async () => (await ring()).some((item) => radius(item) === 0), { within: 2, every: 0 });
    const samples = [];
    for (let frame = 0; frame <= 45; frame++, await game.frames(1)) {
      const items = await ring();
      samples.push({ radius: Math.max(...items.map(radius)), alpha: Math.min(...items.map(alphaOf)) });
    }
    for (const frame of [12, 24, 36]) near(samples[frame].radius, (400 * frame) / 48, 2);
    for (const frame of [39, 42, 45]) near(samples[frame].alpha, (48 - frame) / 15, 0.02);
    await game.untilTappable(`${TOTAL}/Take`);
    await game.tap(`${TOTAL}/Take`);
    await game.rest();
  });

  test("its coins drift sideways at an even pace and fade evenly through their fall", async (t) => {
    const game = await open(t);
    await spin(game, "top jackpot");
    await game.untilVisible(TOTAL, { within: 30 });
    // A coin just thrown, still unseen, followed until it is thrown again.
    const coins = () => game.nodes(`${TOTAL}/Fountain/Item`);
    let path;
    await game.until(async () => (path = (await coins()).find((coin) => coin.active && alphaOf(coin) === 0)?.path), {
      within: 2,
      every: 0,
    });
    const flight = [];
    for (let frame = 0; frame < 120; frame++) {
      await game.frames(1);
      const coin = (await coins()).find((each) => each.path === path);
      if (!coin.active || (flight.length && Math.abs(coin.position.x - flight.at(-1).x) > 40)) break;
      flight.push({ x: coin.position.x, alpha: alphaOf(coin) });
    }
    assert.ok(flight.length > 50, `a flight of ${flight.length} frames`);
    const steps = flight.slice(1, -1).map(({ x }, frame) => x - flight[frame].x);
    for (const step of steps) near(step, steps[0], Math.abs(steps[0]) * 0.03 + 0.05);
    const fading = flight.filter(({ alpha }, frame) => frame > 10 && alpha < 0.98 && alpha > 0.02);
    const drops = fading.slice(1).map(({ alpha }, frame) => fading[frame].alpha - alpha);
    for (const drop of drops) near(drop, drops[0], 0.004);
    await game.untilTappable(`${TOTAL}/Take`);
    await game.tap(`${TOTAL}/Take`);
    await game.rest();
  });
});

test("details: a single line in turn shows its amount on its rightmost cell, as its popup names it", async (t) => {
  const game = await open(t);
  const payload = await spin(game, "lines", (payload) => {
    payload.lineWins = [
      { ...payload.lineWins[0], positions: [{ position: [2, 0] }, { position: [1, 1] }, { position: [1, 2] }] },
    ];
    payload.lineWins[0].payout = payload.winAmount = payload.linesWinAmount = 0.015;
  });
  await game.untilVisible("LineWinPopup", { within: 20 });
  await game.step(0.3);
  assert.equal(await game.text("LineWinPopup/Number"), String(payload.lineWins[0].lineIndex + 1));
  assert.deepEqual(
    (await game.nodes("WinLineText")).map(({ path, text }) => [path.split("/").at(-2), text]),
    [["Cell7", "0.015"]],
  );
});

test("details: at the quick speed autoplay's next round goes 0.3 s after the reels settle, which takes them 0.2 s", async (t) => {
  const game = await open(t);
  await game.tapThrough("NormalSpeed", "TurboSpeed");
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  const pauses = [];
  for (let count = game.server.requests.length; pauses.length < 2; await game.step(1 / 60))
    if (game.server.requests.length > count) {
      count = game.server.requests.length;
      pauses.push(game.time - stops(game).at(-1));
    }
  for (const pause of pauses) near(pause, 0.2 + 0.3, 0.04);
  await game.tap("AutoStop");
  await game.rest();
});

test("details: a link lost while the free spins wait for their start takes the start away", async (t) => {
  const game = await open(t);
  await spin(game, "bonus only");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  assert.equal(await game.visible("SpinControls/Start"), false);
});

test("details: a later init that gives a symbol of the rules' first eight no pays empties its text; the eighth's multiples stay", async (t) => {
  let first;
  const game = await launch(t, "SL_RG", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => void (first = structuredClone(init)), times: 1 });
    },
  });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  const multiples = await game.text("RuleSymbol8/Pays");
  assert.notEqual(await game.text("RuleSymbol2/Pays"), "");
  await game.tap("RulesPanel/Back");
  const later = structuredClone(first);
  for (const symbol of later.uiData.paylines.symbols) if ([3, 8].includes(symbol.id)) symbol.multiplier = [];
  game.server.push("game:init", later);
  await game.step(0.5);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RuleSymbol2/Pays"), "");
  assert.equal(await game.text("RuleSymbol7/Pays"), "");
  assert.equal(await game.text("RuleSymbol8/Pays"), multiples);
});

test("details: the reconnection popup opens once, and a later miss only changes its count from 2 / 5 to 3 / 5", async (t) => {
  const game = await open(t);
  await reconnectOpensOnce(game, ["2 / 5", "3 / 5"], { within: 12 });
  game.takeFaults();
});

test("a spin whose link drops stops its reels and their sound at once, the board drawn still", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { drop: true });
  const sent = game.server.requests.length;
  await game.tap("Spin");
  await game.until(() => game.server.requests.length > sent, { within: 20 });
  await game.untilVisible("DisconnectPopup/text=Please restart the game.", { within: 20 });
  await game.frames(2);
  const looping = (await game.playing()).filter(({ loop }) => loop).map(({ clip }) => clip);
  assert.equal(looping.includes("spin-loop"), false, `the reels are heard no more: ${looping}`);
  const strips = () =>
    Promise.all([0, 1, 2, 3, 4].map(async (reel) => (await game.node(`Reel${reel}/Strip`)).position.y));
  const still = await strips();
  await game.step(0.5);
  assert.deepEqual(await strips(), still, "the reels stand still");
  assert.equal(game.server.requests.length, sent + 1, "nothing is asked again");
});

test("details: a reel that lands an Inferno and a diamond is heard as the Inferno alone; one with a diamond alone as the diamond", async (t) => {
  const game = await open(t);
  const mark = game.sounds.length;
  await spin(game, "loss", (payload, answer) => {
    for (const row of answer.matrix)
      for (let reel = 0; reel < 5; reel++) if (["12", "13"].includes(row[reel])) row[reel] = "7";
    answer.matrix[0][0] = "13";
    answer.matrix[1][0] = "12";
    answer.matrix[2][1] = "12";
    payload.lineWins = [];
  });
  await game.rest();
  // The Inferno's landing is its "reveal", the diamond's its "scatter".
  const landings = game.sounds.slice(mark).filter(({ clip }) => ["reveal", "scatter"].includes(clip));
  assert.deepEqual(
    landings.map(({ clip }) => clip),
    ["reveal", "scatter"],
  );
});

test("details: with the music slid to nothing, the reels' loop and the win's count are heard at the effects' level", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Music", { x: -400 });
  await game.tap("SoundPanel/Close");
  await game.step(1);
  const level = async (clip) => (await game.playing()).find((playing) => playing.clip === clip)?.volume;
  game.server.force("lines");
  await game.tap("Spin");
  await game.step(0.5);
  assert.equal(await level("spin-loop"), 1);
  // The count's loop is its "count".
  await game.until(async () => (await level("count")) !== undefined, { within: 20, every: 0 });
  assert.equal(await level("count"), 1);
  assert.equal(await level("music"), 0);
});

test("details: upright, the readouts carry their words before the amount: BALANCE :, TOTAL PAY : and WIN", async (t) => {
  const game = await open(t);
  await game.resize(...PORTRAIT);
  await game.step(1);
  game.server.force("lines");
  game.server.fault("SPIN", {
    edit: ({ payload }) => Object.assign(payload, { winAmount: 2.5, linesWinAmount: 2.5 }),
    times: 1,
  });
  await game.tap("Spin");
  await game.rest();
  game.server.syncBalance(101.5);
  await game.step(1);
  assert.deepEqual(
    [
      await game.text("PortraitPanel/Purse/Balance"),
      await game.text("PortraitPanel/Stake/Bet"),
      await game.text("PortraitPanel/WinReadout/Won/Win"),
    ],
    ["BALANCE : 101.5", "TOTAL PAY : 1", "WIN 2.5"],
  );
});

test("details: the way out shows the loading popup as the link closes, its dots one more each half second", async (t) => {
  const game = await open(t);
  await game.back();
  await game.untilTappable("QuitPopup/Yes");
  await game.tap("QuitPopup/Yes");
  await game.until(() => game.visible("LoadingPopup"), { within: 2, every: 0 });
  assert.deepEqual(await game.texts("LoadingPopup"), ["Loading", "."]);
  await game.step(0.45);
  assert.deepEqual(await game.texts("LoadingPopup"), ["Loading", "."]);
  await game.step(0.1);
  assert.deepEqual(await game.texts("LoadingPopup"), ["Loading", ".."]);
  await game.untilLeft();
});

test("details: the side banners step aside while the line popup names a line, and come back as the next spin closes it", async (t) => {
  const game = await open(t);
  await spin(game, "lines", (payload) => {
    payload.lineWins = payload.lineWins.slice(0, 1);
    payload.winAmount = payload.linesWinAmount = payload.lineWins[0].payout;
  });
  assert.equal(await game.visible("Banners"), true);
  await game.untilVisible("LineWinPopup", { within: 20 });
  assert.equal(await game.visible("Banners"), false, "the banners stand beside the line popup");
  await game.play("loss");
  assert.equal(await game.visible("LineWinPopup"), false);
  assert.equal(await game.visible("Banners"), true);
});

test("details: a symbol's card opens right of the first two reels and left of the middle one on, and closes itself after 1.5 s", async (t) => {
  const game = await open(t);
  await game.play("loss");
  await game.step(1.2);
  const centre = ({ box }) => box.x + box.width / 2;
  for (const [reel, side] of [
    [1, 1],
    [2, -1],
  ]) {
    await game.tap(`Reel${reel}/Row1`);
    const [card, cell] = [await game.node("SymbolInfoCard"), await game.node(`Reel${reel}/Row1`)];
    assert.equal(Math.sign(centre(card) - centre(cell)), side, `the card of reel ${reel}`);
    await game.step(1.45);
    assert.equal(await game.visible("SymbolInfoCard"), true);
    await game.step(0.1);
    assert.equal(await game.visible("SymbolInfoCard"), false);
  }
});

test("details: a stop asked for at the normal speed a second in waits half a second, then lands the reels quickly", async (t) => {
  const game = await open(t);
  await spin(game, "loss");
  const tapped = game.time;
  await game.step(1);
  const mark = stops(game).length;
  await game.tap("Stop");
  await game.until(() => stops(game).length >= mark + 5, { within: 10, every: 0 });
  const landed = stops(game).slice(mark);
  near(landed[0] - tapped, 1.5, 0.06);
  for (const gap of gaps(landed)) near(gap, 0.06, 0.02);
  await game.rest();
});

describe("details: the reels' landings", () => {
  const only = (answer, cells) => {
    for (const row of answer.matrix)
      for (let reel = 0; reel < 5; reel++) if (["0", "12", "13"].includes(row[reel])) row[reel] = "7";
    for (const [row, reel, id] of cells) answer.matrix[row][reel] = id;
  };

  test("a reel that lands a diamond is outlined, the Inferno beside it too, until the outline has looped once", async (t) => {
    const game = await open(t);
    await spin(game, "loss", (payload, answer) => {
      only(answer, [
        [0, 1, "12"],
        [1, 1, "13"],
        [2, 3, "12"],
      ]);
      payload.lineWins = [];
    });
    const outlined = () => Promise.all([0, 1, 2, 3, 4].map((reel) => game.visible(`Outline${reel}`)));
    await game.until(async () => (await outlined())[3], { within: 10, every: 0 });
    assert.deepEqual(await outlined(), [false, true, false, true, false]);
    await game.rest();
    await game.step(3);
    assert.deepEqual(await outlined(), [false, false, false, false, false]);
  });

  test("a reel that lands a wild sounds its stop once", async (t) => {
    const game = await open(t);
    const mark = stops(game).length;
    await spin(game, "loss", (payload, answer) => {
      only(
        answer,
        [0, 1, 2, 3, 4].map((reel) => [reel % 3, reel, "0"]),
      );
      payload.lineWins = [];
    });
    await game.rest();
    assert.equal(stops(game).length - mark, 5);
  });
});

test("details: a second symbol tapped starts the card's 1.5 s again; a bet step rewrites its pays and starts it again too", async (t) => {
  const game = await open(t);
  await spin(game, "loss", (payload, answer) => [1, 1, 2].forEach((id, reel) => (answer.matrix[0][reel] = String(id))));
  await game.rest();
  await game.step(1.2);
  await game.tap("Reel0/Row0");
  await game.step(1);
  await game.tap("Reel2/Row0");
  await game.step(1.2);
  assert.equal(await game.visible("SymbolInfoCard"), true);
  await game.step(0.4);
  assert.equal(await game.visible("SymbolInfoCard"), false);

  await game.tap("Reel0/Row0");
  assert.equal(await game.text("SymbolInfoCard"), "X5   3\nX4   0.75\nX3   0.2");
  await game.step(1);
  await game.tap("BetPlus");
  await game.frames(1);
  assert.equal(await game.text("SymbolInfoCard"), "X5   6\nX4   1.5\nX3   0.4");
  await game.step(1.2);
  assert.equal(await game.visible("SymbolInfoCard"), true);
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_RG");
  await checkPagesOfDesignHeight(game);
});

test("a cell that is no number and a row short of the first are each logged in their own words", async (t) => {
  for (const [edit, line] of [
    [(matrix) => (matrix[1][2] = "x"), "Failed to parse symbol: x"],
    [(matrix) => matrix[2].pop(), "Invalid server data at row 2, col 4"],
  ]) {
    const game = await open(t);
    const from = game.log.length;
    await spin(game, "loss", (_, answer) => edit(answer.matrix));
    const errors = () =>
      game.log
        .slice(from)
        .filter(({ level }) => level === "error")
        .map(({ text }) => text);
    await game.step(0.5);
    assert.ok(errors().includes(line), errors().join("\n"));
    await game.untilTappable("Spin");
  }
});

test("details: a slow answer keeps the reels turning past their least time; the first lands only once it is held", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 4000, times: 1 });
  game.sounds.length = 0;
  await game.tap("Spin");
  const started = game.time;
  const strip = async () => (await game.node("Reel0/Strip")).position.y;
  await game.step(3.5);
  const before = await strip();
  await game.frames(2);
  assert.notEqual(await strip(), before, "the first reel still turns 3.5 s in");
  assert.deepEqual(stops(game), [], "no reel has landed");
  await game.rest();
  assert.ok(stops(game)[0] - started >= 4, `the first reel landed ${stops(game)[0] - started} s in`);
  await game.checkBalance();
});

test("the reels' fillers are drawn from the symbols 0 to 8 alone, never the diamond or the Inferno, from the start and through a spin", async (t) => {
  const game = await open(t);
  const seen = new Set();
  const walk = ({ sprite, visible, children = [] }) => {
    if (visible !== false && sprite?.startsWith("symbol/")) seen.add(Number(sprite.split("/")[1]));
    children.forEach(walk);
  };
  const look = async () => {
    for (let reel = 0; reel < 5; reel++) (await game.tree(`Reel${reel}/Strip`)).forEach(walk);
  };
  await look();
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  game.server.force("loss");
  await game.tap("Spin");
  for (let frame = 0; frame < 120; frame++, await game.step(1 / 60)) await look();
  assert.ok(seen.size >= 6, `fillers seen: ${[...seen]}`);
  assert.deepEqual(
    [...seen].filter((id) => id > 8),
    [],
    `fillers seen: ${[...seen]}`,
  );
  await game.rest();
});

test("details: a phone's tall window takes the 1080 x 1920 design upright, where a desktop's turns the 1920 x 1080 one", async (t) => {
  const game = await launch(t, "SL_RG");
  await game.resize(1080, 2340);
  for (const [device, rotation, width, height] of [
    ["MB", 0, 1080, 2340],
    ["desktop", 270, 2340, 1080],
  ]) {
    await game.member("OrientationChange", "DeviceCheck", device);
    await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
    await game.step(1);
    const stage = await game.node("OC/Stage");
    assert.deepEqual(
      [((Math.round(stage.rotation) % 360) + 360) % 360, Math.round(stage.size.x), Math.round(stage.size.y)],
      [rotation, width, height],
      device,
    );
  }
});

test("the total's rays breathe through the landscape range, and through the upright one once the window turns", async (t) => {
  const game = await open(t);
  await spin(game, "top jackpot");
  await game.untilVisible(TOTAL, { within: 20 });
  const range = async () => {
    const widths = [];
    for (let frame = 0; frame < 80; frame++, await game.frames(3))
      widths.push((await game.node(`${TOTAL}/Rays`)).scale.x);
    return [Math.min(...widths), Math.max(...widths)].map((width) => Math.round(width * 1000) / 1000);
  };
  assert.deepEqual(await range(), [1, 1.24]);
  await game.resize(...PORTRAIT);
  await game.step(1);
  assert.deepEqual(await range(), [1.5, 1.6]);
});

test("details: a hold of the spin button short of 3 s spins, one past 3 s opens the autoplay panel and spins nothing", async (t) => {
  await checkSpinHold(await open(t), "AutoPlayPanel");
});

test("details: a configuration without a bet multiplier stakes 25 times the bet", async (t) => {
  const game = await launch(t, "SL_RG", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (answer) => {
          answer.gameData.totalLines = 0;
          answer.gameData.bets = [0.04, ...answer.gameData.bets.slice(1)];
        },
      });
    },
  });
  assert.equal(await game.text("Bet"), "TOTAL PAY 1");
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.1);
  assert.equal(await game.shownBalance(), 99);
});

test("details: a jackpot lights the row of its tier's Infernos, and a tier that names no count the table's glow alone", async (t) => {
  const lit = async (game) => {
    await game.untilVisible("JackpotColumn/JackpotBoard/PanelHighlight", { within: 10 });
    const rows = [];
    for (let row = 0; row < 8; row++) rows.push(await game.visible(`JackpotColumn/JackpotBoard/Row${row}/Highlight`));
    return rows;
  };
  const game = await open(t);
  const { jackpotBonus } = await spin(game, "jackpot");
  // Tier n of the stand-in asks for n + 4 Infernos, and the row of 12 less that.
  assert.deepEqual(
    await lit(game),
    [0, 1, 2, 3, 4, 5, 6, 7].map((row) => row === 8 - jackpotBonus.tier),
  );

  const countless = await launch(t, "SL_RG", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (answer) => answer.features.jackpotTiers.forEach((tier) => delete tier.minScatters),
      });
    },
  });
  await spin(countless, "jackpot");
  assert.deepEqual(await lit(countless), Array(8).fill(false));
  near(await countless.timeUntil(() => countless.visible(TOTAL)), 3, 0.3);
});

test("details: a jackpot holds the balance and shows its lines' win until its total is taken, to a fanfare and a click", async (t) => {
  const game = await open(t);
  const from = game.sounds.length;
  const payload = await spin(game, "jackpot", (payload) => (payload.lineWins = payload.lineWins.slice(0, 1)));
  await game.untilTappable(`${TOTAL}/Take`, { within: 15 });
  assert.ok(game.sounds.slice(from).some(({ clip }) => clip === "fanfare"));
  assert.deepEqual([await game.text("Balance"), await shownWin(game)], ["BALANCE : 99", payload.linesWinAmount]);
  const taken = game.sounds.length;
  await game.tap(`${TOTAL}/Take`);
  await game.frames(1);
  assert.equal(game.sounds[taken]?.clip, "click");
  assert.deepEqual([await game.shownBalance(), await shownWin(game)], [game.server.balance, payload.winAmount]);
});

test("details: a link lost over a jackpot's total closes it and lets the balance go to the server's", async (t) => {
  const game = await open(t);
  await spin(game, "jackpot");
  await game.untilTappable(`${TOTAL}/Take`, { within: 15 });
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  assert.equal(await game.visible(TOTAL), false);
  await game.checkBalance();
});

test("details: a total win offered through a turn of the window stays to be taken", async (t) => {
  const game = await open(t);
  await spin(game, "top jackpot");
  await game.untilTappable(`${TOTAL}/Take`, { within: 10 });
  for (const size of [PORTRAIT, LANDSCAPE]) {
    await game.resize(...size);
    await game.step(0.5);
    assert.equal(await game.tappable(`${TOTAL}/Take`), true, `in ${size}`);
  }
  await game.tap(`${TOTAL}/Take`);
  await game.rest();
  await game.checkBalance();
});

test("details: free spins' readout and total add the trigger's lines to the server's round win; their start sounds the spin", async (t) => {
  const game = await open(t);
  const trigger = await spin(game, "trigger 3");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  const { totalWon } = trigger.freeSpins;
  near(await shownWin(game), trigger.linesWinAmount + totalWon, 1e-9);
  game.server.session.state.free.remaining = 1;
  game.server.force("loss");
  const from = game.sounds.length;
  await game.tap("SpinControls/Start");
  await game.frames(1);
  assert.equal(game.sounds[from]?.clip, "spin");
  await game.untilTappable(`${TOTAL}/Take`, { within: 30 });
  near(Number(await game.text(`${TOTAL}/Frame/Amount`)), trigger.linesWinAmount + totalWon, 1e-9);
});

test("details: a line's popup writes its amount to three decimals at most and ungrouped", async (t) => {
  const game = await open(t);
  const payload = await spin(game, "lines", (payload) => {
    payload.lineWins = payload.lineWins.slice(0, 1);
    payload.lineWins[0].payout = payload.winAmount = payload.linesWinAmount = 1234.5678;
  });
  await game.untilVisible("LineWinPopup", { within: 15 });
  await game.step(0.1);
  assert.deepEqual(
    [await game.text("LineWinPopup/Number"), await game.text("LineWinPopup/Amount")],
    [String(payload.lineWins[0].lineIndex + 1), "1234.568"],
  );
});

test("details: a press of the spin button slid off it before 3 s does nothing, and a hold over the open autoplay panel nothing more", async (t) => {
  const game = await open(t);
  const point = await game.aim("Spin");
  await game.send("pointer", { action: "move", ...point });
  await game.pointer("down", point);
  await game.step(0.3);
  const off = { x: point.x - 400, y: point.y - 300 };
  await game.pointer("move", off);
  await game.step(3);
  await game.pointer("up", off);
  await game.step(0.5);
  assert.deepEqual([game.server.requests.length, await game.visible("AutoPlayPanel")], [0, false]);

  await game.hold("Spin", 3.1);
  await game.step(0.5);
  const from = game.sounds.length;
  const { box } = await game.node("AutoPlayPanel/Choices");
  await game.hold("Spin", 3.1);
  await game.frames(1);
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    [],
  );
  assert.deepEqual((await game.node("AutoPlayPanel/Choices")).box, box);
});

test("details: the autoplay panel's close pressed again as it slides away is unheard and leaves it its 0.35 s; a spin over the open panel takes it away at once, unheard", async (t) => {
  const game = await open(t);
  const clipsSince = (from) => game.sounds.slice(from).map(({ clip }) => clip);
  const closing = async (presses) => {
    await game.hold("Spin", 3.1);
    await game.step(0.5);
    const from = game.sounds.length;
    await game.tap("AutoPlayPanel/Close");
    const closed = game.time;
    for (let press = 1; press < presses; press++) {
      await game.step(0.1);
      await game.tap("AutoPlayPanel/Close");
    }
    await game.untilHidden("AutoPlayPanel", { within: 2, every: 0 });
    const gone = game.time - closed;
    await game.step(0.3);
    return [clipsSince(from), gone];
  };
  const [once, goneOnce] = await closing(1);
  const [twice, goneTwice] = await closing(2);
  assert.deepEqual([once, twice], [["whoosh"], ["whoosh"]]);
  near(goneTwice, goneOnce, 1 / 30);

  await game.hold("Spin", 3.1);
  await game.step(0.5);
  game.server.force("loss");
  const from = game.sounds.length;
  await game.tap("Spin");
  await game.frames(1);
  assert.equal(await game.visible("AutoPlayPanel"), false);
  await game.step(0.3);
  assert.deepEqual(clipsSince(from), ["spin", "spin-loop"]);
  await game.rest();
});

test("details: autoplay handed back by the free spins' take on a balance below the stake opens the popup and stays off", async (t) => {
  const game = await open(t);
  game.server.force("trigger 3");
  await startAutoPlay(game, 10);
  await game.untilTappable("SpinControls/Start", { within: 30 });
  game.server.session.state.free.remaining = 1;
  game.server.force("loss");
  game.server.balance = 0.2;
  await game.tap("SpinControls/Start");
  await game.untilTappable(`${TOTAL}/Take`, { within: 30 });
  const sent = game.server.requests.length;
  await game.tap(`${TOTAL}/Take`);
  await game.step(1);
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  assert.deepEqual([game.server.requests.length, await game.visible("AutoStop")], [sent, false]);
});

test("details: the paytable opened as a jackpot glows stays over its total, which offers its take once the paytable is closed", async (t) => {
  const game = await open(t);
  game.server.force("top jackpot");
  await game.tap("Spin");
  await game.untilVisible("JackpotColumn/JackpotBoard/Row0/Highlight", { within: 30, every: 0 });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.untilVisible(TOTAL, { within: 10 });
  await game.step(3);
  assert.equal(await game.visible(`${TOTAL}/Take`), false);
  await game.tap("RulesPanel/Back");
  await game.frames(2);
  await game.tap(`${TOTAL}/Take`);
  await game.rest();
  await game.checkBalance();
});

test("in autoplay a win's presentation and the pause after it keep autoplay's stop unusable; a loss leaves it usable", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  game.server.force("loss");
  await startAutoPlay(game, 10);
  assert.deepEqual(await autoPlayStopFromLanding(game, 1), [false], "the win's round");
  assert.equal((await game.node("AutoStop")).interactable, true, "the next round's spin");
  assert.deepEqual(await autoPlayStopFromLanding(game, 2), [true], "the loss");
  await game.tap("AutoStop");
  await game.rest();
});

test("details: a result that no spin waits for, or one behind the held result, is passed over without a word", async (t) => {
  const game = await open(t);
  let first;
  await spin(game, "loss", (payload, answer) => (first = structuredClone(answer)));
  await game.rest();
  const balance = await game.shownBalance();
  const [heard, logged] = [game.sounds.length, game.log.length];
  const winning = { ...structuredClone(first), player: { balance: balance + 50 } };
  winning.payload.winAmount = 50;
  game.server.push("result", winning);
  await game.step(2);
  assert.deepEqual([await game.shownBalance(), await game.visible("Stop")], [balance, false]);
  assert.deepEqual(game.sounds.slice(heard), []);

  // A second result while a spin holds its own lands nothing of its own.
  let held;
  await spin(game, "loss", (payload, answer) => (held = answer));
  await game.step(0.2);
  game.server.push("result", winning);
  await game.rest();
  assert.equal(await game.shownBalance(), held.player.balance);
  assert.deepEqual(
    game.log.slice(logged).filter(({ level }) => level === "warning" || level === "error"),
    [],
  );
  await game.checkBalance();

  // The same message is a spin's result when one waits for it.
  game.server.fault("SPIN", { silence: true, times: 1 });
  await game.tap("Spin");
  await game.step(0.5);
  game.server.push("result", { ...winning, player: { balance: held.player.balance - 1 + 50 } });
  await game.until(async () => !(await game.visible("Stop")), { within: 10 });
  game.server.balance = held.player.balance - 1 + 50;
  await game.rest();
  assert.equal(await game.shownBalance(), held.player.balance - 1 + 50);
});

test("details: the free spins' music comes with their award, which is otherwise unheard, and the game's own is back as their total comes up", async (t) => {
  const game = await open(t);
  await spin(game, "trigger 3");
  await game.untilVisible("FreeSpinTriggerPopup", { within: 30 });
  const shown = game.time;
  await game.step(0.5);
  assert.deepEqual(
    game.sounds.filter(({ time }) => time >= shown - 1e-6).map(({ clip }) => clip),
    ["free-spins-music"],
  );
  await game.untilTappable("SpinControls/Start", { within: 10 });
  game.server.session.state.free.remaining = 1;
  await game.tap("SpinControls/Start");
  await game.untilVisible(TOTAL, { within: 30 });
  const music = async () => (await game.playing()).filter(({ loop }) => loop).map(({ clip }) => clip);
  assert.deepEqual(await music(), ["music"]);
  await game.untilTappable(`${TOTAL}/Take`);
  await game.tap(`${TOTAL}/Take`);
  await game.frames(2);
  assert.deepEqual(await music(), ["music"]);
});

test("details: after a trigger's lines its diamonds play their frames three times before the award, once in autoplay", async (t) => {
  const game = await open(t);
  const untilAward = async () => {
    await game.untilVisible("Phase1TotalWin", { within: 30 });
    await game.untilHidden("Phase1TotalWin");
    // The boxes stand 0.05 s before the frames, 24 of them at 24 a second.
    return game.timeUntil(() => game.visible("FreeSpinTriggerPopup"), { within: 10, every: 0 });
  };
  await spin(game, "trigger 3");
  near(await untilAward(), 3.05, 0.04);
  await game.untilTappable("SpinControls/Start", { within: 10 });
  game.server.session.state.free.remaining = 1;
  await game.tap("SpinControls/Start");
  await game.untilTappable(`${TOTAL}/Take`, { within: 30 });
  await game.tap(`${TOTAL}/Take`);
  await game.rest();

  game.server.force("trigger 3");
  await startAutoPlay(game, 10);
  near(await untilAward(), 1.05, 0.04);
});

test("a popup closed by its button swells to 1.1 in 0.1 s, shrinks away in 0.2 s easing in back, and opens whole the next time", async (t) => {
  const game = await launch(t, "SL_RG", { before: (server) => (server.balance = 0.5) });
  await game.tapThrough("BetPlus", "BetPlus");
  await game.tap("Spin");
  await game.untilTappable("ErrorPopup/text=OKAY");
  await game.step(0.5);
  const pressed = game.time;
  await game.tap("ErrorPopup/text=OKAY");
  const scales = [];
  await game.until(
    async () => {
      const shown = await game.visible("ErrorPopup");
      if (shown) scales.push({ at: game.time - pressed, scale: (await game.node("ErrorPopup")).scale.x });
      return !shown;
    },
    { every: 0 },
  );
  near(scales.find(({ scale }) => scale >= 1.1 - 1e-4).at, 0.1, 0.02);
  // The shrink backs off past the swell before it falls to nothing.
  assert.ok(Math.max(...scales.map(({ scale }) => scale)) > 1.15);
  near(game.time - pressed, 0.3, 0.02);
  assert.equal(await game.visible("PopupParent"), false);
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup");
  await game.step(0.5);
  near((await game.node("ErrorPopup")).scale.x, 1, 0.001);
});

test("a hand-off with a new token and an empty namespace joins the namespace in use again", async (t) => {
  const game = await launch(t, "SL_RG");
  const { server } = game;
  const joined = [];
  for (const nameSpace of ["elsewhere", ""]) {
    const before = [server.received("connect /elsewhere").length, server.received("connect /").length];
    const token = await server.launchToken("SL_RG");
    await game.member("SocketIOManager", "ReceiveAuthToken", server.url, token, nameSpace);
    await game.step(0.5);
    joined.push([
      server.received("connect /elsewhere").length - before[0],
      server.received("connect /").length - before[1],
      server.received("connect /elsewhere").at(-1)?.auth?.token === token,
    ]);
  }
  assert.deepEqual(joined, [
    [1, 0, true],
    [1, 0, true],
  ]);
});
