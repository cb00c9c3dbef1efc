import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { describe } from "node:test";
import { LANDSCAPE, PORTRAIT, assert, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import {
  heardWhile,
  musicVolume,
  openAutoPlay,
  openMenu,
  rulesPanelMotion,
  soundToggles,
  winReadoutOverALoss,
  winReadoutTurned,
  checkNoPortraitLayout,
  spinRequestLines,
} from "../../../kit/slot_client/player.mjs";
import {
  answerOverPushes,
  checkNoGuide,
  goesOnAfterARefusedFreeSpin,
  winReadoutCountsUp,
  winReadoutCountsWithTheCard,
} from "../../../kit/slot_client/scenarios.mjs";
import { watchUncover } from "../../../kit/reels/testing.mjs";

const near = (actual, expected, slack = 0.1) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const untilLanded = (game) => game.until(async () => !(await game.visible("Stop")), { every: 0 });
/** The requests of this type that the server has had, each as its text. */
const sent = (game, type) =>
  game.server.requests.filter((request) => request.type === type).map((request) => JSON.stringify(request));
const alphaOf = (node) => node.alpha * (node.color ? parseInt(node.color.slice(-2), 16) / 255 : 1);
const logged = (game, line) => game.log.filter(({ text }) => text === line).length;

const columns = ["No", "BetId", "DateTime", "GameMode", "StartingBalance", "Bet", "WinLoss", "Balance"];
const row = (game, index) => Promise.all(columns.map((column) => game.text(`HistoryRow${index}/${column}`)));

/** With 100 in the purse. */
const open = (t) => launch(t, "SL_ROJA", { before: (server) => (server.balance = 100) });

/** Forces an outcome, lets `change` edit its answer, and spins; gives the answer. */
async function spin(game, outcome, change = () => {}) {
  let answer;
  if (outcome) game.server.force(outcome);
  game.server.fault("SPIN", { edit: (message) => change((answer = message)), times: 1 });
  await game.tap("Spin");
  await game.frames(2);
  return () => answer;
}

test("a balance pushed during a spin shows at once; the reels land counting from the stake's start to the answer's", async (t) => {
  const game = await open(t);
  await answerOverPushes(game, { outcome: "one line" });
});

test("a trigger shows its scatters and waits for the popup; free spins cost nothing and keep their sticky wilds", async (t) => {
  const game = await open(t);
  await game.tap("BetPlus");
  assert.equal(await game.text("BetControls/Bet/Value"), "4.00");

  await spin(game, "two scatters", ({ payload }) => {
    payload.reels = payload.reels.map((row) => row.map((id, col) => (id === "12" ? "9" : id)));
    payload.reels[1][0] = payload.reels[2][2] = "12";
  });
  await game.untilVisible("AnticipationFrame");
  await untilLanded(game);
  assert.equal(await game.visible("AnticipationFrame"), false);
  await game.rest();

  await spin(game, "free spins");
  await untilLanded(game);
  near(await game.timeUntil(() => game.visible("FreeSpinStartPopup")), 3.5, 0.15);
  assert.equal((await game.node("FreeSpinStartPopup/Count/Digit")).sprite, "digit/8");
  const balance = await game.shownBalance();
  const requests = game.server.requests.length;
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.freeSpinState.stickyWilds = { "1_3": 3 }), times: 1 });
  await game.untilTappable("FreeSpinStartPopup/Close");
  await game.tap("FreeSpinStartPopup/Close");
  // The popup closes, the intro plays for 2 s, and the first free spin follows half a second later.
  near(await game.timeUntil(() => game.server.requests.length > requests), 0.3 + 2 + 0.5, 0.2);
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 1, isFreeSpin: true } });
  assert.equal(await game.shownBalance(), balance);

  // Two stars add a spin, which the popup tells with its plus, and the player closes.
  await untilLanded(game);
  await game.untilTappable("FreeSpinStartPopup/Close", { within: 5 });
  assert.deepEqual(
    [await game.visible("FreeSpinStartPopup/Plus"), (await game.node("FreeSpinStartPopup/Count/Digit")).sprite],
    [true, "digit/1"],
  );
  await game.tap("FreeSpinStartPopup/Close");

  // The wild that the server keeps at row 1 of reel 3 covers the turning reel at the next spin, as a 3x wild.
  await game.untilVisible("StickyWild8", { within: 5 });
  assert.equal((await game.node("StickyWild8")).sprite, "symbol/14");
  assert.equal(await game.visible("BuyFreeSpin"), false);
});

test("a purchase costs a hundred stakes, needs the balance for it, and lands at once", async (t) => {
  const game = await launch(t, "SL_ROJA", { before: (server) => (server.balance = 399) });
  assert.equal(await game.text("BuyOpen/Cost"), "100.00");
  await game.tap("BetPlus");
  assert.equal(await game.text("BuyOpen/Cost"), "400.00");
  await game.tap("BuyOpen");
  await game.untilTappable("BuyConfirm");
  assert.equal(await game.text("BuyFreeSpinPanel/Cost"), "400.00");
  await game.tap("BuyConfirm");
  await game.untilVisible("ErrorPopup/text=Insufficient balance. Please add funds to continue.");
  assert.equal(sent(game, "BUY_FEATURE").length, 0);
  await game.tap("ErrorPopup/Ok");

  game.server.syncBalance(1000);
  await game.step(0.5);
  await game.tap("BuyOpen");
  await game.untilTappable("BuyConfirm");
  await game.tap("BuyConfirm");
  await game.frames(2);
  assert.equal(sent(game, "BUY_FEATURE").at(-1), '{"type":"BUY_FEATURE","payload":{"betIndex":1}}');
  assert.equal(logged(game, "[SocketIO] BuyFeature request: betIndex=1"), 1);
  assert.equal(await game.shownBalance(), 600);
  await game.untilVisible("FreeSpinStartPopup", { within: 8 });
});

test("a small win shows its line for a second; big wins play the tier of their ratio for its time", async (t) => {
  const game = await open(t);
  await spin(game, "one line", ({ payload }) => (payload.totalWin = 4.99));
  await untilLanded(game);
  await game.until(() => game.visible("WinDisplay"), { every: 0 });
  assert.equal(await game.text("WinDisplay/Text"), "WIN 4.99");
  near(await game.timeUntil(async () => !(await game.visible("WinDisplay"))), 1);
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();

  for (const [ratio, title, seconds] of [
    [5, "nice-win", 6],
    [10, "big-win", 8],
    [25, "mega-win", 8],
    [50, "super-win", 12],
    [100, "ultimate-win", 15],
  ]) {
    await spin(game, "one line", ({ payload }) => (payload.totalWin = ratio));
    await untilLanded(game);
    near(await game.timeUntil(() => game.visible("WinPopup")), 1.5, 0.1);
    assert.equal((await game.node("WinPopup/Title")).sprite, title);
    near(await game.timeUntil(async () => !(await game.visible("WinPopup")), { within: 20 }), seconds, 0.1);
    await game.rest();
    await game.checkBalance();
  }
});

test("each win line starts the lines' loop afresh as it shows, for its loops' time or half a second when skipping", async (t) => {
  const game = await open(t);
  const starts = async () => {
    const earlier = game.sounds.length;
    const answer = await spin(game, "several lines");
    await untilLanded(game);
    const landed = game.time;
    await game.rest();
    const lines = answer().payload.winningLines.length;
    return [
      lines,
      game.sounds
        .slice(earlier)
        .filter(({ clip }) => clip === "win-line")
        .map(({ time }) => time - landed),
    ];
  };
  for (const [skipping, perLine] of [
    [false, 4.5],
    [true, 0.5],
  ]) {
    if (skipping) {
      await game.tapThrough("SettingsOpen", "SettingsPanel/SkipScreens");
      await game.tap("SettingsClose");
      await game.step(0.5);
    }
    const [lines, times] = await starts();
    assert.equal(times.length, lines, `one start a line: ${times}`);
    times.forEach((at, index) => near(at, perLine * index, 0.05));
  }
});

test("skipping screens, a win of 300 stakes shows no popup, only its win line once for a second", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/SkipScreens");
  await game.tap("SettingsClose");
  await game.step(0.5);
  await spin(game, "one line", ({ payload }) => (payload.totalWin = 300));
  await untilLanded(game);
  const shown = [];
  for (let at = 0; at < 6; at += 0.1) {
    shown.push(await game.visible("WinDisplay"));
    assert.equal(await game.visible("WinPopup"), false);
    await game.step(0.1);
  }
  const showings = shown.filter((visible, index) => visible && !shown[index - 1]).length;
  assert.equal(showings, 1, `${shown.map(Number).join("")}`);
  near(shown.filter(Boolean).length / 10, 1, 0.15);
  await game.rest();
  await game.checkBalance();
});

test("skipping screens, a big win's win line, its win and its balance come only as its lines end", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/SkipScreens");
  await game.tap("SettingsClose");
  await game.step(0.5);
  await spin(game, "one line", ({ payload }) => (payload.totalWin = 300));
  await untilLanded(game);
  const landed = await game.shownBalance();
  // Its one line plays for half a second in skip mode.
  for (let at = 0; at < 0.4; at += 0.1) {
    assert.equal(await game.visible("WinDisplay"), false, `the win line at ${at.toFixed(1)} s`);
    assert.equal(await game.text("WinReadout/Won/Win"), "0.00");
    assert.equal(await game.shownBalance(), landed);
    await game.step(0.1);
  }
  near(await game.timeUntil(() => game.visible("WinDisplay"), { every: 0 }), 0.1, 0.06);
  assert.equal(await game.text("WinDisplay/Text"), "WIN 300.00");
  near(await game.timeUntil(async () => !(await game.visible("WinDisplay")), { every: 0 }), 1, 0.05);
  assert.equal(await game.text("WinReadout/Won/Win"), "300.00");
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();
  await game.checkBalance();
});

test("a big win without lines to show opens the popup of its tier as the reels land", async (t) => {
  const game = await open(t);
  await spin(game, "one line", ({ payload }) => {
    payload.totalWin = 20;
    payload.winningLines = [];
  });
  await untilLanded(game);
  near(await game.timeUntil(() => game.visible("WinPopup"), { every: 0 }), 0, 0.1);
  assert.equal((await game.node("WinPopup/Title")).sprite, "big-win");
  await game.rest();
  await game.checkBalance();
});

test("the history asks for its first page and shows each bet, the totals and the pages", async (t) => {
  const game = await open(t);
  const page = {
    id: "BetHistory",
    success: true,
    payload: {
      betHistory: [
        {
          betSlipNumber: "RJ_1735679700000_000007",
          gameMode: "BASE",
          startingBalance: 102.5,
          bet: 2.5,
          winLoss: -2.5,
          balance: 100,
          date: "2024-12-31T21:15:00Z",
        },
        {
          betSlipNumber: "bet_round_ABCDEFGHIJKLMNOP",
          gameMode: "FREE",
          startingBalance: 100,
          bet: 0,
          winLoss: 0,
          balance: 100,
          date: "yesterday",
        },
      ],
      pagination: { page: 1, limit: 10, total: 23, totalBetAmount: 40, totalWinLoss: 12.5, totalPages: 3 },
    },
  };
  const lift = game.server.fault("BET_HISTORY", { body: page });
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  await game.untilTappable("HistoryPanel/BackToGame");
  await game.step(0.4);
  assert.equal(sent(game, "BET_HISTORY").at(-1), '{"type":"BET_HISTORY","userId":"","payload":{"page":1,"limit":10}}');
  assert.equal(logged(game, "[SocketIO] BetHistory request: page=1"), 1);
  const received = game.log.filter(({ text }) => text.startsWith("[SocketIO] BetHistory received: {"));
  assert.equal(received.length, 1, "the page that came is logged");
  assert.ok(received[0].text.includes('"id":"BetHistory"'), received[0].text);
  assert.deepEqual(await row(game, 0), [
    "1",
    "000007",
    "31/12/2024 21:15",
    "BASE",
    "102.50",
    "2.50",
    "-2.50",
    "100.00",
  ]);
  assert.deepEqual((await row(game, 1)).slice(0, 3), ["2", "ABCDEFGHIJKL...", "yesterday"]);
  assert.equal((await game.node("HistoryRow0/WinLoss")).color, "#ff5a52ff");
  assert.equal(await game.visible("HistoryRow2"), false);
  assert.deepEqual(
    [
      await game.text("TotalBets/Value"),
      await game.text("TotalBetValue/Value"),
      await game.text("TotalWinLoss/Value"),
      await game.text("PageInfo"),
    ],
    ["23", "40.00", "+12.50", "1/3"],
  );
  assert.deepEqual([await game.tappable("PreviousPage"), await game.tappable("NextPage")], [false, true]);
  lift();

  // An answer that cannot be read is a refused one: the panel stays, and the next page can still be asked for.
  game.server.fault("BET_HISTORY", { body: { id: "BetHistory", success: true, payload: { betHistory: 7 } }, times: 1 });
  await game.tap("NextPage");
  await game.step(1);
  assert.equal(await game.text("PageInfo"), "1/3");
  await game.tap("NextPage");
  await game.until(async () => (await game.text("PageInfo")) !== "1/3");
  assert.equal(sent(game, "BET_HISTORY").length, 3);
  await game.takeFaults();
  await game.tap("HistoryPanel/BackToGame");
  await game.untilHidden("HistoryPanel");
});

