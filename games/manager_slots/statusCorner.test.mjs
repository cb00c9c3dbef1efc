// The corner of the slot-manager games' screen that tells of the link's latency and of full screen: the games whose
// screen has them show both, the feature-manager games neither.
import { assert, test } from "../../tests/support/game.mjs";
import { open } from "../../kit/slot_manager/scenarios.mjs";

const SHOWS_CORNER = {
  SL_BUVI: true,
  SL_FUVI: true,
  SL_KOJY: true,
  SL_QERN: true,
  SL_DAKU: false,
  SL_QEJU: false,
  SL_WERN: false,
  SL_ZEXA: false,
};

for (const [code, corner] of Object.entries(SHOWS_CORNER)) {
  test(`${code}: ${corner ? "a latency and an indicator of full screen" : "no latency, nor an indicator of full screen"}`, async (t) => {
    const game = await open(t, code);
    await game.step(3);
    assert.deepEqual([await game.visible("Ping"), await game.visible("Expand")], [corner, corner]);
    if (corner) assert.match(await game.text("Ping"), /^\d+ ms$/);
    await game.member("GameLauncherManager", "OnFullscreenChanged", "1");
    await game.frames(2);
    assert.equal(await game.visible("Shrink"), corner);
  });
}
