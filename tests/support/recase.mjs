import { assert, launch, readAmount } from "./game.mjs";

const flipped = (key) => (key[0] === key[0].toUpperCase() ? key[0].toLowerCase() : key[0].toUpperCase()) + key.slice(1);

/** A copy of a value with the letter case of every key changed, all the way down. */
const recased = (value) => {
  if (Array.isArray(value)) return value.map(recased);
  if (value === null || typeof value !== "object") return value;
  return Object.fromEntries(Object.entries(value).map(([key, member]) => [flipped(key), recased(member)]));
};

/**
 * Changes the letter case of every key of a message, in place, as a server that writes its keys in another case sends
 * them: "payload" becomes "Payload" and "BonusSpinStopIndex" "bonusSpinStopIndex". The top-level keys of `keeping` stay as
 * they are. What the message holds is copied, so that the rules' own records that it shares stay as they are.
 */
export function recase(message, { keeping = [] } = {}) {
  for (const [key, member] of Object.entries(message)) {
    delete message[key];
    message[keeping.includes(key) ? key : flipped(key)] = recased(member);
  }
}

/**
 * A game launched on a server of 1000 whose init and spin answers come with every key recased (a spin answer's
 * top-level `keeping` as written), its balance checked at rest; `answers` gathers each spin answer as the server wrote
 * it.
 */
export async function launchRecased(t, code, { keeping = [] } = {}) {
  const answers = [];
  const game = await launch(t, code, {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit: recase });
      server.fault("SPIN", { edit: (answer) => answers.push(structuredClone(answer)) && recase(answer, { keeping }) });
    },
  });
  await game.checkBalance();
  return { game, answers };
}

/** A recased round at its rest: it won `win`, which `readout` shows, and the balance is the server's last answer's. */
export async function checkRecasedRound(game, answers, win, readout = "Win/Value") {
  assert.ok(win > 0);
  assert.equal(readAmount(await game.text(readout)).amount, win);
  await game.checkBalance();
  assert.equal(answers.at(-1).player.balance, game.server.balance);
}
