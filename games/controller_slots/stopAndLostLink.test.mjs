// The stop and the lost link of the fang, thunder and watch slots: a pressed stop stays in place, off, until the reels
// have landed, and the fifth missed ping puts the reconnecting popup away as the disconnection popup opens.
import { assert, test } from "../../tests/support/game.mjs";
import { open, spin } from "../../kit/slot_controller/scenarios.mjs";

for (const code of ["SL_JOQE", "SL_KOZU", "SL_YOTR"]) {
  test(`${code}: a pressed stop stays in place, off, until the reels have landed`, async (t) => {
    const game = await open(t, code);
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    await game.step(0.3);
    await game.tap("Stop");
    await game.frames(1);
    assert.deepEqual([await game.visible("Stop"), (await game.node("Stop")).interactable], [true, false]);
    await game.rest();
    assert.equal(await game.visible("Stop"), false);
  });

  test(`${code}: the fifth missed ping puts the reconnecting popup away as the disconnection popup opens`, async (t) => {
    const game = await open(t, code);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 20 });
    await game.untilVisible("DisconnectPopup", { within: 20 });
    assert.equal(await game.visible("ReconnectPopup"), false);
  });
}
