import { cards, money, rankNumber, Refusal, shoe, sum } from "../../../server/rules/index.mjs";

const bets = [1, 5, 25, 100, 500, 1000];
const DECKS = 6;
const multipliers = [2, 3, 5, 10];
const multiplierWeights = [86, 10, 3, 1];

const pointsOf = (card) => Math.min(rankNumber(card), 10);

function describe({ cards: held, bet }, isSplit = false) {
  const hard = sum(held, pointsOf);
  const isSoft = hard <= 11 && held.some(({ rank }) => rank === "A");
  const value = isSoft ? hard + 10 : hard;
  const isBlackjack = !isSplit && value === 21 && held.length === 2;
  return { cards: held, value, isSoft, isBlackjack, isBust: value > 21, bet };
}

const handsOf = ({ hands }) => hands.map((hand) => describe(hand, hands.length > 1));

function resultOf(hand, dealer) {
  const strength = ({ value, isBlackjack, isBust }) => (isBust ? 0 : value + Number(isBlackjack));
  const lead = strength(hand) - strength(dealer);
  const result = hand.isBust ? "bust" : lead > 0 ? "win" : lead < 0 ? "lose" : "push";
  const times = { win: hand.isBlackjack ? 2.5 : 2, push: 1 }[result] ?? 0;
  return { result, payout: money(hand.bet * times), handValue: hand.value, isPlayerBlackjack: hand.isBlackjack };
}

function answer(session, id, payload) {
  const { multiplier, hands, insuranceBet } = session.state.round;
  const stakes = { sideBet: sum(hands, (hand) => hand.side), sideBetMultiplier: multiplier, insuranceBet };
  return { id, success: true, payload: { gamePhase: "player-turn", ...stakes, ...payload }, player: session.player };
}

function finish(session, extra) {
  const { round } = session.state;
  const playerHands = handsOf(round);
  if (playerHands.some((hand) => !hand.isBust && !hand.isBlackjack))
    while (describe(round.dealer).value < 17) round.dealer.cards.push(round.shoe.shift());
  const dealerHand = describe(round.dealer);
  const handResults = playerHands.map((hand) => resultOf(hand, dealerHand));
  const sideTimes = { win: round.multiplier, push: 1 };
  const sideBetWin = sum(handResults.map(({ result }, index) => round.hands[index].side * (sideTimes[result] ?? 0)));
  const insuranceWin = dealerHand.isBlackjack ? round.insuranceBet * 3 : 0;
  const totalWin = money(sum(handResults, ({ payout }) => payout) + sideBetWin + insuranceWin);
  session.pay(totalWin);
  round.isOver = true;
  const results = { playerHands, dealerHand, handResults, totalWin, sideBetWin, insuranceWin };
  return answer(session, "GameResult", { gamePhase: "completed", ...results, ...extra });
}

function openRound({ state: { round } }) {
  if (!round || round.isOver) throw new Refusal("No round is open");
  return { round, hand: round.hands[round.active], isLast: round.active === round.hands.length - 1 };
}

const isPair = ({ cards: held }) => held.length === 2 && pointsOf(held[0]) === pointsOf(held[1]);

/** The shoe's first cards go to the player, the dealer, the player and the hole. */
const dealt = (top, more) => ({ rig: { top, ...more } });

