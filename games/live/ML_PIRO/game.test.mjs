import { describe } from "node:test";
import { checkFitsByMatch } from "../../../kit/live_room/testing.mjs";
import { assert, farBalances, launch, test } from "../../../tests/support/game.mjs";

const near = (value, wanted, within = 0.15) => assert.ok(Math.abs(value - wanted) < within, `${value}, not ${wanted}`);
const sent = ({ server }, wanted) =>
  server.requests.filter(({ type }) => type === wanted).map(({ payload }) => JSON.stringify(payload));
const chipsOn = (game, option) => game.texts(`Chips/${option}/Chip`);
/** The history's page number and page count, each its own text. */
const pageShown = async (game) => [
  await game.text("HistoryPopup/CurrentPage"),
  await game.text("HistoryPopup/TotalPage"),
];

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
  room.botsPlay = false;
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

test("the handshake and the join, and a room that is not taking bets", async (t) => {
  const { game, server, push } = await atTable(t, (server) =>
    server.fault("JOIN_LEVEL", { times: 1, edit: ({ payload }) => (payload.roundState.phase = "reveal") }),
  );
  const [{ auth }] = server.received("connect /playground-multiplayer");
  assert.deepEqual(Object.keys(auth), ["token"]);
  assert.ok(auth.token, "no token");
  assert.ok(!game.log.some(({ text }) => text.includes(auth.token)), "the token was logged");
  const opening = game.log.filter(({ text }) => /namespace selected|^nameSpace: /.test(text)).map(({ text }) => text);
  assert.deepEqual(opening, ["[AUTH] Multiplayer namespace selected: playground-multiplayer (requested: playground)"]);
  assert.equal(JSON.stringify(server.requests[0]), '{"type":"JOIN_LEVEL","payload":{"level":"casual","page":0}}');
  // The least chip, the table's limits and the level's card name one minimum.
  assert.equal(await game.text("MinBet"), "1");
  assert.equal(await game.text("LevelSelection/Limits"), "1 - 500");
  assert.equal((await game.node("LevelPopup/casual/Min")).text, "1");
  await game.tap("Spots/K");
  await game.frames(3);
  assert.deepEqual(sent(game, "PLACE_BET"), []);
  await push("game:round_start", { roundId: "R9", playerCount: 4 });
  assert.equal(await game.text("LobbyCount"), "4");
  await game.tap("Spots/K");
  await game.frames(3);
  assert.deepEqual(sent(game, "PLACE_BET"), [
    '{"betType":"main_bets","betOption":"K","amountIndex":0,"level":"casual"}',
  ]);
  await push("game:lobby_count", { payload: { count: 7 }, playerCount: 2 });
  assert.equal(await game.text("LobbyCount"), "7");
  await push("game:lobby_count", { playerCount: 2 });
  assert.equal(await game.text("LobbyCount"), "2");
  // Another init joins the first level again.
  server.push("game:init", { gameData: { bets: { casual: [2, 4] } }, player: { username: "ann", balance: 5 } });
  await game.frames(3);
  assert.equal(sent(game, "JOIN_LEVEL").length, 2);
  assert.equal(await game.text("MinBet"), "2");
  assert.equal(await game.shownBalance(), 5);
});

test("a bet that the server refuses by its status alone is not placed, and the next one is", async (t) => {
  const { game, server } = await atTable(t);
  const balance = await game.shownBalance();
  server.fault("PLACE_BET", { status: 503, times: 1 });
  await game.tap("Spots/K");
  await game.step(0.8);
  assert.equal(await game.visible("Marks/K/Total"), false, "no stake stands on the spot");
  assert.equal(await game.shownBalance(), balance);
  assert.equal(server.balance, 1000);
  assert.ok(
    game.log.some(({ text }) => text === "PlaceBet failed: "),
    "the refusal is logged",
  );
  await game.tap("Spots/K");
  await game.step(0.8);
  assert.equal(await game.text("Marks/K/Total"), "1");
});

test("a refused bet's own reason is logged from its bet payload, the payload's other fields unread", async (t) => {
  const { game, server } = await atTable(t);
  const balance = await game.shownBalance();
  server.fault("PLACE_BET", {
    body: {
      success: false,
      betPayload: { message: "Betting is closed", balance: 3, totalBet: 9, bet: { betOption: "K", amount: 9 } },
    },
    times: 1,
  });
  await game.tap("Spots/K");
  await game.step(0.8);
  assert.ok(
    game.log.some(({ text, level }) => level === "warning" && text === "PlaceBet failed: Betting is closed"),
    "the reason is logged",
  );
  assert.equal(await game.visible("Marks/K/Total"), false);
  assert.equal(await game.shownBalance(), balance, "the payload's balance is not read");
});

test("a bet drops its chips in turn, a refusal slides by, and a cancel flies home", async (t) => {
  const { game, server, bet } = await atTable(t);
  server.fault("PLACE_BET", { times: 1, edit: ({ payload }) => (payload.bet.amount = 17) });
  await game.tap("Spots/K");
  await game.frames(2);
  assert.equal(await game.text("Marks/K/Total"), "17");
  await game.step(0.2);
  assert.deepEqual(await chipsOn(game, "K"), ["10", "5", "1"]);
  await game.step(0.6);
  assert.deepEqual(await chipsOn(game, "K"), ["10", "5", "1", "1"]);

  const balance = await game.shownBalance();
  const slide = async () => (await game.node("GeneralPopup")).position.x;
  server.fault("PLACE_BET", { refuse: "<b>No</b>", times: 1 });
  await game.tap("Spots/K");
  await game.frames(2);
  const start = await slide();
  assert.ok(start < -900, `starts at ${start}`);
  await game.step(0.8);
  const resting = await slide();
  await game.step(1.6);
  near(await slide(), resting, 1);
  assert.equal(await game.text("GeneralPopup/Message"), "<b>No</b>");
  server.fault("PLACE_BET", { refuse: "Again", times: 1 });
  await game.tap("Spots/K");
  await game.frames(2);
  assert.ok((await slide()) < -900, "the second refusal does not start at the left");
  assert.equal(await game.text("GeneralPopup/Message"), "Again");
  await game.step(3.4);
  assert.ok(!(await game.visible("GeneralPopup")));
  assert.equal(await game.text("Marks/K/Total"), "17");
  assert.equal(await game.shownBalance(), balance);

  server.fault("PLACE_BET", { refuse: "", times: 1, edit: (answer) => delete answer.payload });
  await game.tap("Spots/K");
  await game.step(0.5);
  assert.equal(await game.text("Marks/K/Total"), "17");

  await bet("J_hearts", 5);
  await game.tap("Cancel");
  await game.frames(2);
  assert.deepEqual(await game.texts("Marks/Stake"), []);
  assert.equal((await game.nodes("FlyingChips/Chip")).length, 5);
  await game.step(1);
  const center = ({ box }) => [box.x + box.width / 2, box.y + box.height / 2];
  const [first] = await game.nodes("FlyingChips/Chip");
  const [x, y] = center(first);
  const [avatarX, avatarY] = center(await game.node("Player/UserIcon"));
  assert.ok(Math.hypot(x - avatarX, y - avatarY) < 20, "the chips fly to the avatar");
  await game.step(0.4);
  assert.equal((await game.nodes("FlyingChips/Chip")).length, 0);
  assert.equal(await game.shownBalance(), 1000);
});

test("amounts on the board and in the lists, and masked names", async (t) => {
  const { game, server, push } = await atTable(t);
  for (const [total, shown] of [
    [9999.99, "9999.99"],
    [10000, "10K"],
    [15000, "15K"],
    [12.5, "12.5"],
  ]) {
    server.fault("PLACE_BET", { times: 1, edit: ({ payload }) => (payload.totalBet = total) });
    await game.tap("Spots/J");
    await game.frames(2);
    assert.equal(await game.text("TotalBet/Value"), shown);
  }
  const richest = [
    { username: "ab", balance: 999.99 },
    { username: "A", balance: 1000 },
    { username: "player7", balance: 12345 },
  ];
  await push("game:leaderboard_update", { leaderboards: { richest, winners: [] } });
  assert.deepEqual(await game.texts("Richest/Row"), ["ab****ab", "999.99", "A******A", "1K", "pl****r7", "12.3K"]);
  assert.deepEqual(await game.texts("Winners/Row"), []);
});

test("the timer's looks, and every bonus closes the board", async (t) => {
  const { game, push } = await atTable(t);
  // Keys are read in any case.
  await push("game:betting_timer", { TIMEREMAINING: 12 });
  assert.equal(await game.text("Timer/Seconds"), "12");
  for (const [timeRemaining, look, shown] of [
    [10, "HighTimer", "10"],
    [6, "HighTimer", "6"],
    [5, "LowTimer", "5"],
    [1, "LowTimer", "1"],
    [0, "LockedTimer", ""],
  ]) {
    await push("game:betting_timer", { timeRemaining });
    assert.ok(await game.visible(look), `${look} at ${timeRemaining}`);
    assert.equal((await game.texts("Timer/Seconds")).join(), shown);
  }
  await push("game:bonus", { bonus: { K: 5 } });
  assert.equal(await game.text("Marks/K/Multiplier"), "5x");
  await game.step(0.8);
  near((await game.node("Board/CardBlackBg")).alpha, 1, 0.01);
  await game.tap("Spots/Q");
  await game.frames(2);
  assert.deepEqual(sent(game, "PLACE_BET"), []);

  // One without a map closes it too.
  await push("game:round_start", { roundId: "R2" });
  await push("game:bonus");
  await game.tap("Spots/Q");
  await game.frames(2);
  assert.deepEqual(sent(game, "PLACE_BET"), []);
});

test("of two bonuses the last one named stays: it plays on the player's winning stake, or every badge hides", async (t) => {
  for (const { outcome, plays } of [
    { outcome: "two bonuses, the last on the winning rank", plays: true },
    { outcome: "two bonuses, the first on the winning rank", plays: false },
  ]) {
    const { game, server, room } = await atTable(t);
    server.force(outcome);
    await chooseChip(game, "10");
    await game.tap("Spots/K");
    await game.step(0.8);
    room.stepUntil(() => room.state.phase === "reveal");
    await game.step(1);
    for (const [option, shown] of [
      ["K", "2x"],
      ["J", "3x"],
    ]) {
      assert.ok(await game.visible(`Marks/${option}/Badge`), option);
      assert.equal(await game.text(`Marks/${option}/Multiplier`), shown);
    }
    // The result shows 11.1 s after the card, and the bonus is decided 0.7 s later.
    await game.until(() => game.visible("Chips/K/Rays"), { within: 14 });
    await game.step(0.6);
    assert.ok(await game.visible("Marks/K/Badge"), `${outcome}: the badges wait for the decision`);
    await game.step(0.2);
    const logged = game.log.map(({ text }) => text);
    const line = plays
      ? "AnimationManager: Triggering bonus animation on slot [K]"
      : "AnimationManager: Player did not bet on the bonus slot — clearing bonus symbols.";
    assert.ok(logged.includes(line), `${outcome}:\n${logged.join("\n")}`);
    assert.equal(await game.visible("Marks/K/Badge"), plays, outcome);
    assert.equal(await game.visible("Marks/J/Badge"), plays, outcome);
    if (plays) assert.ok((await game.node("Marks/K/Badge")).frame >= 0, "the bonus that the player won plays");
    room.stepUntil(() => room.state.phase === "cashout");
    await game.step(2);
    // Whichever badge the board keeps, the balance is the server's, the bonus on the rank paid.
    assert.equal(server.balance, 1000 - 10 + 10 * (1 + 1.8 * 2));
    assert.equal(await game.shownBalance(), server.balance);
  }
});

