// What an init after the first, on the same link or after a new hand-off, leaves of each line slot's screen.
import { pushInitAgain, sentOf } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const toPaytable = ["MenuOpen", "Menu/Paytable"];
const doubledPays = (init) => {
  for (const symbol of init.uiData.paylines.symbols)
    if (Array.isArray(symbol.multiplier)) symbol.multiplier = symbol.multiplier.map((pay) => pay * 2);
};

/** The server sends its init again over a link that a new hand-off opens, first changed by `edit`. */
async function handOffWithInit(game, edit = () => {}) {
  let sent = false;
  const mark = (init) => {
    sent = true;
    edit(init);
  };
  game.server.fault("game:init", { edit: mark, times: 1 });
  await game.handOffAgain();
  await game.until(() => sent, { within: 5 });
  await game.step(0.2);
}

// The bet's texts stay as the opening or the last bet change wrote them, which setting the bet again would write in
// another form.
for (const { code, steps } of [
  { code: "SL_JOVU", steps: [] },
  { code: "SL_WIXO", steps: [] },
  { code: "SL_MUFR", steps: [] },
  { code: "SL_JOXU", steps: ["BetPlus"] },
]) {
  test(`${code}: a later init of the same game leaves the bet's texts and all else on screen as they stand`, async (t) => {
    const game = await launch(t, code);
    await game.tapThrough(...steps);
    await game.step(0.5);
    const shown = await game.texts();
    await pushInitAgain(game, () => {});
    await game.step(0.5);
    assert.deepEqual(await game.texts(), shown);
    assert.equal(game.entered.length, 1);
  });
}

// A later init changes nothing on screen, nor does a change of the bet and back after it: the paytable and the
// jackpots keep the first init's pays and multipliers.
for (const { code, open, close } of [
  { code: "SL_BUXA", open: toPaytable, close: ["PaytablePopup/Close", "MenuClose"] },
  // The jackpot board, its multipliers times the bet, is raised into view once the opening has played.
  { code: "SL_MIRU", open: [], close: [] },
]) {
  for (const { road, later } of [
    { road: "the same link", later: (game) => pushInitAgain(game, doubledPays) },
    { road: "a new hand-off", later: (game) => handOffWithInit(game, doubledPays) },
  ]) {
    test(`${code}: a later init over ${road} leaves its pays off the screen, also after a bet change`, async (t) => {
      const game = await launch(t, code);
      if (code === "SL_MIRU") await game.untilHidden("PinataTrio", { within: 10 });
      const look = async () => {
        await game.tapThrough(...open);
        const texts = await game.texts();
        await game.tapThrough(...close);
        return texts;
      };
      const shown = await look();
      await later(game);
      assert.deepEqual(await look(), shown);
      await game.tapThrough("BetPlus", "BetMinus");
      assert.deepEqual(await look(), shown);
    });
  }
}

// A later init's pays show at the next bet change, not at once; the bet stays.
for (const { road, later } of [
  { road: "the same link", later: (game) => pushInitAgain(game, doubledPays) },
  { road: "a new hand-off", later: (game) => handOffWithInit(game, doubledPays) },
]) {
  test(`SL_ZUQI: a later init over ${road} shows its pays at the next bet change`, async (t) => {
    const game = await launch(t, "SL_ZUQI");
    await game.tap("BetPlus");
    const bet = await game.text("TotalBet/Value");
    // Wild x10 pays 200 times the total bet at most, the seven 100 times.
    const pays = async () => {
      await game.tapThrough(...toPaytable);
      const shown = [await game.text("Pay9/Amount"), await game.text("Pay5/Amount")];
      await game.tapThrough("PaytablePopup/Close", "MenuClose");
      return shown;
    };
    const before = await pays();
    const [wild, seven] = before.map(Number);
    await later(game);
    assert.deepEqual(await pays(), before);
    assert.equal(await game.text("TotalBet/Value"), bet);
    await game.tapThrough("BetPlus", "BetMinus");
    assert.deepEqual(await pays(), [(wild * 2).toFixed(2), (seven * 2).toFixed(2)]);
    assert.equal(await game.text("TotalBet/Value"), bet);
  });
}

// The first init of a new hand-off sets the game up as the very first did, from the first bet, and enters it again.
for (const code of ["SL_FAXU", "SL_FIRO", "SL_QULA", "SL_ROMIX"]) {
  test(`${code}: a new hand-off's init sets the game up again from the first bet`, async (t) => {
    const game = await launch(t, code);
    await game.step(0.5);
    const opening = await game.texts();
    await game.tapThrough("BetPlus");
    assert.notDeepEqual(await game.texts(), opening);
    await handOffWithInit(game);
    assert.deepEqual(await game.texts(), opening);
    assert.equal(game.entered.length, 2);
  });
}

