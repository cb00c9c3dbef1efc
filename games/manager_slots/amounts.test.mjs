import { checkAmounts } from "../../kit/slot_client/player.mjs";
import { assert, farBalances, LANDSCAPE, launch, PORTRAIT, test } from "../../tests/support/game.mjs";

/** A line win of the template's wire, the whole of it spread over the round's lines. */
const lineWinsOf =
  (win) =>
  ({ payload }) => {
    payload.winAmount = payload.grandTotalWin = win;
    for (const line of payload.lineWins) line.winInCash = line.payout = win / payload.lineWins.length;
  };

/**
 * Each game's total bet at the least and the most bet, for its lines (`totals`), the round that wins (`outcome`) and
 * how its answer is made to pay a win (`paying`), and the jackpots' plates where the game has them.
 */
const games = {
  SL_FUVI: { totals: ["0.1", "10000"] },
  SL_QERN: { totals: ["0.1", "10000"] },
  SL_BUVI: { totals: ["0.4", "40000"] },
  SL_KOJY: { totals: ["0.25", "25000"] },
  SL_WERN: {
    about: "the bet as it is",
    // Ten lines of each bet.
    totals: ["0.1", "10000"],
    paying:
      (win) =>
      ({ payload }) => {
        payload.totalWin = win;
        for (const line of payload.winningLines) line.payout = win / payload.winningLines.length;
      },
    jackpots: null,
  },
  SL_ZEXA: {
    about: "the bet too",
    // Twenty lines of each bet; the jackpots are so many bets.
    totals: ["0.20", "20000.00"],
    outcome: "line win",
    paying:
      (win) =>
      ({ payload }) => {
        payload.winAmount = win;
        for (const line of payload.lineWins) line.amount = win / payload.lineWins.length;
      },
    jackpots: null,
  },
};

for (const [
  code,
  {
    about = "the bet with up to three",
    totals: [least, most],
    ...row
  },
] of Object.entries(games)) {
  test(`${code}: the balance and win read with two decimals, ${about}, none grouped, inside their plates`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await checkAmounts(
      game,
      {
        readouts: { balance: "Balance/Value", balancePrefix: "", win: "Won/Win", portraitWin: "" },
        balances: farBalances.twoDecimals,
        jackpots: {
          values: { grandJackpot: "9999999.99", majorJackpot: "", minorJackpot: "$1000", miniJackpot: "0.01" },
          texts: ["$9999999.99", "$0.00", "$1000", "$0.01"],
        },
        bets: [
          [0.01, least],
          [1000, most],
        ],
        outcome: "one line",
        paying: lineWinsOf,
        wins: [
          [0.001, "0.00"],
          [0.5, "0.50"],
          [250000, "250000.00"],
        ],
        ...row,
      },
      (game, name) => game.screenshot(t.shot(`${code}-${name}.png`)),
    );
  });
}

test("SL_DUMO: every amount as short as it reads up to three decimals, 00.00 for nothing, inside its plate", async (t) => {
  // The least and the most bet, and a grand jackpot of 9999999.99 at the most: the jackpots are the total bet, 20
  // lines of the bet, times their tiers' payouts.
  const grand = 9999999.99 / 20000;
  const game = await launch(t, "SL_DUMO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => {
          init.gameData.bets = [0.01, 1000];
          init.features.jackpot.payout = [10, 20, 50, grand];
        },
      });
    },
  });
  await checkAmounts(
    game,
    {
      readouts: {
        balance: "Balance",
        balancePrefix: "",
        win: "TotalWin",
        portraitWin: "",
        bet: ["TotalBet", "Jackpot0/Value", "Jackpot3/Value"],
      },
      betsAtLaunch: true,
      lowBalancePopup: "ErrorPopup",
      // A win of three total bets or more counts in the tier popup, which a tap brings to its end.
      async settle(game, win) {
        if (win >= 0.6) {
          await game.untilVisible("WinTypePopup/Tier", { within: 20 });
          await game.tap("WinTypePopup/Skip");
          await game.frames(2);
          assert.equal(await game.text("WinTypePopup/Amount/Value"), "250000", "the tier popup's count");
          assert.deepEqual(await game.overflows(), []);
          await game.screenshot(t.shot("SL_DUMO-tier.png"));
          await game.tap("WinTypePopup/Skip");
        }
        await game.rest();
      },
      balances: [
        [0, "00.00"],
        [0.005, "0.005"],
        [0.0004, "0"],
        [999.995, "999.995"],
        [12345.678, "12345.678"],
        [1234567.89, "1234567.89"],
        [100000000, "100000000"],
      ],
      bets: [
        [0.01, "0.2", "2", "100"],
        [1000, "20000", "200000", "9999999.99"],
      ],
      outcome: "lines",
      paying:
        (win) =>
        ({ payload }) => {
          payload.winAmount = win;
          payload.lineWins.splice(1);
          payload.lineWins[0].payout = win;
        },
      wins: [
        [0.001, "0.001"],
        [0.5, "0.5"],
        [250000, "250000"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`SL_DUMO-${name}.png`)),
  );
  // The most bet, with the widest jackpot and balance.
  await game.tap("BetPlus");
  await game.frames(2);
  assert.equal(await game.text("Jackpot3/Value"), "9999999.99");
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("SL_DUMO-most.png"));
});