test("the wheels turn to the card, and the cash-out waits for them", async (t) => {
  const { game, server, push } = await atTable(t);
  await chooseChip(game, "10");
  await game.tapThrough("Spots/K_spades");
  await chooseChip(game, "5");
  await game.tapThrough("Spots/Q_hearts");
  await game.step(0.5);
  await push("game:bonus", { bonus: { K_spades: 3 } });
  await push("game:card_result", { resultCard: "K", resultSuit: "spades" });
  await push("game:cashout", { payouts: [{ username: server.session.username, win: 40, balance: 1025 }] });
  await game.step(0.6);
  near((await game.node("OuterWheel")).rotation, 0, 0.01);
  await game.step(8);
  near((await game.node("OuterWheel")).rotation, -1140, 0.5);
  await game.step(2);
  near((await game.node("InnerWheel")).rotation, 1110, 0.5);
  near(await game.timeUntil(() => game.visible("Wheels/Result"), { within: 4 }), 11.1 - 10.64);
  near((await game.node("OuterWheel")).rotation, -60, 0.01);
  near((await game.node("InnerWheel")).rotation, 30, 0.01);
  await game.frames(2);
  for (const option of ["K_spades", "K", "specific_Spades"]) assert.ok(await game.visible(`Lights/${option}/Glow`));
  assert.ok(game.sounds.some(({ clip }) => clip === "voice/K_spades"));
  await game.step(0.55);
  assert.deepEqual(await chipsOn(game, "Q_hearts"), ["5"]);
  assert.equal(await game.shownBalance(), 985);
  await game.step(0.5);
  assert.deepEqual(await chipsOn(game, "Q_hearts"), []);
  assert.equal(await game.shownBalance(), 1025);
  await game.step(1);
  assert.deepEqual(await game.texts("Chips/K_spades/Rays/Chip"), ["10", "25", "5"]);
  await game.untilVisible("NetResult/text=+25");
  assert.deepEqual(await chipsOn(game, "K_spades"), []);
  await push("game:round_start", { roundId: "next" });
  await game.untilTappable("Repeat");
});

test("a second card result abandons the first spin", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:card_result", { resultCard: "K", resultSuit: "clubs" });
  await game.step(3);
  await push("game:card_result", { resultCard: "Q", resultSuit: "diamonds" });
  near((await game.node("OuterWheel")).rotation, -1140, 0.01);
  await game.untilVisible("Wheels/Result", { within: 12 });
  near((await game.node("OuterWheel")).rotation, 0, 0.01);
  near((await game.node("InnerWheel")).rotation, 0, 0.01);
});

for (const [name, before] of [
  ["no card", async () => {}],
  ["an unknown card", (push) => push("game:card_result", { resultCard: "A", resultSuit: "stars" })],
  ["a round that ends first", (push) => push("game:card_result", { resultCard: "K", resultSuit: "spades" })],
]) {
  test(`a cash-out after ${name} applies only its balance`, async (t) => {
    const { game, server, push, bet } = await atTable(t);
    await bet("K", 5);
    await before(push);
    const board = { richest: [{ username: "ann", balance: 50 }], winners: [] };
    await push("game:cashout", {
      payouts: [{ username: server.session.username, win: 40, balance: 77 }],
      leaderboards: board,
    });
    if (name.includes("ends")) await push("game:round_end");
    await game.step(13);
    assert.equal(await game.shownBalance(), 77);
    assert.deepEqual(await game.texts("Richest/Row"), ["an****nn", "50"]);
    assert.deepEqual(await game.texts("NetResult"), []);
    // A later round is not settled with this win.
    await push("game:round_start", { roundId: "R2" });
    await bet("Q", 5);
    assert.deepEqual(await chipsOn(game, "Q"), ["5"]);
    await game.step(3);
    assert.deepEqual(await chipsOn(game, "Q"), ["5"]);
  });
}

test("other players' chips come from their rows and go back to them, or pop", async (t) => {
  const { game, server, push, bet } = await atTable(t);
  const leaderboards = {
    richest: [{ username: "player7", balance: 12345 }],
    winners: [{ username: "bo", totalWins: 999.5 }],
  };
  await push("game:leaderboard_update", { leaderboards });
  assert.deepEqual(await game.texts("Richest/Row"), ["pl****r7", "12.3K"]);
  assert.deepEqual(await game.texts("Winners/Row"), ["bo****bo", "999.5"]);
  const avatar = (await game.node("Richest/Row/Avatar")).box;
  const [avatarX, avatarY] = [avatar.x + avatar.width / 2, avatar.y + avatar.height / 2];
  await push("game:bet_placed", { username: "player7", betOption: "K_spades", amount: 33 });
  const chip = (await game.node("Chips/K_spades/OtherChip")).box;
  near(chip.x + chip.width / 2, avatarX, 40);
  near(chip.y + chip.height / 2, avatarY, 40);
  assert.ok(await game.visible("Chips/K_spades/OtherChip/richest-mark"));
  await push("game:bet_placed", { username: "bo", betOption: "Q_hearts", amount: 4 });
  await push("game:bet_placed", { username: server.session.username, betOption: "J", amount: 4 });
  await push("game:bet_placed", { username: "carl", betOption: "", amount: 4 });
  await game.step(1);
  assert.deepEqual(await game.texts("Chips/K_spades/OtherChip/Value"), ["33"]);
  assert.deepEqual(await game.texts("Chips/J/OtherChip"), []);
  await bet("K_spades", 5);

  await push("game:card_result", { resultCard: "K", resultSuit: "spades" });
  await push("game:cashout", { payouts: [{ username: "player7", win: 66, balance: 12411 }] });
  await game.step(11.75);
  assert.deepEqual(await game.texts("Chips/Q_hearts/OtherChip/Value"), ["4"]);
  await game.step(0.4);
  assert.deepEqual(await game.texts("Chips/Q_hearts/OtherChip"), []);
  assert.deepEqual(await game.texts("Chips/K_spades/OtherChip/Value"), ["33"]);
  await game.step(1.1);
  // Where the player had a stake, the winner's chips join the lit win frame.
  assert.deepEqual(await game.texts("Chips/K_spades/Rays/OtherChip/Value"), ["33"]);
  assert.deepEqual(await game.texts("FlyingChips/OtherChip/Value"), ["50", "10", "5", "1"]);
  const distances = async () =>
    (await game.nodes("FlyingChips/OtherChip")).map(({ box }) =>
      Math.hypot(box.x + box.width / 2 - avatarX, box.y + box.height / 2 - avatarY),
    );
  // The winnings reach the row.
  await game.until(async () => Math.min(...(await distances())) < 15, { within: 3 });
  await game.step(1.5);
  assert.deepEqual(await game.texts("FlyingChips/OtherChip"), []);
  assert.deepEqual(await game.texts("Chips/K_spades/OtherChip"), []);
});

test("a player at the top of both lists wears the richest mark, and his chip writes its amount in full", async (t) => {
  const { game, push } = await atTable(t);
  const leaderboards = {
    richest: [{ username: "player7", balance: 12345 }],
    winners: [{ username: "player7", totalWins: 999.5 }],
  };
  await push("game:leaderboard_update", { leaderboards });
  await push("game:bet_placed", { username: "player7", betOption: "K_spades", amount: 12345 });
  await game.step(1);
  const chip = "Chips/K_spades/OtherChip";
  assert.deepEqual(
    [await game.visible(`${chip}/richest-mark`), await game.visible(`${chip}/winner-mark`)],
    [true, false],
  );
  assert.deepEqual(await game.texts(`${chip}/Value`), ["12345"]);
});

test("a player who no longer tops a list has his chips unmarked, and the one who tops it now has them marked", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:leaderboard_update", {
    leaderboards: { richest: [{ username: "player7", balance: 12345 }], winners: [{ username: "bo", totalWins: 9 }] },
  });
  // The lists empty; then only the winners' list fills again, with somebody else.
  await push("game:leaderboard_update", { leaderboards: { richest: [], winners: [] } });
  await push("game:leaderboard_update", { leaderboards: { winners: [{ username: "carl", totalWins: 40 }] } });
  await push("game:bet_placed", { username: "player7", betOption: "K_spades", amount: 33 });
  await push("game:bet_placed", { username: "bo", betOption: "Q_hearts", amount: 3 });
  await push("game:bet_placed", { username: "carl", betOption: "J_clubs", amount: 5 });
  await game.step(1);
  const marks = async (spot) => {
    const found = [];
    for (const mark of ["richest-mark", "winner-mark"])
      if (await game.visible(`Chips/${spot}/OtherChip/${mark}`)) found.push(mark);
    return found;
  };
  assert.deepEqual(
    [await marks("K_spades"), await marks("Q_hearts"), await marks("J_clubs")],
    [[], [], ["winner-mark"]],
  );
});

test("a cash-out told twice in a round pays its chips once", async (t) => {
  const { game, server, push } = await atTable(t);
  await chooseChip(game, "10");
  await game.tapThrough("Spots/K_spades");
  await game.step(0.5);
  await push("game:bonus", { bonus: {} });
  await push("game:bet_placed", { username: "player7", betOption: "K", amount: 10 });
  await game.step(1);
  await push("game:card_result", { resultCard: "K", resultSuit: "spades" });
  const payouts = [
    { username: server.session.username, win: 110, balance: 1100 },
    { username: "player7", win: 28, balance: 50 },
  ];
  await push("game:cashout", { payouts });
  await push("game:cashout", { payouts });
  await game.step(13.25);
  assert.deepEqual(await game.texts("Chips/K_spades/Rays/Chip"), ["10", "100"]);
  assert.deepEqual(await game.texts("FlyingChips/OtherChip/Value"), ["25", "1", "1", "1"]);
  assert.equal(await game.shownBalance(), 1100);
  assert.ok(game.log.some(({ text }) => text === "GameManager: Cashout again within the round - ignored"));
});

test("another player's win is shared among his winning spots by his number of chips on each", async (t) => {
  const { game, push } = await atTable(t);
  for (const [betOption, amount] of [
    ["K", 1],
    ["K", 1],
    ["K", 1],
    ["K_spades", 100],
  ])
    await push("game:bet_placed", { username: "player7", betOption, amount });
  await game.step(1);
  await push("game:card_result", { resultCard: "K", resultSuit: "spades" });
  await push("game:cashout", { payouts: [{ username: "player7", win: 40, balance: 12411 }] });
  const middle = ({ box }) => [box.x + box.width / 2, box.y + box.height / 2];
  const spots = Object.fromEntries(
    await Promise.all(["K", "K_spades"].map(async (option) => [option, middle(await game.node(`Chips/${option}`))])),
  );
  // The win chips appear together and lie on their spots for a second before they fly home.
  await game.until(async () => (await game.nodes("FlyingChips/OtherChip")).length > 0, { within: 16 });
  await game.step(0.7);
  const landed = async () => {
    const [chips, values] = [
      await game.nodes("FlyingChips/OtherChip"),
      await game.texts("FlyingChips/OtherChip/Value"),
    ];
    const sums = {};
    for (const [index, chip] of chips.entries()) {
      const [x, y] = middle(chip);
      const distance = (option) => Math.hypot(x - spots[option][0], y - spots[option][1]);
      const spot = Object.keys(spots).reduce((nearest, option) =>
        distance(option) < distance(nearest) ? option : nearest,
      );
      sums[spot] = (sums[spot] ?? 0) + Number(values[index]);
    }
    return sums;
  };
  assert.deepEqual(await landed(), { K: 30, K_spades: 10 });
});

test("chips leave the mark that names a spot readable", async (t) => {
  const { game, push, bet } = await atTable(t);
  // Across the spot's width from its middle: a rank's letter and a suit's pip in the middle, a card's corner at its left.
  const marks = { K: [-0.16, 0.16], specific_Spades: [-0.17, 0.17], Q_hearts: [-0.36, -0.17] };
  for (const option of Object.keys(marks)) {
    for (const username of ["ana", "bo", "cy"])
      await push("game:bet_placed", { username, betOption: option, amount: 5 });
    await bet(option, 17);
  }
  await game.step(1);
  for (const [option, [from, to]] of Object.entries(marks)) {
    const spot = (await game.node(`Spots/${option}`)).box;
    const [left, right] = [from, to].map((share) => spot.x + spot.width / 2 + share * spot.width);
    const chips = [...(await game.nodes(`Chips/${option}/OtherChip`)), ...(await game.nodes(`Chips/${option}/Chip`))];
    assert.equal(chips.length, 7, option);
    for (const { box } of chips) {
      assert.ok(box.x >= right || box.x + box.width <= left, `${option}: a chip at ${box.x}-${box.x + box.width}`);
    }
  }
});

