/*
 * Builds a full skeleton file from a short description made of parts and motions. Make runs Parts,
 * Skins and Animations in that order on one Maker, because Parts records the bones, slots and
 * attachments that the other two look up. A part becomes a bone and, if it is drawn, also a slot
 * and an attachment, all under the part's name. Motions write tracks of keys, and CombineTracks
 * then merges the tracks of each property into one timeline. MakeText adds parsing and printing
 * around this, and reads its own output back before returning it.
 */
#include "engine/anim/SkeletonMaker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/anim/JsonPathReader.h"
#include "engine/anim/SkeletonCurve.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/HexColor.h"
#include "engine/core/JsonText.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using OJson = nlohmann::ordered_json;

constexpr float PI = 3.14159265358979f;
// With phase 0 and whole periods, eight steps land on the zeros and peaks of a sine as well as
// halfway between them (0, 0.707, 1, 0.707, 0, ...), so linear keys still reach the full
// amplitude.
constexpr int KEYS_PER_PERIOD = 8;
// The bone that is added ahead of all parts. Parts without a parent hang from it, and no part may
// take its name.
constexpr const char* ROOT = "root";

// Four decimals, printed short ("0.12", not the float's nearest double).
double Round(float v) {
    // The rounding is done in double because a float such as 0.12f widens to about 0.1199999973.
    // Times 10000 that rounds to 1200, and 1200 / 10000 is the double that prints as 0.12.
    // Anything smaller than 0.00005 in size becomes 0.
    double r = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
    return r == 0 ? 0 : r; // no "-0"
}

// Indented JSON with every value that fits on one short line kept on one line.
void Print(const OJson& j, int indent, std::string& out) {
    std::string flat = j.dump();
    // The limit counts the indent and the value but not the key in front of it or the comma after
    // it. Scalars and empty containers are printed flat at any length, since there is nothing to
    // break them at.
    if (flat.size() + static_cast<size_t>(indent) <= 110 || !j.is_structured() || j.empty()) {
        out += flat;
        return;
    }
    std::string pad(static_cast<size_t>(indent + 2), ' ');
    bool object = j.is_object();
    out += object ? "{\n" : "[\n";
    size_t i = 0;
    for (auto it = j.begin(); it != j.end(); ++it, ++i) {
        out += pad;
        // Dumping the key as a JSON string supplies the quotes and the escapes.
        if (object)
            out += OJson(it.key()).dump() + ": ";
        Print(*it, indent + 2, out);
        out += i + 1 < j.size() ? ",\n" : "\n";
    }
    out += std::string(static_cast<size_t>(indent), ' ') + (object ? "}" : "]");
}

// Each motion writes its own track of keys; the tracks that land on one bone property or one
// slot colour are combined into the single timeline the file can hold.
OJson& NewTrack(OJson& owner, const char* property) {
    // While motions are being added, a property holds a list of tracks, each a list of keys, so
    // the shape is one level deeper than in the file until CombineTracks runs. Use the returned
    // reference before the next NewTrack call, which may move the arrays it points into.
    OJson& tracks = owner[property];
    if (tracks.is_null())
        tracks = OJson::array();
    tracks.push_back(OJson::array());
    return tracks.back();
}

// Takes the same forms as the reader: hex text, or three or four numbers. Alpha stays 1 when it is
// not given. After a false return out may be partly written.
bool ParseColor(const OJson& j, float out[4]) {
    out[0] = out[1] = out[2] = out[3] = 1;
    if (j.is_array()) {
        if (j.size() != 3 && j.size() != 4)
            return false;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number())
                return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (!j.is_string())
        return false;
    Color c;
    if (!ParseHexColor(j.get_ref<const std::string&>(), c))
        return false;
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
    return true;
}

// Writes all four channels, so the result is "#" and eight digits. Clamping keeps the digit index
// in range. 0.5 gives 127.5, rounds to 128, and prints as "80" (128 / 16 = 8, 128 % 16 = 0).
std::string HexColor(const float v[4]) {
    static const char* DIGITS = "0123456789abcdef";
    std::string s = "#";
    for (int i = 0; i < 4; ++i) {
        int n = static_cast<int>(std::lround(std::clamp(v[i], 0.0f, 1.0f) * 255.0f));
        s += DIGITS[n / 16];
        s += DIGITS[n % 16];
    }
    return s;
}

// Later keys win over earlier ones at the same (rounded) time, as they would at run time.
void DropRepeatedTimes(OJson& keys) {
    OJson out = OJson::array();
    for (OJson& k : keys) {
        // Of the times 0, 0.5, 0.5, 1 the second 0.5 survives. Because the test also removes
        // earlier keys with a greater time, the result ascends strictly, which Track::Sample needs
        // to divide by the gap between two keys.
        while (!out.empty() && out.back()["time"].get<double>() >= k["time"].get<double>())
            out.erase(out.size() - 1);
        out.push_back(std::move(k));
    }
    keys = std::move(out);
}

