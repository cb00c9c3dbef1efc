// A gamble step that the server books (the stake taken as the table opens, the win paid as it is collected) while its
// answer comes cut in half, in every game with a card gamble and in the coin gamble: the table ends, the player is told
// that the outcome could not be read, the balance shows no figure of the client's own, and the next spin's answer shows
// the server's.
import { launch, test } from "../tests/support/game.mjs";
import { unreadPickAnswer } from "../kit/popups/scenarios.mjs";

const cards = "GambleGame/Table/Cards/Player";
const end = "GambleGame/Table/GambleEnd";

async function won(game, outcome = "gamble won") {
  game.server.force(outcome);
  await game.tap("Spin");
  await game.untilTappable("Gamble", { within: 15 });
  await game.rest();
}

/** A won draw at the dealer's table, whose collect is then tapped. */
async function wonDraw(game) {
  await won(game);
  await game.tap("Gamble");
  await game.untilTappable(`${cards}/Card1/Pick`, { within: 10 });
  await game.tap(`${cards}/Card1/Pick`);
  await game.untilTappable(`${end}/Collect`, { within: 10 });
}

const openTable = { enter: won, pick: (game) => game.tap("Gamble") };
const collectWonDraw = { enter: wonDraw, pick: (game) => game.tap(`${end}/Collect`) };

const cases = [
  // The table against the dealer: its opening takes the stake and is awaited, and so is the collect.
  { code: "SL_BIRQ", step: "the table's opening", ...openTable },
  { code: "SL_BIRQ", step: "a collect", ...collectWonDraw },
  { code: "SL_JOVU", step: "the table's opening", ...openTable },
  { code: "SL_MUFR", step: "the table's opening", ...openTable },
  { code: "SL_WIXO", step: "the table's opening", ...openTable },
  // The table whose bar fills before it asks.
  { code: "SL_WUPE", step: "the table's opening", ...openTable },
  { code: "SL_WUPE", step: "a collect", ...collectWonDraw },
  // The draw that waits for nothing else: its opening is not awaited, its collect is.
  { code: "SL_NUXO", step: "a collect", ...collectWonDraw },
  { code: "SL_QOZU", step: "a collect", ...collectWonDraw },
  // The call of one hidden card.
  {
    code: "SL_FAXU",
    step: "a collect",
    enter: async (game) => {
      await won(game);
      await game.tap("Gamble");
      const table = "ColourGamble/GambleGame/Table";
      await game.untilTappable(`${table}/Colours/RedBtn`, { within: 5 });
      await game.tap(`${table}/Colours/RedBtn`);
      await game.until(() => game.tappable(`${table}/Colours/RedBtn`), { within: 10 });
    },
    pick: (game) => game.tap("ColourGamble/GambleGame/Table/Collect"),
  },
  {
    code: "SL_JEZU",
    step: "the table's opening",
    enter: (game) => won(game, "gamble diamonds"),
    pick: (game) => game.tap("Gamble"),
  },
  {
    code: "SL_JEZU",
    step: "a take",
    enter: async (game) => {
      await won(game, "gamble diamonds");
      await game.tap("Gamble");
      await game.untilTappable("GamblePanel/Table/Red", { within: 3 });
      await game.tap("GamblePanel/Table/Red");
      await game.untilTappable("GamblePanel/Table/Take", { within: 8 });
    },
    pick: (game) => game.tap("GamblePanel/Table/Take"),
  },
  // The coin gamble: its opening is not awaited; a won call's collect pays the bank.
  {
    code: "SL_YOTR",
    step: "a collect",
    enter: async (game) => {
      await game.play("line win");
      await game.untilTappable("Double", { within: 5 });
      await game.tap("Double");
      game.server.force("coin lands right");
      await game.untilTappable("Gamble/Card/Head", { within: 5 });
      await game.tap("Gamble/Card/Head");
      await game.untilTappable("Gamble/Card/Collect", { within: 10 });
    },
    pick: (game) => game.tap("Gamble/Card/Collect"),
  },
];

for (const { code, step, enter, pick } of cases) {
  test(`${code}: ${step} of the gamble, booked but cut in half, is told and the next spin shows the server's balance`, async (t) => {
    await unreadPickAnswer(await launch(t, code), { enter, pick, request: "GAMBLE" });
  });
}
