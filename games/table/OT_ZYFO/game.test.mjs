import { assert, launch, test } from "../../../tests/support/game.mjs";

const start = (t, before) => launch(t, "OT_ZYFO", { before: (server) => ((server.balance = 1000), before?.(server)) });
const sent = (game) => game.server.requests.map(({ type }) => type);
const near = (actual, expected) => assert.ok(Math.abs(actual - expected) < 0.2, `${actual} is not about ${expected}`);

async function deal(game, outcome) {
  game.server.force(outcome);
  await game.player.playRound(game);
}

test("chips merge, the deal is shown before the balance moves, and 21 stands by itself", async (t) => {
  const game = await start(t);
  await game.tapThrough("Chip5", ...Array(5).fill("MainBet"), "MultiplierBet");
  await game.step(0.4);
  assert.deepEqual(await game.texts("MainSpot/Stack/Value"), ["25"]);
  await deal(game, "hit to 21");
  await game.step(1.8);
  assert.deepEqual(game.server.requests, [{ type: "DEAL", payload: { mainBet: 25, sideBet: 5, accept: true } }]);
  assert.equal(await game.shownBalance(), 1000);
  await game.untilTappable("Hit");
  assert.equal(await game.shownBalance(), 970);
  assert.equal(await game.text("Player/Total/Value"), "7 / 17");
  assert.equal(await game.text("Dragon/Multiplier"), "x3");
  await game.tap("Hit");
  await game.untilVisible("YouWin");
  assert.deepEqual(sent(game), ["DEAL", "HIT", "STAND"]);
});

test("a split settles each hand, and its question can be switched off", async (t) => {
  const game = await start(t);
  await deal(game, "split bust and win");
  await game.tapThrough("Split", "DontAskAgain", "ActionPopup/Yes", "Hit", "Stand");
  await game.rest();
  assert.equal(await game.text("FirstHand/Total/Value"), "BUST 24");
  assert.deepEqual([await game.visible("FirstSpot/Chip"), await game.visible("SecondSpot/Chip")], [false, true]);
  assert.match(await game.text("YouWin/Value"), new RegExp(`^${game.server.balance - 940}.00$`));
  await deal(game, "split aces");
  await game.tapThrough("Split");
  await game.untilVisible("Rebet");
  assert.deepEqual(sent(game).slice(-2), ["SPLIT", "STAND"]);
});

test("insurance is paid, one request is out at a time, and refusals leave the hand playable", async (t) => {
  const game = await start(t);
  await deal(game, "insurance paid");
  await game.tapThrough("ActionPopup/Yes");
  await game.step(0.5);
  assert.equal(await game.text("Insurance/Value"), "12.50");
  game.server.fault("DOUBLE", { refuse: "no", delay: 1500 });
  await game.tapThrough("Double", "ActionPopup/Yes");
  await game.step(0.5);
  assert.equal(await game.tappable("Hit"), false);
  await game.untilVisible("text=Insufficient balance for double!");
  game.server.fault("HIT", { refuse: "no" });
  await game.tapThrough("Hit", "Stand");
  await game.rest();
  assert.equal(await game.text("Insurance/Value"), "37.50");
});

test("odd answers neither strand the table nor lose the stakes", async (t) => {
  const game = await start(t);
  for (const fault of [{ refuse: "no" }, { body: { id: "DealResult", success: true } }]) {
    game.server.fault("DEAL", { ...fault, times: 1 });
    await game.play();
    assert.ok(await game.tappable("Deal"));
    assert.deepEqual([await game.text("TotalBet/Value"), await game.shownBalance()], ["30.00", 1000]);
  }
  await deal(game, "blackjack left in turn");
  await game.untilVisible("YouWin");
  await deal(game, "final hit");
  await game.tapThrough("Hit");
  await game.untilVisible("YouWin");
});

test("chips that are no multiples do not merge", async (t) => {
  const game = await start(t, (server) =>
    server.fault("game:init", { edit: (init) => (init.gameData.bets = [10, 25]) }),
  );
  await game.tapThrough("MainBet", "MainBet");
  await game.step(0.4);
  await game.tap("Undo");
  assert.equal(await game.text("TotalBet/Value"), "10.00");
});

test("without pongs the link is given up, and only the way home is left", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup");
  near(await game.timeUntil(() => game.visible("DisconnectPopup")), 4);
  await game.back();
  await game.step(0.5);
  assert.equal(await game.visible("QuitPopup"), false);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("an unknown card shows its back, a missing player keeps the balance, and a refused stand is tried again", async (t) => {
  const game = await start(t);
  const edit = (answer) => {
    delete answer.player;
    answer.payload.dealerUpCard.suit = "stars";
  };
  game.server.fault("DEAL", { edit });
  await deal(game, "win");
  await game.untilTappable("Stand");
  assert.equal((await game.node("Dealer/Card[0]")).sprite, "card/back");
  assert.equal(await game.shownBalance(), 1000);
  game.server.fault("STAND", { refuse: "no", times: 1 });
  await game.tap("Stand");
  await game.step(0.2);
  await game.tapThrough("Stand");
  await game.rest();
  await game.checkBalance();
});

test("a refused connect leaves a way out over the blocker", async (t) => {
  const before = (server) => server.fault("connect /playground", { refuse: "no" });
  const game = await launch(t, "OT_ZYFO", { before, ready: false });
  await game.tapThrough("DisconnectPopup/Ok");
  await game.untilLeft();
});
