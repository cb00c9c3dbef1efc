// A spin that the server refuses is told neither as an answer that cannot be read nor as a failed round. A run of
// free spins is not lost by one: the server did not play that spin, so the run asks for it again and plays on to its
// end, and the next paid spin after it is staked, as the server owes no free spin any more.
import { logged, open, spin } from "../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

const RUNS = [
  ["SL_YOTR", "free spin", "free spins"],
  ["SL_JOQE", "free spin", "free spins"],
  ["SL_QAZU", "free spin", "free spins"],
  ["SL_KOZU", "free spin", "corvin spins"],
  ["SL_KOZU", "thunder spin", "thunder spins", "no coin"],
  ["SL_FOXI", "free spin", "free spins"],
  ["SL_PEXU", "free spin", "free spins"],
];

/** Plays on to rest, through the panels that open and close a run. */
async function untilRest(game) {
  await game.until(
    async () => {
      for (const panel of ["StartPanel/Ok", "EndPanel/Ok"]) if (await game.tappable(panel)) await game.tap(panel);
      return game.tappable("Spin");
    },
    { within: 240, every: 0.2 },
  );
}

for (const [code, kind, trigger, filler = "loss"] of RUNS)
  test(`${code}: a refused ${kind} is logged as no failed round and the run plays on to its end`, async (t) => {
    const game = await open(t, code);
    for (const outcome of [trigger, ...Array(14).fill(filler)]) game.server.force(outcome);
    await game.tap("Spin");
    await game.until(() => game.server.requests.length === 1, { within: 30 });
    // The first free spin is refused.
    game.server.fault("SPIN", { refuse: "Bet is locked", times: 1 });
    await untilRest(game);
    const told = game.log.filter(({ text }) => text.startsWith("[Round]")).map(({ level, text }) => `${level} ${text}`);
    assert.deepEqual(told, []);
    assert.ok(!logged(game, "expected a matrix"));
    const played = game.server.requests.length;
    assert.ok(played >= 4, `the run played on after its refused spin: ${played} requests`);

    const before = game.server.balance;
    await spin(game, "loss");
    await game.until(() => game.server.requests.length > played, { within: 30 });
    assert.ok(game.server.balance < before, "the run left no free spin with the server: the next spin is staked");
    await game.untilTappable("Spin", { within: 30 });
    await game.checkBalance();
  });

for (const code of ["SL_FOXI", "SL_PEXU", "SL_GAVO"])
  test(`${code}: a refused spin is logged as no failed round, costs nothing and leaves the next spin to play as usual`, async (t) => {
    const game = await open(t, code);
    const before = game.server.balance;
    game.server.fault("SPIN", { refuse: "Bet is locked", times: 1 });
    await game.tap("Spin");
    await game.untilTappable("Spin", { within: 30 });
    const told = game.log.filter(({ text }) => text.startsWith("[Round]")).map(({ level, text }) => `${level} ${text}`);
    assert.deepEqual(told, []);
    assert.equal(game.server.balance, before, "a refusal costs nothing");
    await game.checkBalance();
    await spin(game, "loss");
    await game.until(() => game.server.requests.length === 2, { within: 30 });
    await game.untilTappable("Spin", { within: 30 });
    assert.ok(game.server.balance < before, "the next spin is staked");
    await game.checkBalance();
  });
