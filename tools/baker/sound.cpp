/*
 * Turns written and recorded sounds into jobs. Library first gathers the sources into one map,
 * keyed by folder and lower-case name. Jobs then resolves effects and spoken lines into a Recipe,
 * which waits for the full map because a `like` may name an effect from any list; tunes skip this
 * step. The closures own what they need and do the rendering later, through a Studio. A source
 * that cannot be resolved becomes a job that throws, so the others still get theirs.
 */
#include "tools/baker/sound.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <utility>

#include "tools/baker/studio.h"

namespace baker {
namespace {

/// Part of every recipe: raise it when the same source should now sound different.
constexpr int kMethod = 5;
/// Likewise, for the tunes alone.
constexpr int kMusicMethod = 1;
// Likes, mixes and layers each add one to the same depth, so a circle of likes ends by running
// into this limit.
constexpr int kDeepestLike = 12;
constexpr const char* kNoLanguage = "Sounds/NonLanguage";

/// Of the loudest moment, in decibels; for a line, of its spoken part. Music is loud here because the game plays it
/// at an eighth of its volume.
constexpr double kEffectLevel = -17, kLoopLevel = -22, kVoiceLevel = -17, kMusicLevel = -8;
/// No effect peaks higher: a short knock brought to the level of a long chime would startle.
constexpr double kEffectCeiling = 0.7;

// The language is also the name of the folder below voices/ where its recordings lie.
const std::map<std::string, std::string> kLanguageFolders = {{"en", "Sounds/MultiLanguage/English"},
                                                             {"ru", "Sounds/MultiLanguage/Russian"}};

/// A sound as its author wrote it, or as it was recorded.
struct Source {
    enum class Kind { Effect, Music, Voice };

    Kind kind = Kind::Effect;
    std::string name;
    std::string where;
    // Filled for an entry of a YAML list, while a source with a file of its own fills `file`. Read
    // tells them apart by whether `file` is empty.
    YAML::Node text{};
    fs::path file{};
    std::string language = "en";

    std::string Folder() const { return kind == Kind::Voice ? kLanguageFolders.at(language) : kNoLanguage; }
};

/// What to make, with every `like` followed. It has one source: a recording, notes, words, layers or `sox` alone.
struct Recipe {
    fs::path recording;
    std::string abc, say, language = "en", voice = "narrator", sox;
    std::vector<Recipe> layers;
    double pitch = 0, gain = 0, at = 0;
    bool loop = false;

