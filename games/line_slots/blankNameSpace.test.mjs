// The platform's launch call (a new token) with a namespace of blanks: it is not empty, so it is taken as it stands
// and its link joins that namespace, not the root one; every line that tells the namespace tells it with its blanks.
import { blankNameSpaceJoined } from "../../kit/session/scenarios.mjs";
import { launch, test } from "../../tests/support/game.mjs";

for (const code of [
  "SL_MUFR",
  "SL_JOXU",
  "SL_BUXA",
  "SL_NUXO",
  "SL_QOZU",
  "SL_WUPE",
  "SL_JEZU",
  "SL_TRUV",
  "SL_VUKO",
  "SL_FIRO",
  "SL_KAPI",
  "SL_OKRU",
  "SL_ZOXI",
  "SL_PAVU",
  "SL_QOXE",
  "SL_ZOKY",
  "SL_MIVA",
  "SL_XOJU",
  "SL_DUWA",
  "SL_NIRA",
  "SL_DOXU",
  "SL_QULA",
  "SL_VUXO",
  "SL_MIRU",
  "SL_ZUQI",
  "SL_VUQI",
  "SL_GOKI",
  "SL_QUZA",
  "SL_ROMIX",
])
  test(`${code}: a namespace of blanks from the platform is joined as it stands`, async (t) =>
    blankNameSpaceJoined(await launch(t, code), code));
