import { describe } from "node:test";
import {
  atHighRollers,
  atLevelPage,
  toCashout,
  checkOwnChipPop,
  firstCardWinStakes,
  limitRowsOutOfOrder,
  linksAfterTextHandOff,
  tableScenarios,
  unstakedWinningsLand,
} from "../../../kit/andar_bahar/scenarios.mjs";
import { join } from "../../../kit/andar_bahar/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const near = (actual, expected, margin) =>
  assert.ok(Math.abs(actual - expected) <= margin, `${actual} is not ${expected}`);
import {
  checkEdgeScenery,
  checkHighOrbClear,
  checkLandscapeSpotClear,
  edgeViews,
} from "../../../kit/widgets/testing.mjs";
import { bareMoon } from "./art.mjs";
import { ODD_WINDOWS, PORTRAIT } from "../../../tests/support/Client.mjs";

/** The round's first card, of the middle card's rank, falls on `side`, and the round ends with that side's win. */
async function firstCardWins(game, server, room, side) {
  const { middleCard } = room.state;
  const card = { rank: middleCard.rank, suit: "CLUBS", color: "black" };
  server.push("game:card_dealt", { cardsDealt: 1, side, card, middleCard });
  await game.step(1);
  server.push("game:round_end", { matchSide: side, middleCard });
}

tableScenarios("ML_KUVX", "UiManager");

test("the back key opens the quit popup, and its cross closes it at once", async (t) => {
  const { game } = await atLevelPage(t, "ML_KUVX");
  await game.back();
  await game.step(0.5);
  await game.tap("QuitPopup/Close");
  assert.ok(!(await game.visible("QuitPopup")));
});

test("the loading page covers the opening, and the player can leave from behind it", async (t) => {
  const before = (server) => server.fault("connect /playground-multiplayer", { silence: true });
  const game = await launch(t, "ML_KUVX", { ready: false, before });
  assert.ok(await game.visible("LoadingPage"));
  await game.leave();
});

test("a hand-off as one text closes the earlier link", async (t) => {
  assert.equal(await linksAfterTextHandOff(t, "ML_KUVX"), 1);
});

test("the brass lamps hang at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "ML_KUVX"));
});

test("in every portrait window the one wide backdrop shows bare, its moon whole and clear of the top bar and the table", async (t) => {
  const game = await launch(t, "ML_KUVX");
  const windows = [PORTRAIT, ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]];
  const sprites = [];
  for await (const { backdrop } of edgeViews(game, windows)) sprites.push(backdrop.sprite);
  assert.deepEqual(sprites, ["bare-backdrop", "bare-backdrop", "bare-backdrop"]);
  const moon = { x: bareMoon.x, y: bareMoon.y, size: bareMoon.radius * 2 };
  await checkLandscapeSpotClear(game, moon, windows, { piece: "moon" });
});

test("in windows narrower than 16:9 the bare backdrop's moon stands whole between the ids and the bet limits", async (t) => {
  await checkHighOrbClear(await launch(t, "ML_KUVX"), { high: bareMoon, selector: "Background" });
});

describe("the betting time and the chips", () => {
  const seated = async (t, balance = 1000, level = "casual") => {
    const table = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = balance) });
    table.room = table.server.session.shared.room(level);
    table.room.botsPlay = false;
    table.room.pause();
    await join(table.game, level);
    return table;
  };
  const stepUntil = async ({ game, room }, condition) => {
    room.stepUntil(condition);
    await game.frames(2);
  };
  const markups = async (game) => [
    (await game.node("RoundInfo/Caption")).markup,
    (await game.node("RoundInfo/Count")).markup,
  ];

  test("the count reads in yellow while betting, pops in its last seconds, and in green to the next round", async (t) => {
    const table = await seated(t);
    const { game, room } = table;
    await stepUntil(table, () => room.isOpen && room.timeRemaining === 6);
    assert.deepEqual(await markups(game), ["<size=30>Place Bet Now</size>\n ", "<color=yellow>6</color>"]);
    await stepUntil(table, () => room.timeRemaining === 4);
    await game.step(0.13);
    assert.ok((await game.node("RoundInfo/Count")).scale.x > 1.3);
    await game.step(0.2);
    assert.equal((await game.node("RoundInfo/Count")).scale.x, 1);
    await stepUntil(table, () => room.state.phase === "cashout");
    assert.deepEqual(await markups(game), [
      "<size=30>Next Round</size>\n ",
      `<color=#00AB15>${room.timeRemaining}</color>`,
    ]);
  });

  test("a chosen chip takes the selector's place, and the fan shows the others in their order", async (t) => {
    const table = await seated(t);
    const { game, room } = table;
    await stepUntil(table, () => room.isOpen);
    await game.tap("CoinSelector");
    await game.step(0.7);
    await game.tap("ChipPanel/text=500");
    await game.step(0.4);
    await game.tap("CoinSelector");
    await game.step(0.7);
    assert.deepEqual(await game.texts("ChipPanel/Coin"), ["10", "50", "100", "1000", "2000"]);
    assert.equal(await game.text("CoinSelector"), "500");
  });

  test("the net bet tells the stake in the amount format once the cards are dealt", async (t) => {
    const table = await seated(t, 50_000, "expert");
    const { game, room } = table;
    await stepUntil(table, () => room.isOpen);
    for (const [chip, tile] of [
      ["10k", "andar"],
      ["2500", "bahar"],
    ]) {
      await game.tap("CoinSelector");
      await game.step(0.7);
      await game.tap(`ChipPanel/text=${chip}`);
      await game.step(0.4);
      await game.tap(`Board/${tile}`);
      await game.step(0.4);
    }
    assert.ok(!(await game.visible("NetBetPanel")));
    await stepUntil(table, () => room.state.cardsDealt >= 1);
    assert.deepEqual([await game.visible("NetBetPanel"), await game.text("NetBetPanel/Value")], [true, "12.5k"]);
  });
  test("a second refusal restarts the message from the side with its own words", async (t) => {
    const table = await seated(t);
    const { game, room, server } = table;
    await stepUntil(table, () => room.isOpen);
    server.fault("PLACE_BET", { refuse: "First", times: 1 });
    await game.tap("Board/andar");
    await game.step(0.9);
    server.fault("PLACE_BET", { refuse: "Second", times: 1 });
    await game.tap("Board/bahar");
    await game.step(0.1);
    assert.equal(await game.text("Message"), "Second");
    assert.ok((await game.node("Message")).position.x < -100);
    await game.step(0.9);
    assert.equal((await game.node("Message")).position.x, 0);
    await game.step(0.8);
    assert.ok(await game.visible("Message"));
    await game.step(0.4);
    assert.ok(!(await game.visible("Message")));
  });
  test("the history pages by fives where five pages lie that way, and writes each gain with its sign", async (t) => {
    const table = await seated(t);
    const { game, server } = table;
    server.session.shared.fillHistory(server.session, 100);
    const [first, second, third] = server.session.saved.history;
    Object.assign(first, { bet_amount: 100, win_amount: 0, created_at: "yesterday" });
    Object.assign(second, { bet_amount: 500, win_amount: 500 });
    Object.assign(third, { bet_amount: 2500, win_amount: 15000 });
    const paging = async () => [
      await game.text("HistoryNav"),
      ...(await Promise.all(
        ["HistoryPrevious5", "HistoryPrevious1", "HistoryNext1", "HistoryNext5"].map((name) => game.tappable(name)),
      )),
    ];
    await game.tapThrough("Menu", "MenuPanel/History");
    await game.until(async () => (await game.text("HistoryNav")) !== "");
    await game.untilHidden("LoadingPage");
    assert.deepEqual(await paging(), ["1/10", false, false, true, true]);
    assert.deepEqual((await game.texts("HistoryPopup/PL")).slice(0, 3), ["-100", "+0", "+12.5k"]);
    assert.equal(await game.text("HistoryPopup/BetTime[0]"), "Invalid Date\nInvalid Time");
    await game.tap("HistoryNext5");
    await game.frames(2);
    assert.deepEqual(await paging(), ["6/10", true, true, true, false]);
    assert.equal((await game.texts("HistoryPopup/Index"))[0], "51");
    await game.tap("HistoryPrevious1");
    await game.frames(2);
    assert.deepEqual(await paging(), ["5/10", false, true, true, true]);
  });
  test("others' bets sound once for a burst, and again after 0.15 s", async (t) => {
    const table = await seated(t);
    const { game, room, server } = table;
    await stepUntil(table, () => room.isOpen);
    const bet = (number) => ({
      betId: `X${number}`,
      username: "zed",
      betType: "main_bets",
      betOption: "andar",
      amount: 10,
    });
    const since = game.sounds.length;
    server.push("game:bet_placed", bet(1));
    await game.frames(1);
    server.push("game:bet_placed", bet(2));
    await game.frames(1);
    await game.step(0.2);
    server.push("game:bet_placed", bet(3));
    await game.frames(2);
    assert.equal(game.sounds.slice(since).filter(({ clip }) => clip === "double").length, 2);
    assert.equal((await game.texts("OtherChips/Chip")).length, 3);
  });

  test("a broadcast of the player's own name lays no chip and is not heard; a withdrawal of another's bet takes its chips", async (t) => {
    const table = await seated(t);
    const { game, room, server } = table;
    await stepUntil(table, () => room.isOpen);
    const bet = (betId, username, amount) => ({ betId, username, betType: "main_bets", betOption: "andar", amount });
    const since = game.sounds.length;
    server.push("game:bet_placed", bet("O1", server.session.username, 10));
    await game.step(0.3);
    assert.deepEqual([await game.texts("OtherChips/Chip"), game.sounds.slice(since).map(({ clip }) => clip)], [[], []]);
    server.push("game:bet_placed", bet("Z1", "zed", 10));
    server.push("game:bet_placed", bet("Z2", "zed", 5));
    await game.step(0.3);
    server.push("game:bet_placed", bet("Z1", "zed", -1));
    await game.step(0.3);
    assert.deepEqual(await game.texts("OtherChips/Chip"), ["5"]);
  });
});

