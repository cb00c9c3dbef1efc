// A paid spin's stake leaves the shown balance: counted down over some time or at once, from the press or once the
// reels have started.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { near, spin } from "../../kit/line_slot/player.mjs";

// [game, seconds from the press to the count's start, seconds it counts (0 is at once)]
for (const [code, from, lasts] of [
  ["SL_ZIJO", 0.5, 0.8],
  ["SL_ZIPA", 0.5, 0.8],
  ["SL_HOTU", 0.5, 0.8],
  ["SL_KANU", 0, 0],
  ["SL_NAVO", 0.3, 0],
  ["SL_ZOXI", 0.5, 0.8],
  ["SL_PAVU", 0.5, 0.8],
  ["SL_KOTI", 0.5, 0.8],
  ["SL_QOXE", 0.5, 0.8],
  ["SL_ZOKY", 0.5, 0.8],
  ["SL_MIVA", 0, 0.8],
  ["SL_BIRQ", 0.5, 0.8],
  ["SL_FAXU", 0.5, 0.8],
  ["SL_JOVU", 0.5, 0.8],
  ["SL_PINWE", 0.5, 0.8],
  ["SL_MUFR", 0.5, 0.8],
  ["SL_NUXO", 0.5, 0.8],
  ["SL_QOZU", 0.8, 0.8],
  ["SL_WUPE", 0.5, 0.5],
  ["SL_JEZU", 0.5, 0],
  ["SL_FIRO", 0.5, 0.8],
  ["SL_KAPI", 0.5, 0.8],
  ["SL_OKRU", 0.5, 0.8],
  ["SL_TRUV", 0.5, 0.8],
  ["SL_VUKO", 0.5, 0.8],
  ["SL_XOJU", 0.3, 0.8],
  ["SL_DUWA", 0.3, 0.8],
  ["SL_JOXU", 0.5, 0.8],
  ["SL_BUXA", 0, 0.8],
  ["SL_NIRA", 0, 0.8],
  ["SL_DOXU", 0.5, 0.8],
  ["SL_QULA", 0.5, 0.8],
  ["SL_VUXO", 0, 0.2],
  ["SL_ROMIX", 0.3, 0.8],
  ["SL_MIRU", 0.5, 0.8],
  ["SL_ZUQI", 0.3, 0.8],
  ["SL_VUQI", 0.5, 0.3],
  ["SL_TOVU", 0.04, 0.8],
  ["SL_QOJE", 0, 0.5],
  ["SL_TRAX", 0, 0.8],
  ["SL_GOKI", 0.5, 0.3],
  ["SL_QUZA", 0.5, 0.8],
  ["SL_PAFO", 0, 0.8],
]) {
  const how = lasts ? `counts down over ${lasts} s` : "leaves at once";
  test(`${code}: the stake ${how}, ${from ? `${from} s after the press` : "from the press"}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const before = await game.shownBalance();
    await spin(game, "loss");
    const pressed = game.time;
    const shown = [];
    while (game.time - pressed < from + lasts + 0.3) {
      shown.push([game.time - pressed, await game.shownBalance()]);
      await game.frames(1);
    }
    const rest = Math.min(...shown.map(([, amount]) => amount));
    assert.ok(rest < before, "the stake left the balance");
    const [starts] = shown.find(([, amount]) => amount < before);
    const [ends] = shown.find(([, amount]) => amount === rest);
    // The first figure below the balance shows a frame or two after the count begins.
    near(starts, from, 0.06);
    if (lasts) near(ends - starts, lasts, 0.1);
    else assert.equal(ends, starts, "the balance jumps to what the stake leaves");
  });
}