test("details: the history writes thousands without a separator, each amount and total in two decimals", async (t) => {
  const game = await open(t);
  const item = {
    betSlipNumber: "RJ_1",
    gameMode: "BASE",
    startingBalance: 12345.678,
    bet: 1000,
    winLoss: -1234.5,
    balance: 11110.18,
    date: "2024-12-31T21:15:00Z",
  };
  game.server.fault("BET_HISTORY", {
    body: {
      id: "BetHistory",
      success: true,
      payload: {
        betHistory: [item],
        pagination: { page: 1, limit: 10, total: 1, totalBetAmount: 25000, totalWinLoss: 98765.4, totalPages: 1 },
      },
    },
  });
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  await game.untilTappable("HistoryPanel/BackToGame");
  await game.step(0.4);
  assert.deepEqual((await row(game, 0)).slice(4), ["12345.68", "1000.00", "-1234.50", "11110.18"]);
  assert.deepEqual(
    [await game.text("TotalBetValue/Value"), await game.text("TotalWinLoss/Value")],
    ["25000.00", "+98765.40"],
  );
});

test("the history's rows, over every kind of round and all their pages, add up to the balance the game shows", async (t) => {
  const game = await launch(t, "SL_ROJA");
  for (const outcome of ["loss", "one line", "big win", "multiplier wild", "free spins", "two scatters"])
    await game.play(outcome);
  await game.tapThrough("BuyOpen", "BuyConfirm");
  await game.rest();
  // The lobby credits the player between two rounds: no bet of this game, so no row of its history.
  const credit = 25;
  game.server.syncBalance(game.server.balance + credit);
  await game.step(1);
  await game.play("loss");
  const rounds = game.server.requests.filter(({ type }) => type === "SPIN" || type === "BUY_FEATURE").length;
  const shown = await game.shownBalance();

  const rows = [];
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  for (;;) {
    await game.untilTappable("HistoryPanel/BackToGame");
    await game.step(0.5);
    for (let index = 0; index < 10 && (await game.visible(`HistoryRow${index}`)); index++) {
      const [number, , , mode, start, bet, winLoss, balance] = await row(game, index);
      rows.push({
        number: Number(number),
        mode,
        start: Number(start),
        bet: Number(bet),
        winLoss: Number(winLoss),
        balance: Number(balance),
      });
    }
    if (!(await game.tappable("NextPage"))) break;
    const page = await game.text("PageInfo");
    await game.tap("NextPage");
    await game.until(async () => (await game.text("PageInfo")) !== page);
  }
  await game.tap("HistoryPanel/BackToGame");

  const cents = (amount) => Math.round(amount * 100);
  assert.deepEqual(
    rows.map(({ number }) => number),
    Array.from({ length: rounds }, (_, index) => index + 1),
  );
  assert.deepEqual(
    ["BASE", "FREE", "BUY"].map((mode) => rows.some((entry) => entry.mode === mode)),
    [true, true, true],
    "every kind of round has its rows",
  );
  for (const entry of rows)
    assert.equal(cents(entry.start + entry.winLoss), cents(entry.balance), `row ${entry.number} adds up`);
  // Newest first: each round starts where the one before it ended, but for the credit between the last two.
  const gaps = rows.slice(0, -1).map((entry, index) => cents(entry.start - rows[index + 1].balance));
  assert.deepEqual(gaps, [cents(credit), ...Array(rows.length - 2).fill(0)]);
  assert.equal(cents(rows[0].balance), cents(shown), "the newest row ends at the balance shown");
});

test("a history answer that never comes is given up with the loading popup, and the history can be asked for again", async (t) => {
  const game = await open(t);
  const lift = game.server.fault("BET_HISTORY", { silence: true });
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  await game.untilVisible("LoadingPopup");
  near(await game.timeUntil(async () => !(await game.visible("LoadingPopup")), { within: 10 }), 5.3, 0.1);
  lift();
  const page = (number) => ({
    id: "BetHistory",
    success: true,
    payload: {
      betHistory: [],
      pagination: { page: number, limit: 10, total: 23, totalBetAmount: 40, totalWinLoss: 0, totalPages: 3 },
    },
  });
  game.server.fault("BET_HISTORY", { body: page(1), times: 1 });
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  await game.untilTappable("HistoryPanel/BackToGame", { within: 5 });
  await game.step(0.4);
  assert.equal(sent(game, "BET_HISTORY").length, 2);

  // Within the panel, a page that is not answered is given up as well: its arrows, which stand as they were, ask
  // again only then.
  game.server.fault("BET_HISTORY", { silence: true, times: 1 });
  await game.tap("NextPage");
  await game.step(1);
  await game.tap("NextPage");
  assert.equal(sent(game, "BET_HISTORY").length, 3);
  await game.step(4.5);
  game.server.fault("BET_HISTORY", { body: page(2), times: 1 });
  await game.tap("NextPage");
  await game.until(async () => (await game.text("PageInfo")) === "2/3", { within: 5 });
  assert.equal(sent(game, "BET_HISTORY").length, 4);
});

test("while a history page loads its arrows stand as the page shown gives them, and a press of either is ignored unheard", async (t) => {
  const game = await open(t);
  const page = (number) => ({
    id: "BetHistory",
    success: true,
    payload: {
      betHistory: [],
      pagination: { page: number, limit: 10, total: 23, totalBetAmount: 40, totalWinLoss: 0, totalPages: 3 },
    },
  });
  game.server.fault("BET_HISTORY", { body: page(2), times: 1 });
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  await game.untilTappable("HistoryPanel/BackToGame", { within: 5 });
  await game.step(0.4);
  assert.equal(await game.text("PageInfo"), "2/3");
  game.server.fault("BET_HISTORY", { body: page(3), delay: 2000, times: 1 });
  await game.tap("NextPage");
  await game.step(0.2);
  assert.deepEqual([await game.tappable("PreviousPage"), await game.tappable("NextPage")], [true, true]);
  const heard = game.sounds.length;
  await game.tap("NextPage");
  await game.tap("PreviousPage");
  await game.step(0.2);
  assert.deepEqual(
    game.sounds.slice(heard).map(({ clip }) => clip),
    [],
  );
  assert.equal(sent(game, "BET_HISTORY").length, 2);
  await game.until(async () => (await game.text("PageInfo")) === "3/3", { within: 5 });
  assert.deepEqual([await game.tappable("PreviousPage"), await game.tappable("NextPage")], [true, false]);
});

test("a full page of the history reads at least as large upright as in a wide window, each text in its place and in the window", async (t) => {
  const game = await open(t);
  const bet = (index) => ({
    betSlipNumber: `RJ_1735679700000_${String(index).padStart(6, "0")}`,
    gameMode: index % 2 ? "FREE" : "BASE",
    startingBalance: 12345.5,
    bet: 2.5,
    winLoss: -12345.5,
    balance: 98765.25,
    date: "2024-12-31T21:15:00Z",
  });
  const page = {
    id: "BetHistory",
    success: true,
    payload: {
      betHistory: Array.from({ length: 10 }, (_, index) => bet(index)),
      pagination: { page: 10, limit: 10, total: 230, totalBetAmount: 12345.5, totalWinLoss: -12345.5, totalPages: 23 },
    },
  };
  game.server.fault("BET_HISTORY", { body: page });
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  await game.untilTappable("HistoryPanel/BackToGame");
  // Boxes that meet edge to edge, as the wide table's columns do, are apart within a pixel.
  const apart = (a, b) =>
    a.x + a.width <= b.x + 1 || b.x + b.width <= a.x + 1 || a.y + a.height <= b.y + 1 || b.y + b.height <= a.y + 1;
  const within = (inner, outer) =>
    inner.x >= outer.x &&
    inner.y >= outer.y &&
    inner.x + inner.width <= outer.x + outer.width &&
    inner.y + inner.height <= outer.y + outer.height;
  /** A text's letters in the window's pixels. */
  const pixels = ({ fontSize, size, box }) => (fontSize * box.height) / size.y;
  const smallest = {};
  for (const [width, height] of [
    [1280, 720],
    [1024, 768],
    [720, 1280],
    [720, 1560],
  ]) {
    const shape = `${width}x${height}`;
    await game.resize(width, height);
    await game.step(1);
    const frame = (await game.node("HistoryPanel/Frame")).box;
    assert.ok(within(frame, { x: 0, y: 0, width, height }), `${shape}: the panel runs out of the window`);
    const texts = [];
    for (let index = 0; index < 10; index++)
      for (const column of columns)
        texts.push({ ...(await game.node(`HistoryRow${index}/${column}`)), name: `HistoryRow${index}/${column}` });
    for (const column of columns)
      texts.push({ ...(await game.node(`HistoryPanel/Header/${column}`)), name: `Header/${column}` });
    for (const name of [
      "TotalBets",
      "TotalBetValue",
      "TotalWinLoss",
      "PreviousPage",
      "PageInfo",
      "NextPage",
      "BackToGame",
      "Title",
    ])
      texts.push({ ...(await game.node(`HistoryPanel/${name}`)), name });
    for (const [index, text] of texts.entries()) {
      assert.ok(within(text.box, frame), `${shape}: ${text.name} runs out of the panel`);
      for (const other of texts.slice(index + 1))
        assert.ok(apart(text.box, other.box), `${shape}: ${text.name} stands over ${other.name}`);
    }
    assert.deepEqual(await game.overflows("HistoryPanel"), [], `${shape}: a text overflows its box`);
    smallest[shape] = Math.min(...texts.filter(({ name }) => name.startsWith("HistoryRow")).map(pixels));
  }
  for (const [shape, size] of Object.entries(smallest))
    assert.ok(size >= 14, `${shape}: the rows at ${size.toFixed(1)} px`);
  assert.ok(smallest["720x1560"] >= smallest["1280x720"] - 0.5, JSON.stringify(smallest));
});

test("a wild with a multiplier on a winning line shows the wild of that multiplier; four shows the plain wild", async (t) => {
  const game = await open(t);
  for (const [multiplier, sprite] of [
    [5, "symbol/15"],
    [4, "symbol/11"],
  ]) {
    let cell;
    await spin(game, "multiplier wild", ({ payload }) => {
      // Every line that crosses the cell names it; the last one counts.
      cell = payload.winningLines.find(({ wildDetails }) => wildDetails.length > 0).wildDetails[0];
      for (const { wildDetails } of payload.winningLines)
        for (const detail of wildDetails)
          if (detail.col === cell.col && detail.row === cell.row) detail.multiplier = multiplier;
    });
    await untilLanded(game);
    assert.equal((await game.node(`Reels/Window/Reel${cell.col}/Strip/Row${cell.row}`)).sprite, sprite);
    await game.rest();
  }
});

test("the highest bet shows its sign for a second", async (t) => {
  const game = await open(t);
  await game.tapThrough("BetPlus", "BetPlus", "BetPlus");
  assert.equal(await game.visible("MaxBet"), false);
  await game.tap("BetPlus");
  await game.step(0.1);
  await game.screenshot(t.shot("roja-maxbet.png"));
  await game.untilVisible("MaxBet", { within: 0.2 });
  near(await game.timeUntil(async () => !(await game.visible("MaxBet")), { every: 0.05 }), 1, 0.15);
});

test("a result without a balance takes the win on the balance shown, from which the stake is gone", async (t) => {
  const game = await open(t);
  game.server.force("no balance");
  await game.tap("Spin");
  await game.rest();
  await game.checkBalance();
});

test("the rules turn page by page and wrap around, and open again on the first", async (t) => {
  const game = await open(t);
  const lit = async () => {
    const dots = await Promise.all([0, 1, 2, 3, 4, 5].map((index) => game.visible(`Dots/Dot${index}/Lit`)));
    return dots.indexOf(true);
  };
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  // In from the right.
  await game.step(0.4);
  assert.equal(await lit(), 0);
  await game.tap("RulesPanel/PrevPage");
  await game.step(0.2);
  assert.equal(await lit(), 0, "the dots stay until the slide ends");
  await game.step(0.2);
  assert.equal(await lit(), 5);
  assert.equal(await game.visible("RulesPanel/text=BETS AND LIMITS"), true);
  await game.tap("RulesPanel/NextPage");
  await game.step(0.1);
  await game.tap("RulesPanel/NextPage");
  await game.step(0.4);
  assert.equal(await lit(), 0, "a press during the slide is not counted");
  await game.tap("RulesPanel/NextPage");
  await game.step(0.4);
  await game.tap("RulesPanel/Back");
  await game.step(0.4);
  await game.tap("BetPlus");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.4);
  assert.equal(await lit(), 0);
  // The price of a bought round follows the bet; its page lies off to the side until paged to.
  const buy =
    "Free spins can be bought from the button beside the reels for 100X the total bet, 400.00 at the current bet.";
  assert.equal((await game.node(`RulesPanel/text=${buy}`)).text, buy);
});

test("details: the rules' page of limits tells the bet multiplier in its own words, on a line of its own", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.4);
  await game.tap("RulesPanel/PrevPage");
  await game.step(0.4);
  assert.equal(await game.visible("RulesPanel/text=TOTAL BET IS 20X PER BET LINE."), true);
});

