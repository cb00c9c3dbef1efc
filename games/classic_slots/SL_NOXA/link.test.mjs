import { checkInitDuringSpin, spinRequestLines } from "../../../kit/classic_slot/player.mjs";
import { checkLinkLog, checkNoticesLog } from "../../../kit/line_slot/player.mjs";
import { noticeBackAfterExitQuestion } from "../../../kit/popups/scenarios.mjs";
import { incidentPopups, pingsCountedToTheFifth, quitByTheBackKey } from "../../../kit/slot_client/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const near = (actual, expected, slack = 0.06) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const connects = ({ server }) => server.received("connect /playground");
const pings = ({ server }) => server.received("ping").filter(({ namespace }) => namespace === "/playground");
const isLinked = ({ server }) => server.world.host.sessions.size > 0;
const disconnected = "Game disconnected due to network error. Please relaunch the game.";

test("it joins with its token alone, pings at once and every 2 s, and shows the pools and the balance", async (t) => {
  const game = await launch(t, "SL_NOXA", { road: "lobby", before: (server) => (server.balance = 100) });
  assert.deepEqual(Object.keys(connects(game)[0].auth), ["token"]);
  assert.ok(!game.log.some(({ text }) => text.includes(connects(game)[0].auth.token)), "the token was logged");
  assert.equal(await game.text("Balance"), "BALANCE : 100");
  game.server.push("jackpot:sync", {
    gameId: "SL_NOXA",
    values: { miniJackpot: "12.50", minorJackpot: "$7", grandJackpot: "" },
  });
  await game.frames(2);
  assert.deepEqual(await game.texts("Jackpots/Value"), ["$0.00", "$0.00", "$7", "$12.50"]);
  assert.match(await game.text("Ping"), /^\d+ ms$/);

  const earlier = pings(game).length;
  await game.step(4.1);
  assert.equal(pings(game).length - earlier, 2);
});

test("a second hand-off makes the link anew, and the closed one is not heard", async (t) => {
  const game = await launch(t, "SL_NOXA");
  const { server } = game;
  for (const nameSpace of ["", "playground"]) {
    const handOff = { cookie: await server.launchToken("SL_NOXA"), socketURL: server.url, nameSpace };
    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
    await game.step(0.5);
  }
  assert.equal(connects(game).length, 3);
  assert.equal(server.world.host.sessions.size, 1);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.play("line win");
  await game.checkBalance();
});

test("unanswered pings show from the second, are forgiven by a pong, and end the game at the fifth", async (t) => {
  const game = await launch(t, "SL_NOXA");
  await pingsCountedToTheFifth(game, disconnected);
  assert.equal(await game.text("Ping"), "-- ms");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a lost link, an expired session, another device and a server's error each have their popup", async (t) => {
  const game = await launch(t, "SL_NOXA");
  await incidentPopups(game, disconnected);
});

test("a start that goes wrong is reported, and the back key still leaves at once", async (t) => {
  const game = await launch(t, "SL_NOXA");
  await game.leave();
  for (const [fault, message, seconds] of [
    [{ malformed: true }, "Game failed to initialize.", 0],
    // A message of another id on the init's event is no init.
    [{ body: '{"id":"Other"}' }, "Game failed to initialize.", 0],
    [{ body: "{}" }, "Game failed to initialize.", 0],
    [{ silence: true }, "Initialization timed out. Please check your connection.", 19.4],
  ]) {
    const parseFailures = () => game.log.filter(({ text }) => text.startsWith("[SocketIO] Init parse failed: ")).length;
    const failuresBefore = parseFailures();
    game.server.fault("game:init", { ...fault, times: 1 });
    await game.enter({ ready: false });
    near(await game.timeUntil(() => game.visible(`ErrorPopup/text=${message}`), { every: 0.1 }), seconds, 0.2);
    // An init that does not read, or is none, is told once.
    assert.equal(parseFailures() - failuresBefore, fault.silence ? 0 : 1);
    assert.equal(game.entered.length, 1, "only the first launch entered the game");
    assert.equal(await game.text("ErrorPopup/Title"), "Connection Error");
    await game.step(0.4);
    await game.tap("ErrorPopup/Ok");
    await game.untilLeft();
    game.takeFaults();
  }

  await game.enter();
  await quitByTheBackKey(game);
  await game.untilLeft();
});

