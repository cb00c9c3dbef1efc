// The platform's launch call (a new token) with a namespace of blanks: it is not empty, so it is taken as it stands
// and its link joins that namespace, not the root one; every line that tells the namespace tells it with its blanks.
import { blankNameSpaceJoined } from "../../kit/session/scenarios.mjs";
import { launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_DUKI", "SL_NOXA", "SL_TIKO", "SL_TOVU", "SL_QADO", "SL_KIRO", "SL_WUXA", "SL_YEBU"])
  test(`${code}: a namespace of blanks from the platform is joined as it stands`, async (t) =>
    blankNameSpaceJoined(await launch(t, code), code));
