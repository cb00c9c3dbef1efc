export default {
  balance: "Balance/Value",
  async playRound(game) {
    for (const spot of ["Spots/red", "straight_up_00", "straight_up_17", "corner_25_26_28_29"]) await game.tap(spot);
    await game.tap("Spin");
  },
  isAtRest: (game) => game.tappable("Spin"),
  prompts: ["BetLimitPopup/Ok", "EmptyBetPopup/Ok"],
  panels: {
    paytable: { open: "Controls/Paytable", close: "PaytablePopup/Close" },
    racetrack: { open: "Controls/RaceTrack", close: "Controls/RaceTrack" },
    statistics: { open: "Controls/Statistics", close: "Controls/Statistics" },
    favourites: { open: "Controls/Favourites", close: "FavouriteBetPopup/Close" },
    auto: { open: "Controls/Auto", close: "AutoSpinPopup/Close" },
    settings: { open: "Menu/Settings", close: "SettingsPopup/Close" },
    volume: { open: "Menu/Volume", close: "Menu/Volume" },
    rules: { open: "Menu/Info", close: "InfoPopup/Close" },
  },
};