// A game set up once is entered once: a new hand-off's init refreshes its paytable alone.
const enteredOnce = [
  ...["SL_ZIJO", "SL_HOTU", "SL_ZIPA", "SL_KANU", "SL_NAVO", "SL_BIRQ", "SL_JOVU", "SL_WIXO", "SL_PINWE", "SL_MUFR"],
  ...["SL_NUXO", "SL_QOZU", "SL_WUPE", "SL_JEZU", "SL_TRUV", "SL_VUKO", "SL_KAPI", "SL_OKRU", "SL_ZOXI", "SL_MIVA"],
  ...["SL_PAVU", "SL_QOXE", "SL_ZOKY", "SL_KOTI", "SL_XOJU", "SL_DUWA", "SL_JOXU", "SL_BUXA", "SL_NIRA", "SL_DOXU"],
  ...["SL_VUXO", "SL_MIRU", "SL_ZUQI", "SL_TRAX", "SL_GOKI", "SL_VUQI", "SL_TOVU", "SL_QOJE", "SL_QUZA", "SL_PAFO"],
  "SL_ZOKE",
];
for (const code of enteredOnce) {
  test(`${code}: a new hand-off's init does not enter the game again, and leaves the bet and the screen`, async (t) => {
    const game = await launch(t, code);
    if (code === "SL_MIRU") await game.untilHidden("PinataTrio", { within: 10 });
    if (await game.visible("BetPlus")) await game.tap("BetPlus");
    await game.step(0.5);
    // Riviera Jetset's status line takes turns between two texts by itself.
    const texts = async () =>
      (await game.texts()).filter((text) => code !== "SL_JEZU" || !/place your bet|win ways/.test(text));
    const shown = await texts();
    await handOffWithInit(game);
    assert.equal(game.entered.length, 1);
    assert.deepEqual(await texts(), shown);
    assert.equal(await game.tappable("Spin"), true);
  });
}

// An init after the first that names no player is taken all the same: its bets and pays, with the balance that the
// server gave last.
test("SL_NUXO: a later init without a player takes its bets and pays and keeps the balance", async (t) => {
  const game = await launch(t, "SL_NUXO", { before: (server) => (server.balance = 1000) });
  await game.play("loss");
  const balance = await game.text("Balance/Value");
  let bets = [];
  await pushInitAgain(game, (init) => {
    delete init.player;
    doubledPays(init);
    bets = init.gameData.bets = init.gameData.bets.map((bet) => bet * 2);
  });
  assert.equal(await game.text("Balance/Value"), balance);
  await game.tap("Info_button");
  await game.untilVisible("PaytablePopup");
  assert.equal(await game.text("Pays0/Text"), "x - 40x\nx - 16x\nx - 6x");
  await game.tap("PaytablePopup/Close");
  await game.tap("BetPlus");
  assert.equal(await game.text("LineBet/Value"), String(bets[1]));
  await game.play("loss");
  await game.checkBalance();
});

// An init that offers no bet cannot be played: a first one is refused as any other that cannot be used, and a later
// one leaves the bets as they were.
test("SL_NUXO: an init without a bet is refused, the first losing the link, a later one leaving the bets", async (t) => {
  for (const edit of [(init) => (init.gameData.bets = []), (init) => delete init.gameData]) {
    const first = await launch(t, "SL_NUXO", { ready: false, before: (server) => server.fault("game:init", { edit }) });
    await first.untilVisible("DisconnectPopup", { within: 5 });
    assert.equal(first.entered.length, 0);
    assert.equal(await first.tappable("Spin"), false);
    assert.ok(first.log.some(({ text }) => text.startsWith("[SocketIO] Init parse failed")));
  }
  const game = await launch(t, "SL_NUXO", { before: (server) => (server.balance = 1000) });
  await game.tap("BetPlus");
  const bet = await game.text("LineBet/Value");
  await pushInitAgain(game, (init) => (init.gameData.bets = []));
  await game.tapThrough("BetPlus", "BetMinus");
  assert.equal(await game.text("LineBet/Value"), bet);
  await game.play("loss");
  await game.checkBalance();
});

/** What every label on the screen holds, shown or not: the paytable's pages among them. */
async function heldTexts(game) {
  const held = [];
  const walk = (node) => {
    if (node.markup) held.push(node.markup);
    node.children.forEach(walk);
  };
  (await game.tree("", { inactive: true })).forEach(walk);
  return held;
}

// The paytable writes a special symbol's description only when a symbol of its name comes: a later init that leaves
// the specials out keeps what the last one wrote. Those whose descriptions go with the symbol empty them.
const keepingDescriptions = [
  ...["SL_BIRQ", "SL_DOXU", "SL_FAXU", "SL_FIRO", "SL_GOKI", "SL_JOVU", "SL_JOXU", "SL_KANU", "SL_KAPI", "SL_KOTI"],
  ...["SL_NUXO", "SL_OKRU", "SL_PAVU", "SL_PINWE", "SL_QOJE", "SL_QOXE", "SL_QOZU", "SL_VUQI", "SL_WIXO", "SL_WUPE"],
  ...["SL_ZIJO", "SL_ZOKY", "SL_ZOXI"],
];
for (const { code, keeps } of [
  ...keepingDescriptions.map((code) => ({ code, keeps: true })),
  ...["SL_HOTU", "SL_XOJU", "SL_DUWA"].map((code) => ({ code, keeps: false })),
]) {
  test(`${code}: a later init without its special symbols ${keeps ? "keeps" : "empties"} their descriptions`, async (t) => {
    const game = await launch(t, code);
    await game.step(0.5);
    const held = await heldTexts(game);
    const { symbols } = game.server.session.game.rules.init(game.server.session).uiData.paylines;
    const specials = symbols.filter(({ description }) => description && held.includes(description));
    assert.ok(specials.length > 0, "no description of the init shows on the paytable");
    await pushInitAgain(game, (later) => {
      later.uiData.paylines.symbols = later.uiData.paylines.symbols.filter(
        ({ name }) => !specials.some((special) => special.name === name),
      );
    });
    await game.step(0.2);
    const after = await heldTexts(game);
    for (const { name, description } of specials)
      assert.equal(after.includes(description), keeps, `the description of ${name}`);
  });
}