test("the win history counts, marks the newest card and joins the results", async (t) => {
  const stats = [
    ["K", "hearts"],
    ["Q", "spades"],
    ["K", "hearts"],
  ].map(([resultCard, resultSuit]) => JSON.stringify({ resultCard, resultSuit }));
  const { game, push } = await atTable(t, (server) =>
    server.fault("JOIN_LEVEL", { edit: ({ payload }) => (payload.stats = ["{", ...stats]) }),
  );
  for (const [key, share] of Object.entries({ K: "66.7%", Q: "33.3%", J: "0.0%", hearts: "66.7%", spades: "33.3%" })) {
    assert.equal(await game.text(`Shares/${key}`), share);
  }
  const [{ children: grid }] = await game.tree("Grid/Content", { inactive: true });
  assert.deepEqual(
    grid.map(({ name }) => name),
    ["K|heart", "Q|spade", "K|heart"],
  );
  assert.deepEqual(
    grid.map(({ color }) => color === "#17a04eff"),
    [false, false, true],
  );
  const lines = async () => {
    const found = [];
    for (const graph of ["symbol", "text"]) {
      const [line] = await game.tree(`GraphLine_${graph}/Content`, { inactive: true });
      found.push([line.points.length, line.children.filter(({ name }) => name === "RedDot").length]);
    }
    return found;
  };
  assert.deepEqual(await lines(), [
    [3, 3],
    [3, 3],
  ]);

  // Unticked, the panel opens by itself after a result, which joins the lines.
  await game.tapThrough("RoadMap");
  await game.step(0.6);
  await game.tapThrough("AutoOpen");
  await game.tapThrough("RoadMap");
  await game.step(0.6);
  assert.ok(!(await game.visible("BigStatPanel")));
  await push("game:card_result", { resultCard: "J", resultSuit: "clubs" });
  await game.step(11.2);
  await game.untilVisible("BigStatPanel", { within: 1 });
  assert.deepEqual(await lines(), [
    [4, 4],
    [4, 4],
  ]);
  assert.equal(await game.text("Shares/J"), "25.0%");
});

test("the bet history pages, and a second tap waits for the page", async (t) => {
  const { game, server } = await atTable(t);
  server.session.shared.fillHistory(server.session, 40);
  await game.tapThrough("Menu", "Items/History");
  await game.step(1);
  server.fault("BET_HISTORY", { delay: 500, times: 1 });
  await game.tap("HistoryPopup/Next");
  await game.tap("HistoryPopup/Next");
  await game.step(1);
  assert.equal(sent(game, "BET_HISTORY").length, 2);
  assert.deepEqual(await game.texts("HistoryPopup/Rows/No"), ["9", "10", "11", "12", "13", "14", "15", "16"]);
  assert.deepEqual(await pageShown(game), ["2", "5"]);
  for (const button of ["First", "Previous", "Next", "Last"]) {
    assert.ok((await game.node(`HistoryPopup/${button}`)).interactable, button);
  }
  await game.tap("HistoryPopup/Last");
  await game.step(0.5);
  assert.deepEqual(await pageShown(game), ["5", "5"]);
});

test("a level switch survives a refusal, and starts again from the first chip", async (t) => {
  const { game, server } = await atTable(t);
  await chooseChip(game, "5");
  // The level that is played is not joined again.
  await game.tapThrough("LevelSelection", "LevelPopup/casual", "Confirm");
  await game.step(2.5);
  assert.deepEqual(sent(game, "HOME"), []);
  server.fault("JOIN_LEVEL", { refuse: "Full", times: 1 });
  await game.tapThrough("LevelSelection", "LevelPopup/expert", "Confirm");
  await game.untilVisible("GeneralPopup/text=Full");
  assert.ok(!(await game.visible("LoadingScreen")));
  assert.deepEqual(sent(game, "HOME"), ['{"level":"","page":0}']);

  await game.tapThrough("LevelSelection", "LevelPopup/expert", "Confirm");
  assert.ok(await game.visible("LoadingScreen"));
  near(await game.timeUntil(() => sent(game, "HOME").length === 2), 1, 0.05);
  near(await game.timeUntil(() => sent(game, "JOIN_LEVEL").length === 3), 1.02, 0.05);
  await game.untilHidden("LoadingScreen");
  assert.equal(await game.text("MinBet"), "100");
  await game.tapThrough("Spots/J_clubs");
  await game.frames(2);
  assert.deepEqual(sent(game, "PLACE_BET"), [
    '{"betType":"op_bets","betOption":"J_clubs","amountIndex":0,"level":"expert"}',
  ]);
  await chooseChip(game, "20k");
  await game.tapThrough("Menu", "Items/Home", "HomePopup/Yes");
  await game.untilLeft();
});

test("the paytable and the settings show the server's figures and the stored switches", async (t) => {
  const { game, server } = await atTable(t);
  await game.tapThrough("Paytable");
  await game.step(0.5);
  for (const [option, pays] of [
    ["K", "1.8:1"],
    ["specific_Hearts", "2.7:1"],
    ["K_spades", "10:1"],
  ]) {
    assert.equal(await game.text(`PaytablePopup/${option}/Pays`), pays);
  }
  await game.tapThrough("PaytablePopup/Close", "Settings");
  await game.step(0.5);
  assert.equal(await game.text("SettingsPopup/UserId"), server.session.username);
  assert.ok((await game.node("SettingsPopup/Music_Button")).on);
  await game.tap("SettingsPopup/Music_Button");
  await game.frames(2);
  assert.ok(!(await game.node("SettingsPopup/Music_Button")).on);
  assert.equal((await game.node("Items/Music/Icon")).sprite, "icon/headphone-off");
});

test("the side menu's switches and the settings' rows are one: a row clicks, an item does not, and the choice outlasts the game", async (t) => {
  const { game } = await atTable(t);
  const clicks = async (...taps) => {
    const from = game.sounds.length;
    await game.tapThrough(...taps);
    await game.frames(2);
    return game.sounds.slice(from).filter(({ clip }) => clip === "UiButton").length;
  };
  const shown = async () => [
    (await game.node("SettingsPopup/Music_Button")).on,
    (await game.node("Items/Music/Icon")).sprite,
    (await game.node("SettingsPopup/Sound_Button")).on,
    (await game.node("Items/Sound/Icon")).sprite,
  ];
  await game.tap("Menu");
  assert.equal(await clicks("Items/Music"), 0);
  assert.deepEqual(await shown(), [false, "icon/headphone-off", true, "icon/volume-2"]);
  await game.tapThrough("CloseMenu", "Settings");
  assert.equal(await clicks("SettingsPopup/Sound_Button"), 1, "heard before the sound goes off");
  assert.equal(await clicks("SettingsPopup/Music_Button"), 0, "the effects are off");
  assert.deepEqual(await shown(), [true, "icon/music", false, "icon/volume-x"]);
  await game.leave();
  await game.enter();
  await game.step(1);
  assert.deepEqual(await shown(), [true, "icon/music", false, "icon/volume-x"]);
});

test("the sound switch and a lost focus mute the game's sounds", async (t) => {
  const { game, push } = await atTable(t);
  const tick = async () => {
    const before = game.sounds.length;
    await push("game:betting_timer", { timeRemaining: 9 });
    // A sound that is switched off may not start at all.
    return game.sounds.slice(before).find(({ clip }) => clip === "Timer")?.volume ?? 0;
  };
  assert.ok((await tick()) > 0);
  await game.tapThrough("Settings", "SettingsPopup/Sound_Button");
  assert.equal(await tick(), 0);
  await game.tap("SettingsPopup/Sound_Button");
  await game.tap("SettingsPopup/Music_Button");
  await game.frames(2);
  await game.focus(false);
  assert.equal(await tick(), 0);
  await game.focus(true);
  assert.ok((await tick()) > 0);
  assert.ok(!(await game.node("SettingsPopup/Music_Button")).on);
  // Each focus and pause report sets the mute by its own value: a focus that comes back to a minimized window is
  // heard, and so is its return to the front while focus is still away.
  await game.focus(false);
  await game.minimize(true);
  assert.equal(await tick(), 0);
  await game.focus(true);
  assert.ok((await tick()) > 0, "a focus while minimized");
  await game.focus(false);
  assert.equal(await tick(), 0);
  await game.minimize(false);
  assert.ok((await tick()) > 0, "back in front, focus still away");
});

test("the focus message, from the host or from the window's own focus and pause, is logged and tells the session", async (t) => {
  const { game } = await atTable(t);
  const lines = () => game.log.map(({ text }) => text).filter((text) => text.startsWith("[UIManager] Focus"));
  for (const value of ["0", "1", "true", "1"]) await game.member("UIManager", "OnFocusChanged", value);
  await game.focus(false);
  await game.focus(true);
  await game.minimize(true);
  await game.minimize(false);
  await game.frames(2);
  const line = (value, focused) => `[UIManager] Focus changed: ${value} (focused: ${focused})`;
  assert.deepEqual(lines(), [
    ...[
      ["0", false],
      ["1", true],
      ["true", false],
      ["1", true],
    ].map(([value, focused]) => line(value, focused)),
    ...[0, 1, 0, 1].map((value) => line(value, value === 1)),
  ]);
  // The host's word alone starts the minute.
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(61);
  assert.ok(await game.visible("DisconnectPopup"), "a minute after the host's word");
});

test("a window restored while focus is still elsewhere counts as in front: a minute later the link holds", async (t) => {
  const { game } = await atTable(t);
  await game.focus(false);
  await game.minimize(true);
  await game.step(5);
  await game.minimize(false);
  await game.step(61);
  assert.ok(!(await game.visible("DisconnectPopup")));
  assert.ok(game.server.world.host.sessions.size > 0);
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

test("an undo that the spot's top chips overshoot puts the change back, so that its chips add up to its stake", async (t) => {
  const { game, server } = await atTable(t);
  await chooseChip(game, "5");
  await game.tapThrough("Spots/Q");
  await chooseChip(game, "10");
  await game.tapThrough("Spots/Q");
  await game.step(0.5);
  assert.deepEqual(await chipsOn(game, "Q"), ["5", "10"]);
  // The server takes back the first bet of 5, under the 10 on top.
  server.fault("UNDO_BET", {
    times: 1,
    edit: ({ payload }) => Object.assign(payload, { bet: { ...payload.bet, amount: 5 }, totalBet: 10 }),
  });
  await game.tapThrough("Undo");
  await game.step(1);
  const chips = (await chipsOn(game, "Q")).map(Number);
  assert.equal(await game.text("Marks/Q/Total"), "10");
  assert.equal(
    chips.reduce((sum, chip) => sum + chip, 0),
    10,
    JSON.stringify(chips),
  );
});

test("a minute without focus, or minimized, closes the session", async (t) => {
  for (const away of ["focus", "minimize"]) {
    const { game } = await atTable(t);
    const hide = (hidden) => (away === "focus" ? game.focus(!hidden) : game.minimize(hidden));
    await hide(true);
    await game.step(59);
    assert.ok(!(await game.visible("DisconnectPopup")), away);
    near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 3 }), 1);
    assert.ok(
      game.log.some(({ text }) => text === "[SOCKET] Background timeout — closing connection"),
      `no background timeout line (${away})`,
    );
    await hide(false);
    await game.tapThrough("DisconnectPopup/Ok");
    await game.untilLeft();
  }
});

test("broadcasts are not logged as they come, but a cancelled bet is", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:round_start", { roundId: "R7", playerCount: 3 });
  await push("game:lobby_count", { playerCount: 5 });
  await push("game:bet_cancel", { username: "Kenji" });
  assert.equal(await game.text("LobbyCount"), "5");
  const lines = game.log.map(({ text }) => text).filter((text) => text.startsWith("[BROADCAST]"));
  assert.deepEqual(lines, ['[BROADCAST] game:bet_cancel : {"username":"Kenji"}']);
});

test("the launcher's full-screen reports are logged, and so is each change of the state that they report, none at the start", async (t) => {
  const { game } = await atTable(t);
  const lines = () => game.log.map(({ text }) => text).filter((text) => /^\[UI\] .*fullscreen/i.test(text));
  for (const state of ["1", "1", "0"]) await game.member("GameLauncherManager", "OnFullscreenChanged", state);
  await game.frames(1);
  assert.deepEqual(lines(), [
    "[UI] OnFullscreenChanged callback: isFullscreen=1, newState=true",
    "[UI] Button states synced to fullscreen: EXPANDED",
    "[UI] OnFullscreenChanged callback: isFullscreen=1, newState=true",
    "[UI] OnFullscreenChanged callback: isFullscreen=0, newState=false",
    "[UI] Button states synced to fullscreen: SHRINK",
  ]);
});

test("on the phone the side menu fans out its five items and no full-screen one, whatever the window's state", async (t) => {
  const { game } = await atTable(t);
  for (const state of ["0", "1"]) {
    await game.member("GameLauncherManager", "OnFullscreenChanged", state);
    await game.tapThrough("Menu");
    // The last item is in place 0.2 s after the first, which takes 0.5 s.
    await game.step(1);
    assert.deepEqual(await game.texts("Items/Caption"), ["Rules", "History", "Sound", "Music", "Home"], state);
    assert.equal(await game.visible("Items/Home"), true, state);
    assert.equal(await game.visible("Items/Expand"), false, state);
    await game.tap("CloseMenu");
    await game.step(1);
  }
});

