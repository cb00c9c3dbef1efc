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

// Nor do the three slots whose link hears "game:init", "result", "pong" and "balance:sync" alone listen to a sign-in
// elsewhere: no popup opens, no line is written, a balance in it changes nothing, and the game goes on.
for (const code of ["SL_FOXI", "SL_GAVO", "SL_PEXU"])
  test(`${code}: a pushed "AnotherDevice" is not listened to`, async (t) => {
    const game = await open(t, code);
    // Past the first layout's line.
    await game.step(1);
    const balance = await game.text("Balance/Value");
    const before = game.log.length;
    for (const text of ["Your account has been logged in from another device.", '{"player":{"balance":7}}', ""])
      game.server.push("AnotherDevice", text);
    await game.step(1);
    assert.deepEqual(
      game.log.slice(before).map(({ text }) => text),
      [],
    );
    assert.equal(await game.visible("AnotherDevicePopup"), false);
    assert.equal(await game.visible("DisconnectPopup"), false);
    assert.equal(await game.isInGame(), true);
    assert.equal(await game.text("Balance/Value"), balance);
  });
