import { assert, launch, test } from "../../../tests/support/game.mjs";
import { linkScenarios, lostInFreeGames, spin } from "../../../kit/presenter_slot/scenarios.mjs";
import { awayByHost } from "../../../kit/line_slot/player.mjs";

linkScenarios("SL_JOZA");

test("focus that comes back ends the minute away, and the next loss counts its minute from itself", async (t) => {
  const game = await launch(t, "SL_JOZA");
  const away = awayByHost(game);
  const closed = async () => [
    game.log.filter(({ text }) => text === "[SOCKET] Background timeout — closing connection").length,
    await game.visible("DisconnectPopup"),
  ];
  await away(true);
  await game.step(40);
  await away(false);
  await game.step(1);
  await away(true);
  await game.step(59);
  assert.deepEqual(await closed(), [0, false], "100 s after the first loss, 59 s after the second");
  await game.step(2.5);
  assert.deepEqual(await closed(), [1, true]);
});

test("a link lost in the free games keeps the balance readout as they held it behind the disconnection popup", (t) =>
  lostInFreeGames(t, "SL_JOZA", { start: "SpinControls/Start" }));

test("a link lost in the gift pick keeps the balance readout as the pick held it behind the disconnection popup", async (t) => {
  const game = await launch(t, "SL_JOZA", { before: (server) => (server.balance = 1000) });
  await spin(game, "gift pick");
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  const before = await game.shownBalance();
  await game.tap("GiftPick/Table/Start");
  await game.untilTappable("Gift0");
  await game.tap("Gift0");
  await game.untilVisible("Prize0");
  assert.ok(game.server.balance > before, "the pick won nothing");
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 10 });
  for (let second = 0; second < 3; ++second, await game.step(1)) assert.equal(await game.shownBalance(), before);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("details: the link logs pushed balances and jackpots as they come, and what cannot be read or was refused as errors", async (t) => {
  const game = await launch(t, "SL_JOZA", { before: (server) => (server.balance = 100) });
  const lines = (from) =>
    game.log
      .slice(from)
      .filter(({ text }) => text.startsWith("[SocketIO] ") && !text.startsWith("[SocketIO] Spin request"))
      .map(({ level, text }) => [level, text.startsWith("[SocketIO] Result received: ") ? "result" : text]);
  for (const [provoke, told] of [
    [
      () => game.server.push("balance:sync", JSON.stringify({ balance: 55.5 })),
      [["info", '[SocketIO] Balance Sync received: {"balance":55.5}']],
    ],
    [
      () => game.server.push("balance:sync", "{oops"),
      [
        ["info", "[SocketIO] Balance Sync received: {oops"],
        ["error", "[SocketIO] Balance Sync parse failed: Invalid JSON at character 2."],
      ],
    ],
    [
      () => game.server.push("jackpot:sync", "{oops"),
      [
        ["info", "[SocketIO] Jackpot Sync received: {oops"],
        ["error", "[SocketIO] Jackpot Sync parse failed: Invalid JSON at character 2."],
      ],
    ],
    [
      async () => {
        game.server.fault("SPIN", { edit: (answer) => (answer.success = false), times: 1 });
        game.server.force("loss");
        await game.tap("Spin");
        await game.step(3);
      },
      [
        ["info", "result"],
        ["error", "[SocketIO] Spin failed"],
      ],
    ],
    [() => game.server.socketError("Gateway down"), [["error", "[SocketIO] Error: Gateway down"]]],
  ]) {
    const from = game.log.length;
    await provoke();
    await game.step(0.3);
    assert.deepEqual(lines(from), told);
  }
  game.takeFaults();
});

test("details: a pick's answer is logged as it comes, and one that reports no success as failed", async (t) => {
  const game = await launch(t, "SL_JOZA", { before: (server) => (server.balance = 1000) });
  const lines = (from) =>
    game.log
      .slice(from)
      .filter(({ text }) => /^\[SocketIO\] Bonus result/.test(text))
      .map(({ level, text }) => [level, text.replace(/: \{.*$/, ": {…}")]);
  await spin(game, "gift pick");
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  await game.tap("GiftPick/Table/Start");
  await game.untilTappable("Gift4");
  let from = game.log.length;
  await game.tap("Gift4");
  await game.untilVisible("Prize4");
  assert.deepEqual(lines(from), [["info", "[SocketIO] Bonus result received: {…}"]]);
  await game.untilTappable("Gift2", { within: 5 });
  from = game.log.length;
  game.server.fault("BONUS", { edit: (answer) => (answer.success = false), times: 1 });
  await game.tap("Gift2");
  await game.step(1);
  assert.deepEqual(lines(from), [
    ["info", "[SocketIO] Bonus result received: {…}"],
    ["error", "[SocketIO] Bonus result failed or null"],
  ]);
  game.takeFaults();
});
