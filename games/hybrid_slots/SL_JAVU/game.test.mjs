import { existsSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { describe } from "node:test";
import {
  checkAutoPlayPanelSparesBetAndSpeed,
  checkPagesOfDesignHeight,
  checkRulesOpenedAgain,
  musicVolume,
  slideLevelsToEnds,
  startAutoPlay,
} from "../../../kit/slot_client/player.mjs";
import { answerOverPushes, pressJackpotPlates } from "../../../kit/slot_client/scenarios.mjs";
import {
  assert,
  FRAME,
  LANDSCAPE,
  launch,
  PORTRAIT,
  prepare,
  test,
  WIDE_WINDOWS,
} from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import { drawOrder } from "../../../tests/support/drawOrder.mjs";
import { checkEdgeScenery, checkEdgeSpotsClear } from "../../../kit/widgets/testing.mjs";
import { pushInitAgain } from "../../../kit/line_slot/player.mjs";
import { sceneryPlaces } from "./art.mjs";
import { loadingUnderPlatformNotice, reconnectOpensOnce } from "../../../kit/popups/scenarios.mjs";

const near = (actual, expected, slack = 0.1, what = "") =>
  assert.ok(Math.abs(actual - expected) <= slack, `${what} ${actual} is not about ${expected}`.trim());
const untilLanded = (game) => game.until(async () => !(await game.visible("Stop")), { every: 0 });
const SANTA = "symbol/11";
const GIFT = "symbol/6";
const cell = (row, col) => `Reel${col}/Row${row}`;
const sprite = async (game, row, col) => (await game.node(cell(row, col))).sprite;
/** The cell's symbol as the reel draws it: its picture, and the alpha of its colour. */
const symbolShown = async (game, row, col) => {
  const { sprite, color } = await game.node(cell(row, col));
  return [sprite, parseInt(color.slice(7, 9), 16) / 255];
};
/** On its way, whether or not it is on the screen yet. */
const crossing = async (game) => (await game.node("Sleigh")).active;

/** How dark the shade over the stage is, from 0 to 1. */
async function darkness(game) {
  const { active, color } = await game.node("Dusk");
  return active ? parseInt(color.slice(7), 16) / 255 : 0;
}

/** With 100 in the purse, a stake of 1. */
async function open(t) {
  return launch(t, "SL_JAVU", { before: (server) => (server.balance = 100) });
}

/** Gives the answer's payload once the reels have landed on it. */
async function land(game, outcome, change = () => {}) {
  let sent;
  game.server.force(outcome);
  game.server.fault("SPIN", { edit: ({ payload }) => change((sent = payload)), times: 1 });
  await game.tap("Spin");
  await game.frames(2);
  await untilLanded(game);
  return sent;
}

test("the readouts come from the init, and a spin takes the stake at once", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("Balance"), "BALANCE:  100.00");
  assert.equal(await game.text("BetControls/Bet"), "TOTAL PAY 1.00");
  game.server.session.send("jackpot:sync", { gameId: "another", values: { grandJackpot: "1234.5" } });
  await game.frames(2);
  assert.equal(await game.text("Jackpots/grand/Pool"), "GRAND $1,234.50");
  assert.deepEqual(
    (await pressJackpotPlates(game)).map(({ payload }) => payload),
    [{ tier: "grand" }, { tier: "minor" }],
  );

  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 0, isFreeSpin: false } });
  assert.equal(await game.text("Balance"), "BALANCE:  99.00");
  await game.rest();
  await game.checkBalance();
});

test("without a divisor in the game data, a spin stakes the bet times the line count", async (t) => {
  const edit = (init) => Object.assign(init.gameData, { creditDivisor: 0, totalLines: 20 });
  const game = await launch(t, "SL_JAVU", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit })),
  });
  assert.equal(await game.text("BetControls/Bet"), "TOTAL PAY 0.80");
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(await game.text("Balance"), "BALANCE:  99.20");
  await game.rest();
});

test("snow falls in five kinds of flake, the soft pellets and stars more often than the plates", async (t) => {
  const game = await open(t);
  const seen = [0, 0, 0, 0, 0];
  // Each flake falls for 6 to 10 s: a look every 5 s takes each about once.
  for (let look = 0; look < 40; look += 1) {
    const { pictures } = await game.node("Snow");
    pictures.forEach((count, index) => (seen[index] += count));
    await game.step(5);
  }
  assert.equal(seen.length, 5);
  assert.ok(
    seen.every((count) => count > 0),
    `flakes by look: ${seen}`,
  );
  // Weighed 2, 3, 2, 1 and 3.
  assert.ok(seen[4] > seen[3] * 1.5 && seen[1] > seen[3] * 1.5, `flakes by look: ${seen}`);
});

test("Santa stands over the reels that he fills, at their foot first", async (t) => {
  const game = await open(t);
  await land(game, "santa");
  for (const col of [1, 3]) {
    assert.equal(await sprite(game, 2, col), SANTA);
    for (const row of [0, 1]) assert.notEqual(await sprite(game, row, col), SANTA);
    assert.equal(await game.visible(`Santa${col}`), true);
  }
  assert.equal(await game.visible("Santa0"), false);
  await game.rest();
  assert.equal(await game.visible("Santa1"), true, "he stays until the next spin");
  await land(game, "loss");
  assert.equal(await game.visible("Santa1"), false);
});

test("over Santa's reels the base game's boxes wait for the end of the round; lines in turn pop their amount", async (t) => {
  const game = await open(t);
  const shownBoxes = async (name) => (await game.nodes(name)).filter(({ visible }) => visible).length;
  const payload = await land(game, "santa");
  const cells = new Set(
    payload.paylineWins.flatMap(({ positions, matchCount }) =>
      positions.slice(0, matchCount).map(({ row, col }) => row * 5 + col),
    ),
  );
  assert.ok(cells.size > 0);
  await game.step(1.5);
  assert.equal((await shownBoxes("WinBox")) + (await shownBoxes("SantaBox")), 0, "not during the intro");
  await game.until(async () => (await shownBoxes("SantaBox")) > 0);
  const onSanta = [...cells].filter((cell) => cell % 5 === 1 || cell % 5 === 3).length;
  assert.equal(await shownBoxes("SantaBox"), onSanta);
  assert.equal(await shownBoxes("WinBox"), cells.size - onSanta);
  await game.rest();
  assert.equal(await shownBoxes("SantaBox"), onSanta, "they stay until the next spin");

  await land(game, "lines");
  const amounts = async () => (await game.nodes("ReelWinAmounts/Amount")).filter(({ visible }) => visible);
  await game.until(async () => (await amounts()).length > 0, { within: 10 });
  const [amount] = await amounts();
  assert.match(amount.markup, /^(<sprite=\d+>)+$/);
  await game.rest();
  assert.equal(await shownBoxes("SantaBox"), 0);
});

test("a line's amount by the reels is written with the answer's decimals, or more where the amount has them, grouped in thousands", async (t) => {
  const glyphs = (markup) => markup.replace(/<sprite=(\d+)>/g, (_, index) => "0123456789.,"[index]);
  const game = await open(t);
  for (const [amount, text] of [
    [1234.5, "1,234.50"],
    [0.125, "0.125"],
  ]) {
    let written;
    await land(game, "lines", (payload) => {
      payload.paylineWins = payload.paylineWins.slice(0, 1);
      payload.paylineWins[0].winInCredits = amount;
      written = payload.winAmount;
    });
    const shown = async () => (await game.nodes("ReelWinAmounts/Amount")).filter(({ visible }) => visible);
    await game.until(async () => (await shown()).length > 0, { within: 10 });
    const [{ markup }] = await shown();
    assert.equal(glyphs(markup), text, `a line of ${amount} in an answer of ${JSON.stringify(written)}`);
    await game.rest();
  }
});

test("gifts land where the original symbols stopped, two at a time, and win as wilds", async (t) => {
  const game = await open(t);
  const payload = await land(game, "three gifts");
  const cells = payload.extraGiftWilds.map(({ position: { row, col } }) => [row, col]);
  assert.equal(cells.length, 3);
  for (const [row, col] of cells) assert.notEqual(await sprite(game, row, col), GIFT);
  await game.until(() => crossing(game), { every: 0 });
  const landed = async () => {
    let count = 0;
    for (const [row, col] of cells) if ((await sprite(game, row, col)) === GIFT) count++;
    return count;
  };
  near(await game.timeUntil(async () => (await landed()) === 2), 5 / 3 + 1.25 + 1.2, 0.2);
  assert.equal(await landed(), 2, "the first pair lands together");
  await game.until(async () => (await landed()) === 3);
  await game.until(async () => !(await crossing(game)));
  await game.rest();
  await game.checkBalance();
});

test("the standing Santa steps out for the sleigh, which throws two gifts one at a time over a dark screen", async (t) => {
  const game = await open(t);
  const home = (await game.node("Board/Santa")).position.x;
  const payload = await land(game, "two gifts");
  const cells = payload.extraGiftWilds.map(({ position: { row, col } }) => [row, col]);
  near(await game.timeUntil(() => crossing(game), { every: 0 }), 0.75, 0.1);
  near((await game.node("Board/Santa")).position.x, home - 700, 1);
  assert.equal(await game.visible("BlackScreen"), true);
  const landed = async () => {
    let count = 0;
    for (const [row, col] of cells) if ((await sprite(game, row, col)) === GIFT) count++;
    return count;
  };
  near(await game.timeUntil(async () => (await landed()) === 1), 5 / 3 + 1.25 + 1.2, 0.2);
  near(await game.timeUntil(async () => (await landed()) === 2), 5 / 3, 0.2);
  await game.until(async () => !(await crossing(game)));
  assert.equal(await game.visible("BlackScreen"), false);
  near(await game.timeUntil(async () => (await game.node("Board/Santa")).position.x === home), 0.75, 0.1);
  await game.rest();
});

test("upright, Santa stands under the reels and stays there for the sleigh", async (t) => {
  const game = await open(t);
  const landscape = (await game.node("Board/Santa")).position;
  await game.resize(...PORTRAIT);
  await game.step(1);
  const upright = (await game.node("Board/Santa")).position;
  assert.ok(upright.y < -400, "under the reels");
  await land(game, "one gift");
  near(await game.timeUntil(() => crossing(game), { every: 0 }), 0, 0.1);
  assert.deepEqual((await game.node("Board/Santa")).position, upright);
  await game.rest();
  await game.resize(...LANDSCAPE);
  await game.step(1);
  assert.deepEqual((await game.node("Board/Santa")).position, landscape);
});

test("big wins open at five and ten times the total bet, and only in the base game", async (t) => {
  const game = await open(t);
  const setWin = (amount) => (payload) =>
    Object.assign(payload, { spinWin: amount, winAmount: amount, grandTotalWin: amount, totalWin: amount });
  let mark = game.sounds.length;
  const tierSounds = () => game.sounds.slice(mark).filter(({ clip }) => ["fanfare", "bonus"].includes(clip));
  await land(game, "lines", setWin(4.99));
  await game.step(0.3);
  assert.match(await game.text("Won/Win"), /^\d+\.\d\d$/, "the count-up goes in cents");
  await game.rest();
  assert.equal(await game.visible("BigWinPanel"), false);
  assert.deepEqual(tierSounds(), [], "a win under the tiers plays neither tier's sound");

  mark = game.sounds.length;
  await land(game, "lines", setWin(5));
  await game.untilVisible("BigWinPanel/Card/BigWin");
  const closing = await game.timeUntil(async () => !(await game.visible("BigWinPanel")), { within: 10 });
  near(closing, 0.3 + 0.15 + 4 + 0.5 + 0.2, 0.4);
  assert.deepEqual(
    tierSounds().map(({ clip }) => clip),
    ["fanfare"],
  );

  mark = game.sounds.length;
  await land(game, "lines", setWin(10));
  await game.untilVisible("BigWinPanel/Card/SuperBigWin");
  await game.step(0.5);
  assert.deepEqual(
    tierSounds().map(({ clip }) => clip),
    ["bonus"],
  );
  await game.rest();
});

test("a result without a balance takes its win on the balance shown, from which the stake is gone", async (t) => {
  const game = await open(t);
  game.server.force("no balance");
  await game.tap("Spin");
  await game.rest();
  await game.checkBalance();
});

test("a result's grid is read as rows or as reels, from the payload's, the message's or the payload's reels", async (t) => {
  const game = await open(t);
  const cells = async () => {
    const shown = [];
    for (let row = 0; row < 3; row++) for (let col = 0; col < 5; col++) shown.push(await sprite(game, row, col));
    return shown;
  };
  let rows;
  await land(game, "loss", (payload) => (rows = payload.matrix));
  await game.rest();
  const asRows = await cells();
  const asReels = rows[0].map((_, col) => rows.map((row) => row[col]));
  for (const [where, edit] of [
    ["as reels", (answer) => (answer.payload.matrix = asReels)],
    ["the message's", (answer) => ([answer.matrix, answer.payload.matrix] = [rows, []])],
    ["the payload's reels", (answer) => ([answer.payload.reels, answer.payload.matrix] = [asReels, []])],
  ]) {
    game.server.force("loss");
    game.server.fault("SPIN", { edit, times: 1 });
    await game.tap("Spin");
    await game.rest();
    assert.deepEqual(await cells(), asRows, where);
  }
});

test("a result whose grid fits neither rows nor reels, or is missing, fails the round and shows no reels of zeros", async (t) => {
  const game = await open(t);
  const cases = [
    [(matrix) => matrix.slice(0, 2), "Invalid server matrix dimensions. Expected 3x5 rows or 5x3 reels."],
    [(matrix) => [...matrix, matrix[0]], "Invalid server matrix dimensions. Expected 3x5 rows or 5x3 reels."],
    [
      (matrix) => matrix.map((row, at) => (at === 1 ? row.slice(1) : row)),
      "Invalid server matrix dimensions. Expected 3x5 rows or 5x3 reels.",
    ],
    [() => [], "Invalid server matrix: payload.matrix, root matrix, and payload.reels are all null or empty."],
    [(matrix) => matrix.map((row) => row.map((id, at) => (at === 2 ? "bell" : id))), "Failed to parse symbol: bell"],
    // A row sent as null, or a cell that is no number, is told as such before the grid's shape is looked at.
    [(matrix) => matrix.map((row, at) => (at === 1 ? null : row)), "Invalid server data at row 1: row is null"],
    [(matrix) => [matrix[0], matrix[1].map((id, at) => (at === 3 ? "moon" : id))], "Failed to parse symbol: moon"],
  ];
  for (const [edit, line] of cases) {
    const from = game.log.length;
    game.server.force("loss");
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.matrix = edit(answer.payload.matrix)), times: 1 });
    await game.tap("Spin");
    await game.untilVisible("ErrorPopup");
    assert.equal(
      await game.text("ErrorPopup"),
      "SERVER ERROR The spin request failed before a valid result was received. OKAY",
    );
    assert.deepEqual(
      game.log
        .slice(from)
        .filter(({ level }) => level === "error")
        .map(({ text }) => text),
      [line, `[SocketIO] Result parse failed: ${line}`],
    );
    await game.checkBalance();
    await game.tap("ErrorPopup/Ok");
    await game.untilHidden("ErrorPopup");
    await game.untilTappable("Spin");
    assert.notDeepEqual(new Set(await Promise.all([0, 1, 2].map((row) => sprite(game, row, 2)))), new Set([SANTA]));
  }
  game.takeFaults();
});

test("the win reads with the digits that the server wrote it with", async (t) => {
  const game = await open(t);
  const cases = [
    [{ spinWin: "2.50", totalWin: "2.50", grandTotalWin: 0 }, "2.50"],
    [{ spinWin: undefined, grandTotalWin: 0, winAmount: 3, totalWin: 3 }, "3"],
    [{ spinWin: undefined, grandTotalWin: 0, winAmount: "4.125", totalWin: "4.125" }, "4.125"],
  ];
  for (const [fields, shown] of cases) {
    await land(game, "lines", (payload) => Object.assign(payload, fields));
    await game.step(1);
    assert.equal(await game.text("Won/Win"), shown);
    await game.rest();
  }
});

test("moons that pay without a trigger are heard, and boxed with the win", async (t) => {
  const game = await open(t);
  const mark = game.sounds.length;
  const payload = await land(game, "scatter pay", (payload) => {
    Object.assign(payload.scatter, { triggered: false, freeGamesTriggered: false, spinsAwarded: 0 });
    payload.freeGames = { triggered: false, totalAwarded: 0, played: 0, totalFreeGamesWin: 0 };
  });
  const centre = ({ box }) => [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)].join();
  const moons = [];
  for (const { row, col } of payload.scatter.positions) moons.push(centre(await game.node(cell(row, col))));
  const boxed = async () => (await game.nodes("WinBox")).filter(({ visible }) => visible).map(centre);
  await game.until(async () => (await boxed()).length > 0, { within: 3, every: 0.05 });
  assert.deepEqual((await boxed()).sort(), moons.sort());
  assert.ok(
    game.sounds.slice(mark).some(({ clip }) => clip === "scatter"),
    "the moons are heard",
  );
  await game.rest();
  assert.equal(await game.visible("UniversalWinPopup"), false);
  await game.checkBalance();
});

test("a line win is drawn as the line that its definition names, whatever its index says", async (t) => {
  const game = await open(t);
  let named;
  await land(game, "lines", (payload) => {
    named = payload.paylineWins[0].lineIndex;
    payload.paylineWins[0].lineIndex = (named + 1) % 25;
  });
  await game.until(async () => (await game.nodes(`Paylines/Line${named}`)).length > 0);
  await game.rest();
});

test("the boxes of all the wins together sound once and go unlogged", async (t) => {
  const game = await open(t);
  const heard = game.sounds.length;
  await land(game, "lines");
  // Within the 2 s that all the boxes stand together, before the first line's turn.
  await game.step(1.8);
  assert.equal(game.sounds.slice(heard).filter(({ clip }) => clip === "win").length, 1);
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[PlayTwoPhaseWinLines]")),
    [],
  );
});

test("a line that the board has no drawing of shows its boxes alone in its turn, and is logged once", async (t) => {
  const game = await open(t);
  const missing = (id) => `[SlotBehaviour] Result line ID ${id} has no assigned win-line visual.`;
  const amounts = async () => (await game.nodes("ReelWinAmounts/Amount")).filter(({ visible }) => visible).length;
  const boxes = async () => (await game.nodes("WinBox")).filter(({ visible }) => visible).length;
  // Ten seconds after the landing: the boxes of all lines together, then several turns of each line.
  async function watch() {
    const heard = game.sounds.length;
    const seen = { amounts: 0, boxes: 0 };
    for (const end = game.time + 10; game.time < end;) {
      await game.step(0.1);
      if ((await amounts()) > 0) seen.amounts++;
      if ((await boxes()) > 0) seen.boxes++;
    }
    seen.cues = game.sounds.slice(heard).filter(({ clip }) => clip === "win").length;
    return seen;
  }
  await land(game, "lines");
  const drawn = await watch();
  assert.ok(drawn.amounts > 0 && drawn.cues > 0, "a line that is drawn shows its amount and sounds in its turn");
  await game.rest();

  let ids;
  await land(game, "lines", (payload) => {
    payload.paylineWins.forEach((win, index) => {
      win.lineIndex = 40 + index;
      win.lineDefinition = [];
    });
    ids = payload.paylineWins.map(({ lineIndex }) => lineIndex);
  });
  const undrawn = await watch();
  assert.ok(undrawn.boxes > 0, "its boxes show");
  assert.deepEqual([undrawn.amounts, undrawn.cues], [0, 0]);
  assert.equal(await game.nodes("Paylines/Line40").then((lines) => lines.length), 0);
  for (const id of ids) assert.equal(game.log.filter(({ text }) => text === missing(id)).length, 1, missing(id));
  await game.rest();
});

test("the win readout shows the answer's total to show when it is above 0, else the spin's win", async (t) => {
  const game = await open(t);
  const cases = [
    [{ spinWin: undefined, winAmount: 0, totalWin: 0, grandTotalWin: 2.5 }, "2.5"],
    [{ spinWin: 0.5, totalWin: 3, grandTotalWin: 0 }, "3"],
    // A big win too.
    [{ spinWin: 2.5, totalWin: 40, grandTotalWin: 0 }, "40"],
    [{ spinWin: undefined, winAmount: 0, totalWin: 0, grandTotalWin: 0 }, ""],
  ];
  for (const [fields, shown] of cases) {
    await land(game, "lines", (payload) => Object.assign(payload, fields));
    await game.step(4);
    assert.deepEqual(
      [await game.text("Won/Win"), await game.visible("GoodLuck")],
      [shown, !shown],
      JSON.stringify(fields),
    );
    await game.rest();
  }
});

test("a tapped symbol's card lists its pays at the bet, or says what the wilds and the moon do", async (t) => {
  const game = await launch(t, "SL_JAVU", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: ({ uiData }) => (uiData.paylines.symbols[12].payout = {}) });
    },
  });
  const rows = [
    [3, 4, 5, 6, 7],
    [8, 9, 10, 11, 12],
    [2, 1, 3, 4, 5],
  ];
  await land(game, "loss", (payload) =>
    Object.assign(payload, { matrix: rows.map((row) => row.map(String)), paylineWins: [], extraGiftWilds: [] }),
  );
  await game.rest();
  const cases = [
    [cell(0, 0), "X5     6.00\nX4     1.60\nX3     0.40"],
    [cell(2, 0), "3 or more\nScatter\nSymbols\nActivate Free\nGames"],
    [cell(2, 1), "Substitutes for\nall Symbols\nexcept\nScatters"],
    // A symbol that the init gives no pays opens its card all the same, empty.
    [cell(1, 4), ""],
  ];
  for (const [target, text] of cases) {
    await game.tap(target);
    assert.equal(await game.visible("SymbolInfoCard"), true, target);
    assert.equal(await game.text("SymbolInfoCard"), text);
    await game.tap(target);
    await game.untilHidden("SymbolInfoCard");
  }
});