describe("the table", () => {
  test("an andar win on the second card pays onto first-card andar first, and shows the player's payout there", async (t) => {
    assert.deepEqual(await firstCardWinStakes(t, "ML_KUVX"), { andar: ["10", "100"], first_1_andar: ["300", "200"] });
  });

  test("another player's withdrawn bet takes only its own chips away, silently, and a bet of 0 only sounds", async (t) => {
    const { game, room, server } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
    await join(game);
    room.stepUntil(() => room.isOpen);
    await game.frames(2);
    const bet = (betId, betOption, amount) => ({ betId, username: "zed", betType: "main_bets", betOption, amount });
    server.push("game:bet_placed", bet("X1", "andar", 60));
    server.push("game:bet_placed", bet("X1", "s_1_5", 10));
    server.push("game:bet_placed", bet("X2", "andar", 10));
    await game.step(1.5);
    assert.deepEqual((await game.texts("OtherChips/Chip")).length, 4);
    assert.equal(await game.text("andar/TotalBet"), "70");
    const doubles = () => game.sounds.filter(({ clip }) => clip === "double").length;
    const before = doubles();
    server.push("game:bet_placed", bet("X1", "andar", -1));
    await game.step(0.2);
    assert.deepEqual(await game.texts("OtherChips/Chip"), ["10"]);
    assert.deepEqual([await game.text("andar/TotalBet"), await game.visible("s_1_5/TotalBet")], ["10", false]);
    assert.equal(doubles(), before);
    server.push("game:bet_placed", bet("X3", "bahar", 0));
    await game.step(0.2);
    assert.deepEqual([(await game.texts("OtherChips/Chip")).length, doubles()], [1, before + 1]);
  });

  test("details: a broadcast bet under the name the own row shows is the player's own and draws nothing; another case is another player", async (t) => {
    const { game, room, server } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
    await join(game);
    room.stepUntil(() => room.isOpen);
    await game.frames(2);
    assert.equal(await game.text("MainPlayer/Name"), "demo");
    const bet = (betId, username) => ({ betId, username, betType: "main_bets", betOption: "andar", amount: 10 });
    const doubles = () => game.sounds.filter(({ clip }) => clip === "double").length;
    const before = doubles();
    server.push("game:bet_placed", bet("X1", "demo"));
    await game.step(1.5);
    assert.deepEqual([(await game.texts("OtherChips/Chip")).length, doubles()], [0, before]);
    assert.equal(await game.visible("andar/TotalBet"), false);
    server.push("game:bet_placed", bet("X2", "Demo"));
    await game.step(1.5);
    assert.deepEqual([(await game.texts("OtherChips/Chip")).length, doubles()], [1, before + 1]);
  });
});

describe("the tiles of the server's keys", () => {
  test("another player's bet lands on the tile of its key, and one on a key the table lacks on first-card andar", async (t) => {
    const { game, room, server } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
    await join(game);
    room.stepUntil(() => room.isOpen);
    await game.frames(2);
    const keys = ["andar", "bahar", "first_1_bahar", "first_3", "s_1_5", "s_21_25", "s_41_53"];
    const bet = (betId, betOption, amount) => ({ betId, username: "zed", betType: "main_bets", betOption, amount });
    keys.forEach((key, index) => server.push("game:bet_placed", bet(`X${index}`, key, 10)));
    server.push("game:bet_placed", bet("Y", "s_54_60", 20));
    await game.step(1.5);
    const stakes = {};
    for (const key of [...keys, "first_1_andar"]) stakes[key] = await game.text(`${key}/TotalBet`);
    assert.deepEqual(stakes, { ...Object.fromEntries(keys.map((key) => [key, "10"])), first_1_andar: "20" });
  });
});

describe("the bet limits", () => {
  test("the limit rows follow the server's option order, whole, and a minimum in thousands leaves the maxima in digits", async (t) => {
    assert.deepEqual(await limitRowsOutOfOrder(t, "ML_KUVX"), {
      casual: ["Andar 10 - 4000", "Bahar 10 - 5000", "1 - 5 Cards 10 - 1234", "41 or more 10 - 0"],
      noviceButton: "15k-20k",
      novice: ["Andar 15k - 20000", "Bahar 15k - 20000", "1 - 5 Cards 15k - 8000", "41 or more 15k - 0"],
      notice: true,
    });
  });
});

