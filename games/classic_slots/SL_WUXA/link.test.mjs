import { checkUnloggedLosses, spinRequestLines } from "../../../kit/classic_slot/player.mjs";
import { awayByHost } from "../../../kit/line_slot/player.mjs";
import { popupAgainOnReturn } from "../../../kit/session/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const near = (actual, expected, slack = 0.06) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const isLinked = ({ server }) => server.world.host.sessions.size > 0;

test("a hand-off is checked: its namespace trimmed, an address without a scheme refused and nothing opened", async (t) => {
  const game = await launch(t, "SL_WUXA");
  const { server } = game;
  const handOff = async (fields) => {
    const cookie = await server.launchToken("SL_WUXA");
    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify({ cookie, ...fields }));
    await game.step(0.5);
    return cookie;
  };
  const earlier = server.received("connect /playground").length;
  const token = await handOff({ socketURL: server.url, nameSpace: "/playground/" });
  assert.equal(server.received("connect /playground").length, earlier + 1);
  assert.ok(!game.log.some(({ text }) => text.includes(token)), "the token was logged");
  assert.equal(server.world.host.sessions.size, 1, "the old link is torn down");
  assert.equal(await game.visible("DisconnectPopup"), false);

  const opened = server.record.length;
  await handOff({ socketURL: server.url.replace(/^\w+:\/\//, ""), nameSpace: "playground" });
  assert.ok(game.log.some(({ text }) => text === "[SocketIO] Missing or invalid platform authentication."));
  assert.equal(server.record.slice(opened).filter(({ kind }) => kind === "connect").length, 0);
});

test("without an init in 20 s the game says so", async (t) => {
  const game = await launch(t, "SL_WUXA");
  await game.leave();
  game.server.fault("game:init", { silence: true, times: 1 });
  await game.enter({ ready: false });
  const message = "Initialization timed out. Please check your connection.";
  near(await game.timeUntil(() => game.visible(`ErrorPopup/text=${message}`), { every: 0.1 }), 19.4, 0.4);
  assert.equal(await game.text("ErrorPopup/Title"), "Connection Error");
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("a lost link asks for a restart, and leaving closes the link and waits half a second", async (t) => {
  const game = await launch(t, "SL_WUXA");
  game.server.drop();
  await game.step(0.5);
  assert.equal(await game.text("DisconnectPopup/Message"), "Please restart the game.");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();

  await game.enter();
  await game.back();
  await game.step(0.5);
  const pressed = game.time;
  await game.tap("QuitPopup/Yes");
  await game.timeUntil(() => !isLinked(game), { every: 0 });
  await game.untilLeft();
  assert.ok(game.time - pressed >= 0.5, "the lobby came before the wait");
});

test("a second init on the same link applies itself without entering the game again; a new hand-off enters once", async (t) => {
  const game = await launch(t, "SL_WUXA", { before: (server) => (server.balance = 100) });
  const { server } = game;
  const entries = () => game.entered.filter(({ game: code }) => code === "SL_WUXA").length;
  assert.equal(entries(), 1);
  server.balance = 42;
  server.push("game:init", server.session.game.rules.init(server.session));
  await game.frames(3);
  assert.equal(await game.text("Balance"), "BALANCE : 42");
  assert.equal(entries(), 1, "the second init raised the entry again");

  const cookie = await server.launchToken("SL_WUXA");
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify({ cookie, socketURL: server.url }));
  await game.step(0.5);
  assert.equal(entries(), 2);
});

test("the link tells of its spins in the game's words, and of a lost link nothing", async (t) => {
  const game = await launch(t, "SL_WUXA");
  assert.deepEqual(await spinRequestLines(game), ["[SocketIO] Spin request: betIndex=0, isFreeSpin=False"]);
  await checkUnloggedLosses(game, { away: awayByHost(game) });
});

test("the window's focus and pause reach the game: away a minute, the link closes while away; back at 59 s, it stays", async (t) => {
  const game = await launch(t, "SL_WUXA");
  const heard = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  await game.focus(false);
  await game.step(59);
  assert.equal(await heard(), false);
  await game.focus(true);
  await game.step(2);
  assert.ok(isLinked(game));
  assert.equal(await heard(), true);

  // Focus back while the window stays minimized is still away.
  await game.minimize(true);
  await game.focus(false);
  await game.focus(true);
  near(await game.timeUntil(() => !isLinked(game), { within: 70, every: 0.25 }), 60, 0.3);
  await game.untilVisible("DisconnectPopup");
  // Each report is told, repeated ones too: the minimizing, the focus lost and the focus back under it.
  assert.deepEqual(
    game.log
      .filter(({ text }) => text.startsWith("[UI] Focus changed"))
      .map(({ text }) => text.slice("[UI] Focus changed: ".length)),
    ["0, focused: false", "1, focused: true", "0, focused: false", "0, focused: false", "0, focused: false"],
  );
});

test("the same hand-off again keeps the link, and after a minute away links anew", async (t) => {
  const game = await launch(t, "SL_WUXA");
  const { server } = game;
  const cookie = await server.launchToken("SL_WUXA");
  const handOff = async () => {
    await game.member(
      "SocketIOManager",
      "ReceiveAuthToken",
      JSON.stringify({ cookie, socketURL: server.url, nameSpace: "playground" }),
    );
    await game.step(1);
  };
  await handOff();
  const linked = server.received("connect /playground").length;
  await handOff();
  assert.equal(server.received("connect /playground").length, linked);
  await game.focus(false);
  await game.untilVisible("DisconnectPopup", { within: 70 });
  await game.focus(true);
  await handOff();
  assert.equal(server.received("connect /playground").length, linked + 1);
  assert.ok(isLinked(game));
});

test("focus back after the link was closed away opens the disconnection popup again", async (t) => {
  const game = await launch(t, "SL_WUXA");
  await popupAgainOnReturn(game);
});

test("second look: an empty token or an address that does not parse opens nothing, shows no popup and says why", async (t) => {
  const game = await launch(t, "SL_WUXA");
  const { server } = game;
  for (const [what, fields] of [
    ["an empty token", { cookie: "", socketURL: server.url }],
    ["a malformed address", { cookie: await server.launchToken("SL_WUXA"), socketURL: "http://[::1" }],
  ]) {
    const [opened, logged] = [server.record.length, game.log.length];
    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify({ nameSpace: "playground", ...fields }));
    await game.step(0.5);
    const lines = game.log.slice(logged).map(({ text }) => text);
    assert.ok(lines.includes("[SocketIO] Missing or invalid platform authentication."), `${what}: ${lines}`);
    assert.equal(server.record.slice(opened).filter(({ kind }) => kind === "connect").length, 0, what);
    for (const popup of ["DisconnectPopup", "ErrorPopup"]) assert.equal(await game.visible(popup), false, what);
  }
  game.takeFaults();
});
