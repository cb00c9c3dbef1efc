// A player who leaves in the middle of a feature and opens the game again finds it where it stood: the server keeps
// it for the player, and the game takes it back and plays it to its end, with the server's counts, on the server's
// balance. For the games that take back a feature from the server's next answer.
import { open, spins } from "../kit/slot_manager/scenarios.mjs";
import { assert, launch, test } from "../tests/support/game.mjs";

const losses = (game, count) => {
  for (let round = 0; round < count; round++) game.server.force("loss");
};

const GAMES = {
  "SL_ZEXA free spins": {
    open: (t) => open(t, "SL_ZEXA"),
    async enter(game) {
      game.server.force("free spins");
      losses(game, 12);
      await game.tap("Spin");
      await game.untilVisible("FreeSpinIntroPage", { within: 15 });
      await game.tap("FreeSpinIntroPage/TimerSkipButton");
      await game.until(() => spins(game) >= 3, { within: 20 });
    },
    kept: (game) => game.server.session.saved.feature.freeSpinsLeft,
    cleared: ({ server }) => server.session.saved.feature.freeSpinsLeft === 0,
    // The spin that brings them back is the next of them, free as they all are.
    async comeBack(game) {
      await game.tap("Spin");
      await game.untilVisible("FreeSpinCountPanel", { within: 10 });
    },
    async untilEnd(game) {
      await game.until(
        async () => (await game.visible("WinTextObject")) && (await game.node("WinTextObject")).sprite === "total-win",
        { within: 200 },
      );
    },
    spins: 9,
    returnStake: 0,
  },
  "SL_ZEXA hold and win": {
    open: (t) => open(t, "SL_ZEXA"),
    async enter(game) {
      game.server.force("hold and win");
      await game.tap("Spin");
      await game.untilVisible("BonusIntroPage", { within: 20 });
      await game.untilHidden("BonusIntroPage", { within: 10 });
      await game.until(() => spins(game) >= 3, { within: 30 });
    },
    kept: (game) => game.server.session.saved.feature.hold.respinsLeft,
    cleared: ({ server }) => server.session.saved.feature.hold === null,
    async comeBack(game) {
      await game.tap("Spin");
      await game.untilVisible("BonusSlotPanel", { within: 20 });
    },
    async untilEnd(game) {
      await game.untilVisible("WinTextObject", { within: 120 });
      await game.until(async () => (await game.node("WinTextObject")).sprite === "bonus-win", { within: 30 });
    },
    returnStake: 0,
    // Its respins run out before a second return.
    leaves: [1],
  },
  "SL_PINWE free spins": {
    open: (t) => launch(t, "SL_PINWE", { before: (server) => (server.balance = 1000) }),
    async enter(game) {
      game.server.force("free spins");
      losses(game, 12);
      await game.tap("Spin");
      await game.untilVisible("FreeSpinBoard", { within: 20 });
      await game.until(() => spins(game) >= 3, { within: 30 });
    },
    kept: ({ server }) => server.session.saved.freeSpins,
    cleared: ({ server }) => server.session.saved.freeSpins === 0,
    async comeBack(game) {
      await game.tap("Spin");
      await game.untilVisible("FreeSpinBoard", { within: 20 });
    },
    untilEnd: (game) => game.untilHidden("FreeSpinBoard", { within: 200 }),
    spins: 11,
    returnStake: 0,
  },
  "SL_PINWE lever bonus": {
    open: (t) => launch(t, "SL_PINWE", { before: (server) => (server.balance = 1000) }),
    async enter(game) {
      game.server.force("lever bonus");
      await game.tap("Spin");
      await pull(game);
    },
    kept: ({ server }) => (server.session.saved.bonus ?? server.session.state.bonus)?.left ?? 0,
    cleared: ({ server }) => !server.session.saved.bonus,
    // A paid spin, played as ever, whose answer opens the bonus again with the pulls still held.
    async comeBack(game) {
      game.server.force("loss");
      await game.tap("Spin");
      await game.untilTappable("LeverBonus/Lever", { within: 30 });
      const { left, total } = game.server.session.saved.bonus;
      assert.equal(await game.text("LeverBonus/Pulls/Value"), String(left));
      // The total opens at nothing, whatever the earlier pulls won, until the next pull's answer gives the server's.
      assert.ok(total > 0);
      assert.equal(await game.text("LeverBonus/Total/Value"), "0.00");
    },
    async untilEnd(game) {
      while (game.server.session.saved.bonus) await pull(game);
      await game.untilTappable("FeatureEndBtn", { within: 15 });
      await game.tap("FeatureEndBtn");
    },
    // The trigger and its three pulls, one before each time the player leaves.
    spins: 4,
    onward: pull,
    paidReturn: true,
    returnStake: 1.5,
  },
  "SL_KANU free spins": {
    open: (t) => launch(t, "SL_KANU", { before: (server) => (server.balance = 1000) }),
    async enter(game) {
      // The wheel's sixth slice: five free spins.
      game.server.force("free spins", { index: 5 });
      losses(game, 12);
      await game.tap("Spin");
      // The wheel that awards them turns at a tap.
      await game.until(
        async () => spins(game) >= 3 || ((await game.tappable("WheelSpin")) && (await game.tap("WheelSpin"), false)),
        { within: 60 },
      );
    },
    kept: ({ server }) => server.session.saved.freeSpins,
    cleared: ({ server }) => server.session.saved.freeSpins === 0,
    // Once the spin that brings them back has played out: the next is asked for, or it was the last.
    async comeBack(game) {
      const before = spins(game);
      await game.tap("Spin");
      const last = () => game.server.session.saved.freeSpins === 0;
      await game.until(() => spins(game) >= before + 2 || last(), { within: 30 });
      // The last one lands in its own time: a reel's boost may hold it back.
      if (last()) await game.rest({ within: 30 });
    },
    untilEnd: (game) => game.until(() => game.server.session.saved.freeSpins === 0, { within: 200 }),
    spins: 6,
    // Its return plays two of its five; the third is already one too many to leave before.
    between: 0,
    returnStake: 0,
  },
  "SL_JOZA free games": {
    open: (t) => launch(t, "SL_JOZA", { before: (server) => (server.balance = 1000) }),
    async enter(game) {
      // The free games played before the player leaves win, so that the run's win is more than the rest's.
      game.server.force("free spins");
      game.server.force("lines");
      game.server.force("lines");
      losses(game, 14);
      await game.tap("Spin");
      await game.untilTappable("SpinControls/Start", { within: 30 });
      await game.tap("SpinControls/Start");
      await game.until(() => spins(game) >= 3, { within: 30 });
    },
    kept: ({ server }) => server.session.saved.free.remaining,
    cleared: ({ server }) => server.session.saved.free === null,
    // A paid spin, played as ever, whose answer tells the free games still open.
    async comeBack(game) {
      await game.tap("Spin");
      await game.untilTappable("SpinControls/Start", { within: 30 });
      // The counter is the run's: the games left of the ten that the trigger won.
      const left = game.server.session.saved.free.remaining;
      assert.equal(await game.text("FreeGamesCounter"), `FREE GAMES ${left} / 10`);
      await game.tap("SpinControls/Start");
    },
    async untilEnd(game) {
      await game.untilTappable("FreeGamesEnd/Take", { within: 200 });
      const rounds = game.server.world.ledger.rounds(game.server.account);
      // The free games' win is the whole run's, the games before the player left included.
      const free = rounds.filter(({ bet }) => bet === 0);
      const featureWin = free.reduce((total, { win }) => total + win, 0);
      assert.ok(featureWin > 0);
      assert.equal(await game.text("FreeGamesEnd/Card/FeatureWin"), featureWin.toFixed(2));
      // The trigger's win is that of the spin that won the run, not of the spin that brought it back.
      const trigger = rounds.filter(({ bet }) => bet > 0).at(-1);
      assert.ok(trigger.win > 0);
      assert.equal(await game.text("FreeGamesEnd/Card/GameWin"), trigger.win.toFixed(2));
      assert.equal(await game.text("FreeGamesEnd/Card/TotalWin"), (trigger.win + featureWin).toFixed(2));
      await game.tap("FreeGamesEnd/Take");
    },
    spins: 11,
    paidReturn: true,
    // The first bet, twenty lines.
    returnStake: 20,
  },
  "SL_JOZA gift pick": {
    open: (t) => launch(t, "SL_JOZA", { before: (server) => (server.balance = 1000) }),
    async enter(game) {
      game.server.force("gift pick");
      await game.tap("Spin");
      await game.untilTappable("GiftPick/Table/Start", { within: 30 });
      await game.tap("GiftPick/Table/Start");
      await pick(game);
    },
    kept({ server }) {
      const gifts = server.session.saved.gifts ?? server.session.state.gifts;
      return gifts ? gifts.prizes.length - gifts.selected.length : 0;
    },
    cleared: ({ server }) => !server.session.saved.gifts,
    // A paid spin, played as ever, whose answer offers the gifts again with the picks still held.
    async comeBack(game) {
      game.server.force("loss");
      await game.tap("Spin");
      await game.untilTappable("GiftPick/Table/Start", { within: 30 });
      await game.tap("GiftPick/Table/Start");
      await game.untilVisible("Prompt/PickGift", { within: 10 });
    },
    async untilEnd(game) {
      while (game.server.session.saved.gifts) await pick(game);
      await game.untilTappable("GiftPick/TotalWin/Take", { within: 15 });
      await game.tap("GiftPick/TotalWin/Take");
    },
    spins: 1,
    // Between two returns, one more pick.
    onward: pick,
    paidReturn: true,
    returnStake: 20,
  },
};