describe("a further look from the middle of the table's rules", () => {
  const seat = async (t, options) => {
    const table = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000), ...options });
    await join(table.game);
    return table;
  };
  const until = async ({ game, room }, condition) => {
    room.stepUntil(condition);
    await game.frames(2);
  };
  /** A round staked on andar played to its end, and the next one open with its 25 s to go. */
  const afterAStakedRound = async (table) => {
    const { game, room } = table;
    await until(table, () => room.isOpen);
    await game.tap("Board/andar");
    await game.step(0.4);
    await until(table, () => room.timeRemaining === 1);
    await game.step(1.2);
    await until(table, () => room.state.phase === "cashout");
    await until(table, () => room.isOpen && room.timeRemaining === 25);
  };

  test("a join and a bet are logged with the level alone and with the request as sent", async (t) => {
    const table = await seat(t);
    const { game } = table;
    await until(table, () => table.room.isOpen);
    await game.tap("Board/bahar");
    await game.step(0.4);
    const emits = game.log.map(({ text }) => text).filter((text) => text.startsWith("[EMIT] request : "));
    assert.deepEqual(emits, [
      "[EMIT] request : JOIN_LEVEL => casual",
      '[EMIT] request : PLACE_BET => {"type":"PLACE_BET","payload":{"amountIndex":0,"betType":"main_bets","betOption":"bahar"}}',
    ]);
  });

  test("details: a join sends the whole answer record, its level set and every other field at its default", async (t) => {
    const { game } = await seat(t);
    const [join] = game.server
      .received("request")
      .map(({ payload }) => JSON.parse(payload))
      .filter(({ type }) => type === "JOIN_LEVEL");
    assert.equal(join.payload.level, "casual");
    assert.deepEqual(
      Object.keys(join.payload),
      ["level", "roomId", "playerCount", "leaderboards", "betId", "betOption", "message", "amount", "totalBet"].concat([
        "balance",
        "bets",
        "refundAmount",
        "bet",
        "page",
        "history",
        "meta",
        "lobby",
        "stats",
        "roundState",
      ]),
    );
    const { level, leaderboards, bet, meta, lobby, roundState, ...plain } = join.payload;
    assert.deepEqual(plain, {
      ...{ roomId: "", playerCount: 0, betId: "", betOption: "", message: "", amount: 0, totalBet: 0, balance: 0 },
      ...{ bets: [], refundAmount: 0, page: 0, history: [], stats: [] },
    });
    for (const record of [leaderboards, bet, meta, lobby, roundState]) assert.equal(typeof record, "object");
  });

  test("a level's tap clicks at once and whooshes 0.2 s later", async (t) => {
    const { game } = await atLevelPage(t, "ML_KUVX");
    const from = game.sounds.length;
    await game.tap("HomePage/novice");
    await game.step(0.5);
    const heard = game.sounds.slice(from).filter(({ clip }) => clip !== "music");
    const whoosh = heard.find(({ clip }) => clip === "whoosh");
    assert.ok(whoosh, JSON.stringify(heard));
    assert.ok(Math.abs(whoosh.time - heard[0].time - 0.2) < 0.03, JSON.stringify(heard));
  });

  test("the side that wins sounds its own win, whatever other word the server uses for bahar", async (t) => {
    const table = await seat(t);
    const { game, room, server } = table;
    await until(table, () => !room.isOpen);
    const from = game.log.length;
    server.push("game:round_end", { matchSide: "sideways", middleCard: room.state.middleCard });
    await game.frames(2);
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => /^Playing \w+ win sound$/.test(text)),
      ["Playing Bahar win sound"],
    );
    assert.ok(
      game.sounds.slice(-3).some(({ clip }) => /bahar/i.test(clip)),
      JSON.stringify(game.sounds.slice(-3)),
    );
  });

  test("a size not written as two positive whole numbers is told as invalid after 0.2 s", async (t) => {
    const { game } = await atLevelPage(t, "ML_KUVX");
    for (const text of ["1080x2400", "0,2400", "1080,2400,1"]) {
      const from = game.log.length;
      await game.member("OrientationChange", "SwitchDisplay", text);
      await game.step(0.15);
      const told = () => game.log.slice(from).filter(({ text }) => text.startsWith("[OrientationChange] Invalid"));
      assert.equal(told().length, 0, text);
      await game.step(0.1);
      assert.deepEqual(
        told().map(({ text, level }) => [text, level]),
        [[`[OrientationChange] Invalid dimensions: ${text}`, "warning"]],
      );
    }
  });

  test("a second size within the wait replaces the first, so that only the second is read", async (t) => {
    const { game } = await atLevelPage(t, "ML_KUVX");
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", "1080x2400");
    await game.step(0.1);
    await game.member("OrientationChange", "SwitchDisplay", "0,2400");
    await game.step(0.15);
    const told = () => game.log.slice(from).filter(({ text }) => text.startsWith("[OrientationChange] Invalid"));
    assert.deepEqual(told(), []);
    await game.step(0.1);
    assert.deepEqual(
      told().map(({ text }) => text),
      ["[OrientationChange] Invalid dimensions: 0,2400"],
    );
  });

  test("confirming the bet-limit panel on the level already joined closes it and sends nothing", async (t) => {
    const { game, server } = await seat(t);
    await game.tap("BetLimitBtn");
    await game.step(0.7);
    const sent = server.requests.length;
    await game.tap("BetLimitPanel/Confirm");
    await game.step(0.5);
    assert.deepEqual([await game.visible("BetLimitPanel"), server.requests.length], [false, sent]);
  });

  test("a repeat whose bets come back at 0 lays no chip, and the bet options show", async (t) => {
    const table = await seat(t);
    const { game, room, server } = table;
    await afterAStakedRound(table);
    const chips = async () => (await game.nodes("PlayerChips/Chip")).length;
    const before = await chips();
    server.fault("REPEAT_BET", { edit: ({ payload }) => payload.bets.forEach((bet) => (bet.amount = 0)), times: 1 });
    await game.tap("Repeat");
    await game.step(0.5);
    assert.deepEqual([await chips(), await game.visible("BetOptions")], [before, true]);
  });

  test("an undo that leaves no stake offers the repeat again", async (t) => {
    const table = await seat(t);
    const { game, room } = table;
    await afterAStakedRound(table);
    assert.ok(await game.visible("RepeatPanel"));
    await game.tap("Board/bahar");
    await game.step(0.4);
    assert.ok(!(await game.visible("RepeatPanel")));
    await game.tap("Undo");
    await game.step(0.4);
    assert.deepEqual([await game.visible("RepeatPanel"), await game.visible("BetOptions")], [true, false]);
  });

  test("a cancel hides the bet options and offers the repeat again, and an undo that leaves part of a unit does not", async (t) => {
    const table = await seat(t);
    const { game, server } = table;
    await afterAStakedRound(table);
    server.fault("PLACE_BET", { times: 1, edit: ({ payload }) => (payload.totalBet = 10.5) });
    await game.tap("Board/bahar");
    await game.step(0.4);
    await game.tap("Board/bahar");
    await game.step(0.4);
    // The server keeps the first bet; the answer says that a stake of half a unit is left.
    server.fault("UNDO_BET", { times: 1, edit: ({ payload }) => (payload.totalBet = 0.5) });
    await game.tap("Undo");
    await game.step(0.4);
    assert.deepEqual([await game.visible("BetOptions"), await game.visible("RepeatPanel")], [true, false]);
    await game.tap("Cancel");
    await game.step(0.3);
    assert.deepEqual([await game.visible("BetOptions"), await game.visible("RepeatPanel")], [false, true]);
  });

  test("the countdown's 0 hides the odds once a countdown was shown, and a lone 0 changes nothing", async (t) => {
    const table = await seat(t);
    const { game, room, server } = table;
    await until(table, () => room.isOpen && room.timeRemaining === 20);
    room.pause();
    server.push("game:cashout_timer", { timeRemaining: 0 });
    await game.frames(2);
    assert.ok(await game.visible("s_1_5/Ratio"), "a lone 0");
    server.push("game:cashout_timer", { timeRemaining: 2 });
    await game.frames(2);
    assert.ok(await game.visible("s_1_5/Ratio"));
    server.push("game:cashout_timer", { timeRemaining: 0 });
    await game.frames(2);
    assert.deepEqual([await game.visible("s_1_5/Ratio"), await game.visible("andar/Ratio")], [false, false]);
  });

  test("another player with no row on the boards bets from the player count", async (t) => {
    const table = await seat(t);
    const { game, room, server } = table;
    await until(table, () => room.isOpen);
    server.push("game:bet_placed", {
      betId: "N1",
      username: "nobody_here",
      betType: "main_bets",
      betOption: "bahar",
      amount: 10,
    });
    await game.frames(2);
    const [chip, count] = [await game.node("OtherChips/Chip[0]"), await game.node("PlayerCount")];
    const centre = ({ box }) => [box.x + box.width / 2, box.y + box.height / 2];
    const [[cx, cy], [px, py]] = [centre(chip), centre(count)];
    assert.ok(Math.hypot(cx - px, cy - py) < 60, `${[cx, cy]} far from ${[px, py]}`);
    await game.step(1.1);
    const [[bx, by]] = [centre(await game.node("OtherChips/Chip[0]"))];
    const tile = await game.node("Board/bahar");
    assert.ok(
      bx > tile.box.x && bx < tile.box.x + tile.box.width && by > tile.box.y && by < tile.box.y + tile.box.height,
    );
  });

  test("the win float rises 30 units in 1.35 s, then grows to 1.15 as it fades in 0.75 s", async (t) => {
    const table = await seat(t);
    const { game, room, server } = table;
    await until(table, () => room.isOpen);
    await game.tap("Board/andar");
    await game.step(0.4);
    await until(table, () => !room.isOpen);
    room.pause();
    server.push("game:round_end", { matchSide: "andar", middleCard: room.state.middleCard });
    await game.step(1.2);
    server.push("game:cashout", { payouts: [{ username: "demo", win: 160, balance: 1150 }] });
    await game.until(() => game.visible("WinFloat"), { within: 8, every: 1 / 60 });
    const rest = await game.node("WinFloat");
    assert.equal(await game.text("WinFloat/Amount"), "+150");
    await game.step(1.35);
    const risen = await game.node("WinFloat");
    assert.ok(Math.abs(risen.position.y - rest.position.y - 30) < 1.5, `${risen.position.y} from ${rest.position.y}`);
    await game.step(0.7);
    const faded = await game.node("WinFloat");
    assert.ok(faded.scale.x > 1.1 && faded.alpha < 0.15, JSON.stringify([faded.scale, faded.alpha]));
    await game.step(0.2);
    assert.ok(!(await game.visible("WinFloat")));
  });

  test('details: the header names the player as "ID: " and the username, and the own panel its name and balance', async (t) => {
    const table = await seat(t);
    const { game } = table;
    await game.frames(2);
    assert.equal(await game.text("Username"), "ID: demo");
    assert.deepEqual([await game.text("MainPlayer/Name"), await game.text("MainPlayer/Balance")], ["demo", "1000"]);
  });

  test("the boards mask other players' names, write their amounts short, and hide the rows they do not fill", async (t) => {
    const table = await seat(t);
    const { game, server } = table;
    server.push("game:leaderboard_update", {
      playerCount: 9,
      leaderboards: {
        richest: [
          { username: "alexander", balance: 12500, totalWins: 0, rank: 1 },
          { username: "Al", balance: 950, totalWins: 0, rank: 2 },
          { username: "x", balance: 12.5, totalWins: 0, rank: 3 },
        ],
        winners: [{ username: "  bob  ", balance: 0, totalWins: 10000, rank: 1 }],
      },
    });
    await game.frames(2);
    assert.deepEqual(await game.texts("Richest/Row/Name"), ["A***der", "A***l", "x"]);
    assert.deepEqual(await game.texts("Richest/Row/Amount"), ["12.5k", "950", "12.50"]);
    assert.deepEqual(
      [await game.texts("Winners/Row/Name"), await game.texts("Winners/Row/Amount")],
      [["B***ob"], ["10k"]],
    );
    assert.equal(await game.text("PlayerCount/Value"), "9");
  });

  test("a namespace that the platform names is told as asked for, and the multiplayer one is opened", async (t) => {
    const { game, server } = await atLevelPage(t, "ML_KUVX");
    const from = game.log.length;
    await game.member("SocketIOManager", "ReceiveAuthToken", server.url, await server.launchToken("ML_KUVX"), "lobby");
    await game.step(0.5);
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => /namespace selected|^nameSpace: /.test(text)),
      [
        "[AUTH] Multiplayer namespace selected: playground-multiplayer (requested: lobby)",
        "nameSpace: playground-multiplayer",
      ],
    );
    assert.equal(server.received("connect /playground-multiplayer").length, 2);
  });
});

