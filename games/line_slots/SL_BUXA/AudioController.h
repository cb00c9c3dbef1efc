#pragma once

#include "kit/line_slot/AudioController.h"

namespace Platform::Games::SL_BUXA {

using namespace Kit;
using LineSlot::AudioController;

/// The juice bar's sources, one for each sound, which the round, the ring bonus and the interface start and stop by
/// name: each plays the clip of its source from its start, and the spin's is a loop.
struct Sources {
    inline static const std::string m_BG_Audio = "m_BG_Audio", m_Bonus_BG_Audio = "m_Bonus_BG_Audio",
                                    m_Click_Audio = "m_Click_Audio", m_Win_Audio = "m_Win_Audio",
                                    m_LooseAudio = "m_LooseAudio", m_Bonus_Audio = "m_Bonus_Audio",
                                    m_Spin_Audio = "m_Spin_Audio", m_Spin_Button_Clicked = "m_Spin_Button_Clicked";
};

/// The juice bar's sound. Two sliders level the effects and the music; the settings' switches mute the cabinet's
/// groups of sources; a lost focus mutes every source and gives each its own mute back on return.
LineSlot::AudioTable BarSound();
/// Every effect source takes that level.
void UpdateSoundVolume(AudioController& audio, float value);
/// Both music sources take that level.
void UpdateMusicVolume(AudioController& audio, float value);
/// The base music gives way to the bonus's, or takes its place back.
void SwitchBonusMusic(AudioController& audio, bool bonus);

} // namespace Platform::Games::SL_BUXA
