// A spin whose answer comes cut in half: the server may have played it, so the player is told that its outcome could
// not be read, and the balance shows no figure until the server gives one again.
import { assert, launch, test } from "../../../tests/support/game.mjs";

const unread = "The outcome of the round could not be read. Your balance shows again once the server sends it.";

test("a spin whose answer is cut in half is told, and the balance shows once the server gives it", async (t) => {
  const game = await launch(t, "SL_TOKRA");
  const { server } = game;
  server.force("loss");
  server.fault("SPIN", { malformed: true, times: 1 });
  const before = server.balance;
  await game.tap("Spin");
  await game.untilTappable("ErrorPopup/Ok", { within: 5 });
  assert.equal(await game.text("ErrorPopup/Message"), unread);
  assert.notEqual(server.balance, before, "the server played the spin");
  assert.equal(await game.balanceText(), "", "no figure stands for the server's");
  await game.tap("ErrorPopup/Ok");
  await game.step(2);
  assert.equal(await game.balanceText(), "");

  // The next spin's answer tells it.
  await game.play();
  await game.checkBalance();
});
