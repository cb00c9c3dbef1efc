import { describe } from "node:test";
import { join } from "../../../kit/andar_bahar/player.mjs";
import {
  atLevelPage,
  firstCardWinStakes,
  limitRowsOutOfOrder,
  linksAfterTextHandOff,
  tableScenarios,
} from "../../../kit/andar_bahar/scenarios.mjs";
import { assert, test } from "../../../tests/support/game.mjs";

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

  test("an andar win on the second card pays onto andar first, and shows the player's payout there", async (t) => {
    assert.deepEqual(await firstCardWinStakes(t, "ML_KUV"), { andar: ["300", "200"], first_1_andar: ["10", "100"] });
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
