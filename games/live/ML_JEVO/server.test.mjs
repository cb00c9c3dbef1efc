// The stand-in's dice room by its wire alone: what it pays, what it refuses, and how a round and a join look.
import assert from "node:assert/strict";
import { test } from "node:test";
import { startServer } from "../../../server/index.mjs";
import { Player } from "../../../server/testing/Player.mjs";

const CODE = "ML_JEVO";

/** A player at a table whose round moves only when the test says so; `ask` gives the parsed answer. */
async function seated(t, { level = "casual", balance = 1000, force } = {}) {
  const server = await startServer({ stepped: true });
  t.after(async () => {
    await server.close();
    assert.deepEqual(server.errors, []);
  });
  server.balance = balance;
  if (force) server.force(force);
  const player = await new Player(server).signIn();
  const link = await player.connect("/playground-multiplayer", { token: await server.launchToken(CODE) });
  const ask = async (type, payload = {}) => JSON.parse(await link.ask("request", JSON.stringify({ type, payload })));
  const init = JSON.parse(await link.next("game:init"));
  const joined = await ask("JOIN_LEVEL", { level });
  const room = server.session.shared.room(level);
  room.pause();
  server.clock.advance(0);
  room.botsPlay = false;
  const next = async (event) => JSON.parse(await link.next(event));
  return { server, link, ask, next, init, joined, room };
}

const typeOf = (option) =>
  option.startsWith("sum_") ? "op_bets" : /^(single|specific)_/.test(option) ? "side_bets" : "main_bets";
const bet = (ask, betOption, amountIndex = 0) =>
  ask("PLACE_BET", { amountIndex, betType: typeOf(betOption), betOption });

test("each area pays by its table, a bonus multiplies a win, and unusable dice give every stake back", async (t) => {
  // A stake of 10 on each area; what each returns, the stake included.
  const areas = ["small", "big", "odd", "even", "sum_9", "single_2", "single_5", "specific_3_2", "specific_3_3"];
  for (const [force, returns] of [
    ["small", { small: 20, sum_9: 70, single_2: 30, single_5: 20 }],
    ["odd as the side", { odd: 20 }],
    ["triple", { sum_9: 70, specific_3_3: 1510 }],
    ["bonus on the winning sum", { small: 20, sum_9: 370, single_2: 30, single_5: 20 }],
    ["dice out of range", Object.fromEntries(areas.map((area) => [area, 10]))],
    ["sum that does not add up", Object.fromEntries(areas.map((area) => [area, 10]))],
  ]) {
    await t.test(force, async (t) => {
      const { ask, next, room, server, joined } = await seated(t, { force, balance: 1000 });
      for (const area of areas) {
        const answer = await bet(ask, area, 2);
        assert.equal(answer.success, true, `${area}: ${answer.payload.message}`);
      }
      assert.equal(server.balance, 1000 - 10 * areas.length);
      room.stepUntil(() => room.state.phase === "nextround");
      const { payouts, stats } = await next("game:cashout");
      const wanted = Object.values(returns).reduce((all, win) => all + win, 0);
      const own = payouts.find(({ username }) => username === server.session.username);
      assert.deepEqual(own.win, wanted);
      assert.equal(own.balance, server.balance);
      assert.equal(server.balance, 1000 - 10 * areas.length + wanted);
      const { history } = (await ask("BET_HISTORY", { page: 1 })).payload;
      const paid = Object.fromEntries(history[0].bets.map((row) => [row.bet_option, row.win_amount]));
      assert.deepEqual(paid, Object.fromEntries(areas.map((area) => [area, returns[area] ?? 0])));
      // The newest result leads the statistics, unless it was unusable.
      const { dice_1: dice1, dice_2: dice2, dice_3: dice3, match_side: matchSide } = history[0];
      const isVoid = returns.small === 10;
      if (isVoid) assert.deepEqual(stats, joined.payload.stats);
      else assert.deepEqual(JSON.parse(stats[0]), { dice1, dice2, dice3, sum: dice1 + dice2 + dice3, matchSide });
    });
  }
});

test("limits, the balance and the closed bets refuse, and the answers carry the balance", async (t) => {
  const { ask, room, server } = await seated(t, { balance: 120 });
  // The casual triple takes at most 100 on one face.
  for (const [betOption, amountIndex, message] of [
    ["specific_3_4", 5, undefined],
    ["specific_3_4", 0, "Limit reached"],
    ["big", 2, undefined],
    ["big", 3, "Insufficient balance"],
  ]) {
    const answer = await bet(ask, betOption, amountIndex);
    assert.equal(answer.payload.message, message, `${betOption} ${amountIndex}`);
    assert.equal(answer.success, message === undefined);
    if (!message) assert.equal(answer.payload.balance, server.balance);
  }
  assert.equal(server.balance, 10);
  room.stepUntil(() => !room.isOpen);
  assert.deepEqual(await bet(ask, "small"), { success: false, payload: { message: "Betting is locked" } });
});