// One motion's keys as numbers, sampled the way the runtime samples a timeline.
struct TrackKey {
    double time = 0;
    // An angle uses the first number, an offset or scale the first two, and a colour all four.
    // Unused ones stay 0, so they compare equal when CombinedKeys looks for change.
    float v[4] = {0, 0, 0, 0};
    SkeletonCurve curve;
};

// Needs at least one key and strictly ascending times: Sample reads a key without checking for an
// empty list and divides by the distance to the next one.
class Track {
public:
    enum class Kind { Translate, Rotate, Scale, Color };

    Track(const OJson& keys, Kind kind) {
        // The keys are const here, so operator[] needs each field to exist. The motions write
        // "time" and the fields of their property into every key.
        for (const OJson& k : keys) {
            TrackKey key;
            key.time = k["time"].get<double>();
            if (kind == Kind::Color) {
                ParseColor(k["color"], key.v); // checked when the motion was read
            } else if (kind == Kind::Rotate) {
                key.v[0] = k["angle"].get<float>();
            } else {
                key.v[0] = k["x"].get<float>();
                key.v[1] = k["y"].get<float>();
            }
            // Only the four-number form is looked for, because it is the only one the motions
            // write.
            if (auto c = k.find("curve"); c != k.end() && c->is_array() && c->size() == 4)
                key.curve = {EnumSkeletonCurve::Bezier, (*c)[0].get<float>(), (*c)[1].get<float>(),
                             (*c)[2].get<float>(), (*c)[3].get<float>()};
            _keys.push_back(key);
        }
    }

    void Times(std::vector<double>& out) const {
        for (const TrackKey& k : _keys)
            out.push_back(k.time);
    }

    // Holds the first value before the first key and the last value after the last, and eases in
    // between. With 0 at time 0, 10 at time 1 and a linear curve, time 0.25 gives 2.5. The hold
    // matters when a motion is shorter than the animation it is in.
    void Sample(double time, float out[4]) const {
        size_t i = Index(time);
        const TrackKey& a = _keys[i];
        // The second test covers times before the first key, for which Index also returns 0.
        if (i + 1 >= _keys.size() || time <= a.time) {
            std::copy(a.v, a.v + 4, out);
            return;
        }
        const TrackKey& b = _keys[i + 1];
        float p = a.curve.Apply(static_cast<float>((time - a.time) / (b.time - a.time)));
        for (int c = 0; c < 4; ++c)
            out[c] = a.v[c] + (b.v[c] - a.v[c]) * p;
    }

    // Whether the stretch [from, to], which lies between two neighbouring keys, is eased.
    bool Eased(double from, double to) const {
        // Index picks the key that starts the stretch. Before the first key it returns 0 too, but
        // the test against that key's time then fails, so a held value does not count as eased.
        size_t i = Index(from);
        return i + 1 < _keys.size() && _keys[i].time <= from && to <= _keys[i + 1].time &&
               _keys[i].curve.Type != EnumSkeletonCurve::Linear;
    }

private:
    size_t Index(double time) const {
        // Finds the first key later than time and steps back by one. With keys at 0, 0.5 and 1,
        // time 0.5 finds the key at 1 and gives index 1, so a time that falls on a key belongs to
        // the stretch that follows it.
        auto it = std::upper_bound(_keys.begin(), _keys.end(), time,
                                   [](double t, const TrackKey& k) { return t < k.time; });
        return it == _keys.begin() ? 0 : static_cast<size_t>(it - _keys.begin()) - 1;
    }

    std::vector<TrackKey> _keys;
};

