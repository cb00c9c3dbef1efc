// A spin that the server books but whose answer comes cut in half: the player is told that the round's outcome could
// not be read, the balance shows no figure until the server gives one, and then the server's.
import { launch, test } from "../../tests/support/game.mjs";
import { unaskedMessageInDoubt, unreadSpinAnswer } from "../../kit/popups/scenarios.mjs";

// The slots of the spin chain, those of the acknowledged link among them, and the row slots.
const codes = [
  "SL_FOXI",
  "SL_GAVO",
  "SL_JOQE",
  "SL_KOZU",
  "SL_PEXU",
  "SL_QAZU",
  "SL_YOTR",
  "SL_CK",
  "SL_CK2",
  "SL_DUVA",
];

for (const code of codes) {
  test(`${code}: a booked spin whose answer cannot be read is told, and the server's balance shows once it is given`, async (t) => {
    await unreadSpinAnswer(await launch(t, code));
  });
}

// The row slots show the balance as soon as a doubt of it ends.
for (const code of ["SL_CK", "SL_CK2", "SL_DUVA"]) {
  test(`${code}: a message sent unasked with a balance in it leaves a balance in doubt without a figure`, async (t) => {
    await unaskedMessageInDoubt(await launch(t, code));
  });
}
