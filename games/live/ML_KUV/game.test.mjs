import { describe } from "node:test";
import { join } from "../../../kit/andar_bahar/player.mjs";
import {
  atHighRollers,
  atLevelPage,
  toCashout,
  checkOwnChipPop,
  firstCardWinStakes,
  unstakedWinningsLand,
  limitRowsOutOfOrder,
  linksAfterTextHandOff,
  tableScenarios,
} from "../../../kit/andar_bahar/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

tableScenarios("ML_KUV", "UIManager");

test("the cross and the back key close the quit popup with its answer no", async (t) => {
  const { game } = await atLevelPage(t, "ML_KUV");
  for (const close of [() => game.tap("QuitPopup/Close"), () => game.back()]) {
    await game.back();
    await game.step(1);
    await close();
    const seconds = await game.timeUntil(async () => !(await game.visible("QuitPopup")));
    assert.ok(Math.abs(seconds - 2) < 0.1, `closed after ${seconds} s`);
  }
});

test("a hand-off as one text leaves the earlier link open", async (t) => {
  assert.equal(await linksAfterTextHandOff(t, "ML_KUV"), 2);
});

test("a payout row that wins less than 1 pays no chips and shows no float, and still brings the balance", async (t) => {
  for (const [win, chips, float] of [
    [0.5, ["10"], false],
    [1.5, ["10", "1.50"], "-9"],
  ]) {
    const { game, room, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
    await join(game);
    await game.tap("Board/andar");
    await game.step(0.4);
    room.stepUntil(() => !room.isOpen);
    server.push("game:round_end", { matchSide: "andar", middleCard: room.state.middleCard });
    await game.step(1.5);
    server.push("game:cashout", { payouts: [{ username: "demo", win, balance: 990 + win }] });
    await game.step(4.4);
    assert.deepEqual(await game.texts("PlayerChips/Chip"), chips);
    await game.step(1.55);
    assert.equal((await game.visible("WinFloat")) && (await game.text("WinFloat")), float);
    assert.equal(await game.shownBalance(), 990 + win);
  }
});

test("a history row writes its time on the player's clock, and its result with its sign", async (t) => {
  const { game, server } = await atLevelPage(t, "ML_KUV", { zone: "Asia/Kolkata" });
  await join(game);
  server.session.shared.fillHistory(server.session, 4);
  const rows = [
    { bet_amount: 50, win_amount: 50, created_at: "2026-01-04T17:05:09Z" },
    { bet_amount: 50, win_amount: 0, created_at: "2026-01-04 17:05:09" },
    { bet_amount: 100, win_amount: 12600, created_at: "" },
    { bet_amount: 12.5, win_amount: 25, created_at: "yesterday" },
  ];
  rows.forEach((row, index) => Object.assign(server.session.saved.history[index], row));
  await game.tapThrough("Menu", "MenuPanel/History");
  await game.untilVisible("HistoryPopup/Index");
  const column = async (name) => (await game.nodes(`HistoryPopup/${name}`)).map(({ text }) => text);
  assert.deepEqual(await column("PL"), ["+0", "-50", "+12.5k", "+12.50"]);
  assert.deepEqual(await column("BetTime"), [
    "04/01/2026\n22:35:09",
    "04/01/2026\n17:05:09",
    "Invalid Date\nInvalid Time",
    "Invalid Date\nInvalid Time",
  ]);
});

describe("details of the table", () => {
  test("a chip above the balance is refused with Low Balance, and one written in thousands goes to the server", async (t) => {
    for (const [level, balance, chip, sent, message] of [
      ["casual", 499.5, 500, 0, "Low Balance"],
      ["casual", 500, 500, 1, null],
      ["expert", 100, "10k", 1, null],
    ]) {
      const { game } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = balance) });
      await join(game, level);
      await game.tap("CoinSelector");
      await game.step(0.7);
      await game.tap(`ChipPanel/text=${chip}`);
      await game.step(0.4);
      await game.tap("Board/andar");
      await game.step(0.4);
      const bets = game.server.requests.filter(({ type }) => type === "PLACE_BET");
      assert.equal(bets.length, sent, `${chip} on ${balance}`);
      if (message) assert.equal(await game.text("Message"), message);
      await game.leave();
    }
  });

  test("the count is yellow while bets are taken and green to the next round, and the first-three odds stay hidden", async (t) => {
    const { game, room } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
    await join(game);
    room.stepUntil(() => room.isOpen && room.timeRemaining === 20);
    await game.frames(2);
    assert.equal((await game.node("RoundInfo/Count")).markup, "<color=yellow>20</color>");
    assert.deepEqual(
      [await game.visible("andar/Ratio"), await game.visible("s_1_5/Ratio"), await game.visible("first_3/Ratio")],
      [true, true, false],
    );
    room.stepUntil(() => room.state.phase === "cashout" && room.timeRemaining === 7);
    await game.frames(2);
    assert.equal((await game.node("RoundInfo/Count")).markup, "<color=#00AB15>7</color>");
  });
});

