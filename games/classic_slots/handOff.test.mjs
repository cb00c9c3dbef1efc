import { endsTheRoundThatAHandOffCutOff } from "../../kit/slot_client/scenarios.mjs";
import { launch, test } from "../../tests/support/game.mjs";

// SL_QADO ends the game on a refused round; the cylinder classics end the round alone and play on.
for (const [code, failedPopup] of [
  ["SL_QADO", "Server Error Spin failed Exit Game"],
  ["SL_KIRO", undefined],
  ["SL_TIKO", undefined],
])
  test(`${code}: a new hand-off ends the spin that waited on the old link as a refused spin ends`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await game.play("loss");
    await endsTheRoundThatAHandOffCutOff(game, { failedPopup });
  });
