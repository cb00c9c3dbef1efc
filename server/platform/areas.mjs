import { webGame } from "../web/webGame.mjs";
import { accounts } from "./accounts.mjs";
import { auth } from "./auth.mjs";
import { bonusSpins } from "./bonusSpins.mjs";
import { broadcasts } from "./broadcasts.mjs";
import { cashback } from "./cashback.mjs";
import { catalogue } from "./catalogue.mjs";
import { changelog } from "./changelog.mjs";
import { comicScripts } from "./comicScripts.mjs";
import { content } from "./content.mjs";
import { dailyTasks } from "./dailyTasks.mjs";
import { days } from "./days.mjs";
import { features } from "./features.mjs";
import { jackpots } from "./jackpots.mjs";
import { leaderboard } from "./leaderboard.mjs";
import { ledger } from "./ledger.mjs";
import { levels } from "./levels.mjs";
import { music } from "./music.mjs";
import { notifications } from "./notifications.mjs";
import { powerHour } from "./powerHour.mjs";
import { referrals } from "./referrals.mjs";
import { reports } from "./reports.mjs";
import { rivals } from "./rivals.mjs";
import { supportAgent } from "./supportAgent.mjs";
import { supportChat } from "./supportChat.mjs";
import { uploads } from "./uploads.mjs";
import { users } from "./users.mjs";
import { wallet } from "./wallet.mjs";

/** The areas of the platform. While it is being set up, an area can use those that stand before it. */
export const areas = {
  accounts,
  auth,
  wallet,
  ledger,
  users,
  features,
  uploads,
  content,
  catalogue,
  days,
  rivals,
  levels,
  notifications,
  broadcasts,
  jackpots,
  dailyTasks,
  cashback,
  leaderboard,
  bonusSpins,
  powerHour,
  referrals,
  reports,
  changelog,
  comicScripts,
  music,
  supportAgent,
  supportChat,
  webGame,
};