// Several tracks on one property as one timeline of linear keys: offsets and angles add, scales
// and tints multiply. Keys go at every key time of every track, and a stretch that no longer
// stays straight (an eased track, or two tracks multiplied while both change) gets
// KEYS_PER_PERIOD steps of its own.
OJson CombinedKeys(const OJson& tracks, Track::Kind kind) {
    const bool multiply = kind == Track::Kind::Scale || kind == Track::Kind::Color;
    std::vector<Track> parts;
    std::vector<double> times;
    for (const OJson& keys : tracks) {
        parts.emplace_back(keys, kind);
        parts.back().Times(times);
    }
    std::sort(times.begin(), times.end());
    // Exact comparison is enough to drop duplicates, since the times have been through Round and
    // equal ones are the same double.
    times.erase(std::unique(times.begin(), times.end()), times.end());
    // Gives the combined value at one moment, starting from the number that changes nothing: 1 for
    // products, 0 for sums.
    auto value = [&](double time, float out[4]) {
        for (int c = 0; c < 4; ++c)
            out[c] = multiply ? 1.0f : 0.0f;
        for (const Track& t : parts) {
            float v[4] = {};
            t.Sample(time, v);
            for (int c = 0; c < 4; ++c)
                out[c] = multiply ? out[c] * v[c] : out[c] + v[c];
        }
    };
    std::vector<double> at;
    for (size_t i = 0; i < times.size(); ++i) {
        at.push_back(times[i]);
        if (i + 1 == times.size())
            break;
        double from = times[i], to = times[i + 1];
        // One changing track times constant ones stays a straight line, but two changing together
        // do not. Scales going from 1 to 2 and from 1 to 3 give 1.5 * 2 = 3 halfway, where a
        // straight line from 1 to 6 would give 3.5. Sums of straight lines stay straight, so this
        // count matters only when multiplying.
        int changing = 0;
        bool eased = false;
        for (const Track& t : parts) {
            float a[4] = {}, b[4] = {};
            t.Sample(from, a);
            t.Sample(to, b);
            changing += !std::equal(a, a + 4, b);
            eased = eased || t.Eased(from, to);
        }
        // The steps run from 1 to 7 because both ends of the stretch are key times already and are
        // added by the outer loop.
        if (eased || (multiply && changing > 1))
            for (int s = 1; s < KEYS_PER_PERIOD; ++s)
                at.push_back(Round(static_cast<float>(from + (to - from) * s / KEYS_PER_PERIOD)));
    }
    OJson keys = OJson::array();
    for (double time : at) {
        // In a very short stretch the rounded steps can fall on the same time or on one of its
        // ends. Between 0.5 and 0.5001 there is no room for any new key. Skipping them keeps the
        // times strictly ascending, and nothing is lost, as the value depends on the time alone.
        if (!keys.empty() && keys.back()["time"].get<double>() >= time)
            continue;
        float v[4] = {};
        value(time, v);
        OJson k = {{"time", time}};
        if (kind == Track::Kind::Color) {
            k["color"] = HexColor(v);
        } else if (kind == Track::Kind::Rotate) {
            k["angle"] = Round(v[0]);
        } else {
            k["x"] = Round(v[0]);
            k["y"] = Round(v[1]);
        }
        keys.push_back(std::move(k));
    }
    return keys;
}

// Turns each bone's (or slot's) list of tracks per property into its one timeline.
void CombineTracks(OJson& owners) {
    for (auto owner = owners.begin(); owner != owners.end(); ++owner) {
        for (auto property = owner->begin(); property != owner->end(); ++property) {
            OJson& tracks = *property;
            // Has to come before Track is used, because two keys at one time would leave it a gap
            // of zero to divide by.
            for (OJson& keys : tracks)
                DropRepeatedTimes(keys);
            // A single track is unwrapped as it is, from [[a, b]] to [a, b]. It keeps its curves
            // and its few keys, where a trip through CombinedKeys would turn it into linear steps.
            if (tracks.size() == 1) {
                OJson only = std::move(tracks[0]);
                tracks = std::move(only);
                continue;
            }
            const std::string& name = property.key();
            // Bones get just the three names tested here, and slots get just "color", so the last
            // case is a colour.
            Track::Kind kind = name == "translate" ? Track::Kind::Translate
                               : name == "rotate"  ? Track::Kind::Rotate
                               : name == "scale"   ? Track::Kind::Scale
                                                   : Track::Kind::Color;
            tracks = CombinedKeys(tracks, kind);
        }
    }
}

struct Part {
    std::string name;
    std::string parent; // bone name
    // 0 for a part that hangs directly from the root, one more for each level below. Wiggle uses
    // the difference between two depths to set the delay.
    int depth = 0;
    // False for the shape "none": such a part has a bone that others can hang from, but no slot
    // and no attachment.
    bool visual = true;
    // Lower layers are drawn first, so a higher one ends up in front.
    int layer = 0;
    size_t order = 0;
};

// Parts fills the members, and Skins and Animations read them, so a Maker serves one description
// and cannot run those two first.
class Maker : public JsonPathReader {
public:
    using JsonPathReader::JsonPathReader;

    // A missing or null value succeeds and leaves x and y alone, so callers load them with the
    // defaults before the call.
    bool Vec(const Json& o, const char* key, const std::string& path, float& x, float& y) {
        auto it = o.find(key);
        if (it == o.end() || it->is_null())
            return true;
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
            return Fail(path + "." + key, "expected [x, y]");
        x = (*it)[0].get<float>();
        y = (*it)[1].get<float>();
        return true;
    }
    // Checks just that the value is text or a list and passes it on unparsed. In MakeText a
    // malformed colour then comes to light when the result is read back.
    bool ColorText(const Json& o, const char* key, const std::string& path, OJson& out) {
        auto it = o.find(key);
        if (it == o.end() || it->is_null())
            return true;
        if (!it->is_string() && !it->is_array())
            return Fail(path + "." + key, "expected a colour");
        out = *it;
        return true;
    }

    // The pointer refers into _parts and goes stale when a part is added, so while Parts is still
    // adding, it is used at once and not kept.
    const Part* FindPart(const std::string& name) const {
        for (const Part& p : _parts)
            if (p.name == name)
                return &p;
        return nullptr;
    }

