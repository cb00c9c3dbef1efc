// A spin that the server refuses with no player record, after a balance pushed at rest, in the slot-client games: the
// refusal has no balance to end on, and the pushed balance shows again, also where an earlier round's answer told
// another. Where a game tells a refused spin in its server-error popup, that popup shows over the pushed balance.
import { assert, launch, test } from "../tests/support/game.mjs";

const refusal = { id: "ResultData", success: false, message: "Spin refused" };
const losses = { SL_ZUNO: "losing" };
const told = { SL_SV: "Spin failed", SL_ZOWI: "Spin failed", SL_YUXI: "Spin failed" };

for (const code of [
  // Rounds that end on their answer's balance.
  "SL_VOZU",
  "SL_QADO",
  "SL_TIKO",
  "SL_KIRO",
  "SL_JAVU",
  "SL_RG",
  "SL_ZUNO",
  "SL_QOVI",
  "SL_ROJA",
  "SL_QOWE",
  "SL_MIXO",
  "SL_ZEKU",
  "SL_KOMZ",
  "SL_LOFA",
  // Rounds that end on a balance pushed after their answer, and rounds of a template or a game of their own.
  "SL_YUXI",
  "SL_SV",
  "SL_ZOWI",
  "SL_DUKI",
  "SL_NOXA",
  "SL_WUXA",
  "SL_YEBU",
  "SL_QERN",
  "SL_KOJY",
  "SL_WERN",
  "SL_ZEXA",
  "SL_QEJU",
  "SL_DAKU",
  "SL_DUMO",
  "SL_VUNO",
]) {
  for (const playedFirst of [false, true])
    test(`${code}: a spin refused without a balance after a push ends on the pushed balance${playedFirst ? ", after a round" : ""}`, async (t) => {
      const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
      if (playedFirst) {
        await game.play(losses[code] ?? "loss");
        assert.notEqual(await game.shownBalance(), 1000, "the round took its stake");
      }
      game.server.push("balance:sync", JSON.stringify({ balance: 2000 }));
      await game.step(0.5);
      assert.equal(await game.shownBalance(), 2000);
      const spins = game.server.requests.filter(({ type }) => type === "SPIN").length;
      game.server.fault("SPIN", { body: JSON.stringify(refusal), times: 1 });
      await game.tap("Spin");
      await game.step(5);
      assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, spins + 1, "the spin was sent");
      assert.equal(await game.shownBalance(), 2000);
      if (told[code]) assert.ok((await game.texts("")).includes(told[code]), "the refusal is told");
    });
}
