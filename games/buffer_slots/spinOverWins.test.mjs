// A spin pressed while the first phase of a round's wins still plays settles that round and starts the next: the wins
// that it cut short end with it, and nothing of that round comes after the new one has begun.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const [code, outcome] of [
  ["SL_KOMZ", "ways"],
  ["SL_MIXO", "lines"],
  ["SL_ZEKU", "ways"],
  ["SL_LOFA", "lines"],
])
  test(`${code}: a spin in the first phase of the wins settles their round and plays the next alone`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
    game.server.force(outcome);
    await game.tap("Spin");
    const phaseOne = () => game.log.some(({ text }) => text.startsWith("[PlayTwoPhaseWinLines] Phase 1"));
    await game.until(phaseOne, { within: 20, every: 0 });
    await game.step(0.3);
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.1);
    assert.equal(spins(), 2);
    assert.equal(await game.visible("WinTotal/Sum"), false, "the cut wins go with the new spin");
    await game.rest();
    assert.equal(spins(), 2);
    assert.equal(await game.shownBalance(), game.server.balance);
    assert.deepEqual(
      [
        await game.visible("WinTotal/Sum"),
        ...(await Promise.all([0, 1, 2].map((row) => game.visible(`WinAmounts/Amount${row}`)))),
      ],
      [false, false, false, false],
      "no wins of the round before",
    );
    // The readout is the lost round's, as another loss leaves it.
    const readout = await game.texts("WinReadout");
    game.server.force("loss");
    await game.tap("Spin");
    await game.rest();
    assert.deepEqual(await game.texts("WinReadout"), readout);
  });
