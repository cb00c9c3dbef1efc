// The slots with a bet history have one wide design: a window no wider than tall turns it a quarter, whatever the
// device, and a size from the platform stays applied until the next word, even one that is not the window's own.
import { checkKeepsThePlatformsSize, checkTurnsInTallWindows } from "../../kit/orientation/scenarios.mjs";
import { launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_QOVI", "SL_QOWE", "SL_ROJA"]) {
  const open = (t) => launch(t, code, { before: (server) => (server.balance = 100) });
  test(`${code} turns its wide design a quarter in a window no wider than tall`, async (t) =>
    checkTurnsInTallWindows(await open(t), { shot: (shape) => t.shot(`${code}-${shape}.png`) }));
  test(`${code} keeps a size from the platform that is not the window's own`, async (t) =>
    checkKeepsThePlatformsSize(await open(t)));
}
