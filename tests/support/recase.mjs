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
