// A win that lands while the game is away, in games whose sounds start only while the window's own focus says it is
// in front: none starts while the window is away, so that none is heard half-way on the return; under the host's
// focus message alone the window is still in front, and the win's sound starts under the mute as ever.
import { assert, launch, test } from "../../tests/support/game.mjs";

const byWindow = (game) => (inFront) => game.focus(inFront);
const byHost = (game) => (inFront) => game.member("UIManager", "OnFocusChanged", inFront ? "1" : "0");
const GAMES = [{ code: "SL_JEZU", win: "two combinations", sound: "win" }];

/** The clips under way one frame after the return, focus having gone 0.3 s into a winning spin. */
async function heardOnReturn(t, code, win, away) {
  const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
  const inFront = away(game);
  await game.rest();
  game.server.force(win);
  await game.tap("Spin");
  await game.step(0.3);
  await inFront(false);
  await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 10, every: 1 / 60 });
  await game.step(0.1);
  await inFront(true);
  await game.frames(1);
  const heard = (await game.playing()).map(({ clip }) => clip);
  await game.rest();
  await game.checkBalance();
  return heard;
}

for (const { code, win, sound } of GAMES) {
  test(`${code}: a win that lands while the window is away starts no sound that is heard half-way on the return`, async (t) => {
    assert.deepEqual(await heardOnReturn(t, code, win, byWindow), ["music"]);
  });

  test(`${code}: a win that lands while the host says the game is away starts its sound under the mute`, async (t) => {
    assert.ok((await heardOnReturn(t, code, win, byHost)).includes(sound));
  });
}
