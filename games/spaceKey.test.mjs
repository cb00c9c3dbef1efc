// The space key spins only where a game's own interface takes it; elsewhere only the buttons play.
import { assert, launch, test } from "../tests/support/game.mjs";

const SPINS = {
  SL_QADO: true,
  SL_QOWE: false,
  SL_YUXI: false,
  SL_ZUNO: false,
  SL_ZEKU: false,
  SL_KIRO: false,
  SL_QOVI: false,
  SL_ROJA: false,
};

for (const [code, spins] of Object.entries(SPINS)) {
  test(`${code}: the space key ${spins ? "spins" : "plays nothing"}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await game.step(2);
    const from = game.server.requests.length;
    await game.press("Space");
    await game.step(1);
    const spun = game.server.requests.slice(from).filter(({ type }) => type === "SPIN").length;
    assert.equal(spun, spins ? 1 : 0);
    // Where the key plays nothing, the buttons still do.
    if (!spins) assert.equal(await game.tappable("Spin"), true);
  });
}
