#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_BUXA {

using namespace Kit;

/// The juice bar's sound: one source for each sound, which the round, the ring bonus and the interface start and stop
/// by name. Two sliders level the effects and the music; the settings' switches mute the cabinet's groups of
/// sources; a lost focus mutes every source and gives each its own mute back on return.
class AudioController : public LineSlot::AudioController {
public:
    AudioController();

    inline static const std::string m_BG_Audio = "m_BG_Audio", m_Bonus_BG_Audio = "m_Bonus_BG_Audio",
                                    m_Click_Audio = "m_Click_Audio", m_Win_Audio = "m_Win_Audio",
                                    m_LooseAudio = "m_LooseAudio", m_Bonus_Audio = "m_Bonus_Audio",
                                    m_Spin_Audio = "m_Spin_Audio", m_Spin_Button_Clicked = "m_Spin_Button_Clicked";

    /// Plays the clip of that source from its start; the spin's is a loop.
    void PlaySource(const std::string& source);
    /// Every effect source takes that level.
    void UpdateSoundVolume(float value);
    /// Both music sources take that level.
    void UpdateMusicVolume(float value);
    /// The base music gives way to the bonus's, or takes its place back.
    void SwitchBonusMusic(bool bonus);
};

} // namespace Platform::Games::SL_BUXA
