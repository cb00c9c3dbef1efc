// A request that the server refuses is never told as an answer that cannot be read, nor as a failed round: the
// balance is the server's, the table takes bets again and the next round plays as usual.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const { code, type, control } of [
  { code: "OT_ZYQE", type: "DEAL", control: "Deal" },
  { code: "OT_SOVIK", type: "SPIN", control: "Spin" },
  { code: "OT_ZYFO", type: "DEAL", control: "Deal" },
]) {
  test(`${code}: a refused ${type} is logged as no failed round and shows the server's balance`, async (t) => {
    const game = await launch(t, code);
    const before = game.server.balance;
    game.server.fault(type, { refuse: "Bet is locked", times: 1 });
    await game.play();
    const told = game.log.filter(({ text }) => text.startsWith("[Round]")).map(({ level, text }) => `${level} ${text}`);
    assert.deepEqual(told, []);
    assert.equal(game.server.balance, before, "a refusal costs nothing");
    await game.checkBalance();
    assert.equal(await game.tappable(control), true);
    await game.play();
    assert.equal(game.server.requests.filter((request) => request.type === type).length, 2);
    await game.checkBalance();
  });
}
