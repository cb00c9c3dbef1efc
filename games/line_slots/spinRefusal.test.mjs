// A spin that the server refuses is never told as a result that cannot be read, nor as a failed round: the reels
// land on what they showed, the balance is the server's, which kept the stake, and the next spin plays as usual.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_TOVU", "SL_ZIJO", "SL_VUQI", "SL_DOXU", "SL_MIVA", "SL_QULA"]) {
  test(`${code}: a refused spin is logged as no failed round and shows the server's balance`, async (t) => {
    const game = await launch(t, code);
    const before = game.server.balance;
    game.server.fault("SPIN", { refuse: "Bet is locked", times: 1 });
    await game.play();
    // A refusal without a word of its own is told as one.
    game.server.fault("SPIN", { refuse: "", times: 1 });
    await game.play();
    const told = game.log.filter(({ text }) => text.startsWith("[Round]")).map(({ level, text }) => `${level} ${text}`);
    assert.deepEqual(told, []);
    assert.equal(game.server.balance, before, "a refusal costs nothing");
    await game.checkBalance();
    assert.equal(await game.node("Spin").then((spin) => spin.interactable), true);
    await game.play("loss");
    assert.ok(game.server.balance < before, "the next spin is staked");
    await game.checkBalance();
  });
}
