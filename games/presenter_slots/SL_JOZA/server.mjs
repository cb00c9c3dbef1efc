import { Refusal, asTexts, cellsOf, lineWins, money, payLines, sum } from "../../../server/rules/index.mjs";
import { dealBoard, lineWinsMessage, paysOf, refusal, symbolTable } from "../../../kit/presenter_slot/rules.mjs";

const WILD = 0;
const SCATTER = 1;
const GIFT = 2;
/** By id: the wild, the scatter, the gift and the eight that pay on lines. */
const names = "Snowman Snowflake Gift Tree Bell Sled Deer Ace King Queen Jack".split(" ");
const bets = [1, 2, 5, 10, 20];
const creditDivisor = 20;
const lines = payLines(20, { rows: 3, cols: 5 });
const spinsAwarded = 10;
const retriggerSpins = 5;
const winMultiplier = 3;
const pickCount = 3;
const giftCount = 8;

/** In bets per line, for three, four and five of a kind, of the wild and of symbols 3 to 10. */
const paying = [WILD, 3, 4, 5, 6, 7, 8, 9, 10];
const payouts = [
  [5, 20, 100],
  [2, 8, 40],
  [2, 6, 30],
  [1.5, 5, 20],
  [1, 4, 15],
  [0.5, 2, 8],
  [0.5, 1.5, 6],
  [0.25, 1, 5],
  [0.25, 1, 4],
];
const pays = paysOf(payouts, paying);
/** By id. */
const weights = [3, 2, 2, 7, 8, 9, 10, 14, 15, 16, 17];
/** What scatters anywhere pay, by count, in multiples of the stake. */
const scatterPays = { 3: 1, 4: 5, 5: 20 };
/** The same in bets, as the init's pay table gives them. */
const scatterPayout = Object.fromEntries(
  Object.entries(scatterPays).map(([count, times]) => [count, times * creditDivisor]),
);
/** Gift prizes, in multiples of the bet. */
const giftPrizes = [1, 2, 3, 5, 8, 10, 15, 25];

function deal(random, { bet, isFree }, { scatters, gifts }) {
  const { grid, counts } = dealBoard(
    random,
    { weights, specials: [SCATTER, GIFT] },
    { [SCATTER]: scatters, [GIFT]: gifts },
  );
  const factor = isFree ? winMultiplier : 1;
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet }).map((win) => ({
    ...win,
    win: money(win.win * factor),
  }));
  const scatterCells = cellsOf(grid, SCATTER);
  const scatterWin = money((scatterPays[scatterCells.length] ?? 0) * bet * creditDivisor);
  return {
    grid,
    wins,
    scatterCells,
    scatterWin,
    win: sum([sum(wins, (win) => win.win), scatterWin]),
    scatterCount: counts[SCATTER],
    giftTotal: counts[GIFT],
    isFree,
  };
}

/** The prizes of a gift pick that are still to be picked. */
const unpicked = (gifts) => (gifts ? gifts.prizes.slice(gifts.selected.length) : []);

const plain = (holds) => (round) => round.scatterCount < 3 && round.giftTotal < 3 && holds(round);