    // Spells out what shapes the sound, layers included, for the job's recipe. A recording counts
    // by its bytes, so new content under the same name is baked again. A field added to Recipe has
    // to be added here too, or a change in it would go unnoticed by the cache.
    std::string Key() const {
        std::string key = fmt::format("({}|{}|{}|{}|{}|{}|{}|{}|{}|{}", recording.empty() ? "" : ReadFile(recording),
                                      abc, say, language, voice, sox, pitch, gain, at, loop);
        for (const Recipe& layer : layers) key += layer.Key();
        return key + ")";
    }
};

// Render and this call each other: a layer is rendered as a sound of its own.
Samples RenderSource(const Recipe& recipe, const Studio& studio);

Samples Render(const Recipe& recipe, const Studio& studio, double level) {
    Samples samples = RenderSource(recipe, studio);
    // Pitch is in semitones: 2 gives "speed 200c". The sound gets shorter as it gets higher.
    if (recipe.pitch != 0) samples = studio.Apply(samples, fmt::format("speed {}c", recipe.pitch * 100));
    // A looping tune falls through both branches: Perform has closed its loop already, and
    // trimming or fading it would break the beat.
    if (recipe.loop && recipe.abc.empty()) {
        studio.BlendIntoLoop(samples);
    } else if (!recipe.loop) {
        studio.Tidy(samples);
    }
    // Comes last, as the steps above change the loudness.
    studio.Level(samples, level + recipe.gain);
    return samples;
}

// The first source set wins, in the order recording, notes, words. Layers are mixed on top of it,
// or into nothing if there is none.
Samples RenderSource(const Recipe& recipe, const Studio& studio) {
    Samples samples;
    if (!recipe.recording.empty()) {
        samples = studio.Recording(recipe.recording);
    } else if (!recipe.abc.empty()) {
        // A looping tune keeps its beat: its ring is folded into its start, not blended away.
        samples = studio.Perform(recipe.abc, recipe.loop);
    } else if (!recipe.say.empty()) {
        samples = studio.Speak(recipe.say, recipe.language, recipe.voice);
    } else if (recipe.layers.empty()) {
        // Returns at once, because here `sox` is the source and must not be applied to its own
        // result below.
        return studio.Synthesize(recipe.sox);
    }
    // Layers arrive at one common level moved by their own gain, so the gains set the balance
    // between them.
    for (const Recipe& layer : recipe.layers) studio.MixInto(samples, Render(layer, studio, kEffectLevel), layer.at);
    if (recipe.sox.empty()) return samples;
    // Brings the mix to a known level first, so that effects which depend on loudness act alike
    // whatever the layers added up to.
    studio.Level(samples, kEffectLevel);
    return studio.Apply(samples, recipe.sox);
}

// Names that differ only in case share a key: "Door" and "door" both end in "/door".
std::string KeyOf(const std::string& folder, std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return folder + "/" + name;
}

// Without this check a misspelt key would be passed over and its default used.
void CheckKeys(const YAML::Node& node, std::initializer_list<std::string_view> known) {
    for (const auto& entry : node) {
        if (std::ranges::count(known, entry.first.Scalar()) == 0) {
            throw std::runtime_error("unknown key " + entry.first.Scalar());
        }
    }
}

// Only a missing key gives the fallback; a value that cannot be converted to T throws.
template <class T>
T Option(const YAML::Node& node, const char* key, const T& fallback) {
    return node[key] ? node[key].as<T>() : fallback;
}

/// Gathers the sources of all places, since a sound may be `like` one of another place.
class Library {
public:
    // Recordings come last because they take the place of written sounds with the same key.
    explicit Library(const fs::path& content) {
        for (const fs::path& file : SourceFiles(content, "sounds", ".yaml")) AddList(file, Source::Kind::Effect);
        for (const fs::path& file : SourceFiles(content, "voices", ".yaml")) AddList(file, Source::Kind::Voice);
        for (const fs::path& file : SourceFiles(content, "music", ".abc")) Add(OfFile(file, Source::Kind::Music));
        for (const char* extension : {".wav", ".ogg", ".flac"}) AddRecordings(content, extension);
    }

    // Moves the list out, together with the failures noted by the constructor, so it is to be
    // called once.
    std::vector<Job> Jobs() {
        for (const auto& [key, source] : _sources) {
            try {
                _jobs.push_back(source.kind == Source::Kind::Music ? MusicJob(source) : ShortJob(source));
            } catch (const std::exception& error) {
                Fail(source.where, source.name + ": " + error.what());
            }
        }
        return std::move(_jobs);
    }

private:
    static Source OfFile(const fs::path& file, Source::Kind kind) {
        return {.kind = kind, .name = file.stem(), .where = file, .file = file};
    }

    void Fail(const std::string& where, const std::string& message) {
        _jobs.push_back({where, where + message, [message](const fs::path&) { throw std::runtime_error(message); }});
    }

    void Add(const Source& source) {
        if (source.name.empty() || source.name.find('/') != std::string::npos) {
            return Fail(source.where, "a sound's name cannot be empty or hold a slash");
        }
        // The first definition stays. Effects and tunes share a folder, so an effect may not have
        // the name of a tune either; spoken lines have a folder for each language.
        const auto [first, isNew] = _sources.emplace(KeyOf(source.Folder(), source.name), source);
        if (!isNew) Fail(source.where, source.name + " is already defined at " + first->second.where);
    }