test("on a board of 1024 ways every one of its four rows opens its symbol's card", async (t) => {
  const game = await launch(t, "SL_JAVU", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: ({ gameData }) => (gameData.totalLines = 1024) });
    },
  });
  await game.step(1);
  const silent = [];
  for (const row of [0, 1, 2, 3])
    for (const col of [0, 4]) {
      await game.tap(cell(row, col));
      await game.frames(2);
      if (!(await game.visible("SymbolInfoCard"))) silent.push(cell(row, col));
      else {
        await game.tap(cell(row, col));
        await game.untilHidden("SymbolInfoCard");
      }
    }
  assert.deepEqual(silent, []);
});

test("a card writes a pay with two decimals at least and more where it has them, and stands right of the first two columns", async (t) => {
  const pays = ({ uiData }) =>
    (uiData.paylines.symbols.find(({ id }) => id === 3).payout = { 3: 3.125, 4: 12.5, 5: 150 });
  const game = await launch(t, "SL_JAVU", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: pays });
    },
  });
  await land(game, "loss", (payload) =>
    Object.assign(payload, {
      matrix: [0, 1, 2].map(() => ["3", "3", "3", "4", "5"]),
      paylineWins: [],
      extraGiftWilds: [],
    }),
  );
  await game.rest();
  const middle = ({ x, width }) => x + width / 2;
  for (const col of [0, 1, 2, 3, 4]) {
    await game.tap(cell(1, col));
    await game.untilVisible("SymbolInfoCard");
    if (col < 3) assert.equal(await game.text("SymbolInfoCard"), "X5     6.00\nX4     0.50\nX3     0.125");
    const card = (await game.node("SymbolInfoCard")).box;
    const symbol = (await game.node(cell(1, col))).box;
    assert.equal(middle(card) > middle(symbol), col < 2, `the card of column ${col}`);
    await game.tap(cell(1, col));
    await game.untilHidden("SymbolInfoCard");
  }
});

test("the rules take the init's counts into their sentences, and its pays into their columns", async (t) => {
  const game = await launch(t, "SL_JAVU", {
    before: (server) =>
      server.fault("game:init", {
        edit: ({ features, uiData }) => {
          features.scatter.minTriggerCount = 4;
          features.freeGames.triggerCount = 0;
          features.multiplierWilds.giftWildCountMultiplier = { 1: 5, 2: 10 };
          features.expandingWild.baseGameReels = [1, 3];
          uiData.paylines.symbols[3].payout = [0, 0, 0, 2, 5, 10];
          uiData.paylines.symbols[3].minMatch = 0;
        },
      }),
  });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("DeerSymbol/Multiplier"), "10\n5\n2");
  assert.equal(await game.text("DeerSymbol/Pays"), "5\n4\n3");
  assert.equal(await game.text("BellSymbol/Multiplier"), "120\n30\n8");
  const cases = [
    ["RulesPanel/Paragraph", /^25 Lines pay/],
    ["ExpandingWild/Text", /reels 2 and 4 only.*all 5 reels/],
    ["MultiplierWild/Text", /pays x5, and with two or more x10\./],
    ["Scatter/Text", /4 or more Scatters pay/],
    ["Scatter/Multiplier", /^50\n10\n2$/],
    ["FreeGames/Text", /4 or more Scatters award/],
  ];
  for (const [target, text] of cases) {
    for (let turns = 0; turns < 20 && !(await game.visible(target)); turns++) await game.wheel("RulesPanel/Scroll", -3);
    assert.match(await game.text(target), text);
  }
});

test("a later init shows none of an earlier init's pays for a symbol that it sends without pays or leaves out", async (t) => {
  const lower = ({ uiData }) => {
    for (const symbol of uiData.paylines.symbols) if (symbol.id === 3) symbol.payout = [0, 0, 0, 2, 5, 10];
  };
  const game = await launch(t, "SL_JAVU", { before: (server) => server.fault("game:init", { edit: lower }) });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  const columns = () => Promise.all(["DeerSymbol/Multiplier", "BellSymbol/Multiplier"].map((name) => game.text(name)));
  const [, bell] = await columns();
  assert.equal(await game.text("DeerSymbol/Multiplier"), "10\n5\n2");
  for (const edit of [
    (symbols) => (symbols.find(({ id }) => id === 3).payout = {}),
    (symbols) =>
      symbols.splice(
        symbols.findIndex(({ id }) => id === 3),
        1,
      ),
  ]) {
    await pushInitAgain(game, ({ uiData }) => edit(uiData.paylines.symbols));
    await game.step(0.5);
    // The page's own figures, as before any init.
    assert.deepEqual(await columns(), ["150\n40\n10", bell]);
    await pushInitAgain(game, lower);
    await game.step(0.5);
    assert.equal(await game.text("DeerSymbol/Multiplier"), "10\n5\n2");
  }
});

test("the rules and the guide each open at their top, heard as a popup's opening", async (t) => {
  const game = await open(t);
  await checkRulesOpenedAgain(game, { atTop: true, pages: ["Rules", "Guide"] });
  for (const page of ["Rules", "Guide"]) {
    await game.tap("SettingsOpen");
    await game.step(0.5);
    const heard = game.sounds.length;
    await game.tap(`SettingsPanel/${page}`);
    await game.step(0.5);
    assert.ok(await game.visible(`${page}Panel`));
    assert.deepEqual(
      game.sounds.slice(heard).map(({ clip }) => clip),
      ["open"],
      `${page} heard as a popup's opening, once`,
    );
    await game.tap(`${page}Panel/Back`);
    await game.step(0.5);
  }
});

test("each init tells how many symbols' pays the rules took from it, once however often the rules open; none, that it kept their own", async (t) => {
  const updated = (game) =>
    game.log
      .map(({ text }) => text.match(/^\[UIManager\] Updated (\d+) Info page symbol paytables from init data\.$/)?.[1])
      .filter(Boolean)
      .map(Number);
  const kept = "[UIManager] Init did not provide symbol paytable values; the Info page defaults were retained.";
  const game = await open(t);
  const [first] = updated(game);
  assert.ok(first > 0, "the init's symbols were written");
  for (let visit = 0; visit < 2; visit++) {
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    await game.tapThrough("RulesPanel/Back");
    await game.step(0.5);
  }
  assert.deepEqual(updated(game), [first]);
  await pushInitAgain(game, ({ uiData }) => (uiData.paylines.symbols = []));
  await game.step(0.5);
  assert.deepEqual(updated(game), [first, 0]);
  assert.equal(game.log.filter(({ text }) => text === kept).length, 1);
});

test("an init that names no symbols draws each id as the picture at its place in the cast", async (t) => {
  const game = await launch(t, "SL_JAVU", {
    before: (server) => server.fault("game:init", { edit: ({ uiData }) => (uiData.paylines.symbols = []) }),
  });
  assert.ok(game.log.some(({ text }) => text.includes("using the legacy sprite order")));
  const rows = [
    [0, 1, 2, 3, 4],
    [5, 6, 7, 8, 9],
    [10, 11, 12, 20, 3],
  ];
  await land(game, "loss", (payload) =>
    Object.assign(payload, {
      matrix: rows.map((row) => row.map(String)),
      paylineWins: [],
      expandedWilds: [],
      extraGiftWilds: [],
    }),
  );
  for (const [row, ids] of rows.entries())
    for (const [col, id] of ids.entries())
      assert.equal(await sprite(game, row, col), `symbol/${id === 20 ? 0 : id}`, `${row}, ${col}`);
  assert.ok(game.log.some(({ text }) => text === "[SlotBehaviour] Invalid or unassigned symbol id 20."));
  await game.rest();
});

test("a press elsewhere hides the autoplay panel, and closes the menu", async (t) => {
  const game = await open(t);
  const slide = async () => {
    await game.hold("Spin", 0.8);
    return game.timeUntil(async () => (await game.node("AutoPlayPanel")).position.y === 0, { every: 0 });
  };
  near((await slide()) + 0.05, 0.6075, 0.1);
  await game.tap("AutoPlayPanel/Title");
  await game.step(0.7);
  assert.equal(await game.visible("AutoPlayPanel"), true, "a press inside spares it");
  await game.tap(cell(0, 4));
  await game.untilHidden("AutoPlayPanel");

  await game.tap("SettingsOpen");
  await game.untilVisible("SettingsPanel/Rules");
  await game.tap("SettingsBgClose");
  await game.untilHidden("SettingsPanel/Rules");
  assert.equal(await game.visible("RulesPanel"), false);
});

test("upright, the four jackpots bob together, 10 up and down over 4 s", async (t) => {
  const game = await open(t);
  await game.resize(...PORTRAIT);
  await game.step(1);
  const heights = async () =>
    Promise.all(["grand", "mini"].map(async (tier) => (await game.nodes(tier)).find(({ visible }) => visible)));
  const samples = [];
  for (let step = 0; step < 16; step++) {
    const [grand, mini] = await heights();
    samples.push([grand.position.y, mini.position.y]);
    await game.step(0.25);
  }
  const grands = samples.map(([grand]) => grand);
  near(Math.max(...grands) - Math.min(...grands), 20, 1.5);
  for (const [grand, mini] of samples) near(grand - mini, samples[0][0] - samples[0][1], 0.01);
  await game.resize(...LANDSCAPE);
  await game.step(1);
});

test("the sound panel grows a little past its rest and settles there in 0.2 s, and shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  const card = async () => (await game.node("SoundPanel/Card")).scale.x;
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.14);
  near(await card(), 1.08 * 1.4, 0.02);
  await game.step(0.08);
  near(await card(), 1.4, 0.001);
  await game.tap("SoundPanel/Close");
  // No swell before the shrink, which would keep it up a tenth of a second longer.
  near(await game.timeUntil(async () => !(await game.visible("SoundPanel"))), 0.2, 0.04);
});

test("the sound levels are kept under the game's own names, and come back at the next visit", async (t) => {
  const game = await open(t);
  const stored = await slideLevelsToEnds(game);
  assert.equal(stored["Snowcrest.MusicVolume"], 1);
  assert.equal(stored["Snowcrest.SfxVolume"], 0);
  assert.equal(Object.keys(stored).filter((key) => key.includes("audio_")).length, 0);
  await game.tapThrough("SoundPanel/Close");
  await game.leave();
  await game.enter();
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  assert.equal((await game.node("SoundPanel/Music")).value, 1);
});

test("the music turned down to nothing stops, and turned up again starts from its beginning: in free games, theirs", async (t) => {
  const game = await open(t);
  const music = async (clip) => (await game.playing()).find((sound) => sound.clip === clip);
  const turnDownAndUp = async (clip) => {
    await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
    await game.step(4);
    assert.ok((await music(clip)).at > 3, `${clip} before`);
    await game.drag("SoundPanel/Music", { x: -400 });
    await game.step(1);
    assert.deepEqual(
      (await game.playing()).filter(({ clip }) => clip.includes("music")),
      [],
      "no music runs unheard",
    );
    await game.drag("SoundPanel/Music", { x: 100 });
    const back = await music(clip);
    assert.ok(back.volume > 0 && back.at < 0.5, `${clip} from ${back.at} s at ${back.volume}`);
    await game.tapThrough("SoundPanel/Close");
    await game.untilHidden("SoundPanel");
  };
  await turnDownAndUp("music");
  game.server.force("free games");
  for (let round = 0; round < 8; round++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  await game.tap("UniversalWinPopup/Take");
  await game.until(async () => Boolean(await music("free-spins-music")), { within: 5 });
  await turnDownAndUp("free-spins-music");
  await game.rest();
});

test("the effects turned down to nothing stop the suspense loop at once, and raised again they leave it stopped", async (t) => {
  const game = await open(t);
  const tension = async () => (await game.playing()).find(({ clip }) => clip === "tension");
  game.server.force("anticipation");
  await game.tap("Spin");
  await game.until(async () => Boolean(await tension()), { every: 0 });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.3);
  assert.ok(await tension(), "the suspense goes on under the panel");
  await game.drag("SoundPanel/Effects", { x: -400 });
  assert.equal(await tension(), undefined, "stopped, not running on unheard");
  await game.drag("SoundPanel/Effects", { x: 400 });
  assert.equal(await tension(), undefined, "it waits for a suspense to start it");
  await game.tapThrough("SoundPanel/Close");
  await game.rest();
});

test("without focus every sound is muted and none starts, and with it back each is heard again", async (t) => {
  const game = await open(t);
  const heard = (from) => game.sounds.slice(from).filter(({ loop }) => !loop);
  await game.focus(false);
  let mark = game.sounds.length;
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(heard(mark), []);
  await game.focus(true);
  mark = game.sounds.length;
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.ok(heard(mark).length > 0);
  assert.ok(heard(mark).every(({ volume }) => volume > 0));
});

test("minimized without focus the game is silent, restored still without it too, and once in front again the music and each sound are heard", async (t) => {
  const game = await open(t);
  const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  const heard = [];
  for (const step of [
    () => game.focus(false),
    () => game.minimize(true),
    () => game.minimize(false),
    () => game.focus(true),
  ]) {
    await step();
    await game.step(0.3);
    heard.push(await music());
  }
  assert.deepEqual(heard, [false, false, false, true], "away, minimized, restored, and in front again");
  const mark = game.sounds.length;
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  const sounds = game.sounds.slice(mark).filter(({ loop }) => !loop);
  assert.ok(sounds.length > 0 && sounds.every(({ volume }) => volume > 0), JSON.stringify(sounds));
});

test("a player with no stored sound levels hears the music looping at half volume and the effects at full", async (t) => {
  const game = await open(t);
  await game.step(1);
  const music = (await game.playing()).find(({ clip }) => clip === "music");
  assert.deepEqual([music?.volume, music?.loop], [0.5, true]);
  const mark = game.sounds.length;
  await game.tap("Spin");
  await game.rest();
  const effects = game.sounds.slice(mark).filter(({ loop }) => !loop);
  assert.ok(effects.length > 0 && effects.every(({ volume }) => volume === 1), JSON.stringify(effects));
});

test("a sound level moved while the game is still without focus brings every sound back at once", async (t) => {
  const game = await open(t);
  await game.focus(false);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  const silenced = await musicVolume(game);
  await game.drag("SoundPanel/Music", { x: 400 });
  await game.tap("SoundPanel/Close");
  await game.step(0.5);
  assert.deepEqual([silenced, await musicVolume(game)], [0, 1]);
  const mark = game.sounds.length;
  await game.tap("SettingsOpen");
  await game.step(0.2);
  assert.ok(
    game.sounds.slice(mark).some(({ loop, volume }) => !loop && volume > 0),
    "the menu's click is heard",
  );
});

test("a refused spin, and one that times out, show why and give the balance back", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { refuse: "No.", times: 1 });
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup");
  assert.equal(
    await game.text("ErrorPopup"),
    "SERVER ERROR The spin request failed before a valid result was received. OKAY",
  );
  await game.checkBalance();
  await game.tap("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup");
  // The refused round's reels land back first.
  await game.untilTappable("Spin");

  game.server.force("lines");
  game.server.fault("SPIN", { delay: 15000, times: 1 });
  await game.tap("Spin");
  near(await game.timeUntil(() => game.visible("ErrorPopup"), { within: 20 }), 12, 0.3);
  assert.match(await game.text("ErrorPopup"), /Timed out while waiting for a server result\./);
  await game.checkBalance();
  await game.tap("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup");
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(game.server.requests.length, 2, "no round starts while the result is awaited");
  await game.step(3.5);
  await game.checkBalance();
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(game.server.requests.length, 3);
  await game.rest();
});

const differed = (game) => game.log.filter(({ text }) => text.includes("Free-spin balance check differed"));

test("free games end autoplay, and hold the balance until they are taken", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  for (let round = 0; round < 30; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.untilTappable("UniversalWinPopup/Take");
  const held = await game.shownBalance();
  await game.tap("UniversalWinPopup/Take");
  await game.until(() => game.server.requests.some(({ payload }) => payload.isFreeSpin), { within: 20 });
  assert.equal(await game.shownBalance(), held);
  await game.untilTappable("UniversalWinPopup/Take", { within: 120 });
  await game.tap("UniversalWinPopup/Take");
  await game.until(async () => (await game.shownBalance()) === game.server.balance, { within: 20 });
  await game.step(5);
  const flags = game.server.requests.map(({ payload }) => payload.isFreeSpin);
  assert.deepEqual(flags, [false, true, true, true, true, true, true, true, true]);
  assert.equal(await game.visible("Spin"), true);
  assert.deepEqual(differed(game), [], "the held balance and the wins make the server's");
});

test("the free games' total starts with the win of the round that awarded them", async (t) => {
  const game = await open(t);
  const trigger = await land(game, "free games");
  for (let round = 0; round < 8; round++) game.server.force("loss");
  const won = Number(trigger.winAmount);
  assert.ok(won > 0, "the moons pay");
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  await game.tap("UniversalWinPopup/Take");
  await game.until(() => game.server.requests.some(({ payload }) => payload.isFreeSpin), { within: 20 });
  assert.equal(Number(await game.text("Won/Win")), won);
  // Every free game loses: the total is the awarding round's win.
  await game.untilTappable("UniversalWinPopup/Take", { within: 120 });
  await game.step(3);
  assert.equal(Number(await game.text("UniversalWinPopup/Amount")), won);
  await game.tap("UniversalWinPopup/Take");
  await game.until(async () => (await game.shownBalance()) === game.server.balance, { within: 20 });
  assert.deepEqual(differed(game), [], "the held balance and the total make the server's");
});

test("a server balance after free games that is not the held one and their wins is logged, and shown", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  for (let round = 0; round < 8; round++) game.server.force("loss");
  let answered = 0;
  game.server.fault("SPIN", { edit: (answer) => ++answered === 9 && (answer.player.balance += 5) });
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  await game.tap("UniversalWinPopup/Take");
  await game.untilTappable("UniversalWinPopup/Take", { within: 120 });
  await game.tap("UniversalWinPopup/Take");
  await game.until(() => differed(game).length === 1, { within: 20 });
  await game.until(async () => (await game.shownBalance()) === game.server.balance + 5, { within: 20 });
  assert.match(differed(game)[0].text, /expected [\d.]+, server returned [\d.]+\. Using the server balance\.$/);
});

test("only an http, https, ws or wss address connects, to the namespace trimmed of blanks and slashes", async (t) => {
  const game = await launch(t, "SL_JAVU", { nameSpace: " /playground/ " });
  const [connect] = game.server.received("connect /playground");
  assert.deepEqual(Object.keys(connect.auth), ["token"]);
  assert.ok(connect.auth.token);

  const refused = await prepare(t, "SL_JAVU");
  const token = await refused.server.launchToken("SL_JAVU");
  await refused.send("launch", { code: "SL_JAVU", url: refused.server.url.replace(/^\w+:/, "ftp:"), token });
  await refused.untilVisible("DisconnectPopup");
  assert.ok(refused.log.some(({ text }) => text.startsWith("[SocketIO] Auth contained an invalid socket URL: 'ftp:")));
  assert.equal(refused.server.record.filter(({ kind }) => kind === "connect").length, 0);
  await refused.tap("DisconnectPopup/Ok");
  await refused.untilLeft();
});

test("a connection that fails before the init opens the disconnection popup", async (t) => {
  const game = await prepare(t, "SL_JAVU", {
    before: (server) => server.fault("connect /playground", { silence: true, times: 1 }),
  });
  await game.enter({ ready: false });
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { every: 0.1 }), 3, 0.3);
  assert.equal(await game.visible("ErrorPopup"), false);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("an award that leaves no free game to play fails at the start, and the base game goes on", async (t) => {
  const game = await open(t);
  await land(game, "free games", (payload) => {
    payload.scatter.spinsAwarded = 0;
    payload.freeGames.totalAwarded = 0;
  });
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  await game.tap("UniversalWinPopup/Take");
  await game.untilVisible("ErrorPopup", { within: 10 });
  assert.equal(await game.text("ErrorPopup"), "SERVER ERROR The first Free Game could not be started. OKAY");
  assert.equal(game.server.requests.filter(({ payload }) => payload.isFreeSpin).length, 0);
  await game.tap("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup");
  assert.equal(await game.shownBalance(), game.server.balance);
  assert.equal(await game.visible("FreeSpinCount"), false);
});

test("low funds tell the player so, and end autoplay", async (t) => {
  const game = await launch(t, "SL_JAVU", { before: (server) => (server.balance = 1.5) });
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.untilVisible("ErrorPopup", { within: 20 });
  assert.equal(await game.text("ErrorPopup"), "INFORMATION Insufficient balance. Please add funds to continue. OKAY");
  assert.equal(game.server.requests.length, 1);
  const blocked = "[GameManager] Spin blocked because the balance is below the selected total bet.";
  const warned = (text) => game.log.filter((line) => line.text.includes(text)).length;
  assert.equal(warned(blocked), 1);
  await game.tap("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup");
  assert.equal(await game.visible("Spin"), true);

  // A hold for autoplay that the balance cannot pay for opens no panel: its release is a spin press, refused.
  await game.hold("Spin", 0.8);
  await game.untilVisible("ErrorPopup");
  assert.equal(await game.visible("AutoPlayPanel"), false);
  assert.equal(warned(blocked), 2);
  assert.equal(game.server.requests.length, 1, "a refused spin sends nothing");
});