test("the rules' limits are the init's figures, written whole with their thousands grouped", async (t) => {
  const page = async (game) => {
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.4);
    // The limits stand on the last page, the one before the first.
    await game.tap("RulesPanel/PrevPage");
    await game.step(0.4);
  };
  const limits = (low, high) => `RulesPanel/text=MIN WIN MULTIPLIER ${low}X. MAX WIN MULTIPLIER ${high}X.`;
  const sent = await open(t);
  await page(sent);
  assert.equal(await sent.visible(limits("10", "10,000")), true);
  const other = await launch(t, "SL_ROJA", {
    before: (server) =>
      server.fault("game:init", {
        edit: ({ features }) => Object.assign(features, { minWinMultiplier: 25, maxWinMultiplier: 250000 }),
      }),
  });
  await page(other);
  assert.equal(await other.visible(limits("25", "250,000")), true);
});

test("a choice of rounds only marks them; the start button starts that many once the panel is away", async (t) => {
  const game = await open(t);
  await openAutoPlay(game);
  assert.equal(await game.text("AutoPlayStart/Label"), "START AUTOPLAY(10)");
  await game.tap("Auto25");
  await game.step(0.5);
  assert.deepEqual([await game.visible("Auto25/Selected"), await game.visible("Auto10/Selected")], [true, false]);
  assert.equal(await game.text("AutoPlayStart/Label"), "START AUTOPLAY(25)");
  assert.equal(sent(game, "SPIN").length, 0, "choosing starts nothing");
  assert.equal(await game.visible("AutoPlayPanel"), true);

  await game.tap("AutoPlayStart");
  await game.until(() => sent(game, "SPIN").length > 0, { every: 0 });
  assert.equal(await game.visible("AutoPlayPanel"), false);
  await game.untilVisible("AutoStop");
  await game.tap("AutoStop");
});

test("the open autoplay panel leaves the bar's balance in view, in either window", async (t) => {
  const game = await open(t);
  const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  const shown = async (selector) => (await game.nodes(selector)).find(({ visible }) => visible).box;
  const covered = [];
  for (const [width, height] of [LANDSCAPE, PORTRAIT]) {
    await game.resize(width, height);
    await game.step(1);
    await openAutoPlay(game);
    await game.step(0.5);
    await game.screenshot(t.shot(`autoplay-${width}x${height}.png`));
    if (overlaps(await shown("AutoPlayPanel"), await shown("Balance"))) covered.push(`${width}x${height}`);
    await game.tap("AutoPlayPanel/Close");
    await game.step(0.5);
  }
  assert.deepEqual(covered, []);
});

test("the autoplay panel closes heard as a popup's close, by its close button and by its start", async (t) => {
  const game = await open(t);
  await openAutoPlay(game);
  assert.deepEqual(await heardWhile(game, () => game.tap("AutoPlayPanel/Close")), ["click"]);
  await game.step(0.5);
  assert.equal(await game.visible("AutoPlayPanel"), false);

  game.server.force("loss");
  await openAutoPlay(game);
  assert.deepEqual(await heardWhile(game, () => game.tap("AutoPlayStart")), ["click"], "the start itself is silent");
  await game.untilVisible("AutoStop");
  await game.tap("AutoStop");
});

test("turbo and quick spin exclude each other, mirror between the autoplay panel and the menu, and set the speed", async (t) => {
  const game = await open(t);
  const toggles = ["AutoPlayTurbo", "SettingsTurbo", "AutoPlayQuickSpin", "SettingsQuickSpin"];
  const states = async () => Promise.all(toggles.map(async (name) => (await game.node(`LandscapeMenus/${name}`)).on));
  const landing = async () => {
    game.server.force("loss");
    await game.tap("Spin");
    const seconds = await game.timeUntil(async () => !(await game.visible("Stop")));
    await game.rest();
    return seconds;
  };
  const normal = await landing();

  await game.tapThrough("SettingsOpen", "SettingsPanel/SettingsTurbo");
  assert.deepEqual(await states(), [true, true, false, false]);
  await game.tap("SettingsPanel/SettingsQuickSpin");
  assert.deepEqual(await states(), [false, false, true, true], "quick spin turns both turbos off");
  await game.tap("SettingsClose");
  const quick = await landing();

  await openAutoPlay(game);
  await game.tap("AutoPlayPanel/AutoPlayTurbo");
  assert.deepEqual(await states(), [true, true, false, false]);
  await game.tap("AutoPlayPanel/Close");
  await game.step(0.5);
  const turbo = await landing();
  assert.ok(quick < turbo && turbo < normal, `quick ${quick}, turbo ${turbo}, normal ${normal}`);

  await game.tapThrough("SettingsOpen", "SettingsPanel/SettingsTurbo");
  assert.deepEqual(await states(), [false, false, false, false], "turning the one that is on off leaves normal speed");
});

test("the buy panel spaces its bet's pictures by their count, and its button's caption clears the bag", async (t) => {
  const game = await launch(t, "SL_ROJA", {
    before: (server) => server.fault("game:init", { edit: ({ gameData }) => (gameData.bets = [0.6, 0.025]) }),
  });
  assert.equal(await game.text("Lines/Count"), "40 LINES");
  const caption = (await game.node("BuyOpen/Caption")).box;
  const face = (await game.node("BuyOpen/Face")).box;
  // The bag fills the middle fifth of the face's height and more; the caption stands above it.
  assert.ok(caption.y + caption.height <= face.y + face.height * 0.39, JSON.stringify({ caption, face }));

  const pitches = async () => {
    const frame = (await game.node("BuyFreeSpinPanel/Frame")).box;
    const shares = [
      ...(await game.nodes("BuyFreeSpinPanel/Bet/Digit")),
      ...(await game.nodes("BuyFreeSpinPanel/Bet/Point")),
    ];
    const centres = shares.map(({ box }) => box.x + box.width / 2).sort((a, b) => a - b);
    // In the panel's own units: it is 900 wide.
    return centres.slice(1).map((x, index) => Math.round(((x - centres[index]) * 900) / frame.width));
  };
  await game.tap("BuyOpen");
  await game.untilTappable("BuyConfirm");
  assert.deepEqual(await pitches(), [100], "12: two pictures, spaced -120 in 320");
  await game.tap("BuyBetPlus");
  await game.step(0.1);
  assert.deepEqual(await pitches(), [70, 70, 70], "0.50: four pictures, spaced -40 in 320");
});

test("the win meter shows its 0 at the start and after a loss, with no wish of good luck", async (t) => {
  const game = await open(t);
  const meter = [true, "0.00", false];
  assert.deepEqual(await winReadoutOverALoss(game), [meter, meter]);
});

test("turned upright, the win stands bare under its caption, as in the wide window", async (t) => {
  const game = await open(t);
  const meter = [true, "0.05", false];
  assert.deepEqual(await winReadoutTurned(game, "one line"), [meter, meter]);
});

test("the bottom bar's win counts up to a win in a quarter of a second, slowing as it comes", async (t) =>
  // Out of cubic: seven eighths of the way at half the time, a frame after the count began.
  winReadoutCountsUp(await open(t), {
    win: 3.2,
    setWin: ({ payload }, win) => (payload.totalWin = win),
    atEighth: 2.9,
    shown: "3.20",
  }));

test("a big win's balance counts along with the popup's amount, over its tier's time less a second", async (t) => {
  const game = await open(t);
  // 10 at a stake of 1: the big-win tier of 8 s, counted over 7.
  game.server.force("big win");
  await game.tap("Spin");
  await untilLanded(game);
  await game.step(1.2);
  assert.equal(await game.shownBalance(), 99, "the landing gives nothing away");
  await game.untilVisible("WinPopup", { within: 1 });
  await game.step(2);
  near(await game.shownBalance(), 99 + 10 * (1 - (1 - 2 / 7) ** 3), 0.3);
  await game.rest();
  await game.checkBalance();
});

test("the menu's music and effects toggles show the kept switches, click first, and are kept as 1 and 0", async (t) => {
  const dataDir = t.temporaryFolder();
  const preferences = path.join(dataDir, "preferences.json");
  // A kept switch is on only at 1.
  writeFileSync(preferences, JSON.stringify({ audio_music_enabled: 2 }));
  const start = () => launch(t, "SL_ROJA", { dataDir, before: (server) => (server.balance = 100) });
  const stored = () => JSON.parse(readFileSync(preferences, "utf8"));
  const flip = (game, toggle) => heardWhile(game, () => game.tap(`SettingsPanel/${toggle}`));

  const game = await start();
  await openMenu(game);
  assert.deepEqual(await soundToggles(game), [false, true]);
  assert.equal(await musicVolume(game), 0);
  assert.deepEqual(await flip(game, "Music"), ["click"]);
  assert.ok((await musicVolume(game)) > 0);
  assert.deepEqual(await flip(game, "Effects"), ["click"], "the click comes before the switch");
  assert.deepEqual([stored().audio_music_enabled, stored().audio_sfx_enabled], [1, 0]);
  assert.deepEqual(await flip(game, "Music"), [], "no click while the effects are off");
  assert.equal(await musicVolume(game), 0);
  await game.close();

  const again = await start();
  await openMenu(again);
  assert.deepEqual(await soundToggles(again), [false, false], "both start as they were left");
  assert.equal((await again.node("SettingsPanel/Effects/Icon")).sprite, "icon/volume-x");
  await again.tap("SettingsClose");
  await again.step(0.5);
  assert.deepEqual(await heardWhile(again, () => spin(again, "one line").then(() => again.rest())), []);
});

test("the menu offers no guide: the history and the skip switch follow the paytable", async (t) => {
  const game = await open(t);
  await checkNoGuide(game);
  const entries = await game.texts("SettingsPanel/Entries");
  const rules = entries.indexOf("PAYTABLE");
  assert.deepEqual(entries.slice(rules, rules + 4), ["PAYTABLE", "HISTORY", "SKIP SCREENS: OFF", "LOBBY"]);
});

test("every entry of the menu is drawn at one size, the skip switch on and off, in either window", async (t) => {
  const game = await open(t);
  const sizes = async () => {
    const sized = [];
    const walk = ({ text, fittedFontSize, children }) => {
      if (text) sized.push(`${text} ${fittedFontSize.toFixed(1)}`);
      children?.forEach(walk);
    };
    (await game.tree("SettingsPanel/Entries")).filter(({ visible }) => visible).forEach(walk);
    return sized;
  };
  for (const [width, height] of [LANDSCAPE, PORTRAIT]) {
    await game.resize(width, height);
    await game.step(1);
    await openMenu(game);
    await game.screenshot(t.shot(`menu-${width}x${height}.png`));
    const off = await sizes();
    await game.tap("SettingsPanel/SkipScreens");
    await game.step(0.2);
    const on = await sizes();
    await game.tap("SettingsPanel/SkipScreens");
    await game.tap("SettingsClose");
    await game.step(0.5);
    for (const entries of [off, on]) {
      const drawn = entries.map((entry) => entry.split(" ").at(-1));
      assert.ok(
        entries.some((entry) => entry.startsWith("SKIP SCREENS")),
        `${width}x${height}: ${entries}`,
      );
      assert.deepEqual(new Set(drawn).size, 1, `${width}x${height}: ${entries.join(", ")}`);
    }
  }
});

test("a big win in free spins counts the bottom bar on from the series so far to its total, the popup its own win", async (t) => {
  const game = await open(t);
  await spin(game, "free spins");
  await untilLanded(game);
  // The first free spin wins 2 without a star, the second 10 more: ten stakes.
  const totals = [
    [2, 2],
    [10, 12],
  ];
  game.server.fault("SPIN", {
    times: 2,
    edit: ({ payload, features }) => {
      const [win, total] = totals.shift();
      Object.assign(payload, { totalWin: win, totalRoundWin: total });
      payload.freeSpinState.totalRoundWin = total;
      Object.assign(features.freeSpins.overlayScatter, { isTriggered: false, extraSpins: 0, count: 0, positions: [] });
    },
  });
  await game.untilTappable("FreeSpinStartPopup/Close", { within: 6 });
  await game.tap("FreeSpinStartPopup/Close");
  await game.until(async () => (await game.text("WinReadout/Won/Win")) === "2.00", { within: 15 });
  await game.untilVisible("WinPopup", { within: 20, every: 0 });
  const shown = async () => [await game.text("WinReadout/Won/Win"), await game.text("WinPopup/Amount")];
  assert.equal(await game.text("WinReadout/Won/Win"), "2.00");
  // The big tier lasts 8 s and counts for 7, slowing as it comes.
  await game.step(3.5);
  const [bar, popup] = (await shown()).map(Number);
  near(bar, 2 + 10 * 0.75, 0.1);
  near(popup, bar - 2, 0.011);
  assert.equal(await game.text("WinDisplay/Text"), `WIN ${bar.toFixed(2)}`);
  await game.step(3.6);
  assert.deepEqual(await shown(), ["12.00", "10.00"]);
  await game.untilHidden("WinPopup", { within: 2 });
  assert.equal(await game.text("WinReadout/Won/Win"), "12.00");
});

