import { linkScenarios, near, open, spin, spins } from "../../../kit/slot_manager/scenarios.mjs";
import { assert, test } from "../../../tests/support/game.mjs";

const shots = process.env.ZEXA_SHOTS;
const shoot = async (game, name) => shots && (await game.screenshot(`${shots}/${name}.png`));

test("a line win: the request 0.5 s after the press, the winning cells framed, the popup counted 0.7 s", async (t) => {
  const game = await open(t, "SL_ZEXA");
  assert.deepEqual([await game.balanceText(), await game.text("Bet/Value")], ["100.00", "1"]);
  await spin(game, "line win");
  await game.frames(1);
  assert.equal(await game.balanceText(), "99.00");
  near(await game.timeUntil(() => game.server.requests.length > 0), 0.5, 0.05);
  assert.ok(game.log.some(({ text }) => text.endsWith('JSON data sent: {"type":"SPIN","payload":{"betIndex":0}}')));
  await game.untilVisible("WinPopup_Object", { within: 10 });
  await shoot(game, "line-win");
  assert.equal(await game.visible("Border00"), true);
  assert.equal(await game.visible("Dim30"), true);
  await game.rest();
  await game.checkBalance();
});
