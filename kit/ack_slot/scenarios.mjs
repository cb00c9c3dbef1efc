// What the scenarios of the acknowledged-request slots share.
import { handOffLine } from "../line_slot/player.mjs";

/** The lines with which the template's link opens: the hand-off, the namespace and the connect. */
export const ackOpeningLines = [handOffLine, "Namespace used :playground", "✅ Connected to server."];
