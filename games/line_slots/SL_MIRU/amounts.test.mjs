import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { amountReadouts, popupAmountOf, spin } from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

/** A spin's win, alone: no ways, no coins and no feature. */
const paying =
  (win) =>
  ({ payload }) =>
    Object.assign(payload, { winAmount: win, waysWins: [], coinWins: [], pendingFeatures: [] });

const jackpot = 9999999.99;

/**
 * Every text of a celebration's amount, frame by frame while the celebration stands, the frames where it has shrunk to
 * nothing too; no label may run out of its box meanwhile. `picture` is taken the first time that it reads `at`.
 */
async function amountsOf(game, celebration, { at, picture } = {}) {
  await game.until(() => game.visible(celebration), { within: 20, every: 1 / 60 });
  const texts = [];
  while (await game.visible(celebration)) {
    const amount = await game.node(`${celebration}/Amount`);
    if (amount.scale.x > 0) texts.push(amount.text);
    if (picture && amount.text === at && texts.indexOf(at) === texts.length - 1) await game.screenshot(picture);
    assert.deepEqual(await game.overflows(), [], `${celebration} at ${texts.at(-1)}`);
    await game.frames(1);
  }
  return texts;
}

/** What a celebration's amount ends on, once it has counted to it and never past it; `picturing` as above. */
async function countedOf(game, celebration, picturing) {
  const texts = await amountsOf(game, celebration, picturing);
  const past = texts.filter((text) => Number(text) > Number(texts.at(-1)));
  assert.deepEqual(past, [], `${celebration} shows more than it ends on`);
  return texts.at(-1);
}

test("the balance and wins read with three decimals, the bet and the jackpots with two, none grouped", async (t) => {
  // The least and the most bet; the grand jackpot is 9999999.99 at the most.
  const game = await launch(t, "SL_MIRU", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => {
          init.gameData.bets = [0.01, 1000];
          init.uiData.paylines.symbols.find(({ id }) => id === 7).multiplier = [jackpot / 1000];
        },
      });
    },
  });
  await game.untilHidden("PinataTrio", { within: 10 });
  await checkAmounts(
    game,
    {
      readouts: { ...amountReadouts, bet: ["TotalBet/Value", "JackpotBoard/Mini/Value", "JackpotBoard/Grand/Value"] },
      betsAtLaunch: true,
      balances: [
        [0, "0.000"],
        [0.01, "0.010"],
        [0.005, "0.005"],
        [999.995, "999.995"],
        [12345.678, "12345.678"],
        [1234567.89, "1234567.890"],
        [100000000, "100000000.000"],
      ],
      bets: [
        [0.01, "0.01", "0.10", "100.00"],
        [1000, "1000.00", "10000.00", "9999999.99"],
      ],
      outcome: "loss",
      paying,
      wins: [
        [0.001, "0.001"],
        [0.5, "0.500"],
        [250000, "250000.000"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`SL_MIRU-${name}.png`)),
  );
  assert.equal(await popupAmountOf(game, 250000, { outcome: "loss", paying, amount: "SpinWin/Amount" }), "250000.000");
  // The count runs in single precision, but it ends on the win itself.
  assert.equal(
    await popupAmountOf(game, 1234567.89, { outcome: "loss", paying, amount: "SpinWin/Amount" }),
    "1234567.890",
  );

  // Coins of 9999999.99 and 0.001 on plain cells, and meters of 999, at the most bet with the widest jackpot and
  // balance.
  game.server.fault("SPIN", {
    edit: (answer) => {
      paying(0)(answer);
      answer.matrix = [
        ["0", "1", "1", "0", "0"],
        ["1", "0", "2", "0", "1"],
        ["0", "2", "0", "1", "0"],
      ];
      answer.payload.coinWins = [
        { position: [1, 2], value: jackpot },
        { position: [2, 1], value: 0.001 },
      ];
      answer.payload.meters = { greenMeter: 999, redMeter: 999, blueMeter: 999 };
    },
    times: 1,
  });
  await spin(game, "loss");
  await game.until(() => game.visible("Coin1_2"), { within: 10 });
  assert.deepEqual([await game.text("Coin1_2"), await game.text("Coin2_1")], ["9999999.99", "0.00"]);
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("SL_MIRU-coins.png"));
  await game.rest();
  await game.tap("BetPlus");
  await game.frames(2);
  for (const pinata of ["GreenPinata", "RedPinata", "BluePinata"])
    assert.equal(await game.text(`${pinata}/Count`), "999");
  assert.equal(await game.text("JackpotBoard/Grand/Value"), "9999999.99");
  assert.deepEqual(await game.overflows(), []);
  // Each jackpot stands between its badge and its plate's rim.
  for (const tier of ["Mini", "Minor", "Major", "Mega", "Grand"]) {
    const [plate, badge, value] = await Promise.all(
      ["", "/Badge", "/Value"].map(async (child) => (await game.node(`JackpotBoard/${tier}${child}`)).box),
    );
    assert.ok(value.x >= badge.x + badge.width, `the ${tier} jackpot runs over its badge`);
    assert.ok(value.x + value.width <= plate.x + plate.width, `the ${tier} jackpot runs out of its plate`);
  }
  await game.screenshot(t.shot("SL_MIRU-most.png"));
});

test("a jackpot of 9999999.99 counts up to it in both celebrations, never past it, and ends on it", async (t) => {
  const game = await launch(t, "SL_MIRU", { before: (server) => (server.balance = 100) });
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.winAmount = jackpot;
      for (const way of payload.waysWins) way.payout = way.jackpotPayout = jackpot;
    },
    times: 1,
  });
  await spin(game, "jackpot ways win");
  for (const celebration of ["JackpotWin", "BonusWin"]) {
    const picture = t.shot(`SL_MIRU-${celebration}.png`);
    const ended = await countedOf(game, celebration, { at: "9999999.990", picture });
    assert.equal(ended, "9999999.990", `${celebration} ends on the jackpot`);
  }
  await game.rest();
  assert.equal(await game.text("Win/Value"), "9999999.990");

  // The next, smaller jackpot, the major at the first bet of 0.1, shows nothing of the one before, not even as its panel opens.
  await spin(game, "jackpot ways win");
  assert.equal(await countedOf(game, "JackpotWin"), "5.000");
});
