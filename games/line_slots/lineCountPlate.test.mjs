// The number of lines on the bar, from an init whose table holds other than the usual count: what the first display
// shows with the total bet it stakes, what the line buttons make of it, and that a later init with yet another table
// leaves it as it stands.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { pushInitAgain } from "../../kit/line_slot/player.mjs";

/** The init's line table cut or grown to `count` lines, the added ones repeating the first. */
const tableOf = (count) => (init) => {
  const { lines } = init.gameData;
  if (count < lines.length) lines.splice(count);
  for (let line = 0; lines.length < count; line++) lines.push([...lines[line]]);
};

// [game, lines in the init, the count and the total bet first shown, the line buttons pressed and the count after each]
const GAMES = [
  // The count shows the init's lines, and the buttons reach 20 at most, and no further than the lines there are.
  [
    "SL_ZOXI",
    5,
    ["5", "0.5"],
    [
      ["LinePlus", "5"],
      ["LineMinus", "4"],
    ],
  ],
  [
    "SL_ZOXI",
    25,
    ["25", "2.5"],
    [
      ["LinePlus", "20"],
      ["LineMinus", "19"],
    ],
  ],
  ["SL_KOTI", 5, ["5", "0.5"]],
  ["SL_QOZU", 5, ["5", "0.25"]],
  ["SL_PAVU", 5, ["5", "0.5"]],
  ["SL_QOXE", 5, ["5", "0.5"]],
  // Nine lines always, whatever the table.
  ["SL_NIRA", 5, ["9", "0.9"]],
  ["SL_DOXU", 5, ["9", "0.9"]],
];

for (const [code, count, first, presses = []] of GAMES) {
  test(`${code}: an init of ${count} lines shows ${first[0]} lines${presses.length ? ", then as the line buttons step" : ""}, and a later init leaves it`, async (t) => {
    const game = await launch(t, code, { before: (server) => server.fault("game:init", { edit: tableOf(count) }) });
    assert.deepEqual([await game.text("LineCount/Value"), await game.text("TotalBet/Value")], first);
    let shown = first[0];
    for (const [button, after] of presses) {
      await game.tap(button);
      shown = await game.text("LineCount/Value");
      assert.equal(shown, after, `after ${button}`);
    }
    await pushInitAgain(game, tableOf(3));
    assert.equal(await game.text("LineCount/Value"), shown, "after a later init");
  });
}
