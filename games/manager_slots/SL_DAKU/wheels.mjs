// What the art and the stand-in's rules must agree on: the carousel's multipliers, from the pointer round.

export const carouselValues = [2, 5, 3, 10, 4, 25, 2, 8, 3, 15, 5, 50];

/** The golden wheel: even segments hold multipliers, odd ones coins, in the order the init lists them. */
export const goldMultipliers = [2, 5, 3, 10, 4, 25];
export const goldCoins = [50, 100, 20, 250, 40, 500];
