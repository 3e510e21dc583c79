/*
 * Plays a random narrator line for success or failure, and lets the space bar speed voices up.
 * Both work on the VOICE stream group. The waiting state is static, so every VoiceReactions shares
 * one narrator and one rest period.
 */
#include "game/missions/items/voice_reactions.h"

#include "core/audio/audio_stream_container.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "game/flow/audio/audio_controller.h"

using namespace engine;

ENGINE_COMPONENT(VoiceReactions);
ENGINE_COMPONENT(VoiceSkip);

namespace {
constexpr float kSkipPitch = 10.f;
}

const std::vector<std::string> VoiceReactions::m_SuccessSounds{
    "tb_qv-137", "tb_qv-227", "tb_qv-124", "tb_qv-228", "tb_qv-229", "tb_qv-230", "tb_qv-231", "tb_qv-232", "tb_qv-233",
    "tb_qv-10",  "tb_qv-30",  "tb_qv-107", "tb_qv-108", "tb_qv-109", "tb_qv-110", "tb_qv-111", "tb_qv-112"};
const std::vector<std::string> VoiceReactions::m_NotCorrectSounds{"tb_qv-114", "tb_qv-115", "tb_qv-116", "tb_qv-117",
                                                                  "tb_qv-118"};

void VoiceReactions::Describe(Fields& fields) {
    fields.Method("Praise", this, &VoiceReactions::Praise);
    fields.Method("Console", this, &VoiceReactions::Console);
}

void VoiceReactions::PlayRandomSound(const std::vector<std::string>& names, float interval) {
    // Two stretches are covered: the group check holds while a line plays, the timer from its end
    // until the interval is over. A request in either is dropped, not queued.
    if (m_DelayTween || AudioController::GetGroup(StreamGroup::VOICE)->IsSoundPlayingAny()) return;
    m_PlayingSound = AudioController::PlayRandom(names).Group(StreamGroup::VOICE).Start().OnComplete([interval] {
        m_Interval = interval;
        m_DelayTween = tween::Timer(nullptr, m_Interval);
    });
}

void VoiceSkip::Update() {
    if (Input::KeyDown(Key::Space)) m_Skip = !m_Skip;
    if (!m_Skip) return;
    // Repeated every frame, because a voice that starts later needs its pitch raised too.
    for (const PlayingSound& voice : AudioController::GetGroup(StreamGroup::VOICE)->GetAllPlaying())
        voice.Pitch(kSkipPitch);
}