describe("the dealt cards", () => {
  const card = (rank, suit) => ({ rank, suit, color: /HEARTS|DIAMONDS/.test(suit) ? "red" : "black" });
  const ranks = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"];

  test("the history strips show half a second late the earliest cards they hold, and the betting clock clears them", async (t) => {
    const { game, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
    await join(game);
    // Thirty earlier andar cards and a new one; one bahar card, which lies beside the middle card.
    const andarCards = Array.from({ length: 31 }, (_, index) =>
      card(ranks[index % 13], index < 13 ? "CLUBS" : "HEARTS"),
    );
    const baharCards = [card("K", "SPADES")];
    server.push("game:card_dealt", { cardsDealt: 32, side: "andar", card: andarCards.at(-1), andarCards, baharCards });
    const strip = async (side) =>
      (await game.nodes(`${side}Strip/Card`))
        .filter(({ active, sprite }) => active && sprite)
        .map(({ sprite }) => sprite);
    await game.step(0.45);
    assert.deepEqual(await strip("Andar"), []);
    await game.step(0.1);
    const shown = await strip("Andar");
    assert.equal(shown.length, 26);
    assert.equal(await game.text("CardCount"), "32\nCards");
    assert.deepEqual(await strip("Bahar"), []);
    const cards = await game.nodes("AndarStrip/Card");
    const outline = await game.node("AndarStrip/Outline");
    assert.ok(outline.active, "the newest shown card is outlined");
    assert.ok(Math.abs(outline.box.x - cards[25].box.x) < 2 && Math.abs(outline.box.y - cards[25].box.y) < 2);
    assert.ok(!(await game.node("BaharStrip/Outline")).active);
    server.push("game:betting_timer", { timeRemaining: 20 });
    await game.frames(2);
    assert.deepEqual([await strip("Andar"), (await game.node("AndarStrip/Outline")).active], [[], false]);
  });

  test("a first three of code 6 shows the flush in purple, and any code but 9 and 6 the straight in pink", async (t) => {
    const { game, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
    await join(game);
    const shown = [];
    for (const firstThreeResult of [6, 7, 0, 9]) {
      server.push("game:flush_result", { firstThreeResult });
      await game.untilVisible("FirstThree", { within: 2 });
      await game.step(0.1);
      shown.push([(await game.node("FirstThree/Caption")).sprite, (await game.node("FirstThree/Drop")).sprite]);
      await game.untilHidden("FirstThree", { within: 6 });
    }
    assert.deepEqual(shown, [
      ["words/flush", "burst/purple"],
      ["words/straight", "burst/pink"],
      ["words/straight", "burst/pink"],
      ["words/straight-flush", "burst/yellow"],
    ]);
  });

  test("the round's end writes the winning band's name and odds in yellow for 3 s, then in their own colour", async (t) => {
    const { game, room, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
    server.force("black middle card, andar wins");
    await join(game);
    room.stepUntil(() => room.state.cardsDealt === 7);
    await game.frames(2);
    const colours = async () => [
      (await game.node("s_6_10/Name")).color,
      (await game.node("s_6_10/Ratio")).color,
      (await game.node("s_1_5/Ratio")).color,
    ];
    const before = await colours();
    room.step();
    room.step();
    await game.until(async () => (await colours())[1] !== before[1], { within: 3, every: 0 });
    assert.deepEqual(await colours(), ["#ffeb04ff", "#ffeb04ff", before[2]]);
    await game.step(2.9);
    assert.deepEqual((await colours())[1], "#ffeb04ff");
    await game.step(0.2);
    assert.deepEqual(await colours(), before);
  });

  test("an andar win on the second card pays onto first-card andar first, and shows the player's payout there", async (t) => {
    assert.deepEqual(await firstCardWinStakes(t, "ML_KUV"), { andar: ["10", "100"], first_1_andar: ["300", "200"] });
  });

  // First-card andar comes before andar among the round's wins, and bahar before first-card bahar.
  test("winnings that find no stake on a winning tile land on the first of the round's wins", async (t) => {
    assert.deepEqual(await unstakedWinningsLand(t, "ML_KUV", "andar", 1), { first_1_andar: "300" });
    assert.deepEqual(await unstakedWinningsLand(t, "ML_KUV", "bahar", 2), { bahar: "300" });
  });
});

describe("the bet limits", () => {
  test("the limit rows follow the server's option order, whole, and a minimum in thousands leaves the maxima in digits", async (t) => {
    assert.deepEqual(await limitRowsOutOfOrder(t, "ML_KUV"), {
      casual: ["Andar 10 - 4000", "Bahar 10 - 5000", "1 - 5 Cards 10 - 1234", "41 or more 10 - 0"],
      noviceButton: "15k-20k",
      novice: ["Andar 15k - 20000", "Bahar 15k - 20000", "1 - 5 Cards 15k - 8000", "41 or more 15k - 0"],
      notice: true,
    });
  });

  test("two quick taps on the quit popup's cross play its answer no once, closing it 2 s after the first", async (t) => {
    const { game } = await atLevelPage(t, "ML_KUV");
    await game.back();
    await game.step(1);
    await game.tap("QuitPopup/Close");
    await game.step(0.3);
    await game.tap("QuitPopup/Close");
    const seconds = await game.timeUntil(async () => !(await game.visible("QuitPopup")));
    assert.ok(Math.abs(seconds - 1.7) < 0.1, `closed ${seconds} s after the second tap`);
    await game.step(1);
    assert.ok(!(await game.visible("QuitPopup")));
  });
});

describe("the side menu and the rules", () => {
  const atTable = async (t) => {
    const { game, room } = await atLevelPage(t, "ML_KUV");
    await join(game);
    return { game, room };
  };
  // The last page is the one of the winnings for a stake of 1.
  const onLastPage = (game) => game.visible("InfoPopup/text=WINNINGS FOR A STAKE OF 1");

  test("the rules turn round at both ends", async (t) => {
    const { game } = await atTable(t);
    await game.tapThrough("Menu", "MenuPanel/Info");
    await game.untilVisible("InfoPopup");
    await game.step(0.5);
    assert.equal(await onLastPage(game), false);
    await game.tap("InfoLeft");
    assert.equal(await onLastPage(game), true);
    await game.tap("InfoRight");
    assert.equal(await onLastPage(game), false);
    await game.tapThrough("InfoRight", "InfoRight");
    assert.equal(await onLastPage(game), true);
  });

  test("two taps on the menu open and close it", async (t) => {
    const { game } = await atTable(t);
    await game.tap("Menu");
    await game.step(0.6);
    assert.equal(await game.visible("MenuPanel"), true);
    await game.tap("Menu");
    await game.step(0.6);
    assert.equal(await game.visible("MenuPanel"), false);
  });

  test("turning the sound off clicks once before the mute, and turning it on clicks not", async (t) => {
    const { game } = await atTable(t);
    await game.tap("Menu");
    await game.step(0.6);
    const clicks = async (tap) => {
      const from = game.sounds.length;
      await game.tap(tap);
      await game.step(0.6);
      return game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
    };
    assert.equal(await clicks("MenuPanel/Sound"), 1);
    assert.equal(await game.text("MenuPanel/Sound"), "Sound: Off");
    assert.equal(await clicks("MenuPanel/Sound"), 0);
    assert.equal(await game.text("MenuPanel/Sound"), "Sound: On");
  });
});

test("the limits panel marks the level chosen in yellow, and warns only of another level than the table's", async (t) => {
  const { game } = await atLevelPage(t, "ML_KUV");
  await join(game);
  await game.tap("BetLimitBtn");
  await game.untilVisible("BetLimitPanel");
  const marks = async () =>
    Promise.all(
      ["casual", "novice", "expert", "high_roller"].map(
        async (level) => (await game.node(`BetLimitPanel/${level}/Label`)).color,
      ),
    );
  assert.deepEqual(await marks(), ["#ffeb04ff", "#ffffffff", "#ffffffff", "#ffffffff"]);
  assert.equal(await game.visible("BetLimitPanel/Disclamer"), false);
  await game.tap("BetLimitPanel/expert");
  assert.deepEqual(await marks(), ["#ffffffff", "#ffffffff", "#ffeb04ff", "#ffffffff"]);
  assert.equal(await game.visible("BetLimitPanel/Disclamer"), true);
  await game.tap("BetLimitPanel/casual");
  assert.equal(await game.visible("BetLimitPanel/Disclamer"), false);
});

test("the menu's full-screen mark reads Expand in a window and cannot be pressed", async (t) => {
  const { game } = await atLevelPage(t, "ML_KUV");
  await join(game);
  await game.tap("Menu");
  await game.step(0.6);
  assert.equal(await game.text("MenuPanel/Fullscreen"), "Expand");
  assert.equal(await game.tappable("MenuPanel/Fullscreen"), false);
});

describe("a second look", () => {
  const seated = async (t) => {
    const table = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
    await join(table.game);
    return table;
  };
  const until = async ({ game, room }, condition) => {
    room.stepUntil(condition);
    await game.frames(2);
  };
  const otherBet = (betId, betOption, amount, username = "zed") => ({
    betId,
    username,
    betType: "main_bets",
    betOption,
    amount,
  });

  test("others' bets sound once for a burst, and again after 0.15 s; the player's own name is left to the answers", async (t) => {
    const table = await seated(t);
    const { game, room, server } = table;
    await until(table, () => room.isOpen);
    const doubles = () => game.sounds.filter(({ clip }) => clip === "double").length;
    const before = doubles();
    server.push("game:bet_placed", otherBet("X1", "andar", 10));
    await game.step(0.1);
    server.push("game:bet_placed", otherBet("X2", "andar", 10));
    await game.step(0.1);
    assert.equal(doubles(), before + 1);
    server.push("game:bet_placed", otherBet("X3", "andar", 10));
    await game.step(0.1);
    assert.equal(doubles(), before + 2);
    server.push("game:bet_placed", otherBet("X4", "bahar", 50, server.session.username));
    await game.step(1.2);
    assert.deepEqual([(await game.texts("OtherChips/Chip")).length, await game.visible("bahar/TotalBet")], [3, false]);
    server.push("game:bet_placed", otherBet("X2", "andar", -1));
    await game.step(0.2);
    assert.deepEqual([(await game.texts("OtherChips/Chip")).length, await game.text("andar/TotalBet")], [2, "20"]);
  });

  test("a bet on a key in capitals, or on one of no option, lands on first-card andar", async (t) => {
    const table = await seated(t);
    const { game, room, server } = table;
    await until(table, () => room.isOpen);
    server.push("game:bet_placed", otherBet("Y1", "ANDAR", 10));
    server.push("game:bet_placed", otherBet("Y2", "nowhere", 50));
    await game.step(1.2);
    assert.deepEqual([await game.text("first_1_andar/TotalBet"), await game.visible("andar/TotalBet")], ["60", false]);
  });

  test("a dealt card without a suit shows no face and is warned of in the table's words", async (t) => {
    const table = await seated(t);
    const { game, room, server } = table;
    await until(table, () => !room.isOpen && room.state.phase === "dealing");
    server.push("game:card_dealt", { cardsDealt: 1, side: "andar", card: { rank: "7", suit: "" } });
    await game.step(0.5);
    assert.ok(
      game.log.some(
        ({ level, text }) =>
          level === "warning" && text === "CardSet called with null/empty parameters: suit='', value='7'",
      ),
    );
  });

  test("a card of an unknown suit or rank shows no face and is not warned of", async (t) => {
    const table = await seated(t);
    const { game, room, server } = table;
    await until(table, () => !room.isOpen && room.state.phase === "dealing");
    const from = game.log.length;
    const faces = [];
    for (const [cardsDealt, side, card] of [
      [1, "andar", { rank: "7", suit: "STARS" }],
      [2, "bahar", { rank: "X", suit: "HEARTS" }],
    ]) {
      server.push("game:card_dealt", { cardsDealt, side, card });
      await game.step(0.5);
      faces.push((await game.node(side === "andar" ? "LeftCard" : "RightCard")).sprite ?? "");
    }
    assert.ok(
      faces.every((face) => !face.startsWith("card/")),
      `${faces}`,
    );
    assert.deepEqual(
      game.log.slice(from).filter(({ level, text }) => level === "warning" && /CardSet|GetCardSprite/.test(text)),
      [],
    );
  });

  test("a second message over a running one shows its own text and runs its whole course again", async (t) => {
    const table = await seated(t);
    const { game, room, server } = table;
    await until(table, () => room.isOpen);
    server.fault("PLACE_BET", { refuse: "First", times: 1 });
    await game.tap("Board/andar");
    await game.step(1);
    assert.equal(await game.text("Message"), "First");
    server.fault("PLACE_BET", { refuse: "Second", times: 1 });
    await game.tap("Board/bahar");
    const start = game.time;
    await game.until(async () => (await game.text("Message")) === "Second", { every: 1 / 60 });
    const shownFrom = (await game.node("Message")).position;
    await game.step(1.6);
    assert.notDeepEqual((await game.node("Message")).position, shownFrom, "it has come in");
    const gone = await game.timeUntil(async () => !(await game.visible("Message")), { every: 1 / 60 });
    assert.ok(Math.abs(game.time - start - 2) < 0.15, `gone ${game.time - start} s after the second (${gone})`);
  });

  test("a message glides in at an even pace, frame by frame, and lands exactly in the middle", async (t) => {
    const table = await seated(t);
    const { game, room, server } = table;
    await until(table, () => room.isOpen);
    server.fault("PLACE_BET", { refuse: "First", times: 1 });
    await game.tap("Board/andar");
    await game.until(async () => (await game.text("Message")) === "First", { every: 1 / 60 });
    const xs = [];
    for (let frame = 0; frame < 36; frame++) {
      xs.push((await game.node("Message")).position.x);
      await game.frames(1);
    }
    const landed = xs.indexOf(0);
    assert.ok(landed > 20, `landed on frame ${landed}: ${xs}`);
    // The last step may be a part of one: the popup is put on its target once the time is up.
    const steps = xs.slice(1, landed).map((x, index) => x - xs[index]);
    assert.ok(steps.every((step) => Math.abs(step - steps[0]) < 0.5) && -xs[landed - 1] <= steps[0] + 0.5, `${steps}`);
    assert.ok(xs.slice(landed).every((x) => x === 0));
  });

  test("the next round's count of 0 after counts hides the odds; the bonus marker stays until the betting clock", async (t) => {
    const table = await seated(t);
    const { game, room, server } = table;
    await until(table, () => room.isOpen && room.timeRemaining < 20);
    assert.equal(await game.visible("andar/Ratio"), true);
    server.push("game:bonus", { bonus: "s_6_10" });
    await game.step(0.5);
    assert.equal(await game.visible("Bonus"), true);
    server.push("game:cashout_timer", { timeRemaining: 3 });
    await game.step(0.2);
    assert.deepEqual([await game.visible("andar/Ratio"), await game.visible("Bonus")], [true, true]);
    server.push("game:cashout_timer", { timeRemaining: 0 });
    await game.step(0.2);
    assert.equal(await game.visible("andar/Ratio"), false);
    assert.equal(await game.visible("Bonus"), true);
    server.push("game:betting_timer", { timeRemaining: 12 });
    await game.step(0.2);
    assert.deepEqual([await game.visible("andar/Ratio"), await game.visible("Bonus")], [true, false]);
  });

  test("the phase badge pops once for each new picture, not at each tick", async (t) => {
    const table = await seated(t);
    const { game, server } = table;
    const scales = [];
    for (const timeRemaining of [12, 11, 10, 5, 4]) {
      server.push("game:betting_timer", { timeRemaining });
      await game.frames(1);
      await game.step(0.1);
      scales.push((await game.node("RoundInfo/Badge")).scale.x > 1.01);
      await game.step(0.9);
    }
    // 12 may pop as the first betting badge of a round begun earlier; 11 and 10 stay; 5 brings the last seconds.
    assert.deepEqual(scales.slice(1), [false, false, true, false]);
  });

  test("a round's start pops the betting badge even when it is the picture already shown", async (t) => {
    const { game, server } = await seated(t);
    const popping = async () => {
      await game.frames(1);
      await game.step(0.1);
      return (await game.node("RoundInfo/Badge")).scale.x > 1.01;
    };
    server.push("game:betting_timer", { timeRemaining: 12 });
    await game.step(1);
    server.push("game:betting_timer", { timeRemaining: 11 });
    assert.equal(await popping(), false);
    await game.step(1);
    server.push("game:round_start", { roundId: "again", middleCard: { rank: "7", suit: "SPADES" }, playerCount: 3 });
    assert.equal(await popping(), true);
    assert.equal((await game.node("RoundInfo/Badge")).sprite, "phase/0");
  });

  test("a second init keeps the player's avatar and writes the table's caption with the user name", async (t) => {
    const table = await seated(t);
    const { game, server } = table;
    const avatar = (await game.node("MainPlayer/Avatar")).sprite;
    const { session } = server;
    session.send("game:init", session.game.rules.init(session));
    await game.step(0.5);
    assert.equal((await game.node("MainPlayer/Avatar")).sprite, avatar);
    assert.equal(await game.text("Username"), `ID: ${session.username}`);
  });

  test("a player who joins during betting finds the count and its badge, and during dealing the locked table", async (t) => {
    for (const [phase, left, caption, count, badge, popping] of [
      ["betting", 12, /^Place Bet Now\s+12$/, true, "phase/0", false],
      ["betting", 3, /^Place Bet Now\s+3$/, true, "phase/2", true],
      ["dealing", undefined, /^BET LOCKED!$/, false, "phase/1", false],
    ]) {
      const { game, room } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
      room.wake?.();
      room.stepUntil(() => room.state.phase === phase && (left === undefined || room.timeRemaining === left));
      await join(game);
      const what = `${phase} ${left ?? ""}`;
      assert.match(await game.text("RoundInfo"), caption, what);
      assert.equal(await game.visible("RoundInfo/Count"), count, what);
      assert.equal((await game.node("RoundInfo/Badge")).sprite, badge, what);
      assert.equal(await game.visible("BetBlocker"), phase !== "betting", what);
      if (popping) {
        const scales = [];
        for (let frame = 0; frame < 20; frame++) {
          scales.push((await game.node("RoundInfo/Count")).scale.x);
          await game.frames(1);
        }
        assert.ok(Math.max(...scales) > 1.1, `the count pops: ${scales}`);
      }
      await game.leave();
    }
  });

  test("a refused way home still clears the table and shows the level page", async (t) => {
    const table = await seated(t);
    const { game, room, server } = table;
    await until(table, () => room.isOpen);
    await game.tap("Board/andar");
    await game.step(0.4);
    server.fault("HOME", { refuse: "No", times: 1 });
    await game.tapThrough("Menu", "MenuPanel/Home", "QuitPopup/Yes");
    await game.untilVisible("HomePage", { within: 5 });
    await game.untilHidden("LoadingPage", { within: 5 });
    assert.deepEqual([await game.visible("GamePage"), (await game.texts("PlayerChips/Chip")).length], [false, 0]);
  });

  test("once the player has said yes to leaving the game, the back key and the cross answer nothing", async (t) => {
    const table = await seated(t);
    const { game } = table;
    await game.back();
    await game.tapThrough("QuitPopup/Yes");
    const said = game.sounds.length;
    await game.back();
    await game.frames(2);
    if (await game.tappable("QuitPopup/Close")) await game.tap("QuitPopup/Close");
    await game.step(0.5);
    assert.equal(await game.visible("QuitPopup"), true);
    assert.equal(game.server.requests.filter(({ type }) => type === "HOME").length, 0);
    assert.ok(
      game.sounds.length - said <= 1,
      game.sounds
        .slice(said)
        .map(({ clip }) => clip)
        .join(),
    );
    await game.untilLeft();
  });
});

describe("the quit popup's two meanings", () => {
  test("opened by the back key after a no to leaving the table, its yes leaves the game, not the table", async (t) => {
    const { game, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
    await join(game);
    await game.tapThrough("Menu", "MenuPanel/Home");
    await game.step(1);
    await game.tap("QuitPopup/No");
    await game.step(2.5);
    assert.equal(await game.visible("QuitPopup"), false);
    await game.back();
    await game.step(1);
    await game.tap("QuitPopup/Yes");
    await game.untilLeft();
    assert.equal(server.requests.filter(({ type }) => type === "HOME").length, 0);
  });
  test("its yes to leaving the table asks the server for home 2.5 s later: the answer's 2 s, then the loading page's 0.5 s", async (t) => {
    const { game, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
    await join(game);
    await game.tapThrough("Menu", "MenuPanel/Home");
    await game.step(1);
    await game.tap("QuitPopup/Yes");
    const home = () => server.requests.some(({ type }) => type === "HOME");
    const seconds = await game.timeUntil(home, { every: 1 / 60 });
    assert.ok(Math.abs(seconds - 2.5) < 0.05, `${seconds} s`);
    await game.untilVisible("HomePage", { within: 5 });
  });
});

test("a table to come floats its notice 60 up from its button over 0.6 s, easing out", async (t) => {
  const { game } = await atLevelPage(t, "ML_KUV");
  await game.tap("MoreTables/CommingSoonBtn[1]");
  const start = (await game.node("ComingSoon")).position.y;
  await game.step(0.3);
  const rise = (await game.node("ComingSoon")).position.y - start;
  assert.ok(rise > 60 * 0.6 && rise < 60 * 0.85, `${rise}`);
  await game.step(0.35);
  // The tap's own frame already took the out-quad's first sixtieth of a second: (1 - 1/36) squared of the 60 is left.
  const notice = await game.node("ComingSoon");
  assert.ok(Math.abs(notice.position.y - start - 60 * (35 / 36) ** 2) < 0.05, `${notice.position.y - start}`);
  assert.equal(notice.alpha, 0);
});

test("another player's stake on the winning side, whom the payout leaves out, goes from the table as the chips fly, and flies nowhere", async (t) => {
  const { game, room, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
  await join(game);
  await game.tap("Board/andar");
  room.place(room.bots[0], "andar", 100);
  await game.step(0.4);
  room.stepUntil(() => !room.isOpen);
  const { middleCard } = room.state;
  const card = (rank) => ({ rank, suit: "CLUBS", color: "black" });
  server.push("game:card_dealt", { cardsDealt: 1, side: "andar", card: card(middleCard.rank), middleCard });
  await game.step(1);
  server.push("game:round_end", { matchSide: "andar", middleCard });
  await game.step(1.5);
  server.push("game:cashout", { payouts: [{ username: "demo", win: 20, balance: 1010 }] });
  await game.step(4.4);
  assert.deepEqual(await game.texts("OtherChips"), ["100"]);
  await game.step(0.2);
  assert.deepEqual(await game.texts("OtherChips"), []);
  assert.notDeepEqual(await game.texts("PlayerChips"), [], "the player's own chips fly");
});

describe("a third look at the bets", () => {
  test("a cancel takes the chips to the player in 0.3 s and off the table 0.5 s after the answer, stakes and all", async (t) => {
    const { game, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
    await join(game);
    server.fault("PLACE_BET", { times: 1, edit: ({ payload }) => (payload.amount = 150) });
    await game.tap("Board/andar");
    await game.step(0.4);
    const chips = async () => (await game.texts("PlayerChips/Chip")).length;
    assert.deepEqual([await chips(), await game.text("andar/MyBet")], [2, "150"]);
    await game.tap("Cancel");
    await game.until(() => server.received("request").at(-1).payload.includes("CANCEL_BET"), { every: 0 });
    const asked = game.time;
    await game.until(async () => (await chips()) === 0, { within: 2, every: 0 });
    // The answer comes a frame after the request.
    assert.ok(Math.abs(game.time - asked - (1 / 60 + 0.5)) < 0.04, `${game.time - asked} s`);
    assert.ok(!(await game.visible("andar/MyBet")), "the own stake is gone with the chips");
  });
});

test("a cancel of a stake doubled past the sixth chip value leaves the others' share as the option's total", async (t) => {
  const { game, server, room } = await atHighRollers(t, "ML_KUV");
  await game.tap("Board/andar");
  room.place(room.bots[0], "andar", 25_000);
  await game.step(1.2);
  const from = game.log.length;
  await game.tap("Double");
  await game.step(0.3);
  const stakes = async () => [await game.text("andar/MyBet"), await game.text("andar/TotalBet")];
  assert.deepEqual(await stakes(), ["200k", "125k"]);
  await game.tap("Cancel");
  await game.step(0.8);
  // Neither request is told as it goes; each answer is, word for word.
  const told = game.log.slice(from).filter(({ text }) => /^\[(ACK|EMIT)\]/.test(text));
  assert.deepEqual(
    told.map(({ text }) => text.slice(0, text.indexOf(" : ") + 3)),
    ["[ACK] DOUBLE_BET : ", "[ACK] CANCEL_BET : "],
  );
  assert.equal(JSON.parse(told[0].text.slice(19)).payload.bets[0].delta, 100_000);
  assert.deepEqual(
    [await game.visible("andar/MyBet"), await game.visible("andar/TotalBet"), await game.text("andar/TotalBet")],
    [false, true, "25k"],
  );
});

test("an amount in part of a unit lays chips of whole units only: a rest below 1 and an amount below 1 have none", async (t) => {
  const { game, room, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
  await join(game);
  server.fault("PLACE_BET", {
    times: 2,
    edit: ({ payload }) => (payload.amount = payload.betOption === "andar" ? 11.5 : 0.5),
  });
  await game.tap("Board/andar");
  await game.step(0.4);
  await game.tap("Board/bahar");
  await game.step(0.4);
  const { username } = room.bots[0];
  server.push("game:bet_placed", { betId: "X1", username, betOption: "s_1_5", amount: 10.5 });
  server.push("game:bet_placed", { betId: "X2", username, betOption: "s_6_10", amount: 0.5 });
  await game.step(1.2);
  // 11.5 is a chip of 10 and a last one of what no value fits; 10.5 leaves a half that is no chip.
  assert.deepEqual(await game.texts("PlayerChips/Chip"), ["10", "1.50"]);
  assert.deepEqual(await game.texts("OtherChips/Chip"), ["10"]);
  const stakes = async (tile) => [
    await game.visible(`${tile}/MyBet`),
    (await game.node(`${tile}/MyBet/Value`)).text,
    await game.visible(`${tile}/TotalBet`),
    (await game.node(`${tile}/TotalBet/Value`)).text,
  ];
  assert.deepEqual(await stakes("andar"), [true, "11.50", true, "11.50"]);
  assert.deepEqual([await game.visible("bahar/MyBet"), await game.visible("bahar/TotalBet")], [false, false]);
  assert.deepEqual((await stakes("s_1_5")).slice(2), [true, "10"]);
  assert.equal(await game.visible("s_6_10/TotalBet"), false);
});

test("a chip that is shown pops from its own size to 1.15 and back to its size in 0.23 s, and then takes the player's colour", async (t) => {
  await checkOwnChipPop(t, "ML_KUV", { fromOwnSize: true });
});

test("a hand-off as one text opens the multiplayer link beside the one in use, and tells its address and namespace, never its token", async (t) => {
  const game = await launch(t, "ML_KUV");
  const from = game.log.length;
  const connects = () => game.server.received("connect /playground-multiplayer").length;
  const [before, sockets] = [connects(), (await game.statistics()).sockets];
  const { cookie, socketURL } = await game.handOffAgain({ nameSpace: "elsewhere" });
  await game.step(2);
  assert.deepEqual([connects() - before, (await game.statistics()).sockets], [1, sockets + 1]);
  const lines = game.log.slice(from).map(({ text }) => text);
  for (const line of [`[JS] Received socketURL: ${socketURL}`, "[JS] Received nameSpace: elsewhere"])
    assert.ok(lines.includes(line), line);
  assert.ok(!lines.some((text) => text.includes(cookie)), "the token was logged");
});

test("a double and a payout in part of a unit lay whole-unit chips, and the payout shows the whole win as the player's", async (t) => {
  const { game, room, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
  await join(game);
  await game.tap("Board/andar");
  await game.step(0.4);
  server.fault("DOUBLE_BET", { times: 1, edit: ({ payload }) => payload.bets.forEach((bet) => (bet.delta = 10.5)) });
  await game.tap("Double");
  await game.step(0.4);
  const stakes = async () => [await game.text("andar/MyBet"), await game.text("andar/TotalBet")];
  // The half that the double adds lies as no chip, and so is in neither stake.
  assert.deepEqual(await game.texts("PlayerChips/Chip"), ["10", "10"]);
  assert.deepEqual(await stakes(), ["20", "20"]);
  room.stepUntil(() => !room.isOpen);
  const { middleCard } = room.state;
  const matching = { rank: middleCard.rank, suit: "CLUBS", color: "black" };
  server.push("game:card_dealt", { cardsDealt: 3, side: "andar", card: matching, middleCard });
  await game.step(1);
  server.push("game:round_end", { matchSide: "andar", middleCard });
  await game.step(1.5);
  server.push("game:cashout", { payouts: [{ username: "demo", win: 10.5, balance: 1000.5 }] });
  await game.step(3.2);
  // The winnings' one chip, besides the stake's two; the total is what landed, the player's stake the whole win.
  assert.deepEqual(await game.texts("PlayerChips/Chip"), ["10", "10", "10"]);
  assert.deepEqual(await stakes(), ["10.50", "10"]);
});

test("details: a bet of 10.5 of the player's own at the join lays one chip of 10, and the round's stake counts the 10", async (t) => {
  const own = { username: "demo", betId: "C", betOption: "bahar", amount: 10.5 };
  const { game, room, server } = await atLevelPage(t, "ML_KUV", {
    before: (server) => {
      server.balance = 1000;
      server.fault("JOIN_LEVEL", { times: 1, edit: ({ payload }) => (payload.bets = [own]) });
    },
  });
  await join(game);
  await game.step(0.2);
  assert.deepEqual([await game.texts("PlayerChips/Chip"), await game.text("bahar/MyBet")], [["10"], "10"]);
  room.stepUntil(() => !room.isOpen);
  const { middleCard } = room.state;
  const other = middleCard.rank === "2" ? "3" : "2";
  server.push("game:card_dealt", { cardsDealt: 1, side: "andar", card: { rank: other, suit: "CLUBS" }, middleCard });
  await game.step(0.5);
  assert.equal(await game.text("NetBetPanel/Value"), "10");
});

test("a yes to leaving the game covers it with the blank loading page until it has gone", async (t) => {
  const { game } = await atLevelPage(t, "ML_KUV");
  await game.back();
  await game.step(1);
  await game.tap("QuitPopup/Yes");
  await game.until(() => game.visible("LoadingPage"), { within: 3, every: 1 / 60 });
  assert.equal(await game.text("LoadingPage/Text"), "");
  await game.untilLeft();
});

test("the sound switched off stays off through a pause of the window and its resume", async (t) => {
  const { game } = await atLevelPage(t, "ML_KUV");
  await join(game);
  await game.tap("Menu");
  await game.step(0.6);
  await game.tap("MenuPanel/Sound");
  await game.step(0.6);
  assert.equal(await game.text("MenuPanel/Sound"), "Sound: Off");
  await game.minimize(true);
  await game.step(0.3);
  await game.minimize(false);
  await game.step(0.3);
  const from = game.sounds.length;
  await game.tap("Menu");
  await game.step(0.6);
  assert.deepEqual(
    game.sounds.slice(from).filter(({ clip, volume }) => clip === "click" && volume > 0),
    [],
    "the click stays silent",
  );
});

test("details: a chip's place in its level's list is the amountIndex of its bet", async (t) => {
  for (const [level, chip, amountIndex] of [
    ["novice", "250", 2],
    ["high_roller", "25k", 4],
  ]) {
    const { game } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 100_000) });
    await join(game, level);
    await game.tap("CoinSelector");
    await game.step(0.7);
    await game.tap(`ChipPanel/text=${chip}`);
    await game.step(0.4);
    await game.tap("Board/andar");
    await game.step(0.4);
    const bets = game.server.requests.filter(({ type }) => type === "PLACE_BET");
    assert.deepEqual(
      bets.map(({ payload }) => payload.amountIndex),
      [amountIndex],
      `${chip} at ${level}`,
    );
    await game.leave();
  }
});

test("details: the round's stake is the bet answer's total, not the sum of the chips laid", async (t) => {
  const { game, room, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
  await join(game);
  room.stepUntil(() => room.isOpen);
  await game.frames(2);
  server.fault("PLACE_BET", { times: 1, edit: ({ payload }) => (payload.totalBet = 25) });
  await game.tap("Board/andar");
  await game.step(0.4);
  assert.deepEqual(await game.texts("PlayerChips/Chip"), ["10"]);
  room.stepUntil(() => !room.isOpen);
  const { middleCard } = room.state;
  const other = middleCard.rank === "2" ? "3" : "2";
  server.push("game:card_dealt", { cardsDealt: 1, side: "andar", card: { rank: other, suit: "CLUBS" }, middleCard });
  await game.step(0.5);
  assert.equal(await game.text("NetBetPanel/Value"), "25");
});

test("details: another player's bet at the join flies to its option in 1 s and stays there among the others' chips", async (t) => {
  const { game, server } = await atLevelPage(t, "ML_KUV", {
    before: (server) => {
      server.balance = 1000;
      server.fault("JOIN_LEVEL", {
        times: 1,
        edit: ({ payload }) => (payload.bets = [{ betId: "B9", username: "zed", betOption: "andar", amount: 100 }]),
      });
    },
  });
  await game.tapThrough("HomePage/casual");
  await game.until(() => game.node("OtherChips/Chip").then(Boolean, () => false), { within: 5, every: 0 });
  const places = [];
  for (let frame = 0; frame < 90; frame++) {
    places.push((await game.node("OtherChips/Chip")).position);
    await game.frames(1);
  }
  const to = places.at(-1);
  const left = places.map(({ x, y }) => Math.hypot(x - to.x, y - to.y));
  // Its first place is where it starts; the flight ends on the frame that brings it to its last.
  const landed = left.findIndex((distance) => distance === 0);
  assert.ok(Math.abs(landed / 60 - 1) <= 2.5 / 60, `landed ${landed / 60} s after it started: ${left}`);
  assert.deepEqual(await game.texts("OtherChips"), ["100"]);
  assert.equal(await game.text("andar/MyBet"), "", "none of it is the player's own");
});

test("details: a round won on the third card leaves its first-card option dark, and a second later clears the dealt cards and the side's marks", async (t) => {
  const { game, room, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
  await join(game);
  room.stepUntil(() => !room.isOpen);
  const { middleCard } = room.state;
  const other = middleCard.rank === "2" ? "3" : "2";
  const card = (rank, suit) => ({ rank, suit, color: /HEARTS|DIAMONDS/.test(suit) ? "red" : "black" });
  const andarCards = [];
  const baharCards = [];
  for (const [index, side, dealt] of [
    [1, "andar", card(other, "CLUBS")],
    [2, "bahar", card(other, "SPADES")],
    [3, "andar", card(middleCard.rank, "HEARTS")],
  ]) {
    (side === "andar" ? andarCards : baharCards).push(dealt);
    server.push("game:card_dealt", { cardsDealt: index, side, card: dealt, middleCard, andarCards, baharCards });
    await game.step(0.5);
  }
  await game.step(1);
  const marks = async () =>
    Promise.all(["AndarHighLight", "andar/SideHighLight", "AndarStrip/Outline"].map((path) => game.visible(path)));
  assert.deepEqual(await marks(), [true, true, true]);
  server.push("game:round_end", { matchSide: "andar", middleCard });
  await game.step(0.9);
  assert.equal(await game.text("RoundInfo"), "BET LOCKED!");
  assert.equal(await game.visible("first_1_andar/HighlightedBG"), false);
  assert.deepEqual(await marks(), [true, true, true]);
  await game.step(0.15);
  assert.deepEqual(await marks(), [false, false, false]);
});

test("music switched off is read back at the next visit: the room opens silent with its switch off", async (t) => {
  const { game } = await atLevelPage(t, "ML_KUV");
  const music = async () => (await game.playing()).filter(({ clip, volume }) => clip === "music" && volume > 0);
  assert.equal((await music()).length, 1);
  await game.tap("Menu");
  await game.step(0.6);
  await game.tap("MenuPanel/Music");
  await game.step(0.6);
  await game.leave();
  await game.enter();
  await game.step(1);
  assert.deepEqual(await music(), []);
  await game.tap("Menu");
  await game.step(0.6);
  assert.equal(await game.text("MenuPanel/Music"), "Music: Off");
});

test("details: the winnings are dealt chip by chip over the staked winning tiles, the turn running on from one player to the next", async (t) => {
  const { game, room, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
  await join(game);
  await game.tap("Board/andar");
  await game.tap("Board/first_1_andar");
  await game.step(0.4);
  room.stepUntil(() => !room.isOpen);
  const { middleCard } = room.state;
  const card = { rank: middleCard.rank, suit: "HEARTS", color: "red" };
  server.push("game:card_dealt", { cardsDealt: 1, side: "andar", card, middleCard });
  await game.step(1);
  server.push("game:round_end", { matchSide: "andar", middleCard });
  await game.step(1.5);
  // Three chips of 10, then 50 and 10, over first-card andar and then andar: the second player's first chip goes on
  // where the first player's turn ended.
  const payouts = [
    { username: "someone", win: 30, balance: 5000 },
    { username: "another", win: 60, balance: 5000 },
  ];
  server.push("game:cashout", { payouts });
  await game.step(3.3);
  assert.deepEqual([await game.text("andar/TotalBet"), await game.text("first_1_andar/TotalBet")], ["60", "30"]);
});

describe("the table's small motions", () => {
  const seated = async (t) => {
    const table = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
    await join(table.game);
    return table;
  };
  const close = (seen, wanted, about, within = 0.03) =>
    assert.ok(Math.abs(seen - wanted) <= within, `${about}: ${seen}, not ${wanted}`);

  test("the count pops to 1.4 and back in 0.3 s from 4 s left, not at 5, and a second pop starts again from 1", async (t) => {
    const { game, server } = await seated(t);
    const scale = async () => (await game.node("RoundInfo/Count")).scale.x;
    for (const [timeRemaining, top] of [
      [6, 1],
      [5, 1],
      [4, 1.4],
    ]) {
      server.push("game:betting_timer", { timeRemaining });
      await game.frames(1);
      await game.step(0.15 - 1 / 60);
      close(await scale(), top, `${timeRemaining} s left, at its height`);
      await game.step(0.15);
      close(await scale(), 1, `${timeRemaining} s left, once back`);
      await game.step(0.7);
    }
    server.push("game:betting_timer", { timeRemaining: 3 });
    await game.frames(1);
    await game.step(0.1);
    server.push("game:betting_timer", { timeRemaining: 2 });
    await game.frames(1);
    const scales = [];
    for (let frame = 0; frame < 20; frame++, await game.frames(1)) scales.push(await scale());
    assert.ok(scales[0] < 1.1 && Math.max(...scales) <= 1.4 + 1e-3, `${scales}`);
    close(Math.max(...scales), 1.4, "its height");
  });

  test("a press leaves one yellow ring where it is, growing to 80 and fading in 0.5 s; the next press takes it there anew", async (t) => {
    const { game } = await seated(t);
    await game.resize(1920, 1080);
    await game.step(0.5);
    const { box } = await game.node("Board/andar");
    const units = 1;
    const ring = async () => (await game.nodes("Ripples/Ripple")).filter((node) => node.visible !== false);
    const press = async (point) => {
      await game.send("pointer", { action: "move", ...point });
      await game.pointer("down", point);
      await game.pointer("up", point);
    };
    const centre = ({ x, y, width, height }) => [x + width / 2, y + height / 2];
    const first = { x: box.x + 10, y: box.y + 10 };
    await press(first);
    await game.step(0.25 - 2 / 60);
    const [half] = await ring();
    const [x, y] = centre(half.box);
    close(x, first.x, "across", 0.5);
    close(y, first.y, "down", 0.5);
    // Out-quad growth and in-quad fade: three quarters of the way, and three quarters opaque.
    close(half.box.width / units, 60, "its size", 1.5);
    assert.equal(half.color.slice(0, 7), "#ffe600");
    close(parseInt(half.color.slice(7), 16) / 255, 0.75, "its opacity", 0.04);
    const second = { x: first.x + 300, y: first.y + 100 };
    await press(second);
    const shown = await ring();
    assert.equal(shown.length, 1);
    const [x2, y2] = centre(shown[0].box);
    assert.deepEqual([Math.round(x2), Math.round(y2)], [Math.round(second.x), Math.round(second.y)]);
    assert.ok(shown[0].box.width / units < 15, `it starts small again: ${shown[0].box.width / units}`);
    await game.step(0.5);
    assert.equal(await game.visible("Ripples/Ripple"), false);
  });
});

test("details: a refusal that carries no payload sends an empty message plaque and leaves the table and balance as they were", async (t) => {
  const { game, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
  await join(game);
  const balance = await game.shownBalance();
  server.fault("PLACE_BET", { body: { success: false }, times: 1 });
  await game.tap("Board/andar");
  await game.untilVisible("Message", { within: 1 });
  assert.equal(await game.text("Message"), "");
  assert.deepEqual([await game.texts("PlayerChips/Chip"), await game.shownBalance()], [[], balance]);
  await game.untilHidden("Message", { within: 3 });
});

test("details: a losing stake flies onto the round caption itself", async (t) => {
  const { game, server } = await toCashout(t, "ML_KUV");
  server.push("game:cashout", { payouts: [{ username: "demo", win: 30, balance: 1020 }] });
  await game.frames(2);
  await game.step(0.95);
  const centre = ({ box }) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
  const caption = centre(await game.node("RoundInfo/Caption"));
  const chips = (await game.nodes("PlayerChips/Chip")).map(centre);
  const off = Math.min(...chips.map(({ x, y }) => Math.hypot(x - caption.x, y - caption.y)));
  assert.ok(off < 1, `the losing chip lies ${off} from the caption's centre`);
});

test("the chips on a losing side all leave for the caption as the payout begins, and are gone a second later", async (t) => {
  const { game, room, server } = await atLevelPage(t, "ML_KUV", { before: (server) => (server.balance = 1000) });
  await join(game);
  await game.tap("Board/andar");
  room.place(room.bots[0], "andar", 100);
  await game.step(0.4);
  room.stepUntil(() => !room.isOpen);
  server.push("game:round_end", { matchSide: "bahar", middleCard: room.state.middleCard });
  await game.step(1.5);
  const centre = ({ box }) => [box.x + box.width / 2, box.y + box.height / 2];
  const [x0, y0] = centre((await game.nodes("PlayerChips/Chip"))[0]);
  const [cx, cy] = centre(await game.node("RoundInfo"));
  server.push("game:cashout", { payouts: [{ username: "demo", win: 0, balance: 990 }] });
  await game.step(0.5);
  const [x, y] = centre((await game.nodes("PlayerChips/Chip"))[0]);
  assert.ok(Math.hypot(x - cx, y - cy) < Math.hypot(x0 - cx, y0 - cy) * 0.75, "on its way half a second in");
  await game.step(0.45);
  assert.notDeepEqual(await game.texts("OtherChips"), [], "still flying");
  await game.step(0.1);
  assert.deepEqual([await game.texts("PlayerChips"), await game.texts("OtherChips")], [[], []]);
});
