// The readouts of the line slots at values that play never meets: the least and most bets, tiny and large wins, a
// large jackpot, and balances from nothing to a hundred million.
import { assert, launch, PORTRAIT, test } from "../../tests/support/game.mjs";

const balances = [0, 0.01, 0.005, 999.995, 1000, 12345.678, 1234567.89, 100000000];
const wins = [0.001, 0.5, 250000];
const lineBets = [0.01, 1000];
const jackpot = 9999999.99;

// Three decimals, rounded, never grouped: the balance, the win and the win popup's count.
const threeDecimals = {
  balances: ["0.000", "0.010", "0.005", "999.995", "1000.000", "12345.678", "1234567.890", "100000000.000"],
  wins: ["0.001", "0.500", "250000.000"],
};

/** A round's whole win on its first line alone. */
const onFirstLine = (answer, win) => {
  answer.payload.winAmount = win;
  answer.payload.wins.splice(1);
  answer.payload.wins[0].amount = win;
};

/** A round's win and jackpot on the template's wire. */
const jackpotOf = (answer) => (answer.jackpot.amount = jackpot);

/**
 * Each game's texts, in the order of the values above. The game opens on the line bets above, and `bets` gives what
 * shows at each, after the press that reaches it.
 */
const games = {
  SL_ZIJO: {
    ...threeDecimals,
    // The bets with two decimals.
    bets: [
      { "LineBet/Value": "0.01", "TotalBet/Value": "0.20" },
      { press: "BetPlus", "LineBet/Value": "1000.00", "TotalBet/Value": "20000.00" },
    ],
    jackpot: { outcome: "jackpot", change: jackpotOf, text: "9999999.990" },
  },
  SL_HOTU: {
    ...threeDecimals,
    swell: 1.5,
    clearOfRims: true,
    // A win that the server keeps as it is, so that the double-up leaves it.
    outcome: "gamble refused",
    // Its popups count for 1 s; the jackpot's, read later, would be the win's popup that follows it.
    popupSeconds: 1.1,
    // The bets as short as they read.
    bets: [
      { "LineBet/Value": "0.01", "TotalBet/Value": "0.2" },
      { press: "BetPlus", "LineBet/Value": "1000", "TotalBet/Value": "20000" },
    ],
    jackpot: { outcome: "jackpot", change: jackpotOf, text: "9999999.990" },
  },
  SL_JOXU: {
    ...threeDecimals,
    swell: 1.5,
    clearOfRims: true,
    // The line steppers write both bets as short as they read; the total bet's own buttons write it with two decimals.
    bets: [
      { "LineBet/Value": "0.01", "TotalBet/Value": "0.2" },
      { press: "LinePlus", "LineBet/Value": "1000", "TotalBet/Value": "20000" },
      { press: "BetPlus", "LineBet/Value": "0.01", "TotalBet/Value": "0.20" },
      { press: "BetPlus", "LineBet/Value": "1000", "TotalBet/Value": "20000.00" },
    ],
    change: (answer, win) => {
      onFirstLine(answer, win);
      answer.features.totalWinAmount = win;
    },
    popupSeconds: 4.2,
  },
  SL_QULA: {
    ...threeDecimals,
    outcome: "gamble refused",
    // No win popup: the amounts run along the lines.
    popup: null,
    bets: [
      { "LineBet/Value": "0.01", "TotalBet/Value": "0.1" },
      { press: "BetPlus", "LineBet/Value": "1000", "TotalBet/Value": "10000" },
    ],
  },
  SL_QUZA: {
    ...threeDecimals,
    // The bets and the jackpots, the line bet times each tier's multiplier, as short as they read.
    init: (init) => (init.features.jackpotMultipliers = [1000, 2500, 5000, 999999999]),
    bets: [
      { "LineBet/Value": "0.01", "TotalBet/Value": "0.5", "MINI/Value": "10", "GRAND/Value": "9999999.99" },
      { press: "BetPlus", "LineBet/Value": "1000", "TotalBet/Value": "50000", "MAJOR/Value": "5000000" },
    ],
    // The win popup closes after 3 s, before its count of 5 s has ended.
    popup: null,
  },
  SL_BUXA: {
    ...threeDecimals,
    swell: 1,
    clearOfRims: true,
    // The total bet with three decimals, the line bet as short as it reads.
    bets: [
      { "LineBet/Value": "0.01", "TotalBet/Value": "0.200" },
      { press: "BetPlus", "LineBet/Value": "1000", "TotalBet/Value": "20000.000" },
    ],
    popupSeconds: 1.1,
  },
  SL_NUXO: {
    ...threeDecimals,
    swell: 1,
    clearOfRims: true,
    popup: null,
    // The bets as short as they read, on nine lines.
    bets: [
      { "LineBet/Value": "0.01", "TotalBet/Value": "0.09" },
      { press: "BetPlus", "LineBet/Value": "1000", "TotalBet/Value": "9000" },
    ],
  },
  SL_OKRU: {
    ...threeDecimals,
    // The win under its small caption once a round has ended.
    wins: threeDecimals.wins.map((amount) => `win\n${amount}`),
    win: "WinPanel/Value",
    swell: 1.1,
    clearOfRims: true,
    // The win popup is the tier's picture alone.
    popup: null,
    // The total bet alone, as short as it reads, on 25 lines.
    bets: [{ "TotalBet/Value": "0.25" }, { press: "BetPlus", "TotalBet/Value": "25000" }],
  },
  SL_PAFO: {
    ...threeDecimals,
    // A bet for each of its buttons.
    lineBets: [0.01, 0.1, 0.2, 0.5, 1, 2, 1000],
    init: (init) => (init.features.grandMultiplier = 999999999),
    outcome: "six of a kind",
    change: (answer, win) => (answer.payload.currentWinning = win),
    popupSeconds: 0.6,
    // The bet, its buttons and the stake as short as they read; the jackpots, the bet times their multipliers, with
    // two decimals.
    bets: [
      {
        "LineBet/Value": "0.01",
        "TotalBet/Value": "0.01",
        "BetRow/Bet0/Value": "0.01",
        "MOON/Value": "50.00",
        "GRAND/Value": "9999999.99",
        "MINI/Value": "0.20",
      },
      {
        press: "MaxBet",
        "LineBet/Value": "1000",
        "TotalBet/Value": "1000",
        "MOON/Value": "5000000.00",
        "MINI/Value": "20000.00",
      },
    ],
  },
  SL_VUQI: {
    ...threeDecimals,
    swell: 1,
    clearOfRims: true,
    popupSeconds: 1,
    bets: [
      { "LineBet/Value": "0.01", "TotalBet/Value": "0.2" },
      { press: "BetPlus", "LineBet/Value": "1000", "TotalBet/Value": "20000" },
    ],
    // The jackpot's popup counts the round's whole win, the jackpot in it.
    jackpot: {
      outcome: "jackpot alone",
      change: (answer) => {
        answer.payload.winAmount = jackpot;
        answer.jackpot.amount = jackpot;
      },
      text: "9999999.990",
    },
  },
  SL_ZOKY: {
    ...threeDecimals,
    // The balance as the game opens with two decimals, and with three from the server's first word on.
    opening: "12345.68",
    swell: 1,
    clearOfRims: true,
    popupSeconds: 3.1,
    bets: [
      { "LineBet/Value": "0.01", "TotalBet/Value": "0.15" },
      { press: "BetPlus", "LineBet/Value": "1000", "TotalBet/Value": "15000" },
    ],
    jackpot: { outcome: "jackpot", change: jackpotOf, text: "9999999.990", popup: "jackpot_Object" },
  },
  SL_JOVU: {
    ...threeDecimals,
    popupSeconds: 1.1,
    // The first bets with three decimals, and as short as they read from the first change on; the win with two
    // decimals until the first spin.
    bets: [
      { "LineBet/Value": "0.010", "TotalBet/Value": "0.200", "Win/Value": "0.00" },
      { press: "BetPlus", "LineBet/Value": "1000", "TotalBet/Value": "20000" },
      { press: "BetPlus", "LineBet/Value": "0.01", "TotalBet/Value": "0.2" },
    ],
  },
  SL_WUPE: {
    ...threeDecimals,
    swell: 1,
    clearOfRims: true,
    // The total bet alone, as short as it reads, on nine lines.
    bets: [{ "TotalBet/Value": "0.09" }, { press: "BetPlus", "TotalBet/Value": "9000" }],
  },
  SL_MIVA: {
    ...threeDecimals,
    swell: 1.5,
    clearOfRims: true,
    outcome: "three alike",
    change: (answer, win) => (answer.payload.currentWinning = win),
    popupSeconds: 3.1,
    // The bets as short as they read, on three rows.
    bets: [
      { "LineBet/Value": "0.01", "TotalBet/Value": "0.03" },
      { press: "BetPlus", "LineBet/Value": "1000", "TotalBet/Value": "3000" },
    ],
    // The jackpot's popup counts the round's win.
    jackpot: { outcome: "jackpot", change: (answer) => (answer.payload.currentWinning = jackpot), text: "9999999.990" },
  },
  SL_GOKI: {
    ...threeDecimals,
    swell: 1,
    clearOfRims: true,
    outcome: "one combination",
    change: (answer, win) => {
      answer.payload.winAmount = win;
      answer.payload.wins.splice(1);
      answer.payload.wins[0].payout = win;
      answer.player.currentWining = win;
    },
    popupSeconds: 2.1,
    // The stake in both bet texts, as short as it reads.
    bets: [
      { "LineBet/Value": "0.01", "TotalBet/Value": "0.01" },
      { press: "BetPlus", "LineBet/Value": "1000", "TotalBet/Value": "1000" },
    ],
  },
  SL_ROMIX: {
    ...threeDecimals,
    change: (answer, win) => {
      answer.payload.totalWin = win;
      answer.payload.winningLines.splice(1);
      answer.payload.winningLines[0].payout = win;
    },
    // The spin's win counts up over the reels in digits with two decimals.
    popup: "SpinWin",
    popupSeconds: 2.05,
    popupWin: "250000.00",
    // The bets as short as they read; the stake is three line bets.
    bets: [
      { "LineBet/Value": "0.01", "TotalBet/Value": "0.03" },
      { press: "BetPlus", "LineBet/Value": "1000", "TotalBet/Value": "3000" },
    ],
  },
};

