// The twelve cards and the bet options, for the art and the stand-in.
export const RANKS = ["K", "Q", "J"];
export const SUITS = ["spades", "hearts", "clubs", "diamonds"];
export const CARDS = RANKS.flatMap((rank) => SUITS.map((suit) => ({ rank, suit, option: `${rank}_${suit}` })));
export const suitOption = (suit) => `specific_${suit[0].toUpperCase()}${suit.slice(1)}`;
