// What the scenarios of the acknowledged-request slots share.
import { assert } from "../../tests/support/game.mjs";
import { handOffLine } from "../line_slot/player.mjs";
import { played } from "../slot_controller/scenarios.mjs";

export { checkFirstTurnIntoPortrait } from "../orientation/scenarios.mjs";

/** The lines with which the template's link opens: the hand-off, the namespace and the connect. */
export const ackOpeningLines = [handOffLine, "Namespace used :playground", "✅ Connected to server."];

/**
 * The server's "ExitUser" closes the socket and leaves the game on screen without a popup: "Dispose my Socket" is
 * logged, and only the pings that go unanswered tell the player, the reconnection popup at the third miss and the
 * disconnection popup at the fifth, whose button leads back to the lobby.
 */
export async function checkExitUserDrops(game) {
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.frames(3);
  assert.ok(game.log.some(({ text }) => text.includes("Dispose my Socket")));
  await game.step(2);
  assert.equal(await game.visible("DisconnectPopup"), false, "no popup comes with the close");
  assert.equal(await game.visible("ReconnectPopup"), false);
  assert.ok(await game.visible("Spin"), "the game stays on screen");
  await game.untilVisible("ReconnectPopup", { within: 10 });
  await game.untilVisible("DisconnectPopup", { within: 10 });
  await game.tapThrough("DisconnectPopup/Ok");
  await game.untilLeft();
}

/**
 * The link answers the socket state of true that came with its opening, and each later one, with "AUTH" naming the
 * game (`gameId`), and one of false with nothing; its handshake carries the token alone, which the log never shows.
 */
export async function checkAuthOnSocketState(game, gameId) {
  const auths = () => game.server.received("AUTH").map(({ payload }) => payload);
  assert.deepEqual(auths(), [`{"Data":{"GameID":"${gameId}"},"id":"Auth"}`]);
  game.server.push("socketState", false);
  await game.frames(3);
  assert.equal(auths().length, 1);
  game.server.push("socketState", true);
  await game.frames(3);
  assert.equal(auths().length, 2);
  const [{ auth }] = game.server.received("connect /playground");
  assert.deepEqual(Object.keys(auth), ["token"]);
  assert.ok(!game.log.some(({ text }) => text.includes(auth.token)), "no token in the log");
}

/**
 * The music switched off in the settings, the game sent away from the window, and the music switched back on there:
 * whether the music is heard while the game is still away, and once it is back in front.
 */
export async function musicSwitchedOnAway(game) {
  const music = async () => (await game.send("playing")).some(({ clip, volume }) => clip === "bg" && volume > 0);
  await game.tapThrough("Settings", "SettingsPopup/Music");
  assert.equal(await music(), false);
  await game.focus(false);
  await game.frames(2);
  await game.tap("SettingsPopup/Music");
  await game.frames(2);
  const away = await music();
  await game.focus(true);
  await game.frames(2);
  return { away, back: await music() };
}

/**
 * The spin's click and the other buttons' are one source: the clicks heard three frames into a spin whose answer is
 * held back, and a frame after `button` is tapped while the spin's click still sounds.
 */
export async function clicksCutEachOther(game, button) {
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  await game.tap("Spin");
  await game.frames(3);
  const clicks = async () =>
    (await game.playing()).filter(({ clip }) => ["spin", "button"].includes(clip)).map(({ clip }) => clip);
  const spinning = await clicks();
  await game.tap(button);
  await game.frames(1);
  const after = await clicks();
  await game.rest();
  return { spinning, after };
}

/** The bar's speaker buttons, shown or hidden: none for a game whose sound is switched in its settings alone. */
export async function speakerButtons(game) {
  const names = (nodes) => nodes.flatMap(({ name, children = [] }) => [name, ...names(children)]);
  return names(await game.tree("", { inactive: true })).filter((name) => name === "SoundOn" || name === "SoundOff");
}

/**
 * The platform's size reports to `OrientationChange`: each is applied `wait` seconds after it comes, and one that comes
 * while another waits takes its place, so that an upright report followed at once by a wide one never turns the stage;
 * a square window counts as upright and turns it by -90° over `turn` seconds; a report that is not two positive whole
 * numbers joined by a comma is refused with a warning, and the layout stays.
 */
export async function checkSizeReports(game, { wait, turn }) {
  const rotation = async () => (await game.node("Stage")).rotation;
  const report = (text) => game.member("OrientationChange", "SwitchDisplay", text);
  const warnings = () => game.log.filter(({ level, text }) => level === "warning" && /SwitchDisplay/.test(text)).length;
  const near = (actual, expected, what) => assert.ok(Math.abs(actual - expected) < 0.5, `${what}: ${actual}°`);

  await report("1080,1920");
  await game.step(wait / 2);
  await report("1920,1080");
  for (let step = 0; step < 20; step++) {
    await game.step((wait + turn) / 10);
    near(await rotation(), 0, "the upright report that the wide one replaced");
  }
  await report("1000,1000");
  await game.step(wait - 0.03);
  near(await rotation(), 0, "before the wait is over");
  await game.step(turn + 0.1);
  near(await rotation(), -90, "a square window");
  for (const [text, count] of [
    ["1920;1080", 1],
    ["-1920,1080", 2],
    ["1920,1080,1", 3],
    ["1920,0", 4],
  ]) {
    await report(text);
    await game.step(wait + turn + 0.1);
    near(await rotation(), -90, text);
    assert.equal(warnings(), count, text);
  }
}

/**
 * The server's "internalError", "alert" and "AnotherDevice" are each logged with its text and change nothing on
 * screen: no popup opens for a sign-in elsewhere.
 */
export async function checkNoticesOnlyLogged(game) {
  game.server.push("internalError", "oops");
  game.server.push("alert", "hello");
  game.server.push("AnotherDevice", "elsewhere");
  await game.frames(3);
  for (const line of [
    "Received error with data: oops",
    "Received alert with data: hello",
    "Received Device Error with data: elsewhere",
  ])
    assert.ok(
      game.log.some(({ text }) => text === line),
      line,
    );
  assert.equal(await game.visible("AnotherDevicePopup"), false);
  assert.ok(await game.tappable("Spin"), "the game goes on");
}

/**
 * Over the disconnection popup, which no close takes away, the quit popup's NO closes nothing; the back key closes
 * the quit popup, and the disconnection popup stays.
 */
export async function checkQuitNoHeldOverLoss(game) {
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  await game.back();
  await game.frames(2);
  await game.tap("QuitPopup/No");
  await game.frames(2);
  assert.ok(await game.visible("QuitPopup"), "NO closes nothing while the link is lost");
  await game.step(0.4);
  await game.back();
  await game.frames(2);
  assert.equal(await game.visible("QuitPopup"), false, "the back key closes it");
  assert.ok(await game.visible("DisconnectPopup"));
}

/**
 * Once the player has said yes to the quit popup, the back key still closes it (with a click where `clicks`), and then
 * opens nothing more, while the game goes.
 */
export async function checkBackKeyOnTheWayOut(game, { clicks }) {
  await game.tap("Exit");
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/Yes");
  await game.frames(2);
  const seen = [await game.visible("QuitPopup")];
  const before = played(game, "button").length;
  await game.back();
  await game.frames(2);
  seen.push(await game.visible("QuitPopup"), played(game, "button").length - before);
  await game.back();
  await game.frames(2);
  seen.push(await game.visible("QuitPopup"));
  assert.deepEqual(seen, [true, false, clicks ? 1 : 0, false]);
  await game.untilLeft();
}