export default {
  outcomes: {
    win: dealt("KS 9H QD 9C"),
    lose: dealt("KS 10H 8D QC"),
    push: dealt("KS 10H 9D 9C"),
    bust: dealt("KS 7H 6D QC 8S"),
    "hit to 21": dealt("AS 9H 6D 9C 4H", { multiplier: 3 }),
    "five-card dealer": dealt("KS 2H QD 3C 4S 5D 4H"),
    blackjack: dealt("AS 9H KD 7C"),
    "blackjack against an ace": dealt("AS AH KD 7C"),
    "dealer blackjack": dealt("9S KH 8D AC"),
    "insurance paid": dealt("KS AH 9D QC"),
    "insurance lost": dealt("KS AH QD 7C"),
    double: dealt("6S 6H 5D QC KH 2S", { multiplier: 10 }),
    "split bust and win": dealt("8S 7H 8D QC 6H KD QS"),
    "split win and push": dealt("9S 8H 9D QC KH 9C"),
    "split both lost": dealt("7S KH 7D QC 9H 8C 2D 3S"),
    "split aces": dealt("AS 7H AD QC 9H 5C"),
    "split final at once": dealt("KS 7H KD QC AH AC"),
    "split second hand first": dealt("KS 7H KD QC AH 9C"),
    "split doubles": dealt("8S 7H 8D QC 3H 2C KD 9S"),
  },
  quirks: {
    "blackjack left in turn": dealt("AS 9H KD 7C", { waits: true }),
    "final hit": dealt("KS 7H 6D QC 4S", { endsAtHit: true }),
  },

  init: ({ player }) => ({
    id: "initData",
    gameData: {
      bets,
      deckCount: DECKS,
      paytable: { winningHand: 1, insurance: 2, blackJack: 1.5, push: 0 },
      historyLimit: 10,
    },
    player,
  }),

  requests: {
    DEAL(session, { mainBet, sideBet }) {
      const isStake = (amount, least) => Number.isInteger(amount) && amount >= least && amount <= bets.at(-1);
      if (!isStake(mainBet, 1) || !isStake(sideBet, 0)) throw new Refusal("Invalid bet");
      session.stake(mainBet + sideBet);
      const { random } = session;
      const round = session.draw(({ top, ...rig }) => ({
        multiplier: multipliers[random.weighted(multiplierWeights)],
        ...rig,
        shoe: shoe(random, { decks: DECKS, top: top ? cards(top) : [] }),
      }));
      const [first, up, second, hole] = round.shoe.splice(0, 4);
      const hand = { cards: [first, second], bet: mainBet, side: sideBet };
      session.state.round = Object.assign(round, { hands: [hand], dealer: { cards: [up, hole] } });
      Object.assign(round, { active: 0, insuranceBet: 0, canInsure: up.rank === "A" });
      const { canInsure } = round;
      const isDecided = describe(hand).isBlackjack || describe(round.dealer).isBlackjack;
      if (isDecided && !canInsure && !round.waits) return finish(session);
      const offers = { canSplit: isPair(hand), canDouble: true, canInsure };
      return answer(session, "DealResult", { playerHands: handsOf(round), dealerUpCard: up, ...offers });
    },

    HIT(session) {
      const { round, hand, isLast } = openRound(session);
      const card = round.shoe.shift();
      hand.cards.push(card);
      const { value, isSoft, isBust } = describe(hand);
      if ((isBust && isLast) || round.endsAtHit) return finish(session);
      const handIndex = isBust ? round.active++ : round.active;
      return answer(session, "HitResult", { card, handIndex, handValue: value, isSoft, isBust });
    },

    STAND(session) {
      const { round, isLast } = openRound(session);
      if (isLast) return finish(session);
      round.active++;
      return { id: "StandResult" };
    },

    DOUBLE(session) {
      const { round, hand, isLast } = openRound(session);
      if (hand.cards.length !== 2) throw new Refusal("Only two cards can be doubled");
      session.raise(hand.bet + hand.side);
      hand.bet *= 2;
      hand.side *= 2;
      hand.cards.push(round.shoe.shift());
      if (isLast) return finish(session);
      round.active++;
      return answer(session, "DoubleResult", { card: hand.cards[2], handBet: hand.bet });
    },

    SPLIT(session) {
      const { round, hand } = openRound(session);
      if (round.hands.length > 1 || !isPair(hand)) throw new Refusal("This hand cannot be split");
      session.raise(hand.bet + hand.side);
      round.hands = hand.cards.map((card) => ({ ...hand, cards: [card, round.shoe.shift()] }));
      const hands = handsOf(round);
      if (hands.every(({ value }) => value === 21)) return finish(session, { hands });
      const isAceSplit = hand.cards[0].rank === "A";
      round.active = isAceSplit || hands[0].value === 21 ? 1 : 0;
      return answer(session, "SplitResult", { hands, currentHandIndex: round.active, isAceSplit });
    },

    INSURANCE(session) {
      const { round, hand } = openRound(session);
      const isUnplayed = round.hands.length === 1 && hand.cards.length === 2;
      if (!round.canInsure || !isUnplayed) throw new Refusal("Insurance is not offered");
      session.raise(hand.bet / 2);
      Object.assign(round, { canInsure: false, insuranceBet: hand.bet / 2 });
      return answer(session, "InsuranceResult");
    },
  },
};
