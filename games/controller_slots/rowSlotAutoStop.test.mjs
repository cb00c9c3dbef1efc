// The cabinet slots' auto-spin stop: the press shows the start button again, off, and leaves the stop in place, off,
// until the spin under way has ended; then the stop goes and both buttons are back.
import { open } from "../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

const state = async (game, names) =>
  Promise.all(names.map(async (name) => [(await game.node(name)).visible, (await game.node(name)).interactable]));

for (const code of ["SL_CK2", "SL_CK"])
  test(`${code}: auto spin's stop waits for the spin under way, the start button back but off meanwhile`, async (t) => {
    const game = await open(t, code);
    await game.tapThrough("Menu", "Settings");
    for (let step = 0; step < 5; step++) await game.tap("AutoSpinPopup/Plus");
    await game.tap("AutoSpinPopup/Close");
    for (let round = 0; round < 6; round++) game.server.force("loss");
    await game.tap("Auto");
    await game.until(() => game.server.requests.length === 1, { every: 0, within: 10 });
    await game.tap("AutoStop");
    await game.frames(1);
    assert.deepEqual(await state(game, ["Auto", "AutoStop"]), [
      [true, false],
      [true, false],
    ]);
    await game.rest();
    assert.deepEqual(await state(game, ["Auto", "AutoStop"]), [
      [true, true],
      [false, false],
    ]);
    assert.equal(game.server.requests.length, 1);
  });