test("an init with a balance below 0 shows a balance of 0", async (t) => {
  const edit = (init) => (init.player.balance = -3.5);
  const game = await launch(t, "SL_JAVU", { before: (server) => server.fault("game:init", { edit, times: 1 }) });
  assert.equal(await game.text("Balance"), "BALANCE:  0.00");
});

test("every init that is read tells the platform that the game is entered, a later one too", async (t) => {
  const game = await open(t);
  assert.equal(game.entered.length, 1);
  await pushInitAgain(game, () => {});
  assert.equal(game.entered.length, 2);
  assert.equal(await game.tappable("Spin"), true);
});

test("a first init that cannot be read or played tells so on the server error, and the back key still leads out", async (t) => {
  for (const edit of [(init) => (init.gameData.bets = []), (init) => delete init.gameData]) {
    const game = await launch(t, "SL_JAVU", {
      ready: false,
      before: (server) => server.fault("game:init", { edit, times: 1 }),
    });
    await game.untilVisible("ErrorPopup");
    assert.equal(await game.text("ErrorPopup"), "SERVER ERROR Failed to parse game initialization data. OKAY");
    assert.equal(await game.visible("DisconnectPopup"), false);
    assert.deepEqual(game.entered, []);
    await game.tap("ErrorPopup/Ok");
    await game.step(1);
    assert.equal(await game.visible("ErrorPopup"), false);
    await game.back();
    await game.step(0.5);
    await game.tap("QuitPopup/Yes");
    await game.untilLeft();
  }
});

test("an init whose symbols clash or name no picture is refused, each fault told first", async (t) => {
  const game = await launch(t, "SL_JAVU", {
    ready: false,
    before: (server) =>
      server.fault("game:init", {
        edit: ({ uiData: { paylines } }) =>
          paylines.symbols.push(
            { ...paylines.symbols[4], name: "bell!", id: 20 },
            { ...paylines.symbols[5], name: "Star", id: 21 },
            { ...paylines.symbols[6], id: 3 },
          ),
        times: 1,
      }),
  });
  await game.untilVisible("DisconnectPopup");
  const errors = game.log.map(({ text }) => text).filter((text) => text.startsWith("[SlotBehaviour]"));
  assert.deepEqual(errors.slice(-5), [
    "[SlotBehaviour] Init contains duplicate symbol name 'bell!' for ids 4 and 20.",
    "[SlotBehaviour] No assigned sprite matches init symbol id 21 named 'Star'.",
    "[SlotBehaviour] Init contains duplicate symbol id 3 (Milk Cookie).",
    "[SlotBehaviour] Mapped 14 of 16 init symbols. Check the symbol names and sprite assignments above.",
    "[SlotBehaviour] Initialization failed: The init symbol list could not be mapped to the assigned symbol sprites.",
  ]);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

/** The cells of the moons that a payload lists, by their place in the win animations. */
const moonFrames = (payload) => payload.scatter.positions.map(({ row, col }) => `WinAnimations/Cell${row * 5 + col}`);
const playsFrames = async (game, place) => {
  const { active, frame } = await game.node(`${place}/WinAnimation`);
  return active && frame >= 0;
};

test("a reel that lands a moon is heard so as it stops, its moon plays once for 1.5 s, and the win waits for them", async (t) => {
  const game = await open(t);
  const mark = game.sounds.length;
  let payload;
  game.server.force("scatter pay");
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      payload = answer.payload;
      Object.assign(payload.scatter, { triggered: false, freeGamesTriggered: false, spinsAwarded: 0 });
      payload.freeGames = { triggered: false, totalAwarded: 0, played: 0, totalFreeGamesWin: 0 };
    },
  });
  await game.tap("Spin");
  const heard = (name) => game.sounds.slice(mark).filter(({ clip }) => clip === name).length;
  const boxed = async () => (await game.nodes("WinBox")).some(({ visible }) => visible);
  const places = () => moonFrames(payload);
  // The moons stand on the first three reels, one on each: each lands with its reel's stop.
  for (let reel = 1; reel <= 3; reel++) {
    await game.until(() => heard("stop") === reel, { within: 8, every: 0 });
    assert.equal(heard("moon-land"), reel, `reel ${reel} lands its moon as it stops`);
    assert.ok(await playsFrames(game, places()[reel - 1]), `the moon of reel ${reel} plays`);
  }
  const last = game.time;
  await game.until(async () => !(await playsFrames(game, places()[2])), { within: 3, every: 0 });
  near(game.time - last, 1.5, 2 * FRAME, "the last moon plays for");
  assert.equal(await boxed(), false, "no box before the moons have played");
  assert.equal(heard("moon-land"), 3, "the reels without a moon land silently");
  await game.until(boxed, { within: 1, every: 0 });
  await game.rest();
});

test("the moons that start free games play once more for 1.5 s before the offer, every moon shown where none is listed", async (t) => {
  for (const listed of [true, false]) {
    const game = await open(t);
    let places;
    game.server.force("free games");
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => {
        places = moonFrames(payload);
        if (!listed) payload.scatter.positions = [];
      },
    });
    await game.tap("Spin");
    // Past the landings' own plays.
    const landed = () => game.sounds.filter(({ clip }) => clip === "moon-land").length === 3;
    await game.until(landed, { within: 8, every: 0 });
    await game.until(async () => !(await playsFrames(game, places[2])), { within: 3, every: 0 });
    await game.until(() => playsFrames(game, places[0]), { within: 1, every: 0 });
    const start = game.time;
    for (const place of places) assert.ok(await playsFrames(game, place), `${place} plays, listed: ${listed}`);
    assert.equal(await darkness(game), 0, "the offer waits for the moons");
    await game.until(async () => !(await playsFrames(game, places[0])), { within: 3, every: 0 });
    near(game.time - start, 1.5, 2 * FRAME, "the moons play for");
    await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  }
});

test("a reel named for Santa that he does not fill stops on what it was sent, its moon heard; his path plays no trigger", async (t) => {
  const game = await open(t);
  let places, santa, payload;
  game.server.force("free games");
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      payload = answer.payload;
      places = moonFrames(payload);
      // Santa is sent over the reel of the last moon, which the grid does not fill with him.
      santa = payload.scatter.positions.at(-1).col;
      payload.expandedWilds = [{ col: santa }];
    },
  });
  await game.tap("Spin");
  const heard = () => game.sounds.filter(({ clip }) => clip === "moon-land").length;
  await game.until(() => heard() === 3, { within: 12, every: 0 });
  const [first, last] = [payload.scatter.positions[0], payload.scatter.positions.at(-1)];
  const column = [];
  for (let row = 0; row < 3; row++) column.push(await sprite(game, row, santa));
  assert.equal(column[last.row], await sprite(game, first.row, first.col), "the moon stays");
  assert.ok(!column.includes(SANTA), `the reel shows ${column}`);
  await game.until(() => game.visible(`Santa${santa}`), { within: 5, every: 0 });
  // Santa's path ends the presentation: the moons do not play again before the offer.
  let played = false;
  while (!(await darkness(game))) {
    for (const place of places) played ||= await playsFrames(game, place);
    await game.step(1 / 30);
  }
  assert.equal(played, false);
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
});

test("exactly two moons hold each later reel in suspense for 1.5 s", async (t) => {
  const game = await open(t);
  const spinTime = async (outcome) => {
    game.server.force(outcome);
    await game.tap("Spin");
    const seconds = await game.timeUntil(async () => !(await game.visible("Stop")), { every: 0 });
    await game.rest();
    return seconds;
  };
  const plain = await spinTime("loss");
  near(plain, 1.8 + 4 * 0.6 + 0.5, 0.35);
  near((await spinTime("anticipation")) - plain, 3 * 1.5, 0.3);
  assert.ok(game.sounds.some(({ clip }) => clip === "tension"));
});

test("at normal speed the reels start 0.08 s apart, in turbo all at once", async (t) => {
  const game = await open(t);
  const rest = await Promise.all([0, 4].map(async (col) => (await game.node(`Reel${col}/Strip`)).position.y));
  const moved = async (col) => (await game.node(`Reel${col}/Strip`)).position.y !== rest[col ? 1 : 0];
  for (const [speed, apart] of [
    ["normal", 0.08],
    ["turbo", 0],
  ]) {
    game.server.force("loss");
    await game.tap("Spin");
    const start = game.time;
    await game.until(() => moved(0), { every: 0 });
    const first = game.time - start;
    await game.until(() => moved(4), { every: 0 });
    near(game.time - start - first, 4 * apart, 0.025, speed);
    await game.rest();
    // On to turbo.
    if (speed === "normal") await game.tap("NormalSpeed");
  }
});

test("a reel's stop is heard as its strip has settled back from the overshoot", async (t) => {
  const game = await open(t);
  const rest = (await game.node("Reel0/Strip")).position.y;
  const mark = game.sounds.length;
  game.server.force("loss");
  await game.tap("Spin");
  let y;
  while (!game.sounds.slice(mark).some(({ clip }) => clip === "stop")) {
    await game.frames(1);
    y = (await game.node("Reel0/Strip")).position.y;
  }
  near(y, rest, 0.5);
  await game.rest();
  assert.equal(game.sounds.slice(mark).filter(({ clip }) => clip === "stop").length, 5, "once a reel");
});

/**
 * The first reel's landing, read off its strip frame by frame until its stop is heard: how high above its rest it
 * drops from, how far below it the overshoot reaches, and how long the drop and the settle take. `during` is called
 * as the drop begins.
 */
async function firstLanding(game, { during = async () => {} } = {}) {
  const pitch = 716 / 3;
  const at = async () => (await game.node("Reel0/Strip")).position.y;
  const rest = await at();
  const mark = game.sounds.length;
  const trace = [];
  game.server.force("loss");
  await game.tap("Spin");
  let dropping = false;
  while (!game.sounds.slice(mark).some(({ clip }) => clip === "stop")) {
    await game.frames(1);
    trace.push({ time: game.time, y: (await at()) - rest });
    if (!dropping && trace.at(-1).y > pitch / 2) {
      dropping = true;
      await during();
    }
  }
  // Back from the stop through the settle to the bottom, and on through the drop to the frame before it.
  let index = trace.length - 1;
  while (index > 0 && trace[index - 1].y <= trace[index].y) index--;
  const bottom = index;
  while (index > 0 && trace[index - 1].y > trace[index].y) index--;
  const before = Math.max(0, index - 1);
  await game.rest();
  return {
    height: trace[index].y,
    depth: -trace[bottom].y,
    drop: trace[bottom].time - trace[before].time,
    settle: trace.at(-1).time - trace[bottom].time,
    whole: trace.at(-1).time - trace[before].time,
  };
}

test("a strip drops from above its rest into an overshoot and settles, by the timing of its speed", async (t) => {
  const game = await open(t);
  const pitch = 716 / 3;
  for (const { speed, over, drop, settle, from } of [
    { speed: "turbo", over: 64.9, drop: 0.11, settle: 0.165, from: 2 * pitch },
    { speed: "quick", over: 41.3, drop: 0.07, settle: 0.105, from: 0.75 * pitch },
    { speed: "normal", over: 118, drop: 0.2, settle: 0.3, from: 2 * pitch },
  ]) {
    // From normal to turbo, to quick, and back.
    await game.tap({ turbo: "NormalSpeed", quick: "TurboSpeed", normal: "QuickSpeed" }[speed]);
    const landing = await firstLanding(game);
    near(landing.depth, over, 3, `${speed}: overshoot`);
    near(landing.drop, drop, 1.5 * FRAME, `${speed}: drop`);
    near(landing.settle, settle, 1.5 * FRAME, `${speed}: settle`);
    // The first frame of the drop shows where it starts, or is already on its way down from there.
    assert.ok(landing.height <= from + 0.5 && landing.height > from * 0.35, `${speed}: from ${landing.height}`);
  }
});

test("turbo chosen while a strip settles plays the rest of its settle 1 / 0.55 times faster", async (t) => {
  const game = await open(t);
  const { whole } = await firstLanding(game, { during: () => game.tap("NormalSpeed") });
  // A frame or two of the 0.5 s pass at the normal timing before the change.
  assert.ok(whole > 0.5 * 0.55 && whole < 0.5 * 0.55 + 0.06, `the landing took ${whole} s`);
});

/** How fast a reel's strip runs, in pixels a second, over one frame; 0 once it has landed. */
async function paceOf(game, column) {
  const row = 716 / 3;
  const at = async () => (await game.node(`Reel${column}/Strip`)).position.y;
  const before = await at();
  await game.frames(1);
  const moved = (before - (await at()) + row) % row;
  return moved / FRAME;
}

test("the strips run at 4700 px/s, at 6000 from the moment the speed turns to turbo", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.6);
  near(await paceOf(game, 0), 4700, 20);
  await game.tap("NormalSpeed");
  near(await paceOf(game, 0), 6000, 20);
  near(await paceOf(game, 4), 6000, 20);
  await untilLanded(game);
  await game.rest();
});

test("a strip in suspense runs 1.15 times faster, and the suspense loop fades over its last 0.4 s", async (t) => {
  const game = await open(t);
  const tension = async () => (await game.playing()).find(({ clip }) => clip === "tension");
  game.server.force("anticipation");
  await game.tap("Spin");
  await game.until(async () => Boolean(await tension()), { every: 0 });
  // The moons stand on the first two reels: the third is the first in suspense, and the fourth still turns.
  near(await paceOf(game, 2), 4700 * 1.15, 25);
  near(await paceOf(game, 3), 4700, 20);
  const full = (await tension()).volume;
  assert.ok(full > 0);
  await game.step(1.05 - 2 * FRAME);
  near((await tension()).volume, full, 0.01);
  await game.step(0.2);
  const fading = (await tension()).volume;
  assert.ok(fading < full * 0.7 && fading > full * 0.3, `${fading} of ${full} halfway through the fade`);
  await game.step(0.25);
  assert.ok(((await tension())?.volume ?? 0) < full * 0.2, "nearly silent at the end");
  await untilLanded(game);
  await game.rest();
});

test("the suspense loop falls to silence at an even pace over its 0.4 s fade", async (t) => {
  const game = await open(t);
  const tension = async () => (await game.playing()).find(({ clip }) => clip === "tension");
  game.server.force("anticipation");
  await game.tap("Spin");
  await game.until(async () => Boolean(await tension()), { every: 0 });
  const full = (await tension()).volume;
  await game.until(async () => (await tension()).volume < full, { within: 2, every: 0 });
  // Where the first quieter frame stands on an even fade gives its start.
  const begun = game.time - 0.4 * (1 - (await tension()).volume / full);
  for (const share of [0.25, 0.5, 0.75]) {
    await game.step(begun + 0.4 * share - game.time);
    near((await tension()).volume / full, 1 - share, 0.04, `at ${share} of the fade`);
  }
  await untilLanded(game);
  await game.rest();
});

test("a reel in suspense stands in a pulsing frame, and turbo chosen then plays the rest of it 1 / 0.55 times faster", async (t) => {
  const game = await open(t);
  const tension = async () => (await game.playing()).find(({ clip }) => clip === "tension");
  game.server.force("anticipation");
  await game.tap("Spin");
  await game.until(async () => Boolean(await tension()), { every: 0 });
  await game.frames(2);
  assert.equal(await game.visible("Anticipation2"), true, "the third reel's frame");
  assert.equal(await game.visible("Anticipation3"), false);
  await game.step(0.2);
  const stops = game.sounds.filter(({ clip }) => clip === "stop").length;
  const chosen = game.time;
  await game.tap("NormalSpeed");
  await game.until(() => game.sounds.filter(({ clip }) => clip === "stop").length > stops, { within: 3, every: 0 });
  // What is left of its 1.5 s at 1 / 0.55 the pace, and then its drop and settle of 0.5 s, as fast.
  near(game.time - chosen, (1.5 - 0.2 - 2 * FRAME) * 0.55 + 0.5 * 0.55, 0.08, "the third reel lands after");
  assert.equal(await game.visible("Anticipation2"), false, "its frame gone");
  await untilLanded(game);
  await game.rest();
});

test("a stop press in suspense ends it: its loop fades, and the reels still to stop land at the quick pace", async (t) => {
  const game = await open(t);
  const tension = async () => (await game.playing()).find(({ clip }) => clip === "tension");
  game.server.force("anticipation");
  await game.tap("Spin");
  await game.until(async () => Boolean(await tension()), { every: 0 });
  await game.step(0.2);
  near(await paceOf(game, 2), 4700 * 1.15, 25);
  const full = (await tension()).volume;
  const stops = () => game.sounds.filter(({ clip }) => clip === "stop").length;
  const landed = stops();
  await game.tap("Stop");
  // The waits left run twenty times faster, and each drop after the press 1 / 0.35 times faster.
  near(await game.timeUntil(() => stops() === landed + 3, { every: 0 }), 0.45, 0.1);
  assert.ok(((await tension())?.volume ?? 0) < full * 0.5, "the loop fades with the suspense");
  await game.step(0.4);
  assert.equal(await tension(), undefined);
  await game.rest();
});

test("withheld pongs count up to the disconnection popup, over which the back key does nothing", async (t) => {
  const game = await open(t);
  await game.back();
  await game.untilTappable("QuitPopup/No");
  // Presses that follow closely count as one.
  await game.step(0.8);
  await game.back();
  await game.untilHidden("QuitPopup");

  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=Reconnecting (2/5)");
  assert.equal(await game.text("ReconnectPopup/Title"), "RECONNECTING");
  await game.untilVisible("ReconnectPopup/text=Reconnecting (4/5)");
  await game.untilVisible("DisconnectPopup/text=Game disconnected due to network error. Please relaunch the game.");
  assert.equal(
    await game.text("DisconnectPopup"),
    "DISCONNECTED Game disconnected due to network error. Please relaunch the game. EXIT GAME",
  );
  lift();
  await game.step(0.8);
  await game.back();
  await game.step(0.5);
  assert.equal(await game.visible("QuitPopup"), false);
  assert.ok(game.log.some(({ text }) => text.includes("Exit confirmation was ignored because another blocking popup")));
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the reconnection popup's image turns a full turn a second in real time, a long frame too", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=Reconnecting (2/5)");
  const turned = async (run) => {
    const before = (await game.node("ReconnectPopup/Icon")).rotation;
    await run();
    return (((before - (await game.node("ReconnectPopup/Icon")).rotation) % 360) + 360) % 360;
  };
  assert.ok(Math.abs((await turned(() => game.step(0.25))) - 90) < 3, "a quarter turn in a quarter second");
  // A frame of 0.9 s, of which game time counts only its longest step.
  assert.ok(Math.abs((await turned(() => game.suspend(0.9))) - 324) < 3, "the whole 0.9 s");
});

test("the reconnection popup takes the place of the exit question, which is gone once the link is back", async (t) => {
  const game = await open(t);
  await game.back();
  await game.untilTappable("QuitPopup/No");
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup");
  assert.equal(await game.visible("QuitPopup"), false, "the exit question has gone at once");
  lift();
  await game.untilHidden("ReconnectPopup", { within: 10 });
  await game.step(0.5);
  assert.equal(await game.visible("QuitPopup"), false);
  assert.equal(await game.visible("PopupParent"), false, "no popup is left up");
});