describe("the bonus, the first-card sides, the quit popup's no and the chip fan", () => {
  const seated = async (t, level = "casual") => {
    const table = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
    table.room = table.server.session.shared.room(level);
    table.room.botsPlay = false;
    table.room.pause();
    await join(table.game, level);
    return table;
  };
  const stepUntil = async ({ game, room }, condition) => {
    room.stepUntil(condition);
    await game.frames(2);
  };
  const inside = (inner, outer) =>
    inner.x >= outer.x &&
    inner.y >= outer.y &&
    inner.x + inner.width <= outer.x + outer.width &&
    inner.y + inner.height <= outer.y + outer.height;

  test("a bonus that names no option stands on first-card andar", async (t) => {
    const table = await seated(t);
    const { game, server, room } = table;
    await stepUntil(table, () => room.state.phase === "dealing");
    server.push("game:bonus", { roundId: room.roundId, bonus: "s_99_99" });
    await game.step(0.5);
    const [bonus, tile] = [await game.node("Bonus"), await game.node("first_1_andar")];
    assert.ok(bonus.visible && inside(bonus.box, tile.box), JSON.stringify([bonus.box, tile.box]));
  });

  test("a bonus stands on the tile of the option it names, and goes at the next round's betting tick", async (t) => {
    const table = await seated(t);
    const { game, server, room } = table;
    await stepUntil(table, () => room.state.phase === "dealing");
    server.push("game:bonus", { roundId: room.roundId, bonus: "s_11_15" });
    await game.step(0.5);
    const [bonus, tile] = [await game.node("Bonus"), await game.node("s_11_15")];
    assert.ok(bonus.visible && inside(bonus.box, tile.box), JSON.stringify([bonus.box, tile.box]));
    await stepUntil(table, () => room.isOpen);
    await game.step(0.5);
    assert.equal(await game.visible("Bonus"), false);
  });

  test("a bahar win on the first card lights first-card bahar, and not first-card andar", async (t) => {
    const table = await seated(t);
    const { game, server, room } = table;
    await stepUntil(table, () => !room.isOpen);
    await firstCardWins(game, server, room, "bahar");
    await game.step(0.5);
    const lit = (tile) => game.visible(`${tile}/HighlightedBG`);
    assert.deepEqual([await lit("first_1_bahar"), await lit("first_1_andar")], [true, false]);
  });

  test("the quit popup's no plays its answer and closes it 2 s later, with one click", async (t) => {
    const { game } = await atLevelPage(t, "ML_KUVX");
    await game.back();
    await game.step(0.5);
    const heard = game.sounds.length;
    await game.tap("QuitPopup/No");
    const closed = await game.timeUntil(async () => !(await game.visible("QuitPopup")), { within: 5 });
    assert.ok(Math.abs(closed - 2) < 0.05, `closed after ${closed} s`);
    assert.deepEqual(
      game.sounds.slice(heard).map(({ clip }) => clip),
      ["click"],
    );
  });

  test("the chip fan takes no second tap while it opens, and a chip chosen meanwhile leaves it open", async (t) => {
    const fanned = async (game) => (await game.nodes("ChipPanel/Coin")).filter(({ visible }) => visible).length;
    const table = await seated(t);
    const { game, room } = table;
    await stepUntil(table, () => room.isOpen);
    await game.tap("CoinSelector");
    await game.step(0.3);
    await game.tap("CoinSelector");
    await game.step(0.2);
    assert.equal(await fanned(game), 5, "the second tap came within 0.6 s");
    await game.tap("ChipPanel/text=500");
    await game.step(0.6);
    assert.deepEqual([await game.text("CoinSelector"), await fanned(game)], ["500", 5]);
    await game.tap("ChipPanel/text=10");
    await game.step(0.6);
    assert.deepEqual([await game.text("CoinSelector"), await fanned(game)], ["10", 0]);
  });

  test("a new round's card closes the chip fan even while it still opens", async (t) => {
    const fanned = async (game) => (await game.nodes("ChipPanel/Coin")).filter(({ visible }) => visible).length;
    const table = await seated(t);
    const { game, room, server } = table;
    await stepUntil(table, () => room.isOpen);
    await game.tap("CoinSelector");
    await game.step(0.3);
    assert.equal(await fanned(game), 5);
    server.push("game:round_start", { roundId: "next", middleCard: { rank: "7", suit: "SPADES" }, playerCount: 3 });
    await game.step(0.25);
    assert.equal(await fanned(game), 0);
  });
});

describe("where winnings land, and the tick of 5", () => {
  const seated = async (t) => {
    const table = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
    await join(table.game);
    return table;
  };

  // First-card andar comes before andar among the round's wins, bahar before first-card bahar.
  test("winnings that find no stake on a winning tile land on the first of the round's wins", async (t) => {
    assert.deepEqual(await unstakedWinningsLand(t, "ML_KUVX", "andar", 1), { first_1_andar: "300" });
    assert.deepEqual(await unstakedWinningsLand(t, "ML_KUVX", "bahar", 2), { bahar: "300" });
  });

  test("the tick of 5 badges the last seconds without a pop, and the tick of 4 pops", async (t) => {
    const { game, room } = await seated(t);
    const scales = [];
    for (const left of [5, 4]) {
      room.stepUntil(() => room.isOpen && room.timeRemaining === left);
      await game.frames(2);
      await game.step(0.1);
      scales.push((await game.node("RoundInfo/Count")).scale.x > 1.01);
    }
    assert.deepEqual(scales, [false, true]);
  });
});

describe("the menu's popups, a third look", () => {
  const atTable = async (t) => {
    const { game, room } = await atLevelPage(t, "ML_KUVX");
    await join(game);
    await game.tap("Menu");
    await game.step(0.6);
    return { game, room };
  };

  test("the paytable and the settings open at their tap, with its click, and no bounce first", async (t) => {
    const { game } = await atTable(t);
    for (const [entry, popup] of [
      ["MenuPanel/Paytable", "PaytablePopup"],
      ["MenuPanel/Settings", "SettingsPopup"],
    ]) {
      if (!(await game.visible("MenuPanel"))) {
        await game.tap("Menu");
        await game.step(0.6);
      }
      const from = game.sounds.length;
      await game.tap(entry);
      assert.equal(await game.visible(popup), true, popup);
      assert.deepEqual(
        game.sounds.slice(from).map(({ clip }) => clip),
        ["click"],
      );
      await game.step(0.6);
      await game.tap(`${popup}/Close`);
      await game.step(0.6);
    }
  });

  test("the rules close by shrinking away over half a second", async (t) => {
    const { game } = await atTable(t);
    await game.tap("MenuPanel/Info");
    await game.untilVisible("InfoPopup");
    await game.step(0.6);
    await game.tap("InfoPopup/Close");
    await game.step(0.45);
    assert.equal(await game.visible("InfoPopup"), true);
    await game.step(0.1);
    assert.equal(await game.visible("InfoPopup"), false);
  });
});