export default {
  outcomes: {
    loss: plain(({ win }) => win === 0),
    lines: plain(({ wins }) => wins.length >= 2),
    "one line": plain(({ wins }) => wins.length === 1),
    "free spins": { rig: { scatters: 3 }, when: ({ scatterCount, giftTotal }) => scatterCount === 3 && giftTotal < 3 },
    "gift pick": { rig: { gifts: 3 }, when: ({ scatterCount, giftTotal }) => giftTotal === 3 && scatterCount < 3 },
    "free games with a gift": {
      rig: { scatters: 3, gifts: 3 },
      when: ({ scatterCount, giftTotal }) => scatterCount >= 3 && giftTotal >= 3,
    },
  },
  quirks: {
    retrigger: { rig: { scatters: 3 }, when: ({ scatterCount, isFree }) => scatterCount >= 3 && isFree },
    "no balance": { when: plain(({ win }) => win === 0), edit: (answer) => delete answer.player },
  },

  refusal,

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines, bets, creditDivisor },
    uiData: {
      paylines: {
        symbols: symbolTable({
          names,
          payouts,
          ids: paying,
          specials: [SCATTER, GIFT],
          specialPays: { [SCATTER]: scatterPayout },
          descriptions: {
            [WILD]: "Stands in for every symbol but the snowflake and the gift.",
            [SCATTER]:
              "Three, four or five anywhere pay 1, 5 or 20 times the total pay and start ten free games at three times the win.",
            [GIFT]: "Three or more open the gift pick.",
          },
        }),
      },
    },
    player,
    jackpotData,
    features: {
      scatter: { scatterSymbolId: SCATTER },
      wildSubstitution: { wildSymbolIds: [WILD] },
      freeGames: { spinsAwarded, winMultiplier, retriggerSpins },
      christmasGiftsBonus: { bonusSymbolId: GIFT },
    },
  }),

  requests: {
    /**
     * The free games and the gift pick are kept with the player, not the session: a player who leaves in them finds
     * them again. The first paid spin of a visit that the free games wait for is played as ever, and its answer tells
     * the games still open; from then on the spins must be the free ones. Gifts left to pick are offered again, with
     * the picks still held, by the next answer that starts no free games, so that no prize won is lost.
     */
    SPIN(session, request) {
      const { state, saved, random } = session;
      const open = saved.free ?? null;
      const resumes = Boolean(open) && !request.isFreeSpin && !state.toldFree;
      const free = resumes ? null : open;
      if (!resumes && Boolean(request.isFreeSpin) !== Boolean(free))
        throw new Refusal(free ? "Free games are due" : "No free games");
      const betIndex = free ? free.betIndex : request.betIndex;
      const bet = session.choose(bets, betIndex);
      session.stake(free ? 0 : money(bet * creditDivisor));
      const round = session.draw((rig) => deal(random, { bet, isFree: Boolean(free) }, rig));
      session.pay(round.win);

      let triggered = false;
      let awarded = 0;
      if (round.scatterCount >= 3) {
        triggered = true;
        awarded = free ? retriggerSpins : spinsAwarded;
      }
      let freeSpinsRemaining;
      if (free) {
        free.remaining += awarded - 1;
        free.won = sum([free.won, round.win]);
        freeSpinsRemaining = free.remaining;
        if (free.remaining <= 0) saved.free = null;
      } else if (resumes) {
        // A trigger on this spin adds its games to those still open.
        open.remaining += awarded;
        freeSpinsRemaining = open.remaining;
      } else if (triggered) {
        saved.free = { betIndex, remaining: awarded, won: 0, trigger: round.win };
        freeSpinsRemaining = awarded;
      }
      state.toldFree = Boolean(saved.free);
      // Free games that this answer starts drop a gift pick of the same board; kept gifts wait for the next answer.
      const latches = (triggered && !free) || resumes;
      if (round.giftTotal >= 3 && !(triggered && !free)) {
        const prizes = random.sample(giftPrizes, pickCount).map((times) => money(times * bet));
        saved.gifts = { prizes: [...unpicked(saved.gifts), ...prizes], selected: [] };
      }
      // Offered afresh: the gifts picked before are paid, the rest shut again.
      if (saved.gifts && !latches) saved.gifts = { prizes: unpicked(saved.gifts), selected: [] };
      const gifts = saved.gifts && !latches && { triggered: true, pickCount: saved.gifts.prizes.length, giftCount };
      const payload = {
        matrix: asTexts(round.grid),
        winAmount: round.win,
        totalWin: round.win,
        paylineWins: lineWinsMessage(round.wins),
        ...(freeSpinsRemaining !== undefined && { freeSpinsRemaining }),
        scatter: {
          triggered,
          scatterCount: round.scatterCells.length,
          positions: round.scatterCells,
          freeGamesTriggered: triggered,
          spinsAwarded: awarded,
          winInCredits: round.scatterWin,
        },
        gameWin: free ? free.trigger : round.win,
        featureWin: (free ?? (resumes ? open : null))?.won ?? 0,
        giftsBonusActive: Boolean(gifts),
        ...(gifts && { christmasGifts: gifts }),
      };
      return { id: "ResultData", success: true, player: session.player, payload };
    },

    BONUS(session, { Event, index }) {
      const { gifts } = session.saved;
      if (!gifts || Event !== "tap") throw new Refusal("No gift pick");
      if (!Number.isInteger(index) || index < 0 || index >= giftCount || gifts.selected.includes(index))
        throw new Refusal("That gift cannot be picked");
      const prizeWin = gifts.prizes[gifts.selected.length];
      gifts.selected.push(index);
      session.pay(prizeWin);
      // A gift picked in free games is a win of theirs, which a player who comes back to them finds in their total.
      const { free } = session.saved;
      if (free) free.won = sum([free.won, prizeWin]);
      const isOver = gifts.selected.length >= gifts.prizes.length;
      if (isOver) session.saved.gifts = null;
      return {
        id: "bonusResult",
        success: true,
        player: session.player,
        payload: {
          giftIndex: index,
          prizeWin,
          picksMade: gifts.selected.length,
          selectedIndexes: gifts.selected,
          isOver,
        },
      };
    },
  },
};
