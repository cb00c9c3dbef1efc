// Before the init maps the server's ids, the reels that dress the screen show pictures of the cast by their places,
// and a launch against a sound server writes no error.
import { assert, launch, test } from "../../../tests/support/game.mjs";

test("a launch against a sound server logs no error, and its first round none either", async (t) => {
  const game = await launch(t, "SL_JAVU");
  const errors = () => game.log.filter(({ level }) => level === "error").map(({ text }) => text);
  assert.deepEqual(errors(), []);
  await game.play("lines");
  assert.deepEqual(errors(), []);
});
