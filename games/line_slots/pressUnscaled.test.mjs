// The line slots whose buttons have no press or hover animation of their own: a button under the pointer, or pressed,
// keeps its own scale, and shows only the slight swell that every control of the client has.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_VUXO", "SL_KAPI", "SL_PINWE", "SL_PAVU", "SL_TRAX", "SL_KOTI"]) {
  test(`${code}: a button keeps its size under the pointer and as it is pressed`, async (t) => {
    const game = await launch(t, code);
    // Once the first layout has settled.
    await game.step(1);
    const looks = async () => {
      const { scale, box } = await game.node("BetPlus");
      return { scale: scale.x, width: box.width };
    };
    const { width } = await looks();
    await game.hover("BetPlus");
    await game.step(0.3);
    const hovered = await looks();
    const point = await game.aim("BetPlus");
    await game.pointer("down", point);
    await game.step(0.3);
    const pressed = await looks();
    await game.pointer("up", point);
    assert.deepEqual([hovered.scale, pressed.scale], [1, 1]);
    for (const { width: seen } of [hovered, pressed])
      assert.ok(Math.abs(seen / width - 1) <= 0.051, `${seen} of ${width}`);
  });
}
