import { fifteenPickPaytable, kenoGame } from "../../../server/rules/index.mjs";

export default kenoGame({ bets: [0.25, 0.5, 1, 2, 4, 8, 20], paytable: fifteenPickPaytable });
