// The line slots whose stop and turbo buttons each play the button click once as they are pressed.
import { clipsOf } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of [
  ...["SL_ZIJO", "SL_ZIPA", "SL_JEZU", "SL_MUFR", "SL_TRUV", "SL_TRAX", "SL_KOTI", "SL_PAVU"],
  ...["SL_FIRO", "SL_XOJU", "SL_WUPE", "SL_VUQI", "SL_ZOKE", "SL_ZOKY"],
]) {
  test(`${code}: the stop and the turbo buttons click as they are pressed`, async (t) => {
    const game = await launch(t, code);
    const clicks = async (press) => (await clipsOf(game, press, { frames: 2 })).filter((clip) => clip === "click");
    game.server.force("loss");
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await game.tap("Spin");
    await game.untilTappable("Stop", { within: 3 });
    assert.deepEqual(await clicks(() => game.tap("Stop")), ["click"], "stop");
    await game.rest();
    assert.deepEqual(await clicks(() => game.tap("Turbo")), ["click"], "turbo on");
    assert.deepEqual(await clicks(() => game.tap("Turbo")), ["click"], "turbo off");
  });
}