test("a free spin that the server refuses leaves the series open, and the spin button plays it again for free", async (t) => {
  const game = await open(t);
  await goesOnAfterARefusedFreeSpin(game, {
    trigger: "free spins",
    loss: null,
    start: async () => {
      await game.untilTappable("FreeSpinStartPopup/Close", { within: 10 });
      await game.tap("FreeSpinStartPopup/Close");
    },
    finish: async () => {
      // Stars in a free spin add spins, which their popup tells until it is closed.
      const closeAddedSpins = async () => {
        if (await game.tappable("FreeSpinStartPopup/Close")) await game.tap("FreeSpinStartPopup/Close");
        return game.tappable("FreeSpinEndPopup/Close");
      };
      await game.until(closeAddedSpins, { within: 300 });
      await game.tap("FreeSpinEndPopup/Close");
    },
  });
});

test("the end of free spins leaves their total in the bottom bar until the next spin", async (t) => {
  const game = await open(t);
  await spin(game, "free spins");
  await untilLanded(game);
  await game.untilTappable("FreeSpinStartPopup/Close", { within: 6 });
  // The first free spin is the last.
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ payload, features }) => {
      Object.assign(payload, { totalWin: 1, totalRoundWin: 12.5, isRoundOver: true });
      Object.assign(payload.freeSpinState, { totalRoundWin: 12.5, isActive: false, spinsRemaining: 0 });
      Object.assign(features.freeSpins, { isRoundOver: true, spinsRemaining: 0 });
      Object.assign(features.freeSpins.overlayScatter, { isTriggered: false, extraSpins: 0, count: 0, positions: [] });
    },
  });
  await game.tap("FreeSpinStartPopup/Close");
  await game.untilTappable("FreeSpinEndPopup/Close", { within: 30 });
  // The stand-in's series ends with it, so that the next spin is a paid one.
  game.server.session.state.free = null;
  assert.equal(await game.text("WinReadout/Won/Win"), "12.50", "under the end popup");
  await game.tap("FreeSpinEndPopup/Close");
  await game.untilTappable("Spin", { within: 5 });
  await game.step(0.5);
  assert.equal(await game.text("WinReadout/Won/Win"), "12.50", "back in the base game");
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(await game.text("WinReadout/Won/Win"), "0.00", "the next spin");
  await game.rest();
  await game.checkBalance();
});

test("a big win reaches the bottom bar only through its popup's count, frame by frame, and stays there", async (t) => {
  const game = await open(t);
  await spin(game, "one line", ({ payload }) => (payload.totalWin = 10));
  await untilLanded(game);
  await winReadoutCountsWithTheCard(game, {
    card: "WinPopup",
    readout: async () => Number(await game.text("WinReadout/Won/Win")),
    amount: async () => Number(await game.text("WinPopup/Amount")),
    win: 10,
  });
});

test("a big win's card grows in to its size in 0.5 s, then on to 1.2 evenly until its count ends, its loop playing until it goes", async (t) => {
  const game = await open(t);
  // Five stakes: the nice tier of 6 s, counted over 5.
  await spin(game, "one line", ({ payload }) => (payload.totalWin = 5));
  await untilLanded(game);
  await game.untilVisible("WinPopup", { within: 3, every: 0 });
  const scale = async () => (await game.node("WinPopup/Picture")).scale.x;
  const looping = async () => (await game.playing()).some(({ clip }) => clip === "win-loop");
  assert.ok(
    game.sounds.some(({ clip }) => clip === "fanfare"),
    "the jingle opens it",
  );
  await game.step(0.5);
  near(await scale(), 1, 0.02);
  await game.step(2.25);
  near(await scale(), 1.1, 0.02);
  await game.step(2.25);
  near(await scale(), 1.2, 0.02);
  assert.equal(await looping(), true);
  await game.untilHidden("WinPopup", { within: 2, every: 0 });
  assert.equal(await looping(), false);
});

test("a big win's ring shows round the reels as they land, before its popup, and goes with the popup", async (t) => {
  const game = await open(t);
  await spin(game, "one line", ({ payload }) => (payload.totalWin = 5));
  await untilLanded(game);
  await game.frames(2);
  assert.deepEqual([await game.visible("WinRing"), await game.visible("WinPopup")], [true, false]);
  await game.untilVisible("WinPopup", { within: 3, every: 0 });
  assert.equal(await game.visible("WinRing"), true);
  await game.untilHidden("WinPopup", { within: 10, every: 0 });
  assert.equal(await game.visible("WinRing"), false);
});

test("details: a big win hides both faces of the spin button from its landing to its line's end, disabled with the bets and the buy button", async (t) => {
  const faces = async (game) => ({
    spin: await game.visible("Spin"),
    stop: (await game.visible("Stop")) || (await game.visible("AutoStop")),
    bets: (await game.node("BetPlus")).interactable,
    buy: (await game.node("BuyOpen")).interactable,
  });
  /** The faces at every frame from the ring that tells of the big win as the reels land until its popup has gone. */
  const throughTheBigWin = async (game) => {
    await game.untilVisible("WinRing", { within: 10, every: 0 });
    const seen = new Set();
    let opened = false;
    while (!opened || (await game.visible("WinPopup"))) {
      seen.add(JSON.stringify(await faces(game)));
      opened ||= await game.visible("WinPopup");
      await game.step(0.05);
    }
    return [...seen];
  };
  const hidden = JSON.stringify({ spin: false, stop: false, bets: false, buy: false });
  const game = await open(t);
  await spin(game, "one line", ({ payload }) => (payload.totalWin = 5));
  assert.deepEqual(await throughTheBigWin(game), [hidden]);
  // The win line's second that ends the big win keeps them so.
  assert.equal(JSON.stringify(await faces(game)), hidden);
  near(await game.timeUntil(() => game.visible("Spin"), { every: 0 }), 1);
  await game.frames(1);
  assert.deepEqual(await faces(game), { spin: true, stop: false, bets: true, buy: true });

  await openAutoPlay(game);
  game.server.force("big win");
  await game.tap("AutoPlayStart");
  assert.deepEqual(await throughTheBigWin(game), [hidden]);
  await game.untilVisible("AutoStop");
  await game.tap("AutoStop");
  await game.rest();
});

test("details: skipping screens, a big win with a line still hides both faces of the spin button until its line has played", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/SkipScreens");
  await game.tap("SettingsClose");
  await game.step(0.5);
  await spin(game, "one line", ({ payload }) => (payload.totalWin = 300));
  await untilLanded(game);
  const faces = async () => [await game.visible("Spin"), await game.visible("Stop"), await game.visible("AutoStop")];
  assert.deepEqual(await faces(), [false, false, false]);
  // Its one line plays for half a second in skip mode.
  near(await game.timeUntil(() => game.visible("Spin"), { every: 0 }), 0.5, 0.05);
  assert.equal(await game.tappable("Spin"), true);
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();
});

test("a big win's line stands a second after its popup has gone, and the next spin waits for it", async (t) => {
  const game = await open(t);
  await spin(game, "one line", ({ payload }) => (payload.totalWin = 5));
  await untilLanded(game);
  await game.untilVisible("WinPopup", { within: 3, every: 0 });
  await game.untilHidden("WinPopup", { within: 10, every: 0 });
  assert.deepEqual([await game.text("WinDisplay/Text"), await game.tappable("Spin")], ["WIN 5.00", false]);
  near(await game.timeUntil(() => game.tappable("Spin")), 1);
  assert.equal(await game.visible("WinDisplay"), false);
  assert.equal(await game.visible("GameRule"), true);
});

test("in auto play the spin after a big win follows its line at once, the pause having passed under the popup", async (t) => {
  const game = await open(t);
  await openAutoPlay(game);
  game.server.force("big win");
  await game.tap("AutoPlayStart");
  await game.untilVisible("WinPopup", { within: 10 });
  const spins = sent(game, "SPIN").length;
  await game.untilHidden("WinPopup", { within: 20, every: 0 });
  // The win line stands a second more.
  near(await game.timeUntil(() => sent(game, "SPIN").length > spins, { every: 0 }), 1, 0.05);
  await game.untilVisible("AutoStop");
  await game.tap("AutoStop");
  await game.rest();
});

test("skipping screens, the auto spin after a big win follows its line and the pause, with no wait for a popup", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/SkipScreens");
  await game.tap("SettingsClose");
  await game.step(0.5);
  await openAutoPlay(game);
  game.server.force("one line");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.totalWin = 300), times: 1 });
  await game.tap("AutoPlayStart");
  await game.untilVisible("WinDisplay", { within: 10, every: 0 });
  const spins = sent(game, "SPIN").length;
  // Its win line comes as its one line has played, and the round pauses half a second from it.
  near(await game.timeUntil(() => sent(game, "SPIN").length > spins, { every: 0 }), 0.5, 0.1);
  assert.equal(await game.visible("WinPopup"), false);
  await game.untilVisible("AutoStop");
  await game.tap("AutoStop");
  await game.rest();
});

test("the menu pops open in 0.3 s and, closing, swells to 1.1 in 0.1 s before it shrinks away in 0.2 s, unfaded", async (t) => {
  const game = await open(t);
  const menu = () => game.node("SettingsPanel");
  await game.tap("SettingsOpen");
  const opening = [];
  for (let at = 0; at < 0.3; at = game.time - opening[0][0]) {
    const { scale, alpha } = await menu();
    opening.push([game.time, scale.x, alpha]);
    await game.frames(1);
  }
  assert.ok(opening[0][1] < 0.3, `it starts from nothing, at ${opening[0][1]}`);
  assert.ok(Math.max(...opening.map(([, scale]) => scale)) > 1.05, "it grows past its size");
  for (const [, , alpha] of opening) assert.equal(alpha, 1);
  await game.step(0.1);
  near((await menu()).scale.x, 1, 0.001);
  for (const round of [1, 2]) {
    await game.tap("SettingsClose");
    await game.step(0.1);
    near((await menu()).scale.x, 1.1, 0.03);
    assert.equal((await menu()).alpha, 1, "it does not fade");
    near(await game.timeUntil(async () => !(await game.visible("SettingsPanel"))), 0.2, 0.04);
    // Hidden, it stands at its size again, and opens from nothing the next time.
    near((await menu()).scale.x, 1, 0.001);
    if (round === 2) break;
    await game.tap("SettingsOpen");
    assert.ok((await menu()).scale.x < 0.3);
    await game.step(0.5);
  }
});

test("pressed in the menu, the rules come 0.15 s later as the menu closes, the press heard once as its close", async (t) => {
  const game = await open(t);
  await openMenu(game);
  const heard = await heardWhile(game, async () => {
    await game.tap("SettingsPanel/Rules");
    await game.step(0.1);
    assert.equal((await game.node("RulesPanel")).active, false, "not yet at 0.1 s");
    assert.equal(await game.visible("SettingsPanel"), true, "the menu is still on its way out");
    await game.step(0.1);
    assert.equal((await game.node("RulesPanel")).active, true, "in by 0.2 s");
  });
  assert.deepEqual(heard, ["click"]);
  await game.step(0.4);
  assert.equal(await game.visible("SettingsPanel"), false);
  assert.deepEqual(await heardWhile(game, () => game.tap("RulesPanel/Back")), ["click"]);
});

test("the history slides in from the right over 0.35 s, and back out there over 0.35 s before it hides", async (t) => {
  const game = await open(t);
  // A screen's width of the design away.
  const x = async () => (await game.node("HistoryPanel/Frame")).position.x / 1920;
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  await game.until(async () => (await game.node("HistoryPanel")).active, { within: 3, every: 0 });
  const opened = game.time;
  const opening = [];
  while (game.time - opened < 0.34) {
    await game.frames(1);
    opening.push([game.time - opened, await x()]);
  }
  // Out of cubic from the right edge, from the frame that shows the panel or the next.
  const fits = (lag) =>
    opening.every(([at, shown]) => Math.abs(shown - Math.max(0, 1 - (at - lag) / 0.35) ** 3) < 0.01);
  assert.ok(fits(0) || fits(1 / 60), JSON.stringify(opening));
  await game.step(0.1);
  assert.equal(await x(), 0);
  await game.untilTappable("HistoryPanel/BackToGame");
  await game.tap("HistoryPanel/BackToGame");
  const closed = game.time;
  const closing = [];
  while ((await game.node("HistoryPanel")).active && game.time - closed < 1) {
    closing.push([game.time - closed, await x()]);
    await game.frames(1);
  }
  // Into cubic, back to the right edge, timed from the tap's frame.
  const leaves = (lag) =>
    closing.every(([at, shown]) => Math.abs(shown - Math.min(1, Math.max(0, at + lag) / 0.35) ** 3) < 0.01);
  assert.ok([0, 1 / 60, 2 / 60].some(leaves), JSON.stringify(closing));
  near(game.time - closed, 0.35, 0.04);
  assert.equal(await x(), 0, "it stands back in its place once hidden");
});

test("the rules panel slides in from the right over 0.35 s, and its back button slides it out there before it hides", async (t) => {
  const game = await open(t);
  const { size } = await game.node("RulesPanel");
  const { opening, closing, hiddenAfter, secondPressClicks, shownAfter } = await rulesPanelMotion(
    game,
    ({ position }) => position.x / size.x,
    0.35,
    { waits: true },
  );
  // The rules wait 0.15 s for the menu to go.
  near(shownAfter, 0.15, 0.02);
  assert.ok(opening.length > 15, `it is seen on its way in, ${opening.length} frames`);
  // Out of cubic from the right edge.
  for (const [at, x] of opening) near(x, (1 - at / 0.35) ** 3, 0.01);
  assert.equal((await game.node("RulesPanel")).position.x, 0);
  assert.ok(closing.length > 15, `it is seen on its way out, ${closing.length} frames`);
  // Into cubic, back to the right edge.
  for (const [at, x] of closing) near(x, (at / 0.35) ** 3, 0.01);
  near(hiddenAfter, 0.35, 0.02);
  assert.equal(secondPressClicks, 0, "a second press while it goes does nothing");
  assert.equal((await game.node("RulesPanel")).position.x, 0);
  assert.equal(await game.tappable("BetPlus"), true);
});