test("a double echoes the added amounts before its answer, which holds each area's new amount", async (t) => {
  const { ask, link, server } = await seated(t, { balance: 1000 });
  await bet(ask, "small", 2);
  await bet(ask, "small", 1);
  await bet(ask, "sum_9", 0);
  await link.drain("game:bet_placed");
  const answer = await ask("DOUBLE_BET");
  const echoed = (await link.drain("game:bet_placed")).map((text) => JSON.parse(text));
  assert.deepEqual(
    echoed.map(({ betOption, amount }) => [betOption, amount]),
    [
      ["small", 10],
      ["small", 5],
      ["sum_9", 1],
    ],
  );
  assert.deepEqual(
    answer.payload.bets.map(({ betOption, amount }) => [betOption, amount]),
    [
      ["small", 30],
      ["sum_9", 2],
    ],
  );
  assert.equal(answer.payload.totalBet, 32);
  // An undo takes back the last bet whole, doubled amount and all.
  const undone = await ask("UNDO_BET");
  assert.equal(undone.payload.refundAmount, 2);
  assert.equal(undone.payload.totalBet, 30);
  assert.equal(server.balance, 970);
});

test("a round runs on the server's clock, and a player who joins finds the phase that was forced", async (t) => {
  await t.test("the messages of one round", async (t) => {
    const { next, room } = await seated(t, { force: "no bonus" });
    room.stepUntil(() => room.state.phase === "nextround");
    room.stepUntil(() => room.state.phase === "betting");
    const start = await next("game:round_start");
    assert.equal(start.bettingEndTime - start.startedAt, 15_000);
    const timer = await next("game:betting_timer");
    assert.equal(timer.bettingEndTime - timer.serverTime, timer.timeRemaining);
  });

  await t.test("dice forced during the bets are that round's, a late start is the next round's", async (t) => {
    const { next, room, server } = await seated(t);
    server.force("triple");
    server.force("late round start");
    room.stepUntil(() => room.state.phase === "result");
    assert.deepEqual(room.state.drawn.dice, [3, 3, 3]);
    assert.deepEqual(server.forced, ["late round start"]);
    room.stepUntil(() => room.state.phase === "nextround");
    room.stepUntil(() => room.state.phase === "betting");
    const { startedAt, serverTime, bettingEndTime } = await next("game:round_start");
    assert.deepEqual([serverTime - startedAt, bettingEndTime - serverTime], [8000, 7000]);
    assert.deepEqual(server.forced, []);
  });

  await t.test("a rich newcomer takes the lead of the board and bets", async (t) => {
    const { link, room, server } = await seated(t);
    server.force("a rich player sits down");
    room.stepUntil(() => room.state.phase === "nextround");
    room.stepUntil(() => room.state.phase === "betting");
    room.stepUntil(() => room.timeRemaining <= 11);
    const boards = (await link.drain("game:leaderboard_update")).map((text) => JSON.parse(text).leaderboards);
    assert.equal(boards.at(-1).richest[0].username, "Maximilian");
    const bets = (await link.drain("game:bet_placed")).map((text) => JSON.parse(text));
    assert.deepEqual(
      bets.map(({ username, betOption }) => [username, betOption]),
      [["Maximilian", "big"]],
    );
  });

  for (const [force, phase] of [
    ["join while betting", "betting"],
    ["join while dealing", "dealing"],
    ["join while rolling", "rolling"],
    ["join at the result", "result"],
    ["join before the next round", "nextround"],
    ["join between rounds", undefined],
  ]) {
    await t.test(force, async (t) => {
      const { joined, next } = await seated(t, { force });
      const { roundState } = joined.payload;
      assert.equal(roundState?.phase, phase);
      if (phase === "betting") assert.equal(roundState.bettingEndTime - roundState.serverTime, 15_000);
      else if (phase) assert.ok(roundState.timeRemaining > 0);
      const broadcast = await next("room:joined");
      assert.equal(broadcast.stats.length > 0 && broadcast.leaderboards.richest.length > 0, true);
    });
  }

  await t.test("standing bets", async (t) => {
    const { joined, server } = await seated(t, { force: "join to standing bets" });
    const mine = joined.payload.bets.filter(({ username }) => username === server.session.username);
    assert.deepEqual(
      mine.map(({ betOption, amount }) => [betOption, amount]),
      [
        ["small", 10],
        ["sum_9", 5],
      ],
    );
    assert.equal(joined.payload.bets.length, 5);
    assert.equal(server.balance, 985);
  });
});