test("another device's login warns, and its button leaves", async (t) => {
  const game = await open(t);
  game.server.anotherDevice();
  await game.untilVisible("ErrorPopup");
  assert.equal(
    await game.text("ErrorPopup"),
    "WARNING Your account has been logged in from another device. This session will be closed. EXIT GAME",
  );
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("leaving says please wait, and the exit question does not open again meanwhile", async (t) => {
  const game = await open(t);
  await game.back();
  await game.untilTappable("QuitPopup/Yes");
  await game.tap("QuitPopup/Yes");
  await game.untilVisible("LoadingPopup", { within: 1 });
  assert.equal(await game.text("LoadingPopup/Title"), "LOADING");
  assert.match(await game.text("LoadingPopup/Message"), /^Please wait\.{1,3}$/);
  await game.step(0.3);
  await game.back();
  await game.frames(2);
  assert.equal(await game.visible("QuitPopup"), false);
  await game.untilLeft();
});

test("a sync without a balance changes nothing; a refusal after the time-out only ends the wait", async (t) => {
  const game = await open(t);
  game.server.session.send("balance:sync", {});
  await game.frames(2);
  assert.equal(await game.text("Balance"), "BALANCE:  100.00");
  game.server.session.send("balance:sync", { balance: 50 });
  await game.frames(2);
  assert.equal(await game.text("Balance"), "BALANCE:  50.00");

  game.server.fault("SPIN", { refuse: "No.", delay: 14000, times: 1 });
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup", { within: 13 });
  await game.tap("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup");
  await game.step(3);
  assert.equal(await game.visible("ErrorPopup"), false, "no second popup");
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(game.server.requests.length, 2, "the next round may start");
  await game.rest();
  await game.checkBalance();
});

test("a jackpot that the init leaves blank stays blank, and a word keeps its $", async (t) => {
  const edit = (init) => Object.assign(init.jackpotData.values, { majorJackpot: "", minorJackpot: " soon " });
  const game = await launch(t, "SL_JAVU", { before: (server) => server.fault("game:init", { edit }) });
  for (const size of [undefined, PORTRAIT]) {
    if (size) await game.resize(...size);
    await game.step(1.5);
    assert.deepEqual(
      [await game.text("Jackpots/major/Pool"), await game.text("Jackpots/minor/Pool")],
      ["MAJOR", "MINOR $soon"],
    );
  }
});

test("the jackpots at start are the init's own, or those in its game data where it has none", async (t) => {
  const inGameData = {
    values: { grandJackpot: "777.00", majorJackpot: "66.00", minorJackpot: "5.00", miniJackpot: "1.50" },
  };
  for (const [edit, grand] of [
    [(init) => ([init.gameData.jackpotData, init.jackpotData] = [inGameData, undefined]), "GRAND $777.00"],
    [
      (init) => ((init.gameData.jackpotData = inGameData), (init.jackpotData.values.grandJackpot = "12.00")),
      "GRAND $12.00",
    ],
  ]) {
    const game = await launch(t, "SL_JAVU", { before: (server) => server.fault("game:init", { edit }) });
    assert.equal(await game.text("Jackpots/grand/Pool"), grand);
  }
});

test("the open autoplay panel leaves the bet and speed buttons free in every shape of window", async (t) => {
  const game = await open(t);
  await checkAutoPlayPanelSparesBetAndSpeed(game, async () => {
    await game.hold("Spin", 0.8);
    await game.step(0.8);
  });
});

/** Free games of eight losses whose total the last answer makes 1,234.50, started by a spin. */
async function playToTotal(game) {
  game.server.force("free games");
  for (let round = 0; round < 8; round++) game.server.force("loss");
  let answered = 0;
  game.server.fault("SPIN", {
    edit: ({ payload }) => ++answered === 9 && (payload.freeGames.totalFreeGamesWin = 1234.5),
  });
  await game.tap("Spin");
}

test("the free games wait for their start and their total for its take; the total counts up in 1.5 s, by thousands", async (t) => {
  const game = await open(t);
  await playToTotal(game);
  await game.untilTappable("UniversalWinPopup/Take", { within: 30 });
  await game.step(10);
  assert.deepEqual([await game.visible("UniversalWinPopup"), game.server.requests.length], [true, 1]);
  await game.tap("UniversalWinPopup/Take");

  await game.untilVisible("UniversalWinPopup/Amount", { within: 120 });
  const shown = game.time;
  await game.step(0.5);
  const early = await game.text("UniversalWinPopup/Amount");
  assert.match(early, /^\d{1,3}(,\d{3})*\.\d\d$/);
  // A third of the way into a cubic ease, 70 % of the total.
  const share = Number(early.replaceAll(",", "")) / 1234.5;
  assert.ok(share > 0.66 && share < 0.76, `${early} half a second in`);
  await game.until(async () => (await game.text("UniversalWinPopup/Amount")) === "1,234.50", { every: 0 });
  near(game.time - shown, 1.5, 0.1);
  await game.step(10);
  assert.ok(await game.tappable("UniversalWinPopup/Take"), "the total waits for its take");
  await game.tap("UniversalWinPopup/Take");
  await game.rest();
});

test("a taken total fades in 1 s, the board shows for 0.25 s, and the base game comes back in 2 s of dark and 1 s held", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  for (let round = 0; round < 8; round++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  await game.tap("UniversalWinPopup/Take");
  await game.untilTappable("UniversalWinPopup/Take", { within: 120 });
  await game.step(2);
  const held = await game.shownBalance();
  assert.notEqual(held, game.server.balance, "the awarding round's win is held");
  const board = async () =>
    Promise.all([0, 1, 2].flatMap((row) => [0, 1, 2, 3, 4].map((col) => sprite(game, row, col))));
  const last = await board();
  await game.tap("UniversalWinPopup/Take");
  const taken = game.time;
  const at = (seconds) => game.step(taken + seconds - game.time);
  const music = async () => (await game.playing()).map(({ clip }) => clip).filter((clip) => clip.includes("music"));

  await at(0.5);
  near((await game.node("UniversalWinPopup")).alpha, 0.5, 0.15);
  assert.equal(await darkness(game), 0);
  await at(1.1);
  assert.deepEqual([await game.visible("UniversalWinPopup"), await game.visible("FreeSpinCount")], [false, true]);
  assert.equal(await darkness(game), 0, "the board shows between the total and the dark");
  await at(2.25);
  near(await darkness(game), 0.5, 0.1);
  await at(4.1);
  assert.equal(await darkness(game), 1);
  assert.equal(await game.shownBalance(), held);
  assert.deepEqual(await music(), ["free-spins-music"]);
  await at(4.4);
  assert.equal(await game.shownBalance(), game.server.balance, "the balance is let go in the dark");
  assert.equal(await game.visible("FreeSpinCount"), false);
  assert.deepEqual(await music(), ["music"]);
  assert.notDeepEqual(await board(), last, "new symbols come in the dark");
  await at(5.25);
  near(await darkness(game), 0.5, 0.1);
  assert.equal(await game.tappable("Spin"), false);
  await at(6.15);
  assert.equal(await game.tappable("Spin"), false, "the controls wait for the dark to go");
  await at(6.4);
  assert.equal(await darkness(game), 0);
  assert.equal(await game.tappable("Spin"), true);
});

test("the dark before the free-games offer comes and goes at an even pace, 2 s each way around a 1 s hold", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await game.until(async () => (await darkness(game)) > 0, { within: 30, every: 0 });
  const began = game.time;
  const at = (seconds) => game.step(began + seconds - game.time);
  await at(1);
  near(await darkness(game), 0.5, 0.05);
  await at(2.5);
  assert.equal(await darkness(game), 1);
  await at(4);
  near(await darkness(game), 0.5, 0.05);
});

test("the free games' music starts as the dark before their offer is whole, 2 s in, and the offer shows 1 s later", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await game.until(async () => (await darkness(game)) > 0, { within: 30, every: 0 });
  const began = game.time - 1 / 60;
  const music = () => game.sounds.find(({ clip, loop, time }) => clip === "free-spins-music" && loop && time >= began);
  await game.until(music, { within: 5, every: 0 });
  near(music().time - began, 2, 0.05);
  await game.until(() => game.visible("UniversalWinPopup"), { within: 5, every: 0 });
  near(game.time - began, 3, 0.05);
});

const bigWin = (game) =>
  land(game, "lines", (payload) => Object.assign(payload, { spinWin: 8, winAmount: 8, grandTotalWin: 8, totalWin: 8 }));

test("a big win grows from nothing", async (t) => {
  const game = await open(t);
  await bigWin(game);
  await game.until(async () => (await game.node("BigWinPanel")).active, { within: 20, every: 0 });
  assert.ok((await game.node("BigWinPanel/Card")).scale.x < 0.1, "it starts from nothing");
  await game.rest();
});

test("a big win counts up on an out-cubic ease over 4 s", async (t) => {
  const game = await open(t);
  await bigWin(game);
  await game.until(async () => (await game.node("BigWinPanel")).active, { within: 20, every: 0 });
  await game.step(0.45 + 1);
  // A quarter of the way into an out-cubic count: 58 % of the win.
  const shown = Number(await game.text("BigWinPanel/Card/Plate/Amount"));
  near(shown / 8, 1 - 0.75 ** 3, 0.05);
  await game.rest();
});

test("the free-games offer, started, shrinks away on an in-cubic ease over 0.5 s", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  await game.step(1);
  await game.tap("UniversalWinPopup/Take");
  const started = game.time;
  await game.step(0.25);
  near((await game.node("UniversalWinPopup/Card")).scale.x, 1 - 0.5 ** 3, 0.05);
  await game.until(async () => !(await game.visible("UniversalWinPopup")), { within: 2, every: 0 });
  near(game.time - started, 0.5, 0.05);
});

test("the free-games offer grows from nothing to its size in 0.5 s on an out-back ease", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await game.until(async () => (await game.node("UniversalWinPopup")).active, { within: 30, every: 0 });
  const shown = game.time;
  const scaleAt = async (seconds) => {
    await game.step(shown + seconds - game.time);
    return (await game.node("UniversalWinPopup/Card")).scale.x;
  };

  assert.ok((await scaleAt(0)) < 0.2, "it starts from nothing");
  // Seven tenths of the way, an out-back ease stands 8 % past the size that it comes back to.
  near(await scaleAt(0.35), 1.08, 0.03);
  near(await scaleAt(0.5), 1, 0.02);
  near(await scaleAt(0.8), 1, 0.001);
  await game.untilTappable("UniversalWinPopup/Take", { within: 5 });
  await game.tap("UniversalWinPopup/Take");
  await game.rest();
});

test("the free games' total, taken, stays on the win display until the next spin", async (t) => {
  const game = await open(t);
  await playToTotal(game);
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  await game.tap("UniversalWinPopup/Take");
  await game.untilTappable("UniversalWinPopup/Take", { within: 120 });
  await game.step(2);
  await game.tap("UniversalWinPopup/Take");
  await game.untilTappable("Spin", { within: 10 });
  assert.deepEqual([await game.visible("Won/Win"), await game.text("Won/Win")], [true, "1234.50"]);
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.equal(await game.visible("Won/Win"), false, "the next spin clears it");
});

test("a total taken while it counts shows whole as it fades", async (t) => {
  const game = await open(t);
  await playToTotal(game);
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  await game.tap("UniversalWinPopup/Take");
  await game.untilTappable("UniversalWinPopup/Take", { within: 120, every: 0 });
  await game.step(0.3);
  assert.notEqual(await game.text("UniversalWinPopup/Amount"), "1,234.50", "it still counts");
  await game.tap("UniversalWinPopup/Take");
  await game.frames(1);
  assert.equal(await game.text("UniversalWinPopup/Amount"), "1,234.50");
  await game.rest();
});

test("a closing popup swells to 1.05 in 0.08 s, then shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { refuse: "No.", times: 1 });
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup");
  await game.step(0.5);
  await game.tap("ErrorPopup/Ok");
  // Frame by frame, at 60 a second.
  const closing = [];
  while (await game.visible("ErrorPopup")) {
    closing.push((await game.node("ErrorPopup")).scale.x);
    await game.frames(1);
  }
  near(closing[Math.round(0.08 * 60) - 1], 1.05, 0.005);
  assert.ok(
    closing.slice(0, 4).every((scale, frame) => scale > (frame ? closing[frame - 1] : 1)),
    closing.join(),
  );
  near(closing.length / 60, 0.28, 0.035);
});

test("an open card stays beside its symbol when the window turns upright", async (t) => {
  const game = await open(t);
  await land(game, "loss");
  await game.rest();
  const target = cell(1, 0);
  const offset = async () => {
    const [card, symbol] = [(await game.node("SymbolInfoCard")).box, (await game.node(target)).box];
    return [
      card.x + card.width / 2 - symbol.x - symbol.width / 2,
      card.y + card.height / 2 - symbol.y - symbol.height / 2,
    ];
  };
  await game.tap(target);
  await game.resize(...PORTRAIT);
  // The reels have moved to their upright place, and the card has not closed yet.
  await game.step(0.9);
  assert.equal(await game.visible("SymbolInfoCard"), true);
  const followed = await offset();
  await game.tap(target);
  await game.tap(target);
  const fresh = await offset();
  near(followed[0], fresh[0], 1);
  near(followed[1], fresh[1], 1);
});

test("a bet step closes an open card", async (t) => {
  const game = await open(t);
  await land(game, "loss");
  await game.rest();
  for (const step of ["BetPlus", "BetMinus"]) {
    await game.tap(cell(1, 0));
    assert.equal(await game.visible("SymbolInfoCard"), true, step);
    await game.tap(step);
    assert.equal(await game.visible("SymbolInfoCard"), false, step);
  }
});

test("an open card closes on real time: a stall of the machine counts in full", async (t) => {
  const game = await open(t);
  await land(game, "loss");
  await game.rest();
  await game.tap(cell(1, 0));
  await game.step(0.5);
  // Game time moves by one step through a 2 s stall, real time by all of it.
  await game.suspend(2);
  await game.frames(2);
  assert.equal(await game.visible("SymbolInfoCard"), false);
});

/** Free games from the next spin, and as many more from their first games; every other round loses. Started. */
async function enterFreeGames(game, { more = 0, inTheLight = false } = {}) {
  for (let round = 0; round <= more; round++) game.server.force("free games");
  for (let round = 0; round < 20; round++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  if (inTheLight) await game.until(async () => (await darkness(game)) === 0, { within: 5 });
  await game.tap("UniversalWinPopup/Take");
}

const freeGamesAsked = (game) => game.server.requests.filter(({ payload }) => payload.isFreeSpin).length;

/** Whether the spin button shows, whether it can be pressed, and whether either stop button shows. */
const spinControls = async (game) => [
  await game.visible("Spin"),
  await game.tappable("Spin"),
  (await game.visible("Stop")) || (await game.visible("AutoStop")),
];

/** Takes the free games' total as soon as it can be taken, and lets the base game come back. */
async function takeTotal(game) {
  await game.untilTappable("UniversalWinPopup/Take", { within: 120 });
  await game.tap("UniversalWinPopup/Take");
  await game.rest();
}

test("free games won within free games are offered again, and the count goes on to the new total", async (t) => {
  const game = await open(t);
  await enterFreeGames(game, { more: 1 });
  await game.until(() => freeGamesAsked(game) === 1, { within: 20 });
  const counts = [];
  const seen = async () => {
    const text = (await game.visible("FreeSpinCount")) ? await game.text("FreeSpinCount/Count") : null;
    if (text && counts.at(-1) !== text) counts.push(text);
  };
  // The first free game brings five more; their offer waits for a press as the first did.
  await game.untilTappable("UniversalWinPopup/Take", { within: 60 });
  assert.equal(freeGamesAsked(game), 1);
  await game.step(5);
  assert.equal(freeGamesAsked(game), 1, "the added games wait for their start");
  await game.tap("UniversalWinPopup/Take");
  for (let waited = 0; waited < 600 && !(await game.tappable("UniversalWinPopup/Take")); waited++) {
    await seen();
    await game.step(0.2);
  }
  assert.equal(freeGamesAsked(game), 13);
  assert.ok(counts.includes("FREE GAME  13  OF  13"), counts.join(" | "));
  await takeTotal(game);
  await game.checkBalance();
});

test("free games added within free games fade the symbols again before the first of them", async (t) => {
  const game = await open(t);
  await enterFreeGames(game, { more: 1 });
  await game.until(() => freeGamesAsked(game) === 1, { within: 20 });
  await game.untilTappable("UniversalWinPopup/Take", { within: 60 });
  await game.tap("UniversalWinPopup/Take");
  const alpha = async () => (await game.node("Window")).alpha;
  await game.until(async () => (await alpha()) < 0.5, { within: 5, every: 0 });
  assert.equal(freeGamesAsked(game), 1, "the added games wait for the symbols");
  await game.until(() => freeGamesAsked(game) === 2, { within: 3, every: 0 });
  assert.equal(await alpha(), 1);
  await takeTotal(game);
});

test("the first free game is asked for as the symbols are back, and one that loses follows 0.25 s after, as in autoplay", async (t) => {
  const game = await open(t);
  const times = [];
  game.server.fault("SPIN", { edit: () => times.push(game.time) });
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.until(() => times.length === 3, { within: 30 });
  await game.tap("AutoStop");
  await game.rest();
  const autoplay = times[2] - times[1];
  times.length = 0;

  await enterFreeGames(game, { inTheLight: true });
  // 0.5 s for the offer to shrink away, then 1 s for the symbols to fade out and 1 s back in.
  near(await game.timeUntil(() => times.length === 2, { every: 0 }), 2.5, 0.05);
  await game.until(() => times.length === 4, { within: 60 });
  near(times[3] - times[2], autoplay, 0.05);
  await takeTotal(game);
});

test("a free game that wins is followed as soon as its 3 s of boxes end, one that loses 0.25 s after it lands", async (t) => {
  const game = await open(t);
  const times = [];
  game.server.fault("SPIN", { edit: ({ payload }) => payload.isFreeSpin && times.push(game.time) });
  // Without moons, whose landings the rounds would wait for.
  for (const outcome of ["free games", "moonless loss", "moonless lines", "moonless loss"]) game.server.force(outcome);
  for (let round = 0; round < 20; round++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  await game.tap("UniversalWinPopup/Take");
  await game.until(() => times.length === 4, { within: 60 });
  const [afterLoss, afterWin, afterLossAgain] = [1, 2, 3].map((index) => times[index] - times[index - 1]);
  near(afterLossAgain, afterLoss, 0.05);
  // The win's boxes stand 3 s in place of the loss's pause of 0.25 s, give or take the frames that end their time.
  near(afterWin - afterLoss, 3 - 0.25, 0.1);
  assert.ok(afterWin - afterLoss >= 3 - 0.25 - 0.02);
  await takeTotal(game);
});

test("a round refused within free games drops them, shows the server's balance, and the base game goes on", async (t) => {
  const game = await open(t);
  await enterFreeGames(game);
  await game.until(() => freeGamesAsked(game) === 1, { within: 20 });
  game.server.fault("SPIN", { refuse: "No.", times: 1 });
  await game.untilVisible("ErrorPopup", { within: 30 });
  assert.equal(
    await game.text("ErrorPopup"),
    "SERVER ERROR The spin request failed before a valid result was received. OKAY",
  );
  await game.tap("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup");
  assert.equal(await game.shownBalance(), game.server.balance);
  assert.equal(await game.visible("FreeSpinCount"), false);
  assert.deepEqual(
    (await game.playing()).map(({ clip }) => clip).filter((clip) => clip.includes("music")),
    ["music"],
  );
  await game.untilTappable("Spin", { within: 5 });
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual(game.server.requests.at(-1).payload, { betIndex: 0, isFreeSpin: false });
  await game.rest();
});

test("free games that a refusal or a time-out drops are over at the server too: the next spin is paid", async (t) => {
  for (const [fault, reason] of [
    [{ refuse: "No." }, "The spin request failed before a valid result was received."],
    [{ delay: 15000 }, "Timed out while waiting for a server result."],
  ]) {
    const game = await open(t);
    await enterFreeGames(game);
    await game.until(() => freeGamesAsked(game) === 1, { within: 20 });
    game.server.fault("SPIN", { ...fault, times: 1 });
    await game.untilVisible("ErrorPopup", { within: 30 });
    assert.equal(await game.text("ErrorPopup"), `SERVER ERROR ${reason} OKAY`);
    await game.tap("ErrorPopup/Ok");
    // Past the late answer of the one that timed out.
    await game.step(4);
    await game.untilTappable("Spin", { within: 10 });
    assert.equal(await game.visible("FreeSpinCount"), false);
    await game.checkBalance();
    const before = game.server.balance;
    const answer = await land(game, "loss");
    assert.equal(answer.isFreeSpin, false);
    assert.equal(game.server.session.state.free, null);
    await game.rest();
    near(game.server.balance, before - 1, 1e-9);
    await game.checkBalance();
  }
});

test("a balance that the server pushes during free games shows at once, and their results leave it until they are taken", async (t) => {
  const game = await open(t);
  await enterFreeGames(game);
  await game.until(() => freeGamesAsked(game) === 2, { within: 20 });
  await game.server.syncBalance(250.5);
  await game.frames(3);
  assert.equal(await game.text("Balance"), "BALANCE:  250.50");
  await game.until(() => freeGamesAsked(game) === 3, { within: 20 });
  await game.step(1);
  assert.equal(await game.text("Balance"), "BALANCE:  250.50");
  await takeTotal(game);
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("free games show the spin button, which cannot be pressed, and no stop", async (t) => {
  const game = await open(t);
  await enterFreeGames(game);
  for (const played of [1, 2]) {
    await game.until(() => freeGamesAsked(game) === played, { within: 20 });
    for (const wait of [0.5, 2.5]) {
      await game.step(wait);
      assert.deepEqual(await spinControls(game), [true, false, false]);
    }
  }
  await takeTotal(game);
});

test("autoplay stopped during a round shows the spin button, which waits for that round to settle, and plays no more", async (t) => {
  const game = await open(t);
  for (let round = 0; round < 12; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.until(() => game.server.requests.length === 2, { within: 30 });
  await game.step(0.3);
  await game.tap("AutoStop");
  await game.frames(2);
  assert.deepEqual(await spinControls(game), [true, false, false]);
  await game.untilTappable("Spin", { within: 10 });
  await game.step(3);
  assert.equal(game.server.requests.length, 2);
});

test("a link lost in the free games leaves the server's last balance behind the popup, not the held one", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  for (let round = 0; round < 30; round++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 30 });
  const held = await game.shownBalance();
  await game.tap("UniversalWinPopup/Take");
  await game.until(() => game.server.requests.length > 2, { within: 30 });
  game.server.fault("SPIN", { drop: true, times: 1 });
  await game.untilVisible("DisconnectPopup", { within: 30 });
  // The spin that won the free games paid into the server's balance.
  assert.notEqual(held, game.server.balance);
  await game.checkBalance();
});

test("the deer and the sled stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_JAVU"));
});

test("Santa stands clear of the deer in every wide window that shows it", async (t) => {
  const [{ size, spots }] = sceneryPlaces;
  const windows = [...WIDE_WINDOWS, [1920, 1080]];
  await checkEdgeSpotsClear(await open(t), { deer: { size, ...spots[0] } }, windows, { clearOf: ["Santa"] });
});