/** One pull of the lever, until its answer has landed. */
async function pull(game) {
  const before = spins(game);
  await game.untilTappable("LeverBonus/Lever", { within: 30 });
  await game.tap("LeverBonus/Lever");
  await game.until(() => spins(game) > before, { within: 10 });
  await game.until(async () => (await game.tappable("LeverBonus/Lever")) || !game.server.session.saved.bonus, {
    within: 30,
  });
}

/** Opens the first gift still shut, until its prize shows. */
async function pick(game) {
  for (let gift = 0; ; gift++) {
    if (await game.visible(`Prize${gift}`)) continue;
    await game.untilTappable(`Gift${gift}`, { within: 10 });
    await game.tap(`Gift${gift}`);
    await game.untilVisible(`Prize${gift}`, { within: 10 });
    return;
  }
}

for (const [name, entry] of Object.entries(GAMES))
  for (const leaves of entry.leaves ?? [1, 2])
    test(`${name}: left part-way ${leaves > 1 ? "twice" : "once"}, the feature comes back with the next spin and goes on to its end`, async (t) => {
      const game = await entry.open(t);
      const start = game.server.balance;
      await entry.enter(game);
      for (let leave = 1; leave <= leaves; leave++) {
        if (leave > 1 && entry.onward) await entry.onward(game);
        else if (leave > 1) {
          // Away again, a few spins into the feature brought back.
          const back = spins(game);
          await game.until(() => spins(game) >= back + (entry.between ?? 2), { within: 60 });
        }
        const kept = entry.kept(game);
        assert.ok(kept > 0, "the feature is under way as the player leaves");
        const before = spins(game);
        await game.leave();
        await game.enter();
        assert.equal(spins(game), before, "nothing is asked for before the player spins");
        const held = game.server.balance;
        await entry.comeBack(game);
        await game.screenshot(t.shot(`${name.replaceAll(" ", "-")}-back-${leave}.png`));
        // Wins only add to it: the balance shown never drops by more than the return spin costs.
        assert.ok(
          (await game.shownBalance()) > held - entry.returnStake - 0.005,
          `the game shows ${await game.shownBalance()} on the way back, from ${held}`,
        );
      }
      await entry.untilEnd(game);
      await game.rest();
      assert.ok(entry.cleared(game), "the server holds nothing more of the feature");
      // A return that the server plays as a paid spin is one spin more.
      const paidReturns = entry.paidReturn ? leaves : 0;
      if (entry.spins) assert.equal(spins(game), entry.spins + paidReturns, "every free spin is played, and no more");
      // Only the spin that started the feature was staked, and the paid returns; the rest is the server's wins.
      const rounds = game.server.world.ledger.rounds(game.server.account);
      assert.equal(rounds.filter(({ bet }) => bet > 0).length, 1 + paidReturns);
      await game.checkBalance();
      assert.ok(game.server.balance !== start);
    });