test("double adds to the chips, and undo takes the bet back", async (t) => {
  const { game } = await atTable(t);
  await game.tapThrough("Spots/J", "Double");
  await game.step(0.5);
  assert.deepEqual(await chipsOn(game, "J"), ["1", "1"]);
  await game.tapThrough("Undo");
  await game.untilHidden("BetButtonPanel");
  assert.deepEqual(await chipsOn(game, "J"), []);
  assert.equal(await game.shownBalance(), 1000);
});

test("a join that is never answered can still be left by the back key", async (t) => {
  const before = (server) => server.fault("JOIN_LEVEL", { silence: true });
  const game = await launch(t, "ML_PIRO", { ready: false, before });
  await game.step(2);
  assert.ok(await game.visible("LoadingScreen"));
  await game.back();
  await game.tapThrough("QuitPopup/Yes");
  await game.untilLeft();
});

test("a join that is answered without a room enters none", async (t) => {
  const { game, server } = await atTable(t);
  server.fault("JOIN_LEVEL", { body: JSON.stringify({ success: true }), times: 1 });
  await game.tapThrough("LevelSelection", "LevelPopup/novice", "Confirm");
  await game.untilHidden("LoadingScreen", { within: 5 });
  assert.equal(await game.text("MinBet"), "1");
  await game.tapThrough("LevelSelection", "LevelPopup/novice", "Confirm");
  await game.untilHidden("LoadingScreen", { within: 5 });
  assert.equal(await game.text("MinBet"), "10");
});

test("a refused first connect can be left through the disconnection popup", async (t) => {
  const before = (server) => server.fault("connect /playground-multiplayer", { refuse: "Closed" });
  const game = await launch(t, "ML_PIRO", { ready: false, before });
  await game.tapThrough("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a bet's answer and its cancel write the balance in the board's amount format, and a level switch leaves the repeat panel standing", async (t) => {
  const { game, server, push, bet } = await atTable(t, (server) => (server.balance = 12_501));
  assert.equal(await game.text("Player/Balance/Value"), "12501");
  await bet("K", 10);
  assert.equal(server.balance, 12_500);
  assert.equal(await game.text("Player/Balance/Value"), "12.5K");
  server.syncBalance(12_600);
  await game.step(0.3);
  assert.equal(await game.text("Player/Balance/Value"), "12600.00");
  await game.tap("Cancel");
  await game.frames(2);
  assert.equal(await game.text("Player/Balance/Value"), `${Number((server.balance / 1000).toFixed(2))}K`);

  await bet("K", 10);
  await push("game:round_start", { roundId: "next" });
  await game.untilTappable("Repeat");

  await game.tapThrough("LevelSelection", "LevelPopup/novice", "Confirm");
  await game.untilHidden("LoadingScreen");
  assert.deepEqual(sent(game, "HOME"), ['{"level":"","page":0}']);
  await game.step(1);
  // Leaving the level clears the board and the offer of a repeat, but leaves the panels as they stand.
  assert.ok(await game.visible("Repeat"));
  await game.tapThrough("Spots/K");
  await game.step(0.8);
  assert.ok((await game.visible("Undo")) && !(await game.visible("Repeat")));
  assert.equal(server.requests.filter(({ type }) => type === "REPEAT_BET").length, 0);
});

test("a level picked and closed without confirming stays marked, with its limits, and confirming it sends nothing", async (t) => {
  const { game } = await atTable(t);
  await game.tapThrough("LevelSelection", "LevelPopup/expert");
  await game.step(0.3);
  assert.equal(await game.text("LevelPopup/Table/K/Min"), "100");
  await game.tapThrough("LevelPopup/Close");
  await game.step(0.5);
  await game.tapThrough("LevelSelection");
  await game.step(0.5);
  assert.deepEqual(
    [await game.visible("LevelPopup/expert/Selected"), await game.visible("LevelPopup/casual/Selected")],
    [true, false],
  );
  assert.equal(await game.text("LevelPopup/Table/K/Min"), "100");
  await game.tapThrough("LevelPopup/Confirm");
  await game.step(2.5);
  assert.deepEqual([sent(game, "HOME"), await game.text("MinBet")], [[], "1"]);
});

test("a room entered without results keeps the history as it stands", async (t) => {
  const { game, server } = await atTable(t);
  const grid = async () => (await game.tree("Grid/Content", { inactive: true }))[0].children.length;
  const keys = ["K", "Q", "J", "hearts", "spades", "clubs", "diamonds"];
  const shares = async () => Promise.all(keys.map((key) => game.text(`Shares/${key}`)));
  const before = [await grid(), await shares()];
  assert.ok(before[0] > 0, "the first room has results");
  server.fault("JOIN_LEVEL", { times: 1, edit: ({ payload }) => (payload.stats = []) });
  await game.tapThrough("LevelSelection", "LevelPopup/novice", "Confirm");
  await game.untilHidden("LoadingScreen");
  assert.deepEqual([await grid(), await shares()], before);
});

test("the balance is written with two decimals, chips short from 10k on, and the net result with its cents", async (t) => {
  const { game, server, push } = await atTable(t, (server) =>
    server.fault("game:init", {
      edit: ({ gameData }) => {
        gameData.bets.casual = [0.01, 1000, 25000];
        gameData.levelBetLimit.casual = { min_bet_limit: 0.01, max_bet_limit: 250000 };
      },
    }),
  );
  await game.checkPushedBalances(farBalances.twoDecimals, { after: 0.2 });
  assert.equal(await game.text("Limits"), "0.01 - 250k");
  await game.tapThrough("CoinSelector");
  await game.step(0.6);
  // The fan writes thousands with a small "k", the board with a capital.
  assert.deepEqual(await game.texts("Coins"), ["0.01", "1000", "25k"]);
  await game.tap("Coins/text=25k");
  await game.step(0.6);
  const edit = ({ payload }) => Object.assign(payload, { totalBet: 25000, bet: { ...payload.bet, amount: 25000 } });
  server.fault("PLACE_BET", { times: 1, edit });
  await game.tap("Spots/K_spades");
  await game.step(0.8);
  assert.deepEqual([await chipsOn(game, "K_spades"), await game.text("TotalBet/Value")], [["25K"], "25K"]);
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("widest.png"));

  await push("game:card_result", { resultCard: "K", resultSuit: "spades" });
  await push("game:cashout", { payouts: [{ username: server.session.username, win: 250000.5, balance: 100225000.5 }] });
  await game.untilVisible("NetResult/WinText", { within: 30 });
  assert.equal(await game.text("NetResult/WinText"), "+225000.5");
  assert.equal(await game.balanceText(), "100225000.50");
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("win.png"));
});

test("an init of another id is refused with a line: before the first it ends in the disconnection popup, later it changes nothing", async (t) => {
  for (const body of ['{"id":"Other"}', "{}"]) {
    const game = await launch(t, "ML_PIRO", { ready: false, before: (server) => server.fault("game:init", { body }) });
    await game.untilVisible("DisconnectPopup", { within: 5 });
    const refused = game.log.filter(({ text }) => text.startsWith("game:init without gameData or player refused: "));
    assert.deepEqual(
      refused.map(({ level, text }) => [level, text.endsWith(body)]),
      [["error", true]],
    );
    assert.equal(game.entered.length, 0);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  }
  const game = await launch(t, "ML_PIRO");
  game.server.push("game:init", JSON.stringify({ id: "Other" }));
  await game.step(0.5);
  await game.checkBalance();
  assert.equal(game.entered.length, 1);
});

test("one wide design follows a tall window by its width and a wider one by its height, never rearranged", async (t) => {
  const { game } = await atTable(t);
  await checkFitsByMatch(
    game,
    "Spots/K_spades",
    [1920, 1080],
    [
      [1080, 2400],
      [2400, 1080],
      [1920, 1080],
    ],
  );
});

test("a size that does not read is warned of with its text and changes nothing", async (t) => {
  const { game } = await atTable(t);
  const timer = async () => (await game.node("Timer")).position;
  const before = await timer();
  const from = game.log.length;
  const texts = ["1080x2400", "1080,", "0,1920", "1080,1920,1"];
  for (const text of texts) {
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.3);
  }
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ level }) => level === "warning")
      .map(({ text }) => text),
    texts.map((text) => `[OrientationChange] Invalid dimensions: ${text}`),
  );
  assert.deepEqual(await timer(), before);
});

test("betting closes with its sound, cut by the bonus's one turn of the wheel sound, and the card's voice sounds over the spin", async (t) => {
  const { game, push } = await atTable(t);
  const from = game.sounds.length;
  await push("game:bonus", { bonus: { K: 5 } });
  await push("game:card_result", { resultCard: "J", resultSuit: "hearts" });
  await game.step(13);
  const heard = game.sounds.slice(from).map(({ clip, loop }) => `${clip}${loop ? " loop" : ""}`);
  assert.deepEqual(heard.slice(0, 3), ["RoundClosed", "WheelSpin", "WheelSpin loop"]);
  assert.ok(heard.includes("voice/J_hearts"), heard.join());
});

test("the countdown to the next round shows in the waiting look, with no last-seconds look", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:bonus");
  await push("game:cashout_timer", { timeRemaining: 3 });
  const looks = async () => {
    const shown = [];
    for (const look of ["HighTimer", "LowTimer", "LockedTimer", "NextRoundTimer"])
      if (await game.visible(look)) shown.push(look);
    return shown;
  };
  assert.deepEqual([await looks(), await game.text("Timer/Seconds")], [["NextRoundTimer"], "3"]);
  await push("game:cashout_timer", { timeRemaining: 0 });
  assert.deepEqual([await looks(), await game.text("Timer/Seconds")], [["NextRoundTimer"], "0"]);
});

test("the rules' arrows click, number the pages and stop at both ends", async (t) => {
  const { game } = await atTable(t);
  await game.tapThrough("Menu", "Items/Rules");
  await game.step(0.5);
  const from = game.sounds.length;
  const pages = [await game.text("InfoPopup/PageNumber")];
  while (await game.tappable("InfoRight")) {
    await game.tap("InfoRight");
    pages.push(await game.text("InfoPopup/PageNumber"));
  }
  assert.deepEqual(pages, ["1", "2", "3", "4"]);
  assert.equal(await game.tappable("InfoLeft"), true);
  await game.tapThrough("InfoLeft", "InfoLeft", "InfoLeft");
  assert.deepEqual([await game.text("InfoPopup/PageNumber"), await game.tappable("InfoLeft")], ["1", false]);
  assert.equal(game.sounds.slice(from).filter(({ clip }) => clip === "UiButton").length, 6);
});

test("the welcome panel closed with its do-not-show-again ticked stays away at the next start", async (t) => {
  const game = await launch(t, "ML_PIRO", { ready: false });
  await game.untilVisible("StartupPanel", { within: 20 });
  assert.equal((await game.node("StartupPanel/DontShowAgain")).on, false);
  await game.tapThrough("StartupPanel/DontShowAgain", "StartupPanel/Close");
  await game.untilHidden("StartupPanel");
  await game.leave();
  // Entered without the player's own steps, which would close the panel.
  await game.enter({ ready: false });
  await game.untilHidden("LoadingScreen", { within: 20 });
  await game.step(1);
  assert.equal(await game.visible("StartupPanel"), false);
});

test("limits write thousands with a k: the table's from 10000, the screen's above 10000, the high rollers' always", async (t) => {
  const { game } = await atTable(t, (server) =>
    server.fault("game:init", {
      edit: ({ gameData }) => {
        gameData.levelBetLimit.casual.max_bet_limit = 10000;
        gameData.levelBetLimit.high_roller.max_bet_limit = 2500;
        const { K, Q, J } = gameData.wagers.main_bets;
        [K.max_bet_limit.casual, Q.max_bet_limit.casual, J.max_bet_limit.casual] = [9999, 10000, 12500];
      },
    }),
  );
  assert.equal(await game.text("Limits"), "1 - 10000");
  await game.tap("LevelSelection");
  await game.step(0.5);
  const maxima = [];
  for (const row of ["Table/K", "Table/Q", "Table/J", "high_roller"])
    maxima.push(await game.text(`LevelPopup/${row}/Max`));
  assert.deepEqual(maxima, ["9999", "10k", "12.5k", "2.5k"]);
});

test("a history row writes its stake short from 1000, its win and result in full, and its date as sent", async (t) => {
  const { game, server } = await atTable(t);
  server.session.shared.fillHistory(server.session, 2);
  const [first, second] = server.session.saved.history;
  Object.assign(first, { bet_amount: 1500, win_amount: 3000, created_at: "yesterday, 10:05" });
  Object.assign(second, { bet_amount: 2.5, win_amount: 0 });
  await game.tapThrough("Menu", "Items/History");
  await game.step(1);
  const columns = async (name) => game.texts(`HistoryPopup/Rows/${name}`);
  assert.deepEqual(
    [await columns("Bet"), await columns("Win"), await columns("PL"), (await columns("Date"))[0]],
    [["1.5K", "2.5"], ["3000", "0"], ["1500", "-2.5"], "yesterday, 10:05"],
  );
});