test("upright, the bet and the win stand bare under their captions, and the balance keeps its words", async (t) => {
  const game = await open(t);
  await game.resize(...PORTRAIT);
  await land(game, "lines");
  await game.untilVisible("WinReadout/Won");
  assert.deepEqual(
    [
      await game.text("Stake/Bet/Caption"),
      await game.text("Stake/Bet/Value"),
      await game.text("WinReadout/Won/Caption"),
    ],
    ["TOTAL PAY", "1.00", "WIN"],
  );
  assert.match(await game.text("WinReadout/Won/Win"), /^\d+\.\d+$/);
  assert.match(await game.text("Purse/Balance"), /^BALANCE: {2}\d/);
});

test("a base-game win shows all its boxes for 2 s while the win counts up, then each line's boxes for 2 s in turn", async (t) => {
  const game = await open(t);
  const bottom = [0, 1, 2].map((col) => ({ row: 2, col }));
  const payload = await land(game, "lines", (payload) => (payload.paylineWins[1].positions = bottom));
  const cellsOf = (line) => line.positions.slice(0, line.matchCount).map(({ row, col }) => `Cell${row * 5 + col}`);
  const [first, second] = payload.paylineWins.slice(0, 2).map((line) => cellsOf(line).sort().join());
  const all = [...new Set([...first.split(","), ...second.split(",")])].sort().join();
  const shown = async () =>
    (await game.nodes("WinBox"))
      .filter(({ visible }) => visible)
      .map(({ path }) => path.split("/").at(-2))
      .sort()
      .join();
  const phases = [];
  const readouts = [];
  for (let frame = 0; frame < 6.5 * 30; frame++) {
    const boxes = await shown();
    if (phases.at(-1)?.boxes !== boxes) phases.push({ boxes, at: frame / 30 });
    readouts.push(await game.text("WinReadout/Won/Win"));
    await game.step(1 / 30);
  }
  const countedAt = readouts.indexOf(readouts.at(-1)) / 30;
  assert.deepEqual(
    phases.slice(0, 3).map(({ boxes }) => boxes),
    [all, first, second],
  );
  near(phases[1].at - phases[0].at, 2, 0.15);
  near(phases[2].at - phases[1].at, 2, 0.15);
  // The count-up takes its 0.65 s within the first of them.
  assert.notEqual(readouts[0], readouts.at(-1));
  assert.ok(countedAt > 0 && countedAt <= 0.7, `counted up at ${countedAt}`);
});

test("a winning symbol loops its frames, but none on a reel that Santa stands over in free games", async (t) => {
  const game = await open(t);
  for (const outcome of ["free games", "santa lines"]) game.server.force(outcome);
  for (let round = 0; round < 20; round++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  await game.tap("UniversalWinPopup/Take");
  const boxed = async () => (await game.nodes("WinBox")).filter(({ visible }) => visible).length;
  await game.until(async () => (await boxed()) > 0, { within: 20, every: 1 / 30 });
  const played = new Set();
  for (let frame = 0; frame < 2.5 * 10; frame++) {
    for (let cell = 0; cell < 15; cell++) {
      const { visible, frame: shown } = await game.node(`WinAnimations/Cell${cell}/WinAnimation`);
      if (visible && shown >= 0) played.add(cell);
    }
    await game.step(1 / 10);
  }
  const columns = [...played].map((cell) => cell % 5);
  assert.ok(columns.includes(0) && columns.includes(2), `the cells that played: ${[...played]}`);
  assert.ok(!columns.includes(1) && !columns.includes(3), `the cells that played: ${[...played]}`);
});

test("a free game's win keeps its boxes for the whole 3 s, the count-up within them", async (t) => {
  const game = await open(t);
  for (const outcome of ["free games", "lines"]) game.server.force(outcome);
  for (let round = 0; round < 20; round++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  await game.tap("UniversalWinPopup/Take");
  const boxes = async () => (await game.nodes("WinBox")).filter(({ visible }) => visible).length;
  await game.until(async () => (await boxes()) > 0, { within: 20, every: 1 / 30 });
  near(await game.timeUntil(async () => (await boxes()) === 0, { every: 1 / 30 }), 3, 0.15);
});

test("the hold for autoplay is timed on the real clock: a stall of the machine under the press counts", async (t) => {
  const game = await open(t);
  const spin = await game.aim("Spin");
  await game.pointer("move", spin);
  await game.pointer("down", spin);
  // Asleep for longer than the hold, the machine wakes to a frame that counts for a third of a second of game time.
  await game.suspend(0.8);
  await game.frames(2);
  assert.equal((await game.node("AutoPlayPanel")).active, true, "on its way in while the press is still held");
  await game.pointer("up", spin);
  await game.step(0.7);
  assert.equal(await game.visible("AutoPlayPanel"), true);
  assert.equal(game.server.requests.length, 0, "the release spins nothing");
});

test("a hold of the spin button that the balance cannot pay for opens nothing, and its release asks for funds", async (t) => {
  const game = await launch(t, "SL_JAVU", { before: (server) => (server.balance = 0.56789) });
  await game.hold("Spin", 0.8);
  await game.step(0.7);
  assert.equal(await game.visible("AutoPlayPanel"), false);
  assert.equal(await game.text("ErrorPopup"), "INFORMATION Insufficient balance. Please add funds to continue. OKAY");
  assert.equal(game.server.requests.length, 0);
  await game.tap("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup");

  // Once the balance pays the bet, the same hold opens the panel, and nothing else.
  game.server.syncBalance(100);
  await game.step(0.2);
  await game.hold("Spin", 0.8);
  await game.step(0.7);
  assert.equal(await game.visible("AutoPlayPanel"), true);
  assert.equal(await game.visible("ErrorPopup"), false);
  assert.equal(game.server.requests.length, 0);
});

test("the autoplay stop counts the rounds left, and an endless run reads ∞", async (t) => {
  const game = await open(t);
  const left = () => game.text("AutoStop/Remaining");
  const times = [];
  game.server.fault("SPIN", { edit: () => times.push(game.time) });
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.until(() => times.length === 1);
  await game.frames(2);
  assert.equal(await left(), "9");
  await game.until(() => times.length === 2, { within: 10 });
  await game.frames(2);
  assert.equal(await left(), "8");
  await game.tap("AutoStop");
  await game.rest();

  game.server.force("loss");
  await startAutoPlay(game, "Endless");
  await game.until(() => times.length === 3, { within: 10 });
  await game.frames(2);
  assert.equal(await left(), "∞");
  await game.tap("AutoStop");
  await game.rest();
});

test("the lobby cannot be chosen in autoplay, its last round, or from the free-games offer to their total", async (t) => {
  const game = await open(t);
  /** Whether the open menu's LOBBY entry takes a press; null where a popup covers the menu's button. */
  const lobby = async () => {
    if (!(await game.tappable("SettingsOpen"))) return null;
    await game.tap("SettingsOpen");
    await game.step(0.4);
    const pressable = (await game.node("SettingsPanel/gameQuitButton")).interactable;
    await game.tap("SettingsClose");
    await game.step(0.4);
    return pressable;
  };
  assert.equal(await lobby(), true);

  // Autoplay is stopped within its first round.
  game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.step(0.5);
  assert.equal(await lobby(), false, "during autoplay");
  await game.tap("AutoStop");
  await game.frames(2);
  assert.ok(await game.visible("Spin"), "autoplay went on");
  assert.equal(await lobby(), false, "as the last round settles");
  await game.rest();
  assert.equal(await lobby(), true);

  await playToTotal(game);
  await game.untilTappable("UniversalWinPopup/Take", { within: 30 });
  assert.notEqual(await lobby(), true, "at the offer");
  await game.tap("UniversalWinPopup/Take");
  await game.until(() => game.server.requests.some(({ payload }) => payload.isFreeSpin), { within: 20 });
  assert.equal(await lobby(), false, "in free games");
  await game.untilVisible("UniversalWinPopup/Amount", { within: 120 });
  assert.notEqual(await lobby(), true, "at the total");
  await game.untilTappable("UniversalWinPopup/Take", { within: 30 });
  await game.tap("UniversalWinPopup/Take");
  await game.rest();
  assert.equal(await lobby(), true);
});

test("the speed button has its own sound, a held spin button the plain click, a rules page the popup's; closing is silent", async (t) => {
  const game = await open(t);
  const heard = async (act) => {
    const from = game.sounds.length;
    await act();
    await game.step(0.3);
    return game.sounds.slice(from).map(({ clip }) => clip);
  };
  assert.deepEqual(await heard(() => game.tap("NormalSpeed")), ["select"]);
  assert.deepEqual(await heard(() => game.hold("Spin", 0.8)), ["click"]);
  assert.deepEqual(await heard(() => game.tap(cell(0, 4))), []);
  await game.untilHidden("AutoPlayPanel");
  assert.deepEqual(await heard(() => game.tap("SettingsOpen")), ["click"]);
  assert.deepEqual(await heard(() => game.tap("SettingsPanel/Rules")), ["open"]);
  assert.deepEqual(await heard(() => game.tap("RulesPanel/Back")), []);
  assert.deepEqual(await heard(() => game.tap("SettingsOpen")), ["click"]);
  assert.deepEqual(await heard(() => game.tap("SettingsClose")), []);
  await game.untilHidden("SettingsPanel");
  assert.equal(await game.tappable("SettingsOpen"), true);
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "SL_JAVU", { start: "Spin", bets: ["BetPlus", "BetMinus"], bet: "Bet/Value" }));

describe("the sound panel, at its edges", () => {
  test("the sound panel takes the menu's place at once, and every other control waits until it has shrunk away", async (t) => {
    const game = await open(t);
    await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
    await game.frames(1);
    assert.equal(await game.visible("SettingsPanel"), false, "the menu goes without its close");
    await game.step(0.3);
    assert.equal(await game.tappable("Spin"), false);
    await game.tap("SoundPanel/Close");
    await game.step(0.1);
    assert.equal(await game.tappable("Spin"), false, "blocked while it closes");
    await game.untilHidden("SoundPanel");
    await game.frames(1);
    assert.equal(await game.tappable("Spin"), true);
  });
});

describe("autoplay chosen at its edges", () => {
  test("a run that the bet raised under the open panel no longer covers is refused in words, and the panel stays", async (t) => {
    const game = await launch(t, "SL_JAVU", { before: (server) => (server.balance = 10) });
    await game.hold("Spin", 0.8);
    await game.step(0.7);
    // The bet buttons stay free under the panel: 1, 2, 5, 10 and 20 a spin.
    for (let step = 0; step < 4; step++) await game.tap("BetPlus");
    assert.equal(await game.text("Bet/Value"), "20.00");
    const logged = game.log.length;
    for (const [choice, named] of [
      ["Auto10", "10"],
      ["AutoEndless", "Infinity"],
    ]) {
      await game.tap(choice);
      await game.step(0.7);
      assert.equal(await game.visible("AutoPlayPanel"), true, "the panel stays open");
      assert.equal(await game.visible("ErrorPopup"), false, "no popup asks for funds");
      assert.equal(game.server.requests.length, 0);
      assert.deepEqual(
        game.log
          .slice(logged)
          .filter(({ text }) => text.includes(`selection ${named} `))
          .map(({ text }) => text),
        [`[UIManager] Autoplay selection ${named} did not start: the balance is below the selected total bet.`],
      );
    }
    assert.equal(
      game.log
        .slice(logged)
        .filter(
          ({ text }) => text === "[GameManager] Autoplay could not start: the balance is below the selected total bet.",
        ).length,
      2,
    );
    // A bet that the balance pays starts the run: past 50 the ladder wraps to 1.
    for (let step = 0; step < 2; step++) await game.tap("BetPlus");
    assert.equal(await game.text("Bet/Value"), "1.00");
    game.server.force("loss");
    await game.tap("Auto10");
    await game.untilHidden("AutoPlayPanel");
    await game.until(() => game.server.requests.length === 1);
  });

  test("a win in autoplay shows all its boxes for 2 s and no line in turn, and the next round follows 0.9 s after", async (t) => {
    const game = await open(t);
    game.server.force("lines");
    game.server.force("loss");
    await startAutoPlay(game, 10);
    const boxes = async () => (await game.nodes("WinBox")).filter(({ visible }) => visible).length;
    await game.until(async () => (await boxes()) > 0, { within: 10, every: 0 });
    const shown = await boxes();
    assert.ok(shown >= 3, `${shown} boxes`);
    near(await game.timeUntil(async () => (await boxes()) === 0, { every: 0 }), 2);
    near(await game.timeUntil(async () => game.server.requests.length === 2 || (await boxes()) > 0, { every: 0 }), 0.9);
    assert.equal(game.server.requests.length, 2, "no line's boxes follow on their own");
  });
});

describe("the menu's fade", () => {
  test("the menu fades in over 0.18 s, and out over 0.18 s before it goes", async (t) => {
    const game = await open(t);
    const alpha = async () => (await game.node("SettingsPanel")).alpha;
    await game.tap("SettingsOpen");
    near(await game.timeUntil(async () => (await alpha()) === 1, { every: 0 }), 0.18, 0.03);
    await game.tap("SettingsClose");
    near(await game.timeUntil(async () => !(await game.node("SettingsPanel")).active, { every: 0 }), 0.18, 0.03);
  });
});

describe("the big win's amount, as the server wrote it", () => {
  test("a big win counts in the digits that the server wrote its win with, grouped by thousands", async (t) => {
    const game = await open(t);
    for (const [written, start, shown] of [
      ["1234.5", "0.0", "1,234.5"],
      ["1250", "0", "1,250"],
      ["60.125", "0.000", "60.125"],
      ["8.50", "0.00", "8.50"],
    ]) {
      await land(game, "lines", (payload) =>
        Object.assign(payload, { spinWin: written, winAmount: written, grandTotalWin: written, totalWin: written }),
      );
      await game.untilVisible("BigWinPanel/Card/Plate/Amount", { within: 20, every: 0 });
      assert.equal(await game.text("BigWinPanel/Card/Plate/Amount"), start);
      await game.step(0.45 + 4);
      assert.equal(await game.text("BigWinPanel/Card/Plate/Amount"), shown);
      await game.rest();
    }
  });
});

test("a balance pushed during a spin shows at once, and the spin ends on its answer's balance", async (t) => {
  const game = await launch(t, "SL_JAVU", { before: (server) => (server.balance = 100) });
  await answerOverPushes(game, { outcome: "loss", fromStake: false });
});

test("a server's error says so over OKAY, which only closes: the game plays on", async (t) => {
  const game = await open(t);
  game.server.socketError("Out of order");
  await game.step(0.5);
  assert.equal(await game.text("ErrorPopup"), "SERVER ERROR Out of order OKAY");
  await game.tap("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup");
  await game.step(1);
  assert.equal(game.server.world.host.sessions.size, 1);
  await game.play("loss");
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("a full-screen message other than 1 or 0 is warned of and changes nothing", async (t) => {
  const game = await open(t);
  await game.member("UIManager", "OnFullscreenChanged", "1");
  await game.frames(2);
  const from = game.log.length;
  await game.member("UIManager", "OnFullscreenChanged", "true");
  await game.frames(2);
  assert.deepEqual([await game.visible("Expand"), await game.visible("Shrink")], [false, true]);
  assert.deepEqual(
    game.log.slice(from).map(({ level, text }) => [level, text]),
    [["warning", "[Fullscreen] Ignored invalid browser state 'true'. Expected '1' or '0'."]],
  );
  game.takeFaults();
  await game.member("UIManager", "OnFullscreenChanged", "0");
  await game.frames(2);
  assert.deepEqual([await game.visible("Expand"), await game.visible("Shrink")], [true, false]);
});

describe("details: a jackpot push without values, and the host's focus words", () => {
  test("a jackpot push that is blank, null or without values is ignored with its warning", async (t) => {
    const game = await open(t);
    game.server.session.send("jackpot:sync", { gameId: "SL_JAVU", values: { grandJackpot: "1234.5" } });
    await game.frames(2);
    assert.equal(await game.text("Jackpots/grand/Pool"), "GRAND $1,234.50");
    for (const [text, warning] of [
      ["", "[SocketIO] Jackpot Sync ignored because the payload was empty."],
      ["  ", "[SocketIO] Jackpot Sync ignored because the payload was empty."],
      ["null", "[SocketIO] Jackpot Sync ignored because the payload was null."],
      ['{"gameId":"SL_JAVU"}', "[SocketIO] Jackpot Sync ignored because it contained no values snapshot."],
      [
        '{"gameId":"SL_JAVU","values":null}',
        "[SocketIO] Jackpot Sync ignored because it contained no values snapshot.",
      ],
    ]) {
      const from = game.log.length;
      game.server.session.send("jackpot:sync", text);
      await game.frames(2);
      assert.deepEqual(
        game.log
          .slice(from)
          .filter(({ text }) => text.startsWith("[SocketIO]"))
          .map(({ level, text }) => [level, text]),
        [
          ["info", `[SocketIO] Jackpot Sync received: ${text}`],
          ["warning", warning],
        ],
        JSON.stringify(text),
      );
      assert.equal(await game.text("Jackpots/grand/Pool"), "GRAND $1,234.50");
    }
  });

  test("a focus word from the host other than 1, such as true, counts as focus lost", async (t) => {
    const game = await open(t);
    const heard = (from) => game.sounds.slice(from).filter(({ loop }) => !loop);
    await game.member("UIManager", "OnFocusChanged", "true");
    await game.frames(2);
    let mark = game.sounds.length;
    game.server.force("loss");
    await game.tap("Spin");
    await game.rest();
    assert.deepEqual(heard(mark), []);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.frames(2);
    mark = game.sounds.length;
    game.server.force("loss");
    await game.tap("Spin");
    await game.rest();
    assert.ok(heard(mark).length > 0 && heard(mark).every(({ volume }) => volume > 0));
  });
});

describe("details from the middle of the rules", () => {
  const heard = async (game, act) => {
    const mark = game.sounds.length;
    await act();
    await game.frames(2);
    return game.sounds.slice(mark).map(({ clip }) => clip);
  };

  test("the bet ladder wraps both ways, and the highest bet sounds its own", async (t) => {
    const game = await open(t);
    assert.deepEqual(await heard(game, () => game.tap("BetMinus")), ["max-bet"]);
    assert.equal(await game.text("BetControls/Bet"), "TOTAL PAY 50.00");
    assert.deepEqual(await heard(game, () => game.tap("BetPlus")), ["bet"]);
    assert.equal(await game.text("BetControls/Bet"), "TOTAL PAY 1.00");
  });

  test("turbo and then quick chosen while the reels turn stop them as a stop press would", async (t) => {
    const game = await open(t);
    const landing = async (act) => {
      game.server.force("moonless loss");
      await game.tap("Spin");
      await game.step(0.3);
      const start = game.time;
      await act();
      const stops = game.sounds.filter(({ clip }) => clip === "stop").length;
      await game.until(() => game.sounds.filter(({ clip }) => clip === "stop").length === stops + 5, { every: 0 });
      const took = game.time - start;
      await game.rest();
      return took;
    };
    const pressed = await landing(() => game.tap("Stop"));
    const chosen = await landing(async () => {
      await game.tap("NormalSpeed");
      await game.tap("TurboSpeed");
    });
    // Four stop intervals of 0.03 s, and the quick drop and settle of 0.07 s and 0.105 s, give or take the frames
    // of the press and of each wait.
    near(pressed, 4 * 0.03 + 0.07 + 0.105, 0.1, "the press");
    // The two taps take a few frames of their own.
    near(chosen, pressed, 0.1, "the choice");
  });

  test("a speed chosen once a stop is asked for waits for the next spin", async (t) => {
    const game = await open(t);
    game.server.force("moonless loss");
    await game.tap("Spin");
    await game.step(0.3);
    await game.tap("Stop");
    await game.tap("NormalSpeed");
    // The last reel still turns, at the normal pace.
    near(await paceOf(game, 4), 4700, 20);
    await game.rest();
    game.server.force("moonless loss");
    await game.tap("Spin");
    await game.step(0.3);
    near(await paceOf(game, 4), 6000, 20);
    await game.rest();
  });

  test("a big win's panel grows to 1.12 and settles in 0.45 s, counts 4 s, holds 0.5 s, and is gone 0.2 s later", async (t) => {
    const game = await open(t);
    await bigWin(game);
    await game.until(async () => (await game.node("BigWinPanel")).active, { within: 20, every: 0 });
    const opened = game.time;
    const at = (seconds) => game.step(opened + seconds - game.time);
    await at(0.3);
    near((await game.node("BigWinPanel/Card")).scale.x, 1.12, 0.02, "grown past its size");
    await at(0.45);
    near((await game.node("BigWinPanel/Card")).scale.x, 1, 0.01, "settled");
    await at(4.5);
    assert.equal(await game.text("BigWinPanel/Card/Plate/Amount"), "8");
    await at(4.92);
    assert.equal((await game.node("BigWinPanel/Card")).scale.x, 1, "held whole");
    await game.until(async () => !(await game.node("BigWinPanel")).active, { within: 1, every: 0 });
    near(game.time - opened, 5.15, 0.05, "gone after");
    await game.rest();
  });

  test("moons that pay are heard as the reels come to rest, before Santa plays", async (t) => {
    const game = await open(t);
    const heardAt = (clip, from) => game.sounds.slice(from).find((sound) => sound.clip === clip)?.time;
    const mark = game.sounds.length;
    await land(game, "santa", (payload) => Object.assign(payload.scatter, { triggered: true }));
    const landed = game.time;
    await game.until(() => heardAt("scatter", mark) !== undefined, { within: 5, every: 0 });
    assert.ok(heardAt("scatter", mark) - landed < 0.1, "heard as the reels rest");
    assert.ok(heardAt("scatter", mark) <= heardAt("wild", mark), "before Santa's own sound");
    await game.rest();
  });

  test("a win is heard as the reels come to rest, before Santa and the gifts, and once only; a loss is not", async (t) => {
    const game = await open(t);
    const heard = (clip, from) => game.sounds.slice(from).filter((sound) => sound.clip === clip);
    for (const [outcome, after] of [
      ["santa and gifts", "wild"],
      ["win without lines", null],
    ]) {
      const mark = game.sounds.length;
      const payload = await land(game, outcome);
      assert.ok(Number(payload.winAmount) > 0, `${outcome} wins`);
      const landed = game.time;
      await game.until(() => heard("win", mark).length > 0, { within: 5, every: 0 });
      const [first] = heard("win", mark);
      assert.ok(first.time - landed < 0.1, `${outcome}: heard as the reels rest`);
      if (after) assert.ok(first.time <= heard(after, mark)[0].time, `${outcome}: before Santa's own sound`);
      await game.step(1.9);
      assert.equal(heard("win", mark).length, 1, `${outcome}: the boxes add no second one`);
      await game.rest();
    }
    const mark = game.sounds.length;
    await land(game, "loss");
    await game.step(1);
    assert.equal(heard("win", mark).length, 0, "a loss is silent");
  });

  test("a win counts up from 0 in 0.65 s as it is heard, easing out, also before Santa, the gifts and the moons", async (t) => {
    const game = await open(t);
    for (const outcome of ["win without lines", "santa and gifts", "free games"]) {
      const mark = game.sounds.length;
      const payload = await land(game, outcome);
      const amount = Number(payload.winAmount);
      assert.ok(amount > 0, `${outcome} wins`);
      await game.until(() => game.sounds.slice(mark).some(({ clip }) => clip === "win"), { within: 5, every: 0 });
      const heard = game.time;
      await game.step(0.2);
      const counted = Number(await game.text("Won/Win"));
      // Eased out: two thirds of the way after a third of the time.
      near(counted / amount, 1 - (1 - (game.time - heard) / 0.65) ** 3, 0.12, `${outcome} counted`);
      await game.step(heard + 0.7 - game.time);
      assert.equal(Number(await game.text("Won/Win")), amount, `${outcome} counted in full`);
      if (outcome === "free games") await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
      else await game.rest();
    }
  });

  test("within free games a win is heard as a game that won rests, and a game that won nothing is silent", async (t) => {
    const game = await open(t);
    const wins = (from) => game.sounds.slice(from).filter(({ clip }) => clip === "win");
    game.server.force("free games");
    for (const outcome of ["moonless lines", "moonless loss"]) game.server.force(outcome);
    for (let round = 0; round < 20; round++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
    await game.tap("UniversalWinPopup/Take");
    const before = game.sounds.length;
    await game.until(() => freeGamesAsked(game) === 1, { within: 20 });
    const stops = () => game.sounds.slice(before).filter(({ clip }) => clip === "stop").length;
    await game.until(() => stops() === 5, { within: 20, every: 0 });
    const landed = game.time;
    await game.until(() => wins(before).length > 0, { within: 1, every: 0 });
    assert.ok(wins(before)[0].time - landed < 0.1, "heard as the reels rest");
    await game.until(() => freeGamesAsked(game) === 2, { within: 20 });
    assert.equal(wins(before).length, 1, "once, the boxes adding none");
    const lost = game.sounds.length;
    await game.until(() => freeGamesAsked(game) === 3, { within: 20 });
    assert.equal(wins(lost).length, 0);
  });

  test("free games won with lines show the moons alone: no boxes, and the readout has the amount", async (t) => {
    const game = await open(t);
    const boxes = async () => (await game.nodes("WinBox")).filter(({ visible }) => visible).length;
    const payload = await land(game, "free games", (payload) => {
      if (payload.paylineWins.length) return;
      // A line of three on the top row, paying 1 more.
      const cells = [0, 1, 2].map((col) => ({ row: 0, col }));
      payload.paylineWins.push({
        lineIndex: 1,
        lineDefinition: [0, 0, 0, 0, 0],
        positions: cells,
        symbolId: Number(payload.matrix[0][0]),
        matchCount: 3,
        winInCredits: 1,
      });
      for (const key of ["spinWin", "totalWin", "winAmount", "grandTotalWin"])
        payload[key] = String(Number(payload[key]) + 1);
    });
    let boxed = 0;
    for (const end = game.time + 2.5; game.time < end;) {
      await game.step(0.1);
      boxed = Math.max(boxed, await boxes());
    }
    assert.equal(boxed, 0, "no boxes");
    assert.equal(Number(await game.text("Won/Win")), Number(payload.winAmount));
    await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  });

  test("the gifts' reveal is heard once, as the first gift that the sleigh throws lands", async (t) => {
    const game = await open(t);
    const mark = game.sounds.length;
    await land(game, "two gifts");
    await game.until(() => crossing(game), { every: 0 });
    const crossed = game.time;
    await game.until(async () => !(await crossing(game)), { within: 10 });
    const reveals = game.sounds.slice(mark).filter(({ clip }) => clip === "reveal");
    assert.equal(reveals.length, 1, "once");
    // The first of the two throws goes a third of the way through the 5 s crossing, and flies 1.25 s.
    near(reveals[0].time - crossed, 5 / 3 + 1.25, 0.1, "heard after the crossing began");
    await game.rest();
  });

  test("a jackpot reads its number with blanks, groups and a sign around it", async (t) => {
    const game = await open(t);
    for (const [value, shown] of [
      [" 1,234.5 ", "GRAND $1,234.50"],
      ["+12", "GRAND $12.00"],
      ["12-", "GRAND $-12.00"],
      ["0", "GRAND $0.00"],
    ]) {
      game.server.session.send("jackpot:sync", { values: { grandJackpot: value } });
      await game.frames(2);
      assert.equal(await game.text("Jackpots/grand/Pool"), shown, value);
    }
  });

  test("the balance shows up to four decimals, ungrouped", async (t) => {
    const game = await launch(t, "SL_JAVU", { before: (server) => (server.balance = 1234.56789) });
    assert.equal(await game.text("Balance"), "BALANCE:  1234.5679");
  });

  test("the rules write a pay a hair from a whole number whole, a half as it is, and three reels as a list", async (t) => {
    const game = await launch(t, "SL_JAVU", {
      before: (server) =>
        server.fault("game:init", {
          edit: ({ features, uiData }) => {
            features.scatter.minTriggerCount = 0;
            features.freeGames.triggerCount = 0;
            features.expandingWild.baseGameReels = [1, 2, 3];
            uiData.paylines.symbols[3].payout = [0, 0, 0, 2.5, 5, 24.99999999];
            uiData.paylines.symbols[3].minMatch = 0;
          },
        }),
    });
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    assert.equal(await game.text("DeerSymbol/Multiplier"), "25\n5\n2.5");
    for (const [target, text] of [
      ["ExpandingWild/Text", /reels 2, 3 and 4 only/],
      ["Scatter/Text", /3 or more Scatters pay/],
      ["FreeGames/Text", /3 or more Scatters award/],
    ]) {
      for (let turns = 0; turns < 20 && !(await game.visible(target)); turns++)
        await game.wheel("RulesPanel/Scroll", -3);
      assert.match(await game.text(target), text);
    }
  });

  test("the moon's card says three or more whatever the server's trigger count", async (t) => {
    const game = await launch(t, "SL_JAVU", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit: ({ features }) => (features.scatter.minTriggerCount = 4) });
      },
    });
    const payload = await land(game, "anticipation");
    await game.rest();
    const { row, col } = payload.scatter.positions[0];
    await game.tap(cell(row, col));
    assert.equal(await game.text("SymbolInfoCard"), "3 or more\nScatter\nSymbols\nActivate Free\nGames");
  });

  test("the reconnection count changes in place, without the popup opening again", async (t) => {
    const game = await open(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup/text=Reconnecting (2/5)");
    await game.step(1);
    const opened = game.sounds.length;
    while (!(await game.visible("ReconnectPopup/text=Reconnecting (3/5)"))) await game.frames(1);
    assert.equal((await game.node("ReconnectPopup")).scale.x, 1);
    assert.deepEqual(game.sounds.slice(opened), []);
  });

  test("59 s out of focus keep the link, and 60 s close it with the disconnection popup", async (t) => {
    const game = await open(t);
    await game.focus(false);
    await game.step(59);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.step(1.2);
    await game.untilVisible("DisconnectPopup", { within: 1 });
  });

  test("a first visit hears the music at half and the effects in full, and stores nothing until a level moves", async (t) => {
    const game = await open(t);
    await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
    await game.step(0.5);
    assert.deepEqual(
      [(await game.node("SoundPanel/Music")).value, (await game.node("SoundPanel/Effects")).value],
      [0.5, 1],
    );
    const file = path.join(game.dataDir, "preferences.json");
    const stored = existsSync(file) ? JSON.parse(readFileSync(file, "utf8")) : {};
    assert.deepEqual(
      Object.keys(stored).filter((key) => key.startsWith("Snowcrest.")),
      [],
    );
  });

  test("stored levels past either end are taken at the end", async (t) => {
    // Kept before the game first starts: the client reads its preferences once.
    const dataDir = t.temporaryFolder();
    writeFileSync(
      path.join(dataDir, "preferences.json"),
      JSON.stringify({ "Snowcrest.MusicVolume": 1.7, "Snowcrest.SfxVolume": -0.2 }),
    );
    const game = await launch(t, "SL_JAVU", { dataDir, before: (server) => (server.balance = 100) });
    await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
    await game.step(0.5);
    assert.deepEqual(
      [(await game.node("SoundPanel/Music")).value, (await game.node("SoundPanel/Effects")).value],
      [1, 0],
    );
  });

  test("at the quick speed two moons hold no reel in suspense", async (t) => {
    const game = await open(t);
    await game.tap("NormalSpeed");
    await game.tap("TurboSpeed");
    const mark = game.sounds.length;
    await land(game, "anticipation");
    await game.rest();
    assert.ok(!game.sounds.slice(mark).some(({ clip }) => clip === "tension"));
  });
});

test("a square window takes the upright layout, and one a pixel wider the wide one", async (t) => {
  const game = await open(t);
  for (const [size, panel] of [
    [[1080, 1080], "PortraitPanel"],
    [[1081, 1080], "LandscapePanel"],
  ]) {
    await game.resize(...size);
    await game.step(1);
    assert.equal(await game.visible(panel), true, size.join(" x "));
  }
});

test("a line's amount stands in the row of its cell nearest the board's middle, the first of two as near", async (t) => {
  const game = await open(t);
  const shown = async () => (await game.nodes("ReelWinAmounts/Amount")).filter(({ visible }) => visible);
  for (const [cells, row] of [
    [
      [
        [1, 0],
        [1, 2],
        [2, 3],
      ],
      "MiddleWin",
    ],
    [
      [
        [0, 1],
        [0, 3],
      ],
      "TopWin",
    ],
    [
      [
        [2, 4],
        [0, 2],
      ],
      "TopWin",
    ],
  ]) {
    await land(game, "lines", (payload) => {
      payload.paylineWins = payload.paylineWins.slice(0, 1);
      Object.assign(payload.paylineWins[0], {
        positions: cells.map(([row, col]) => ({ row, col })),
        matchCount: cells.length,
      });
    });
    await game.until(async () => (await shown()).length > 0, { within: 10 });
    assert.deepEqual(
      (await shown()).map(({ path }) => path.split("/").at(-2)),
      [row],
      JSON.stringify(cells),
    );
    await game.rest();
  }
});

test("details: a jackpot sync for another game's id still shows, and the back key over a server error only warns", async (t) => {
  const game = await open(t);
  const values = { grandJackpot: "999.00", majorJackpot: "88.00", minorJackpot: "7.00", miniJackpot: "1.00" };
  game.server.push("jackpot:sync", { gameId: "SL-OTHER", values });
  await game.frames(2);
  assert.deepEqual(await game.texts("Jackpots"), [
    "GRAND",
    "$999.00",
    "MAJOR",
    "$88.00",
    "MINOR",
    "$7.00",
    "MINI",
    "$1.00",
  ]);

  game.server.socketError("<b>Out of order");
  await game.step(0.5);
  const from = game.log.length;
  await game.back();
  await game.step(0.5);
  assert.deepEqual([await game.visible("ErrorPopup"), await game.visible("QuitPopup")], [true, false]);
  assert.ok(
    game.log
      .slice(from)
      .some(
        ({ text }) => text === "[PopupManager] Exit confirmation was ignored because another blocking popup is active.",
      ),
  );
});

test("details: the lobby entry cannot be pressed through autoplay, and a focus message of true counts as focus lost", async (t) => {
  const game = await open(t);
  const heard = async () => (await game.playing()).some(({ volume }) => volume > 0);
  await game.member("UIManager", "OnFocusChanged", "true");
  await game.frames(2);
  assert.equal(await heard(), false);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.frames(2);
  assert.equal(await heard(), true);

  await game.tap("SettingsOpen");
  await game.step(0.5);
  assert.equal((await game.node("SettingsPanel/gameQuitButton")).interactable, true);
  // A press elsewhere closes the menu.
  await game.tap("SettingsBgClose");
  await game.step(0.5);
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.step(0.5);
  await game.tap("SettingsOpen");
  await game.step(0.5);
  assert.equal(await game.visible("SettingsPanel/text=LOBBY"), true);
  assert.equal((await game.node("SettingsPanel/gameQuitButton")).interactable, false);
  assert.equal((await game.node("SettingsPanel/Sound")).interactable, true);
});

test("details: a balance pushed with five decimals reads to four, rounded, after its words", async (t) => {
  const game = await open(t);
  game.server.push("balance:sync", { balance: 1.23456 });
  await game.step(0.2);
  assert.equal(await game.text("Balance"), "BALANCE:  1.2346");
});

test("details: a balance below nothing, from a push, a result or an init, reads 0.00", async (t) => {
  const game = await open(t);
  game.server.push("balance:sync", { balance: -5 });
  await game.step(0.2);
  assert.equal(await game.text("Balance"), "BALANCE:  0.00");
  // Nothing pays for a spin.
  const sent = game.server.requests.length;
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup");
  assert.equal(game.server.requests.length, sent);
  await game.tap("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup");
  game.server.syncBalance(100);
  await game.step(0.2);
  game.server.force("loss");
  game.server.fault("SPIN", { edit: (answer) => (answer.player.balance = -5), times: 1 });
  await game.tap("Spin");
  await game.rest();
  assert.equal(await game.text("Balance"), "BALANCE:  0.00");
  await game.leave();
  game.server.fault("game:init", { edit: (init) => (init.player.balance = -3), times: 1 });
  await game.enter();
  assert.equal(await game.text("Balance"), "BALANCE:  0.00");
  game.takeFaults();
});

test("details: the reconnection popup opens once, with one sound, and only its count changes from 2 of 5 to 3", async (t) => {
  const game = await open(t);
  await reconnectOpensOnce(game, ["Reconnecting (2/5)", "Reconnecting (3/5)"]);
  game.takeFaults();
});

test("details: a big win's coins pour from the centre in three fans while the amount counts and holds", async (t) => {
  const game = await open(t);
  await bigWin(game);
  await game.until(async () => (await game.node("BigWinPanel")).active, { within: 20, every: 0 });
  const opened = game.time;
  const at = (seconds) => game.step(opened + seconds - game.time);
  // A coin waits for its turn unseen.
  const coins = async () =>
    (await game.nodes("BigWinPanel/CoinShower/Coin")).filter(({ color }) => parseInt(color.slice(7), 16) > 0);
  await at(0.4);
  assert.deepEqual(await coins(), [], "none before the panel has settled");
  // About a hundred coins over 4.5 s, each falling for about 2 s: some forty at a time.
  await at(2.5);
  const falling = await coins();
  assert.ok(falling.length >= 30 && falling.length <= 60, `${falling.length} coins`);
  const xs = falling.map(({ position }) => position.x);
  assert.ok(Math.min(...xs) < -300 && Math.max(...xs) > 300, `to both sides: ${xs.join()}`);
  assert.ok(
    falling.some(({ position }) => Math.abs(position.x) < 120 && position.y < -200),
    "and straight down",
  );
  await at(4.9);
  assert.ok((await coins()).length >= 30, "still pouring through the hold");
  await game.until(async () => !(await game.node("BigWinPanel")).active, { within: 1, every: 0 });
  assert.equal((await game.node("BigWinPanel/CoinShower")).active, false);
  await game.rest();
});

test("details: a size from the host that is not the window's is applied after its wait and gives way to the window's at the next frame; other forms are warned of", async (t) => {
  const game = await open(t);
  const layout = async () => [await game.visible("LandscapePanel"), await game.visible("PortraitPanel")];
  const warnings = (from) =>
    game.log
      .slice(from)
      .filter(({ level }) => level === "warning")
      .map(({ text }) => text);
  let from = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "1080, 2340");
  await game.step(0.15);
  assert.deepEqual(await layout(), [true, false]);
  const seen = [];
  for (let frame = 0; frame < 30; frame++) {
    seen.push((await layout()).join());
    await game.frames(1);
  }
  assert.deepEqual(warnings(from), []);
  assert.ok(seen.includes("false,true"), `the host's size was applied: ${seen}`);
  assert.equal(seen.at(-1), "true,false", `${seen}`);
  for (const text of ["1080x2340", "1080,2340,1", "0,2340"]) {
    from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.3);
    assert.equal(warnings(from).length, 1, `${text}: ${warnings(from)}`);
  }
});

