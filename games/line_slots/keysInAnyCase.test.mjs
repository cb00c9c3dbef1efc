// A server whose keys differ from the names the game reads only in letter case: the slots that read their messages in
// any case play its rounds as ever, with the server's win, lines and balance.
import { test } from "../../tests/support/game.mjs";
import { checkRecasedRound, launchRecased } from "../../tests/support/recase.mjs";

/** The picture of the first won line, by the number from 1 that the game names it with. */
const firstLine =
  (path, wins = (payload) => payload.wins[0].line) =>
  (game, answer) =>
    game.visible(`${path}${wins(answer.payload) + 1}`);
const byIndex = (key) => (payload) => payload[key][0].lineIndex;

/** How each shows the lines of a won round, and the win when it is not the result's "payload.winAmount". */
const games = {
  SL_ZIJO: { lines: firstLine("Lines/Line") },
  SL_ZIPA: { lines: firstLine("Lines/Line") },
  SL_HOTU: { lines: firstLine("Lines/Line") },
  // Its won cells are marked, line after line.
  SL_KANU: { lines: (game) => game.visible("WinOverlay") },
  // Its one line is traced over the cells that won.
  SL_NAVO: { lines: (game) => game.visible("Lines/Trace") },
  SL_NIRA: { lines: firstLine("PayoutLine") },
  SL_QULA: { lines: firstLine("Lines/Line") },
  SL_VUXO: {
    lines: async (game) =>
      (await game.nodes("LineContainerEnable/Line")).length + (await game.nodes("LineContainerEnable/Line2")).length >
      0,
  },
  // A spin that falls answers once for each grid; the first one's line win shows as it pays.
  SL_DOXU: {
    outcome: "one fall",
    lines: (game) => game.visible("Cascades/LineWin"),
    win: (answers) => answers.at(-1).features.totalCascadeWin,
  },
  SL_ROMIX: { lines: firstLine("PayoutLine", byIndex("winningLines")), win: ([answer]) => answer.payload.totalWin },
  SL_XOJU: { lines: firstLine("Payline", byIndex("lineWins")) },
  SL_DUWA: { lines: firstLine("Payline") },
  SL_BIRQ: { lines: firstLine("Lines/Line") },
};

for (const [code, table] of Object.entries(games))
  test(`${code}: an init and results whose keys come in another letter case play as the server says`, async (t) => {
    const { game, answers } = await launchRecased(t, code);
    game.server.force(table.outcome ?? "one line");
    await game.tap("Spin");
    await game.until(async () => answers.length > 0 && (await table.lines(game, answers[0])), { within: 15 });
    await game.rest();
    await checkRecasedRound(game, answers, table.win?.(answers) ?? answers[0].payload.winAmount);
  });