test("a tap's ripple grows to 150 as it fades, both on the same curve, and is gone in half a second", async (t) => {
  const { game } = await atTable(t);
  // A spot, which a round that is not taking bets leaves as it is.
  await game.tap("Spots/K");
  await game.step(0.25);
  const { color, size } = await game.node("Ripples/Ripple");
  const grown = size.x / 150;
  const alpha = parseInt(color.slice(7, 9), 16) / 255;
  assert.ok(grown > 0.5 && grown < 0.95, `${grown}`);
  near(alpha, 1 - grown, 0.03);
  await game.step(0.3);
  assert.equal(await game.visible("Ripples/Ripple"), false);
});

test("the chart button springs back from a press past its size, and stands at rest 0.15 s after the release", async (t) => {
  const { game } = await atTable(t);
  const scale = async () => (await game.node("RoadMap")).scale.x;
  await game.hold("RoadMap", 0.3);
  // The release's own frame has gone by.
  const seen = [];
  for (let frame = 0; frame < 12; frame++) {
    seen.push(await scale());
    await game.frames(1);
  }
  assert.ok(seen[0] < 0.9 && Math.max(...seen) > 1.01, `${seen}`);
  near((seen.findLastIndex((value) => Math.abs(value - 1) > 0.001) + 2) / 60, 0.15, 0.025);
});

test("a stalled frame counts for no more than 0.05 s of the game's time", async (t) => {
  const { game, server } = await atTable(t);
  const slide = async () => (await game.node("GeneralPopup")).position.x;
  server.fault("PLACE_BET", { refuse: "No", times: 1 });
  await game.tap("Spots/K");
  await game.frames(2);
  const start = await slide();
  await game.step(1);
  const resting = await slide();
  server.fault("PLACE_BET", { refuse: "Again", times: 1 });
  await game.tap("Spots/K");
  await game.frames(2);
  await game.suspend(1);
  // Out-cubic over 0.8 s: a fifth of the way after 0.05 s of it, four fifths after a third of a second.
  const share = ((await slide()) - start) / (resting - start);
  assert.ok(share > 0.1 && share < 0.3, `${share}`);
});

describe("a further look from the middle of the card wheel's rules", () => {
  const roundEnds = (game, from) =>
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("GameManager: Round ended"));

  test("a round start ends the round under the new round's id, and a round end before any start under none", async (t) => {
    const { game, push } = await atTable(t);
    const from = game.log.length;
    await push("game:round_end");
    assert.deepEqual(roundEnds(game, from), ["GameManager: Round ended → "]);
    await push("game:round_start", { roundId: "R7", playerCount: 3 });
    await push("game:round_end");
    assert.deepEqual(roundEnds(game, from), [
      "GameManager: Round ended → ",
      "GameManager: Round ended → R7",
      "GameManager: Round ended → R7",
    ]);
  });

  test("another device opens its popup and the link lives on; a server error is only logged with its text", async (t) => {
    const { game, server } = await atTable(t);
    server.push("internalError", "boom");
    await game.frames(2);
    assert.ok(game.log.some(({ text }) => text === "Received error with data: boom"));
    server.push("AnotherDevice", "elsewhere");
    await game.frames(2);
    assert.ok(await game.visible("ADPopup"));
    const pings = server.received("ping").length;
    await game.step(4.1);
    assert.ok(server.received("ping").length >= pings + 2);
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("the player's own bet told back, or one without an option, draws no chip", async (t) => {
    const { game, server, push } = await atTable(t);
    await push("game:round_start", { roundId: "R1" });
    const { username } = server.session;
    await push("game:bet_placed", { username, betOption: "K", amount: 10 });
    await push("game:bet_placed", { username: "zed", betOption: "", amount: 10 });
    await game.step(1);
    assert.deepEqual(await game.nodes("OtherChip"), []);
    await push("game:bet_placed", { username: "zed", betOption: "K", amount: 10 });
    await game.step(1);
    assert.equal((await game.nodes("Chips/K/OtherChip")).length, 1);
  });

  test("a bonus without its record closes the board with the round-closed sound alone, and shows no badge", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:round_start", { roundId: "R1" });
    const from = game.sounds.length;
    game.server.push("game:bonus", "null");
    await game.step(0.3);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["RoundClosed"],
    );
    assert.deepEqual(await game.nodes("Marks/Badge"), []);
  });

  test("the card's backdrops fade out over 0.7 s at a round start", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:round_start", { roundId: "R1" });
    await push("game:bonus", { roundId: "R1" });
    await game.step(1);
    await push("game:round_start", { roundId: "R2" });
    await game.step(0.35 - 2 / 60);
    // Out-sine from 1 to 0: 1 - sin(90° × 0.5) half-way.
    near((await game.node("Board/CardBlackBg")).alpha, 1 - Math.sin(Math.PI / 4), 0.08);
    await game.step(0.4);
    assert.equal(await game.visible("Board/CardBlackBg"), false);
  });

  test("the card's backdrops fade in over 0.7 s at a bonus, slow at both ends", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:round_start", { roundId: "R1" });
    await game.step(1);
    await push("game:bonus", { roundId: "R1" });
    // In-out-sine from 0 to 1: (1 - cos(180° × share)) / 2.
    await game.step(0.175 - 2 / 60);
    near((await game.node("Board/CardBlackBg")).alpha, (1 - Math.cos(Math.PI / 4)) / 2, 0.05);
    await game.step(0.175);
    near((await game.node("Board/CardBlackBg")).alpha, 0.5, 0.05);
    await game.step(0.4);
    near((await game.node("Board/CardBlackBg")).alpha, 1, 0.01);
  });

  test("an undo down to nothing brings the repeat back while the bets are open, after an earlier stake", async (t) => {
    const { game, room, bet } = await atTable(t);
    room.stepUntil(() => room.isOpen);
    await game.frames(2);
    await bet("K", 1);
    room.stepUntil(() => room.state.phase === "cashout");
    room.stepUntil(() => room.isOpen);
    await game.step(1);
    assert.ok(await game.visible("RepeatBetPanel"));
    await bet("Q", 1);
    assert.deepEqual([await game.visible("RepeatBetPanel"), await game.visible("BetButtonPanel")], [false, true]);
    await game.tap("Undo");
    await game.step(1);
    assert.deepEqual([await game.visible("RepeatBetPanel"), await game.visible("BetButtonPanel")], [true, false]);
  });

  test("a chip drops from 80 above its spot in 0.22 s, no further than 27 to either side", async (t) => {
    const { game, room, bet } = await atTable(t);
    room.stepUntil(() => room.isOpen);
    await game.frames(2);
    const xs = [];
    for (let chip = 0; chip < 6; chip++) {
      await bet("K", 1);
      const chips = await game.nodes("Chips/K/Chip");
      xs.push(chips.at(-1).position.x);
    }
    assert.ok(
      xs.every((x) => Math.abs(x) <= 27),
      xs.join(),
    );
    await bet("Q", 1);
    assert.equal(Math.round((await game.nodes("Chips/Q/Chip")).at(-1).position.y), 0);
  });

  test("a card that is on neither wheel is told, and nothing spins", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:round_start", { roundId: "R1" });
    await push("game:card_result", { resultCard: "A", resultSuit: "hearts" });
    await game.step(12);
    assert.ok(
      game.log.some(
        ({ text, level }) => level === "error" && text === "AnimationManager: No segment found for card=A suit=hearts",
      ),
    );
    assert.equal(await game.visible("GreenObject"), false);
    game.takeFaults();
  });

  test("a room's results that do not read are told and passed over, and a suit in capitals counts as its own", async (t) => {
    const { game } = await atTable(t, (server) =>
      server.fault("JOIN_LEVEL", {
        times: 1,
        edit: ({ payload }) =>
          void (payload.stats = [
            "{bad",
            JSON.stringify({ resultCard: "K", resultSuit: "Hearts" }),
            JSON.stringify({ resultCard: "Q", resultSuit: "spades" }),
          ]),
      }),
    );
    assert.ok(
      game.log.some(({ text, level }) => level === "warning" && text === "WinHistoryController: bad json: {bad"),
    );
    assert.deepEqual(
      [await game.text("Shares/hearts"), await game.text("Shares/spades"), await game.text("Shares/K")],
      ["50.0%", "50.0%", "50.0%"],
    );
  });

  test("each new name is given the next avatar in turn, and keeps it", async (t) => {
    const { game, push } = await atTable(t);
    const from = game.log.length;
    const board = (names) => ({
      leaderboards: { richest: names.map((username) => ({ username, balance: 5 })), winners: [] },
    });
    await push("game:leaderboard_update", board(["zoe", "yan"]));
    await push("game:leaderboard_update", board(["yan", "xia"]));
    const told = game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("LeaderBoardController: Assigned avatar index"));
    assert.equal(told.length, 3);
    const indexes = told.map((text) => Number(text.match(/index (\d+)/)[1]));
    assert.deepEqual(indexes, [indexes[0], indexes[0] + 1, indexes[0] + 2]);
    assert.deepEqual(
      told.map((text) => text.match(/'(.*)'/)[1]),
      ["zoe", "yan", "xia"],
    );
  });

  test("the net result rises to 40 in 0.8 s and to 170 by 1.6 s, and is faded out by 1.9 s", async (t) => {
    const { game, server, room, bet } = await atTable(t);
    server.force("two bonuses, the last on the winning rank");
    room.stepUntil(() => room.isOpen);
    await game.frames(2);
    await bet("K", 10);
    room.stepUntil(() => room.state.phase === "cashout");
    await game.until(async () => (await game.node("NetResult/WinText")).alpha > 0, { within: 30, every: 1 / 60 });
    const begun = game.time - 1 / 60;
    const heightAt = async (seconds) => {
      await game.step(begun + seconds - game.time);
      return (await game.node("NetResult/WinText")).position.y;
    };
    near(await heightAt(0.8), 40, 3);
    near(await heightAt(1.6), 170, 3);
    await game.step(begun + 1.92 - game.time);
    assert.ok((await game.node("NetResult/WinText")).alpha < 0.05);
  });
});

describe("the card wheel room, looked at again", () => {
  test("a bonus badge lands from five times its size in 0.6 s, easing out, with its multiplier", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:bonus", { bonus: { Q_hearts: 7 } });
    const scale = async () => (await game.node("Marks/Q_hearts/Badge")).scale.x;
    assert.equal(await game.text("Marks/Q_hearts/Multiplier"), "7x");
    await game.step(0.3 - 2 / 60);
    near(await scale(), 5 - 4 * 0.75, 0.1);
    await game.step(0.35);
    near(await scale(), 1, 0.001);
  });
  test("of two sizes told 0.1 s apart only the second is applied", async (t) => {
    const { game } = await atTable(t);
    const timer = async () => (await game.node("Timer")).box;
    const before = await timer();
    await game.member("OrientationChange", "SwitchDisplay", "1080,2400");
    await game.step(0.1);
    await game.member("OrientationChange", "SwitchDisplay", "2400,1080");
    await game.step(0.15);
    assert.deepEqual(await timer(), before, "the first size was applied");
    await game.step(0.5);
    assert.deepEqual(await timer(), before);
    await game.member("OrientationChange", "SwitchDisplay", "1080,2400");
    await game.step(0.5);
    assert.notDeepEqual(await timer(), before, "a size alone is applied");
  });
});

