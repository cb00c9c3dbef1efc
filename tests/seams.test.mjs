// Where the lobby, its panels, the launcher and the mini games hand over to each other.
import { enterLobby, bundleRoute } from "./games/SL_ABC/fixture.mjs";
import { launch } from "./support/game.mjs";
import { tapTile } from "./support/lobby.mjs";
import { chooseMiniGame, openMiniGame, tapWhenReady, untilBackInLobby } from "./support/miniGames.mjs";
import { signIn, submitLogin, tapThrough, untilInLobby } from "./support/player.mjs";
import { assert, test } from "./support/scenario.mjs";

const musicLines = (client) =>
  client.log.flatMap(({ text }) => /(suspended|resumed) background music/.exec(text)?.[1] ?? []);

test("a theme chosen in the settings outlasts a logout from either panel", async (t) => {
  const client = await signIn(t);
  await tapThrough(client, "ProfileButton", "ProfileView/Settings", "Samples/Glassy");
  for (const panel of ["SettingView", "ProfileView"]) {
    await tapThrough(client, `${panel}/Logout`, "ConfirmationCanvas/Cancel", `${panel}/Logout`);
    await client.tap("ConfirmationCanvas/Confirm");
    await client.untilTappable("LoginButton", { every: 0.25 });
    await client.untilHidden("LoadingCanvas", { every: 0.25 });
    assert.equal((await client.node("LoginView/Backdrop")).sprite, "look/backdrop/Glassy");
    assert.equal(await client.visible(panel), false);

    await submitLogin(client);
    await untilInLobby(client);
    await tapThrough(client, "ProfileButton");
  }
  assert.equal(client.server.received("POST /auth/logout").length, 2);
});

test("with animations off a tile still downloads and plays, and the music waits for the game", async (t) => {
  const client = await enterLobby(t);
  await tapThrough(client, "ProfileButton", "ProfileView/Settings", "SettingView/Animation", "SettingView/Close");
  await tapTile(client, "SL_ABC");
  await client.untilShown("Alpha is ready to play");
  await tapTile(client, "SL_ABC");
  await client.untilPlaying();
  assert.deepEqual(musicLines(client), ["suspended"]);
  await client.leave();
  assert.deepEqual(musicLines(client), ["suspended", "resumed"]);
  assert.equal(client.server.received(bundleRoute()).length, 1);
  assert.equal(await client.visible("Sparkle"), false);
});

test("after a mini game the lobby has its thumbnails, ticker, music and back key again", async (t) => {
  const client = await signIn(t);
  await openMiniGame(client, "DiceRoll");
  assert.deepEqual(musicLines(client), ["suspended"]);
  await tapWhenReady(client, "DiceGameView/Back");
  await untilBackInLobby(client);
  assert.deepEqual(musicLines(client), ["suspended", "resumed"]);
  await client.until(async () => (await client.node("Games/Thumbnail")).sprite, { within: 2 });
  await client.until(async () => (await client.node("MajorValue")).active, { within: 10, every: 0.25 });
  await client.back();
  await client.untilTappable("ConfirmationCanvas/Confirm", { within: 1 });
});

test("an error during a mini game's load stays above it, and back then leads to the lobby", async (t) => {
  const client = await signIn(t);
  await chooseMiniGame(client, "SpinWheel");
  client.server.fault("GET /features/bonusSpin/:userId", { status: 500, times: 1 });
  await client.untilVisible("ErrorPopup");
  await client.step(3);
  await tapThrough(client, "ErrorPopup/Confirm");
  await client.back();
  await untilBackInLobby(client);
});

test("a sign-in elsewhere while the lobby loads leads to the login screen, and the next lobby is whole", async (t) => {
  const client = await t.startClient();
  await submitLogin(client);
  await client.until(() => client.server.received("join").length > 0);
  client.server.anotherDevice("features");
  await tapWhenReady(client, "ErrorPopup/Confirm");
  await client.untilTappable("LoginButton", { every: 0.25 });
  await client.step(6);
  assert.equal(await client.visible("MainLobbyNew"), false);
  await submitLogin(client);
  await untilInLobby(client);
  assert.ok(await client.tappable("ProfileButton"));
});

test("a forced logout from a game says goodbye without the game's card", async (t) => {
  const client = await enterLobby(t);
  await client.launch();
  await client.untilPlaying();
  client.server.anotherDevice("features");
  await tapWhenReady(client, "ErrorPopup/Confirm");
  await client.untilVisible("LoadingCanvas/Content");
  await client.until(
    async () => {
      assert.equal(await client.visible("LoadingCanvas/GameCard"), false);
      return client.tappable("LoginButton");
    },
    { every: 0.25 },
  );
});

test("a sign-in elsewhere at any moment of a launch leaves no game behind the login screen", async (t) => {
  const client = await enterLobby(t);
  for (const moment of [0.3, 2, 5, 6.5]) {
    await client.launch();
    await client.step(moment);
    client.server.anotherDevice("features");
    await tapWhenReady(client, "ErrorPopup/Confirm");
    await client.untilTappable("LoginButton", { every: 0.25 });
    await client.step(6);
    assert.deepEqual(await client.scenes(), ["Persistent", "LoginScene"], `at ${moment} s`);
    assert.equal(client.server.world.host.sessions.size, 0, `at ${moment} s`);
    await submitLogin(client);
    await untilInLobby(client);
  }
});

test("a game is served on the namespace that its launch hands over, and each time it is entered is told", async (t) => {
  const client = await enterLobby(t);
  await client.member("GameLauncherManager", "LaunchGameBySlug", "SL_ABC", "Alpha", "", "tables-2");
  await client.untilPlaying();
  assert.match(
    client.told().find((line) => line.startsWith("session")),
    / tables-2$/,
  );
  assert.equal(client.server.received("connect /tables-2").length, 1);
  assert.deepEqual(
    client.entered.map(({ game }) => game),
    ["SL_ABC"],
  );
  client.server.push("game:init", { player: { balance: 5 } });
  await client.step(0.1);
  assert.equal(client.entered.length, 2);
  assert.ok(client.entered[1].time > client.entered[0].time);

  const { text, markup } = await client.node("FixtureGame/Name");
  assert.deepEqual([text, markup], ["A B C", "A <b>B</b> C"]);
});

test("the driver tells which frame an animation shows", async (t) => {
  const game = await launch(t, "SL_PEXU");
  const frames = new Set();
  for (let step = 0; step < 12; step++) {
    frames.add((await game.node("Mascot/Empress")).frame);
    await game.step(0.1);
  }
  assert.ok(frames.size > 3, [...frames].join());
  assert.ok([...frames].every((frame) => Number.isInteger(frame) && frame >= 0));
  assert.equal((await game.node("Mascot/Slogan")).frame, undefined);
});
