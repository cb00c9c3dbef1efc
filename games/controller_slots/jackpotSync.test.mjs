// None of the slots on the slot-controller template listens to a pushed jackpot sync: whether it reads or not, it
// writes no line, and a balance in it changes nothing.
import { open } from "../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

for (const code of [
  "SL_FOXI",
  "SL_PEXU",
  "SL_GAVO",
  "SL_CK2",
  "SL_CK",
  "SL_DUVA",
  "SL_YOTR",
  "SL_KOZU",
  "SL_QAZU",
  "SL_JOQE",
])
  test(`${code}: a pushed jackpot sync is not listened to`, async (t) => {
    const game = await open(t, code);
    await game.frames(3);
    const before = game.log.length;
    for (const text of [
      "not a record",
      '{"values":{"MINI":5,"MAJOR":50}}',
      '{"values":{"MINI":5},"player":{"balance":7}}',
      "null",
      "",
    ])
      game.server.push("jackpot:sync", text);
    await game.frames(3);
    assert.deepEqual(
      game.log.slice(before).map(({ text }) => text),
      [],
    );
  });
