// A round or an action whose answer comes cut in half: the server may have booked it (taken the stakes, paid the win),
// so the player is told that its outcome could not be read, and the balance shows no figure until the server gives one.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { unreadUntilPushed } from "../../kit/popups/scenarios.mjs";

for (const { code, what, request, outcome, play } of [
  { code: "OT_SOVIK", what: "a spin", request: "SPIN", play: (game) => game.player.playRound(game) },
  { code: "OT_ZYQE", what: "a deal", request: "DEAL", play: (game) => game.player.playRound(game) },
  { code: "OT_ZYFO", what: "a deal", request: "DEAL", outcome: "win", play: (game) => game.player.playRound(game) },
  {
    // The hit that busts the hand, and settles the round on the server.
    code: "OT_ZYFO",
    what: "a hit",
    request: "HIT",
    outcome: "bust",
    play: async (game) => {
      await game.player.playRound(game, "bust");
      await game.untilTappable("Hit", { within: 20 });
      await game.tap("Hit");
    },
  },
]) {
  test(`${code}: ${what} whose answer is cut in half is told, and the balance shows once the server gives it`, async (t) => {
    const game = await launch(t, code);
    const { server } = game;
    if (outcome) server.force(outcome);
    server.fault(request, { malformed: true, times: 1 });
    const booked = server.balance;
    await play(game);
    await unreadUntilPushed(game, { booked });
  });
}

test("OT_SOVIK: after a spin whose answer could not be read, the next spin's answer shows the server's balance", async (t) => {
  const game = await launch(t, "OT_SOVIK");
  game.server.fault("SPIN", { malformed: true, times: 1 });
  await game.player.playRound(game);
  await game.untilTappable("ErrorPopup/Ok");
  await game.tap("ErrorPopup/Ok");
  await game.rest();
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(await game.balanceText(), "", "no stake is taken off a balance that is not known");
  await game.rest();
  await game.checkBalance();
});
