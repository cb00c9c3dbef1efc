import { near, sentTexts, spin, timeToHide } from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const start = (t) => launch(t, "SL_MIVA", { before: (server) => (server.balance = 1000) });

/** The entries of the pay table that are lit. */
async function litEntries(game) {
  const lit = [];
  for (let entry = 0; entry < 13; entry++) if (await game.visible(`PayTable/Rows/Entry${entry}/Light`)) lit.push(entry);
  return lit;
}

test("a spin sends every key of its payload; each winning row lights the entries of its combination", async (t) => {
  const game = await start(t);
  await game.tapThrough("BetPlus", "BetPlus");
  for (const [outcome, lit] of [
    ["three alike", [4]],
    ["a pair", [10, 11, 12]],
    ["an animal in the middle", [10, 11, 12]],
    ["loss", []],
    ["two rows", [4, 10, 11, 12]],
  ]) {
    await spin(game, outcome);
    await game.rest();
    assert.deepEqual(await litEntries(game), lit, outcome);
  }
  assert.equal(sentTexts(game)[0], '{"type":"SPIN","payload":{"betIndex":2,"Event":"","index":[],"option":0}}');
  await game.checkBalance();
});

test("the pay table shows each pay at the bet, the mixed rows' amount in its own entry", async (t) => {
  const game = await start(t);
  const pays = async () => [0, 4, 9, 12].map(async (entry) => game.text(`PayTable/Rows/Entry${entry}/Pay/Value`));
  assert.deepEqual(await Promise.all(await pays()), ["0.500", "1.200", "25.000", "0.200"]);
  await game.tap("BetPlus");
  assert.deepEqual(await Promise.all(await pays()), ["1.000", "2.400", "50.000", "0.400"]);
});

test("a row sparkles for 0.8 s before its entry lights", async (t) => {
  const game = await start(t);
  await spin(game, "three alike");
  await game.untilVisible("Sparkle1");
  assert.deepEqual(await litEntries(game), []);
  near(await timeToHide(game, "Sparkle1"), 0.8, 0.1);
  assert.deepEqual(await litEntries(game), [4]);
});

test("free spins: the night falls, and an award of ten with three left tells of seven for 2 s", async (t) => {
  const game = await start(t);
  const { server } = game;
  server.force("free spins");
  for (let spin = 0; spin < 6; spin++) server.force("loss");
  server.force("ten free spins in all");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  assert.equal(await game.text("FreeSpinPopup/Card/Message"), "10 Free spins awarded.");
  await game.until(() => server.requests.length === 2, { within: 10 });
  assert.equal((await game.node("Scenery")).sprite, "backdrop-night");
  await game.until(() => server.requests.length === 8, { within: 60 });
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  assert.equal(await game.text("FreeSpinPopup/Card/Message"), "7 Free spins awarded.");
  near(await timeToHide(game, "FreeSpinPopup"), 2, 0.1);
  await game.rest({ within: 200 });
  assert.equal(server.requests.length, 18);
  assert.equal((await game.node("Scenery")).sprite, "backdrop");
  await game.checkBalance();
});

test("65 s suspended without focus: on return the link is gone", async (t) => {
  const game = await start(t);
  await game.focus(false);
  await game.minimize(true);
  await game.step(65);
  await game.minimize(false);
  await game.focus(true);
  await game.untilVisible("DisconnectPopup", { within: 2 });
});

test("a sign-in elsewhere goes unheard", async (t) => {
  const game = await start(t);
  game.server.anotherDevice();
  await game.step(2);
  assert.equal(await game.visible("AnotherDevicePopup"), false);
  assert.ok(await game.isInGame());
});
