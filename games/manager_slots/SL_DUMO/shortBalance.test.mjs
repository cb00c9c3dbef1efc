import { assert, launch, test } from "../../../tests/support/game.mjs";

const spins = (game) => game.server.requests.filter(({ type }) => type === "SPIN");
const notice = "ErrorPopup/text=Insufficient balance. Please add funds to continue.";

/** With an init of two bets, so that a spin costs 0.2. */
async function open(t, balance) {
  return launch(t, "SL_DUMO", {
    before: (server) => {
      server.balance = balance;
      server.fault("game:init", { edit: (init) => (init.gameData.bets = [0.01, 0.02]) });
    },
  });
}

test("autoplay stops before the spin the balance cannot pay, says so, and gives the controls back", async (t) => {
  const game = await open(t, 0.5);
  for (let round = 0; round < 4; round++) game.server.force("loss");
  await game.hold("Spin", 1.2);
  await game.step(0.2);
  await game.tap("AutoplayPanel/Option5");
  await game.tap("AutoplayStart");
  await game.untilVisible(notice, { within: 60 });
  assert.equal(spins(game).length, 2);
  assert.equal(await game.shownBalance(), 0.1);
  await game.tap("ErrorPopup/Ok");
  await game.step(1.5);
  assert.equal(await game.visible("AutoStop"), false);
  assert.equal(await game.tappable("Spin"), true);
  await game.tap("Spin");
  await game.untilVisible(notice);
  await game.step(1.5);
  assert.equal(spins(game).length, 2);
  assert.equal(await game.shownBalance(), 0.1);
});

test("a sync below the stake warns at rest; one that tops it up lets the spin go, and a win pays the next", async (t) => {
  const game = await open(t, 5);
  game.server.syncBalance(0.1);
  await game.untilVisible(notice);
  assert.equal(await game.shownBalance(), 0.1);
  await game.tap("ErrorPopup/Ok");
  game.server.syncBalance(0.2);
  await game.step(1);
  assert.equal(await game.visible(notice), false);
  await game.play("25x");
  assert.equal(spins(game).length, 1);
  assert.ok((await game.shownBalance()) >= 0.2);
  await game.play("loss");
  assert.equal(spins(game).length, 2);
  assert.equal(await game.visible(notice), false);
});

test("a balance of just the stake pays for the spin where the stake is a shade over it in binary", async (t) => {
  // 0.07 on 20 lines is 1.4000000000000001, whose decimal the server takes.
  const game = await launch(t, "SL_DUMO", {
    before: (server) => {
      server.balance = 1.4;
      server.fault("game:init", { edit: (init) => (init.gameData.bets = [0.07, 0.2]) });
    },
  });
  assert.equal(await game.visible(notice), false);
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await game.tap("Spin");
  await game.step(0.5);
  assert.deepEqual([spins(game).length, await game.shownBalance(), await game.visible(notice)], [1, 0, false]);
  await game.rest();
});
