import { endsTheRoundThatAHandOffCutOff } from "../../kit/slot_client/scenarios.mjs";
import { launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_QADO", "SL_KIRO", "SL_TIKO"])
  test(`${code}: a new hand-off ends the spin that waited on the old link, its stake back, and the game plays on`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await game.play("loss");
    await endsTheRoundThatAHandOffCutOff(game);
  });
