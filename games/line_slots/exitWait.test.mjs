// The half second between the way out's closing of the link and the lobby, on the clock each game keeps it on: a
// machine asleep meanwhile has spent the real clock's half second, and the game leaves as it wakes; on the game's
// own clock the half second is still all to come.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { LINE_SLOTS } from "../../tests/support/lineSlots.mjs";

const REAL_CLOCK = new Set([
  ...["SL_DUWA", "SL_FAXU", "SL_FIRO", "SL_MIRU", "SL_MIVA", "SL_MUFR", "SL_NUXO", "SL_PAFO", "SL_QOJE"],
  ...["SL_QOXE", "SL_QULA", "SL_ROMIX", "SL_VUKO", "SL_VUQI", "SL_VUXO", "SL_WUPE", "SL_XOJU"],
]);

for (const code of LINE_SLOTS) {
  const real = REAL_CLOCK.has(code);
  test(`${code}: the way out waits its half second on the ${real ? "real" : "game's"} clock`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    await game.tap("QuitPopup/Yes");
    await game.suspend(5);
    // The lobby's own hand-back takes a little after the game's wait.
    const left = await game.timeUntil(async () => !(await game.isInGame()), { every: 0, within: 5 });
    assert.ok(real ? left < 0.45 : left > 0.49, `left ${left.toFixed(3)} s after waking`);
  });
}
