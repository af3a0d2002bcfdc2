/*
 * Turns JSON text into a SynthDescriptor, refusing bad input instead of repairing it. Parse hands
 * the parsed JSON to FromJson, which runs ReadDescriptor; that reads the top level, if it is a
 * voice, and then the layers, through ReadVoice and its helpers. They share one Checker: a helper
 * that meets a bad field records the problem there and returns false, its callers pass the false
 * up at once, and FromJson takes the problem out. Absent optional fields leave the descriptor's
 * defaults in place.
 */
#include "engine/audio/SynthDescriptorReader.h"

#include <cmath>
#include <initializer_list>

#include "engine/core/JsonText.h"

namespace engine {

namespace {

using nlohmann::json;
using Voice = SynthDescriptor::Voice;

constexpr size_t MAX_LAYERS = 16;
constexpr size_t MAX_NOTES = 4096;
constexpr float MAX_HZ = 20000.0f;

std::string Join(const std::string& path, const char* key) {
    return path.empty() ? key : path + "." + key;
}

// Field checks for one file; the first failure keeps its message.
class Checker {
public:
    explicit Checker(const std::string& file) : _file(file) {}

    // Returns false in every case so that a check can end with "return c.Fail(...)". A second call
    // would replace the problem, so callers must stop at the first false to keep the first
    // message.
    bool Fail(const std::string& field, const std::string& why) {
        _problem = Problem(why, _file, "field \"" + field + "\"");
        return false;
    }
    // The first problem met; call after a check returned false.
    Problem TakeProblem() { return std::move(_problem); }

    // Needs a JSON object, since key() throws on iterators of other types; callers check that
    // first.
    bool OnlyKeys(const json& obj, const std::string& path, std::initializer_list<const char*> keys) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool known = false;
            for (const char* k : keys)
                known = known || it.key() == k;
            if (!known)
                return Fail(path.empty() ? it.key() : path + "." + it.key(), "unknown field");
        }
        return true;
    }

    // Absent keeps the default; present must be a number within [min, max].
    bool Number(const json& obj, const char* key, const std::string& path, float min, float max, float& out) {
        // Absence counts as success, so a required field needs its own check before this call, as
        // ReadPitch does for "start".
        auto it = obj.find(key);
        if (it == obj.end())
            return true;
        return NumberValue(*it, Join(path, key), min, max, out);
    }

    bool NumberValue(const json& v, const std::string& field, float min, float max, float& out) {
        if (!v.is_number())
            return Fail(field, "must be a number from " + Text(min) + " to " + Text(max));
        double d = v.get<double>();
        // Written as a negated range test so that NaN fails too. The float limits widen to double:
        // 0.01f becomes about 0.0099999998, so 0.01 in the file still passes as the lowest "duty".
        if (!(d >= min && d <= max))
            return Fail(field,
                        "must be a number from " + Text(min) + " to " + Text(max) + ", not " + v.dump());
        out = static_cast<float>(d);
        return true;
    }