describe("the chip selector of a room", () => {
  test("a high-roller room whose least chip is 10000 writes it plainly on the selector, and short in the fan", async (t) => {
    const edit = (init) => void (init.gameData.bets.high_roller = [10000, 25000, 50000, 100000, 200000, 250000]);
    const { game } = await atTable(t, (server) => {
      server.balance = 1_000_000;
      server.fault("game:init", { edit });
    });
    await game.tapThrough("LevelSelection", "LevelPopup/high_roller", "Confirm");
    await game.until(() => sent(game, "JOIN_LEVEL").length === 2, { within: 10 });
    await game.untilHidden("LoadingScreen", { within: 10 });
    await game.step(0.5);
    assert.deepEqual([await game.text("CoinSelector/BigChip/Value"), await game.text("MinBet")], ["10000", "10000"]);
    assert.deepEqual(await game.overflows(), []);
    await chooseChip(game, "25k");
    await chooseChip(game, "10k");
    assert.equal(await game.text("CoinSelector/BigChip/Value"), "10k");
  });

  test("a fan of six chips spreads over a half circle of 200 on the selector's right, from above to below", async (t) => {
    const { game } = await atTable(t);
    await game.tap("CoinSelector");
    await game.step(0.7);
    const places = (await game.nodes("Coins/Coin")).map(({ position }) =>
      [position.x, position.y].map((value) => Math.round(value) + 0),
    );
    assert.deepEqual(places, [
      [0, 200],
      [118, 162],
      [190, 62],
      [190, -62],
      [118, -162],
      [0, -200],
    ]);
  });

  test("a closing fan turns its chips a quarter as they fade onto the selector, which waits for the last of them", async (t) => {
    const { game } = await atTable(t);
    await game.tap("CoinSelector");
    await game.step(0.7);
    await game.tap("CoinSelector");
    await game.step(0.25);
    const [first] = await game.nodes("Coins/Coin");
    // Halfway through the half second the chip has turned 45 degrees on in-out-sine, and faded three quarters of the
    // way on the tweening's own out-quad.
    assert.ok(Math.abs(Math.abs(first.rotation) - 45) < 5, `${first.rotation} degrees`);
    assert.ok(Math.abs(first.alpha - 0.25) < 0.06, `alpha ${first.alpha}`);
    assert.equal((await game.node("CoinSelector")).interactable, false);
    await game.step(0.3);
    assert.deepEqual([await game.visible("Coins/Coin"), (await game.node("CoinSelector")).interactable], [false, true]);
  });
});

test("the game's init writes the balance as the number it is; a broadcast writes it with two decimals", async (t) => {
  const { game, server } = await atTable(t, (server) => (server.balance = 1250.5));
  assert.equal(await game.text("Player/Balance/Value"), "1250.5");
  server.syncBalance(1000);
  await game.step(0.3);
  assert.equal(await game.text("Player/Balance/Value"), "1000.00");
});

describe("the card wheel room, a second look at the net result and the timer's sound", () => {
  test("a win short of the stakes pops the loss by its own sign, and the next round's count ticks its clip", async (t) => {
    const { game, server, push } = await atTable(t);
    for (const [option, totalBet] of [
      ["K_spades", 10],
      ["Q_hearts", 20],
    ]) {
      const edit = ({ payload }) => Object.assign(payload, { totalBet, bet: { ...payload.bet, amount: 10 } });
      server.fault("PLACE_BET", { times: 1, edit });
      await game.tap(`Spots/${option}`);
      await game.step(0.8);
    }
    await push("game:bonus");
    await push("game:card_result", { resultCard: "K", resultSuit: "spades" });
    await push("game:cashout", { payouts: [{ username: server.session.username, win: 17, balance: 997 }] });
    await game.untilVisible("NetResult/text=-3", { within: 30 });
    await game.step(3);
    const heard = game.sounds.length;
    await push("game:cashout_timer", { timeRemaining: 4 });
    assert.deepEqual(
      game.sounds.slice(heard).map(({ clip }) => clip),
      ["Timer"],
    );
  });
});

describe("the card wheel room, a second look at its popups", () => {
  test("a popup grows in past its size to rest at it by 0.4 s, and shrinks away in 0.3 s", async (t) => {
    const { game } = await atTable(t);
    await game.tap("Paytable");
    const scale = async () => (await game.node("PaytablePopup")).scale.x;
    // Out-back: past its size on the way, and at rest at it by 0.4 s.
    await game.step(0.2);
    assert.ok((await scale()) > 1.01, `${await scale()}`);
    await game.step(0.22);
    near(await scale(), 1, 0.001);
    await game.tap("PaytablePopup/Close");
    near(await game.timeUntil(async () => !(await game.visible("PaytablePopup")), { every: 1 / 60 }), 0.3, 0.05);
  });

  test("the welcome panel's read more puts it away at once and opens the rules", async (t) => {
    const game = await launch(t, "ML_PIRO", { ready: false });
    await game.untilVisible("StartupPanel", { within: 20 });
    await game.step(0.5);
    await game.tap("StartupPanel/ReadMore");
    await game.frames(1);
    assert.equal(await game.visible("StartupPanel"), false);
    await game.untilVisible("InfoPopup");
  });

  test("the chart's labels take turns: each fades in over 0.4 s, stays a second and fades out over 0.4 s", async (t) => {
    const { game } = await atTable(t);
    const alpha = async (index) => {
      const [{ children }] = await game.tree("WinHistory/Info", { inactive: true });
      return children[index].alpha;
    };
    await game.until(async () => (await alpha(0)) === 0, { every: 1 / 60 });
    await game.until(async () => (await alpha(0)) > 0, { every: 1 / 60 });
    near(await game.timeUntil(async () => (await alpha(0)) === 1, { every: 1 / 60 }), 0.4, 0.05);
    near(await game.timeUntil(async () => (await alpha(0)) < 1, { every: 1 / 60 }), 1, 0.05);
    near(await game.timeUntil(async () => (await alpha(1)) > 0, { every: 1 / 60 }), 0.4, 0.05);
  });
});

describe("the card wheel room: a result without a stake, and the sounds of a spin", () => {
  test("a card without the player's stake showers coins on its three spots, and takes the badge away 0.7 s later", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:bonus", { bonus: { K: 5 } });
    await push("game:card_result", { resultCard: "K", resultSuit: "clubs" });
    await game.untilVisible("Wheels/Result", { within: 13 });
    for (const option of ["K_clubs", "K", "specific_Clubs"])
      assert.ok(await game.visible(`Lights/${option}/CoinShower`), option);
    near(await game.timeUntil(async () => !(await game.visible("Marks/K/Badge")), { within: 2 }), 0.7, 0.05);
    const lines = game.log.map(({ text }) => text);
    assert.ok(lines.includes("Result: K of clubs"));
    assert.ok(lines.includes("AnimationManager: No winning bets — clearing bonus symbols."));
  });

  test("a popup's click cuts the wheels' sound, as the game's sounds take turns on one source", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:card_result", { resultCard: "K", resultSuit: "clubs" });
    await game.step(2);
    const clips = async () => (await game.playing()).map(({ clip }) => clip);
    assert.ok((await clips()).includes("WheelSpin"));
    await game.tap("Menu");
    await game.step(0.2);
    assert.ok(!(await clips()).includes("WheelSpin"));
  });
});

describe("a fourth look at the crown carousel's history", () => {
  test("the first-page button goes back to page 1; a button that can go no further is put out of reach, with its partner, only as it is tapped", async (t) => {
    const { game, server } = await atTable(t);
    server.session.shared.fillHistory(server.session, 40);
    await game.tapThrough("Menu", "Items/History");
    await game.step(1);
    const reach = async () => {
      const found = [];
      for (const button of ["First", "Previous", "Next", "Last"])
        found.push((await game.node(`HistoryPopup/${button}`)).interactable);
      return found;
    };
    assert.deepEqual(await reach(), [false, false, true, true]);
    await game.tap("HistoryPopup/Last");
    await game.step(0.5);
    assert.deepEqual(await pageShown(game), ["5", "5"]);
    assert.deepEqual(await reach(), [true, true, true, true]);
    await game.tap("HistoryPopup/Next");
    await game.step(0.5);
    assert.deepEqual(await reach(), [true, true, false, false]);
    await game.tap("HistoryPopup/First");
    await game.step(0.5);
    assert.deepEqual(await pageShown(game), ["1", "5"]);
    assert.deepEqual(await reach(), [true, true, true, true]);
    await game.tap("HistoryPopup/Previous");
    await game.step(0.5);
    assert.deepEqual(await reach(), [false, false, true, true]);
    assert.deepEqual(
      server.requests.filter(({ type }) => type === "BET_HISTORY").map(({ payload }) => payload.page),
      [1, 5, 1],
    );
  });

  test("a page answered without its rounds changes nothing, and the next tap asks again", async (t) => {
    const { game, server } = await atTable(t);
    server.session.shared.fillHistory(server.session, 40);
    await game.tapThrough("Menu", "Items/History");
    await game.step(1);
    server.fault("BET_HISTORY", { edit: ({ payload }) => delete payload.history, times: 1 });
    await game.tap("HistoryPopup/Next");
    await game.step(0.5);
    assert.deepEqual(await pageShown(game), ["1", "5"]);
    assert.deepEqual((await game.texts("HistoryPopup/Rows/No")).slice(0, 2), ["1", "2"]);
    await game.tap("HistoryPopup/Next");
    await game.step(0.5);
    assert.deepEqual(await pageShown(game), ["2", "5"]);
  });
});

describe("the crown carousel's history with no rounds", () => {
  test("an empty page shows its page count over no rows, and nothing else", async (t) => {
    const { game, server } = await atTable(t);
    server.session.shared.fillHistory(server.session, 0);
    await game.tapThrough("Menu", "Items/History");
    await game.step(1);
    assert.equal(sent(game, "BET_HISTORY").length, 1);
    assert.deepEqual(await game.texts("HistoryPopup/Rows"), [], "no row and no text over them");
    assert.deepEqual(await pageShown(game), ["1", "1"]);
    const reach = [];
    for (const button of ["First", "Previous", "Next", "Last"])
      reach.push((await game.node(`HistoryPopup/${button}`)).interactable);
    assert.deepEqual(reach, [false, false, false, false]);
  });
});

describe("a fourth look at the crown carousel's side menu", () => {
  test("the side menu's items land 150 apart below its button, which takes no tap until the last has landed", async (t) => {
    const { game } = await atTable(t);
    await game.tapThrough("Menu");
    await game.step(0.2);
    assert.equal((await game.node("Menu")).interactable, false);
    await game.step(0.6);
    assert.equal((await game.node("Menu")).interactable, true);
    const heights = [];
    for (const name of ["Rules", "History", "Sound", "Music", "Home"])
      heights.push(Math.round((await game.node(`Items/${name}`)).position.y));
    assert.deepEqual(heights, [-150, -300, -450, -600, -750]);
  });

  test("once leaving is confirmed, the quit popup's no keeps it up until the game has left", async (t) => {
    const { game } = await atTable(t);
    await game.back();
    await game.untilTappable("QuitPopup/Yes");
    await game.step(0.5);
    await game.tap("QuitPopup/Yes");
    await game.tap("QuitPopup/No");
    // Past the 0.3 s that a close would take, and short of the half second before the game leaves.
    await game.step(0.38);
    assert.deepEqual([await game.isInGame(), await game.visible("QuitPopup")], [true, true]);
    await game.untilLeft();
  });
});

