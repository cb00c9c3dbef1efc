// A round whose answer comes cut in half: the server may have booked it (taken the stake, paid the win), so the player
// is told that its outcome could not be read, and the balance shows no figure until the server gives one again.
import { assert, launch, test } from "../../tests/support/game.mjs";

const unread = "The outcome of the round could not be read. Your balance shows again once the server sends it.";

for (const { code, outcome, request, play, told = unread } of [
  { code: "OT_NUVEX", outcome: "loss", request: "request", play: (game) => game.tap("Bet") },
  { code: "OT_ZENTI", outcome: "win", request: "request", play: (game) => game.tap("Bet") },
  { code: "OT_MIRAJ", outcome: "purple", request: "request", play: (game) => game.tap("BlueSide/Bet") },
  {
    code: "OT_DRUMY",
    outcome: "win",
    request: "request",
    play: (game) => game.tap("Bet"),
    told: "Failed to process server response",
  },
  { code: "OT_WUMO", outcome: "crash", request: "PLAY", play: (game) => game.tap("Play") },
  {
    // A step the player picks, answered by the cash-out's win.
    code: "OT_WUMO",
    outcome: "cash out",
    request: "CASHOUT",
    play: async (game) => {
      await game.tap("Play");
      await game.untilTappable("Go");
      await game.tapThrough("Go", "Go");
      await game.untilTappable("Collect");
      await game.tap("Collect");
    },
  },
]) {
  test(`${code}: ${request === "request" ? "a round's answer" : `an answer to ${request}`} cut in half is told, and the balance shows once the server gives it again`, async (t) => {
    const game = await launch(t, code);
    const { server } = game;
    server.force(outcome);
    server.fault(request, { malformed: true, times: 1 });
    const before = server.balance;
    await play(game);
    await game.untilTappable("ErrorPopup/Ok");
    assert.equal(await game.text("ErrorPopup/Message"), told);
    assert.notEqual(server.balance, before, "the server booked the round");
    assert.equal(await game.balanceText(), "", "no figure stands for the server's");
    await game.tap("ErrorPopup/Ok");
    await game.step(2);
    assert.equal(await game.balanceText(), "");

    server.syncBalance();
    await game.step(0.2);
    await game.checkBalance();
  });
}

test("OT_NUVEX: after an answer that could not be read, the next round's answer shows the server's balance", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  game.server.fault("request", { malformed: true, times: 1 });
  await game.tap("Bet");
  await game.untilTappable("ErrorPopup/Ok");
  await game.tap("ErrorPopup/Ok");
  await game.rest();
  // The round under way shows no stake taken off a balance that is not known.
  await game.tap("Bet");
  await game.frames(2);
  assert.equal(await game.balanceText(), "");
  await game.rest();
  await game.checkBalance();
});
