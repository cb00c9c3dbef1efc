/** Changes the letter case of every key of a message, all the way down, in place: "payload" becomes "Payload" and
 * "BonusSpinStopIndex" "bonusSpinStopIndex", as a server that writes its keys in another case sends them. */
export function recase(value) {
  if (Array.isArray(value)) return value.forEach(recase);
  if (value === null || typeof value !== "object") return;
  for (const [key, member] of Object.entries(value)) {
    recase(member);
    const first = key[0] === key[0].toUpperCase() ? key[0].toLowerCase() : key[0].toUpperCase();
    delete value[key];
    value[first + key.slice(1)] = member;
  }
}
