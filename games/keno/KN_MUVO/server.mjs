import { fifteenPickPaytable, kenoGame } from "../../../server/rules/index.mjs";

export default kenoGame({ bets: [0.2, 0.5, 1, 2, 3, 5, 10, 20], paytable: fifteenPickPaytable });