test("scatters in free spins start the series again with its popup and intro, the counter on the server's count", async (t) => {
  const game = await open(t);
  await spin(game, "free spins");
  await untilLanded(game);
  await game.untilTappable("FreeSpinStartPopup/Close", { within: 8 });
  const requests = sent(game, "SPIN").length;
  // The first free spin has three scatters and no stars.
  game.server.force("free spins");
  let left;
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ payload, features }) => {
      Object.assign(features.freeSpins.overlayScatter, { isTriggered: false, extraSpins: 0, count: 0, positions: [] });
      left = payload.freeSpinState.spinsRemaining;
    },
  });
  await game.tap("FreeSpinStartPopup/Close");
  await game.until(() => sent(game, "SPIN").length > requests, { within: 5, every: 0 });
  await game.untilTappable("FreeSpinStartPopup/Close", { within: 10 });
  assert.deepEqual(
    [await game.visible("FreeSpinStartPopup/Plus"), (await game.node("FreeSpinStartPopup/Count/Digit")).sprite],
    [false, "digit/8"],
  );
  await game.tap("FreeSpinStartPopup/Close");
  // The popup closes, the intro plays for 2 s, and the next free spin follows half a second later.
  near(await game.timeUntil(() => sent(game, "SPIN").length > requests + 1, { every: 0 }), 0.3 + 2 + 0.5, 0.1);
  // The spins left before the new eight, and the eight, not the eight alone.
  assert.ok(left > 8, `${left}`);
  const digits = (await game.nodes("FreeSpinCount/Count/Digit")).map(({ sprite }) => sprite);
  assert.deepEqual(digits, [`digit/${Math.floor(left / 10)}`, `digit/${left % 10}`]);
});

test("the quit question asks in its own words, and No and the back key take it away at once", async (t) => {
  const game = await open(t);
  await game.back();
  await game.step(0.4);
  for (const text of ["Quit Game", "Are you sure you want to quit?", "Yes", "No"])
    assert.equal(await game.visible(`QuitPopup/text=${text}`), true, text);
  await game.back();
  await game.frames(1);
  assert.equal(await game.visible("QuitPopup"), false, "unanimated");
  // The next press brings it back.
  await game.step(0.5);
  await game.back();
  await game.step(0.4);
  assert.equal(await game.visible("QuitPopup"), true);
  await game.tap("QuitPopup/No");
  await game.frames(1);
  assert.equal(await game.visible("QuitPopup"), false);
  assert.equal(await game.tappable("Spin"), true);
});

test("the cactus and the horse stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_ROJA"), { upright: "turned" });
});

test("the free spins' banknote and cactus stand at their backdrop's edges only in windows wide enough to show them whole", async (t) => {
  const game = await open(t);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinStartPopup/Close", { within: 10 });
  await game.tap("FreeSpinStartPopup/Close");
  await game.untilVisible("FreeSpinBackground", { within: 5 });
  await checkEdgeScenery(game, {
    selector: "FreeSpinBackground",
    full: "free-backdrop",
    bare: "bare-free-backdrop",
    upright: "turned",
  });
});

test("a won line's frames start 0.05 s after its box shows, fading in over the symbol in 0.2 s", async (t) => {
  const game = await open(t);
  const answer = await spin(game, "one line", ({ payload }) => (payload.totalWin = 4.99));
  await untilLanded(game);
  const [[row, column]] = answer().payload.winningLines[0].positions;
  const cell = row * 5 + column;
  const box = `Reels/WinBoxes/Cell${cell}/WinBox`;
  const frames = `Reels/WinAnimations/Cell${cell}/WinAnimation`;
  await game.until(() => game.visible(box), { within: 2, every: 0 });
  const shown = game.time;
  const changes = [];
  let halfway;
  let last = (await game.node(frames)).frame;
  while (changes.length < 2 && game.time < shown + 2) {
    await game.step(0.004);
    const node = await game.node(frames);
    if (node.frame !== last) changes.push(game.time);
    if (halfway === undefined && game.time >= shown + 0.1) halfway = alphaOf(node);
    last = node.frame;
  }
  // The first pass started one frame's time before the first change.
  const started = changes[0] - (changes[1] - changes[0]);
  near(started - shown, 0.05, 0.012);
  // Halfway through, eased as the symbol's own fade out.
  near(halfway, 0.75, 0.1);
  await game.rest();
});

test("a winning line's symbols stand again as their frames end, with no moment of an empty cell", async (t) => {
  const game = await open(t);
  await spin(game, "one line", ({ payload }) => (payload.totalWin = 4.99));
  await untilLanded(game);
  const seen = await watchUncover(game, { reels: 5, rows: 3, seconds: 6 });
  assert.ok(seen.frames > 0, "the line's symbols play their frames");
  assert.deepEqual(seen.empty, []);
  await game.rest();
});

for (const [buttons, where] of [
  [["BetPlus", "BetMinus"], "the bet buttons"],
  [["BuyBetPlus", "BuyBetMinus"], "the buy panel's bet buttons"],
])
  test(`${where} sound each step once, and a step onto the highest bet its sign's sound too, from either side`, async (t) => {
    const game = await open(t);
    if (buttons[0] === "BuyBetPlus") {
      await game.tap("BuyOpen");
      await game.untilTappable("BuyConfirm");
    }
    const [plus, minus] = buttons;
    const steps = [];
    for (const button of [plus, plus, plus, plus, plus, minus, minus]) {
      const heard = await heardWhile(game, () => game.tap(button));
      steps.push([await game.text("BetControls/Bet/Value"), heard]);
    }
    assert.deepEqual(steps, [
      ["4.00", ["bet"]],
      ["10.00", ["bet"]],
      ["20.00", ["bet"]],
      ["40.00 MAX BET", ["bet", "max-bet"]],
      ["1.00", ["bet"]],
      ["40.00 MAX BET", ["bet", "max-bet"]],
      ["20.00", ["bet"]],
    ]);
  });

describe("the autoplay panel, at its edges", () => {
  test("the autoplay panel pops open in 0.3 s in its place, and closes as a popup: to 1.1 in 0.1 s, then away", async (t) => {
    const game = await open(t);
    const panel = async () => {
      const { scale, position } = await game.node("AutoPlayPanel");
      return [Math.round(scale.x * 100) / 100, Math.round(position.y)];
    };
    await game.tap("AutoPlayOpen");
    const [first, rest] = await panel();
    assert.ok(first < 1, `still growing, not at ${first}`);
    await game.step(0.32);
    assert.deepEqual(await panel(), [1, rest], "full size, where it stood from the start");
    await game.tap("AutoPlayPanel/Close");
    await game.step(0.1);
    near((await panel())[0], 1.1, 0.03);
    await game.step(0.22);
    assert.equal(await game.visible("AutoPlayPanel"), false);
  });

  test("the start runs as the panel's close ends; a second press while it closes starts no second run", async (t) => {
    const game = await open(t);
    await openAutoPlay(game);
    await game.tap("Auto25");
    await game.step(0.2);
    const pressed = game.time;
    await game.tap("AutoPlayStart");
    await game.step(0.1);
    if (await game.tappable("AutoPlayStart")) await game.tap("AutoPlayStart");
    await game.until(() => sent(game, "SPIN").length > 0, { every: 1 / 60 });
    near(game.time - pressed, 0.3, 0.04);
    await game.untilVisible("AutoStop");
    await game.step(1);
    assert.equal(sent(game, "SPIN").length, 1);
    // A round is counted off as it ends.
    assert.equal(await game.text("AutoStop/Remaining"), "25");
  });
});

describe("the loading screen, at its edges", () => {
  /** Enters the game afresh with `fault` on its init; gives when the bar filled, from the entry, and whether `told` was seen before. */
  async function enterWith(game, fault, told) {
    if (fault) game.server.fault("game:init", { ...fault, times: 1 });
    const entered = game.time;
    await game.enter({ ready: false });
    let early = false;
    await game.until(
      async () => {
        early ||= told !== undefined && (await game.visible(told));
        return (await game.node("LoadingScreen/Stand/Bar/Fill")).fill === 1;
      },
      { within: 10, every: 0 },
    );
    return [game.time - entered, early];
  }

  test("an init that cannot be read is logged and told at once as a server error, then as a failed start once the bar is full", async (t) => {
    const game = await launch(t, "SL_ROJA");
    await game.leave();
    game.server.fault("game:init", { malformed: true, times: 1 });
    await game.enter({ ready: false });
    await game.until(() => game.log.some(({ text }) => text.startsWith("[SocketIO] Init parse failed: ")), {
      within: 5,
    });
    await game.frames(2);
    assert.deepEqual(await game.texts("ErrorPopup"), [
      "Server Error",
      "Failed to parse game initialization data.",
      "Exit Game",
    ]);
    await game.until(async () => (await game.node("LoadingScreen/Stand/Bar/Fill")).fill === 1, { within: 10 });
    await game.untilVisible("ErrorPopup/text=Game failed to initialize.", { within: 1 });
  });

  test("a start that fails is told as the bar fills, one that never comes 20 s later, and the music waits for the intro", async (t) => {
    const game = await launch(t, "SL_ROJA");
    await game.leave();
    const failed = "ErrorPopup/text=Game failed to initialize.";
    const timedOut = "ErrorPopup/text=Initialization timed out. Please check your connection.";
    for (const [fault, told, after] of [
      [{ malformed: true }, failed, 0],
      [{ silence: true }, timedOut, 20],
    ]) {
      const [filled, early] = await enterWith(game, fault, told);
      // The bar fills at half its length a second, with its pauses.
      assert.ok(filled >= 2, `full after ${filled} s`);
      assert.equal(early, false, "nothing is told while the bar fills");
      near(await game.timeUntil(() => game.visible(told), { within: 25, every: 0.1 }), after, 0.15);
      assert.equal(await game.visible("LoadingScreen/Stand"), true, "the bar stays under the popup");
      await game.tap("ErrorPopup/Ok");
      await game.untilLeft();
    }

    const music = async () => (await game.playing()).some(({ clip }) => clip === "music");
    await enterWith(game);
    await game.untilVisible("LoadingScreen/Intro", { every: 0 });
    assert.equal(await music(), false, "no music under the bar or as the intro comes");
    near(await game.timeUntil(music, { every: 0 }), 2, 0.05);
    assert.equal(await game.visible("LoadingScreen"), false);
  });
});

describe("the free spins' counter, at its edges", () => {
  test("one spin left shows the last-spin sign in the counter's place, and none left brings the buy button back", async (t) => {
    const game = await open(t);
    await spin(game, "free spins");
    await game.untilTappable("FreeSpinStartPopup/Close", { within: 10 });
    const counts =
      (left, over) =>
      ({ payload, features }) => {
        Object.assign(payload, { isRoundOver: over });
        Object.assign(payload.freeSpinState, { isActive: !over, spinsRemaining: left });
        Object.assign(features.freeSpins, { isRoundOver: over, spinsRemaining: left });
        Object.assign(features.freeSpins.overlayScatter, {
          isTriggered: false,
          extraSpins: 0,
          count: 0,
          positions: [],
        });
      };
    const shown = async () => [
      await game.visible("FreeSpinCount"),
      await game.visible("LastSpin"),
      await game.visible("BuyFreeSpin"),
    ];
    game.server.force("loss");
    game.server.fault("SPIN", { times: 1, edit: counts(1, false) });
    await game.tap("FreeSpinStartPopup/Close");
    await game.until(() => game.visible("LastSpin"), { within: 10, every: 0 });
    assert.deepEqual(await shown(), [false, true, false]);

    game.server.force("loss");
    game.server.fault("SPIN", { times: 1, edit: counts(0, true) });
    await game.until(async () => !(await game.visible("LastSpin")), { within: 10, every: 0 });
    await game.frames(1);
    assert.deepEqual(await shown(), [false, false, true], "the buy button is back with the last result");
    assert.equal(await game.visible("FreeSpinEndPopup"), false);
    await game.untilTappable("FreeSpinEndPopup/Close", { within: 10 });
    game.server.session.state.free = null;
    await game.tap("FreeSpinEndPopup/Close");
    await game.untilTappable("Spin", { within: 5 });
    assert.deepEqual(await shown(), [false, false, true]);
  });
});

test("details: a balance a cent short of the stake refuses the spin with its notice and asks nothing", async (t) => {
  const game = await open(t);
  await game.tap("BetPlus");
  assert.equal(await game.text("BetControls/Bet/Value"), "4.00");
  game.server.syncBalance(3.99);
  await game.step(0.5);
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup", { within: 2 });
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  assert.equal(sent(game, "SPIN").length, 0);
  assert.equal(await game.shownBalance(), 3.99);
});