test("SL_DUMO: at the most bet the coins, the cash collect, the bonus's counters and its win stay inside their boxes", async (t) => {
  const game = await launch(t, "SL_DUMO", {
    before: (server) => {
      server.balance = 100000000;
      server.fault("game:init", { edit: (init) => (init.gameData.bets = [1000]) });
    },
  });
  const amount = (value) => (value <= 0 ? "00.00" : String(Math.round(value * 1000) / 1000));
  // The paytable's pays, the bet's line share times each count's multiplier.
  await game.tap("Info");
  await game.step(0.5);
  const pays = (await game.texts("InfoPanel")).filter((text) => text.startsWith("5x "));
  assert.ok(pays.length > 0 && pays.every((text) => /^5x \d+(\.\d{1,3})?\n4x /.test(text)), pays.join(" | "));
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("SL_DUMO-paytable.png"));
  await game.tap("InfoBack");
  await game.step(0.5);
  // The stand-in plays its own least bet, a total of 0.2: its amounts become those of a total of 20000.
  const scaled = (value) => Math.round(value * 100000 * 100) / 100;
  const answers = [];
  game.server.fault("SPIN", {
    edit: (answer) => {
      const { payload, features } = answer;
      payload.winAmount = scaled(payload.winAmount);
      payload.cashCollectResult.totalValue = scaled(payload.cashCollectResult.totalValue);
      for (const key of ["totalValue", "grandPrizeAmount"])
        if (payload.linkFeatureResult?.[key]) payload.linkFeatureResult[key] = scaled(payload.linkFeatureResult[key]);
      if (features?.featureWin) features.featureWin = scaled(features.featureWin);
      answers.push(structuredClone(answer));
    },
  });
  /** Plays out to rest, pressing the bonus's prompts, with no label out of its box; pictures as `shoot` asks. */
  async function playOut(shoot = async () => {}) {
    for (let step = 0; step < 600 && !(await game.member("SlotManager", "IsAtRest")); step++) {
      assert.deepEqual(await game.overflows(), [], `at ${game.time.toFixed(1)} s`);
      await shoot();
      for (const prompt of ["FeatureStart", "FeatureSpin"]) if (await game.tappable(prompt)) await game.tap(prompt);
      await game.step(0.2);
    }
    await game.rest();
  }

  game.server.force("cash collect");
  await game.tap("Spin");
  let collected;
  await playOut(async () => {
    if (!(await game.visible("CoinWinDisplay"))) return;
    if (collected === undefined) await game.screenshot(t.shot("SL_DUMO-cash-collect.png"));
    collected = await game.text("CoinWinDisplay/Amount");
  });
  const { totalValue } = answers.at(-1).payload.cashCollectResult;
  assert.ok(totalValue >= 20000, `a cash collect of ${totalValue}`);
  assert.equal(collected, amount(totalValue));

  game.server.force("respin reset");
  await game.tap("Spin");
  let counted = false;
  let won;
  await playOut(async () => {
    if (!counted && (await game.visible("SpinCounter")) && (await game.tappable("FeatureSpin"))) {
      counted = true;
      await game.screenshot(t.shot("SL_DUMO-bonus.png"));
    }
    if (!(await game.visible("FeaturePopup/FeatureWinFace"))) return;
    if (won === undefined) await game.screenshot(t.shot("SL_DUMO-bonus-win.png"));
    won = await game.text("FeatureWinFace/Amount");
  });
  const win = answers.at(-1).features?.featureWin ?? answers.at(-1).payload.winAmount;
  assert.ok(win >= 20000, `a bonus win of ${win}`);
  assert.equal(won, amount(win));
});

test("SL_DUMO: the free-spin counter at 999 played and 999 left, and the longest autoplay's count, fit their plates", async (t) => {
  for (const [shape, size] of [
    ["landscape", LANDSCAPE],
    ["portrait", PORTRAIT],
  ]) {
    const game = await launch(t, "SL_DUMO", { before: (server) => (server.balance = 1000) });
    await game.resize(...size);
    await game.step(1);
    // The stand-in's first free spin leaves 1000 of 1998, so that the next one starts on 999 played and 999 left;
    // the rest play as it deals.
    let edited = false;
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        if (edited || !payload.isFreeSpinActive || payload.isFreeSpinTriggered) return;
        edited = true;
        payload.totalFreeSpins = 1998;
        payload.freeSpinsRemaining = 1000;
      },
    });
    game.server.force("free-spin trigger");
    await game.tap("Spin");
    await game.untilTappable("FeatureStart", { within: 40 });
    await game.tap("FeatureStart");
    await game.until(async () => (await game.text("SpinCounter/Count")) === "999/1998", { within: 30 });
    assert.deepEqual(await game.overflows(), [], shape);
    await game.screenshot(t.shot(`SL_DUMO-free-spins-999-${shape}.png`));
    await game.rest({ within: 300 });
    await game.checkBalance();

    // The autoplay panel's longest run, 100 spins, counts down from 99 once its first spin is out.
    await game.hold("Spin", 1.2);
    await game.step(0.2);
    assert.equal(await game.text("AutoplayPanel/Option1"), "100 Spins");
    await game.tap("AutoplayPanel/Option1");
    await game.tap("AutoplayStart");
    await game.frames(3);
    assert.equal(await game.text("AutoplayCounter/Count"), "99");
    assert.deepEqual(await game.overflows(), [], shape);
    await game.screenshot(t.shot(`SL_DUMO-autoplay-100-${shape}.png`));
    await game.tap("AutoStop");
    await game.rest({ within: 60 });
  }
});
