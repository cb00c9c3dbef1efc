// The paytable's pictures follow the ids of the init's symbols; an id that names no picture leaves its card's own.
import { assert, launch, test } from "../../../tests/support/game.mjs";

test("a paytable symbol whose id names no picture keeps its card's picture, and the others follow their ids", async (t) => {
  const game = await launch(t, "SL_BUXA", {
    before: (server) =>
      server.fault("game:init", {
        times: 1,
        edit: (init) => {
          const { symbols } = init.uiData.paylines;
          [symbols[6].id, symbols[7].id, symbols[8].id] = [7, 1000, -1];
        },
      }),
  });
  await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next");
  const pictures = [];
  for (const card of [6, 7, 8]) pictures.push((await game.node(`Pays${card}/Symbol`)).sprite);
  assert.deepEqual(pictures, ["symbol/7", "symbol/7", "symbol/8"]);
});
