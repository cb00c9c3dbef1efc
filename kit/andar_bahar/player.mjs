// How a player plays at an Andar-Bahar table. The rounds run by themselves, so the stand-in's room tells where one is.

export const roomOf = ({ server }) => server.session.shared.playerOf(server.session).room;

/** Leaves out the betting time but for its last seconds. */
export const hurry = (room) => room.stepUntil(() => !room.isOpen || room.timeRemaining <= 2);

export async function toLevelPage(game) {
  await game.tapThrough("Intropage/Close");
  await game.untilTappable("HomePage/casual");
}

export async function join(game, level = "casual") {
  await game.tapThrough(`HomePage/${level}`);
  await game.untilVisible("GamePage");
  await game.untilHidden("LoadingPage");
  await game.frames(2);
}

/** The newest card on the table matches the middle one: the round's last card is out. */
const isMatched = ({ state }) =>
  state.phase === "dealing" &&
  [...state.andarCards, ...state.baharCards].some(({ rank }) => rank === state.middleCard.rank);

/** The round whose height each game has marked. */
const marked = new WeakMap();

const fromMenu = (entry, popup) => ({ open: ["Menu", `MenuPanel/${entry}`], close: `${popup}/Close` });

export default {
  balance: "MainPlayer/Balance",

  async enter(game) {
    await game.shot("intro");
    await toLevelPage(game);
    await game.shot("levels");
    await join(game);
  },

  isAtRest(game) {
    const room = roomOf(game);
    if (room.isOpen) return !room.bets.some((bet) => bet.username === game.server.session.username);
    return room.state.phase === "cashout" && room.timeRemaining <= 1;
  },

  // The table lays the last card and lights the winning side; a second later it is cleared.
  async assist(game) {
    const room = roomOf(game);
    if (marked.get(game) === room.roundId || !isMatched(room)) return;
    marked.set(game, room.roundId);
    await game.step(1);
    await game.atHeight();
  },

  async playRound(game) {
    const room = roomOf(game);
    if (game.server.forced.length > 0) hurry(room);
    const canBet = () => game.server.forced.length === 0 && room.isOpen && room.timeRemaining > 3;
    await game.until(canBet, { within: 90, every: 0.25 });
    await game.step(2.5);
    await game.tapThrough("Board/andar", "Board/s_1_5", "Board/first_3");
    await game.step(0.5);
    hurry(room);
  },

  panels: {
    menu: { open: "Menu", close: "Menu" },
    async history(game, shot) {
      await game.tapThrough("Menu", "MenuPanel/History");
      await game.step(0.5);
      await shot();
      await game.tapThrough("HistoryPopup/Close");
    },
    async rules(game, shot) {
      await game.tapThrough("Menu", "MenuPanel/Info");
      for (const page of ["1", "2", "3"]) {
        await shot(page);
        await game.tap("InfoRight");
      }
      await game.tap("InfoPopup/Close");
    },
    paytable: fromMenu("Paytable", "PaytablePopup"),
    settings: fromMenu("Settings", "SettingsPopup"),
    limits: { open: ["BetLimitBtn", "BetLimitPanel/novice"], close: "BetLimitPanel/Close" },
  },
};