describe("the chips and the tiles, a third look", () => {
  const seat = async (t) => {
    const table = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
    table.server.force("black middle card, andar wins");
    await join(table.game);
    table.room.stepUntil(() => table.room.isOpen);
    await table.game.frames(2);
    return table;
  };

  test("an accepted chip pops to 1.15 in 0.15 s and settles at 1 in 0.08 s more", async (t) => {
    const { game } = await seat(t);
    await game.tap("Board/andar");
    const scale = async () => (await game.node("PlayerChips/Chip"))?.scale.x ?? 0;
    // Frame by frame from the answer's frame, in which the chip shows at the start of its pop.
    await game.until(async () => (await scale()) > 0 && (await scale()) < 1, { every: 1 / 60 });
    const seen = [];
    for (let frame = 1; frame <= 14; frame++) {
      seen.push(await scale());
      await game.step(1 / 60);
    }
    near(seen[8], 1.15, 0.001);
    assert.ok(Math.max(...seen) > 1.2, "the pop overshoots on its way out");
    assert.deepEqual([seen[12] > 1, seen[13]], [true, 1], seen.join());
  });

  test("cancelled chips fly home and leave the tile 0.5 s after the answer", async (t) => {
    const { game } = await seat(t);
    await game.tap("Board/bahar");
    await game.step(0.4);
    await game.tap("Cancel");
    await game.frames(1);
    await game.step(0.4);
    assert.equal((await game.nodes("PlayerChips/Chip")).length, 1);
    await game.step(0.15);
    assert.deepEqual([(await game.nodes("PlayerChips/Chip")).length, await game.visible("bahar/MyBet")], [0, false]);
  });

  test("a side bet's band that wins writes its name and odds in yellow for 3 s", async (t) => {
    const { game, room } = await seat(t);
    room.stepUntil(() => room.state.phase === "cashout");
    await game.frames(2);
    const colors = async () => [(await game.node("s_6_10/Name")).color, (await game.node("s_6_10/Ratio")).color];
    assert.deepEqual(await colors(), ["#ffeb04ff", "#ffeb04ff"]);
    assert.notDeepEqual((await game.node("s_1_5/Name")).color, "#ffeb04ff");
    await game.step(2.8);
    assert.deepEqual(await colors(), ["#ffeb04ff", "#ffeb04ff"]);
    await game.step(0.3);
    assert.deepEqual(await colors(), ["#ffffffff", "#ffffffff"]);
  });
  test("the repeat offer at the tick of 25 stands for 25 s", async (t) => {
    const { game, room } = await seat(t);
    await game.tap("Board/andar");
    room.stepUntil(() => room.state.phase === "cashout");
    await game.frames(2);
    await game.step(8.5);
    room.stepUntil(() => room.isOpen && room.timeRemaining === 25);
    await game.frames(1);
    assert.equal(await game.visible("RepeatPanel"), true);
    await game.step(24.9);
    assert.equal(await game.visible("RepeatPanel"), true);
    await game.step(0.2);
    assert.equal(await game.visible("RepeatPanel"), false);
  });
  test("the tick of 25 offers no repeat while the chip selector stands open", async (t) => {
    const { game, room, server } = await seat(t);
    await game.tap("Board/andar");
    room.stepUntil(() => room.state.phase === "cashout");
    await game.frames(2);
    await game.step(8.5);
    room.stepUntil(() => room.state.phase === "waiting");
    await game.frames(2);
    // A server whose betting time is longer than 25 s opens the bets a tick before.
    server.push("game:betting_timer", { timeRemaining: 26, middleCard: room.state.middleCard });
    await game.frames(2);
    await game.tap("CoinSelector");
    await game.step(0.7);
    const heard = game.sounds.length;
    room.stepUntil(() => room.isOpen && room.timeRemaining === 25);
    await game.frames(1);
    assert.deepEqual([await game.visible("ChipPanel/text=500"), await game.visible("RepeatPanel")], [true, false]);
    assert.ok(game.sounds.slice(heard).some(({ clip }) => clip === "placeyourbet"));
  });
  test("the middle card grows to 1.2 two seconds after it lands, and then its glow starts", async (t) => {
    const { game, room } = await seat(t);
    room.stepUntil(() => room.state.phase === "waiting");
    room.stepUntil(() => room.state.phase !== "waiting");
    await game.frames(1);
    await game.until(async () => (await game.node("MiddleCard"))?.scale.x === 0, { every: 1 / 60, within: 5 });
    await game.step(2.05);
    assert.deepEqual([(await game.node("MiddleCard")).scale.x, await game.visible("MiddleEffect")], [1, false]);
    const glows = await game.timeUntil(() => game.visible("MiddleEffect"), { every: 1 / 60, within: 5 });
    near(glows, 0.3, 0.03);
    assert.equal((await game.node("MiddleCard")).scale.x, 1.2);
  });
});

test("the payout lays the winnings 3 s after the cashout, flies them off 1.5 s later and pops the win as they land", async (t) => {
  const { game, room, server } = await toCashout(t, "ML_KUVX", ["andar"]);
  server.push("game:cashout", { payouts: [{ username: "demo", win: 30, balance: 1020 }] });
  await game.frames(1);
  const every = 1 / 60;
  near(await game.timeUntil(async () => (await game.text("andar/MyBet")) === "30", { every }), 3, 0.05);
  // The chips leave the tile half-way through their flight of 1.3 s, and the win pops as they land.
  near(await game.timeUntil(async () => (await game.text("andar/MyBet")) === "", { every }), 2.15, 0.05);
  near(await game.timeUntil(() => game.visible("WinFloat"), { every }), 0.65, 0.05);
  assert.equal(await game.text("WinFloat/Amount"), "+20");
});

test("the menu button bounces back from 1.2 and only then opens its panel", async (t) => {
  const { game } = await atLevelPage(t, "ML_KUVX");
  await join(game);
  await game.step(1);
  await game.tap("Menu");
  const bounced = (await game.node("Menu")).scale.x;
  const opened = await game.timeUntil(async () => (await game.node("MenuPanel")).active, { within: 2, every: 1 / 60 });
  assert.ok(bounced > 1.05, `${bounced}`);
  // The tap took a frame of the 0.15 s.
  near(opened, 0.15 - 1 / 60, 0.02);
  assert.equal((await game.node("Menu")).scale.x, 1);
});

test("a won stake doubled past the sixth chip value shows in full as the player's, the chips alone as the total, and then the payout", async (t) => {
  const { game, server, room } = await atHighRollers(t, "ML_KUVX");
  await game.tap("Board/andar");
  await game.step(0.4);
  const from = game.log.length;
  await game.tap("Double");
  await game.step(0.3);
  // The double goes without a line of its own; its answer is told word for word.
  const told = game.log.slice(from).filter(({ text }) => /^\[(ACK|EMIT)\]/.test(text));
  assert.deepEqual(
    told.map(({ text }) => text.slice(0, 19)),
    ["[ACK] DOUBLE_BET : "],
  );
  assert.equal(JSON.parse(told[0].text.slice(19)).payload.totalBet, 200_000);
  room.stepUntil(() => !room.isOpen);
  await firstCardWins(game, server, room, "andar");
  await game.step(1.5);
  server.push("game:cashout", { payouts: [{ username: "demo", win: 380_000, balance: 1_080_000 }] });
  const stakes = async () => [await game.text("andar/MyBet"), await game.text("andar/TotalBet")];
  await game.step(0.5);
  assert.deepEqual([await stakes(), await game.texts("PlayerChips/Chip")], [["200k", "100k"], ["100k"]]);
  await game.step(3);
  assert.deepEqual(await stakes(), ["380k", "380k"]);
  assert.equal((await game.texts("PlayerChips/Chip")).length, 7, "the stake's chip and the winnings' six");
});

