// The symbol card's close and the spin button's hold are timed in game time: a stall of the machine counts only as
// the engine's longest step.
import { assert, test } from "../../tests/support/game.mjs";
import { open, spins } from "../../kit/slot_manager/scenarios.mjs";

for (const code of ["SL_QERN", "SL_FUVI", "SL_KOJY", "SL_BUVI"]) {
  test(`${code}: an open card outlasts a stall, and closes 1.5 s of play after it opened`, async (t) => {
    const game = await open(t, code);
    await game.play("loss");
    await game.tap("Reel0/Cell1");
    await game.step(0.5);
    await game.suspend(2);
    await game.frames(1);
    assert.equal(await game.visible("SymbolInfoCard"), true, "open after the stall");
    await game.step(1.2);
    assert.equal(await game.visible("SymbolInfoCard"), false);
  });

  test(`${code}: a spin press held through a stall of 3.5 s is a tap: it spins, and opens no autoplay`, async (t) => {
    const game = await open(t, code);
    const before = spins(game);
    const point = await game.aim("Spin");
    await game.pointer("move", point);
    await game.pointer("down", point);
    await game.frames(2);
    await game.suspend(3.5);
    await game.frames(1);
    const opened = await game.visible("AutoPlayPanel");
    await game.pointer("up", point);
    await game.step(0.3);
    assert.deepEqual([opened, spins(game) - before, await game.visible("AutoPlayPanel")], [false, 1, false]);
  });
}
