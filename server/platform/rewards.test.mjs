import assert from "node:assert/strict";
import test from "node:test";
import { DAY, HOUR } from "../base/clock.mjs";
import { money } from "../rules/index.mjs";
import { signedIn } from "../testing/Player.mjs";

test("play completes a task and a level, and each pays once", async (t) => {
  const { server, player } = await signedIn(t);
  const [lobby, game] = [await player.connect(), await player.launch("SL_TEST")];
  for (let round = 0; round < 50; round++) {
    server.force("loss");
    await game.request("SPIN", { betIndex: 2 });
  }
  const news = (await lobby.drain("notifications")).flat().filter(({ isHistory }) => !isHistory);
  assert.deepEqual(
    news.map((item) => item.taskId ?? item.level),
    ["first-rounds", 4, "staked"],
  );

  const claims = [
    ["claim-daily-task", { taskId: "first-rounds" }, 20],
    ["claim-daily-task", { taskId: "first-rounds" }, 0],
    ["claim-daily-task", { taskId: "wins" }, 0],
    ["claim-levelUp-reward", { rewardId: "level-4", level: "4" }, 100],
    ["claim-levelUp-reward", { rewardId: "level-4", level: "4" }, 0],
    ["claim-levelUp-reward", { rewardId: "level-5", level: "5" }, 0],
  ];
  for (const [event, payload, gain] of claims) {
    const before = server.balance;
    assert.deepEqual([(await lobby.ask(event, payload)).success, server.balance - before], [gain > 0, gain]);
  }
  assert.deepEqual((await lobby.drain("notification-counts")).at(-1), { unread: 2, total: 7 });
});

test("midnight pays the jackpot and the leaderboard, earns cashback and clears the tasks", async (t) => {
  const { server, player } = await signedIn(t);
  const lobby = await player.connect();
  await player.launch("SL_TEST");
  const grand = async () => (await lobby.ask("get-jackpot")).data.grand;
  const before = await grand();
  server.balance = 50_000;
  server.session.stake(50_000);
  server.session.pay(40_000);
  assert.equal(money((await grand()) - before), 1000);
  lobby.socket.close();

  server.clock.advance(12 * HOUR);
  await player.signIn();
  const again = await player.connect();
  const [winner] = (await again.ask("get-jackpot-winners", { tier: "grand", limit: 10 })).data;
  assert.equal(winner.username, "demo");
  assert.deepEqual([player.user.balance, player.user.bonusBalance], [money(40_000 + winner.prize_amount), 2000]);

  const [cashback] = await player.data("GET /features/cashback/me");
  const claim = () => player.call(`POST /features/cashback/claim/${cashback.feature_id}`, {});
  assert.deepEqual([(await claim()).data.amount, (await claim()).code], [1000, 409]);
  again.socket.emit("get-daily-tasks");
  assert.ok((await again.next("daily-tasks-update")).every((task) => task.userProgress.status === "not_started"));
});

test("a task counts money staked to the cent", async (t) => {
  const { server, player } = await signedIn(t);
  const lobby = await player.connect();
  await player.launch("SL_TEST");
  server.session.stake(1.5);
  lobby.socket.emit("get-daily-tasks");
  const staked = (await lobby.next("daily-tasks-update")).find(({ id }) => id === "staked");
  assert.deepEqual(staked.userProgress, { status: "in_progress", value: 1.5 });
});

test("bonus money waits its hour, is staked first, and expires", async (t) => {
  const { server, player } = await signedIn(t);
  const route = `/features/bonusSpin/${player.user._id}`;
  server.arrange("bonus prize", 3);
  assert.equal((await player.data(`POST ${route}`, { type: "hourly" })).reward, 50);
  assert.equal((await player.call(`POST ${route}`, { type: "hourly" })).code, 400);
  const { hourly, daily } = await player.data(`GET ${route}`);
  assert.deepEqual([Date.parse(hourly.available_at) - server.clock.now(), daily.status], [HOUR, "available"]);

  await player.launch("SL_TEST");
  server.session.stake(20);
  assert.deepEqual([server.account.cash, server.balance], [10_000, 10_030]);
  server.account.bonuses[0].expiresAt -= 30 * DAY;
  assert.equal(server.balance, 10_000);
});

test("the power hour tops up once a window", async (t) => {
  const { server, player } = await signedIn(t);
  const active = async () => (await player.data("GET /power-hour/current?includeSchedules=true")).active;
  assert.deepEqual([await active(), (await player.call("POST /power-hour/optin", {})).code], [null, 400]);
  server.arrange("power hour ending", 10_000);
  for (const step of ["optin", "optout", "optin"]) await player.data(`POST /power-hour/${step}`, {});
  assert.deepEqual([(await active()).optedIn, server.balance], [true, 10_150]);
  server.clock.advance(10_000);
  assert.equal(await active(), null);
});

test("the player can be put on any place of the leaderboard", async (t) => {
  const { server, player } = await signedIn(t);
  for (const rank of [0, 1, 2, 7, 25]) {
    server.arrange("own rank", rank);
    assert.equal((await player.data(`GET /features/leaderboardRank/${player.user._id}`)).userRank, rank);
  }
});
