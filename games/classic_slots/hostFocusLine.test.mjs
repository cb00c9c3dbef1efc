// The host's focus message, as the classic slots' interfaces log it: with what they make of it, in each game's words,
// or not at all.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const [code, line] of [
  ["SL_DUKI", (value, focused) => `[UI] Focus changed: ${value}, focused: ${focused ? "True" : "False"}`],
  ["SL_WUXA", (value, focused) => `[UI] Focus changed: ${value}, focused: ${focused}`],
  ["SL_NOXA", null],
])
  test(`${code}: the host's focus message ${line ? "is logged" : "logs nothing"}`, async (t) => {
    const game = await launch(t, code);
    await game.step(0.5);
    const from = game.log.length;
    for (const value of ["0", "1", "true"]) {
      await game.member("UIManager", "OnFocusChanged", value);
      await game.step(0.2);
    }
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => text.includes("Focus")),
      line ? [line("0", false), line("1", true), line("true", false)] : [],
    );
  });