    // Fills att with the fields of an attachment in the file format, taken from the shorter ones
    // of a part. The shape "none" does not get here, because Parts skips this call for it.
    bool Shape(const Json& p, const std::string& path, OJson& att) {
        std::string shape = "rect";
        if (!Text(p, "shape", path, shape, false))
            return false;
        float w = 0.5f, h = 0.5f;
        // A single number stands for both sides, so 2 means 2 by 2, while [2, 1] sets them apart.
        // A null is passed to Vec and keeps the default of 0.5 by 0.5.
        if (auto it = p.find("size"); it != p.end()) {
            if (it->is_number()) {
                w = h = it->get<float>();
            } else if (!Vec(p, "size", path, w, h)) {
                return false;
            }
        }
        float ax = 0, ay = 0;
        if (!Vec(p, "anchor", path, ax, ay))
            return false;
        static const std::map<std::string, std::string> TYPES = {
            {"rect", "rect"},       {"circle", "circle"},           {"ellipse", "ellipse"},
            {"polygon", "polygon"}, {"roundedRect", "roundedRect"}, {"picture", "picture"}};
        auto type = TYPES.find(shape);
        if (type == TYPES.end())
            return Fail(path + ".shape",
                        "unknown shape \"" + shape +
                            "\" (rect, circle, ellipse, polygon, roundedRect, picture, none)");
        att["type"] = type->second;
        if (ax != 0 || ay != 0) {
            att["x"] = Round(ax);
            att["y"] = Round(ay);
        }
        if (shape == "circle") {
            // The size of a circle is its diameter: the default 0.5 gives a radius of 0.25. If two
            // sizes are given, the first one counts.
            att["radius"] = Round(w * 0.5f);
        } else if (shape == "polygon") {
            auto it = p.find("points");
            if (it == p.end() || !it->is_array())
                return Fail(path + ".points", "a polygon needs its points");
            att["points"] = *it;
        } else {
            att["width"] = Round(w);
            att["height"] = Round(h);
        }
        if (shape == "roundedRect") {
            // A corner defaults to a quarter of the shorter side, so a shape of 0.8 by 0.4 gets
            // corners of 0.1.
            float corner = std::fmin(w, h) * 0.25f;
            if (!Number(p, "corner", path, corner))
                return false;
            att["cornerRadius"] = Round(corner);
        }
        if (shape == "picture") {
            std::string picture;
            if (!Text(p, "picture", path, picture, true))
                return false;
            att["picture"] = picture;
        }
        // outline starts as null, which means none was asked for. In that case neither it nor a
        // width is written.
        OJson fill = "#ffffff", outline;
        if (!ColorText(p, "color", path, fill) || !ColorText(p, "outline", path, outline))
            return false;
        att["fill"] = fill;
        if (!outline.is_null()) {
            float width = 0.03f;
            if (!Number(p, "outlineWidth", path, width))
                return false;
            att["outline"] = outline;
            att["outlineWidth"] = Round(width);
        }
        return true;
    }

    bool Parts(const Json& d, OJson& out) {
        auto parts = d.find("parts");
        if (parts == d.end() || !parts->is_array() || parts->empty())
            return Fail("parts", "expected a list of at least one part");
        OJson bones = OJson::array();
        // The reader requires a first bone without a parent and a parent for every other bone.
        // Writing the root here meets both.
        bones.push_back({{"name", ROOT}});
        for (size_t i = 0; i < parts->size(); ++i) {
            const Json& p = (*parts)[i];
            std::string path = "parts[" + std::to_string(i) + "]";
            if (!p.is_object())
                return Fail(path, "expected an object");
            Part part;
            part.order = i;
            if (!Text(p, "name", path, part.name, true))
                return false;
            if (part.name == ROOT || FindPart(part.name))
                return Fail(path + ".name", "part \"" + part.name + "\" is defined twice (or is \"root\")");
            if (!Text(p, "parent", path, part.parent, false))
                return false;
            // Just the parts already read can be parents, so the bones come out with parents ahead
            // of their children, as the reader demands. The depth is copied out at once, before
            // _parts grows.
            if (part.parent.empty()) {
                part.parent = ROOT;
            } else if (const Part* parent = FindPart(part.parent)) {
                part.depth = parent->depth + 1;
            } else {
                return Fail(path + ".parent", "no part \"" + part.parent + "\" before this one");
            }
            float ox = 0, oy = 0, rot = 0, length = 0;
            if (!Vec(p, "offset", path, ox, oy) || !Number(p, "rotation", path, rot) ||
                !Number(p, "length", path, length))
                return false;
            auto it = p.find("layer");
            if (it != p.end() && !it->is_number_integer())
                return Fail(path + ".layer", "expected a whole number");
            if (it != p.end())
                part.layer = it->get<int>();
            OJson bone = {{"name", part.name}, {"parent", part.parent}};
            // Zero values are left out to keep the file short, as the reader's defaults stand in
            // for them.
            if (ox != 0)
                bone["x"] = Round(ox);
            if (oy != 0)
                bone["y"] = Round(oy);
            if (rot != 0)
                bone["rotation"] = Round(rot);
            if (length != 0)
                bone["length"] = Round(length);
            bones.push_back(bone);
            std::string shape;
            if (!Text(p, "shape", path, shape, false))
                return false;
            // A part that gives no shape has an empty text here and counts as drawn; Shape then
            // makes it a "rect".
            part.visual = shape != "none";
            if (part.visual) {
                OJson att;
                if (!Shape(p, path, att))
                    return false;
                // The file nests slot, then attachment name, then attachment, and both names are
                // the part's. The inner braces start with a string, so the JSON library builds an
                // object with one member and not a list.
                _defaultSkin[part.name] = {{part.name, att}};
                _attachments[part.name] = att;
            }
            _parts.push_back(part);
        }
        out["bones"] = bones;
        // Pointers into _parts can be kept from here on, because no more parts are added.
        std::vector<const Part*> drawn;
        for (const Part& p : _parts)
            if (p.visual)
                drawn.push_back(&p);
        // The sort has to be stable so that parts on one layer keep the order of the description.
        // Body, tail and head on layers 0, -1 and 0 come out as tail, body, head, from back to
        // front.
        std::stable_sort(drawn.begin(), drawn.end(),
                         [](const Part* a, const Part* b) { return a->layer < b->layer; });
        OJson slots = OJson::array();
        for (const Part* p : drawn) {
            slots.push_back({{"name", p->name}, {"bone", p->name}, {"attachment", p->name}});
            _slots.push_back(p->name);
        }
        out["slots"] = slots;
        return true;
    }