test("an amount in part of a unit ends in a chip of its rest, and a stake below 1 reads 0, the own one hidden", async (t) => {
  const { game, room, server } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
  await join(game);
  server.fault("PLACE_BET", { times: 1, edit: ({ payload }) => (payload.amount = 0.5) });
  await game.tap("Board/bahar");
  await game.step(0.4);
  const { username } = room.bots[0];
  server.push("game:bet_placed", { betId: "X1", username, betOption: "s_1_5", amount: 10.5 });
  server.push("game:bet_placed", { betId: "X2", username, betOption: "s_6_10", amount: 0.5 });
  await game.step(1.2);
  assert.deepEqual(await game.texts("PlayerChips/Chip"), ["0.50"]);
  assert.deepEqual(await game.texts("OtherChips/Chip"), ["10", "0.50", "0.50"]);
  const stakes = async (tile) => [
    await game.visible(`${tile}/MyBet`),
    (await game.node(`${tile}/MyBet/Value`)).text,
    await game.visible(`${tile}/TotalBet`),
    (await game.node(`${tile}/TotalBet/Value`)).text,
  ];
  assert.deepEqual(await stakes("bahar"), [false, "0", true, "0"]);
  assert.deepEqual((await stakes("s_1_5")).slice(2), [true, "10.50"]);
  assert.deepEqual((await stakes("s_6_10")).slice(2), [true, "0"]);
});

test("a cancel leaves each option the others' share, whose total hides below 1", async (t) => {
  const { game, room, server } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
  await join(game);
  await game.tap("Board/bahar");
  await game.step(0.4);
  const { username } = room.bots[0];
  server.push("game:bet_placed", { betId: "X1", username, betOption: "bahar", amount: 0.5 });
  server.push("game:bet_placed", { betId: "X2", username, betOption: "s_1_5", amount: 0.5 });
  await game.step(1.2);
  assert.deepEqual([await game.text("bahar/TotalBet"), await game.text("s_1_5/TotalBet")], ["10.50", "0"]);
  await game.tap("Cancel");
  await game.step(1);
  assert.deepEqual(await game.texts("OtherChips/Chip"), ["0.50", "0.50"]);
  assert.deepEqual([await game.visible("bahar/TotalBet"), await game.visible("s_1_5/TotalBet")], [false, false]);
});

test("a chip that is shown pops from nothing to 1.15 and back to its size in 0.23 s, and then takes the player's colour", async (t) => {
  await checkOwnChipPop(t, "ML_KUVX", { fromOwnSize: false });
});

test("an own stake below 1 on a winning option shows as the payout begins, reading 0, and as itself once the winnings land", async (t) => {
  const { game, room, server } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
  await join(game);
  server.fault("PLACE_BET", { times: 1, edit: ({ payload }) => (payload.amount = 0.5) });
  await game.tap("Board/andar");
  room.place(room.bots[0], "andar", 100);
  await game.step(1.2);
  const own = async () => [await game.visible("andar/MyBet"), (await game.node("andar/MyBet/Value")).text];
  assert.deepEqual(await own(), [false, "0"]);
  room.stepUntil(() => !room.isOpen);
  const { middleCard } = room.state;
  const matching = { rank: middleCard.rank, suit: "CLUBS", color: "black" };
  server.push("game:card_dealt", { cardsDealt: 3, side: "andar", card: matching, middleCard });
  await game.step(1);
  server.push("game:round_end", { matchSide: "andar", middleCard });
  await game.step(1.5);
  server.push("game:cashout", { payouts: [{ username: room.bots[0].username, win: 190, balance: 5000 }] });
  await game.step(0.2);
  assert.deepEqual(await own(), [true, "0"]);
  await game.step(3);
  assert.deepEqual(await own(), [true, "0.50"]);
});

test("a double and a payout in part of a unit end in a chip of their rest, and the payout shows the whole win", async (t) => {
  const { game, room, server } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
  await join(game);
  await game.tap("Board/andar");
  await game.step(0.4);
  server.fault("DOUBLE_BET", { times: 1, edit: ({ payload }) => payload.bets.forEach((bet) => (bet.delta = 10.5)) });
  await game.tap("Double");
  await game.step(0.4);
  const stakes = async () => [await game.text("andar/MyBet"), await game.text("andar/TotalBet")];
  assert.deepEqual(await game.texts("PlayerChips/Chip"), ["10", "10", "0.50"]);
  assert.deepEqual(await stakes(), ["20.50", "20.50"]);
  room.stepUntil(() => !room.isOpen);
  const { middleCard } = room.state;
  const matching = { rank: middleCard.rank, suit: "CLUBS", color: "black" };
  server.push("game:card_dealt", { cardsDealt: 3, side: "andar", card: matching, middleCard });
  await game.step(1);
  server.push("game:round_end", { matchSide: "andar", middleCard });
  await game.step(1.5);
  server.push("game:cashout", { payouts: [{ username: "demo", win: 10.5, balance: 1000.5 }] });
  await game.step(3.2);
  // The winnings' chip of 10 and a chip of their rest, besides the stake's three.
  assert.deepEqual(await game.texts("PlayerChips/Chip"), ["10", "10", "0.50", "10", "0.50"]);
  assert.deepEqual(await stakes(), ["10.50", "10.50"]);
});

test("a winning option's total below 1 reads 0 while bets are taken, and itself as the payout begins", async (t) => {
  const { game, room, server } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
  await join(game);
  server.push("game:bet_placed", { betId: "X1", username: room.bots[0].username, betOption: "andar", amount: 0.5 });
  await game.step(1.2);
  const shown = async () => [await game.visible("andar/TotalBet"), (await game.node("andar/TotalBet/Value")).text];
  assert.deepEqual(await shown(), [true, "0"]);
  room.stepUntil(() => !room.isOpen);
  const { middleCard } = room.state;
  const matching = { rank: middleCard.rank, suit: "CLUBS", color: "black" };
  server.push("game:card_dealt", { cardsDealt: 3, side: "andar", card: matching, middleCard });
  await game.step(1);
  server.push("game:round_end", { matchSide: "andar", middleCard });
  await game.step(1.5);
  server.push("game:cashout", { payouts: [] });
  await game.step(0.2);
  assert.deepEqual(await shown(), [true, "0.50"]);
  await game.step(8);
  assert.deepEqual(await shown(), [false, "0"]);
});

test("details: a bet's answer keeps the balance that the next bet is checked against", async (t) => {
  const { game, server } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
  await join(game);
  const bets = () => server.requests.filter(({ type }) => type === "PLACE_BET").length;
  server.fault("PLACE_BET", { times: 1, edit: ({ payload }) => (payload.balance = 5) });
  await game.tap("Board/andar");
  await game.step(0.4);
  assert.equal(await game.shownBalance(), 5);
  await game.tap("Board/bahar");
  await game.step(0.1);
  assert.equal(await game.text("Message"), "Low Balance");
  assert.equal(bets(), 1);
});

test("details: the message plaque crosses in 0.5 s, straight, rests 1 s in the middle and leaves the other way in 0.5 s", async (t) => {
  const { game, server } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
  await join(game);
  server.fault("PLACE_BET", { times: 1, edit: ({ payload }) => (payload.balance = 5) });
  await game.tap("Board/andar");
  await game.step(0.4);
  await game.tap("Board/bahar");
  await game.until(() => game.visible("Message"), { every: 0, within: 1 });
  const began = game.time - 1 / 60;
  const x = async () => (await game.node("Message")).position.x;
  const outside = -(await x()) / (1 - 1 / 30);
  for (const [at, share] of [
    [0.25, -0.5],
    [0.5, 0],
    [1.45, 0],
    [1.75, 0.5],
  ]) {
    await game.step(began + at - game.time);
    near(await x(), outside * share, 2);
  }
  await game.step(0.3);
  assert.equal(await game.visible("Message"), false);
});

test("a count of nobody at any level hides the four counts and every badge, and the total reads as sent", async (t) => {
  const { game, server } = await atLevelPage(t, "ML_KUVX");
  server.push("game:lobby_count", { lobby: { casual: 5, novice: 9, expert: 3, high_roller: 0 }, totalCount: 17 });
  await game.frames(2);
  assert.equal((await game.nodes("HomePage/Count")).length, 3);
  server.push("game:lobby_count", { lobby: { casual: 0, novice: 0, expert: 0, high_roller: 0 }, totalCount: 23 });
  await game.frames(2);
  assert.deepEqual(
    [(await game.nodes("HomePage/Count")).length, await game.visible("Hot"), await game.text("TotalPlayerCount")],
    [0, false, "23"],
  );
});

