// The count of auto spins on the auto-stop button of the fang, thunder and watch slots: the spins still to come after
// the one under way, and 0 once auto spin ends.
import { assert, test } from "../../tests/support/game.mjs";
import { open } from "../../kit/slot_controller/scenarios.mjs";

for (const [code, chooses] of [
  ["SL_JOQE", false],
  ["SL_KOZU", false],
  ["SL_YOTR", true],
]) {
  test(`${code}: the auto-stop button counts the spins still to come, and reads 0 once auto spin ends`, async (t) => {
    const game = await open(t, code);
    for (let spin = 0; spin < 3; spin++) game.server.force("loss");
    await game.tapThrough("Auto", "AutoSpinPopup/Preset15");
    if (chooses) await game.tap("AutoSpinPopup/Start");
    await game.until(() => game.server.requests.length === 1, { every: 0 });
    assert.equal(await game.text("AutoStop/Left"), "14");
    await game.until(() => game.server.requests.length === 2, { within: 20, every: 0 });
    assert.equal(await game.text("AutoStop/Left"), "13");
    await game.tap("AutoStop");
    await game.rest();
    assert.equal(await game.visible("AutoStop"), false);
    assert.equal(game.server.requests.length, 2, "the spin under way was the last");
    assert.equal((await game.node("AutoStop/Left")).text, "0");
  });
}
