// A balance pushed below the stake opens the low-balance popup at once, and the stake itself does not; a spin pressed
// on too little is refused without a request, its popup after the game's own wait.
import { open } from "../../kit/slot_manager/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

for (const [code, wait] of [
  ["SL_BUVI", 0.2],
  ["SL_KOJY", 1],
]) {
  test(`${code}: a pushed balance a cent below the stake opens the low-balance popup, and a spin on it waits ${wait} s for it`, async (t) => {
    const game = await open(t, code);
    const stake = Number(await game.text("Bet/Value"));
    game.server.syncBalance(stake);
    await game.frames(3);
    assert.equal(await game.visible("LowBalancePopup"), false, "the stake itself is enough");
    game.server.syncBalance(stake - 0.01);
    await game.frames(3);
    assert.equal(await game.visible("LowBalancePopup"), true);
    await game.tap("LowBalancePopup/Ok");
    await game.step(0.5);
    const asked = game.server.requests.length;
    await game.tap("Spin");
    const at = await game.timeUntil(() => game.visible("LowBalancePopup"), { within: 3 });
    assert.ok(Math.abs(at - wait) < 0.06, `the popup after ${at} s`);
    assert.equal(game.server.requests.length, asked);
  });
}