    // Writes the default skin collected by Parts and then the named ones. A named skin holds just
    // the parts it lists, each a copy of the default attachment with its colour or outline
    // replaced.
    bool Skins(const Json& d, OJson& out) {
        OJson skins;
        skins["default"] = _defaultSkin;
        if (auto it = d.find("skins"); it != d.end()) {
            if (!it->is_object())
                return Fail("skins", "expected an object");
            for (auto skin = it->begin(); skin != it->end(); ++skin) {
                std::string path = "skins." + skin.key();
                if (skin.key() == "default")
                    return Fail(path, "the default skin is made from the parts");
                if (!skin->is_object())
                    return Fail(path, "expected an object");
                OJson s = OJson::object();
                for (auto part = skin->begin(); part != skin->end(); ++part) {
                    std::string pp = path + "." + part.key();
                    auto base = _attachments.find(part.key());
                    if (base == _attachments.end())
                        return Fail(pp, "no drawn part \"" + part.key() + "\"");
                    if (!part->is_object())
                        return Fail(pp, "expected an object");
                    OJson att = base->second;
                    // Both start from the part's own values, so an override that is missing or
                    // null keeps them.
                    OJson fill = att["fill"], outline = att.contains("outline") ? att["outline"] : OJson();
                    if (!ColorText(*part, "color", pp, fill) || !ColorText(*part, "outline", pp, outline))
                        return false;
                    att["fill"] = fill;
                    if (!outline.is_null()) {
                        att["outline"] = outline;
                        // A part that had no outline has no width either, and gets the same 0.03
                        // that Shape uses by default.
                        if (!att.contains("outlineWidth"))
                            att["outlineWidth"] = 0.03;
                    }
                    s[part.key()] = {{part.key(), att}};
                }
                skins[skin.key()] = s;
            }
        }
        out["skins"] = skins;
        return true;
    }

    // The bone a motion moves: the part, or the root.
    bool MotionBone(const Json& m, const std::string& path, std::string& bone) {
        // Without "part", or with an empty one, the motion moves the root and with it the whole
        // skeleton.
        bone = ROOT;
        if (!Text(m, "part", path, bone, false))
            return false;
        if (bone.empty())
            bone = ROOT;
        if (bone != ROOT && !FindPart(bone))
            return Fail(path + ".part", "no part \"" + bone + "\"");
        return true;
    }

    // The slots of a part and its descendants (every slot without a part).
    std::vector<std::string> SlotsUnder(const std::string& part) const {
        std::vector<std::string> out;
        for (const std::string& s : _slots) {
            // A slot bears the name of its part, so the climb can start from the slot's name and
            // go up through the parents. With "hand" under "arm", asking for "arm" finds the slot
            // "hand" on the second step. The climb ends with an empty name once it passes a part
            // that hangs from the root.
            for (std::string at = s; !at.empty();) {
                if (part.empty() || at == part) {
                    out.push_back(s);
                    break;
                }
                const Part* p = FindPart(at);
                at = p && p->parent != ROOT ? p->parent : "";
            }
        }
        return out;
    }
    std::vector<std::string> PartAndDescendants(const std::string& part) const {
        // One pass finds descendants at any depth, because _parts lists parents before children:
        // by the time a part is tested, its parent is already in out if it belongs there.
        std::vector<std::string> out{part};
        for (const Part& p : _parts)
            if (std::find(out.begin(), out.end(), p.parent) != out.end() && p.name != part)
                out.push_back(p.name);
        return out;
    }

    // How long a motion would like the animation to be: its own duration if given, else one
    // period. Animations takes the longest of these.
    static float MotionLength(const Json& m, float fallback) {
        if (auto it = m.find("duration"); it != m.end() && it->is_number())
            return it->get<float>();
        if (auto it = m.find("period"); it != m.end() && it->is_number())
            return it->get<float>();
        return fallback;
    }