// A later init whose bets differ yet still offer the chosen one: the bar shows the bet at the chosen place, which the
// next spin stakes and asks for.
for (const [name, edit] of [
  ["the chosen bet at its place among others", (bets) => [bets[0], bets[1], bets[2] * 2, bets[2] * 4]],
  ["the chosen bet one place on", (bets) => [bets[0] / 2, ...bets]],
]) {
  test(`SL_ZIJO: a later init with ${name} stakes what the bar shows`, async (t) => {
    const game = await launch(t, "SL_ZIJO", { before: (server) => (server.balance = 1000) });
    await game.tap("BetPlus");
    let offered = [];
    await pushInitAgain(game, (init) => (offered = init.gameData.bets = edit(init.gameData.bets)));
    const [lineBet, totalBet] = await Promise.all(
      ["LineBet/Value", "TotalBet/Value"].map(async (bar) => Number(await game.text(bar))),
    );
    assert.equal(lineBet, offered[1]);
    const before = Number(await game.text("Balance/Value"));
    const sent = game.server.requests.length;
    game.server.force("loss");
    await game.tap("Spin");
    await game.until(() => game.server.requests.length > sent);
    assert.equal(game.server.requests[sent].payload.betIndex, 1);
    // The stake counts down off the balance to what the bar shows.
    const staked = async () => (before - Number(await game.text("Balance/Value"))).toFixed(3);
    await game.until(async () => (await staked()) === totalBet.toFixed(3), { within: 2 });
    await game.rest();
  });
}

// A later init that gives another balance leaves the balance on show, unchecked against the bet; the next round ends
// on the server's.
for (const { code, road } of [
  { code: "SL_ZIJO", road: "the same link" },
  { code: "SL_ZIJO", road: "a new hand-off" },
  { code: "SL_HOTU", road: "the same link" },
  { code: "SL_NIRA", road: "the same link" },
  { code: "SL_NIRA", road: "a new hand-off" },
  { code: "SL_OKRU", road: "the same link" },
]) {
  test(`${code}: a later init over ${road} leaves the balance on show until the next round ends`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const later = (edit) => (road === "a new hand-off" ? handOffWithInit(game, edit) : pushInitAgain(game, edit));
    await game.step(0.5);
    const shown = await game.balanceText();
    for (const balance of [1.5, 500]) {
      game.server.balance = balance;
      await later(() => {});
      await game.step(0.5);
      assert.equal(await game.balanceText(), shown, `after an init with ${balance}`);
      assert.equal(await game.visible("LowBalancePopup"), false);
    }
    await game.play("loss");
    await game.checkBalance();
  });
}

// During a round the stake's count-down and the result keep the balance; the round ends on the server's last one.
test("SL_ZIJO: a later init during a round shows its balance as the round ends", async (t) => {
  const game = await launch(t, "SL_ZIJO", { before: (server) => (server.balance = 1000) });
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(() => sentOf(game, "SPIN").length === 1);
  await game.step(0.1);
  game.server.balance = 200;
  await pushInitAgain(game, () => {});
  assert.notEqual(await game.balanceText(), "200.000");
  await game.rest();
  await game.checkBalance();
  assert.equal(await game.visible("LowBalancePopup"), false);
});

// A later init that no longer sends a symbol leaves no pays of the init before on that symbol's card.
for (const { code, card, kept } of [
  { code: "SL_HOTU", card: "Pays8", kept: "Pays0" },
  { code: "SL_KANU", card: "Pays10", kept: "Pays0" },
]) {
  test(`${code}: a later init without a symbol empties its card and writes the others at the bet`, async (t) => {
    const game = await launch(t, code);
    let symbols = [];
    await pushInitAgain(game, (init) => {
      const id = Number(card.slice(4));
      symbols = init.uiData.paylines.symbols = init.uiData.paylines.symbols.slice(0, id);
      symbols[0].multiplier = [0, 0, symbols[0].multiplier[2]];
    });
    await game.tapThrough(...toPaytable);
    await game.untilVisible("PaytablePopup");
    assert.equal((await game.node(`${card}/Text`)).text, "");
    const lineBet = Number(await game.text("LineBet/Value"));
    assert.equal(await game.text(`${kept}/Text`), `\n3x - ${symbols[0].multiplier[2] * lineBet}`);
  });
}