test("details: the reconnection count stands over a notice that is up, which stays behind it; OKAY shrinks the notice away after a swell", async (t) => {
  const game = await open(t);
  game.server.syncBalance(0.01);
  await game.step(0.5);
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup", { within: 2 });
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  assert.equal(await game.visible("ErrorPopup"), true);
  game.server.clearFaults();
  await game.untilHidden("ReconnectPopup", { within: 5 });
  assert.equal(await game.visible("ErrorPopup"), true);
  await game.tap("ErrorPopup/text=OKAY");
  const pressed = game.time - 1 / 60;
  const scales = [];
  while (await game.visible("ErrorPopup")) {
    scales.push([game.time - pressed, (await game.node("ErrorPopup")).scale.x]);
    await game.frames(1);
  }
  // To 1.1 in 0.1 s, and from there to nothing on an in-back ease, which swings out a little further first.
  const [, swollen] = scales.find(([at]) => at >= 0.1 - 1e-6);
  near(swollen, 1.1, 0.01);
  assert.ok(scales.every(([at, scale]) => at > 0.1 || scale <= 1.1 + 1e-6));
  assert.equal(await game.isInGame(), true);
});

test("details: the history numbers a later page's rows on from the pages before, shortens ids and colours the results", async (t) => {
  const game = await open(t);
  const item = (betSlipNumber, winLoss, date = "2024-12-31T21:15:00Z") => ({
    betSlipNumber,
    gameMode: "BASE",
    startingBalance: 10,
    bet: 1,
    winLoss,
    balance: 10 + winLoss,
    date,
  });
  const page = (number, items, totalWinLoss) => ({
    id: "BetHistory",
    success: true,
    payload: {
      betHistory: items,
      pagination: { page: number, limit: 10, total: 12, totalBetAmount: 12, totalWinLoss, totalPages: 2 },
    },
  });
  const lift = game.server.fault("BET_HISTORY", { body: page(1, [item("A_1", 1)], 0), times: 1 });
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  await game.untilTappable("HistoryPanel/BackToGame");
  await game.step(0.4);
  assert.equal((await game.node("TotalWinLoss/Value")).color, "#ffffffff");
  lift();
  game.server.fault("BET_HISTORY", {
    body: page(2, [item("ABC_", 0), item("", -1, ""), item("ABCDEFGHIJKLM", 2)], -3),
    delay: 500,
    times: 1,
  });
  await game.tap("NextPage");
  await game.tap("NextPage");
  await game.step(1);
  assert.equal(sent(game, "BET_HISTORY").length, 2, "a second press while the page comes asks again");
  assert.deepEqual(await Promise.all([0, 1, 2].map(async (index) => (await row(game, index)).slice(0, 3))), [
    ["11", "ABC_", "31/12/2024 21:15"],
    ["12", "-", "-"],
    ["13", "ABCDEFGHIJKL...", "31/12/2024 21:15"],
  ]);
  const [even, lost, won] = await Promise.all(
    [0, 1, 2].map(async (index) => (await game.node(`HistoryRow${index}/WinLoss`)).color),
  );
  assert.deepEqual([even, lost], ["#ffffffff", "#ff5a52ff"]);
  assert.ok(![even, lost].includes(won), `a win in ${won}`);
  assert.deepEqual([await game.text("TotalWinLoss/Value"), await game.text("PageInfo")], ["-3.00", "2/2"]);
  assert.equal((await game.node("TotalWinLoss/Value")).color, "#ff5a52ff");
  assert.deepEqual([await game.tappable("PreviousPage"), await game.tappable("NextPage")], [true, false]);
});

test("details: an init without features stakes a hundred times the bet and sells nothing, and a multiplier of 1 or less stakes the bet alone", async (t) => {
  for (const [edit, stake, buys] of [
    [(init) => delete init.features, "5.00", false],
    [(init) => (init.features.betMultiplier = 0), "0.05", true],
    [(init) => (init.features.betMultiplier = 3), "0.15", true],
  ]) {
    const game = await launch(t, "SL_ROJA", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit, times: 1 });
      },
    });
    assert.equal(await game.text("BetControls/Bet/Value"), stake);
    // The button stands either way once loading is over; without the feature it only sounds.
    await game.tap("BuyOpen");
    await game.step(0.5);
    assert.equal(await game.visible("BuyFreeSpinPanel"), buys, stake);
  }
});

test("a tall window turns the landscape design, and no portrait controls or backdrop are built", async (t) => {
  const game = await launch(t, "SL_ROJA");
  await checkNoPortraitLayout(game);
});

describe("details from the middle of the rules", () => {
  test("twelve free spins show both digits; a win cell off the board is told and skipped, the rest of its line shown", async (t) => {
    const game = await open(t);
    await spin(game, "free spins", (answer) => (answer.features.freeSpins.spinsAwarded = 12));
    await game.untilVisible("FreeSpinStartPopup", { within: 10 });
    assert.deepEqual(
      (await game.nodes("FreeSpinStartPopup/Count/Digit")).map(({ sprite }) => sprite),
      ["digit/1", "digit/2"],
    );
    await game.rest();
    game.server.session.state.free = null;

    const from = game.log.length;
    await spin(
      game,
      "one line",
      ({ payload }) =>
        (payload.winningLines[0].positions = [
          [0, 0],
          [4, 0],
          [1, 1],
        ]),
    );
    await game.rest();
    assert.deepEqual(
      game.log
        .slice(from)
        .filter(({ level }) => level !== "info")
        .map(({ text }) => text),
      ["[PlayWinLinesSequentially] Invalid position! col: 0, row: 4"],
    );
    game.takeFaults();
  });

  test("the history of one page offers no turn, a second press while a page is asked for asks nothing, and an error hides the loading at once", async (t) => {
    const game = await open(t);
    const page = (number, totalPages) => ({
      id: "BetHistory",
      success: true,
      payload: {
        betHistory: [],
        pagination: { page: number, limit: 10, total: 23, totalBetAmount: 40, totalWinLoss: 0, totalPages },
      },
    });
    game.server.fault("BET_HISTORY", { body: page(1, 1), times: 1 });
    await game.tapThrough("SettingsOpen", "SettingsPanel/History");
    await game.untilTappable("HistoryPanel/BackToGame", { within: 5 });
    await game.step(0.4);
    assert.deepEqual([await game.tappable("PreviousPage"), await game.tappable("NextPage")], [false, false]);
    await game.tap("HistoryPanel/BackToGame");
    await game.step(0.6);

    game.server.fault("BET_HISTORY", { body: page(1, 3), times: 1 });
    await game.tapThrough("SettingsOpen", "SettingsPanel/History");
    await game.untilTappable("HistoryPanel/BackToGame", { within: 5 });
    await game.step(0.4);
    const asked = sent(game, "BET_HISTORY").length;
    game.server.fault("BET_HISTORY", { body: page(2, 3), times: 1, delay: 300 });
    await game.tap("NextPage");
    await game.tap("NextPage");
    await game.step(1);
    assert.deepEqual([sent(game, "BET_HISTORY").length - asked, await game.text("PageInfo")], [1, "2/3"]);
    await game.tap("HistoryPanel/BackToGame");
    await game.step(0.6);

    game.server.fault("BET_HISTORY", { silence: true });
    await game.tapThrough("SettingsOpen", "SettingsPanel/History");
    await game.untilVisible("LoadingPopup");
    await game.step(0.5);
    game.server.anotherDevice();
    await game.untilVisible("ErrorPopup");
    assert.equal(await game.visible("LoadingPopup"), false);
  });
});

test("details: the spin button spins however long it is held, and opens no autoplay; its autoplay button does, at rest", async (t) => {
  const game = await open(t);
  assert.deepEqual(await game.texts("Spin/Hint"), []);
  game.server.force("loss");
  await game.hold("Spin", 3.5);
  await game.step(0.3);
  assert.deepEqual([sent(game, "SPIN").length, await game.visible("AutoPlayPanel")], [1, false]);
  assert.equal(await game.tappable("AutoPlayOpen"), false, "usable while the reels turn");
  await game.rest();
  await game.tap("AutoPlayOpen");
  await game.step(0.4);
  assert.equal(await game.visible("AutoPlayPanel"), true);
});

describe("finer points of the spin, autoplay and the purchase", () => {
  const stopTimes = async (game, act) => {
    const earlier = game.sounds.length;
    const start = game.time;
    await act();
    await untilLanded(game);
    const stops = game.sounds.slice(earlier).filter(({ clip }) => clip === "stop");
    return { first: stops[0]?.time - start, landed: game.time - start };
  };

  test("a stop 0.3 s into a normal spin quick-stops the reels half a second later, told half a second after", async (t) => {
    const game = await open(t);
    const { first, landed } = await stopTimes(game, async () => {
      await spin(game, "loss");
      await game.step(0.3);
      await game.tap("Stop");
    });
    assert.ok(first >= 0.8 && first < 1.1, `${first}`);
    near(landed, 1.3, 0.15);
  });

  test("at quick speed a spin turns 0.8 s and quick-stops; at normal speed 3.5 s", async (t) => {
    const game = await open(t);
    const normal = await stopTimes(game, () => spin(game, "loss"));
    assert.ok(normal.first >= 3.5, `${normal.first}`);
    await game.rest();
    await game.tapThrough("SettingsOpen", "SettingsPanel/SettingsQuickSpin", "SettingsClose");
    const quick = await stopTimes(game, () => spin(game, "loss"));
    assert.ok(quick.first >= 0.8 && quick.first < 1.1, `${quick.first}`);
    near(quick.landed, 1.3, 0.15);
  });

  test("the spin button in autoplay ends the run, and the spin under way turns its full time", async (t) => {
    const game = await open(t);
    game.server.force("loss");
    await openAutoPlay(game);
    await game.tap("AutoPlayStart");
    await game.until(() => sent(game, "SPIN").length > 0, { every: 0 });
    const [start, earlier] = [game.time, game.sounds.length];
    await game.step(0.5);
    await game.tap("AutoStop");
    await game.until(() => game.sounds.slice(earlier).some(({ clip }) => clip === "stop"), { within: 10 });
    assert.ok(game.time - start >= 3.4, `the reels stopped ${game.time - start} s in`);
    await game.rest();
    assert.equal(sent(game, "SPIN").length, 1);
  });

  test("autoplay ends with the notice when the balance no longer covers the stake", async (t) => {
    const game = await launch(t, "SL_ROJA", { before: (server) => (server.balance = 1.5) });
    game.server.force("loss");
    await openAutoPlay(game);
    await game.tap("AutoPlayStart");
    await game.untilVisible("ErrorPopup/text=Insufficient balance. Please add funds to continue.", { within: 15 });
    assert.equal(sent(game, "SPIN").length, 1);
    assert.equal(await game.text("ErrorPopup/Title"), "Information");
  });

  test("the purchase's cost is written with its thousands grouped, on the button and in the panel", async (t) => {
    const game = await open(t);
    for (let step = 0; step < 3; step++) await game.tap("BetPlus");
    assert.match(await game.text("BuyOpen/Cost"), /^\d{1,3}(,\d{3})+\.\d\d$/);
    await game.tap("BuyOpen");
    await game.untilTappable("BuyConfirm");
    assert.equal(await game.text("BuyFreeSpinPanel/Cost"), await game.text("BuyOpen/Cost"));
  });

  test("the buy panel does not open while the reels turn; the next spin takes the small win's line away", async (t) => {
    const game = await open(t);
    await spin(game, "one line", ({ payload }) => (payload.totalWin = 2));
    await game.step(0.5);
    // Its button is there to press, or held away.
    if (await game.tappable("BuyOpen")) await game.tap("BuyOpen");
    await game.step(0.5);
    assert.equal(await game.visible("BuyFreeSpinPanel"), false);
    await untilLanded(game);
    await game.until(() => game.visible("WinDisplay"), { every: 0 });
    await spin(game, "loss");
    assert.equal(await game.visible("WinDisplay"), false);
  });
});

test("the free spins' end popup spaces its total's pictures by their count, in one width", async (t) => {
  const game = await launch(t, "SL_ROJA", { before: (server) => (server.balance = 1000) });
  // Pictures that share a width w with a spacing s between them stand w / n - s / n + s apart: n times that pitch,
  // less s, gives the width back whatever their count.
  const widths = [];
  for (const [total, spacing] of [
    [12, -162],
    [123, -140],
    [0.5, -90],
    [12.5, -40],
    [1234.56, 0],
  ]) {
    game.server.force("free spins");
    await game.tap("Spin");
    await game.untilTappable("FreeSpinStartPopup/Close", { within: 15 });
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload, features }) => {
        Object.assign(payload, { totalWin: 1, totalRoundWin: total, isRoundOver: true });
        Object.assign(payload.freeSpinState, { totalRoundWin: total, isActive: false, spinsRemaining: 0 });
        Object.assign(features.freeSpins, { isRoundOver: true, spinsRemaining: 0 });
        Object.assign(features.freeSpins.overlayScatter, {
          isTriggered: false,
          extraSpins: 0,
          count: 0,
          positions: [],
        });
      },
    });
    await game.tap("FreeSpinStartPopup/Close");
    await game.untilTappable("FreeSpinEndPopup/Close", { within: 30 });
    const frame = await game.node("FreeSpinEndPopup/Frame");
    const unit = frame.size.x / frame.box.width;
    const centres = [
      ...(await game.nodes("FreeSpinEndPopup/Win/Digit")),
      ...(await game.nodes("FreeSpinEndPopup/Win/Point")),
    ]
      .map(({ box }) => (box.x + box.width / 2) * unit)
      .sort((a, b) => a - b);
    const pitch = (centres.at(-1) - centres[0]) / (centres.length - 1);
    widths.push(Math.round(centres.length * pitch - spacing));
    game.server.session.state.free = null;
    await game.tap("FreeSpinEndPopup/Close");
    await game.untilTappable("Spin", { within: 10 });
  }
  assert.ok(Math.max(...widths) - Math.min(...widths) <= 2, `widths ${widths}`);
});

