// What the big-win popup's amount is left at once it has closed, by its time and by the player's tap: "0", empty, or
// the figure that the count had reached (`null`).
import { assert, launch, test } from "../../tests/support/game.mjs";
import { openWinPopup } from "../../kit/line_slot/player.mjs";

// [game, after its time, after a tap, what the player taps, the seconds until its time has passed]
const GAMES = [
  ["SL_BIRQ", "0", "0", "Skip", 4],
  ["SL_JOVU", "0", "0", "Skip", 4],
  ["SL_QOZU", "", null, "Skip", 7],
  ["SL_WUPE", "0", null, "Skip", 7],
  ["SL_ZOXI", "", null, "Skip", 7],
  ["SL_ZOKY", "", "", "WinExitBtn", 5],
];

const amount = async (game) => (await game.node("WinPopup/Card/Plate/Amount")).text;

for (const [code, timed, tapped, skip, lasts] of GAMES) {
  test(`${code}: the win popup's amount once closed by its time is ${JSON.stringify(timed)}, by a tap ${tapped === null ? "where it stood" : JSON.stringify(tapped)}`, async (t) => {
    const game = await launch(t, code);
    await openWinPopup(game, 50);
    await game.untilHidden("WinPopup", { within: lasts });
    assert.equal(await amount(game), timed, "closed by its time");
    await game.rest();
    await openWinPopup(game, 50);
    await game.step(0.5);
    await game.tap(`WinPopup/${skip}`);
    await game.untilHidden("WinPopup", { within: 1 });
    const left = await amount(game);
    if (tapped !== null) assert.equal(left, tapped, "closed by a tap");
    else {
      // The count stopped part of the way, and its time changes nothing later.
      assert.ok(Number(left) > 0 && Number(left) < 50, `closed by a tap at ${left}`);
      await game.step(lasts);
      assert.equal(await amount(game), left, "after its time");
    }
  });
}
