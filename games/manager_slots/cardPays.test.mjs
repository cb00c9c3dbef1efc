// What the card of a tapped symbol counts its pays by, from five down past a 0 or by their places down to one, and
// whose words its special symbols take: the game's own, or the server's where the game takes them.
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
  // The game counts each pay by its place and stops at a 0 from the end: 0, 2, 0, 10, 25 gives only x5 and x4. Its
  // rules' texts give way to the server's own, where it writes one.
  {
    code: "SL_KOJY",
    bet: 0.2,
    pays: { 2: [0, 2, 0, 10, 25], 3: [1, 2, 3] },
    cards: { 2: "x5 5\nx4 2", 3: "x3 0.6\nx2 0.4\nx1 0.2" },
    special: [8, "The server's own words."],
  },
];

for (const { code, bet, pays, cards, special } of GAMES) {
  test(`${code}: the card counts its pays as the game does, and its special symbols take the words it gives`, async (t) => {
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
