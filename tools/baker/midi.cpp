/*
 * Works out how long a score lasts by walking the file's bytes once with a Reader. ReadTrack notes
 * tempo changes in a map shared by the tracks and returns the track's last tick; MidiSeconds then
 * adds up the stretches between the changes, from the end backwards.
 */
#include "tools/baker/midi.h"

#include <algorithm>
#include <map>

namespace baker {
namespace {

constexpr int kMetaEvent = 0xff, kSetTempo = 0x51;

struct Reader {
    const std::string& bytes;
    std::size_t at = 0;

    long Fixed(int size) {
        long value = 0;
        while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(at++));
        return value;
    }
    long Variable() {
        long value = 0, byte = 0;
        do {
            byte = Fixed(1);
            value = value << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return value;
    }
};

/// Reads one track, noting its tempos (microseconds a beat, by tick). Returns its last tick.
long ReadTrack(Reader& in, std::map<long, long>& tempos) {
    in.at += 4;
    const long size = in.Fixed(4);
    long tick = 0, status = 0;
    for (const std::size_t end = in.at + size; in.at < end;) {
        tick += in.Variable();
        // A byte below 0x80 is already data, and the status of the event before still holds.
        if (in.bytes.at(in.at) & 0x80) status = in.Fixed(1);
        if (status >= 0xf0) {
            const bool tempo = status == kMetaEvent && in.Fixed(1) == kSetTempo;
            const long length = in.Variable();
            // A copy reads the tempo, so that the skip below starts from the same place for any
            // event.
            if (tempo) tempos[tick] = Reader(in).Fixed(3);
            in.at += length;
        } else {
            in.at += (status & 0xe0) == 0xc0 ? 1 : 2;  // program and pressure changes carry one byte
        }
    }
    return tick;
}

}  // namespace

double MidiSeconds(const std::string& file) {
    Reader in{file, 10};
    const long tracks = in.Fixed(2), beat = in.Fixed(2);
    std::map<long, long> tempos = {{0, 500000}};
    long end = 0;
    for (long track = 0; track < tracks; ++track) end = std::max(end, ReadTrack(in, tempos));
    // With 480 ticks a beat, 1000 becomes (1000 + 120) / 240 * 240 = 960.
    end = (end + beat / 4) / (beat / 2) * (beat / 2);

    double microseconds = 0;
    for (auto change = tempos.rbegin(); change != tempos.rend(); ++change) {
        // Changes at or after the rounded end play no part.
        if (change->first >= end) continue;
        microseconds += static_cast<double>(end - change->first) * change->second / beat;
        end = change->first;
    }
    return microseconds / 1e6;
}

}  // namespace baker
