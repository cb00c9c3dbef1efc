import { checkUnloggedLosses, spinRequestLines } from "../../../kit/slot_client/player.mjs";
import { incidentPopups, pingsCountedToTheFifth } from "../../../kit/slot_client/scenarios.mjs";
import { popupAgainOnReturn } from "../../../kit/session/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const near = (actual, expected, slack = 0.06) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const isLinked = ({ server }) => server.world.host.sessions.size > 0;
const connects = ({ server }) => server.received("connect /playground");

test("from its tile to the reels, with their jackpots", async (t) => {
  const game = await launch(t, "SL_QADO", { road: "lobby", before: (server) => (server.balance = 100) });
  game.server.push("jackpot:sync", { values: { miniJackpot: "12.50", minorJackpot: "$7" } });
  await game.frames(2);
  assert.deepEqual(Object.keys(connects(game)[0].auth), ["token"]);
  assert.ok(!game.log.some(({ text }) => text.includes(connects(game)[0].auth.token)), "the token was logged");
  assert.equal(await game.text("Balance"), "BALANCE : 100");
  assert.deepEqual(await game.texts("Jackpots/Value"), ["$0.00", "$0.00", "$7", "$12.50"]);
  assert.match(await game.text("Ping"), /^\d+ ms$/);

  await game.tap("Jackpots/grand");
  await game.untilVisible("JackpotView");
});

test("a jackpot is asked for at most once a second", async (t) => {
  const game = await launch(t, "SL_QADO");
  for (const wait of [0.5, 0.6, 0]) {
    await game.tap("Jackpots/grand");
    await game.step(wait);
  }
  assert.deepEqual(game.server.requests, Array(2).fill({ type: "JACKPOT_OPEN", payload: { tier: "grand" } }));
});

test("the back key toggles the confirmation, whose Yes closes the link and then leaves", async (t) => {
  const game = await launch(t, "SL_QADO", { road: "lobby" });
  for (const isOpen of [true, false, true]) {
    await game.back();
    await game.step(0.6);
    assert.equal(await game.visible("QuitPopup"), isOpen);
  }
  await game.tap("QuitPopup/Yes");
  near(await game.timeUntil(() => !isLinked(game)), 0.3);
  near(await game.timeUntil(() => game.send("launching")), 0.5);
  await game.untilLeft();
});

test("unanswered pings are counted, forgiven by one pong, and end the game at the fifth", async (t) => {
  const game = await launch(t, "SL_QADO");
  await pingsCountedToTheFifth(game, "Please restart the game.");
  assert.equal(await game.text("Ping"), "-- ms");
  assert.equal(await game.visible("ReconnectPopup"), false);
  await game.step(10);
  assert.equal(connects(game).length, 1);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("without focus the game is silent, and after 60 s its link is closed", async (t) => {
  const game = await launch(t, "SL_QADO");
  await game.tap("Spin");
  await game.focus(false);
  const earlier = game.sounds.length;
  await game.step(59);
  assert.deepEqual([...new Set(game.sounds.slice(earlier).map(({ volume }) => volume))], [0]);
  await game.focus(true);
  await game.step(3);
  assert.ok(isLinked(game));

  await game.focus(false);
  near(await game.timeUntil(() => !isLinked(game), { within: 70, every: 0.25 }), 60.5, 0.8);
  await game.untilVisible("DisconnectPopup");
});

test("focus back after the link was closed away opens the disconnection popup again", async (t) => {
  const game = await launch(t, "SL_QADO");
  await popupAgainOnReturn(game);
});

test("whatever else ends a session has its popup, whose button leaves", async (t) => {
  const game = await launch(t, "SL_QADO");
  await incidentPopups(game, "Please restart the game.");
});

test("a start that goes wrong is reported by the watchdog", async (t) => {
  const game = await launch(t, "SL_QADO");
  const cases = [
    ["game:init", { malformed: true }, "Game failed to initialize.", 0],
    ["connect /playground", { refuse: "Closed" }, "Game failed to initialize.", 0],
    ["game:init", { silence: true }, "Initialization timed out. Please check your connection.", 19.4],
  ];
  await game.leave();
  for (const [target, fault, message, seconds] of cases) {
    game.server.fault(target, { ...fault, times: 1 });
    await game.enter({ ready: false });
    near(await game.timeUntil(() => game.visible(`ErrorPopup/text=${message}`), { every: 0.1 }), seconds, 0.2);
    await game.step(0.4);
    await game.tap("ErrorPopup/Ok");
    await game.untilLeft();
  }
});

test("the link tells of its spins in the game's words, and of a lost link nothing", async (t) => {
  const game = await launch(t, "SL_QADO");
  assert.deepEqual(await spinRequestLines(game), ["[SocketIO] Spin request: betIndex=0"]);
  await checkUnloggedLosses(game);
});

test("sizes and a device are taken without a line of their own", async (t) => {
  const game = await launch(t, "SL_QADO");
  await game.member("OrientationChange", "DeviceCheck", "desktop");
  await game.resize(1080, 1920);
  await game.step(1);
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[OrientationChange]")).map(({ text }) => text),
    [],
  );
});
