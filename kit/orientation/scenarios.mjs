// What the scenarios of games with one wide design, turned a quarter in a tall window, check alike.
import assert from "node:assert/strict";
import { LANDSCAPE, PORTRAIT } from "../../tests/support/Client.mjs";

/** The stage's turn, in whole degrees between -180 and 180. */
export const stageTurn = async (game) =>
  Math.round(((((await game.node("OC/Stage")).rotation % 360) + 540) % 360) - 180);

/**
 * A window no wider than tall, a square one too, turns the one design a quarter clockwise, and a wide one stands it
 * upright; the landscape controls show in each, and nothing runs past the window's edge. `shot` names a picture of
 * each shape, taken when given.
 */
export async function checkTurnsInTallWindows(game, { shot } = {}) {
  for (const [size, rotation] of [
    [PORTRAIT, -90],
    [[1000, 1000], -90],
    [LANDSCAPE, 0],
  ]) {
    await game.resize(...size);
    await game.step(1);
    const shape = size.join("x");
    assert.equal(await stageTurn(game), rotation, shape);
    assert.deepEqual([await game.visible("LandscapePanel"), await game.visible("PortraitPanel")], [true, false], shape);
    assert.deepEqual(await game.offscreen(), [], shape);
    if (shot) await game.screenshot(shot(shape));
  }
}

/**
 * A size from the platform applies after its wait, and stays until the platform's next word, even where it is not
 * the window's own; `rotation` is the stage's turn in it.
 */
export async function checkKeepsThePlatformsSize(game, { size = "1080,2340", rotation = -90 } = {}) {
  const before = await stageTurn(game);
  await game.member("OrientationChange", "SwitchDisplay", size);
  await game.step(0.5);
  assert.equal(await stageTurn(game), rotation);
  await game.step(1);
  assert.equal(await stageTurn(game), rotation, "the window's own size came back without a word from the platform");
  assert.notEqual(before, rotation, "the window's own size already turned the stage so");
}

/**
 * Leaves the game, gives the window its size, and launches the game again in it: the time at which `node` (the stage,
 * by default) is first there.
 */
export async function enterIn(game, window, node = "Stage") {
  await game.leave();
  await game.resize(...window);
  await game.step(0.5);
  const { server, code } = game;
  await game.send("launch", { code, url: server.url, token: await server.launchToken(code) });
  await game.until(async () => (await game.isInGame()) && (await game.nodes(node)).length > 0, {
    within: 30,
    every: 0,
  });
  return game.time;
}

/**
 * Launches the game in an upright (or square) window: its first frame shows the stage not yet upright, and it turns
 * upright over `seconds`, as every later layout does.
 */
export async function checkFirstTurnIntoPortrait(game, window, seconds) {
  const shown = await enterIn(game, window);
  const first = (await game.node("Stage")).rotation;
  await game.until(async () => Math.abs((await game.node("Stage")).rotation + 90) < 0.01, { within: 5, every: 0 });
  const turned = game.time - shown;
  await game.rest();
  assert.ok(first > -80, `${window}: the first frame shows the stage at ${first}`);
  assert.ok(Math.abs(turned - seconds) <= 0.05, `${window}: turned upright in ${turned} s, not ${seconds}`);
}

/** The launcher reads the game as turning both ways, and lets the screen rotate: it locks no orientation. */
export function checkLauncherTurnsBothWays(game) {
  const plain = game.log.map(({ text }) => text.replace(/<[^>]*>/g, ""));
  const read = plain.findIndex((text) => text.includes("Active Game Orientation Settings"));
  assert.equal(
    plain[read],
    "[GameLauncherManager] Active Game Orientation Settings - isPortraitOnly: False, isLandscapeOnly: False, isBoth: True",
  );
  const locks = plain.slice(read).filter((text) => text.includes("Screen orientation"));
  assert.deepEqual(locks, ["[GameLauncherManager] Screen orientation set to AutoRotation (Portrait & LandscapeLeft)."]);
}