test("details: the free games' offer and their total each open with one burst of 25 to 39 stars, gone within 2.2 s", async (t) => {
  const game = await open(t);
  const stars = async () => (await game.nodes("UniversalWinPopup/Stars/Star")).length;
  const burst = async () => {
    await game.until(async () => (await game.node("UniversalWinPopup")).active, { within: 120, every: 0 });
    const opened = game.time;
    await game.frames(1);
    const first = await stars();
    assert.ok(first >= 25 && first <= 39, `${first} stars`);
    await game.step(1.3);
    assert.ok((await stars()) >= 1, "the slowest are still on their way");
    await game.until(async () => (await stars()) === 0, { within: 2, every: 0 });
    assert.ok(game.time - opened <= 2.2 + 2 * FRAME, `the last star lands ${game.time - opened} s in`);
    await game.step(1);
    assert.deepEqual([await stars(), (await game.node("UniversalWinPopup/Stars")).active], [0, false]);
  };
  await playToTotal(game);
  await burst();
  await game.untilTappable("UniversalWinPopup/Take", { within: 5 });
  await game.tap("UniversalWinPopup/Take");
  await game.until(async () => !(await game.visible("UniversalWinPopup")), { within: 2, every: 0 });
  await burst();
  await game.untilTappable("UniversalWinPopup/Take", { within: 5 });
  await game.tap("UniversalWinPopup/Take");
  await game.rest();
});