    bool Object(const json& v, const std::string& field) {
        return v.is_object() || Fail(field, "must be an object");
    }

private:
    // std::to_string gives six decimals; the trailing zeros go, then the dot. 20000 starts as
    // "20000.000000" and ends as "20000", because the dot stops the loop before the zeros of the
    // whole part.
    static std::string Text(float f) {
        std::string s = std::to_string(f);
        while (s.size() > 1 && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
        return s;
    }

    // A reference, so the string passed in must outlive the checker.
    const std::string& _file;
    Problem _problem;
};

bool ReadWaveform(Checker& c, const json& obj, const std::string& path, Voice& v) {
    auto it = obj.find("waveform");
    std::string field = Join(path, "waveform");
    if (it == obj.end())
        return c.Fail(field, "missing");
    static const std::pair<const char*, EnumSynthWaveform> NAMES[] = {
        {"sine", EnumSynthWaveform::Sine},
        {"square", EnumSynthWaveform::Square},
        {"triangle", EnumSynthWaveform::Triangle},
        {"saw", EnumSynthWaveform::Saw},
        {"noise", EnumSynthWaveform::Noise}};
    if (it->is_string())
        for (const auto& [name, wave] : NAMES)
            if (it->get<std::string>() == name) {
                v.Waveform = wave;
                return true;
            }
    return c.Fail(field,
                  "must be \"sine\", \"square\", \"triangle\", \"saw\" or \"noise\", not " + it->dump());
}

// Without "pitch" both ends keep their 440 Hz default. The lower limit of 1 Hz keeps the start
// above zero, which the exponential curve divides by when rendering.
bool ReadPitch(Checker& c, const json& obj, const std::string& path, Voice& v) {
    auto it = obj.find("pitch");
    if (it == obj.end())
        return true;
    std::string field = Join(path, "pitch");
    if (it->is_number()) {
        if (!c.NumberValue(*it, field, 1.0f, MAX_HZ, v.PitchStart))
            return false;
        v.PitchEnd = v.PitchStart;
        return true;
    }
    if (!it->is_object())
        return c.Fail(field, "must be a number (Hz) or {\"start\", \"end\", \"curve\"}");
    if (!c.OnlyKeys(*it, field, {"start", "end", "curve"}))
        return false;
    if (!it->contains("start"))
        return c.Fail(field + ".start", "missing");
    if (!c.Number(*it, "start", field, 1.0f, MAX_HZ, v.PitchStart))
        return false;
    // Set before "end" is read, so {"start": 880} holds 880 Hz throughout instead of gliding to
    // the default 440.
    v.PitchEnd = v.PitchStart;
    if (!c.Number(*it, "end", field, 1.0f, MAX_HZ, v.PitchEnd))
        return false;
    if (auto curve = it->find("curve"); curve != it->end()) {
        if (*curve == "linear")
            v.Curve = EnumSynthPitchCurve::Linear;
        else if (*curve == "exp")
            v.Curve = EnumSynthPitchCurve::Exp;
        else
            return c.Fail(field + ".curve", "must be \"linear\" or \"exp\", not " + curve->dump());
    }
    return true;
}

bool ReadEnvelope(Checker& c, const json& obj, const std::string& path, Voice& v) {
    auto it = obj.find("volume");
    if (it == obj.end())
        return true;
    std::string field = Join(path, "volume");
    if (!c.Object(*it, field) || !c.OnlyKeys(*it, field, {"attack", "decay", "sustain", "release"}))
        return false;
    auto& e = v.Volume;
    return c.Number(*it, "attack", field, 0, 60, e.Attack) && c.Number(*it, "decay", field, 0, 60, e.Decay) &&
           c.Number(*it, "sustain", field, 0, 1, e.Sustain) &&
           c.Number(*it, "release", field, 0, 60, e.Release);
}

// Rate and depth both default to 0 and the renderer needs both above 0, so giving just one of them
// has no audible effect.
bool ReadModulation(Checker& c, const json& obj, const char* key, const std::string& path, float maxDepth,
                    SynthDescriptor::Modulation& m) {
    auto it = obj.find(key);
    if (it == obj.end())
        return true;
    std::string field = Join(path, key);
    if (!c.Object(*it, field) || !c.OnlyKeys(*it, field, {"rate", "depth"}))
        return false;
    return c.Number(*it, "rate", field, 0, 100, m.Rate) &&
           c.Number(*it, "depth", field, 0, maxDepth, m.Depth);
}

bool ReadNotes(Checker& c, const json& obj, const std::string& path, Voice& v) {
    auto it = obj.find("notes");
    if (it == obj.end())
        return true;
    std::string field = Join(path, "notes");
    if (obj.contains("pitch"))
        return c.Fail(field, "give \"notes\" or \"pitch\", not both");
    if (!it->is_array() || it->empty() || it->size() > MAX_NOTES)
        return c.Fail(field,
                      "must be a list of 1 to " + std::to_string(MAX_NOTES) + " [note, duration] pairs");
    // Stays 0 when "tempo" is absent, as Number refuses anything below 1. At tempo 120 a beat is
    // 0.5 s, so a duration of 0.1 becomes 0.05 s; without a tempo the factor is 1 and durations
    // are seconds.
    float tempo = 0;
    if (!c.Number(obj, "tempo", path, 1, 1000, tempo))
        return false;
    float beat = tempo > 0 ? 60.0f / tempo : 1.0f;
    v.Notes.reserve(it->size());
    for (size_t i = 0; i < it->size(); ++i) {
        const json& n = (*it)[i];
        std::string at = field + "[" + std::to_string(i) + "]";
        if (!n.is_array() || n.size() != 2)
            return c.Fail(at, "must be [note, duration]");
        SynthDescriptor::Note note;
        const json& pitch = n[0];
        // Rests are caught first: NoteFrequency does not know "rest", and NumberValue would refuse
        // 0 as below 1 Hz.
        if (pitch.is_null() || pitch == "rest" || pitch == 0) {
            note.Frequency = 0;
        } else if (pitch.is_string()) {
            note.Frequency = SynthDescriptorReader::NoteFrequency(pitch.get<std::string>());
            if (note.Frequency <= 0)
                return c.Fail(at, "unknown note name " + pitch.dump() + " (use e.g. \"C4\", \"F#5\")");
        } else if (!c.NumberValue(pitch, at, 1.0f, MAX_HZ, note.Frequency)) {
            return false;
        }
        float duration = 0;
        // This limit applies to the number as written, which counts beats when there is a tempo.
        if (!c.NumberValue(n[1], at + "[1]", 0, SynthDescriptorReader::MAX_SECONDS, duration))
            return false;
        note.Duration = duration * beat;
        v.Length += note.Duration;
        v.Notes.push_back(note);
    }
    if (v.Length <= 0)
        return c.Fail(field, "the notes last no time");
    return true;
}

bool ReadVoice(Checker& c, const json& obj, const std::string& path, bool topLevel, Voice& v) {
    static constexpr std::initializer_list<const char*> VOICE_KEYS = {
        "waveform", "length",  "pitch",   "volume", "gain", "delay",
        "duty",     "vibrato", "tremolo", "notes",  "tempo"};
    // ReadDescriptor has already checked the top level against a longer list that also allows
    // "sampleRate", "seed" and "layers", which this one would refuse.
    if (!topLevel && !c.OnlyKeys(obj, path, VOICE_KEYS))
        return false;
    if (!ReadWaveform(c, obj, path, v) || !ReadPitch(c, obj, path, v) || !ReadEnvelope(c, obj, path, v) ||
        !ReadModulation(c, obj, "vibrato", path, 24, v.Vibrato) ||
        !ReadModulation(c, obj, "tremolo", path, 1, v.Tremolo) || !ReadNotes(c, obj, path, v))
        return false;
    if (!c.Number(obj, "gain", path, 0, 4, v.Gain) || !c.Number(obj, "delay", path, 0, 60, v.Delay) ||
        !c.Number(obj, "duty", path, 0.01f, 0.99f, v.Duty))
        return false;
    // ReadNotes returns before it looks at "tempo" when there are no notes, so a lone tempo would
    // otherwise be ignored silently.
    if (obj.contains("tempo") && !obj.contains("notes"))
        return c.Fail(Join(path, "tempo"), "needs \"notes\"");
    // Comes after ReadNotes because a given length replaces the notes' sum: notes of 0.5 s with
    // "length" 0.3 are cut at 0.3, and a longer length leaves silence after the last note.
    if (obj.contains("length")) {
        if (!c.Number(obj, "length", path, 0.0001f, SynthDescriptorReader::MAX_SECONDS, v.Length))
            return false;
    } else if (v.Notes.empty()) {
        return c.Fail(Join(path, "length"), "missing (seconds, or give \"notes\")");
    }
    return true;
}

} // namespace