    // Keys of value(t) sampled through [0, duration] at KEYS_PER_PERIOD per period.
    template <class F> static void Periodic(OJson& keys, float duration, float period, F value) {
        // A duration of 1 with a period of 0.5 gives 16 steps and so 17 keys, both ends included.
        // The small subtraction keeps a quotient of 16.00001 from being rounded up to 17, and the
        // minimum of 1 prevents a division by zero below.
        int steps = std::max(1, static_cast<int>(std::ceil(duration / period * KEYS_PER_PERIOD - 1e-4f)));
        for (int i = 0; i <= steps; ++i) {
            float t = duration * static_cast<float>(i) / static_cast<float>(steps);
            keys.push_back(value(t));
        }
    }

    static OJson Ease() { return OJson::array({0.42, 0, 0.58, 1}); }
    // Starts slowly and arrives at full speed, where Ease slows down at both ends.
    static OJson EaseIn() { return OJson::array({0.42, 0, 1, 1}); }
    static OJson EaseOut() { return OJson::array({0, 0, 0.58, 1}); }

    // Adds the tracks of one motion to bones or slots. Bob, sway, spin, pulse and wiggle fill the
    // whole animation, while lunge, fall, fade and flash run from 0 to the motion's own length and
    // then hold their last key.
    bool Motion(const Json& m, const std::string& path, float duration, OJson& bones, OJson& slots) {
        if (!m.is_object())
            return Fail(path, "expected an object");
        std::string type;
        if (!Text(m, "type", path, type, true))
            return false;
        // The period and the length default to the duration of the animation, so a motion without
        // either runs through it exactly once.
        float amplitude = 0, period = duration, phase = 0, length = duration;
        if (!Number(m, "amplitude", path, amplitude) || !Number(m, "period", path, period) ||
            !Number(m, "phase", path, phase) || !Number(m, "duration", path, length))
            return false;
        if (period <= 0)
            return Fail(path + ".period", "must be above 0");
        if (length <= 0)
            return Fail(path + ".duration", "must be above 0");
        // Phase and lag are fractions of a period and not seconds or radians. With a phase of 0.25
        // the wave starts at its peak: sin(2 * PI * 0.25) = 1.
        auto wave = [&](float t, float lag) { return std::sin(2 * PI * (t / period + phase - lag)); };
        std::string bone;
        if (type == "bob" || type == "sway" || type == "spin" || type == "pulse" || type == "lunge" ||
            type == "fall") {
            if (!MotionBone(m, path, bone))
                return false;
        }
        if (type == "bob") {
            OJson& keys = NewTrack(bones[bone], "translate");
            Periodic(keys, duration, period, [&](float t) {
                return OJson{{"time", Round(t)}, {"x", 0}, {"y", Round(amplitude * wave(t, 0))}};
            });
        } else if (type == "sway") {
            OJson& keys = NewTrack(bones[bone], "rotate");
            Periodic(keys, duration, period, [&](float t) {
                return OJson{{"time", Round(t)}, {"angle", Round(amplitude * wave(t, 0))}};
            });
        } else if (type == "spin") {
            float turns = 1;
            if (!Number(m, "turns", path, turns))
                return false;
            OJson& keys = NewTrack(bones[bone], "rotate");
            // The angle keeps growing past 360 and does not wrap. If it fell back to 0, the keys
            // on either side would be blended into a fast turn backwards. One turn with a period
            // of 1 gives 180 at 0.5 and 720 at 2.
            Periodic(keys, duration, period, [&](float t) {
                return OJson{{"time", Round(t)}, {"angle", Round(360 * turns * t / period)}};
            });
        } else if (type == "pulse") {
            OJson& keys = NewTrack(bones[bone], "scale");
            Periodic(keys, duration, period, [&](float t) {
                // Swings around 1, the neutral scale: an amplitude of 0.1 goes between 0.9 and 1.1
                // on both axes.
                float s = 1 + amplitude * wave(t, 0);
                return OJson{{"time", Round(t)}, {"x", Round(s)}, {"y", Round(s)}};
            });
        } else if (type == "wiggle") {
            std::string part;
            if (!Text(m, "part", path, part, true))
                return false;
            if (!FindPart(part))
                return Fail(path + ".part", "no part \"" + part + "\"");
            float lag = 0.15f;
            if (!Number(m, "lag", path, lag))
                return false;
            const int base = FindPart(part)->depth;
            for (const std::string& name : PartAndDescendants(part)) {
                // Each level below the chosen part trails by one more lag. With the default 0.15,
                // a child runs 0.15 of a period behind and a grandchild 0.3, which sends a wave
                // down the chain.
                float l = lag * static_cast<float>(FindPart(name)->depth - base);
                OJson& keys = NewTrack(bones[name], "rotate");
                Periodic(keys, duration, period, [&](float t) {
                    return OJson{{"time", Round(t)}, {"angle", Round(amplitude * wave(t, l))}};
                });
            }
        } else if (type == "lunge") {
            float distance = 0.5f, dx = 1, dy = 0;
            if (!Number(m, "distance", path, distance) || !Vec(m, "direction", path, dx, dy))
                return false;
            // The direction is brought to length 1 so that distance alone sets the reach: [3, 4]
            // becomes [0.6, 0.8], and a distance of 0.5 moves by [0.3, 0.4]. A zero direction has
            // no length to divide by and is refused.
            float len = std::sqrt(dx * dx + dy * dy);
            if (len <= 0)
                return Fail(path + ".direction", "must not be [0, 0]");
            dx /= len;
            dy /= len;
            auto key = [&](float f, float d, const OJson& curve) {
                OJson k{{"time", Round(length * f)}, {"x", Round(dx * d)}, {"y", Round(dy * d)}};
                if (!curve.is_null())
                    k["curve"] = curve;
                return k;
            };
            // With a distance of 0.5 and a length of 1 the bone draws back by 0.1 at 0.3, reaches
            // 0.5 at 0.5 and is home again at 1. The last key has no curve, as no key follows it.
            NewTrack(bones[bone], "translate") =
                OJson::array({key(0, 0, Ease()), key(0.3f, -0.2f * distance, EaseIn()),
                              key(0.5f, distance, Ease()), key(1, 0, OJson())});
        } else if (type == "fall") {
            float distance = 0.5f, angle = 90;
            if (!Number(m, "distance", path, distance) || !Number(m, "angle", path, angle))
                return false;
            NewTrack(bones[bone], "translate") =
                OJson::array({{{"time", 0}, {"x", 0}, {"y", 0}, {"curve", EaseIn()}},
                              {{"time", Round(length)}, {"x", 0}, {"y", Round(-distance)}}});
            // Uses the same times and curve as the drop above, so turning and falling stay in
            // step.
            NewTrack(bones[bone], "rotate") =
                OJson::array({{{"time", 0}, {"angle", 0}, {"curve", EaseIn()}},
                              {{"time", Round(length)}, {"angle", Round(angle)}}});
        } else if (type == "fade" || type == "flash") {
            std::string part;
            if (!Text(m, "part", path, part, false))
                return false;
            if (!part.empty() && !FindPart(part))
                return Fail(path + ".part", "no part \"" + part + "\"");
            OJson flash = "#ff4040";
            if (!ColorText(m, "color", path, flash))
                return false;
            // This colour is parsed right here because Track ignores the result of ParseColor when
            // it samples the keys for merging.
            if (float rgba[4]; !ParseColor(flash, rgba))
                return Fail(path + ".color",
                            "expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b] / [r, g, b, a]");
            float times = 1;
            if (!Number(m, "times", path, times))
                return false;
            // Fractions are cut off, so 2.7 flashes twice, and anything below 1 still flashes
            // once.
            int count = std::max(1, static_cast<int>(times));
            for (const std::string& slot : SlotsUnder(part)) {
                OJson& keys = NewTrack(slots[slot], "color");
                if (type == "fade") {
                    // Slot colours multiply, so white changes nothing and only the falling alpha
                    // shows.
                    keys = OJson::array({{{"time", 0}, {"color", "#ffffffff"}, {"curve", EaseIn()}},
                                         {{"time", Round(length)}, {"color", "#ffffff00"}}});
                } else {
                    keys = OJson::array();
                    // Each flash takes an equal share of the length and peaks in the middle of it.
                    // With a length of 1 and two flashes, white stands at 0, 0.5 and 1 and the
                    // flash colour at 0.25 and 0.75.
                    float step = length / static_cast<float>(count);
                    for (int i = 0; i < count; ++i) {
                        keys.push_back({{"time", Round(step * static_cast<float>(i))}, {"color", "#ffffff"}});
                        keys.push_back(
                            {{"time", Round(step * (static_cast<float>(i) + 0.5f))}, {"color", flash}});
                    }
                    keys.push_back({{"time", Round(length)}, {"color", "#ffffff"}});
                }
            }
        } else {
            return Fail(path + ".type", "unknown motion \"" + type +
                                            "\" (bob, sway, spin, pulse, wiggle, lunge, fall, fade, flash)");
        }
        return true;
    }