test("a link that fails before the init is told at once as a start that failed, not after the wait", async (t) => {
  const game = await launch(t, "SL_NOXA");
  await game.leave();
  game.server.fault("game:init", { silence: true, times: 1 });
  await game.enter({ ready: false });
  await game.step(0.5);
  game.server.socketError("Out of order");
  near(await game.timeUntil(() => game.visible("ErrorPopup/text=Game failed to initialize."), { every: 0.1 }), 0, 0.2);
  assert.equal(await game.text("ErrorPopup/Title"), "Connection Error");
  game.takeFaults();
});

test("out of focus it is silent, and after 60 s away its link is closed at once on return", async (t) => {
  const game = await launch(t, "SL_NOXA");
  await game.focus(false);
  await game.step(59);
  await game.focus(true);
  await game.step(3);
  assert.ok(isLinked(game));

  await game.minimize(true);
  await game.step(61);
  await game.minimize(false);
  await game.step(0.5);
  assert.equal(await game.text("DisconnectPopup/Message"), disconnected);
  assert.equal(isLinked(game), false);
});

test("a second init applies itself again, from the first bet", async (t) => {
  const game = await launch(t, "SL_NOXA", { before: (server) => (server.balance = 100) });
  await game.tap("BetPlus");
  assert.equal(await game.text("Bet/Value"), "0.5");
  const { server } = game;
  server.balance = 42;
  server.push("game:init", server.session.game.rules.init(server.session));
  await game.frames(3);
  assert.deepEqual([await game.text("Bet/Value"), await game.text("Balance")], ["0.25", "BALANCE : 42"]);
  await game.play("line win");
  await game.checkBalance();
});

test("the link tells of its spins, its notices and its close in the game's words", async (t) => {
  const game = await launch(t, "SL_NOXA");
  assert.deepEqual(await spinRequestLines(game), ["[SocketIO] Spin request: betIndex=0"]);
  await checkNoticesLog(game, ['[SocketIO] Balance Sync received: {"balance":1234.5}']);
  await checkLinkLog(game, {
    told: [
      "[SocketIO] Connected",
      "[SocketIO] Init received: {init}",
      "[SOCKET] Background timeout - closing connection",
    ],
    untold: ["Auth received", "ReceiveAuthToken called", "New or updated auth token"],
  });
});

test("the exit question over a lost link gives way to its notice again on No", async (t) => {
  await noticeBackAfterExitQuestion(await launch(t, "SL_NOXA"));
});

test("an init during a spin keeps the round's stake and controls, and is taken once the round has ended", async (t) => {
  await checkInitDuringSpin(await launch(t, "SL_NOXA", { before: (server) => (server.balance = 100) }), {
    outcome: "loss",
  });
});

test("an init of another id during play is refused as one that does not read, over the server's balance", async (t) => {
  const game = await launch(t, "SL_NOXA");
  const from = game.log.length;
  game.server.push("game:init", JSON.stringify({ id: "Other" }));
  await game.frames(3);
  const told = game.log.slice(from).filter(({ text }) => text.startsWith("[SocketIO] Init parse failed: "));
  assert.equal(told.length, 1);
  assert.equal(await game.text("ErrorPopup/Message"), "Failed to parse game initialization data.");
  await game.checkBalance();
});

test("details: a game left with its spin unanswered closes its link; the late answer and the pings that were due are not heard", async (t) => {
  const game = await launch(t, "SL_NOXA", { before: (server) => (server.balance = 100) });
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await game.tap("Spin");
  await game.step(0.5);
  await game.leave();
  await game.untilLeft();
  const left = game.server.received("disconnect /playground").length;
  assert.ok(left >= 1, "the server sees the link closed");
  const pinged = pings(game).length;
  await game.step(6);
  assert.equal(pings(game).length, pinged, "no ping after leaving");
  assert.equal(game.server.received("connect /playground").length, 1, "no link made anew");
});