describe("the card wheel room, a fresh look", () => {
  test("the last five seconds punch the count each tick, and the low look only as it comes at 5", async (t) => {
    const { game, push } = await atTable(t);
    const peak = async (selector) => {
      let most = 0;
      for (let frame = 0; frame < 24; frame++) {
        most = Math.max(most, (await game.node(selector)).scale.x);
        await game.frames(1);
      }
      return most;
    };
    await push("game:betting_timer", { timeRemaining: 6 });
    await game.step(1);
    await push("game:betting_timer", { timeRemaining: 5 });
    const low5 = await peak("LowTimer");
    await game.step(1);
    await push("game:betting_timer", { timeRemaining: 4 });
    const seconds4 = await peak("Timer/Seconds");
    await push("game:betting_timer", { timeRemaining: 3 });
    const low3 = await peak("LowTimer");
    // A punch of 1.05 or 1.03 is added to the rest scale of 1, and swings back onto it.
    assert.ok(Math.abs(low5 - 2.05) < 0.08, `the low look at 5 peaked at ${low5}`);
    assert.ok(low3 < 1.005, `the low look at 3 peaked at ${low3}`);
    assert.ok(Math.abs(seconds4 - 2.03) < 0.08, `the count at 4 peaked at ${seconds4}`);
    assert.equal((await game.node("Timer/Seconds")).scale.x, 1);
  });

  test("a cash-out that only gives the stake back shows no net result", async (t) => {
    const { game, server, push } = await atTable(t);
    const edit = ({ payload }) => Object.assign(payload, { totalBet: 10, bet: { ...payload.bet, amount: 10 } });
    server.fault("PLACE_BET", { times: 1, edit });
    await game.tap("Spots/K_spades");
    await game.step(0.8);
    await push("game:bonus");
    await push("game:card_result", { resultCard: "Q", resultSuit: "hearts" });
    await push("game:cashout", { payouts: [{ username: server.session.username, win: 10, balance: 1000 }] });
    const texts = new Set();
    for (let time = 0; time < 16; time += 0.1) {
      for (const text of await game.texts("NetResult")) texts.add(text);
      await game.step(0.1);
    }
    assert.deepEqual(
      [...texts].filter((text) => text !== ""),
      [],
    );
  });

  test("the wheels' sound stops 0.2 s before the card shows", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:card_result", { resultCard: "J", resultSuit: "hearts" });
    await game.step(10.7);
    assert.ok(
      (await game.playing()).some(({ clip }) => clip === "WheelSpin"),
      "the wheels fall silent early",
    );
    await game.step(0.25);
    assert.equal(
      (await game.playing()).some(({ clip }) => clip === "WheelSpin"),
      false,
    );
    assert.equal(await game.visible("Wheels/Result"), false);
    await game.untilVisible("Wheels/Result", { within: 0.4 });
  });

  test("a bonus tells the log that the bets are locked", async (t) => {
    const { game, push } = await atTable(t);
    await push("game:bonus", { bonus: { J: 4 } });
    assert.ok(game.log.some(({ text }) => text === "Bet locked! Reveal bonus cards."));
  });
  test("names beyond the leaderboard's rows get no avatar, so the next one shown takes the next in turn", async (t) => {
    const { game, push } = await atTable(t);
    const from = game.log.length;
    const names = ["n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9"];
    const board = (list) => ({
      leaderboards: { richest: list.map((username) => ({ username, balance: 5 })), winners: [] },
    });
    const assigned = () =>
      game.log
        .slice(from)
        .map(({ text }) => text.match(/^LeaderBoardController: Assigned avatar index (\d+) to '(.*)'$/))
        .filter(Boolean)
        .map(([, index, name]) => [Number(index), name]);
    await push("game:leaderboard_update", board(names));
    const rows = (await game.texts("Richest/Row")).length / 2;
    assert.ok(rows > 0 && rows < names.length, `${rows} rows`);
    const first = assigned();
    assert.deepEqual(
      first.map(([, name]) => name),
      names.slice(0, rows),
    );
    await push("game:leaderboard_update", board([names[rows + 1], ...names.slice(0, rows - 1)]));
    assert.deepEqual(assigned().at(-1), [first[0][0] + rows, names[rows + 1]]);
  });
  test("the chart opens whole only as its panel has grown, 0.45 s on, and takes no tap until then", async (t) => {
    const { game } = await atTable(t);
    await game.tap("RoadMap");
    await game.step(0.3);
    assert.deepEqual([await game.visible("BigStatPanel"), await game.tappable("RoadMap")], [false, false]);
    await game.step(0.25);
    assert.deepEqual([await game.visible("BigStatPanel"), await game.tappable("RoadMap")], [true, true]);
    await game.tap("RoadMap");
    await game.frames(1);
    assert.deepEqual([await game.visible("BigStatPanel"), await game.tappable("RoadMap")], [false, false]);
    await game.step(0.5);
    assert.equal(await game.tappable("RoadMap"), true);
  });
});

test("an open chip fan folds away as the betting closes, and its button waits for the next betting", async (t) => {
  const { game, push } = await atTable(t);
  await game.tap("CoinSelector");
  await game.step(0.6);
  assert.ok(await game.visible("Coins/text=10"));
  await push("game:bonus");
  await game.step(1);
  assert.deepEqual([await game.visible("Coins/text=10"), await game.tappable("CoinSelector")], [false, false]);
});

test("a history answer that fails is warned of with its text and leaves the pages waiting until the popup opens again; one that cannot be read is an error", async (t) => {
  const { game, server } = await atTable(t);
  server.session.shared.fillHistory(server.session, 40);
  await game.tapThrough("Menu", "Items/History");
  await game.step(1);
  const said = (from, level) =>
    game.log
      .slice(from)
      .filter((line) => line.level === level)
      .map(({ text }) => text);
  let from = game.log.length;
  server.fault("BET_HISTORY", { edit: (answer) => (answer.success = false), times: 1 });
  await game.tap("HistoryPopup/Next");
  await game.step(1);
  assert.ok(said(from, "warning").some((text) => text.startsWith("History request failed: {")));
  assert.deepEqual(await pageShown(game), ["1", "5"]);
  const asked = sent(game, "BET_HISTORY").length;
  await game.tap("HistoryPopup/Next");
  await game.step(1);
  assert.equal(sent(game, "BET_HISTORY").length, asked, "no page is asked for while one is awaited");
  await game.tap("HistoryPopup/Close");
  await game.step(0.5);
  await game.tapThrough("Menu", "Items/History");
  await game.step(1);
  from = game.log.length;
  server.fault("BET_HISTORY", { malformed: true, times: 1 });
  await game.tap("HistoryPopup/Next");
  await game.step(1);
  assert.ok(
    said(from, "error").some((text) => text.startsWith("History parse error: ")),
    said(from, "error").join("\n"),
  );
  assert.equal(await game.visible("HistoryPopup"), true);
});

test("the card's voice is its own sound, once: a timer tick on the game's sounds does not cut it", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:bonus");
  await push("game:card_result", { resultCard: "Q", resultSuit: "hearts" });
  const voice = "voice/Q_hearts";
  const isPlaying = async (clip) => (await game.playing()).some((sound) => sound.clip === clip);
  await game.until(() => isPlaying(voice), { within: 15, every: 0 });
  assert.equal(game.sounds.filter(({ clip }) => clip === voice).at(-1).loop, false);
  await push("game:cashout_timer", { timeRemaining: 3 });
  assert.ok(
    game.sounds.some(({ clip }) => clip === "Timer"),
    "the tick sounds",
  );
  assert.equal(await isPlaying(voice), true, "the voice goes on over it");
});

test("details: the level cards write their limits whole, the high rollers' maximum alone in thousands with a k", async (t) => {
  const { game } = await atTable(t, (server) =>
    server.fault("game:init", {
      edit: ({ gameData }) => Object.assign(gameData.levelBetLimit.high_roller, { max_bet_limit: 2500 }),
    }),
  );
  await game.tapThrough("LevelSelection");
  await game.step(0.5);
  const limits = {};
  for (const level of ["casual", "novice", "expert", "high_roller"])
    limits[level] = [await game.text(`LevelPopup/${level}/Min`), await game.text(`LevelPopup/${level}/Max`)];
  assert.deepEqual(limits, {
    casual: ["1", "500"],
    novice: ["10", "5000"],
    expert: ["100", "50000"],
    high_roller: ["1000", "2.5k"],
  });
});

test("details: the limits' scroll bar stays hidden as the popup opens, shows at each scroll, and fades over 0.7 s from 1.5 s after the last", async (t) => {
  const { game } = await atTable(t);
  const bar = async () => (await game.node("LevelPopup/Table/Scrollbar")).alpha;
  for (const opening of ["first", "second"]) {
    await game.tapThrough("LevelSelection");
    const seen = new Set();
    for (let look = 0; look < 30; look++, await game.step(0.1)) seen.add(await bar());
    assert.deepEqual([...seen], [0], `the bar as the popup opens the ${opening} time`);
    await game.tapThrough("LevelPopup/Close");
    await game.step(0.5);
  }
  await game.tapThrough("LevelSelection");
  await game.step(0.5);
  await game.wheel("LevelPopup/Table", -2);
  await game.frames(1);
  assert.equal(await bar(), 1);
  await game.step(1);
  await game.wheel("LevelPopup/Table", -1);
  const content = async () => (await game.node("LevelPopup/Table/Content")).position.y;
  let at = await content();
  let still = 0;
  const shown = new Set();
  while (still < 3) {
    await game.frames(1);
    const now = await content();
    still = now === at ? still + 1 : 0;
    at = now;
    shown.add(await bar());
  }
  assert.deepEqual([...shown], [1], "shown while the content moves");
  // The last movement came three frames ago.
  const moved = game.time - 3 / 60;
  await game.until(async () => (await bar()) < 1, { within: 3, every: 0 });
  near(game.time - moved, 1.5, 0.05);
  near(await game.timeUntil(async () => (await bar()) === 0, { within: 2, every: 0 }), 0.7, 0.05);
});

test("the side menu folds its items back one 0.05 s after another in 0.5 s each, and its button waits for the last", async (t) => {
  const { game } = await atTable(t);
  await game.tapThrough("Menu");
  await game.step(1);
  await game.tap("CloseMenu");
  const closed = game.time;
  near(await game.timeUntil(async () => !(await game.visible("Items/Rules")), { every: 0 }), 0.5, 1 / 30);
  assert.equal(await game.visible("Items/Home"), true, "the last item is still on its way");
  assert.equal((await game.node("Menu")).interactable, false);
  await game.until(async () => (await game.node("Menu")).interactable, { within: 1, every: 0 });
  near(game.time - closed, 0.5 + 4 * 0.05, 1 / 30);
  assert.equal(await game.visible("Items/Home"), false);
  assert.equal(await game.visible("CloseMenu"), false);
});

test("a payout to a player with no chips on the table sends nothing flying, and a player who lost has his chips popped", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:bet_placed", { username: "bo", betOption: "Q_hearts", amount: 4 });
  await game.step(1);
  await push("game:card_result", { resultCard: "K", resultSuit: "spades" });
  await push("game:cashout", {
    payouts: [
      { username: "ghost", win: 50, balance: 500 },
      { username: "bo", win: 0, balance: 5 },
    ],
  });
  let flying = 0;
  for (let step = 0; step < 40; step++) {
    await game.step(0.4);
    flying = Math.max(flying, (await game.nodes("FlyingChips/OtherChip")).length);
  }
  assert.equal(flying, 0);
  assert.deepEqual(await game.texts("Chips/Q_hearts/OtherChip"), []);
});

describe("the card wheel room: a second look at its board, its history and its balance", () => {
  test("a round start tells whether the player had a stake in the round before", async (t) => {
    const { game, push, bet } = await atTable(t);
    const told = () => game.log.filter(({ text }) => text.startsWith("Has placed bet : ")).map(({ text }) => text);
    assert.deepEqual(told().slice(-1), ["Has placed bet : False"]);
    await bet("K", 5);
    await push("game:bonus", { bonus: {} });
    await push("game:round_end");
    await push("game:round_start", { roundId: "R2" });
    assert.deepEqual(told().slice(-1), ["Has placed bet : True"]);
  });

  test("a room's result with a suit that is none of the four counts in the total alone, and the grid tells of it", async (t) => {
    const stats = [
      ["K", "hearts"],
      ["Q", "stars"],
    ].map(([resultCard, resultSuit]) => JSON.stringify({ resultCard, resultSuit }));
    const { game } = await atTable(t, (server) =>
      server.fault("JOIN_LEVEL", { edit: ({ payload }) => (payload.stats = stats) }),
    );
    assert.equal(await game.text("Shares/hearts"), "50.0%");
    assert.equal(await game.text("Shares/K"), "50.0%");
    assert.equal(await game.text("Shares/Q"), "50.0%");
    assert.ok(
      game.log.some(({ text }) => text === "Unknown suit 'stars'"),
      "the grid tells of the suit",
    );
  });

  test("two winning stakes of 10 and 30 share a profit of 80 as 20 and 60", async (t) => {
    const { game, server, push, bet } = await atTable(t);
    await bet("K", 10);
    await bet("K_spades", 30);
    await push("game:bonus", { bonus: {} });
    await push("game:card_result", { resultCard: "K", resultSuit: "spades" });
    await game.step(11.5);
    await push("game:cashout", { payouts: [{ username: server.session.username, win: 120, balance: 1080 }] });
    await game.step(2);
    const sum = (texts) => texts.reduce((total, text) => total + Number(text), 0);
    assert.equal(sum(await game.texts("Chips/K/Rays/Chip")), 10 + 20);
    assert.equal(sum(await game.texts("Chips/K_spades/Rays/Chip")), 30 + 60);
  });

  test("a cash-out without payouts leaves the other players' chips on the board", async (t) => {
    const { game, server, push } = await atTable(t);
    await push("game:bet_placed", { username: "zed01", betOption: "Q", amount: 5 });
    await game.step(1);
    await push("game:bonus", { bonus: {} });
    await push("game:card_result", { resultCard: "K", resultSuit: "spades" });
    await game.step(11.5);
    await push("game:cashout", {});
    await game.step(3);
    assert.deepEqual(await game.texts("Chips/Q/OtherChip"), ["5"]);
  });

  test("a casual room of decimal chips writes them as they are, on the fan and as the minimum", async (t) => {
    const { game, server } = await atTable(t);
    server.push("game:init", {
      gameData: { bets: { casual: [0.5, 1, 2.5, 5, 10, 20] } },
      player: { username: server.session.username, balance: 5 },
    });
    await game.step(0.5);
    assert.equal(await game.text("MinBet"), "0.5");
    await game.tapThrough("CoinSelector");
    await game.step(0.6);
    assert.deepEqual((await game.texts("Coins")).slice(0, 3), ["0.5", "1", "2.5"]);
  });

  test("a pushed balance is the one that a cash-out without the player's entry keeps", async (t) => {
    const { game, server, push } = await atTable(t);
    server.push("balance:sync", { balance: 777.5 });
    await game.frames(3);
    assert.equal(await game.text("Player/Balance/Value"), "777.50");
    await push("game:cashout", { payouts: [{ username: "zed01", win: 5, balance: 3 }] });
    await game.step(2);
    assert.equal(await game.text("Player/Balance/Value"), "777.50");
  });
});

