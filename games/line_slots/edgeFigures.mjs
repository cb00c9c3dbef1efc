// The steps of the line slots' figures at their edges: a game opened on a balance of a hundred million with bets from
// the least to the most, its bets stepped through, balances pushed from nothing to a hundred million, rounds settled on
// a tiny win and a far balance, and a large win counted. edgeFigures.test.mjs plays them all for its games; a game with
// a form of its own (a cascade, a bonus, a gamble) plays them around its own steps.
import { spin } from "../../kit/line_slot/player.mjs";
import { assert, launch } from "../../tests/support/game.mjs";

/** The bet readouts of the template's bar. */
const BETS = ["LineBet/Value", "TotalBet/Value"];

/** Pushed balances and their texts in three decimals. */
export const threeDecimals = [
  [0, "0.000"],
  [0.005, "0.005"],
  [999.995, "999.995"],
  [1000, "1000.000"],
  [12345.678, "12345.678"],
  [1234567.89, "1234567.890"],
  [100000000, "100000000.000"],
];

/** The same with a cent among them. */
export const withCent = [threeDecimals[0], [0.01, "0.010"], ...threeDecimals.slice(1)];

/** Pushed balances and their texts in two decimals, rounded half away from zero. */
export const twoDecimals = [
  [0, "0.00"],
  [0.005, "0.01"],
  [999.995, "1000.00"],
  [12345.678, "12345.68"],
  [100000000, "100000000.00"],
];

/** A round's tiny win on a far balance, and half a unit on a balance just under a thousand: [balance, win]. */
export const tinyRounds = [
  [12345.678, 0.001],
  [999.995, 0.5],
];

/** The texts of `paths`, in their order. */
export async function texts(game, paths) {
  const read = [];
  for (const path of paths) read.push(await game.text(path));
  return read;
}

/**
 * Opens `code` with `balance` on the server and `lineBets` the bets of its init; the balance, the win and `bets` read
 * `opening` as it opens.
 */
export async function openAtEdges(t, code, { lineBets, balance = 100000000, bets = BETS, opening }) {
  const game = await launch(t, code, {
    before: (server) => {
      server.balance = balance;
      server.fault("game:init", { edit: (answer) => (answer.gameData.bets = lineBets) });
    },
  });
  assert.deepEqual(await texts(game, ["Balance/Value", "Win/Value", ...bets]), opening);
  return game;
}

/**
 * Presses the bet's plus for each of `steps`: the texts of `bets` after it, and then what `beside` reads. No text
 * reaches past its box, and a last press takes the bet back to the least, unless the last step `wrapsAround` to it.
 */
export async function stepBets(game, steps, { bets = BETS, beside, wrapsAround = false } = {}) {
  for (const step of steps) {
    await game.tap("BetPlus");
    assert.deepEqual([...(await texts(game, bets)), ...((await beside?.(game)) ?? [])], step);
  }
  assert.deepEqual(await game.overflows(), []);
  if (steps.length && !wrapsAround) await game.tap("BetPlus");
}

/** Pushes each of `balances`, [balance, text], and reads the balance at rest after it. */
export const pushBalances = (game, balances) => game.checkPushedBalances(balances, { after: 0.2, rest: true });

const wonOrLost = (win) => (win ? "one line" : "loss");

/**
 * Plays each of `rounds`, [balance, win, shown], whose answer wins `win` and leaves `balance`: the win reads
 * `spinning` (where given) as the reels set off, and once the round has settled (`settle`, at rest unless said) the
 * balance reads in `decimals` and the win `shown`, in `decimals` too unless given, and no text reaches past its box.
 * The round's `outcome` is one line for a win and a loss for none, unless said.
 */
export async function settleRounds(
  game,
  rounds,
  { decimals = 3, outcome = wonOrLost, spinning, settle = (played) => played.rest() } = {},
) {
  for (const [balance, win, shown = win.toFixed(decimals)] of rounds) {
    game.server.fault("SPIN", {
      edit: (answer) => {
        answer.payload.winAmount = win;
        answer.player.balance = balance;
      },
      times: 1,
    });
    await spin(game, typeof outcome === "function" ? outcome(win) : outcome);
    if (spinning !== undefined) assert.equal(await game.text("Win/Value"), spinning);
    await settle(game);
    assert.deepEqual(await texts(game, ["Balance/Value", "Win/Value"]), [balance.toFixed(decimals), shown]);
    assert.deepEqual(await game.overflows(), []);
  }
}

/**
 * A round of `outcome` whose answer wins `win`, on no line where `noLines`. Its popup (`panel`, or none where null)
 * reads `header` as it opens, `counting` ([seconds, pattern]) on the way, and `amount` at `amountAt` after `seconds`,
 * or, with `within`, once it comes to it within that long; no text reaches past its box. At rest the win reads
 * `shown`.
 */
export async function largeWin(
  game,
  {
    win = 250000.5,
    outcome = "one line",
    noLines = false,
    panel = "WinPopup",
    amountAt = `${panel}/Card/Plate/Amount`,
    header,
    counting,
    seconds = 5.2,
    within,
    amount = "250000.500",
    shown = "250000.500",
  } = {},
) {
  game.server.fault("SPIN", {
    edit: (answer) => Object.assign(answer.payload, { winAmount: win }, noLines && { wins: [] }),
    times: 1,
  });
  await spin(game, outcome);
  if (panel) {
    await game.untilVisible(panel, { within: 10 });
    if (header !== undefined) {
      // A header may wait a moment after its banner, as the amount does.
      await game.untilVisible(`${panel}/Card/Header`, { within: 2 });
      assert.equal(await game.text(`${panel}/Card/Header`), header);
    }
    if (within) await game.until(async () => (await game.text(amountAt)) === amount, { within });
    else {
      let waited = 0;
      if (counting) {
        const [at, pattern] = counting;
        await game.step(at);
        assert.match(await game.text(amountAt), pattern);
        waited = at;
      }
      await game.step(seconds - waited);
      assert.equal(await game.text(amountAt), amount);
    }
    assert.deepEqual(await game.overflows(), []);
  }
  await game.rest();
  assert.equal(await game.text("Win/Value"), shown);
  if (!panel) assert.deepEqual(await game.overflows(), []);
}

/**
 * The whole of a game's figures at their edges, each step as `figures` gives it: `openAtEdges`, `stepBets` through
 * `steps`, `pushBalances` of `balances` (in three decimals unless given), `settleRounds` of `rounds` (the tiny ones
 * unless given) and `largeWin` as `large` says, or none where it is null. Gives the game, for what else it shows.
 */
export async function playEdgeFigures(t, code, figures) {
  const game = await openAtEdges(t, code, figures);
  await stepBets(game, figures.steps ?? [], figures);
  await pushBalances(game, figures.balances ?? threeDecimals);
  await settleRounds(game, figures.rounds ?? tinyRounds, figures);
  if (figures.large !== null) await largeWin(game, figures.large);
  return game;
}
