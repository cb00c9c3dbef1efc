// The dice room's link: the hand-off, the namespace, a failed start, the join, HOME and its retries, the pings and a
// sign-in elsewhere, all against the stand-in's rooms.
import { assert, test } from "../../../tests/support/scenario.mjs";
import { roads } from "../../../tests/support/roads.mjs";

const CODE = "ML_JEVO";
const NAMESPACE = "/playground-multiplayer";
const near = (value, wanted, within = 0.1) => assert.ok(Math.abs(value - wanted) < within, `${value}, not ${wanted}`);
const isInGame = async (game) => (await game.scenes()).includes(CODE);
const requestTexts = ({ server }, type) =>
  server
    .received("request")
    .map(({ payload }) => payload)
    .filter((text) => JSON.parse(text).type === type);

/** The game handed its session straight by the launcher, without waiting for the home screen. */
async function opened(t, before = () => {}) {
  const server = await t.startServer({ seed: 1 });
  server.balance = 1000;
  await before(server);
  const game = await roads.direct.start(t, { server });
  Object.assign(game, { code: CODE, isInGame: () => isInGame(game) });
  game.launchedAt = game.time;
  await roads.direct.launch(game, { ready: false });
  return game;
}

async function atHome(t, before) {
  const game = await opened(t, before);
  await game.untilTappable("Room_casual");
  return game;
}

/** In the casual room, whose round moves only when the test steps it and where nobody else bets. */
async function inRoom(t, before) {
  const game = await atHome(t, before);
  await game.tap("Room_casual");
  await game.untilHidden("LoadingScreen/Message");
  const room = game.server.session.shared.room("casual");
  room.pause();
  room.botsPlay = false;
  await game.frames(2);
  return { game, room };
}

/** By the side menu's lobby button, which sends HOME. */
async function leaveRoom(game) {
  for (const button of ["MenuOpen", "ExitGame/Button"]) {
    await game.untilTappable(button);
    await game.tap(button);
  }
}

async function untilLeft(game, within = 5) {
  await game.until(async () => !(await isInGame(game)), { within, every: 0.05 });
}

async function errorPopup(game) {
  await game.untilVisible("ErrorPopup/Message");
  return [await game.text("ErrorPopup/Title"), await game.text("ErrorPopup/Message"), await game.text("ErrorPopup/Ok")];
}

test("the room opens its own namespace, marks the busiest level hot, and joins it on the server's clock", async (t) => {
  const game = await atHome(t);
  const { server } = game;
  assert.deepEqual(Object.keys(server.received(`connect ${NAMESPACE}`)[0].auth), ["token"]);

  // A second hand-off, asking for another namespace, replaces the first link and still opens the room's own.
  const handOff = { cookie: await server.launchToken(CODE), socketURL: server.url, nameSpace: "playground" };
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.step(0.5);
  assert.equal(server.received(`connect ${NAMESPACE}`).length, 2);
  assert.equal(server.received("connect /playground").length, 0);
  assert.equal(server.world.host.sessions.size, 1);
  assert.ok(!game.log.some(({ text }) => text.includes(handOff.cookie)), "the token was logged");

  // Only the busiest level is hot: 0, 5, 2 and 0 players.
  const hall = server.session.shared;
  for (const [level, count] of Object.entries({ casual: 0, novice: 5, expert: 2, high_roller: 0 })) {
    hall.room(level).bots.splice(count);
  }
  server.push("game:init", server.session.game.rules.init(server.session));
  await game.step(0.3);
  for (const level of ["casual", "novice", "expert", "high_roller"]) {
    assert.equal(await game.visible(`Room_${level}/Hot`), level === "novice", level);
  }

  // The join waits behind the loading screen; bets open with the seconds that the server's stamps give.
  hall.room("novice").pace = { betting: 12_400 };
  server.fault("JOIN_LEVEL", { delay: 500, times: 1 });
  await game.tap("Room_novice");
  await game.step(0.2);
  assert.equal(await game.text("LoadingScreen/Message"), "Joining Room...");
  assert.deepEqual(requestTexts(game, "JOIN_LEVEL"), ['{"type":"JOIN_LEVEL","payload":{"level":"novice"}}']);
  await game.untilHidden("LoadingScreen/Message");
  assert.equal(await game.text("PlaceBets/Seconds"), "12");
  await game.tap("Area_small");
  await game.step(0.2);
  assert.deepEqual(requestTexts(game, "PLACE_BET"), [
    '{"type":"PLACE_BET","payload":{"amountIndex":0,"betType":"main_bets","betOption":"small"}}',
  ]);
});

