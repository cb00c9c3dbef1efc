// A spin or a pick that the server books but whose answer comes cut in half: the player is told that the round's
// outcome could not be read, the balance shows no figure until the server gives one, and then the server's.
import { launch, test } from "../../tests/support/game.mjs";
import { spin } from "../../kit/line_slot/player.mjs";
import { unreadPickAnswer, unreadSpinAnswer } from "../../kit/popups/scenarios.mjs";
import { LINE_SLOTS } from "../../tests/support/lineSlots.mjs";

for (const code of LINE_SLOTS) {
  test(`${code}: a booked spin whose answer cannot be read is told, and the server's balance shows once it is given`, async (t) => {
    // SL_WIXO shows no pushed balance.
    await unreadSpinAnswer(await launch(t, code), { hearsPushes: code !== "SL_WIXO" });
  });
}

const suitcase = (index) => `SuitcaseBonus/BonusGame/Yard/Suitcase${index}/Pick`;

test("SL_ZOKY: a booked suitcase whose answer cannot be read ends the belt, is told, and the next spin shows the server's balance", async (t) => {
  await unreadPickAnswer(await launch(t, "SL_ZOKY"), {
    enter: async (game) => {
      await spin(game, "belt of three suitcases");
      await game.untilVisible("SuitcaseBonus/BonusGame", { within: 10 });
    },
    pick: async (game) => {
      await game.until(() => game.tappable(suitcase(0)), { within: 3 });
      await game.tap(suitcase(0));
    },
  });
});

const chest = (index) => `ChestBonus/BonusGame/Yard/Chest${index}/Pick`;

test("SL_QOZU: a booked chest whose answer cannot be read ends the bonus, is told, and the next spin shows the server's balance", async (t) => {
  await unreadPickAnswer(await launch(t, "SL_QOZU"), {
    enter: async (game) => {
      await spin(game, "chests, then nothing");
      await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
    },
    pick: async (game) => {
      await game.until(() => game.tappable(chest(1)), { within: 3 });
      await game.tap(chest(1));
    },
  });
});

test("SL_GOKI: a booked coin whose answer cannot be read is told, and the next spin shows the server's balance", async (t) => {
  await unreadPickAnswer(await launch(t, "SL_GOKI"), {
    enter: async (game) => {
      await spin(game, "coin game");
      await game.untilTappable("Row2Column3_Button", { within: 15 });
    },
    pick: (game) => game.tap("Row2Column3_Button"),
    // A coin moves no money until the game's end.
    paid: false,
  });
});