    void AddList(const fs::path& file, Source::Kind kind) {
        try {
            for (const auto& entry : YAML::Load(ReadFile(file))) {
                Source source{.kind = kind,
                              .name = entry.first.Scalar(),
                              .where = fmt::format("{}:{}", file.string(), entry.first.Mark().line + 1),
                              .text = entry.second};
                Add(source);
                // A spoken line is entered once for each language with the same text. Add has
                // stored a copy by now, so the first entry stays English.
                source.language = "ru";
                if (kind == Source::Kind::Voice) Add(source);
            }
        } catch (const YAML::Exception& error) {
            // YAML marks count lines from zero, hence the one added.
            Fail(fmt::format("{}:{}", file.string(), error.mark.line + 1), error.msg);
        }
    }

    void AddRecordings(const fs::path& content, const char* extension) {
        // Erasing first keeps Add from reporting a duplicate. The same holds between recordings:
        // of door.wav and door.flac the second is kept, as its extension is handled later.
        const auto replace = [this](const Source& source) {
            _sources.erase(KeyOf(source.Folder(), source.name));
            Add(source);
        };
        for (const auto& file : SourceFiles(content, "sounds", extension)) replace(OfFile(file, Source::Kind::Effect));
        for (const auto& file : SourceFiles(content, "music", extension)) replace(OfFile(file, Source::Kind::Music));
        for (const auto& [language, folder] : kLanguageFolders) {
            for (const auto& file : SourceFiles(content, "voices/" + language, extension)) {
                Source source = OfFile(file, Source::Kind::Voice);
                source.language = language;
                replace(source);
            }
        }
    }

    // Tunes do not come here: Jobs sends them to MusicJob, and `like` accepts only effects. A
    // source with a file is therefore a recording.
    Recipe Read(const Source& source, int depth) const {
        Recipe recipe;
        if (!source.file.empty()) {
            recipe.recording = source.file;
        } else if (source.kind == Source::Kind::Voice) {
            if (!source.text.IsMap()) throw std::runtime_error("a line is written {en: ..., ru: ...}");
            CheckKeys(source.text, {"en", "ru", "voice"});
            recipe.language = source.language;
            recipe.say = Option(source.text, source.language.c_str(), recipe.say);
            recipe.voice = Option(source.text, "voice", recipe.voice);
            if (recipe.say.empty()) throw std::runtime_error("no text for " + source.language);
        } else {
            recipe = ReadEffect(source.text, depth);
        }
        return recipe;
    }

