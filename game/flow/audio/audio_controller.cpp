/*
 * Offers many ways to ask for a sound and turns them into one kind of request. A single name or
 * clip becomes a list of one; Request builds a handler from the list, and either Start plays it or
 * StartOn plays it on the caller's source. The group calls find the group's container through
 * GetGroup and pass the work on to it. The classes at the end give other callers the same
 * containers and handler settings.
 */
#include "game/flow/audio/audio_controller.h"

#include "core/audio/audio_stream_container.h"

using namespace engine;

namespace WEQ {
namespace {

using Names = AudioController::Names;
using Clips = AudioController::Clips;

AudioHandler Request(const Names& names, float interval, StreamGroup group, float volume, bool loop) {
    AudioHandler request = AudioController::Play(names);
    // One equal interval for each name: three names at 0.5 add 0.5, 0.5, 0.5. Zero or less adds
    // none.
    if (interval > 0.f) request.AddIntervals(std::vector(names.size(), interval));
    return request.Group(group).Volume(volume).Loop(loop);
}

AudioHandler Request(const Clips& clips, const std::vector<float>& intervals, StreamGroup group, float volume,
                     bool loop) {
    // Clips bring their own list of intervals, which is handed on as it is, even when empty.
    return AudioController::Play(clips).Group(group).Volume(volume).Loop(loop).Intervals(intervals);
}

float StartOn(AudioHandler request, AudioController::Source source, float pitch, Callback on_complete) {
    // Pitch and callback are set before the start, and the time left is read straight after it,
    // which makes it the length still to play.
    return request.Pitch(pitch).OnComplete(std::move(on_complete)).Start(source).TimeLeft();
}

}  // namespace

PlayingSound AudioController::PlaySound(const std::string& snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
    return PlaySound(Names{snd_name}, group, 0.f, volume_override, loop);
}

PlayingSound AudioController::PlaySound(const AudioClipPtr& clip, StreamGroup group, float volume_override, bool loop) {
    // The empty braces are a list of intervals here, where the overload for names takes a single
    // number.
    return PlaySound(Clips{clip}, group, {}, volume_override, loop);
}

PlayingSound AudioController::PlaySound(const Names& snd_name, StreamGroup group, float interval, float volume_override,
                                        bool loop) {
    return Request(snd_name, interval, group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(std::initializer_list<std::string> snd_name, StreamGroup group, float interval,
                                        float volume_override, bool loop) {
    // C++ prefers this overload for a braced list of names. Without it, two literals in braces
    // could be taken for the iterator pair of one std::string. The explicit Names picks the list
    // overload and keeps this from calling itself.
    return PlaySound(Names(snd_name), group, interval, volume_override, loop);
}

PlayingSound AudioController::PlaySound(const Clips& clips, StreamGroup group, const std::vector<float>& intervals,
                                        float volume_override, bool loop) {
    return Request(clips, intervals, group, volume_override, loop).Start();
}

float AudioController::PlaySound(const std::string& snd_name, Source custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Callback on_complete) {
    return PlaySound(Names{snd_name}, custom_src, group, 0.f, volume_override, loop, pitch, std::move(on_complete));
}

float AudioController::PlaySound(const AudioClipPtr& clip, Source custom_src, StreamGroup group, float volume_override,
                                 bool loop, float pitch, Callback on_complete) {
    return PlaySound(Clips{clip}, custom_src, group, {}, volume_override, loop, pitch, std::move(on_complete));
}

float AudioController::PlaySound(const Names& snd_name, Source custom_src, StreamGroup group, float interval,
                                 float volume_override, bool loop, float pitch, Callback on_complete) {
    return StartOn(Request(snd_name, interval, group, volume_override, loop), custom_src, pitch,
                   std::move(on_complete));
}

float AudioController::PlaySound(const Clips& clips, Source custom_src, StreamGroup group,
                                 const std::vector<float>& intervals, float volume_override, bool loop, float pitch,
                                 Callback on_complete) {
    return StartOn(Request(clips, intervals, group, volume_override, loop), custom_src, pitch, std::move(on_complete));
}

void AudioController::PlaySoundWithDelay(Ref<Component> component, std::string name, float delay) {
    // The callback owns the name, as the caller's string may be gone when the delay ends. The
    // sound then plays with the default settings: effects group, full volume, no loop.
    component->CallAfter(delay, [name = std::move(name)] { PlaySound(name); });
}

void AudioController::PlayVoiceWithDelay(Ref<Component> component, std::string name, float delay) {
    component->CallAfter(delay, [name = std::move(name)] { PlayVoice(name); });
}

Ref<AudioStreamContainer> AudioController::GetGroup(StreamGroup group) {
    // The enum's number is the core's group number, so reordering StreamGroup would send sounds to
    // other containers. The cast also picks the core's overload; without it this would call
    // itself.
    return GetGroup(static_cast<int>(group));
}

int AudioController::StopSound(const std::string& snd_name, StreamGroup group) {
    return GetGroup(group)->StopSound(snd_name);
}

void AudioController::Release(StreamGroup group) {
    // Asks for the group's sounds to stop and does no more; the container can be used again
    // through GetGroup.
    GetGroup(group)->StopSounds();
}

bool AudioController::IsSoundPlaying(const std::string& snd_name, StreamGroup group) {
    return GetGroup(group)->IsSoundPlaying(snd_name);
}

void AudioController::SetStreamsVolume(StreamGroup group, float volume) {
    GetGroup(group)->SetVolume(volume);
}

void AudioController::SetStreamsVolume(float volume, bool is_music) {
    if (is_music) {
        SetMusicVolume(volume);
    } else {
        SetSoundsVolume(volume);
    }
}

float AudioController::GetGroupVolume(StreamGroup group) {
    return GetGroup(group)->Volume();
}

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
    GetGroup(group)->Mute(param, save_settings);
}

void AudioController::EnableMusic(bool param) {
    // The sense is turned round: enabling passes false for mute. The last argument is what asks
    // for the choice to be saved, which MuteStreams leaves out by default.
    MuteStreams(MUSIC, !param, true);
}

bool Audio::Common::IsMusicLikeGroup(StreamGroup group) {
    // The container decides, not a comparison with MUSIC, so another group may count as music too.
    return AudioController::GetGroup(group)->IsMusicLike();
}

bool Audio::Common::IsGroupSettingsMuted(StreamGroup group) {
    // Asks the container that stands for the switch, not the group's own. For VOICE, if its
    // container is not music-like, the answer is whether FX is muted, even when VOICE itself was
    // muted separately.
    return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX)->IsMuted();
}

float Audio::Common::GetGroupVolume(StreamGroup group) {
    return AudioController::GetGroupVolume(group);
}

bool Audio::Common::IsSoloGroup(StreamGroup group) {
    return AudioController::GetGroup(group)->Solo();
}

}  // namespace WEQ

AudioHandler& AudioHandlerExtensions::SetGroup(AudioHandler& handler, StreamGroup group) {
    // Does the same as Group below. Both change the handler they are given and return a reference,
    // so further settings can be chained.
    return handler.Group(group);
}

AudioHandler& AudioHandlerExtensions::Group(AudioHandler& handler, StreamGroup group) {
    return handler.Group(group);
}

Ref<AudioStreamContainer> AudioHandlerExtensions::Container(StreamGroup type) {
    return AudioController::GetGroup(type);
}
