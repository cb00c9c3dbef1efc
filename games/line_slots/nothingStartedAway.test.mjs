// A win that lands while the game is away, in games whose sounds start only while the window's own focus and pause
// reports say it is in front: none starts while the window is away, so that none is heard half-way on the return;
// under the host's focus message alone the window is still in front, and the win's sound starts under the mute as
// ever. Where each report counts by its own value, a window restored from its minimized state is in front again,
// though focus is still away.
import { assert, launch, test } from "../../tests/support/game.mjs";

const byWindow = (game) => (inFront) => game.focus(inFront);
const byHost = (game) => (inFront) => game.member("UIManager", "OnFocusChanged", inFront ? "1" : "0");
/** Minimized with focus away, then restored with focus still away; focus comes back last. */
const byRestore = (game) => async (inFront) => {
  if (inFront) return game.focus(true);
  await game.focus(false);
  await game.minimize(true);
  await game.step(0.2);
  await game.minimize(false);
};
const GAMES = [{ code: "SL_JEZU", win: "two combinations", sound: "win", restored: "each report" }];

/** The clips under way, and those heard, once the win shows (focus having gone 0.3 s into the spin), and one frame
 * after the return. */
async function winAway(t, code, win, away) {
  const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
  const inFront = away(game);
  const clips = async () => {
    const playing = await game.playing();
    return {
      started: playing.map(({ clip }) => clip),
      heard: playing.filter((each) => each.volume > 0).map(({ clip }) => clip),
    };
  };
  await game.rest();
  game.server.force(win);
  await game.tap("Spin");
  await game.step(0.3);
  await inFront(false);
  await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 10, every: 1 / 60 });
  await game.step(0.1);
  const whileAway = await clips();
  await inFront(true);
  await game.frames(1);
  const back = await clips();
  await game.rest();
  await game.checkBalance();
  return { away: whileAway, back };
}

for (const { code, win, sound, restored } of GAMES) {
  test(`${code}: a win that lands while the window is away starts no sound that is heard half-way on the return`, async (t) => {
    const { back } = await winAway(t, code, win, byWindow);
    assert.deepEqual(back.started, ["music"]);
  });

  test(`${code}: a win that lands while the host says the game is away starts its sound under the mute`, async (t) => {
    const { away } = await winAway(t, code, win, byHost);
    assert.ok(away.started.includes(sound), `started: ${away.started}`);
    assert.deepEqual(away.heard, []);
  });

  test(`${code}: a win that lands in a window restored with focus still away is ${restored === "each report" ? "heard at once" : "not started"}`, async (t) => {
    const { away } = await winAway(t, code, win, byRestore);
    assert.deepEqual(away.heard, restored === "each report" ? ["music", sound] : []);
  });
}