const text = async (game, selector) => (await game.node(selector)).text;

/** The widest balance keeps clear of its plate's rim: the text's box inside its plate, a margin each side. */
async function checkClearOfRims(game, selector) {
  const plate = (await game.node(selector.split("/").slice(0, -1).join("/"))).box;
  const value = (await game.node(selector)).box;
  const margin = Math.min(value.x - plate.x, plate.x + plate.width - value.x - value.width);
  assert.ok(margin >= 8, `${selector} stands ${margin} from its plate's rim`);
}

/** Waits for the win popup and its whole count, and gives what it ends on. */
async function popupAmount(game, table, popup = table.popup ?? "WinPopup") {
  await game.untilVisible(popup, { within: 20 });
  await game.step(table.popupSeconds ?? 5.2);
  return text(game, `${popup}/Amount`);
}

/** How far the win's pulse swells it: its largest scale over more than a whole swell and back, 1 for a win that never pulses. */
async function checkSwell(game, selector, swell) {
  let peak = 0;
  for (let step = 0; step < 44; step++, await game.step(0.05))
    peak = Math.max(peak, (await game.node(selector)).scale.x);
  assert.ok(Math.abs(peak - swell) < 0.02, `${selector} swells to ${peak}, not ${swell}`);
}

for (const [code, table] of Object.entries(games))
  test(`${code}: the bets, the win, a jackpot and the balance at their least and widest`, async (t) => {
    const edit = (init) => {
      init.gameData.bets = [...(table.lineBets ?? lineBets)];
      table.init?.(init);
    };
    const bare = await launch(t, code, {
      before: (server) => {
        server.balance = 12345.678;
        server.fault("game:init", { edit, times: 1 });
      },
    });
    assert.equal(await bare.balanceText(), table.opening ?? "12345.678", "the balance as the game opens");
    for (const { press, ...texts } of table.bets) {
      if (press) await bare.tap(press);
      for (const [selector, shown] of Object.entries(texts))
        assert.equal(await text(bare, selector), shown, `${selector} after ${press ?? "the opening"}`);
    }
    assert.deepEqual(await bare.overflows(), []);
    await bare.screenshot(t.shot(`${code}-bets.png`));

    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    for (const [index, win] of wins.entries()) {
      game.server.force(table.outcome ?? "one line");
      game.server.fault("SPIN", { edit: (answer) => (table.change ?? onFirstLine)(answer, win), times: 1 });
      await game.tap("Spin");
      if (win === 250000 && table.popup !== null)
        assert.equal(await popupAmount(game, table), table.popupWin ?? table.wins[index], "the win popup's count");
      await game.rest();
      assert.equal(await text(game, table.win ?? "Win/Value"), table.wins[index], `a win of ${win}`);
    }
    if (table.swell) await checkSwell(game, table.win ?? "Win/Value", table.swell);
    if (table.jackpot) {
      game.server.force(table.jackpot.outcome);
      game.server.fault("SPIN", { edit: table.jackpot.change, times: 1 });
      await game.tap("Spin");
      assert.equal(await popupAmount(game, table, table.jackpot.popup), table.jackpot.text, "the jackpot");
      await game.rest();
    }

    for (const [index, balance] of balances.entries()) {
      game.server.syncBalance(balance);
      await game.step(1.5);
      assert.equal(await game.balanceText(), table.balances[index], `a balance of ${balance}`);
    }
    if (table.clearOfRims) await checkClearOfRims(game, table.balance ?? "Balance/Value");
    // A balance pushed below the stake is told of; the pictures are of the readouts.
    if (await game.tappable("LowBalancePopup/Ok")) await game.tap("LowBalancePopup/Ok");
    await game.step(1);
    assert.deepEqual(await game.overflows(), []);
    await game.screenshot(t.shot(`${code}-landscape.png`));
    await game.resize(...PORTRAIT);
    await game.step(1.5);
    assert.deepEqual(await game.overflows(), []);
    await game.screenshot(t.shot(`${code}-portrait.png`));
  });
