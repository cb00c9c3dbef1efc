import { assert, launch, test } from "../../../tests/support/game.mjs";

const near = (value, wanted) => assert.ok(Math.abs(value - wanted) < 0.15, `${value}, not ${wanted}`);
const sent = ({ server }, wanted) =>
  server.requests.filter(({ type }) => type === wanted).map(({ payload }) => JSON.stringify(payload));
const chipsOn = (game, option) => game.texts(`Chips/${option}/Chip`);

/** Seated with the bets open, in a room that moves only when it is told to. */
async function atTable(t, before = () => {}) {
  const game = await launch(t, "ML_PIRO", {
    before(server) {
      server.balance = 1000;
      before(server);
    },
  });
  const { server } = game;
  const room = server.session.shared.room("casual");
  room.pause();
  const push = async (event, message = {}) => {
    room.broadcast(event, message);
    await game.frames(2);
  };
  const bet = async (option, amount) => {
    server.fault("PLACE_BET", { times: 1, edit: ({ payload }) => (payload.bet.amount = amount) });
    await game.tap(`Spots/${option}`);
    await game.step(0.8);
  };
  return { game, server, room, push, bet };
}

async function chooseChip(game, label) {
  await game.tapThrough("CoinSelector");
  await game.step(0.6);
  await game.tap(`Coins/text=${label}`);
  await game.step(0.6);
}

test("the board follows acknowledgements, and every bonus closes it", async (t) => {
  const { game, server, push, bet } = await atTable(t);
  assert.deepEqual(sent(game, "JOIN_LEVEL"), ['{"level":"casual","page":0}']);
  await bet("K", 17);
  assert.deepEqual(sent(game, "PLACE_BET"), [
    '{"betType":"main_bets","betOption":"K","amountIndex":0,"level":"casual"}',
  ]);
  assert.deepEqual(await chipsOn(game, "K"), ["10", "5", "1", "1"]);
  server.fault("PLACE_BET", { refuse: "<b>No</b>", times: 1 });
  await game.tap("Spots/K");
  await game.step(1);
  assert.equal(await game.text("GeneralPopup/Message"), "<b>No</b>");
  assert.equal(await game.text("Marks/K/Total"), "17");
  await game.tap("Cancel");
  await game.step(1.5);
  assert.deepEqual(await chipsOn(game, "K"), []);

  for (const [timeRemaining, look] of [
    [6, "HighTimer"],
    [5, "LowTimer"],
    [0, "LockedTimer"],
  ]) {
    await push("game:betting_timer", { timeRemaining });
    assert.ok(await game.visible(look), look);
  }
  await push("game:bonus");
  await game.tap("Spots/Q");
  await game.frames(2);
  assert.equal(sent(game, "PLACE_BET").length, 2);
});

test("the cash-out waits for the wheels, and the next round offers a repeat", async (t) => {
  const { game, server, push } = await atTable(t);
  await chooseChip(game, "5");
  await game.tapThrough("Spots/K_clubs", "Spots/K_clubs", "Spots/Q_hearts");
  await push("game:bonus", { bonus: { K: 5 } });
  assert.equal(await game.text("Marks/K/Multiplier"), "5x");
  await push("game:card_result", { resultCard: "K", resultSuit: "clubs" });
  await push("game:cashout", { payouts: [{ username: server.session.username, win: 40, balance: 1025 }] });
  near(await game.timeUntil(() => game.visible("Wheels/Result"), { within: 15 }), 11.05);
  near((await game.node("OuterWheel")).rotation, -1140);
  near((await game.node("InnerWheel")).rotation, 1170);
  await game.step(0.3);
  for (const option of ["K_clubs", "K", "specific_Clubs"]) assert.ok(await game.visible(`Lights/${option}/Glow`));
  assert.ok(game.sounds.some(({ clip }) => clip === "voice/K_clubs"));
  assert.equal(await game.shownBalance(), 985);
  await game.step(2.5);
  assert.deepEqual(await chipsOn(game, "Q_hearts"), []);
  assert.deepEqual(await chipsOn(game, "K_clubs"), ["5", "5", "25", "5"]);
  await game.untilVisible("NetResult/text=+25");
  assert.equal(await game.shownBalance(), 1025);
  await push("game:round_start", { roundId: "next" });
  await game.untilTappable("Repeat");
});

