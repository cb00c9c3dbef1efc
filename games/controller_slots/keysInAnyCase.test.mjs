// A server whose keys differ from the names the game reads only in letter case: the slots that read their messages in
// any case play its rounds as ever, with the server's win, lines and balance.
import { test } from "../../tests/support/game.mjs";
import { checkRecasedRound, launchRecased } from "../../tests/support/recase.mjs";

const firstLine = ({ lineWins: [first] }) => `Paylines/Line${first.lineIndex}`;

/** Each game's winning round, what its result calls the win, and the picture of the first won line where it has one. */
const games = {
  SL_YOTR: { outcome: "line win", paid: ({ winAmount }) => winAmount, line: firstLine },
  SL_KOZU: { outcome: "line win", paid: ({ currentWinning }) => currentWinning, line: firstLine },
  SL_QAZU: {
    outcome: "one cascade",
    paid: ({ totalWin }) => totalWin,
    line: ({ cascades }) => `Line${cascades[0].winnings[0].lineIndex}`,
  },
  // Its ways wins light their cells alone.
  SL_JOQE: { outcome: "ways win", paid: ({ winAmount }) => winAmount },
  // One line on three reels, whose win is the whole round.
  SL_CK: { outcome: "small win", paid: ({ winAmount }) => winAmount },
  SL_CK2: { outcome: "small win", paid: ({ winAmount }) => winAmount },
};

for (const [code, table] of Object.entries(games))
  test(`${code}: an init and results whose keys come in another letter case play as the server says`, async (t) => {
    const { game, answers } = await launchRecased(t, code);
    game.server.force(table.outcome);
    await game.tap("Spin");
    if (table.line)
      await game.until(async () => answers.length > 0 && (await game.visible(table.line(answers[0].payload))), {
        within: 20,
      });
    await game.rest();
    await checkRecasedRound(game, answers, table.paid(answers[0].payload));
  });