    // For each animation this settles the duration first, since motions are sampled against it,
    // then collects the tracks of all motions, merges them and adds the events.
    bool Animations(const Json& d, OJson& out) {
        auto anims = d.find("animations");
        if (anims == d.end())
            return Fail("animations", "missing");
        if (!anims->is_object() || anims->empty())
            return Fail("animations", "expected named animations");
        OJson result = OJson::object();
        OJson events = OJson::object();
        for (auto a = anims->begin(); a != anims->end(); ++a) {
            std::string path = "animations." + a.key();
            if (!a->is_object())
                return Fail(path, "expected an object");
            const Json empty = Json::array();
            auto mit = a->find("motions");
            const Json& motions = mit == a->end() ? empty : *mit;
            if (!motions.is_array())
                return Fail(path + ".motions", "expected a list");
            // The longest motion sets the default: a bob with a period of 2 beside a lunge with a
            // duration of 0.6 gives 2. If no motion states a length it is 1, and a "duration" on
            // the animation itself overrides both.
            float duration = 0;
            for (const Json& m : motions)
                if (m.is_object())
                    duration = std::fmax(duration, MotionLength(m, 0));
            if (duration <= 0)
                duration = 1;
            if (!Number(*a, "duration", path, duration))
                return false;
            if (duration <= 0)
                return Fail(path + ".duration", "must be above 0");
            OJson bones = OJson::object(), slots = OJson::object();
            for (size_t i = 0; i < motions.size(); ++i)
                if (!Motion(motions[i], path + ".motions[" + std::to_string(i) + "]", duration, bones, slots))
                    return false;
            // Must wait until all motions have run, because a later motion may add another track
            // to the same property.
            CombineTracks(bones);
            CombineTracks(slots);
            OJson anim = {{"duration", Round(duration)}};
            if (!bones.empty())
                anim["bones"] = bones;
            if (!slots.empty())
                anim["slots"] = slots;
            if (auto e = a->find("events"); e != a->end()) {
                if (!e->is_array())
                    return Fail(path + ".events", "expected a list");
                OJson list = OJson::array();
                for (size_t i = 0; i < e->size(); ++i) {
                    const Json& ev = (*e)[i];
                    std::string ep = path + ".events[" + std::to_string(i) + "]";
                    if (!ev.is_object())
                        return Fail(ep, "expected an object");
                    std::string name;
                    float time = 0;
                    if (!Text(ev, "name", ep, name, true) || !Number(ev, "time", ep, time))
                        return false;
                    if (time < 0 || time > duration)
                        return Fail(ep + ".time", "must be within the animation");
                    OJson k = {{"time", Round(time)}, {"name", name}};
                    // Only fields that are present are copied; the others fall back to the
                    // defaults of the declared event when the file is read.
                    for (const char* field : {"int", "float", "string"})
                        if (ev.contains(field))
                            k[field] = ev[field];
                    list.push_back(k);
                    // The reader refuses a key whose event is not declared, so each name used is
                    // declared here. Using a name again just writes the same empty entry once
                    // more.
                    events[name] = OJson::object();
                }
                // The description may list events in any order, but the reader wants ascending
                // times. Events at the same time keep the order in which they were listed.
                std::stable_sort(list.begin(), list.end(), [](const OJson& x, const OJson& y) {
                    return x["time"].get<double>() < y["time"].get<double>();
                });
                anim["events"] = list;
            }
            result[a.key()] = anim;
        }
        if (!events.empty())
            out["events"] = events;
        out["animations"] = result;
        return true;
    }

private:
    std::vector<Part> _parts;
    // Names of the drawn parts from back to front, in the same order as the slots of the file.
    std::vector<std::string> _slots;
    // Starts as an empty object and not as null, so that a skeleton with no drawn part still gets
    // a default skin that the reader accepts.
    OJson _defaultSkin = OJson::object();
    // Attachments of the drawn parts by part name, kept as the starting point for the named skins.
    std::map<std::string, OJson> _attachments;
};

} // namespace

