const MOST_DEALS = 200_000;
/** The deals for an outcome that an earlier round could not have: enough for a rig that makes it likely. */
export const MOST_DEALS_AGAIN = 20_000;

/** A forced outcome that its rig does not bring about, often because the round under way cannot have it. */
export class UnlikelyOutcome extends Error {
  name = "UnlikelyOutcome";
}

/** Deals a round. For a forced outcome it deals with that outcome's rigging until the round is as wanted. */
export function draw(outcome, deal, most = MOST_DEALS) {
  const { name, rig = {}, when = () => true } = outcome ?? {};
  for (let attempt = 0; attempt < most; attempt++) {
    const round = deal(structuredClone(rig));
    if (when(round)) return round;
  }
  throw new UnlikelyOutcome(`"${name}" did not come up in ${most} deals; give it a rig that makes it likely`);
}
