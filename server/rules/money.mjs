/** Rounds away the dust of binary fractions. Four decimals are kept, because line bets go below a cent. */
export const money = (amount) => Math.round(amount * 1e4) / 1e4;

/** Rounds to whole cents, halves upward. */
export const cents = (amount) => Math.round(Math.round(amount * 1e6) / 1e4) / 100;

/** The sum of a list of amounts, or of one amount of each entry. */
export const sum = (list, amountOf = (entry) => entry) => money(list.reduce((all, entry) => all + amountOf(entry), 0));