describe("the sleigh's gifts in flight", () => {
  /** The gift in the air, frame by frame from its throw until it is gone: seconds since the throw, and its pose. */
  async function followGift(game) {
    await game.until(async () => (await game.nodes("Gift")).length > 0, { within: 20, every: 0 });
    const thrown = game.time;
    const seen = [];
    while ((await game.nodes("Gift")).length) {
      const { position, rotation, scale } = await game.node("Gift");
      seen.push({ at: game.time - thrown, position, rotation, scale: scale.x });
      await game.frames(1);
    }
    return { seen, gone: game.time - thrown };
  }

  test("a gift turns one full turn at an even pace, grows from a tenth easing out, and rises 140 above its straight way at half its flight", async (t) => {
    const game = await open(t);
    await land(game, "one gift");
    const { seen } = await followGift(game);
    // The gift is gone in the frame that its flight ends: its way's end is read from its last pose on the arc.
    const start = seen[0].position;
    const last = seen.at(-1);
    const lastShare = last.at / 1.25;
    const lastLift = 140 * Math.sin(Math.PI * lastShare);
    const end = {
      x: start.x + (last.position.x - start.x) / lastShare,
      y: start.y + (last.position.y - lastLift - start.y) / lastShare,
    };
    for (const { at, position, rotation, scale } of seen.filter((pose) => pose.at < 1.25)) {
      const share = at / 1.25;
      near(rotation, -360 * share, 1, `at ${at.toFixed(3)} s the turn`);
      near(scale, 0.1 + 0.9 * (1 - (1 - share) ** 3), 0.01, `at ${at.toFixed(3)} s the size`);
      const lift = 140 * Math.sin(Math.PI * share);
      near(position.y, start.y + (end.y - start.y) * share + lift, 1, `at ${at.toFixed(3)} s the height`);
      near(position.x, start.x + (end.x - start.x) * share, 1, `at ${at.toFixed(3)} s the way across`);
    }
    await game.rest();
  });

  test("a gift that lands plays the gift's landing frames once over 1.2 s in its cell, above the dark screen, with the cell's symbol clear under them, and stands there as the gift wild until the sleigh has gone", async (t) => {
    const game = await open(t);
    const payload = await land(game, "one gift");
    const { row, col } = payload.extraGiftWilds[0].position;
    const before = await sprite(game, row, col);
    const { seen, gone } = await followGift(game);
    near(gone, 1.25, 0.05);
    near(seen.at(-1).scale, 1, 0.01, "the gift's size as it lands");
    const landed = game.time;
    const frames = [];
    while (game.time - landed < 1.2 - FRAME / 2) {
      const landing = await game.node("GiftLanding");
      assert.equal(landing.active, true, `the landing shows ${game.time - landed} s in`);
      assert.deepEqual(await symbolShown(game, row, col), [before, 0], "the cell's own symbol, clear under the frames");
      frames.push([game.time - landed, landing.frame]);
      await game.frames(1);
    }
    // 24 frames at 0.05 s a frame: the first stands for two steps as the animation starts, so the last comes as the
    // landing's 1.2 s end.
    const expected = frames.map(([at]) => [at, Math.max(0, Math.floor(at / 0.05 + 1e-6) - 1)]);
    assert.deepEqual(frames, expected);
    const { box: place } = await game.node(cell(row, col));
    const held = await game.node("GiftLanding");
    assert.deepEqual([held.sprite, held.frame, held.color], [GIFT, -1, "#ffffffff"], "the gift wild in their place");
    for (const key of ["x", "y", "width", "height"]) near(held.box[key], place[key], 1, key);
    assert.deepEqual(await symbolShown(game, row, col), [GIFT, 0], "the reel holds the gift wild, still clear");
    const drawn = drawOrder(await game.tree()).map(({ path }) => path.split("/").at(-1));
    assert.ok(drawn.lastIndexOf("GiftLanding") > drawn.lastIndexOf("BlackScreen"), "over the dark screen");
    await game.until(async () => !(await game.visible("BlackScreen")), { within: 10, every: 0 });
    assert.equal((await game.nodes("GiftLanding")).length, 0, "gone with the sleigh");
    assert.deepEqual(await symbolShown(game, row, col), [GIFT, 1], "the reel itself shows the gift wild");
    await game.rest();
  });

  test("a gift wild that wins after the gifts have landed loops the landing's frames, and one of a round without thrown gifts its own", async (t) => {
    const game = await open(t);
    /** The turns of the frames that a winning cell plays through one pass of 1.2 s. */
    const turns = async (position) => {
      const frames = `WinAnimations/Cell${position}/WinAnimation`;
      await game.until(async () => (await game.node(frames)).active, { within: 20, every: 0 });
      const seen = [];
      for (const start = game.time; game.time - start < 1.2; await game.frames(1))
        seen.push(Math.abs((await game.node(frames)).pose?.rotation ?? 0));
      return Math.max(...seen);
    };
    const winOn = (position) => (payload) =>
      Object.assign(payload, {
        paylineWins: [
          {
            lineIndex: 0,
            positions: [{ row: Math.floor(position / 5), col: position % 5 }],
            symbolId: 1,
            matchCount: 1,
            winInCredits: 1,
          },
        ],
        ...{ spinWin: 1, winAmount: 1, grandTotalWin: 1, totalWin: 1 },
      });
    let at;
    await land(game, "one gift", (payload) => {
      const { row, col } = payload.extraGiftWilds[0].position;
      winOn((at = row * 5 + col))(payload);
    });
    assert.ok((await turns(at)) > 3, "the landing's frames turn the gift as it springs");
    await game.rest();
    // The gift wild stands on the reels of a round that threw none.
    await land(game, "loss", (payload) => {
      payload.matrix[0][0] = "1";
      winOn(0)(payload);
    });
    assert.equal(await sprite(game, 0, 0), GIFT);
    assert.equal(await turns(0), 0, "its own loop only beats");
    await game.rest();
  });

  test("a gift thrown on a reel that Santa fills settles as it lands, with no landing of its own", async (t) => {
    const game = await open(t);
    game.server.force("gift on a santa reel");
    await game.tap("Spin");
    const { gone } = await followGift(game);
    near(gone, 1.25, 0.05);
    await game.rest();
    assert.equal(await sprite(game, 0, 1), GIFT, "the gift stands under Santa");
  });

  test("a gift named on a row that the board does not have is left out, and the other flies alone at half the crossing", async (t) => {
    const game = await open(t);
    const payload = await land(game, "one gift", (answer) =>
      answer.extraGiftWilds.push({ position: { row: 3, col: 1 }, originalSymbolId: 2 }),
    );
    const { row, col } = payload.extraGiftWilds[0].position;
    await game.until(() => crossing(game), { within: 20, every: 0 });
    near(await game.timeUntil(async () => (await game.nodes("Gift")).length > 0, { every: 0 }), 2.5, 0.05);
    assert.equal((await game.nodes("Gift")).length, 1);
    await game.rest();
    assert.equal(await sprite(game, row, col), GIFT);
    await game.checkBalance();
  });
});

test("details: a stored switch is on at any number but 0: music stored as 2 is heard at its level, effects stored as 0 are not", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(
    path.join(dataDir, "preferences.json"),
    JSON.stringify({ "Snowcrest.MusicEnabled": 2, "Snowcrest.SfxEnabled": 0, "Snowcrest.MusicVolume": 0.8 }),
  );
  const game = await launch(t, "SL_JAVU", { dataDir, before: (server) => (server.balance = 100) });
  await game.step(2);
  assert.deepEqual(
    (await game.playing()).map(({ clip, volume }) => [clip, Number(volume.toFixed(3))]),
    [["music", 0.8]],
  );
  const mark = game.sounds.length;
  await land(game, "loss");
  await game.rest();
  const effects = game.sounds.slice(mark);
  assert.ok(
    effects.every(({ volume }) => volume === 0),
    JSON.stringify(effects),
  );
});

test("a result's own win and its player's balance sent as null are absent: the round plays as without them", async (t) => {
  const game = await open(t);
  await land(game, "lines", (payload) =>
    Object.assign(payload, { spinWin: null, grandTotalWin: 0, winAmount: "4.125", totalWin: "4.125" }),
  );
  await game.step(1);
  assert.equal(await game.text("Won/Win"), "4.125", "the win by the digits of its amount");
  await game.rest();
  game.server.force("lines");
  game.server.fault("SPIN", { edit: (answer) => (answer.player.balance = null), times: 1 });
  await game.tap("Spin");
  await game.rest();
  // The win taken on the balance shown, from which the stake is gone.
  await game.checkBalance();
  assert.equal(await game.visible("ErrorPopup"), false);
});

test("a number sent as null makes its message unreadable: a result fails its round, an init the start", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = null), times: 1 });
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup", { within: 10 });
  assert.equal(
    await game.text("ErrorPopup"),
    "SERVER ERROR The spin request failed before a valid result was received. OKAY",
  );
  assert.ok(
    game.log.some(
      ({ level, text }) =>
        level === "error" &&
        text === "[SocketIO] Result parse failed: Expected a value, not null at $.payload.winAmount.",
    ),
  );

  // A symbol id of the features may be left out, but null there is no id either.
  for (const edit of [
    (init) => (init.player.balance = null),
    (init) => (init.features.expandingWild.santaSymbolId = null),
  ]) {
    const start = await launch(t, "SL_JAVU", {
      ready: false,
      before: (server) => server.fault("game:init", { edit, times: 1 }),
    });
    await start.untilVisible("ErrorPopup", { within: 5 });
    assert.equal(await start.text("ErrorPopup"), "SERVER ERROR Failed to parse game initialization data. OKAY");
  }
});

test("details: a result whose id is written with a blank after its colon is passed over without a word", async (t) => {
  const game = await open(t);
  let answer;
  game.server.fault("SPIN", { edit: (message) => (answer = structuredClone(message)), times: 1 });
  await game.play("loss");
  game.server.fault("SPIN", { silence: true, times: 1 });
  await game.tap("Spin");
  await game.step(0.5);
  const from = game.log.length;
  const text = JSON.stringify(answer).replace('"id":"ResultData"', '"id": "ResultData"');
  assert.ok(text.includes('"id": "ResultData"'));
  game.server.push("result", text);
  await game.step(1);
  assert.deepEqual(
    game.log.slice(from).filter(({ text: line }) => /result/i.test(line)),
    [],
  );
  assert.equal(await game.visible("Stop"), true, "the spin still waits for its answer");
});

test("details: a null flag, a null number deep in a win, or a number that does not fit its field makes a result unreadable", async (t) => {
  const game = await open(t);
  for (const [what, edit] of [
    ["a null flag", ({ payload }) => (payload.isFreeSpin = null)],
    ["a null number in a line win", ({ payload }) => (payload.paylineWins[0].winInCredits = null)],
    ["a count that is no whole number", ({ payload }) => (payload.paylineWins[0].matchCount = 2.5)],
    ["a number that is no number", ({ payload }) => (payload.totalWin = "abc")],
  ]) {
    game.server.force("lines");
    game.server.fault("SPIN", { edit, times: 1 });
    await game.tap("Spin");
    await game.untilVisible("ErrorPopup", { within: 10 });
    assert.equal(
      await game.text("ErrorPopup"),
      "SERVER ERROR The spin request failed before a valid result was received. OKAY",
      what,
    );
    await game.tap("ErrorPopup/Ok");
    await game.rest();
    game.server.syncBalance(game.server.balance);
    await game.step(0.2);
  }
});

test("details: a result without its player takes its stake off the balance shown and adds its win", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  game.server.fault("SPIN", { edit: (answer) => delete answer.player, times: 1 });
  await game.tap("Spin");
  await game.rest();
  assert.equal(await game.visible("ErrorPopup"), false);
  await game.checkBalance();
});

test("details: free games won in the last free game are offered before the end, and play goes on to the new total", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  for (let round = 0; round < 7; round++) game.server.force("moonless loss");
  game.server.force("free games");
  for (let round = 0; round < 20; round++) game.server.force("moonless loss");
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  await game.tap("UniversalWinPopup/Take");
  await game.until(() => freeGamesAsked(game) === 8, { within: 120 });
  // The offer of the added games, not the total: it writes no amount.
  await game.untilTappable("UniversalWinPopup/Take", { within: 60 });
  assert.equal(await game.visible("UniversalWinPopup/Amount"), false);
  await game.tap("UniversalWinPopup/Take");
  await game.until(() => freeGamesAsked(game) === 9, { within: 30 });
  await game.untilTappable("UniversalWinPopup/Take", { within: 200 });
  assert.equal(freeGamesAsked(game), 13);
  await takeTotal(game);
  await game.checkBalance();
});

test("a spin is pressed, turns and is stopped without a sound of its own: only the reels' stops are heard", async (t) => {
  const game = await open(t);
  for (const stops of [false, true]) {
    const from = game.sounds.length;
    game.server.force("moonless loss");
    await game.tap("Spin");
    if (stops) {
      await game.step(0.3);
      await game.tap("Stop");
    }
    await game.rest();
    const heard = game.sounds.slice(from).map(({ clip }) => clip);
    assert.deepEqual(heard, ["stop", "stop", "stop", "stop", "stop"], stops ? "a stopped spin" : "a spin");
  }
});

test("a spin after a win wishes good luck at its press; a free game's press shows the free games' total as it stands", async (t) => {
  const game = await open(t);
  const readout = async () => [await game.visible("Won/Win"), await game.visible("GoodLuck")];
  game.server.force("lines");
  await game.tap("Spin");
  await game.step(6);
  assert.deepEqual(await readout(), [true, false]);
  game.server.force("loss");
  await game.tap("Spin");
  assert.deepEqual(await readout(), [false, true]);
  await game.rest();

  game.server.force("free games");
  game.server.force("lines");
  const freeSpins = () => game.server.requests.filter(({ payload }) => payload.isFreeSpin).length;
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  await game.tap("UniversalWinPopup/Take");
  await game.until(() => freeSpins() === 1, { within: 20 });
  await game.until(() => freeSpins() === 2, { within: 40, every: 0 });
  const total = await game.text("Won/Win");
  assert.deepEqual(await readout(), [true, false]);
  await game.frames(3);
  assert.equal(await game.text("Won/Win"), total, "no count-up");
  await game.rest();
});

test("details: the symbols fade for the free games on an in-out-sine curve and on the real clock, a stall counting in full", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 30 });
  await game.tap("UniversalWinPopup/Take");
  const alpha = async () => (await game.node("Window")).alpha;
  await game.until(async () => (await alpha()) < 1, { within: 10, every: 0 });
  // A quarter of the way into its second, the fade has taken (1 - cos(pi / 4)) / 2 of the symbols' opacity.
  await game.frames(14);
  near(await alpha(), 1 - (1 - Math.cos(Math.PI / 4)) / 2, 0.05, "a quarter second in");
  // A stall of the machine longer than the rest of both fades ends them: the symbols stand whole again.
  await game.suspend(2);
  await game.frames(2);
  assert.equal(await alpha(), 1);
  await game.rest();
});

test("a link lost while the symbols fade for the free games shows them whole at once, and starts no free game", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 30 });
  await game.tap("UniversalWinPopup/Take");
  const alpha = async () => (await game.node("Window")).alpha;
  await game.until(async () => (await alpha()) < 0.6, { within: 10, every: 0 });
  const shown = async () => {
    const sprites = [];
    for (let col = 0; col < 5; col++) for (let row = 0; row < 3; row++) sprites.push(await sprite(game, row, col));
    return sprites;
  };
  const before = await shown();
  game.server.disconnect();
  await game.untilVisible("DisconnectPopup", { within: 1 });
  assert.equal(await alpha(), 1);
  await game.step(3);
  assert.deepEqual([await alpha(), await shown()], [1, before]);
  assert.equal(game.server.requests.filter(({ payload }) => payload?.isFreeSpin).length, 0);
  assert.ok(
    (await game.playing()).some(({ clip }) => clip === "music"),
    "the base game's music is back",
  );
});

test("each free game begins on the free games' total, never on the wish of good luck", async (t) => {
  const game = await open(t);
  await enterFreeGames(game);
  for (let asked = 1; asked <= 3; asked++) {
    await game.until(() => freeGamesAsked(game) === asked, { within: 20, every: 0 });
    await game.frames(1);
    assert.deepEqual(
      [await game.visible("GoodLuck"), await game.visible("Won/Win")],
      [false, true],
      `free game ${asked}`,
    );
    assert.ok(Number(await game.text("Won/Win")) > 0, await game.text("Won/Win"));
  }
  await takeTotal(game);
});

test("the free games' total is written with the digits in which the server wrote its last free game's win", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  for (let round = 0; round < 8; round++) game.server.force("loss");
  let answered = 0;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      // The award comes with two digits, the last free game with three.
      if (++answered < 9) return;
      Object.assign(payload, { spinWin: "0.000", totalWin: "0.000" });
      payload.freeGames.totalFreeGamesWin = 1234.5;
    },
  });
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 30 });
  await game.tap("UniversalWinPopup/Take");
  await game.untilTappable("UniversalWinPopup/Take", { within: 120 });
  await game.step(2);
  assert.equal(await game.text("UniversalWinPopup/Amount"), "1,234.500");
  await game.tap("UniversalWinPopup/Take");
  await game.rest();
});

test("the init's features name the scatter and the wilds, over the symbols' own names", async (t) => {
  const features = ({ features }) => {
    features.scatter.scatterSymbolId = 3;
    features.wildSubstitution.wildSymbolIds = [4];
  };
  const game = await launch(t, "SL_JAVU", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: features });
    },
  });
  const rows = [
    [3, 5, 6, 7, 8],
    [4, 9, 10, 11, 12],
    [2, 5, 6, 7, 8],
  ];
  await land(game, "loss", (payload) =>
    Object.assign(payload, { matrix: rows.map((row) => row.map(String)), paylineWins: [], extraGiftWilds: [] }),
  );
  await game.rest();
  const scatter = "3 or more\nScatter\nSymbols\nActivate Free\nGames";
  for (const [target, text] of [
    [cell(0, 0), scatter],
    [cell(1, 0), "Substitutes for\nall Symbols\nexcept\nScatters"],
  ]) {
    await game.tap(target);
    assert.equal(await game.text("SymbolInfoCard"), text, target);
    await game.tap(target);
    await game.untilHidden("SymbolInfoCard");
  }
  // The moon, which its feature no longer names, is a paying symbol like the others.
  await game.tap(cell(2, 0));
  await game.untilVisible("SymbolInfoCard");
  assert.notEqual(await game.text("SymbolInfoCard"), scatter);
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_JAVU");
  await checkPagesOfDesignHeight(game);
});

test("details: the exit question opens with the popup's sound, and its buttons each click", async (t) => {
  const game = await open(t);
  const heard = async (act) => {
    const from = game.sounds.length;
    await act();
    await game.step(0.3);
    return game.sounds.slice(from).map(({ clip }) => clip);
  };
  assert.deepEqual(await heard(() => game.back()), ["open"]);
  await game.untilTappable("QuitPopup/No");
  assert.deepEqual(await heard(() => game.tap("QuitPopup/No")), ["click"]);
  await game.untilHidden("QuitPopup");
  await game.step(1);
  assert.deepEqual(await heard(() => game.back()), ["open"]);
  await game.untilTappable("QuitPopup/Yes");
  assert.deepEqual((await heard(() => game.tap("QuitPopup/Yes"))).slice(0, 1), ["click"]);
});

test("details: focus back while still minimized keeps the game silent and out of front until it is restored", async (t) => {
  const game = await open(t);
  await game.step(0.5);
  const from = game.log.length;
  const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  const heard = [];
  for (const report of [
    () => game.focus(false),
    () => game.minimize(true),
    () => game.focus(true),
    () => game.minimize(false),
  ]) {
    await report();
    await game.step(0.3);
    heard.push(await music());
  }
  assert.deepEqual(heard, [false, false, false, true]);
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("[UIManager] Focus")),
    [0, 0, 0, 1].map((value) => `[UIManager] Focus changed: ${value} (focused: ${value === 1})`),
  );
});

test("details: a minute asleep out of focus ends the link as focus comes back, and 59 s does not", async (t) => {
  for (const [away, ends] of [
    [59, false],
    [61, true],
  ]) {
    const game = await open(t);
    await game.step(0.5);
    await game.focus(false);
    await game.suspend(away);
    await game.focus(true);
    await game.step(0.5);
    assert.equal(await game.visible("DisconnectPopup"), ends, `${away} s away`);
    assert.equal(
      game.log.some(
        ({ level, text }) => level === "warning" && text === "[SocketIO] Background timeout - closing connection",
      ),
      ends,
      `${away} s away`,
    );
  }
});

test("details: the reconnection popup opens once, and a later missed pong only changes its count, unheard", async (t) => {
  const game = await open(t);
  await game.step(0.5);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=Reconnecting (2/5)", { within: 30 });
  await game.step(0.5);
  const mark = game.sounds.length;
  const scales = new Set();
  await game.until(
    async () => {
      scales.add((await game.node("ReconnectPopup")).scale.x.toFixed(3));
      return game.visible("ReconnectPopup/text=Reconnecting (3/5)");
    },
    { every: 0, within: 30 },
  );
  await game.step(0.5);
  scales.add((await game.node("ReconnectPopup")).scale.x.toFixed(3));
  assert.deepEqual(
    game.sounds.slice(mark).map(({ clip }) => clip),
    [],
  );
  assert.deepEqual([...scales], ["1.000"]);
});

test("while the sleigh's gifts land no stop shows and the spin waits unpressed; it is pressed again once the round is over", async (t) => {
  const game = await open(t);
  await land(game, "two gifts");
  await game.until(() => crossing(game), { every: 0 });
  await game.step(0.5);
  assert.deepEqual(
    [await game.visible("Stop"), await game.visible("Spin"), await game.tappable("Spin")],
    [false, true, false],
  );
  await game.until(async () => !(await crossing(game)));
  await game.rest();
  assert.equal(await game.tappable("Spin"), true);
});

test("a game closed under the platform's notice of another device shows its loading popup beneath it", async (t) => {
  await loadingUnderPlatformNotice(
    await launch(t, "SL_JAVU", { road: "lobby", before: (server) => (server.balance = 100) }),
  );
});

test("a win's cell sent as null is skipped, and a ways win without cash pays its credits", async (t) => {
  const game = await open(t);
  const boxes = async () => (await game.nodes("WinBox")).filter(({ visible }) => visible).length;
  let kept;
  await land(game, "lines", (payload) => {
    const [win] = payload.paylineWins;
    win.positions[0] = null;
    payload.paylineWins = [win];
    kept = win.matchCount - 1;
  });
  await game.step(1);
  assert.equal(await boxes(), kept, "the null cell takes no box");
  await game.rest();

  let paid;
  await land(game, "lines", (payload) => {
    const [win] = payload.paylineWins;
    const cells = win.positions.slice(0, win.matchCount);
    paid = win.winInCredits;
    delete payload.paylineWins;
    payload.waysWins = [
      { symbolId: win.symbolId, matchedPositions: [null, ...cells.slice(1)], winInCash: 0, winInCredits: paid },
    ];
    kept = cells.length - 1;
  });
  await game.step(1);
  assert.equal(await boxes(), kept);
  const amounts = [];
  for (const end = game.time + 6; game.time < end;) {
    await game.step(0.1);
    for (const { visible, text } of await game.nodes("ReelWinAmounts/Amount")) if (visible) amounts.push(text);
  }
  assert.ok(amounts.length > 0, "the way's amount is shown in its turn");
  assert.ok(
    amounts.every((text) => Number(text.replace(/[^0-9.]/g, "")) === paid),
    amounts.join(),
  );
});

