// What the card of a tapped symbol counts its pays by, in the games that count from five down past a 0, and that the
// rules' texts of their special symbols are their own, whatever the server's records say.
import { assert, test } from "../../tests/support/game.mjs";
import { open } from "../../kit/slot_manager/scenarios.mjs";

const GAMES = [
  // The game's own examples: [0, 0, 10, 20, 50] at 0.2, and three pays [5, 10, 25].
  {
    code: "SL_QERN",
    bet: 0.2,
    pays: { 2: [0, 0, 10, 20, 50], 3: [5, 10, 25] },
    cards: { 2: "x5 10\nx4 4\nx3 2", 3: "x5 5\nx4 2\nx3 1" },
    special: [12, "Scatter Symbol"],
  },
  // Multipliers 0, 20, 50 at a bet of 0.5.
  {
    code: "SL_FUVI",
    bet: 0.5,
    pays: { 2: [0, 20, 50], 3: [4, 0, 30] },
    cards: { 2: "x5 25\nx4 10", 3: "x5 15\nx3 2" },
    special: [1, '"Medical kit" explodes and transforms itself and all surrounding symbols into Wilds.'],
  },
];

for (const { code, bet, pays, cards, special } of GAMES) {
  test(`${code}: the card counts its pays from five down, past a 0, and keeps its own rules' texts`, async (t) => {
    const [id, text] = special;
    const game = await open(t, code, {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", {
          edit: (init) => {
            init.gameData.bets = [bet];
            for (const symbol of init.uiData.paylines.symbols) {
              if (symbol.id in pays) symbol.multiplier = pays[symbol.id];
              if (symbol.id === id) symbol.description = "The server's own words.";
            }
          },
        });
      },
    });
    const ids = Object.keys(pays);
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ matrix }) => matrix[0].splice(0, 3, ids[0], ids[1], String(id)),
    });
    await game.play("loss");
    const seen = [];
    for (const reel of [0, 1, 2]) {
      await game.tap(`Reel${reel}/Cell0`);
      seen.push(await game.text("SymbolInfoCard/Text"));
    }
    assert.deepEqual(seen, [cards[ids[0]], cards[ids[1]], text]);
  });
}