describe("the card wheel room: its board, its chart and its window, from the middle", () => {
  test("a double's answer adds chips for each positive delta alone, and the chips there stay", async (t) => {
    const { game, server, bet } = await atTable(t);
    await bet("J", 5);
    await bet("K", 10);
    server.fault("DOUBLE_BET", {
      times: 1,
      edit: ({ payload }) => {
        for (const entry of payload.bets) entry.delta = entry.betOption === "K" ? 0 : 6;
      },
    });
    await game.tapThrough("Double");
    await game.step(0.8);
    assert.deepEqual(await chipsOn(game, "K"), ["10"]);
    assert.deepEqual(await chipsOn(game, "J"), ["5", "5", "1"]);
  });

  test("the bet controls slide in from 200 to the left over 0.7 s out of reach, and out over 0.5 s to hide at home", async (t) => {
    const { game } = await atTable(t);
    const x = async () => (await game.node("BetButtonPanel")).position.x;
    await game.tap("Spots/K");
    assert.ok((await game.timeUntil(() => game.visible("BetButtonPanel"), { every: 1 / 60 })) < 0.1);
    await game.step(0.35 - 1 / 60);
    // Out-cubic at half time: seven eighths of the way.
    near(await x(), -200 + 200 * 0.875, 8);
    assert.equal((await game.node("Undo")).interactable, false);
    await game.step(0.4);
    near(await x(), 0, 0.01);
    assert.equal((await game.node("Undo")).interactable, true);
    await game.tap("Undo");
    await game.frames(2);
    await game.step(0.25);
    // In-cubic at half time: an eighth of the way.
    near(await x(), -200 * 0.125, 12);
    assert.ok(await game.visible("BetButtonPanel"));
    await game.step(0.3);
    assert.equal(await game.visible("BetButtonPanel"), false);
    assert.equal((await game.node("BetButtonPanel")).position.x, 0);
  });

  test("a bet under the least chip is one chip of its own amount with the least chip's picture; a win's rest joins its last chip", async (t) => {
    const { game, server, push, bet } = await atTable(t);
    await bet("Q", 0.3);
    assert.deepEqual(await chipsOn(game, "Q"), ["0.3"]);
    assert.equal((await game.node("Chips/Q/Chip")).sprite, "chip/casual/0");
    await bet("K_spades", 1);
    await bet("J", 10.0005);
    assert.deepEqual(await chipsOn(game, "J"), ["10"]);
    assert.equal(await game.text("Marks/J/Total"), "10");
    await push("game:bonus", { bonus: {} });
    await push("game:card_result", { resultCard: "K", resultSuit: "spades" });
    await game.step(11.5);
    await push("game:cashout", { payouts: [{ username: server.session.username, win: 11.5, balance: 1000 }] });
    await game.step(2);
    assert.deepEqual(await game.texts("Chips/K_spades/Rays/Chip"), ["1", "10.5"]);
    const chips = await game.nodes("Chips/K_spades/Rays/Chip");
    assert.equal(chips.at(-1).sprite, "chip/casual/2");
  });

  test("a room entered between bettings has its cards dimmed", async (t) => {
    const { game } = await atTable(t, (server) =>
      server.fault("JOIN_LEVEL", { times: 1, edit: ({ payload }) => (payload.roundState.phase = "reveal") }),
    );
    assert.ok(await game.visible("Board/CardBlackBg"));
    near((await game.node("Board/CardBlackBg")).alpha, 1, 0.01);
  });

  test("a cash-out's leaderboard is shown only once the card has been presented", async (t) => {
    const { game, push } = await atTable(t);
    const before = await game.texts("Richest/Row");
    await push("game:card_result", { resultCard: "K", resultSuit: "spades" });
    await push("game:cashout", {
      payouts: [],
      leaderboards: { richest: [{ username: "zedzed", balance: 77, rank: 1 }], winners: [] },
    });
    await game.step(5);
    assert.deepEqual(await game.texts("Richest/Row"), before);
    await game.step(7.5);
    assert.deepEqual(await game.texts("Richest/Row"), ["ze****ed", "77"]);
  });

  test("an opening fan raises its big chip 30 in 0.3 s, and its button takes a tap from then", async (t) => {
    const { game } = await atTable(t);
    const y = async () => (await game.node("CoinSelector/BigChip")).position.y;
    const rest = await y();
    await game.tap("CoinSelector");
    await game.frames(1);
    await game.step(0.2);
    assert.equal((await game.node("CoinSelector")).interactable, false);
    await game.step(0.12);
    near(await y(), rest + 30, 0.5);
    assert.equal((await game.node("CoinSelector")).interactable, true);
  });

  test("a room joined shows its own player count", async (t) => {
    const { game, server } = await atTable(t);
    server.fault("JOIN_LEVEL", { times: 1, edit: ({ payload }) => (payload.playerCount = 9) });
    await game.tapThrough("LevelSelection", "LevelPopup/novice", "Confirm");
    // The server tells its own count right after its answer.
    await game.until(async () => (await game.text("LobbyCount")) === "9", { every: 1 / 60, within: 4 });
  });

  test("the level popup grows in past its size to rest at it by 0.3 s, and shrinks away in 0.2 s", async (t) => {
    const { game } = await atTable(t);
    await game.tap("LevelSelection");
    await game.frames(1);
    await game.step(0.2);
    assert.ok((await game.node("LevelPopup")).scale.x > 1, "out-back overshoots");
    await game.step(0.12);
    near((await game.node("LevelPopup")).scale.x, 1, 0.01);
    await game.tap("LevelPopup/Close");
    await game.frames(1);
    await game.step(0.1);
    assert.ok(await game.visible("LevelPopup"));
    await game.step(0.12);
    assert.equal(await game.visible("LevelPopup"), false);
  });

  test("the chart closes with its card strip back in 0.2 s and its panel at its first size in 0.4 s", async (t) => {
    const { game } = await atTable(t);
    const strip = async () => (await game.node("WinHistory/Strip")).position.x;
    const panel = async () => (await game.node("WinHistory/StatPanel")).box;
    const home = await strip();
    const small = await panel();
    await game.tap("RoadMap");
    await game.step(0.6);
    near(await strip(), home - 172, 1);
    await game.tap("RoadMap");
    await game.step(0.21);
    near(await strip(), home, 1);
    assert.notDeepEqual(await panel(), small);
    await game.step(0.2);
    assert.deepEqual(await panel(), small);
  });

  test("a size from the platform waits 0.2 s, then moves the match over 0.2 s, slow at both ends", async (t) => {
    const { game } = await atTable(t);
    await game.resize(2400, 1080);
    await game.step(1);
    const height = async () => (await game.node("Spots/K_spades")).box.height;
    const wide = await height();
    await game.resize(1080, 2400);
    await game.frames(1);
    await game.step(0.15 - 1 / 60);
    // Still at the wide window's match, fitted by the height.
    near((await height()) / wide, 2400 / 1080, 0.02);
    await game.step(0.15);
    // Halfway through in-out-quad the match is 0.5, between fitting the height and the width.
    near((await height()) / wide, Math.sqrt(0.5625 * (2400 / 1080)), 0.08);
    await game.step(0.3);
    near((await height()) / wide, 0.5625, 0.01);
  });

  test("launched in a tall window, the design is fitted by its width from the first frame", async (t) => {
    const game = await launch(t, "ML_PIRO", { size: [1080, 2400] });
    const tall = (await game.node("Spots/K_spades")).box.height;
    await game.resize(1920, 1080);
    await game.step(1);
    const wide = (await game.node("Spots/K_spades")).box.height;
    near(tall / wide, 0.5625, 0.01);
  });

  test("a sound switch turned while focus is away is the one heard when it comes back", async (t) => {
    const { game, push } = await atTable(t);
    const tick = async () => {
      const before = game.sounds.length;
      await push("game:betting_timer", { timeRemaining: 9 });
      return game.sounds.slice(before).find(({ clip }) => clip === "Timer")?.volume ?? 0;
    };
    await game.tapThrough("Settings");
    await game.step(0.5);
    await game.focus(false);
    await game.tap("SettingsPopup/Sound_Button");
    await game.frames(2);
    await game.focus(true);
    assert.equal(await tick(), 0, "turned off away, off on the return");
    await game.focus(false);
    await game.tap("SettingsPopup/Sound_Button");
    await game.frames(2);
    assert.equal(await tick(), 0, "turned on away, still unheard");
    await game.focus(true);
    assert.ok((await tick()) > 0, "heard on the return");
  });

  test("a session dropped for its pongs sends no more pings, and keeps its disconnection popup", async (t) => {
    const { game, server } = await atTable(t);
    const unanswered = server.received("ping").length;
    const lift = server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 50 });
    const pings = server.received("ping").length;
    assert.ok(pings - unanswered >= 19, `${pings - unanswered} pings unanswered`);
    lift();
    await game.step(10);
    assert.equal(server.received("ping").length, pings);
    assert.ok(await game.visible("DisconnectPopup"));
  });
});

test("a round end takes every other player's chip off at once, those on their way home too", async (t) => {
  const { game, push } = await atTable(t);
  await push("game:round_start", { roundId: "R1" });
  await push("game:bet_placed", { username: "ann", betOption: "K_spades", amount: 33 });
  await push("game:bet_placed", { username: "bo", betOption: "Q_hearts", amount: 4 });
  await push("game:bet_placed", { username: "bo", betOption: "K", amount: 4 });
  await game.step(1);
  await push("game:card_result", { resultCard: "K", resultSuit: "spades" });
  await push("game:cashout", { payouts: [{ username: "ann", win: 66, balance: 12411 }] });
  await game.until(async () => (await game.nodes("FlyingChips/OtherChip")).length > 0, { within: 16 });
  await push("game:round_end");
  assert.deepEqual(await game.nodes("OtherChip"), []);
  await game.step(3);
  assert.deepEqual(await game.nodes("OtherChip"), []);
});

describe("the card wheel room: home, and the chart across a change of room", () => {
  test("home's yes puts its popup away and leaves for the lobby", async (t) => {
    const { game } = await atTable(t);
    await game.tapThrough("Menu", "Items/Home", "HomePopup/Yes");
    // Past the 0.3 s that the close takes, and short of the half second before the game leaves.
    await game.step(0.38);
    assert.deepEqual([await game.isInGame(), await game.visible("HomePopup")], [true, false]);
    await game.untilLeft();
  });

  test("a room entered with the chart open starts the labels' turns again, from the first", async (t) => {
    const { game, push } = await atTable(t);
    const alphas = async () => {
      const [{ children }] = await game.tree("WinHistory/Info", { inactive: true });
      return children.map(({ alpha }) => alpha);
    };
    // Unticked, the chart opens by itself after a result: here while the player is choosing a level.
    await game.tapThrough("RoadMap");
    await game.step(0.6);
    await game.tapThrough("AutoOpen", "RoadMap");
    await game.step(0.6);
    await push("game:card_result", { resultCard: "J", resultSuit: "clubs" });
    await game.tapThrough("LevelSelection", "LevelPopup/novice");
    await game.untilVisible("BigStatPanel", { within: 12 });
    await game.step(0.1);
    assert.equal(await game.visible("WinHistory/Info"), false);
    await game.tapThrough("Confirm");
    await game.untilHidden("LoadingScreen");
    await game.step(0.2);
    assert.equal(await game.visible("BigStatPanel"), true);
    assert.equal(await game.visible("WinHistory/Info"), true);
    const [first, ...others] = await alphas();
    assert.ok(first > 0 && others.every((alpha) => alpha === 0), `${[first, ...others]}`);
  });
});

test("a level switch joins the new room a second after the answer to HOME, however long that answer takes", async (t) => {
  const { game, server } = await atTable(t);
  server.fault("HOME", { delay: 3000, times: 1 });
  await game.tapThrough("LevelSelection", "LevelPopup/expert", "Confirm");
  near(await game.timeUntil(() => sent(game, "HOME").length === 1), 1, 0.05);
  const joins = sent(game, "JOIN_LEVEL").length;
  near(await game.timeUntil(() => sent(game, "JOIN_LEVEL").length > joins, { within: 10 }), 4, 0.1);
  await game.untilHidden("LoadingScreen");
  assert.equal(await game.text("MinBet"), "100");
});
