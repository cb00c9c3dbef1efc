import { assert, launch, test } from "../../../tests/support/game.mjs";

test("autoplay that runs the balance down stops with its notice; one started short never starts", async (t) => {
  const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 0.25) });
  await game.tap("Auto");
  await game.fill("Rounds", "10");
  await game.press("Enter");
  await game.tap("AutoplayToggle");
  await game.untilTappable("ErrorPopup/Ok", { within: 60 });
  assert.equal(await game.text("ErrorPopup/Message"), "Insufficient balance - autoplay stopped");
  // Balls that land pay, so the run is as long as the stand-in's chance makes it: it ends once the stake is not there.
  const sent = game.server.requests.length;
  assert.ok(game.server.balance < 0.1, `${game.server.balance}`);
  await game.tap("ErrorPopup/Ok");
  await game.rest();
  assert.equal(game.server.requests.length, sent);
  assert.equal(await game.text("AutoplayToggle"), "START AUTO");
  await game.checkBalance();
  game.server.syncBalance(0.05);
  await game.step(0.5);
  await game.tap("AutoplayToggle");
  await game.untilTappable("ErrorPopup/Ok");
  assert.equal(await game.text("ErrorPopup/Message"), "Insufficient balance to start autoplay");
  assert.equal(game.server.requests.length, sent);
  await game.tap("ErrorPopup/Ok");
  assert.equal(await game.text("AutoplayToggle"), "START AUTO");
  game.server.syncBalance(0.1);
  await game.step(0.5);
  await game.tapThrough("Manual", "Bet");
  await game.rest();
  assert.equal(game.server.requests.length, sent + 1);
});
