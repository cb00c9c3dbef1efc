// The full-screen indicator in a real window that the player puts in and out of full screen by its key, which tells
// the game nothing: the indicator follows the window after the next frame.
import { after } from "node:test";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { Screen } from "../../../tests/support/screen.mjs";

const screen = await Screen.start([1600, 900]);
after(() => screen.close());

test("the full-screen key turns the indicator with the window, without a word from the platform", async (t) => {
  const game = await launch(t, "SL_ZUNO", {
    before: (server) => (server.balance = 100),
    args: ["--on-screen"],
    env: screen.env,
  });
  const window = screen.windowOf(game);
  const shown = async () => [await game.visible("Expand"), await game.visible("Shrink")];
  const reports = () => game.log.filter(({ text }) => text.includes("Fullscreen state changed")).length;
  assert.deepEqual(await shown(), [true, false]);
  for (const fullscreen of [true, false]) {
    window.switchFullscreen();
    await window.untilDrawnAtItsSize();
    const spell = await game.send("rest", { seconds: 0.1 });
    game.server.clock.advance(Math.round(spell.clockSeconds * 1000));
    await game.frames(1);
    assert.equal((await game.send("window")).fullscreen, fullscreen);
    assert.deepEqual(await shown(), [!fullscreen, fullscreen], fullscreen ? "in full screen" : "out of it");
  }
  assert.equal(reports(), 0, "the platform said nothing");
});
