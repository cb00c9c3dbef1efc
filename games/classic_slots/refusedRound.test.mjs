import { turnsAgainAfterARefusedRound } from "../../kit/slot_client/scenarios.mjs";
import { launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_WUXA", "SL_YEBU"])
  test(`${code}: a spin pressed as a refused round's reels land back waits for them, and turns them again`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await game.play("loss");
    await turnsAgainAfterARefusedRound(game);
  });
