import { range } from "./grid.mjs";

/** A card is `{rank, suit}`. Each game turns it into its own wire form. */
export const SUITS = ["hearts", "diamonds", "clubs", "spades"];
export const RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"];

export const deck = () => SUITS.flatMap((suit) => RANKS.map((rank) => ({ rank, suit })));
export const isRed = ({ suit }) => suit === "hearts" || suit === "diamonds";

/** 1 for the ace up to 13 for the king. */
export const rankNumber = ({ rank }) => RANKS.indexOf(rank) + 1;

/** Reads cards written like "AS 10H KD". */
export function cards(text) {
  return text.split(" ").map((word) => {
    const rank = word.slice(0, -1);
    const suit = SUITS.find((name) => name[0] === word.at(-1).toLowerCase());
    if (!suit || !RANKS.includes(rank)) throw new Error(`"${word}" is not a card`);
    return { rank, suit };
  });
}

/** Shuffled decks, dealt with `shift()`. The cards of `top` come first and are missing from the rest. */
export function shoe(random, { decks = 1, top = [] } = {}) {
  const rest = random.shuffle(range(decks).flatMap(deck));
  for (const { rank, suit } of top) {
    const index = rest.findIndex((card) => card.rank === rank && card.suit === suit);
    if (index >= 0) rest.splice(index, 1);
  }
  return [...top, ...rest];
}