describe("the link's notices, the rules' pays and the reels' landing", () => {
  const isLinked = ({ server }) => server.world.host.sessions.size > 0;

  test("another device, a server's error and an expired session each tell their own notice", async (t) => {
    const game = await open(t);
    game.server.anotherDevice();
    await game.step(0.5);
    assert.equal(
      await game.text("ErrorPopup"),
      "Warning Your account has been logged in from another device. This session will be closed. Exit Game",
    );
    await game.step(5);
    assert.equal(isLinked(game), true, "the link stays until the button is pressed");
    await game.tap("ErrorPopup/Ok");
    await game.untilLeft();
    await game.enter();
    game.server.socketError("Out of order");
    await game.step(0.5);
    assert.equal(await game.text("ErrorPopup"), "Server Error Out of order Exit Game");
    await game.tap("ErrorPopup/Ok");
    await game.untilLeft();
    await game.enter();
    game.server.socketError("Session expired");
    await game.step(0.5);
    assert.equal(await game.text("DisconnectPopup/Message"), "Please restart the game.");
  });

  test("a pong after three misses takes their count away, and the next miss counts from one", async (t) => {
    const game = await open(t);
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup/text=3 / 5", { within: 20 });
    lift();
    await game.untilHidden("ReconnectPopup", { within: 4 });
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    assert.equal(await game.visible("ReconnectPopup/text=1 / 5"), true);
  });

  test("the rules' line pays are the bet value's, not the stake's", async (t) => {
    const game = await open(t);
    await game.tap("BetPlus");
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    // The sheriff pays 200, 50 and 15 times a bet value of 0.2, whose stake is 4.
    assert.equal((await game.texts("RulesPanel"))[2], "5 - 40\n4 - 10\n3 - 3");
  });

  test("scatters on the last reel and one other, or a quick stop, bring no anticipation", async (t) => {
    const game = await open(t);
    const scattersOn =
      (first, second) =>
      ({ payload }) => {
        payload.reels = payload.reels.map((row) => row.map((id) => (id === "12" ? "9" : id)));
        payload.reels[0][first] = payload.reels[1][second] = "12";
      };
    const anticipatedUntilLanded = async () => {
      let seen = false;
      await game.until(
        async () => (seen ||= await game.visible("AnticipationFrame")) || !(await game.visible("Stop")),
        {
          every: 0,
        },
      );
      await untilLanded(game);
      return seen;
    };
    await spin(game, "two scatters", scattersOn(0, 4));
    assert.equal(await anticipatedUntilLanded(), false, "reels 0 and 4");
    await game.rest();
    await spin(game, "two scatters", scattersOn(1, 2));
    await game.step(0.3);
    await game.tap("Stop");
    assert.equal(await anticipatedUntilLanded(), false, "reels 1 and 2, stopped");
  });

  test("each reel's stop is heard, and the scatter's hit with the reel that holds one", async (t) => {
    const game = await open(t);
    const earlier = game.sounds.length;
    await spin(game, "two scatters", ({ payload }) => {
      payload.reels = payload.reels.map((row) => row.map((id) => (id === "12" || id === "11" ? "9" : id)));
      payload.reels[1][1] = "12";
    });
    await untilLanded(game);
    await game.step(1.5);
    const heard = game.sounds
      .slice(earlier)
      .map(({ clip }) => clip)
      .filter((clip) => ["stop", "scatter", "wild"].includes(clip));
    assert.deepEqual(heard, ["stop", "stop", "scatter", "stop", "stop", "stop"]);
  });
});

test("a purchase takes the buy button away until the free spins it bought are over", async (t) => {
  const game = await launch(t, "SL_ROJA", { before: (server) => (server.balance = 1000) });
  await game.tap("BuyOpen");
  await game.untilTappable("BuyConfirm");
  await game.tap("BuyConfirm");
  let shown = false;
  await game.until(
    async () => {
      shown ||= await game.visible("BuyFreeSpin");
      return game.tappable("FreeSpinStartPopup/Close");
    },
    { within: 10, every: 0 },
  );
  assert.equal(shown, false);
});

test("a bought round's own win shows as it lands: a small one on its win line for a second, a big one in its popup", async (t) => {
  for (const win of [0.5, 10]) {
    const game = await launch(t, "SL_ROJA", { before: (server) => (server.balance = 1000) });
    game.server.fault("BUY_FEATURE", { edit: ({ payload }) => (payload.totalWin = win), times: 1 });
    await game.tap("BuyOpen");
    await game.untilTappable("BuyConfirm");
    await game.tap("BuyConfirm");
    if (win < 5) {
      await game.untilVisible("WinDisplay", { within: 5, every: 0 });
      assert.equal(await game.text("WinDisplay/Text"), "WIN 0.50");
      near(await game.timeUntil(async () => !(await game.visible("WinDisplay"))), 1);
      assert.equal(await game.visible("WinPopup"), false);
    } else {
      // Ten stakes: the big tier, with no line's frames, over a balance that already stands at the answer's.
      await game.untilVisible("WinPopup", { within: 5, every: 0 });
      assert.equal((await game.node("WinPopup/Title")).sprite, "big-win");
      await game.step(1.5);
      assert.equal(await game.shownBalance(), game.server.balance);
    }
  }
});

test("a small free-spin win shows the series' total on its win line", async (t) => {
  const game = await open(t);
  await spin(game, "free spins");
  await untilLanded(game);
  const totals = [
    [0.5, 0.5],
    [0.7, 1.2],
  ];
  game.server.fault("SPIN", {
    times: 2,
    edit: ({ payload, features }) => {
      const [win, total] = totals.shift();
      Object.assign(payload, { totalWin: win, totalRoundWin: total });
      payload.freeSpinState.totalRoundWin = total;
      Object.assign(features.freeSpins.overlayScatter, { isTriggered: false, extraSpins: 0, count: 0, positions: [] });
    },
  });
  await game.untilTappable("FreeSpinStartPopup/Close", { within: 6 });
  await game.tap("FreeSpinStartPopup/Close");
  await game.until(async () => (await game.text("WinDisplay/Text")) === "WIN 0.50", { within: 15 });
  await game.until(async () => (await game.text("WinDisplay/Text")) === "WIN 1.20", { within: 40 });
});

test("the free spins' popup drops 390 units onto its place over 0.8 s", async (t) => {
  const game = await open(t);
  await spin(game, "free spins");
  await untilLanded(game);
  await game.untilVisible("FreeSpinStartPopup", { within: 6, every: 0 });
  const y = async () => (await game.node("FreeSpinStartPopup/Frame")).position.y;
  near(await y(), 390, 1);
  await game.step(0.7);
  assert.ok((await y()) !== 0, "still dropping at 0.7 s");
  await game.step(0.1);
  near(await y(), 0, 0.5);
});

test("details: the end popup writes 12.5 as 12.50 and 1234.56 whole, in pictures from the right", async (t) => {
  const game = await open(t);
  const endWith = async (total) => {
    await spin(game, "free spins");
    await untilLanded(game);
    await game.untilTappable("FreeSpinStartPopup/Close", { within: 6 });
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload, features }) => {
        Object.assign(payload, { totalWin: 1, totalRoundWin: total, isRoundOver: true });
        Object.assign(payload.freeSpinState, { totalRoundWin: total, isActive: false, spinsRemaining: 0 });
        Object.assign(features.freeSpins, { isRoundOver: true, spinsRemaining: 0 });
        Object.assign(features.freeSpins.overlayScatter, {
          isTriggered: false,
          extraSpins: 0,
          count: 0,
          positions: [],
        });
      },
    });
    await game.tap("FreeSpinStartPopup/Close");
    await game.untilTappable("FreeSpinEndPopup/Close", { within: 30 });
    game.server.session.state.free = null;
    const pictures = (await game.nodes("FreeSpinEndPopup/Win/Picture")).sort((a, b) => a.box.x - b.box.x);
    const sprites = pictures.map(({ sprite }) => (sprite === "digit/10" ? "." : sprite.replace("digit/", "")));
    await game.tap("FreeSpinEndPopup/Close");
    await game.untilTappable("Spin", { within: 5 });
    await game.rest();
    return sprites.join("");
  };
  assert.equal(await endWith(12.5), "12.50");
  assert.equal(await endWith(1234.56), "1234.56");
});

test("details: a buy cost of 1234.5 reads 1,234.50; the buy button shrinks away past its size over 0.3 s and grows back so on a cancel", async (t) => {
  const game = await launch(t, "SL_ROJA", {
    before: (server) => {
      server.balance = 5000;
      // A hundred stakes of twenty bets: 1234.5.
      server.fault("game:init", { edit: ({ gameData }) => (gameData.bets = [0.61725]) });
    },
  });
  assert.equal(await game.text("BuyOpen/Cost"), "1,234.50");
  const scale = async () => (await game.node("BuyOpen")).scale.x;
  await game.tap("BuyOpen");
  // Into a back ease at its half it stands past its size, at 1.088; out of one, at 1.088 too.
  await game.step(0.15);
  near(await scale(), 1.088, 0.03);
  await game.untilTappable("BuyConfirm");
  assert.equal(await game.text("BuyFreeSpinPanel/Cost"), "1,234.50");
  await game.step(0.2);
  assert.equal(await scale(), 0);
  await game.tap("BuyCancel");
  await game.step(0.15);
  near(await scale(), 1.088, 0.03);
  await game.step(0.2);
  assert.equal(await scale(), 1);
});

test("details: with one free spin left the counter gives way to the last spin's sign", async (t) => {
  const game = await open(t);
  await spin(game, "free spins");
  await untilLanded(game);
  await game.untilTappable("FreeSpinStartPopup/Close", { within: 8 });
  game.server.fault("SPIN", {
    edit: ({ payload, features }) => {
      payload.freeSpinState.spinsRemaining = 1;
      if (features.freeSpins) features.freeSpins.spinsRemaining = 1;
    },
    times: 1,
  });
  const requests = sent(game, "SPIN").length;
  await game.tap("FreeSpinStartPopup/Close");
  await game.until(() => sent(game, "SPIN").length > requests, { within: 5 });
  await untilLanded(game);
  await game.until(() => game.visible("LastSpin"), { within: 5 });
  assert.equal(await game.visible("FreeSpinCount"), false);
  await game.rest({ within: 300 });
});

test("details: the quit question's Yes and No stand side by side, each 0.8 of the notice's button wide, 0.6 of that off its middle", async (t) => {
  const game = await open(t);
  const ok = (await game.node("ErrorPopup/Ok")).box;
  await game.back();
  await game.step(0.4);
  const yes = (await game.node("QuitPopup/Yes")).box;
  const no = (await game.node("QuitPopup/No")).box;
  const middle = ok.x + ok.width / 2;
  const width = ok.width * 0.8;
  near(yes.width, width, 1);
  near(no.width, width, 1);
  near(yes.x + yes.width / 2, middle - 0.6 * width, 1);
  near(no.x + no.width / 2, middle + 0.6 * width, 1);
  near(yes.y, no.y, 1);
});

test("details: at the quick speed autoplay's rounds of losses follow 0.8 s of spin, the quick stop's 0.5 s and 0.3 s more", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/SettingsQuickSpin");
  await game.tap("SettingsClose");
  await game.step(0.5);
  for (let round = 0; round < 4; round++) game.server.force("loss");
  await openAutoPlay(game);
  await game.tap("AutoPlayStart");
  const times = [];
  for (let count = 0; times.length < 3; await game.step(1 / 60))
    if (sent(game, "SPIN").length > count) {
      count = sent(game, "SPIN").length;
      times.push(game.time);
    }
  for (let index = 1; index < times.length; index++) near(times[index] - times[index - 1], 0.8 + 0.5 + 0.3, 0.1);
  await game.tap("AutoStop");
  await game.rest();
});

test("the loading popup's dots start at one and grow by one every 0.5 s, back to one after three", async (t) => {
  const game = await open(t);
  game.server.fault("BET_HISTORY", { silence: true });
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  await game.untilVisible("LoadingPopup", { every: 0 });
  const dots = [];
  for (let step = 0; step < 8; step++) {
    dots.push((await game.texts("LoadingPopup")).at(-1));
    await game.step(0.25);
  }
  assert.deepEqual(dots, [".", ".", "..", "..", "...", "...", ".", "."]);
});