// Reads a letter in either case, an optional "#" or "b", an optional minus and exactly one octave
// digit. The flat sign must be lower case, so "bb4" is B flat and "BB4" is no note.
float SynthDescriptorReader::NoteFrequency(std::string_view name) {
    static const int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (name.size() < 2)
        return 0;
    char letter = name[0];
    if (letter >= 'a' && letter <= 'g')
        letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'G')
        return 0;
    // The accidental can push this outside 0..11, and the midi sum carries it into the next
    // octave: "Cb4" gives -1 and midi 59, the same as "B3".
    int semitone = SEMITONES[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    bool negative = i < name.size() && name[i] == '-';
    if (negative)
        ++i;
    // The size test comes first, so for "C#", where i is already 2, name[i] is not read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9')
        return 0;
    int octave = (name[i] - '0') * (negative ? -1 : 1);
    // For "Eb3" semitone is 4 - 1 = 3, so midi is 4 * 12 + 3 = 51, which is 18 below A4 and gives
    // about 155.6 Hz.
    int midi = (octave + 1) * 12 + semitone; // C4 = 60, A4 = 69
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

Result<SynthDescriptor> SynthDescriptorReader::Parse(std::string_view text, const std::string& fileName) {
    Result<json> j = ParseJson(text, fileName);
    if (!j)
        return j.TakeError();
    return FromJson(*j, fileName);
}

namespace {

// Appends the top-level voice before the layers; the renderer derives each voice's noise seed from
// its index, so this order affects the samples.
bool ReadDescriptor(Checker& c, const json& j, SynthDescriptor& out) {

    if (!j.is_object())
        return c.Fail("(top level)", "must be a JSON object");
    if (!c.OnlyKeys(j, "",
                    {"sampleRate", "seed", "layers", "waveform", "length", "pitch", "volume", "gain", "delay",
                     "duty", "vibrato", "tremolo", "notes", "tempo"}))
        return false;
    // Starts from the default so that an absent field changes nothing. Float holds whole numbers
    // in this range exactly; 44100.5 passes the range check and is refused by the floor test.
    float rate = static_cast<float>(out.SampleRate);
    if (!c.Number(j, "sampleRate", "", 8000, 96000, rate))
        return false;
    if (rate != std::floor(rate))
        return c.Fail("sampleRate", "must be a whole number");
    out.SampleRate = static_cast<int>(rate);
    if (auto seed = j.find("seed"); seed != j.end()) {
        // The parser stores whole numbers from 0 up as unsigned, so -1 and 1.0 both fail here.
        if (!seed->is_number_unsigned())
            return c.Fail("seed", "must be a whole number from 0");
        out.Seed = seed->get<uint64_t>();
    }
    if (j.contains("waveform")) {
        Voice v;
        if (!ReadVoice(c, j, "", true, v))
            return false;
        out.Voices.push_back(std::move(v));
    } else {
        for (const char* key :
             {"length", "pitch", "volume", "gain", "delay", "duty", "vibrato", "tremolo", "notes", "tempo"})
            if (j.contains(key))
                return c.Fail(key, "needs a \"waveform\" beside it");
    }
    if (auto layers = j.find("layers"); layers != j.end()) {
        if (!layers->is_array() || layers->empty() || layers->size() > MAX_LAYERS)
            return c.Fail("layers", "must be a list of 1 to " + std::to_string(MAX_LAYERS) + " voices");
        for (size_t i = 0; i < layers->size(); ++i) {
            std::string path = "layers[" + std::to_string(i) + "]";
            if (!c.Object((*layers)[i], path))
                return false;
            Voice v;
            if (!ReadVoice(c, (*layers)[i], path, false, v))
                return false;
            out.Voices.push_back(std::move(v));
        }
    }
    if (out.Voices.empty())
        return c.Fail("waveform", "missing (give a \"waveform\" or \"layers\")");
    // A delay of up to 60 s comes on top of a voice's length, and a sum of notes has no limit of
    // its own, so the end time is checked here. This bounds the renderer's buffer: 120 s at 96000
    // Hz is 11,520,000 frames.
    if (out.Length() > SynthDescriptorReader::MAX_SECONDS)
        return c.Fail("length", "the sound would last more than 120 seconds");
    return true;
}

} // namespace

Result<SynthDescriptor> SynthDescriptorReader::FromJson(const json& j, const std::string& fileName) {
    Checker c(fileName);
    SynthDescriptor out;
    if (!ReadDescriptor(c, j, out))
        return c.TakeProblem();
    return out;
}

} // namespace engine
