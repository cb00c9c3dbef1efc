import { accounts } from "./accounts.mjs";
import { auth } from "./auth.mjs";
import { broadcasts } from "./broadcasts.mjs";
import { catalogue } from "./catalogue.mjs";
import { content } from "./content.mjs";
import { days } from "./days.mjs";
import { features } from "./features.mjs";
import { jackpots } from "./jackpots.mjs";
import { ledger } from "./ledger.mjs";
import { levels } from "./levels.mjs";
import { notifications } from "./notifications.mjs";
import { rivals } from "./rivals.mjs";
import { supportChat } from "./supportChat.mjs";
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
  content,
  catalogue,
  days,
  rivals,
  levels,
  notifications,
  broadcasts,
  jackpots,
  supportChat,
};
