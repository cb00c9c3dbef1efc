// A spin that the server books but whose answer comes cut in half: the player is told that the round's outcome could
// not be read, the balance shows no figure until the server gives one, and then the server's.
import { launch, test } from "../../tests/support/game.mjs";
import { unreadSpinAnswer } from "../../kit/popups/scenarios.mjs";

for (const code of ["SL_BUVI", "SL_DAKU", "SL_FUVI", "SL_KOJY", "SL_QEJU", "SL_QERN", "SL_WERN", "SL_ZEXA"]) {
  test(`${code}: a booked spin whose answer cannot be read is told, and the server's balance shows once it is given`, async (t) => {
    await unreadSpinAnswer(await launch(t, code));
  });
}