test("a pressed undo shrinks to 0.8 in 0.2 s and comes back to its own scale in 0.2 s as it is let go", async (t) => {
  const { game } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
  await join(game);
  // Two bets, so that the undo of one leaves its button in sight.
  for (const tile of ["andar", "bahar"]) await game.tap(`Board/${tile}`);
  await game.step(0.6);
  assert.equal(await game.tappable("Undo"), true);
  const scale = async () => (await game.node("Undo")).scale.x;
  const rest = await scale();
  const point = await game.aim("Undo");
  await game.pointer("move", point);
  await game.pointer("down", point);
  await game.step(0.1);
  const midway = await scale();
  assert.ok(midway < rest && midway > 0.8 * rest, `${midway} half way down`);
  await game.step(0.15);
  near(await scale(), 0.8, 0.001);
  await game.pointer("up", point);
  await game.step(0.1);
  assert.equal(await game.visible("Undo"), true);
  assert.ok((await scale()) < rest, `still on its way back: ${await scale()} of ${rest}`);
  await game.step(0.15);
  near(await scale(), rest, 0.001);
});

test("details: each level draws the player's chips from its own set of pictures", async (t) => {
  const seen = [];
  for (const level of ["novice", "expert", "high_roller"]) {
    const { game } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 100000) });
    await join(game, level);
    await game.tap("Board/andar");
    await game.step(0.5);
    seen.push((await game.node("PlayerChips/Chip")).sprite.split("/").slice(0, 3).join("/"));
    await game.leave();
  }
  assert.deepEqual(seen, ["chip/novice/player", "chip/expert/player", "chip/high_roller/player"]);
});

test("details: the menu's way home asks to leave the table and its yes goes home; its exit asks to leave the game", async (t) => {
  const { game, server } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
  await join(game);
  const homes = () => server.requests.filter(({ type }) => type === "HOME").length;
  await game.tap("Menu");
  await game.step(0.5);
  await game.tap("MenuPanel/Home");
  await game.step(0.5);
  assert.equal(await game.text("QuitPopup/Question"), "Leave this table?");
  await game.tap("QuitPopup/Yes");
  await game.untilVisible("HomePage", { within: 5 });
  assert.deepEqual([homes(), await game.send("launching")], [1, false]);
  await game.tap("Menu");
  await game.step(0.5);
  await game.tap("MenuPanel/Exit");
  await game.step(0.5);
  assert.equal(await game.text("QuitPopup/Question"), "Exit the game?");
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
  assert.equal(homes(), 1);
});

test("details: the game tells it is entered at every init, the first and each later one", async (t) => {
  const game = await launch(t, "ML_KUVX");
  assert.equal(game.entered.length, 1);
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  assert.equal(game.entered.length, 2);
});

test("a pong during the loading page's first half second does not end it: the join is still asked, and its answer ends the page", async (t) => {
  const { game, server } = await atLevelPage(t, "ML_KUVX");
  const joins = () => server.received("request").filter(({ payload }) => payload.includes("JOIN_LEVEL")).length;
  server.fault("JOIN_LEVEL", { delay: 2000, times: 1 });
  await game.tap("HomePage/casual");
  await game.step(0.2);
  server.push("pong", "");
  await game.step(0.5);
  assert.equal(joins(), 1, "the join is asked once the half second is out");
  assert.equal(await game.visible("LoadingPage"), true, "the page waits for its answer");
  await game.untilVisible("GamePage", { within: 5 });
  await game.untilHidden("LoadingPage", { within: 1 });
  game.takeFaults();
});

test("details: each card laid on the table is heard as cards, and the chip selector is heard opening and closing", async (t) => {
  const { game, room, server } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
  const heard = (clip, from) => game.sounds.slice(from).filter((sound) => sound.clip === clip).length;
  const card = (rank) => ({ rank, suit: "CLUBS", color: "black" });
  await join(game);
  room.stepUntil(() => room.isOpen);
  await game.step(0.5);
  let from = game.sounds.length;
  await game.tap("CoinSelector");
  await game.step(0.6);
  assert.equal(heard("coinSelect", from), 1, "the fan opening");
  await game.tap("CoinSelector");
  await game.step(0.6);
  assert.equal(heard("coinSelect", from), 2, "the fan closing");
  room.stepUntil(() => !room.isOpen);
  await game.step(0.5);
  const middleCard = card("K");
  from = game.sounds.length;
  server.push("game:round_start", { roundId: "R2", middleCard, playerCount: 1 });
  await game.step(1);
  assert.equal(heard("cards", from), 1, "the middle card");
  server.push("game:card_dealt", { cardsDealt: 1, side: "bahar", card: card("2"), middleCard });
  await game.step(1);
  assert.equal(heard("cards", from), 2, "the bahar card");
  server.push("game:card_dealt", { cardsDealt: 2, side: "andar", card: card("3"), middleCard });
  await game.step(1);
  assert.equal(heard("cards", from), 3, "the andar card");
});

