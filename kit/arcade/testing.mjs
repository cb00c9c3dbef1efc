// What the scenarios of the arcade games check alike.
import assert from "node:assert/strict";
import { launch } from "../../tests/support/game.mjs";

export { backdropAfterQuestion } from "../popups/scenarios.mjs";

/** Seconds, to within a few frames. */
export const near = (actual, wanted, margin = 0.15) =>
  assert.ok(Math.abs(actual - wanted) < margin, `${actual} instead of ${wanted}`);

/** What follows `start` in each line of the client's log that holds it. */
export const logged = (game, start) =>
  game.log
    .map(({ text }) => text)
    .filter((text) => text.includes(start))
    .map((text) => text.split(start)[1]);

/** The requests as they went over the wire, in the order of their keys. */
export const sentTexts = (game) => game.server.requests.map((request) => JSON.stringify(request));

/**
 * Launches the game on an init whose bets are empty, which must enter it and leave `bet` out of reach, and then sends it
 * an init with `gameData`; returns once `bet` can be tapped.
 */
export async function enterWithoutBets(t, code, { bet, gameData }) {
  const before = (server) => server.fault("game:init", { edit: (init) => (init.gameData.bets = []), times: 1 });
  const game = await launch(t, code, { before, ready: false });
  await game.until(() => game.entered.length === 1, { every: 0.1 });
  await game.step(0.5);
  assert.ok(!(await game.tappable(bet)), "a game without bets can be played");
  game.server.push("game:init", JSON.stringify({ id: "initData", gameData, player: { balance: 100 } }));
  await game.untilTappable(bet);
  return game;
}

/**
 * How many times the game has told that it is entered: after its first init, after the same init once more on its
 * link, and after the init of a new hand-off. Each count is taken once `bet` can be tapped again.
 */
export async function enteredByInits(t, code, { bet }) {
  const inits = [];
  const before = (server) =>
    server.fault("game:init", { edit: (init) => typeof init === "object" && inits.push(JSON.stringify(init)) });
  const game = await launch(t, code, { before });
  const counts = [game.entered.length];
  const settled = async () => {
    await game.step(0.5);
    await game.untilTappable(bet);
    counts.push(game.entered.length);
  };
  game.server.push("game:init", inits[0]);
  await settled();
  await game.handOffAgain();
  await game.until(() => inits.length === 2, { every: 0.1 });
  await settled();
  return counts;
}

/** The lines of the client's log from the `from`th on that match `pattern`. */
export const toldSince = (game, from, pattern) =>
  game.log
    .slice(from)
    .map(({ text }) => text)
    .filter((text) => pattern.test(text));

/** The settings, which the exit question leaves open. */
export async function openSettings(game) {
  await game.tap("SettingsButton");
  return "Settings";
}

/** Another device's notice. */
export async function anotherDevice(game) {
  game.server.anotherDevice();
  return "AnotherDevicePopup";
}

/** The disconnection popup, of a server that stops answering pings. */
export async function loseLink(game) {
  game.server.fault("game:ping", { silence: true });
  return "DisconnectPopup";
}

/** Once the player has said yes to leaving, No keeps nothing back: the question stands until the game has left. */
export async function yesThenNoLeaves(t, code) {
  const game = await launch(t, code);
  await game.back();
  await game.untilTappable("QuitPopup/Yes");
  await game.tap("QuitPopup/Yes");
  await game.tap("QuitPopup/No");
  await game.frames(2);
  assert.ok(await game.visible("QuitPopup"), "the exit is under way");
  await game.untilLeft();
}

/** The host's focus message is logged with its text and the focus made of it: only "1" gives focus. */
export async function checkFocusLines(game) {
  const from = game.log.length;
  for (const value of ["0", "yes", "1"]) await game.member("UIManager", "OnFocusChanged", value);
  await game.frames(1);
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.includes("Focus changed")),
    [
      "[UIManager] Focus changed: 0 (false)",
      "[UIManager] Focus changed: yes (false)",
      "[UIManager] Focus changed: 1 (true)",
    ],
  );
}