test("details: the init's feature switches and unread counts change nothing in the rules or the play", async (t) => {
  const rules = async (game) => {
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    const texts = [];
    for (const target of [
      "RulesPanel/Paragraph",
      "ExpandingWild/Text",
      "MultiplierWild/Text",
      "Scatter/Text",
      "FreeGames/Text",
    ]) {
      for (let turns = 0; turns < 20 && !(await game.visible(target)); turns++)
        await game.wheel("RulesPanel/Scroll", -3);
      texts.push(await game.text(target));
    }
    await game.tapThrough("RulesPanel/Back");
    return texts;
  };
  const plain = await launch(t, "SL_JAVU");
  const contrary = await launch(t, "SL_JAVU", {
    before: (server) =>
      server.fault("game:init", {
        edit: (init) => {
          const { features } = init;
          for (const feature of Object.values(features)) if ("enabled" in feature) feature.enabled = false;
          Object.assign(features.freeGames, { retrigger: false, spinsAwarded: 99, retriggerSpins: 77 });
          Object.assign(features.extraGiftWilds, { maxThrow: 0, minThrow: 0, probability: 0 });
          features.multiplierWilds.stackMode = "add";
          init.id = "somethingElse";
        },
      }),
  });
  assert.deepEqual(await rules(contrary), await rules(plain));
  contrary.server.force("loss");
  await contrary.tap("Spin");
  await contrary.rest();
  await contrary.checkBalance();
});

test("details: with the effects at nothing a suspense starts no loop, and the loop fades out linearly over its last 0.4 s", async (t) => {
  const game = await open(t);
  const tension = async () => (await game.playing()).find(({ clip }) => clip === "tension");
  game.server.force("anticipation");
  await game.tap("Spin");
  await game.until(async () => Boolean(await tension()), { every: 0 });
  const full = (await tension()).volume;
  const volumes = [];
  while (await tension()) {
    volumes.push((await tension()).volume);
    await game.frames(1);
  }
  const fading = volumes.filter((volume) => volume < full - 1e-6);
  // One frame in a 60th of a second takes a 24th of the volume off.
  near(fading.length, 0.4 * 60, 2);
  for (let k = 1; k < fading.length; k++) near(fading[k - 1] - fading[k], full / 24, full / 100);
  await game.rest();
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Effects", { x: -400 });
  await game.tapThrough("SoundPanel/Close");
  await game.step(0.5);
  const from = game.sounds.length;
  game.server.force("anticipation");
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(
    game.sounds.slice(from).filter(({ clip }) => clip === "tension"),
    [],
  );
});

test("a line's amount by the reels pops from nothing to 1.18 in 0.18 s and slams back to its size in 0.08 s", async (t) => {
  const game = await open(t);
  await land(game, "lines", (payload) => (payload.paylineWins = payload.paylineWins.slice(0, 1)));
  const places = ["TopWin", "MiddleWin", "BottomWin"].map((name) => `ReelWinAmounts/${name}`);
  const shownPlace = async () => {
    for (const place of places) if (await game.visible(place)) return place;
  };
  await game.until(async () => Boolean(await shownPlace()), { within: 10, every: 0 });
  const place = await shownPlace();
  const opened = game.time;
  const samples = [];
  while (game.time - opened < 0.4) {
    samples.push({ at: game.time - opened, scale: (await game.node(place)).scale.x });
    await game.frames(1);
  }
  assert.ok(samples[0].scale < 0.3, `it opens at ${samples[0].scale}`);
  const top = samples.reduce((best, sample) => (sample.scale > best.scale ? sample : best));
  near(top.scale, 1.18, 0.02, "the overshoot");
  near(top.at, 0.18, 0.04, "the overshoot's time");
  near(samples.find(({ at }) => at >= 0.3).scale, 1, 0.001, "at rest");
  await game.rest();
});

test("details: the effects level is the reels', the suspense loop's and the buttons' volume, the music keeping its own", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ "Snowcrest.SfxVolume": 0.4 }));
  const game = await launch(t, "SL_JAVU", { dataDir, before: (server) => (server.balance = 100) });
  const mark = game.sounds.length;
  game.server.force("anticipation");
  await game.tap("Spin");
  await game.until(async () => (await game.playing()).some(({ clip }) => clip === "tension"), { every: 0, within: 10 });
  const volumes = Object.fromEntries((await game.playing()).map(({ clip, volume }) => [clip, volume]));
  assert.deepEqual(volumes, { music: 0.5, stop: 0.4, "moon-land": 0.4, tension: 0.4 });
  await untilLanded(game);
  await game.rest();
  await game.tap("SettingsOpen");
  const heard = game.sounds.slice(mark);
  assert.deepEqual([...new Set(heard.map(({ clip }) => clip))].sort(), ["click", "moon-land", "stop", "tension"]);
  assert.ok(
    heard.every(({ volume }) => Math.abs(volume - 0.4) < 1e-6),
    JSON.stringify(heard),
  );
});

test("a stop pressed under the next spin within a second of the last cuts that spin short as well", async (t) => {
  const game = await open(t);
  for (let spin = 0; spin < 3; spin++) game.server.force("loss");
  /** A spin from the moment its stop can be pressed until the spin button is back, stopped there or not. */
  const spin = async (stops) => {
    await game.tap("Spin");
    await game.until(() => game.tappable("Stop"), { every: 0, within: 5 });
    const from = game.time;
    if (stops) await game.tap("Stop");
    await game.until(() => game.tappable("Spin"), { every: 0, within: 10 });
    return { from, seconds: game.time - from };
  };
  const first = await spin(true);
  const second = await spin(true);
  const left = await spin(false);
  assert.ok(
    second.from - first.from < 1,
    `the second stop came ${(second.from - first.from).toFixed(2)} s after the first`,
  );
  assert.ok(
    second.seconds < left.seconds / 2,
    `the spin ran on ${second.seconds.toFixed(2)} s, one left alone ${left.seconds.toFixed(2)} s`,
  );
});

test("details: the launcher's word of full screen turns the buttons, which only show it", async (t) => {
  const game = await open(t);
  const shown = async () => [await game.visible("Expand"), await game.visible("Shrink")];
  assert.deepEqual(await shown(), [true, false], "a window that is not full screen at the start");
  for (const [report, expected] of [
    ["1", [false, true]],
    ["0", [true, false]],
  ]) {
    await game.member("GameLauncherManager", "OnFullscreenChanged", report);
    await game.frames(2);
    assert.deepEqual(await shown(), expected, `after ${report}`);
    const button = expected[0] ? "Expand" : "Shrink";
    assert.equal(await game.tappable(button), false, `${button} takes no press`);
  }
});

test("details: an init of 1024 ways stands the reels four rows high, and a spin's fourth row lands on them", async (t) => {
  const edit = (init) => (init.gameData.totalLines = 1024);
  const game = await launch(t, "SL_JAVU", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit })),
  });
  assert.equal(await game.visible(cell(3, 0)), true, "a fourth row before the first spin");
  const rows = [
    [1, 2, 3, 4, 5],
    [2, 3, 4, 5, 1],
    [3, 4, 5, 1, 2],
    [5, 5, 1, 2, 3],
  ];
  game.server.force("loss");
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ payload }) => Object.assign(payload, { matrix: rows.map((row) => row.map(String)), winAmount: 0 }),
  });
  await game.tap("Spin");
  await game.rest();
  // Each id has its own picture, as the first row shows them: every row, the fourth too, shows the grid's ids.
  const shown = [];
  for (const [row, ids] of rows.entries()) shown.push(await Promise.all(ids.map((_, col) => sprite(game, row, col))));
  assert.equal(new Set(shown[0]).size, 5);
  const pictureOf = (id) => shown[0][rows[0].indexOf(id)];
  assert.deepEqual(
    shown,
    rows.map((ids) => ids.map(pictureOf)),
  );
  await game.checkBalance();
  assert.ok((await game.texts("Lines")).includes("1024"), "the ways' count");
  // A grid of three rows no longer fits.
  const from = game.log.length;
  game.server.force("loss");
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup");
  const told = game.log.slice(from).filter(({ level }) => level === "error");
  assert.equal(told[0]?.text, "Invalid server matrix dimensions. Expected 4x5 rows or 5x4 reels.");
  game.takeFaults();
});

describe("the sleigh as the window turns", () => {
  const flying = async (game) => (await game.nodes("Gift")).length;

  test("the dark screen is 1920 x 1080 in a wide window and 2000 x 3500 upright, turning with the window", async (t) => {
    const game = await open(t);
    await land(game, "one gift");
    await game.until(() => game.visible("BlackScreen"), { every: 0 });
    const size = async () => Object.values((await game.node("BlackScreen")).size);
    assert.deepEqual(await size(), [1920, 1080]);
    await game.resize(...PORTRAIT);
    await game.frames(2);
    assert.deepEqual(await size(), [2000, 3500], "in the next frame");
    await game.resize(...LANDSCAPE);
    await game.frames(2);
    assert.deepEqual(await size(), [1920, 1080]);
    await game.rest();
  });

  test("turned wide while the sleigh crosses, Santa stands out of view at once, and comes home after it", async (t) => {
    const game = await open(t);
    const home = (await game.node("Board/Santa")).position.x;
    await game.resize(...PORTRAIT);
    await game.step(1);
    await land(game, "two gifts");
    await game.until(() => crossing(game), { every: 0 });
    await game.step(0.5);
    await game.resize(...LANDSCAPE);
    await game.frames(2);
    near((await game.node("Board/Santa")).position.x, home - 700, 1, "out of view");
    await game.until(async () => !(await crossing(game)), { within: 20 });
    near(await game.timeUntil(async () => (await game.node("Board/Santa")).position.x === home), 0.75, 0.15);
    await game.rest();
  });

  test("a gift thrown before the window turns lands on its cell where the cell now stands", async (t) => {
    const game = await open(t);
    const payload = await land(game, "one gift");
    const { row, col } = payload.extraGiftWilds[0].position;
    await game.until(async () => (await flying(game)) > 0, { within: 10, every: 0 });
    await game.step(0.3);
    const centre = ({ box }) => [box.x + box.width / 2, box.y + box.height / 2];
    const [fromX, fromY] = centre(await game.node(cell(row, col)));
    await game.resize(...PORTRAIT);
    let gap = null,
      moved = 0;
    while ((await flying(game)) > 0) {
      const [gx, gy] = centre(await game.node("Gift")),
        [cx, cy] = centre(await game.node(cell(row, col)));
      gap = Math.hypot(gx - cx, gy - cy);
      moved = Math.hypot(cx - fromX, cy - fromY);
      await game.frames(1);
    }
    assert.ok(moved > 100, `the cell moved ${moved} with the turn`);
    // Its last frame in the air is one frame short of the cell, where it then lands and is gone.
    assert.ok(gap !== null && gap < 20, `the gift stood ${gap} from its cell`);
    await game.rest();
    await game.resize(...LANDSCAPE);
    await game.step(1);
  });
});

test("a cell named twice for a gift takes two throws and ends as one gift", async (t) => {
  const game = await open(t);
  let at;
  await land(game, "one gift", (payload) => {
    payload.extraGiftWilds.push(structuredClone(payload.extraGiftWilds[0]));
    at = payload.extraGiftWilds[0].position;
  });
  await game.until(() => crossing(game), { every: 0 });
  let throws = 0,
    before = 0;
  while (await crossing(game)) {
    const now = (await game.nodes("Gift")).length;
    throws += Math.max(0, now - before);
    before = now;
    await game.frames(1);
  }
  assert.equal(throws, 2, "both throws fly");
  await game.rest();
  assert.equal(await sprite(game, at.row, at.col), GIFT);
  await game.checkBalance();
});

test("a ways win is drawn as the line of its place among the ways wins", async (t) => {
  const game = await open(t);
  await land(game, "lines", (payload) => {
    payload.waysWins = payload.paylineWins.map((win) => ({
      symbolId: win.symbolId,
      matchedPositions: win.positions.slice(0, win.matchCount),
      winInCash: win.winInCredits,
    }));
    delete payload.paylineWins;
  });
  const drawn = new Set();
  for (const end = game.time + 5; game.time < end && drawn.size < 2;) {
    await game.step(0.25);
    for (let id = 0; id < 25; id++) if ((await game.nodes(`Paylines/Line${id}`)).length) drawn.add(`Line${id}`);
  }
  assert.deepEqual([...drawn].sort(), ["Line0", "Line1"]);
  await game.rest();
});

test("a free game where Santa grows shows its boxes as he has grown, for 3 s, and then the next is asked for", async (t) => {
  const game = await open(t);
  const times = [];
  game.server.fault("SPIN", { edit: ({ payload }) => payload.isFreeSpin && times.push(game.time) });
  game.server.force("free games");
  game.server.force("santa lines");
  for (let round = 0; round < 20; round++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilTappable("UniversalWinPopup/Take", { within: 20 });
  await game.tap("UniversalWinPopup/Take");
  await game.until(() => times.length === 1, { within: 30 });
  const boxes = async () => (await game.nodes("WinBox")).filter(({ visible }) => visible).length;
  await game.until(() => game.visible("Santa1"), { within: 10, every: 0 });
  near(await game.timeUntil(async () => (await boxes()) > 0, { every: 0 }), 2, 0.1, "his growth");
  near(await game.timeUntil(() => times.length === 2, { every: 0 }), 3, 0.1, "the boxes");
  await takeTotal(game);
});

test("a held press of the spin button that a turn of the window cancels opens nothing and spins nothing", async (t) => {
  const game = await open(t);
  const spin = await game.aim("Spin");
  await game.pointer("move", spin);
  await game.pointer("down", spin);
  await game.step(0.3);
  await game.resize(...PORTRAIT);
  await game.step(0.2);
  // Released on the button where it now stands, past the hold's 0.75 s.
  const moved = await game.aim("Spin");
  await game.pointer("move", moved);
  await game.step(0.5);
  await game.pointer("up", moved);
  await game.step(0.5);
  assert.equal(await game.visible("AutoPlayPanel"), false);
  assert.equal(game.server.requests.length, 0);
  await game.tap("Spin");
  await game.until(() => game.server.requests.length === 1, { within: 1 });
  await game.rest();
  await game.resize(...LANDSCAPE);
  await game.step(1);
});

test("free games turned upright keep their count shown, on the upright layout, and wide again on the wide one", async (t) => {
  const game = await open(t);
  await enterFreeGames(game);
  await game.until(() => freeGamesAsked(game) === 2, { within: 30 });
  const count = async () => {
    const { visible, box } = await game.node("FreeSpinCount");
    return { visible, width: Math.round(box.width) };
  };
  const wide = await count();
  await game.resize(...PORTRAIT);
  await game.step(1);
  const upright = await count();
  assert.equal(upright.visible, true);
  assert.notEqual(upright.width, wide.width, "in the upright layout's place");
  await game.resize(...LANDSCAPE);
  await game.step(1);
  assert.deepEqual(await count(), wide);
  await takeTotal(game);
});

test("the ping reads each round trip in whole ms, and -- ms once the link is lost", async (t) => {
  const game = await open(t);
  await game.step(12);
  const steady = await game.texts("Ping");
  assert.ok(steady.length && steady.every((text) => /^[1-9][0-9]* ms$/.test(text)), steady.join());
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("DisconnectPopup", { within: 120 });
  const lost = await game.texts("Ping");
  assert.ok(lost.length && lost.every((text) => text === "-- ms"), lost.join());
});

test("details: the stored effect level is the level of the reels' sounds and of the suspense loop", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ "Snowcrest.SfxVolume": 0.4 }));
  const game = await launch(t, "SL_JAVU", { dataDir, before: (server) => (server.balance = 100) });
  await game.step(1);
  const mark = game.sounds.length;
  game.server.force("anticipation");
  await game.tap("Spin");
  const tension = async () => (await game.playing()).find(({ clip }) => clip === "tension");
  await game.until(async () => Boolean(await tension()), { every: 0, within: 10 });
  near((await tension()).volume, 0.4, 0.001);
  const effects = game.sounds.slice(mark);
  assert.ok(effects.length > 1, JSON.stringify(effects));
  assert.ok(
    effects.every(({ volume }) => Math.abs(volume - 0.4) < 0.001),
    JSON.stringify(effects),
  );
  await game.rest();
});

test("the sleigh crosses from -1500 to 1500 at an even pace in 5 s, drawn over the dark screen and under its gifts", async (t) => {
  const game = await open(t);
  await land(game, "one gift");
  await game.until(() => crossing(game), { every: 0 });
  const start = game.time;
  for (const at of [1.25, 2.5, 3.1, 3.75]) {
    await game.step(start + at - game.time);
    near((await game.node("Sleigh")).position.x, -1500 + (3000 * (game.time - start)) / 5, 20, `at ${at} s`);
    if (at !== 3.1) continue;
    // The one gift, thrown at half the crossing, is in the air.
    const drawn = drawOrder(await game.tree()).map(({ path }) => path.split("/").at(-1));
    const [shade, sleigh, gift] = ["BlackScreen", "Sleigh", "Gift"].map((name) => drawn.lastIndexOf(name));
    assert.ok(shade >= 0 && shade < sleigh && sleigh < gift, JSON.stringify({ shade, sleigh, gift }));
  }
  await game.rest();
});

test("details: an id that the init did not map shows as the first symbol that the init listed, told once", async (t) => {
  const edit = (init) => init.uiData.paylines.symbols.reverse();
  const game = await launch(t, "SL_JAVU", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit })),
  });
  assert.ok(game.log.some(({ text }) => text === "[SlotBehaviour] Built init symbol mapping for 13 symbols."));
  // The init lists 12 first; 20 is none of its ids.
  const rows = [
    [20, 12, 4, 5, 6],
    [20, 7, 8, 9, 10],
    [20, 5, 6, 7, 8],
  ];
  game.server.force("loss");
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ payload }) => Object.assign(payload, { matrix: rows.map((row) => row.map(String)), winAmount: 0 }),
  });
  await game.tap("Spin");
  await game.rest();
  const first = await sprite(game, 0, 1);
  assert.deepEqual(await Promise.all([0, 1, 2].map((row) => sprite(game, row, 0))), [first, first, first]);
  const told = game.log.filter(({ text }) => text.includes("Result contains symbol id 20"));
  assert.deepEqual(
    told.map(({ level, text }) => `${level} ${text}`),
    ["error [SlotBehaviour] Result contains symbol id 20, but init did not map that id to a sprite."],
  );
  game.takeFaults();
});

test("details: a symbol is known by any of its names, in any case and with any marks between its letters", async (t) => {
  const names = { 1: "present", 2: "Scatter", 3: "REINDEER", 6: "Milk Cookies", 7: "socks" };
  const edit = (init) =>
    init.uiData.paylines.symbols.forEach((symbol) => (symbol.name = names[symbol.id] ?? symbol.name));
  const game = await launch(t, "SL_JAVU", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit })),
  });
  const rows = [
    [1, 3, 6, 7, 2],
    [4, 5, 8, 9, 10],
    [5, 8, 9, 10, 11],
  ];
  game.server.force("loss");
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ payload }) => Object.assign(payload, { matrix: rows.map((row) => row.map(String)), winAmount: 0 }),
  });
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(await Promise.all([0, 1, 2, 3, 4].map((col) => sprite(game, 0, col))), [
    GIFT,
    "symbol/5",
    "symbol/4",
    "symbol/12",
    "symbol/9",
  ]);
});

test("details: the platform's device code and each size applied are logged, upright as a phone's portrait", async (t) => {
  const game = await open(t);
  assert.ok(game.log.some(({ text }) => text === "[OrientationChange] Device detected: MB"));
  const from = game.log.length;
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  const lines = game.log.slice(from).filter(({ text }) => text.startsWith("[OrientationChange] Dimensions: "));
  assert.ok(lines.length > 0, "no size was logged");
  const [width, height] = PORTRAIT;
  for (const { text } of lines)
    assert.match(
      text,
      new RegExp(
        `^\\[OrientationChange\\] Dimensions: ${width}x${height}, Mode: MobilePortrait, isLandscape: \\w+, isMobile: \\w+$`,
      ),
    );
  await game.resize(...LANDSCAPE);
  await game.step(1);
});

test("details: Santa's frames each stand a thirtieth of a second, all sixty once, then from the 34th on until the next spin", async (t) => {
  const game = await open(t);
  game.server.force("santa");
  await game.tap("Spin");
  await game.untilVisible("Santa1", { within: 10, every: 0 });
  const runs = [];
  for (let frame = 0; frame < 60 * 4; frame++, await game.frames(1)) {
    const shown = (await game.node("Santa1")).frame;
    if (runs.at(-1)?.shown === shown) runs.at(-1).frames++;
    else runs.push({ shown, frames: 1 });
  }
  const loop = Array.from({ length: 60 - 33 }, (_, index) => 33 + index);
  const order = [...Array.from({ length: 60 }, (_, index) => index), ...loop, ...loop];
  assert.deepEqual(runs.map(({ shown }) => shown).slice(0, order.length), order);
  // At 60 frames a second, two frames each; the last run is cut by the end of the watch.
  assert.deepEqual(
    runs.slice(0, -1).filter(({ frames }) => frames !== 2),
    [],
  );
  await game.rest();
});

test("details: free games that end on a total of nothing, or below it, write 0.00 at once and count nothing", async (t) => {
  for (const total of [0, -5]) {
    const game = await open(t);
    game.server.force("free games");
    for (let round = 0; round < 8; round++) game.server.force("loss");
    let answered = 0;
    game.server.fault("SPIN", {
      edit: ({ payload }) => ++answered === 9 && (payload.freeGames.totalFreeGamesWin = total),
    });
    await game.tap("Spin");
    await game.untilTappable("UniversalWinPopup/Take", { within: 30 });
    await game.tap("UniversalWinPopup/Take");
    await game.untilVisible("UniversalWinPopup/Amount", { within: 120 });
    const written = [await game.text("UniversalWinPopup/Amount")];
    await game.step(0.5);
    written.push(await game.text("UniversalWinPopup/Amount"));
    assert.deepEqual(written, ["0.00", "0.00"], `a total of ${total}`);
    await game.close();
  }
});