describe("the widgets, the side menu and the popups of the first visit", () => {
  const seated = async (t) => {
    const table = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
    await join(table.game);
    return table;
  };

  test("the menu's full-screen mark follows each report of the launcher, a repeated one alike, and takes no press", async (t) => {
    const { game } = await seated(t);
    await game.tap("Menu");
    await game.step(0.6);
    const shown = [];
    for (const report of ["1", "1", "0"]) {
      await game.member("GameLauncherManager", "OnFullscreenChanged", report);
      await game.frames(2);
      shown.push([await game.text("MenuPanel/Fullscreen"), await game.tappable("MenuPanel/Fullscreen")]);
    }
    assert.deepEqual(shown, [
      ["Shrink", false],
      ["Shrink", false],
      ["Expand", false],
    ]);
  });

  test("the menu slides in from 800 to the left of its place and settles 20 short of it in 0.35 s", async (t) => {
    const { game } = await seated(t);
    const rest = (await game.node("MenuPanel")).position.x;
    await game.tap("Menu");
    await game.until(async () => (await game.node("MenuPanel")).position.x !== rest, { every: 1 / 60 });
    near((await game.node("MenuPanel")).position.x, rest - 800, 0.01);
    await game.step(0.35);
    near((await game.node("MenuPanel")).position.x, rest - 20, 0.01);
  });

  test("a closed history forgets that it was loaded: the next opening waits behind the loading page again", async (t) => {
    const { game, server } = await seated(t);
    server.session.shared.fillHistory(server.session, 24);
    await game.tapThrough("Menu", "MenuPanel/History");
    await game.untilHidden("LoadingPage");
    await game.tapThrough("HistoryNext1");
    await game.frames(2);
    const turning = await game.visible("LoadingPage");
    await game.step(0.6);
    await game.tap("HistoryPopup/Close");
    await game.step(0.6);
    await game.tapThrough("Menu", "MenuPanel/History");
    await game.step(0.2);
    assert.deepEqual(
      [turning, await game.visible("LoadingPage"), await game.text("LoadingPage")],
      [false, true, "Loading history"],
    );
  });

  test("a tap on the table rings from nothing to 80 in yellow over 0.5 s, easing out as it fades, in place of the ring before", async (t) => {
    const { game } = await seated(t);
    const ring = () => game.node("Ripples/Ripple");
    const unit = (await game.node("Stage")).box.height / 1080;
    await game.tap("Board/bahar");
    await game.frames(1);
    await game.tap("Board/andar");
    const first = await ring();
    const andar = (await game.node("Board/andar")).box;
    near(first.box.x + first.box.width / 2, andar.x + andar.width / 2, 2);
    assert.ok(first.box.width < 80 * unit * 0.15, `${first.box.width}`);
    assert.match(first.color, /^#ffe600/);
    // The tap's press and release took two frames of the ring's time.
    await game.step(0.25 - 2 / 60);
    // Out-quad: three quarters of the way at half the time.
    near((await ring()).box.width / (80 * unit), 0.75, 0.03);
    await game.step(0.2);
    near((await ring()).box.width / (80 * unit), 1 - 0.1 ** 2, 0.02);
    await game.step(0.1);
    assert.equal(await game.visible("Ripples/Ripple"), false);
  });

  test("the level page's news runs across at 120 a second", async (t) => {
    const { game } = await atLevelPage(t, "ML_KUVX");
    const x = async () => (await game.node("Ticker/Text")).position.x;
    const from = await x();
    await game.step(1);
    near(from - (await x()), 120, 0.01);
  });

  test("a side card turns in from no width, past its full width and back, onto its place in 0.3 s", async (t) => {
    const { game, room, server } = await seated(t);
    room.stepUntil(() => !room.isOpen);
    await game.step(0.5);
    const middleCard = { rank: "K", suit: "CLUBS", color: "black" };
    server.push("game:round_start", { roundId: "R2", middleCard, playerCount: 1 });
    await game.step(3);
    const card = { rank: "2", suit: "CLUBS", color: "black" };
    server.push("game:card_dealt", { cardsDealt: 1, side: "andar", card, middleCard });
    await game.until(() => game.visible("LeftCard"), { every: 1 / 60 });
    const widths = [(await game.node("LeftCard")).scale.x];
    await game.step(0.15);
    widths.push((await game.node("LeftCard")).scale.x);
    const moving = (await game.node("LeftCard")).position;
    await game.step(0.15);
    const placed = await game.node("LeftCard");
    widths.push(placed.scale.x);
    await game.step(1);
    assert.ok(widths[0] < 0.3 && widths[1] > 1.05 && widths[2] === 1, `${widths}`);
    assert.notDeepEqual(moving, placed.position);
    assert.deepEqual(placed.position, (await game.node("LeftCard")).position);
  });

  test("a fan that has just folded takes no tap for 0.35 s", async (t) => {
    const { game, room } = await seated(t);
    room.stepUntil(() => room.isOpen);
    await game.step(0.5);
    await game.tap("CoinSelector");
    await game.step(0.7);
    await game.tap("CoinSelector");
    await game.step(0.3);
    const heard = () => game.sounds.filter(({ clip }) => clip === "coinSelect").length;
    const before = heard();
    await game.tap("CoinSelector");
    await game.step(0.05);
    const early = heard() - before;
    await game.tap("CoinSelector");
    await game.step(0.05);
    assert.deepEqual([early, heard() - before], [0, 1]);
  });

  test("the intro's second tick takes the choice back, so the next visit shows the intro again", async (t) => {
    const game = await launch(t, "ML_KUVX", { ready: false });
    await game.untilTappable("DontShow");
    const ticks = [];
    for (let tap = 0; tap < 2; tap++) {
      await game.tap("DontShow");
      await game.frames(2);
      ticks.push(await game.visible("Intropage/Tick"));
    }
    await game.tap("Intropage/Close");
    await game.step(0.6);
    await game.leave();
    await game.enter({ ready: false });
    await game.untilHidden("LoadingPage");
    assert.deepEqual([...ticks, await game.visible("Intropage")], [true, false, true]);
  });

  test("the intro's read more closes it at once and opens the rules", async (t) => {
    const game = await launch(t, "ML_KUVX", { ready: false });
    await game.untilTappable("Intropage/Readmore");
    await game.tap("Intropage/Readmore");
    await game.frames(2);
    assert.deepEqual([await game.visible("Intropage"), await game.visible("InfoPopup")], [false, true]);
  });

  test("the paytable and the settings open over the menu, which still stands open once they close", async (t) => {
    const { game } = await seated(t);
    const shown = [];
    for (const [entry, popup] of [
      ["MenuPanel/Paytable", "PaytablePopup"],
      ["MenuPanel/Settings", "SettingsPopup"],
    ]) {
      await game.tap("Menu");
      await game.step(0.6);
      await game.tap(entry);
      await game.step(0.6);
      await game.tap(`${popup}/Close`);
      await game.step(0.6);
      shown.push(await game.visible("MenuPanel"));
      await game.tap("Menu");
      await game.step(0.6);
      shown.push(await game.visible("MenuPanel"));
    }
    assert.deepEqual(shown, [true, false, true, false]);
  });
});

test("a pong after three misses puts the Connecting page away, and the count of misses starts over", async (t) => {
  const { game, server } = await atLevelPage(t, "ML_KUVX");
  const lift = server.fault("game:ping", { silence: true });
  await game.untilVisible("LoadingPage", { every: 0.05 });
  assert.equal(await game.text("LoadingPage"), "Connecting");
  lift();
  await game.untilHidden("LoadingPage", { within: 2.1, every: 0.05 });
  server.fault("game:ping", { silence: true });
  const silenced = game.time;
  await game.untilVisible("DisconnectPopup", { within: 40, every: 0.05 });
  assert.ok(game.time - silenced > 28, `${game.time - silenced} s`);
});

test("details: the cashout sends the losing side's chips to the caption at once, in 1 s, while the winning side's stay", async (t) => {
  const { game, server } = await toCashout(t, "ML_KUVX");
  assert.equal((await game.nodes("PlayerChips/Chip")).length, 2);
  server.push("game:cashout", { payouts: [{ username: "demo", win: 30, balance: 1020 }] });
  await game.frames(2);
  assert.equal(await game.visible("bahar/MyBet"), false);
  await game.step(0.95);
  assert.equal((await game.nodes("PlayerChips/Chip")).length, 2);
  await game.step(0.1);
  assert.equal((await game.nodes("PlayerChips/Chip")).length, 1);
});

test("details: an accepted bet of several chips adds each to the option's own stake and its total", async (t) => {
  const { game, server } = await atLevelPage(t, "ML_KUVX", { before: (server) => (server.balance = 1000) });
  await join(game);
  await game.tap("Board/bahar");
  await game.step(1.2);
  server.fault("PLACE_BET", { times: 1, edit: ({ payload }) => (payload.amount = 37.5) });
  await game.tap("Board/bahar");
  await game.step(1.2);
  const chips = await game.texts("PlayerChips/Chip");
  const mine = (await game.node("bahar/MyBet/Value")).text;
  const total = (await game.node("bahar/TotalBet/Value")).text;
  const sum = chips.reduce((a, c) => a + Number(c), 0);
  assert.ok(chips.length > 2, `${chips}`);
  assert.equal(Number(mine), sum);
  assert.equal(Number(total), sum);
});

test("the dealt-card rows stand through the round end and are cleared a second after it", async (t) => {
  const { game, server, room } = await atLevelPage(t, "ML_KUVX");
  await join(game);
  await game.step(1);
  room.stepUntil(() => !room.isOpen);
  room.pause();
  const { middleCard } = room.state;
  const card = (rank, suit) => ({ rank, suit, color: suit === "HEARTS" ? "red" : "black" });
  const andarCards = [card("2", "CLUBS"), card("3", "CLUBS"), card(middleCard.rank === "4" ? "5" : "4", "CLUBS")];
  const baharCards = [card("6", "HEARTS"), card("7", "HEARTS")];
  server.push("game:card_dealt", {
    cardsDealt: 5,
    side: "andar",
    card: andarCards[2],
    andarCards,
    baharCards,
    middleCard,
  });
  await game.step(1);
  const shown = async () =>
    (await Promise.all([0, 1, 2].map((i) => game.visible(`AndarStrip/Card[${i}]`)))).filter(Boolean).length;
  const before = await shown();
  server.push("game:round_end", { matchSide: "andar", middleCard });
  await game.step(0.9);
  const at09 = await shown();
  await game.step(0.2);
  const at11 = await shown();
  assert.deepEqual([before > 0, at09 > 0, at11], [true, true, 0]);
});

test("details: the balance of the answer to the way home shows on the level page, in two decimals", async (t) => {
  const { game, server } = await atLevelPage(t, "ML_KUVX");
  await join(game);
  server.fault("HOME", { edit: (answer) => (answer.payload.balance = 1234.5), times: 1 });
  await game.tapThrough("Menu", "MenuPanel/Home", "QuitPopup/Yes");
  await game.untilTappable("HomePage/casual");
  assert.equal(await game.text("Profile/Balance"), "1234.50");
});

test("details: the winnings are dealt chip by chip over the winning options that hold chips, or all onto the first winning option", async (t) => {
  // Andar's second card wins: the first card's option, andar and the count of 1 to 5 cards win, in that order.
  for (const [sides, shown] of [
    // No chip lies on a winning option: every chip of the payout goes to the first of them.
    [["bahar"], { first_1_andar: ["300", "300"], andar: ["", ""], s_1_5: ["", ""] }],
    // Andar and the count hold chips: 100 to andar, 100 to the count, 100 to andar again.
    [["andar", "s_1_5"], { first_1_andar: ["", ""], andar: ["200", "300"], s_1_5: ["100", "10"] }],
  ]) {
    const { game, server } = await toCashout(t, "ML_KUVX", sides);
    server.push("game:cashout", { payouts: [{ username: "demo", win: 300, balance: 1280 }] });
    await game.step(3.3);
    const read = async (tile) =>
      Promise.all(
        ["TotalBet", "MyBet"].map(async (text) =>
          (await game.visible(`Board/${tile}/${text}`)) ? await game.text(`Board/${tile}/${text}`) : "",
        ),
      );
    const seen = {};
    for (const tile of Object.keys(shown)) seen[tile] = await read(tile);
    assert.deepEqual(seen, shown, `staked on ${sides}`);
  }
});