test("details: a refused page of the history is logged as failed and leaves the page shown; a date that does not read is warned of", async (t) => {
  const game = await open(t);
  const page = (number, date) => ({
    id: "BetHistory",
    success: true,
    payload: {
      betHistory: [
        { betSlipNumber: "A_1", gameMode: "BASE", startingBalance: 10, bet: 1, winLoss: -1, balance: 9, date },
      ],
      pagination: { page: number, limit: 10, total: 12, totalBetAmount: 12, totalWinLoss: -1, totalPages: 2 },
    },
  });
  game.server.fault("BET_HISTORY", { body: page(1, "yesterday"), times: 1 });
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  await game.untilTappable("HistoryPanel/BackToGame");
  await game.step(0.4);
  const warned = game.log.filter(({ text }) => text.startsWith("[HistoryRow] Date parse failed: "));
  assert.deepEqual(
    warned.map(({ level }) => level),
    ["warning"],
  );
  game.server.fault("BET_HISTORY", { body: { id: "BetHistory", success: false, payload: {} }, times: 1 });
  const earlier = game.sounds.length;
  await game.tap("NextPage");
  await game.step(0.5);
  assert.ok(
    game.sounds.slice(earlier).some(({ clip }) => clip === "whoosh"),
    "the page turn was not heard",
  );
  assert.deepEqual(
    game.log.filter(({ text }) => text === "[HistoryController] History request failed").map(({ level }) => level),
    ["error"],
  );
  assert.equal(await game.text("PageInfo"), "1/2");
  assert.equal(await game.text("HistoryRow0/DateTime"), "yesterday");
  assert.equal(await game.tappable("NextPage"), true, "the next page can be asked for again");
});

test("details: a big win's amount counts on an out-quad ease over its tier's time less a second; the display's line opens at WIN 0.00 and counts along", async (t) => {
  const game = await open(t);
  // 10 at a stake of 1: the big-win tier of 8 s, counted over 7.
  await spin(game, "one line", ({ payload }) => (payload.totalWin = 10));
  await untilLanded(game);
  await game.untilVisible("WinPopup", { within: 3, every: 0 });
  const opened = game.time;
  assert.equal(await game.text("WinDisplay/Text"), "WIN 0.00");
  await game.step(3.5 - (game.time - opened));
  const at = (game.time - opened) / 7;
  near(Number(await game.text("WinPopup/Amount")), 10 * (1 - (1 - at) ** 2), 0.15);
  const line = await game.text("WinDisplay/Text");
  const bar = await game.text("WinReadout/Won/Win");
  assert.equal(line, `WIN ${bar}`);
  await game.rest();
});

test("details: a winning cell whose symbol the game does not have is told as an error and left still, the rest of its line shown", async (t) => {
  const game = await open(t);
  const from = game.log.length;
  let cell;
  await spin(game, "one line", ({ payload }) => {
    cell = payload.winningLines[0].positions[0];
    payload.reels[cell[0]][cell[1]] = "20";
  });
  await untilLanded(game);
  await game.step(1);
  const [row, column] = cell;
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ text }) => text.startsWith("[AnimateWinSymbol]"))
      .map(({ level, text }) => [level, text]),
    [["error", `[AnimateWinSymbol] Invalid symbolId 20 at col: ${column}, row: ${row}`]],
  );
  assert.equal((await game.node(`Reel${column}/Row${row}`)).scale.x, 1, "the cell swells");
  await game.rest();
});

test("the quit question takes a notice's place at once, and a warning the question's, all without a sound", async (t) => {
  const game = await launch(t, "SL_ROJA", { before: (server) => (server.balance = 0.1) });
  const from = game.sounds.length;
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup/text=Insufficient balance. Please add funds to continue.", { within: 5 });
  await game.step(0.5);
  await game.back();
  await game.frames(1);
  assert.equal(await game.visible("ErrorPopup"), false, "the notice goes at once");
  await game.step(0.4);
  assert.equal(await game.visible("QuitPopup"), true);
  await game.tap("QuitPopup/No");
  await game.frames(1);
  assert.deepEqual([await game.visible("QuitPopup"), await game.visible("ErrorPopup")], [false, false]);
  await game.back();
  await game.step(0.4);
  game.server.anotherDevice();
  await game.step(0.1);
  assert.equal(await game.visible("QuitPopup"), false, "the warning takes the question's place");
  await game.step(0.5);
  assert.equal(await game.visible("ErrorPopup/text=Warning"), true);
  assert.deepEqual(game.sounds.slice(from), []);
});

test("a refused first page of the history closes the loading popup, logs, and opens no panel", async (t) => {
  const game = await open(t);
  game.server.fault("BET_HISTORY", { body: { id: "BetHistory", success: false, payload: {} }, times: 1 });
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  await game.untilVisible("LoadingPopup");
  await game.untilHidden("LoadingPopup", { within: 3 });
  await game.step(1);
  assert.equal(await game.visible("HistoryPanel"), false);
  assert.deepEqual(
    game.log.filter(({ text }) => text === "[HistoryController] History request failed").map(({ level }) => level),
    ["error"],
  );
});

test("details: a won round's result without a balance ends on the balance before it, less the stake, plus its total win", async (t) => {
  const game = await open(t);
  const answer = await spin(game, "one line", (message) => {
    delete message.player.balance;
    message.payload.totalWin = 1.25;
  });
  await game.rest();
  assert.ok(answer());
  // The lowest bet, 0.05 a line, at twenty times for the stake.
  assert.equal(await game.shownBalance(), 100 - 1 + 1.25);
});

test("details: a page asked for from the open history keeps the page shown and its arrows until the answer, with no loading popup", async (t) => {
  const game = await open(t);
  const page = (number) => ({
    id: "BetHistory",
    success: true,
    payload: {
      betHistory: [],
      pagination: { page: number, limit: 10, total: 23, totalBetAmount: 40, totalWinLoss: 0, totalPages: 3 },
    },
  });
  game.server.fault("BET_HISTORY", { body: page(1), times: 1 });
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  await game.untilTappable("HistoryPanel/BackToGame", { within: 5 });
  await game.step(0.4);
  game.server.fault("BET_HISTORY", { body: page(2), times: 1, delay: 1000 });
  await game.tap("NextPage");
  await game.step(0.5);
  const asked = sent(game, "BET_HISTORY");
  assert.deepEqual(JSON.parse(asked.at(-1)).payload, { page: 2, limit: 10 });
  const waiting = async () => [
    await game.text("PageInfo"),
    (await game.node("PreviousPage")).interactable,
    (await game.node("NextPage")).interactable,
    await game.visible("LoadingPopup"),
  ];
  assert.deepEqual(await waiting(), ["1/3", false, true, false]);
  // A press while the page is asked for asks nothing more.
  await game.tap("NextPage");
  await game.step(1);
  assert.equal(sent(game, "BET_HISTORY").length, asked.length);
  assert.deepEqual(await waiting(), ["2/3", true, true, false]);
});

test("details: the history closes the menu; with the effects off a page turns unheard, and opened again it asks for its first page", async (t) => {
  const game = await open(t);
  const page = (number) => ({
    id: "BetHistory",
    success: true,
    payload: {
      betHistory: [],
      pagination: { page: number, limit: 10, total: 23, totalBetAmount: 40, totalWinLoss: 0, totalPages: 3 },
    },
  });
  await openMenu(game);
  await game.tap("SettingsPanel/Effects");
  game.server.fault("BET_HISTORY", { body: page(1), times: 1 });
  await game.tap("SettingsPanel/History");
  await game.untilTappable("HistoryPanel/BackToGame", { within: 5 });
  await game.step(0.4);
  assert.equal(await game.visible("SettingsPanel"), false, "the menu closes as the history opens");
  game.server.fault("BET_HISTORY", { body: page(2), times: 1 });
  assert.deepEqual(await heardWhile(game, () => game.tap("NextPage").then(() => game.step(0.5))), []);
  assert.equal(await game.text("PageInfo"), "2/3");
  await game.tap("HistoryPanel/BackToGame");
  await game.untilHidden("HistoryPanel");
  game.server.fault("BET_HISTORY", { body: page(1), times: 1 });
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  await game.untilTappable("HistoryPanel/BackToGame", { within: 5 });
  assert.deepEqual(
    sent(game, "BET_HISTORY").map((request) => JSON.parse(request).payload.page),
    [1, 2, 1],
  );
});

test("details: a page that comes once the history has slid away opens it again on that page, its arrows as it gives them", async (t) => {
  const game = await open(t);
  const page = (number) => ({
    id: "BetHistory",
    success: true,
    payload: {
      betHistory: [],
      pagination: { page: number, limit: 10, total: 23, totalBetAmount: 40, totalWinLoss: 0, totalPages: 3 },
    },
  });
  game.server.fault("BET_HISTORY", { body: page(1), times: 1 });
  await game.tapThrough("SettingsOpen", "SettingsPanel/History");
  await game.untilTappable("HistoryPanel/BackToGame", { within: 5 });
  await game.step(0.4);
  game.server.fault("BET_HISTORY", { body: page(3), delay: 1000, times: 1 });
  await game.tap("NextPage");
  await game.tap("HistoryPanel/BackToGame");
  await game.step(0.5);
  assert.equal(await game.visible("HistoryPanel"), false);
  await game.untilVisible("HistoryPanel", { within: 2 });
  await game.step(0.4);
  assert.equal(await game.text("PageInfo"), "3/3");
  assert.deepEqual([await game.tappable("PreviousPage"), await game.tappable("NextPage")], [true, false]);
  assert.equal(await game.visible("LoadingPopup"), false);
});

test("the buy panel's opening sounds its own opening, and its cancel and its buy the same click", async (t) => {
  const game = await open(t);
  game.server.fault("BUY_FEATURE", { silence: true, times: 1 });
  const heard = [];
  for (const [button, ready] of [
    ["BuyOpen", "BuyConfirm"],
    ["BuyCancel", "BuyOpen"],
    ["BuyOpen", "BuyConfirm"],
    ["BuyConfirm"],
  ]) {
    heard.push(await heardWhile(game, () => game.tap(button)));
    if (ready) await game.untilTappable(ready);
  }
  // The buy goes on into its round, whose reels sound after the click.
  assert.deepEqual(heard, [["open"], ["click"], ["open"], ["click", "spin"]]);
});

test("details: the disconnection popup puts away a notice that is up, and its button leaves the game", async (t) => {
  const game = await open(t);
  game.server.syncBalance(0.01);
  await game.step(0.5);
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup", { within: 2 });
  game.server.socketError("Session expired");
  await game.untilVisible("DisconnectPopup", { within: 2 });
  await game.step(1);
  assert.equal(await game.visible("ErrorPopup"), false, "the notice has gone");
  assert.equal(await game.text("DisconnectPopup/Message"), "Please restart the game.");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a spin's request is logged with its bet index and its free-spin flag written True or False", async (t) => {
  const game = await open(t);
  assert.deepEqual(
    (await spinRequestLines(game)).filter((text) => text.startsWith("[SocketIO] Spin request")),
    ["[SocketIO] Spin request: betIndex=0, isFreeSpin=False"],
  );
  const from = game.log.length;
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinStartPopup/Close", { within: 20 });
  await game.tap("FreeSpinStartPopup/Close");
  await game.until(
    () => game.log.slice(from).filter(({ text }) => text.startsWith("[SocketIO] Spin request")).length === 2,
    {
      within: 20,
    },
  );
  const lines = game.log
    .slice(from)
    .map(({ text }) => text)
    .filter((text) => text.startsWith("[SocketIO] Spin request"));
  assert.deepEqual(lines, [
    "[SocketIO] Spin request: betIndex=0, isFreeSpin=False",
    "[SocketIO] Spin request: betIndex=0, isFreeSpin=True",
  ]);
});

test("details: a win line whose symbol cannot be read is told as an error and skipped; the other lines show", async (t) => {
  const game = await open(t);
  const from = game.log.length;
  const earlier = game.sounds.length;
  const answer = await spin(game, "several lines", ({ payload }) => (payload.winningLines[0].symbolId = "x7"));
  await untilLanded(game);
  await game.rest();
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ text }) => text.startsWith("Failed to parse"))
      .map(({ level, text }) => [level, text]),
    [["error", "Failed to parse symbolId: x7"]],
  );
  const lines = game.sounds.slice(earlier).filter(({ clip }) => clip === "win-line").length;
  assert.equal(lines, answer().payload.winningLines.length - 1);
  await game.checkBalance();
});

test("a trigger during free spins goes to its popup without the scatters' 3.5 s presentation", async (t) => {
  const game = await open(t);
  await spin(game, "free spins");
  await untilLanded(game);
  await game.untilTappable("FreeSpinStartPopup/Close", { within: 8 });
  const requests = sent(game, "SPIN").length;
  game.server.force("free spins");
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ features }) =>
      Object.assign(features.freeSpins.overlayScatter, { isTriggered: false, extraSpins: 0, count: 0, positions: [] }),
  });
  await game.tap("FreeSpinStartPopup/Close");
  await game.until(() => sent(game, "SPIN").length > requests, { within: 5, every: 0 });
  await untilLanded(game);
  const wait = await game.timeUntil(() => game.visible("FreeSpinStartPopup"), { within: 10, every: 0 });
  assert.ok(wait < 1.5, `the popup came ${wait} s after the reels stopped`);
});

test("details: a third missed pong rewrites the count of an open reconnection popup and plays no opening again", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=2 / 5", { within: 20 });
  await game.step(1);
  assert.equal((await game.node("ReconnectPopup")).scale.x, 1);
  await game.untilVisible("ReconnectPopup/text=3 / 5", { within: 10 });
  const scales = [];
  for (let frame = 0; frame < 30; ++frame) {
    scales.push((await game.node("ReconnectPopup")).scale.x);
    await game.frames(1);
  }
  assert.deepEqual([...new Set(scales)], [1]);
});
