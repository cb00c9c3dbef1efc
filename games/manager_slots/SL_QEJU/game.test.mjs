import { linkScenarios, near, open, spin, spins } from "../../../kit/slot_manager/scenarios.mjs";
import { assert, test } from "../../../tests/support/game.mjs";

const shots = process.env.QEJU_SHOTS;
const shoot = async (game, name) => shots && (await game.screenshot(`${shots}/${name}.png`));

test("the first spin stakes the second bet, and the balance counts to the server's in 1 s with three decimals", async (t) => {
  const game = await open(t, "SL_QEJU");
  assert.deepEqual([await game.balanceText(), await game.text("Bet/Value")], ["100.00", "1"]);
  await spin(game, "loss");
  await game.frames(1);
  assert.equal(await game.balanceText(), "99.00");
  near(await game.timeUntil(() => game.server.requests.length > 0), 0.5, 0.05);
  assert.ok(game.log.some(({ text }) => text.endsWith('JSON data sent: {"type":"SPIN","payload":{"betIndex":1}}')));
  await game.rest();
  await game.checkBalance();
});
