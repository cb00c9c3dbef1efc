// A draw or a pick whose answer comes cut in half: the server may have booked it (taken the stake, paid the win), so
// the player is told that its outcome could not be read, and the balance shows no figure until the server gives one.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { unreadUntilPushed } from "../../kit/popups/scenarios.mjs";

const dig = async (game) => {
  await game.tap("Start");
  await game.untilTappable("Cell7");
};

for (const { code, what, outcome, play } of [
  { code: "KN_QUOB", what: "a draw", outcome: "no hit", play: (game) => game.player.playRound(game) },
  { code: "KN_ZOTU", what: "a draw", outcome: "no hit", play: (game) => game.player.playRound(game) },
  { code: "KN_MUVO", what: "a draw", outcome: "no hit", play: (game) => game.player.playRound(game) },
  {
    code: "KN_SOBE",
    what: "the first pick, which takes the stake,",
    outcome: "all diamonds",
    play: async (game) => {
      await dig(game);
      await game.tap("Cell7");
    },
  },
  {
    code: "KN_SOBE",
    what: "a cash-out",
    outcome: "all diamonds",
    play: async (game) => {
      game.server.clearFaults();
      await dig(game);
      await game.tapThrough("Cell7", "Cell13");
      await game.step(1);
      game.server.fault("DRAW", { malformed: true, times: 1 });
      const staked = game.server.balance;
      await game.tap("Start");
      return staked;
    },
  },
]) {
  test(`${code}: ${what} whose answer is cut in half is told, and the balance shows once the server gives it`, async (t) => {
    const game = await launch(t, code);
    const { server } = game;
    server.force(outcome);
    server.fault("DRAW", { malformed: true, times: 1 });
    const start = server.balance;
    const booked = (await play(game)) ?? start;
    await unreadUntilPushed(game, { booked });
  });
}

test("KN_QUOB: after a draw whose answer could not be read, the next draw's answer shows the server's balance", async (t) => {
  const game = await launch(t, "KN_QUOB");
  game.server.fault("DRAW", { malformed: true, times: 1 });
  await game.player.playRound(game);
  await game.untilTappable("ErrorPopup/Ok");
  await game.tap("ErrorPopup/Ok");
  await game.rest();
  await game.player.playRound(game);
  await game.frames(2);
  assert.equal(await game.balanceText(), "", "no stake is taken off a balance that is not known");
  await game.rest();
  await game.checkBalance();
});
