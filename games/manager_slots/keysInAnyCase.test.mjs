// A server whose keys differ from the names the game reads only in letter case: the slots that read their messages in
// any case play its rounds as ever, with the server's win, lines and balance; one that reads them exactly does not take
// them for what they would be.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { checkRecasedRound, launchRecased, recase } from "../../tests/support/recase.mjs";

/**
 * Each game's winning round, where its win shows and what the result calls it, and how its lines show where a line of
 * the round is drawn apart from the win's popups.
 */
const games = {
  SL_WERN: {
    outcome: "one line",
    paid: ({ totalWin }) => totalWin,
    lines: (game, { winningLines: [first] }) => game.visible(`WinLines/Line${first.lineIndex}`),
  },
  SL_ZEXA: { outcome: "line win", paid: ({ winAmount }) => winAmount, lines: (game) => game.visible("Frame00") },
  SL_DAKU: { outcome: "small win", paid: ({ totalWin }) => totalWin, win: "TotalWinPlate/Value" },
  SL_QEJU: { outcome: "eight times", paid: ({ totalWin }) => totalWin },
};

for (const [code, table] of Object.entries(games))
  test(`${code}: an init and results whose keys come in another letter case play as the server says`, async (t) => {
    const { game, answers } = await launchRecased(t, code);
    game.server.force(table.outcome);
    await game.tap("Spin");
    if (table.lines)
      await game.until(async () => answers.length > 0 && (await table.lines(game, answers[0].payload)), { within: 20 });
    await game.rest();
    await checkRecasedRound(game, answers, table.paid(answers[0].payload), table.win ?? "Won/Win");
  });

// Its keys are spelled exactly as its records name them: a result whose keys, but for its id, come in another letter case
// shows no win, where the same result as written shows the server's.
test("SL_FUVI: a result whose keys come in another letter case is not read as its win", async (t) => {
  const game = await launch(t, "SL_FUVI", { before: (server) => (server.balance = 1000) });
  const wins = [];
  const played = (edit = () => {}) =>
    game.server.fault("SPIN", { edit: (answer) => wins.push(answer.payload.winAmount) && edit(answer), times: 1 });
  played();
  await game.play("one line");
  const shown = async () => ((await game.visible("Won/Win")) ? game.text("Won/Win") : null);
  assert.equal(await shown(), wins[0].toFixed(2));
  played((answer) => recase(answer, { keeping: ["id"] }));
  await game.play("one line");
  assert.ok(wins[1] > 0);
  assert.equal(await shown(), null);
  await game.checkBalance();
});
