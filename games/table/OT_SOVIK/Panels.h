#pragma once

#include "Pockets.h"
#include "kit/table/TableRoom.h"

namespace Platform::Games::OT_SOVIK {

/// The popups that open beside the game without a backdrop, and the menu buttons for them.
class Panels : public Object {
public:
    explicit Panels(TableRoom& room);

    /// Shows or hides a popup, and hides those that it does not share the screen with.
    void TogglePopup(Node& popup);
    /// For the start of a spin.
    void Closepopups();
    /// The favourite bets take no press while a spin runs.
    void LockFavourites(bool locked);

    Ref<Node> PaytablePopup_Object, FavouriteBetPopup_Object, AutoSpinPopup_Object;
    /// The spins left and the stop button: the settings and the rules put it away, the automatic-spin popup not.
    Ref<Node> AutoStopPopup_Object;
    Event<int> onAutoSpins;
    Event<bool> onQuickSpin;
    /// With the pockets to put a chip on.
    Event<std::vector<int>> onFavourite;

private:
    struct Level {
        void (GameAudio::*apply)(float);
        float lastVolume = 1;
    };

    Node& AddSheet(std::string name, std::string title, const Place& place);
    void AddMenuToggle(std::string name, std::string icon, Node& popup);
    void BuildSettings();
    void AddLevel(const std::string& name, float y, Level& level);
    void BuildVolume();
    void ShowVolumeOn(bool on);
    void BuildHelp();
    void BuildAutoSpins();
    void BuildFavourites();

    TableRoom& room;
    Ref<Node> SettingsPopup_Object, VolumePopup_Object, InfoPopup_Object, favouriteBets;
    Ref<Button> VolumeButton;
    Level music{&GameAudio::SetMusicVolume}, sound{&GameAudio::SetSfxVolume};
};

} // namespace Platform::Games::OT_SOVIK
