// An open symbol card closes 1.5 s of game time after it opened: a stall of the machine counts only as the engine's
// longest step.
import { assert, test } from "../../tests/support/game.mjs";
import { open } from "../../kit/slot_manager/scenarios.mjs";

for (const code of ["SL_QERN", "SL_FUVI", "SL_KOJY", "SL_BUVI"]) {
  test(`${code}: an open card closes on game time, a stall of the machine counting only its step`, async (t) => {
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
}