    Recipe ReadEffect(const YAML::Node& node, int depth) const {
        if (depth > kDeepestLike) throw std::runtime_error("it is like itself");
        Recipe recipe;
        // Anything but a map is short form: a scalar is a bare sox chain, a list is layers.
        // Iterating over a scalar yields nothing, so a chain gets no layers.
        if (!node.IsMap()) {
            if (node.IsScalar()) recipe.sox = node.Scalar();
            for (const auto& layer : node) recipe.layers.push_back(ReadEffect(layer, depth + 1));
            return recipe;
        }
        CheckKeys(node,
                  {"like", "abc", "say", "voice", "mix", "sox", "instrument", "tempo", "pitch", "gain", "at", "loop"});
        if (node["like"]) {
            const auto other = _sources.find(KeyOf(kNoLanguage, node["like"].Scalar()));
            // A tune can be found under the same folder, so the kind is checked as well.
            if (other == _sources.end() || other->second.kind != Source::Kind::Effect) {
                throw std::runtime_error("no effect called " + node["like"].Scalar());
            }
            Recipe& model = recipe.layers.emplace_back(Read(other->second, depth + 1));
            // The finished sound is levelled afresh, which would undo the model's gain. It is
            // carried over, and this entry's gain is added below: 3 there and -1 here give 2.
            recipe.gain = model.gain;
            // The loop moves outwards, so the model is rendered as a plain sound and the blending
            // happens once, after this entry's own effects and pitch.
            recipe.loop = std::exchange(model.loop, false);
        } else if (node["mix"]) {
            // The list becomes one layer, mixed and levelled before this entry's own sox and pitch
            // act on it.
            recipe.layers.push_back(ReadEffect(node["mix"], depth + 1));
        } else if (node["abc"]) {
            // The entry holds only notes, so the header is supplied here. At the default tempo a
            // plain note, an eighth, lasts 60 / 200 / 2 = 0.15 seconds.
            recipe.abc = fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI program {}\n{}\n",
                                     Option(node, "tempo", 200), Option(node, "instrument", 9), node["abc"].Scalar());
        }
        recipe.say = Option(node, "say", recipe.say);
        // Differs from a spoken line, which falls back to the narrator.
        recipe.voice = Option<std::string>(node, "voice", "child");
        recipe.sox = Option(node, "sox", recipe.sox);
        recipe.pitch = Option(node, "pitch", 0.0);
        recipe.gain += Option(node, "gain", 0.0);
        recipe.at = Option(node, "at", 0.0);
        // Keeps what a `like` brought along unless this entry sets it, so `loop: false` can switch
        // it off.
        recipe.loop = Option(node, "loop", recipe.loop);
        return recipe;
    }

    static std::string Target(const Source& source) { return source.Folder() + "/" + source.name + ".ogg"; }

    // Reads the recipe now, so that a mistake throws where Jobs catches it.
    Job ShortJob(const Source& source) const {
        const Recipe recipe = Read(source, 0);
        const double level = source.kind == Source::Kind::Voice ? kVoiceLevel : recipe.loop ? kLoopLevel : kEffectLevel;
        const bool spoken = source.kind == Source::Kind::Voice;
        // The ceiling and Studio's own filters and limits are not part of this text; a change to
        // them shows only through kMethod.
        return {source.where, fmt::format("sound {} {} {} {}", kMethod, Target(source), level, recipe.Key()),
                [recipe, level, spoken, target = Target(source)](const fs::path& folder) {
                    // The scratch folder lies among the results, but Studio's destructor removes
                    // it before the job returns.
                    const Studio studio(folder / "scratch", 1);
                    Samples samples = Render(recipe, studio, level);
                    if (spoken) {
                        // Render went by the loudest moment; this measures again, leaving out the
                        // pauses.
                        studio.LevelSpeech(samples, level + recipe.gain);
                    } else {
                        // Filtering changes both level and peaks, so the final levelling has to
                        // follow it.
                        studio.Clean(samples, recipe.loop);
                        studio.Level(samples, level + recipe.gain, kEffectCeiling);
                    }
                    studio.WriteOgg(samples, folder / target);
                }};
    }

    static Job MusicJob(const Source& source) {
        return {source.where,
                fmt::format("music {} {} {} {}", kMethod, kMusicMethod, Target(source), ReadFile(source.file)),
                [file = source.file, target = Target(source)](const fs::path& folder) {
                    // Tunes are made with two channels, the short sounds with one.
                    const Studio studio(folder / "scratch", 2);
                    // The game plays its tunes one after another, never one round and round: each rings out to
                    // silence, so that the next may follow it a frame later, or after any pause, without a click.
                    Samples samples =
                        file.extension() == ".abc" ? studio.Perform(ReadFile(file), false) : studio.Recording(file);
                    studio.Soften(samples);
                    studio.Level(samples, kMusicLevel);
                    studio.WriteOgg(samples, folder / target);
                }};
    }

    // Complete when the constructor ends; from then on it is only read.
    std::map<std::string, Source> _sources;
    std::vector<Job> _jobs;
};

}  // namespace

std::vector<Job> SoundJobs(const fs::path& content) {
    return Library(content).Jobs();
}

}  // namespace baker
