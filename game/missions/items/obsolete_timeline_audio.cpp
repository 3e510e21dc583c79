// Timelines that were saved under the older namespace still find their clips and tracks.

#include "core/audio/timeline_audio.h"

namespace WEQObsolete {
class AudioPlayClip : public WEQ::Timeline::AudioPlayClip {};
class AudioPlayName : public WEQ::Timeline::AudioPlayName {};
class AudioPlayTrack : public WEQ::Timeline::AudioPlayTrack {};
}  // namespace WEQObsolete

ENGINE_DATA(WEQObsolete::AudioPlayClip);
ENGINE_DATA(WEQObsolete::AudioPlayName);
ENGINE_DATA(WEQObsolete::AudioPlayTrack);
