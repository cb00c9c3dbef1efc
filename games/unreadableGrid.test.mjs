// A result whose grid cannot be read in full fails its round in the games whose symbol 0 is a symbol of their own, the
// classics' wild and bonus among them: the reels never show a symbol that the server did not send. The classics whose
// symbol 0 is their blank land a blank there instead. The presenter slots' result without rows is told and lands five
// reels of zeros, as an empty grid is replaced by zeros there; its round is paid. SL_SV tells a short row and a text
// that is no number alike and lands symbol 0 in those cells, its round paid too.
import { assert, launch, test } from "../tests/support/game.mjs";

const grids = ["matrix", "reels"];

/** Applies `edit` to every grid that the answer holds, at its top and in its payload, and returns whether it had one. */
function editGrids(answer, edit) {
  let found = false;
  for (const holder of [answer, answer.payload ?? {}])
    for (const key of grids)
      if (Array.isArray(holder[key]) && holder[key].length > 0) {
        holder[key] = edit(holder[key]);
        found = true;
      }
  return found;
}

const badGrids = {
  "no rows": () => [],
  "a short row": (rows) => rows.map((row, at) => (at === 1 ? row.slice(0, -1) : row)),
  "a cell that is no symbol": (rows) =>
    rows.map((row, at) => (at === 1 ? row.map((id, col) => (col === 1 ? "bell" : id)) : row)),
};

const popups = ["ErrorPopup", "DisconnectPopup", "ServerErrorPopup", "ReconnectionPopup"];

/** The bad grids that a game lands as zeros, with the line it tells them by: the round goes on. */
const landsBlank = {
  SL_JOZA: { "no rows": "Invalid server reels/matrix sourceReels is null or empty" },
  SL_ZOWI: { "no rows": "Invalid server reels/matrix sourceReels is null or empty" },
  SL_SV: {
    "no rows": "Invalid server reels/matrix: sourceReels is null or empty",
    "a short row": "Invalid server data at row 1, col 4",
    "a cell that is no symbol": "Failed to parse symbol: bell",
  },
};

for (const code of [
  ...["SL_QADO", "SL_KIRO", "SL_VOZU", "SL_JOZA", "SL_ZOWI", "SL_SV", "SL_RG", "SL_ZUNO", "SL_YUXI"],
  ...["SL_WUXA", "SL_YEBU", "SL_DUKI"],
])
  test(`${code}: a result whose grid has no rows, a short row or a cell that is no symbol fails the round, or is told and lands zeros`, async (t) => {
    for (const [name, edit] of Object.entries(badGrids)) {
      const game = await launch(t, code, { before: (server) => (server.balance = 100) });
      const logged = game.log.length;
      let hadGrid = false;
      game.server.force(code === "SL_ZUNO" ? "losing" : "loss");
      game.server.fault("SPIN", { edit: (answer) => (hadGrid = editGrids(answer, edit)), times: 1 });
      await game.player.playRound(game);
      await game.step(15);
      assert.ok(hadGrid, `${name}: the answer held no grid`);
      const blankLine = landsBlank[code]?.[name];
      const failures = game.log
        .slice(logged)
        .filter(
          ({ level, text }) =>
            level === "error" && (blankLine ? text === blankLine : /expected a (matrix|symbol)/.test(text)),
        );
      assert.equal(failures.length, 1, `${name}: the round did not fail`);
      // The game's own end of a failed round: its error popup, or the reels back at rest.
      let told = false;
      for (const popup of popups) told ||= await game.visible(popup);
      assert.ok(told || (await game.player.isAtRest(game)), `${name}: the game neither tells of it nor rests`);
      // Blank reels are a round like any other: nothing is told but the log line.
      if (blankLine) assert.ok(!told && (await game.player.isAtRest(game)), `${name}: the blank round did not end`);
      // The server booked the round it answered: its balance shows, not the stake given back.
      assert.equal(await game.shownBalance(), game.server.balance, `${name}: the balance shown`);
      game.takeFaults();
    }
  });
