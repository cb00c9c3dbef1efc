// The pick-grid tables built on the keno table tell each size that the platform reports once they apply it, and the
// scaler's match that it then moves to; a text that is no size is told as a warning alone.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["KN_QUOB", "KN_ZOTU", "KN_SOBE"])
  test(`${code}: a reported size and its match are told as they apply`, async (t) => {
    const game = await launch(t, code);
    const told = (from) =>
      game.log
        .slice(from)
        .filter(({ text }) => text.startsWith("[OrientationChange]"))
        .map(({ text, level }) => [text, level]);
    let from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.1);
    assert.deepEqual(told(from), [], "before the wait");
    await game.step(0.2);
    const lines = told(from);
    assert.deepEqual(lines[0], ["[OrientationChange] Size received: 1080x1920", "info"]);
    assert.equal(lines.length, 2);
    assert.match(lines[1][0], /^\[OrientationChange\] Match set to: \d(\.\d+)?$/);
    from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", "1080x1920");
    await game.step(0.3);
    assert.deepEqual(
      told(from).map(([, level]) => level),
      ["warning"],
    );
  });