const silentInit = (server) => server.fault("game:init", { silence: true });
for (const [name, arrange, handOff, message = "Failed to initialize game session."] of [
  ["an init without game data", (server) => server.fault("game:init", { body: { id: "initData" } })],
  ["an unreadable init", (server) => server.fault("game:init", { malformed: true })],
  ["an unreadable hand-off", silentInit, "{cookie:", "Authentication data format error"],
  [
    "a hand-off without a token",
    silentInit,
    '{"cookie":"","socketURL":"","nameSpace":""}',
    "Invalid authentication data",
  ],
]) {
  test(`${name} says so, and its OK leads out of the game`, async (t) => {
    const game = await opened(t, arrange);
    if (handOff) await game.member("SocketIOManager", "ReceiveAuthToken", handOff);
    assert.deepEqual(await errorPopup(game), ["Error", message, "OK"]);
    await game.tap("ErrorPopup/Ok");
    await untilLeft(game);
    game.takeFaults();
  });
}

for (const [name, arrange, seconds, message] of [
  [
    "a link that never connects",
    (server) => server.fault(`connect ${NAMESPACE}`, { refuse: "Closed" }),
    15,
    "Connection failed. Please check your network.",
  ],
  [
    "a link without an init",
    (server) => server.fault("game:init", { silence: true }),
    10,
    "Failed to receive game data. Please refresh.",
  ],
]) {
  test(`${name} ends in its watchdog's popup, whose Exit leads out`, async (t) => {
    const game = await opened(t, arrange);
    await game.step(seconds - 1.5 - (game.time - game.launchedAt));
    assert.ok(!(await game.visible("ErrorPopup/Message")), "the watchdog fired early");
    await game.step(1.7);
    assert.deepEqual(await errorPopup(game), ["Error", message, "Exit"]);
    await game.tap("ErrorPopup/Ok");
    await untilLeft(game);
    game.takeFaults();
  });
}

for (const [name, lose] of [
  ["dropped", (server) => server.drop()],
  ["ended by an expired session", (server) => server.socketError("Session expired")],
]) {
  test(`a link ${name} shows the disconnect popup, and a minute later the end of the game`, async (t) => {
    const { game } = await inRoom(t);
    lose(game.server);
    await game.untilVisible("DisconnectPopup");
    await game.step(59);
    assert.ok(!(await game.visible("ErrorPopup/Message")));
    await game.step(1.2);
    assert.deepEqual(await errorPopup(game), ["Error", "You have been disconnected. Please refresh.", "Exit"]);
    await game.tap("ErrorPopup/Ok");
    await untilLeft(game);
    game.takeFaults();
  });
}

for (const [name, fault, message] of [
  ["refused", { refuse: "Room is full" }, "Failed to join room: Room is full"],
  ["accepted without a room", { body: { success: true } }, "Failed to join room: Unknown error"],
  ["unreadable", { malformed: true }, "Failed to join room. Please refresh."],
]) {
  test(`a join answer ${name} says so over the home screen, and its Exit leads out`, async (t) => {
    const game = await atHome(t, (server) => server.fault("JOIN_LEVEL", fault));
    await game.tap("Room_expert");
    assert.deepEqual(await errorPopup(game), ["Error", message, "Exit"]);
    assert.ok(!(await game.visible("LoadingScreen/Message")), "the loading screen stayed");
    await game.tap("ErrorPopup/Ok");
    await untilLeft(game);
    game.takeFaults();
  });
}

test("the back key leads out while a join is unanswered", async (t) => {
  const game = await atHome(t, (server) => server.fault("JOIN_LEVEL", { silence: true }));
  await game.tap("Room_casual");
  await game.step(0.5);
  assert.equal(await game.text("LoadingScreen/Message"), "Joining Room...");
  await game.back();
  await game.untilTappable("QuitPopup/Yes");
  await game.tap("QuitPopup/Yes");
  await untilLeft(game);
});

test("an answer without a balance leaves the balance shown", async (t) => {
  const { game } = await inRoom(t);
  const { server } = game;
  const shown = () => game.text("TopBar/Balance");
  assert.equal(await shown(), "1000");
  server.fault("PLACE_BET", { times: 1, edit: ({ payload }) => delete payload.balance });
  await game.tap("Area_big");
  await game.step(0.5);
  assert.equal(server.balance, 999);
  assert.equal(await shown(), "1000");

  server.fault("HOME", { times: 1, edit: ({ payload }) => delete payload.balance });
  await leaveRoom(game);
  await game.untilHidden("LoadingScreen/Message");
  assert.equal(await game.text("HomeScreen/Player/Balance"), "1000");
});

/** Picks another level in the limit panel and confirms it. */
async function switchTo(game, level) {
  for (const button of ["Limits", `BetLimitPanel/Level_${level}`, "BetLimitPanel/Confirm"]) {
    await game.untilTappable(button);
    await game.tap(button);
  }
}