Result<nlohmann::ordered_json> SkeletonMaker::Make(const nlohmann::json& description,
                                                   const std::string& fileName) {
    Maker maker(fileName);
    if (!description.is_object()) {
        maker.Fail("(root)", "expected an object");
        return maker.TakeProblem();
    }
    std::string name;
    if (!maker.Text(description, "name", "(root)", name, true))
        return maker.TakeProblem();
    OJson skeleton = OJson::object();
    skeleton["skeleton"] = name;
    // Conversions in the JSON library report failure by throwing, and this turns such an exception
    // into a Problem like the others.
    try {
        if (!maker.Parts(description, skeleton) || !maker.Skins(description, skeleton) ||
            !maker.Animations(description, skeleton))
            return maker.TakeProblem();
    } catch (const nlohmann::json::exception& e) {
        return Problem(e.what(), fileName);
    }
    return skeleton;
}

// Text in, text out: parse the description, make the skeleton, print it and check it. A failure at
// any step returns that step's problem and no text.
Result<std::string> SkeletonMaker::MakeText(const std::string& descriptionText, const std::string& fileName) {
    Result<nlohmann::json> description = ParseJson(descriptionText, fileName);
    if (!description)
        return description.TakeError();
    Result<OJson> skeleton = Make(*description, fileName);
    if (!skeleton)
        return skeleton.TakeError();
    std::string skeletonText;
    Print(*skeleton, 0, skeletonText);
    skeletonText += "\n";
    // Reading the text back applies the reader's own checks to what Make copied without looking
    // inside, such as hex colours and polygon points. The parsed skeleton is then dropped; only
    // the text is returned.
    if (auto back = SkeletonData::Parse(skeletonText, fileName); !back)
        return Problem("the skeleton made from it does not read back: " + back.Error().Text(), fileName);
    return skeletonText;
}

} // namespace engine
