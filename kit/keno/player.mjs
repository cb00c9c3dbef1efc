// What playing any keno game has in common, for the games' player.mjs and their scenarios.

export const pick = (game, ...numbers) => game.tapThrough(...numbers.map((number) => `Board/Number${number}`));

/** The numbers whose cell shows the sprite "cell/LOOK". */
export async function showing(game, look) {
  const numbers = [];
  for (let number = 1; number <= 80; number++)
    if ((await game.node(`Board/Number${number}`)).sprite === `cell/${look}`) numbers.push(number);
  return numbers;
}

/** Picks a handful of numbers the first time, and plays them again from then on. */
export async function playRound(game) {
  if (!(await game.text("PayTable/Row1/Hits"))) await pick(game, 7, 23, 38, 42, 56, 71);
  await game.tapThrough("Play");
}

/** The amounts in the pay table, from the top. */
export async function payAmounts(game, rows) {
  const amounts = [];
  for (let row = 0; row < rows; row++) amounts.push(await game.text(`PayTable/Row${row}/Amount`));
  return amounts;
}

/** Lets the win popup grow to its full size, where the tour takes its picture of the round, and then skips it. */
export async function takeWin(game) {
  if (!(await game.tappable("WinPopup/Skip"))) return;
  await game.step(0.8);
  await game.atHeight();
  if (await game.tappable("WinPopup/Skip")) await game.tap("WinPopup/Skip");
}

/** Makes the next draw's answer pay `amount`, whatever its hits say. */
export const payNext = (game, amount) =>
  game.server.fault("DRAW", { edit: (answer) => (answer.payload.currenWinning = amount), times: 1 });