test("a cash-out without a card applies only its balance", async (t) => {
  const { game, server, push, bet } = await atTable(t);
  await bet("K", 5);
  await push("game:cashout", { payouts: [{ username: server.session.username, win: 40, balance: 77 }] });
  await game.step(1);
  assert.equal(await game.shownBalance(), 77);
  assert.deepEqual(await chipsOn(game, "K"), ["5"]);
});

test("the room's lists show masked names, shares and history pages", async (t) => {
  const stats = [
    ["K", "hearts"],
    ["Q", "spades"],
    ["K", "hearts"],
  ].map(([resultCard, resultSuit]) => JSON.stringify({ resultCard, resultSuit }));
  const { game, server, push } = await atTable(t, (server) =>
    server.fault("JOIN_LEVEL", { edit: ({ payload }) => (payload.stats = ["{", ...stats]) }),
  );
  for (const [key, share] of Object.entries({ K: "66.7%", Q: "33.3%", J: "0.0%", hearts: "66.7%" })) {
    assert.equal(await game.text(`Shares/${key}`), share);
  }
  await push("game:leaderboard_update", { leaderboards: { richest: [{ username: "player7", balance: 12345 }] } });
  assert.deepEqual(await game.texts("Richest/Row"), ["pl****r7", "12.3K"]);
  await push("game:bet_placed", { username: "player7", betOption: "J_spades", amount: 33 });
  await game.untilVisible("Chips/J_spades/text=33");

  server.session.shared.fillHistory(server.session, 40);
  await game.tapThrough("Menu", "Items/History");
  await game.step(1);
  server.fault("BET_HISTORY", { delay: 500, times: 1 });
  await game.tap("HistoryPopup/Next");
  await game.tap("HistoryPopup/Next");
  await game.step(1);
  assert.equal(sent(game, "BET_HISTORY").length, 2);
  assert.deepEqual(await game.texts("HistoryPopup/Rows/No"), ["9", "10", "11", "12", "13", "14", "15", "16"]);
});

test("a level switch survives a refusal, and starts again from the first chip", async (t) => {
  const { game, server } = await atTable(t);
  await chooseChip(game, "5");
  server.fault("JOIN_LEVEL", { refuse: "Full", times: 1 });
  await game.tapThrough("LevelSelection", "LevelPopup/expert", "Confirm");
  await game.untilVisible("GeneralPopup/text=Full");
  assert.ok(!(await game.visible("LoadingScreen")));
  assert.deepEqual(sent(game, "HOME"), ['{"level":"","page":0}']);
  await game.tapThrough("LevelSelection", "LevelPopup/expert", "Confirm");
  near(await game.timeUntil(async () => !(await game.visible("LoadingScreen"))), 2.05);
  await game.tapThrough("Spots/J_clubs");
  await game.frames(2);
  assert.deepEqual(sent(game, "PLACE_BET"), [
    '{"betType":"op_bets","betOption":"J_clubs","amountIndex":0,"level":"expert"}',
  ]);
  await chooseChip(game, "20k");
  await game.tapThrough("Menu", "Items/Home", "HomePopup/Yes");
  await game.untilLeft();
});

test("missed pongs warn, and the twentieth ends the session", async (t) => {
  const { game, server } = await atTable(t);
  const lift = server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  lift();
  await game.untilHidden("ReconnectPopup", { within: 6 });
  server.fault("game:ping", { silence: true });
  await game.step(36);
  assert.ok(!(await game.visible("DisconnectPopup")));
  await game.untilVisible("DisconnectPopup", { within: 8 });
  await game.tapThrough("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("double adds to the chips, and undo takes the bet back", async (t) => {
  const { game } = await atTable(t);
  await game.tapThrough("Spots/J", "Double");
  await game.step(0.5);
  assert.deepEqual(await chipsOn(game, "J"), ["0.5", "0.5"]);
  await game.tapThrough("Undo");
  await game.untilHidden("BetButtonPanel");
  assert.deepEqual(await chipsOn(game, "J"), []);
  assert.equal(await game.shownBalance(), 1000);
});

test("a refused first connect can be left through the disconnection popup", async (t) => {
  const before = (server) => server.fault("connect /playground-multiplayer", { refuse: "Closed" });
  const game = await launch(t, "ML_PIRO", { ready: false, before });
  await game.tapThrough("DisconnectPopup/Ok");
  await game.untilLeft();
});
