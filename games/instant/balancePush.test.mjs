// A balance that the server pushes while a round is under way.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { lostWhileASpinIsOut } from "../../kit/session/scenarios.mjs";

for (const { code, bet, loss } of [
  { code: "OT_MIRAJ", bet: "BlueSide/Bet", loss: "purple" },
  { code: "OT_NUVEX", bet: "Bet", loss: "loss" },
  { code: "OT_ZENTI", bet: "Bet", loss: "loss" },
]) {
  test(`${code}: a balance pushed during a round shows at once, and one short of the stake opens the low-balance popup at once`, async (t) => {
    const game = await launch(t, code);
    const shown = async () => [await game.shownBalance(), await game.visible("LowBalancePopup")];
    game.server.force(loss);
    await game.tap(bet);
    await game.frames(2);
    game.server.syncBalance(12.34);
    await game.frames(2);
    assert.deepEqual(await shown(), [12.34, false]);
    game.server.syncBalance(0.05);
    await game.frames(2);
    assert.deepEqual(await shown(), [0.05, true]);
    await game.step(8);
    assert.equal(game.server.requests.length, 1);
  });
}

// The server may send its init again on the same link; its balance shows at once, also during a round.
for (const { code, bet, win } of [
  { code: "OT_MIRAJ", bet: "BlueSide/Bet", win: "blue" },
  { code: "OT_NUVEX", bet: "Bet", win: "one colour" },
  { code: "OT_ZENTI", bet: "Bet", win: "win" },
]) {
  test(`${code}: an init during a round shows its balance at once`, async (t) => {
    let first;
    const before = (server) => server.fault("game:init", { edit: (init) => (first ??= init), times: 1 });
    const game = await launch(t, code, { before });
    game.server.force(win);
    await game.tap(bet);
    await game.frames(2);
    const during = await game.shownBalance();
    assert.ok(game.server.balance > during + 0.1, "the round wins more than its stake");
    game.server.push("game:init", JSON.stringify({ ...first, player: { balance: game.server.balance } }));
    await game.step(0.2);
    assert.equal(await game.shownBalance(), game.server.balance);
    await game.rest();
    await game.checkBalance();
  });
}

test("OT_DRUMY: a balance pushed while a bet awaits its answer does not take the stake off it again", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  const start = await game.shownBalance();
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  await game.tap("Bet");
  await game.step(0.3);
  const staked = await game.shownBalance();
  assert.ok(staked < start);
  // What the server tells once it has taken the stake.
  game.server.push("balance:sync", { balance: staked });
  await game.step(0.2);
  assert.equal(await game.shownBalance(), staked);
  await game.rest();
  await game.checkBalance();
});

for (const { code, bet } of [
  { code: "OT_MIRAJ", bet: "BlueSide/Bet" },
  { code: "OT_NUVEX", bet: "Bet" },
  { code: "OT_ZENTI", bet: "Bet" },
]) {
  test(`${code}: a link lost under a round leaves the server's balance behind the disconnection popup`, async (t) => {
    const game = await launch(t, code);
    // The request never reaches the server, which keeps the stake.
    game.server.fault("request", { drop: true, times: 1 });
    await game.tap(bet);
    await game.untilVisible("DisconnectPopup");
    await game.step(0.5);
    await game.checkBalance();
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });
}

test("OT_DRUMY: a link lost while a bet is out leaves the server's balance behind the disconnection popup, and no error over it", async (t) => {
  const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 100) });
  await lostWhileASpinIsOut(game, {
    // the ball's fall and its win popup
    roundSeconds: 10,
    lost: async (at) => (await at.visible("DisconnectPopup")) && !(await at.visible("ErrorPopup")),
  });
});

// A crossing asks the server at every lane; a server that settles the crossing as the link goes does so unseen, so the
// balance behind the popup is the one that its last answer confirmed.
test("OT_WUMO: a link lost under a crossing leaves the balance that the server last confirmed behind the disconnection popup", async (t) => {
  const game = await launch(t, "OT_WUMO", { before: (server) => (server.balance = 100) });
  const { server } = game;
  server.force("cash out");
  const checkShown = async (held, when) => {
    await game.untilVisible("DisconnectPopup");
    await game.step(3);
    const shown = await game.shownBalance();
    assert.ok(Math.abs(shown - held) < 0.005, `${when}: the game shows ${shown}, the server confirmed ${held}`);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
    await game.enter();
  };

  server.fault("PLAY", { drop: true, times: 1 });
  await game.tap("Play");
  await checkShown(100, "the opening request cuts the link");
  assert.equal(server.balance, 100, "the server took a stake");

  // The crossing is open with its stake taken, and the next lane's request cuts the link.
  await game.until(() => game.tappable("Play"));
  await game.tap("Play");
  await game.until(() => game.tappable("Go"));
  const opened = server.balance;
  assert.ok(opened < 100);
  server.fault("GO", { drop: true, times: 1 });
  await game.tap("Go");
  await checkShown(opened, "a lane's request cuts the link");

  // A lane answered, and the link drops as the character jumps.
  await game.until(() => game.tappable("Play"));
  const asked = server.requests.length;
  await game.tap("Play");
  await game.until(() => server.requests.length > asked + 1);
  await game.frames(2);
  const answered = server.balance;
  server.drop();
  await checkShown(answered, "the answered lane's link drops");
});
