// How the slot-manager games' bet buttons answer the pointer: they grow a tenth as it comes over them and
// keep that through a press and its release, until it leaves; or they keep their size whatever it does. The games
// whose press shrinks them have their own check (`checkPressShrinks`).
import { assert, test } from "../../tests/support/game.mjs";
import { open } from "../../kit/slot_manager/scenarios.mjs";

const GROWS_UNDER_POINTER = {
  SL_BUVI: true,
  SL_FUVI: true,
  SL_KOJY: true,
  SL_QERN: true,
  SL_WERN: true,
  SL_DAKU: false,
};
const near = (actual, expected, what) => assert.ok(Math.abs(actual - expected) < 0.001, `${what}: ${actual}`);

for (const [code, grows] of Object.entries(GROWS_UNDER_POINTER)) {
  test(`${code}: the bet buttons ${grows ? "grow under the pointer, pressed or not" : "keep their size"}`, async (t) => {
    const game = await open(t, code);
    const over = grows ? 1.1 : 1;
    for (const target of ["BetPlus", "BetMinus"]) {
      const scale = async () => (await game.node(target)).scale.x;
      const point = await game.aim(target);
      for (const [at, expected, what] of [
        [point, over, "under the pointer"],
        [{ x: 0, y: 0 }, 1, "left"],
        [point, over, "under the pointer again"],
      ]) {
        await game.send("pointer", { action: "move", ...at });
        await game.step(0.3);
        near(await scale(), expected, `${target} ${what}`);
      }
      await game.pointer("down", point);
      await game.step(0.3);
      near(await scale(), over, `${target} pressed`);
      await game.pointer("up", point);
      await game.step(0.3);
      near(await scale(), over, `${target} released`);
    }
  });
}
