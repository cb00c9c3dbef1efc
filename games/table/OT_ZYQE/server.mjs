import { cards, money, rankNumber, Refusal, shoe, sum } from "../../../server/rules/index.mjs";

const gameData = {
  bets: [1, 5, 25, 100, 500, 1000],
  limits: { tieBet: 1000, playerBet: 5000, bankerBet: 5000 },
  deckCount: 8,
  paytable: { playerWin: 1, bankerWin: 0.95, tie: 8, push: 0 },
};

const pointsOf = (card) => Math.min(rankNumber(card), 10) % 10;
const valueOf = (held) => sum(held, pointsOf) % 10;

/** By the banker's total from 3 to 6: the player's third cards against which it draws. */
const DRAWS_AGAINST = { 3: [0, 1, 2, 3, 4, 5, 6, 7, 9], 4: [2, 3, 4, 5, 6, 7], 5: [4, 5, 6, 7], 6: [6, 7] };

function bankerDraws(total, playersThird) {
  if (!playersThird) return total <= 5;
  return total <= 2 || (DRAWS_AGAINST[total] ?? []).includes(pointsOf(playersThird));
}

function describe(held) {
  return { cards: held, value: valueOf(held), values: held.map((_, index) => valueOf(held.slice(0, index + 1))) };
}

function deal(random, { top }) {
  const [p1, b1, p2, b2, ...rest] = shoe(random, { decks: gameData.deckCount, top: top ? cards(top) : [] });
  const [player, banker] = [
    [p1, p2],
    [b1, b2],
  ];
  if (valueOf(player) < 8 && valueOf(banker) < 8) {
    if (valueOf(player) <= 5) player.push(rest.shift());
    if (bankerDraws(valueOf(banker), player[2])) banker.push(rest.shift());
  }
  const lead = valueOf(player) - valueOf(banker);
  const result = lead > 0 ? "player" : lead < 0 ? "banker" : "tie";
  return { playerHand: describe(player), dealerHand: describe(banker), result };
}

function payout(result, { playerBet, bankerBet, tieBet }) {
  const { playerWin, bankerWin, tie } = gameData.paytable;
  if (result === "player") return playerBet * (1 + playerWin);
  if (result === "banker") return money(bankerBet * (1 + bankerWin));
  return tieBet * (1 + tie) + playerBet + bankerBet;
}

export default {
  outcomes: {
    "player natural": { rig: { top: "4H 2S 5D KC" } },
    "banker on five cards": { rig: { top: "KH 2S 6D AC 4H" } },
    "player on six cards": { rig: { top: "4H KS QD 2C 5S 3D" } },
    tie: { rig: { top: "3H 7S 4D KC" } },
  },
  init: ({ player }) => ({ success: true, id: "initData", gameData, player }),
  refusal: (session, message) => ({ id: "Result", success: false, message, player: session.player }),
  requests: {
    DEAL(session, stakes) {
      const areas = Object.entries(gameData.limits);
      const isAllowed = ([area, limit]) => Number.isInteger(stakes[area]) && stakes[area] >= 0 && stakes[area] <= limit;
      const total = sum(areas, ([area]) => stakes[area]);
      if (!areas.every(isAllowed) || total === 0) throw new Refusal("Invalid bet");
      session.stake(total);
      const round = session.draw((rig) => deal(session.random, rig));
      const winAmount = payout(round.result, stakes);
      session.pay(winAmount);
      return { success: true, id: "Result", payload: { ...round, winAmount }, player: session.player };
    },
  },
};