test("another level confirmed in the limit panel sends HOME, then JOIN_LEVEL on its answer", async (t) => {
  const { game } = await inRoom(t);
  const { server } = game;
  server.fault("HOME", { delay: 500, times: 1 });
  await switchTo(game, "novice");
  await game.step(0.3);
  assert.deepEqual(server.requests.map(({ type }) => type).slice(-1), ["HOME"]);
  await game.until(() => server.requests.at(-1).type === "JOIN_LEVEL", { within: 2 });
  assert.deepEqual(server.requests.at(-1).payload, { level: "novice" });
  await game.untilHidden("LoadingScreen/Message");
  assert.equal(server.session.shared.playerOf(server.session).room.level, "novice");
});

test("an unanswered HOME is tried three times, 0.75 s apart, and then the room cannot be switched", async (t) => {
  const { game } = await inRoom(t);
  const { server } = game;
  server.fault("HOME", { silence: true });
  await switchTo(game, "expert");
  const homes = () => server.received("request").filter(({ payload }) => JSON.parse(payload).type === "HOME");
  await game.until(() => homes().length === 3, { within: 3 });
  const [first, second, third] = homes().map(({ at }) => at / 1000);
  near(second - first, 0.75, 0.05);
  near(third - second, 0.75, 0.05);
  assert.deepEqual(await errorPopup(game), ["Error", "Failed to switch room. Please refresh the game.", "Exit"]);
  await game.step(3);
  assert.equal(homes().length, 3);
  assert.ok(!server.requests.some(({ payload }) => payload.level === "expert"), "the switch went on");
  await game.tap("ErrorPopup/Ok");
  await untilLeft(game);
});

test("pings every 2 s: the 2nd miss shows the reconnect popup, a pong closes it, the 15th loses the link", async (t) => {
  const { game } = await inRoom(t);
  const { server } = game;
  const pings = () => server.received("ping").filter(({ namespace }) => namespace === NAMESPACE);
  await game.step(4.1);
  const [earlier, later] = pings().slice(-2);
  near((later.at - earlier.at) / 1000, 2, 0.05);

  const lift = server.fault("game:ping", { silence: true });
  const before = pings().length;
  await game.until(() => pings().length > before, { within: 3, every: 0.05 });
  near(await game.timeUntil(() => game.visible("ReconnectPopup"), { within: 6 }), 4, 0.2);
  lift();
  await game.untilHidden("ReconnectPopup", { within: 2.5 });

  server.fault("game:ping", { silence: true });
  const start = pings().length;
  await game.until(() => pings().length > start, { within: 3, every: 0.05 });
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 35 }), 30, 0.2);
  assert.ok(!(await game.visible("ReconnectPopup")));
  const sent = pings().length;
  await game.step(4);
  assert.equal(pings().length, sent, "pings went on after the link was lost");
  game.takeFaults();
});

test("a sign-in elsewhere ends the room: its OK closes the link and leaves half a second later", async (t) => {
  const { game } = await inRoom(t);
  const { server } = game;
  server.anotherDevice();
  assert.deepEqual(await errorPopup(game), [
    "Another Login Detected",
    "Another device has logged in with your account.",
    "OK",
  ]);
  await game.tap("ErrorPopup/Ok");
  await game.frames(2);
  assert.equal(server.received(`disconnect ${NAMESPACE}`).length, 1, "the link was not closed");
  // The game hands back after half a second, and the lobby's overlay then takes its scene away.
  near(await game.timeUntil(() => game.visible("LoadingCanvas"), { within: 3 }), 0.5);
  await untilLeft(game);
});

test("after a sign-in elsewhere a lost link is not told of", async (t) => {
  const { game } = await inRoom(t);
  game.server.anotherDevice();
  await game.untilVisible("ErrorPopup/Message");
  game.server.drop();
  await game.step(61);
  assert.ok(!(await game.visible("DisconnectPopup")), "the disconnect popup came");
  assert.equal(await game.text("ErrorPopup/Title"), "Another Login Detected");
});

test("a minute in the background closes the link, and focus regained before it keeps the room", async (t) => {
  const { game } = await inRoom(t);
  const { server } = game;
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(50);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(20);
  assert.ok(!(await game.visible("DisconnectPopup")), "the link was closed though focus came back");
  assert.equal(server.received(`disconnect ${NAMESPACE}`).length, 0);

  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(59);
  assert.ok(!(await game.visible("DisconnectPopup")), "the link was closed early");
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 3 }), 1);
  assert.equal(server.received(`disconnect ${NAMESPACE}`).length, 1);
  game.takeFaults();
});

test("a player leaving another room changes no count here", async (t) => {
  const { game, room } = await inRoom(t);
  const shown = () => game.text("TopBar/PlayerCount");
  for (const [left, count] of [
    [{ roomId: "N00000", playerCount: 40 }, String(room.playerCount)],
    [{ roomId: room.roomId, playerCount: 41 }, "41"],
    [{ playerCount: 42 }, "42"],
  ]) {
    game.server.push("room:left", left);
    await game.frames(2);
    assert.equal(await shown(), count, JSON.stringify(left));
  }
});
