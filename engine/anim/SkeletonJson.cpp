/*
 * Turns skeleton JSON text into a SkeletonData, or into a problem that names the offending field.
 * Read parses the text and then runs the Reader over bones, slots, skins, events and animations in
 * that order, because slots look up bones, skins look up slots, and animations look up all the
 * lists before them. Names are resolved to indices or pointers on the way, so a name that leads
 * nowhere ends the read. A method that finds something wrong records it and returns false, and its
 * callers pass that false up to Read, which takes the problem from the Reader.
 */
#include "engine/anim/SkeletonJson.h"

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/anim/JsonPathReader.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/HexColor.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Path strings are handed down along with the JSON so that a problem can name the exact place,
// such as "animations.idle.bones.body.rotate[2].time". Writing "return Fail(...)" records the
// problem and gives the false that stops the callers.
class Reader : public JsonPathReader {
public:
    using JsonPathReader::JsonPathReader;

    bool ColorValue(const Json& j, const std::string& path, Color& out) {
        if (j.is_string()) {
            if (ParseHexColor(j.get<std::string>(), out))
                return true;
            return Fail(path, "expected \"#rrggbb\" or \"#rrggbbaa\", got \"" + j.get<std::string>() + "\"");
        }
        if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
            // Filled with 1 so that a three-number colour comes out opaque: [1, 0.5, 0] becomes
            // {1, 0.5, 0, 1}.
            float v[4] = {1, 1, 1, 1};
            for (size_t i = 0; i < j.size(); ++i) {
                if (!j[i].is_number())
                    return Fail(path + "[" + std::to_string(i) + "]", "expected a number");
                v[i] = j[i].get<float>();
            }
            out = {v[0], v[1], v[2], v[3]};
            return true;
        }
        return Fail(path, "expected a colour");
    }
    // A missing or null colour counts as success and leaves out as the caller set it up, so the
    // default stays with the data type and not here.
    bool OptColor(const Json& obj, const char* key, const std::string& path, Color& out) {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null())
            return true;
        return ColorValue(*it, path + "." + key, out);
    }
    bool Object(const Json& j, const std::string& path) {
        return j.is_object() ? true : Fail(path, "expected an object");
    }
    bool Array(const Json& j, const std::string& path) {
        return j.is_array() ? true : Fail(path, "expected an array");
    }
    // Treats an explicit null like an absent member, so "curve": null reads the same as no curve.
    // The pointer refers into the JSON tree and is good only while that tree lives.
    const Json* Member(const Json& obj, const char* key) {
        auto it = obj.find(key);
        return it == obj.end() || it->is_null() ? nullptr : &*it;
    }

    // A key without a curve leaves out as it was constructed. The two named curves set the type
    // alone; the four-number form replaces the whole curve.
    bool Curve(const Json& key, const std::string& path, SkeletonCurve& out) {
        const Json* c = Member(key, "curve");
        if (!c)
            return true;
        if (c->is_string()) {
            std::string s = c->get<std::string>();
            if (s == "linear")
                out.Type = EnumSkeletonCurve::Linear;
            else if (s == "stepped")
                out.Type = EnumSkeletonCurve::Stepped;
            else
                return Fail(path + ".curve",
                            "expected \"linear\", \"stepped\" or [x1, y1, x2, y2], got \"" + s + "\"");
            return true;
        }
        if (c->is_array() && c->size() == 4) {
            float v[4];
            for (size_t i = 0; i < 4; ++i) {
                if (!(*c)[i].is_number())
                    return Fail(path + ".curve[" + std::to_string(i) + "]", "expected a number");
                v[i] = (*c)[i].get<float>();
            }
            // Just the x values, v[0] and v[2], are bounded. With both in 0..1 the curve never
            // runs backwards in time, so each moment has a single eased value. The y values are
            // free, so [0.3, -0.5, 0.7, 1.5] is accepted.
            if (v[0] < 0 || v[0] > 1 || v[2] < 0 || v[2] > 1)
                return Fail(path + ".curve", "the x of each control point must be within 0..1");
            out = {EnumSkeletonCurve::Bezier, v[0], v[1], v[2], v[3]};
            return true;
        }
        return Fail(path + ".curve", "expected \"linear\", \"stepped\" or [x1, y1, x2, y2]");
    }

    // Checks the key's time and that times ascend.
    bool KeyTime(const Json& key, const std::string& path, float last, float& time) {
        if (!Object(key, path))
            return false;
        // A time has no default, so a missing or null one is refused here before Number reads it.
        if (!Member(key, "time"))
            return Fail(path + ".time", "missing");
        if (!Number(key, "time", path, time))
            return false;
        if (time < 0)
            return Fail(path + ".time", "must not be negative");
        // Equal times pass: 0, 0.5, 0.5 is accepted, while 0.5 followed by 0.4 is not. Callers
        // start last at 0 and move it on after each key.
        if (time < last)
            return Fail(path + ".time", "keys must be in ascending time");
        return true;
    }

    // Each bone is added to d once it is complete, and a parent is looked up among the bones
    // already there. A parent's index is therefore lower than its child's, which rules out cycles
    // and lets a single pass from front to back meet parents first.
    bool Bones(const Json& root, SkeletonData& d) {
        const Json* bones = Member(root, "bones");
        if (!bones)
            return Fail("bones", "missing");
        if (!Array(*bones, "bones"))
            return false;
        if (bones->empty())
            return Fail("bones", "a skeleton needs at least one bone");
        for (size_t i = 0; i < bones->size(); ++i) {
            const Json& b = (*bones)[i];
            std::string path = "bones[" + std::to_string(i) + "]";
            if (!Object(b, path))
                return false;
            SkeletonBoneData bone;
            bone.Index = static_cast<int>(i);
            if (!Text(b, "name", path, bone.Name, true))
                return false;
            // The current bone is not in d yet, so a hit here is an earlier bone of the same name.
            if (d.FindBoneIndex(bone.Name) >= 0)
                return Fail(path + ".name", "bone \"" + bone.Name + "\" is defined twice");
            std::string parent;
            if (!Text(b, "parent", path, parent, false))
                return false;
            // A first bone that names a parent fails because the list is still empty, and a bone
            // that names itself fails because it has not been added. Together with the check for i
            // > 0 this leaves exactly one bone without a parent, at index 0.
            if (!parent.empty()) {
                bone.ParentIndex = d.FindBoneIndex(parent);
                if (bone.ParentIndex < 0)
                    return Fail(path + ".parent", "no bone \"" + parent + "\" before this one");
            } else if (i > 0) {
                return Fail(path + ".parent", "missing (only the first bone is the root)");
            }
            if (!Number(b, "x", path, bone.X) || !Number(b, "y", path, bone.Y) ||
                !Number(b, "rotation", path, bone.Rotation) || !Number(b, "scaleX", path, bone.ScaleX) ||
                !Number(b, "scaleY", path, bone.ScaleY) || !Number(b, "length", path, bone.Length))
                return false;
            d.Bones.push_back(std::move(bone));
        }
        return true;
    }

    // Slots are optional. A slot's Index is its position in the file's list, and skins and slot
    // timelines refer to the slot by that number, so the list must not be reordered later.
    bool Slots(const Json& root, SkeletonData& d) {
        const Json* slots = Member(root, "slots");
        if (!slots)
            return true;
        if (!Array(*slots, "slots"))
            return false;
        for (size_t i = 0; i < slots->size(); ++i) {
            const Json& s = (*slots)[i];
            std::string path = "slots[" + std::to_string(i) + "]";
            if (!Object(s, path))
                return false;
            SkeletonSlotData slot;
            slot.Index = static_cast<int>(i);
            std::string bone;
            if (!Text(s, "name", path, slot.Name, true) || !Text(s, "bone", path, bone, true))
                return false;
            if (d.FindSlotIndex(slot.Name) >= 0)
                return Fail(path + ".name", "slot \"" + slot.Name + "\" is defined twice");
            slot.BoneIndex = d.FindBoneIndex(bone);
            if (slot.BoneIndex < 0)
                return Fail(path + ".bone", "no bone \"" + bone + "\"");
            // The setup attachment is kept as a bare name for now. The skins have not been read
            // yet, so whether it exists is checked at the end of Skins.
            if (!Text(s, "attachment", path, slot.Attachment, false) ||
                !OptColor(s, "color", path, slot.Tint))
                return false;
            d.Slots.push_back(std::move(slot));
        }
        return true;
    }

    // Reads the type first, then the numbers shared by all types, then what a polygon or picture
    // needs on top. The shared numbers are read whatever the type is, so a width on a circle is no
    // error.
    bool Attachment(const Json& a, const std::string& path, SkeletonAttachment& out) {
        if (!Object(a, path))
            return false;
        std::string type;
        if (!Text(a, "type", path, type, true))
            return false;
        static const std::pair<const char*, EnumSkeletonAttachment> TYPES[] = {
            {"rect", EnumSkeletonAttachment::Rect},
            {"circle", EnumSkeletonAttachment::Circle},
            {"ellipse", EnumSkeletonAttachment::Ellipse},
            {"polygon", EnumSkeletonAttachment::Polygon},
            {"roundedRect", EnumSkeletonAttachment::RoundedRect},
            {"picture", EnumSkeletonAttachment::Picture}};
        for (const auto& [name, value] : TYPES)
            if (type == name)
                out.Type = value;
        // Undefined doubles as "no name in the table matched". This works only if out arrives with
        // its type still Undefined, so each attachment needs a fresh object.
        if (out.Type == EnumSkeletonAttachment::Undefined)
            return Fail(path + ".type", "unknown attachment type \"" + type + "\"");
        if (!Number(a, "x", path, out.X) || !Number(a, "y", path, out.Y) ||
            !Number(a, "rotation", path, out.Rotation) || !Number(a, "scaleX", path, out.ScaleX) ||
            !Number(a, "scaleY", path, out.ScaleY) || !Number(a, "width", path, out.Width) ||
            !Number(a, "height", path, out.Height) || !Number(a, "radius", path, out.Radius) ||
            !Number(a, "cornerRadius", path, out.CornerRadius) ||
            !Number(a, "outlineWidth", path, out.OutlineWidth) || !OptColor(a, "outline", path, out.Outline))
            return false;
        // Uses find and not Member because null has a meaning of its own here: a missing fill
        // keeps the default, while an explicit null turns the fill off.
        if (auto it = a.find("fill"); it != a.end()) {
            if (it->is_null())
                out.HasFill = false;
            else if (!ColorValue(*it, path + ".fill", out.Fill))
                return false;
        }
        // With neither fill nor outline there would be nothing to draw. "fill": null with an
        // outlineWidth of 0.04 passes; with a width of 0 it is refused.
        if (!out.HasFill && out.OutlineWidth <= 0)
            return Fail(path + ".fill", "a shape without fill needs an outline");
        if (out.Type == EnumSkeletonAttachment::Polygon) {
            const Json* pts = Member(a, "points");
            if (!pts)
                return Fail(path + ".points", "missing");
            if (!Array(*pts, path + ".points"))
                return false;
            for (size_t i = 0; i < pts->size(); ++i) {
                const Json& p = (*pts)[i];
                if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                    return Fail(path + ".points[" + std::to_string(i) + "]", "expected [x, y]");
                out.Points.push_back({p[0].get<float>(), p[1].get<float>()});
            }
        }
        if (out.Type == EnumSkeletonAttachment::Picture && !Text(a, "picture", path, out.Picture, true))
            return false;
        // Build takes no arguments and works from the attachment itself, so it has to come after
        // all the fields are set. Its message gets the path of this attachment, as Build does not
        // know where in the file it came from.
        if (Status built = out.Build(); !built)
            return Fail(path, built.Error().message);
        return true;
    }

    // Works in three steps: settle the order of the skins, read their attachments, then check the
    // slots' setup attachments against the finished skins.
    bool Skins(const Json& root, SkeletonData& d) {
        const Json* skins = Member(root, "skins");
        if (!skins)
            return true;
        if (!Object(*skins, "skins"))
            return false;
        // The default skin first, so lookups find it fast and in a fixed place.
        std::vector<std::string> names;
        if (skins->contains(SkeletonData::DEFAULT_SKIN))
            names.push_back(SkeletonData::DEFAULT_SKIN);
        // This JSON type keeps object keys sorted, so the other skins follow in order of name and
        // not in the order of the file.
        for (auto it = skins->begin(); it != skins->end(); ++it)
            if (it.key() != SkeletonData::DEFAULT_SKIN)
                names.push_back(it.key());
        d.Skins.reserve(names.size());
        for (const std::string& skinName : names) {
            // On a const object operator[] requires that the key exists. It does, because the
            // names were taken from this same object.
            const Json& s = (*skins)[skinName];
            std::string path = "skins." + skinName;
            if (!Object(s, path))
                return false;
            // The skin is created for the number of slots known now and is filled by slot index,
            // which is why the slots have to be complete before any skin is read.
            SkeletonSkin& skin = d.Skins.emplace_back(skinName, d.Slots.size());
            for (auto slot = s.begin(); slot != s.end(); ++slot) {
                std::string slotPath = path + "." + slot.key();
                int slotIndex = d.FindSlotIndex(slot.key());
                if (slotIndex < 0)
                    return Fail(slotPath, "no slot \"" + slot.key() + "\"");
                if (!Object(*slot, slotPath))
                    return false;
                for (auto att = slot->begin(); att != slot->end(); ++att) {
                    SkeletonAttachment a;
                    a.Name = att.key();
                    if (!Attachment(*att, slotPath + "." + att.key(), a))
                        return false;
                    skin.Add(slotIndex, std::move(a));
                }
            }
        }
        // Every setup attachment must exist in some skin.
        for (const SkeletonSlotData& slot : d.Slots) {
            // An empty name means that the slot shows nothing in the setup pose, so there is
            // nothing to look for.
            if (slot.Attachment.empty())
                continue;
            // One skin is enough: a name found only in a "Damaged" skin passes even if the default
            // skin lacks it, since which skin will be worn is not known while loading.
            bool found = false;
            for (const SkeletonSkin& skin : d.Skins)
                found = found || skin.Find(slot.Index, slot.Attachment);
            if (!found)
                return Fail("slots[" + std::to_string(slot.Index) + "].attachment",
                            "no skin has attachment \"" + slot.Attachment + "\" for slot \"" + slot.Name +
                                "\"");
        }
        return true;
    }

    // This list has to be finished before Animations runs, because event keys store pointers to
    // its elements. Adding an event afterwards could move the elements and leave those pointers
    // dangling.
    bool Events(const Json& root, SkeletonData& d) {
        const Json* events = Member(root, "events");
        if (!events)
            return true;
        if (!Object(*events, "events"))
            return false;
        for (auto it = events->begin(); it != events->end(); ++it) {
            std::string path = "events." + it.key();
            if (!Object(*it, path))
                return false;
            SkeletonEventData e;
            e.Name = it.key();
            if (!Integer(*it, "int", path, e.Int) || !Number(*it, "float", path, e.Float) ||
                !Text(*it, "string", path, e.String, false))
                return false;
            d.Events.push_back(std::move(e));
        }
        return true;
    }

    // Reads the keys of one bone timeline into t. end is shared by the whole animation and is
    // raised to this timeline's last key time if that is later.
    bool BoneKeys(const Json& keys, const std::string& path, EnumSkeletonBoneProperty property,
                  SkeletonBoneTimeline& t, float& end) {
        if (!Array(keys, path))
            return false;
        // Empty timelines are refused, so a stored bone timeline has at least one key.
        if (keys.empty())
            return Fail(path, "a timeline needs at least one key");
        float last = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            std::string kp = path + "[" + std::to_string(i) + "]";
            SkeletonBoneKey k;
            if (!KeyTime(keys[i], kp, last, k.Time) || !Curve(keys[i], kp, k.Curve))
                return false;
            last = k.Time;
            // An angle has one number and is stored in X; Y goes unused for rotation.
            if (property == EnumSkeletonBoneProperty::Rotate) {
                if (!Number(keys[i], "angle", kp, k.X))
                    return false;
            } else {
                // A scale multiplies, so an axis left out has to mean 1: a key with just "x": 2
                // doubles the width and leaves the height alone. Set before the reads below, which
                // overwrite the axes that are given.
                if (property == EnumSkeletonBoneProperty::Scale)
                    k.X = k.Y = 1;
                if (!Number(keys[i], "x", kp, k.X) || !Number(keys[i], "y", kp, k.Y))
                    return false;
            }
            t.Keys.push_back(k);
        }
        // Times ascend within a timeline, so last holds its greatest time.
        end = std::fmax(end, last);
        return true;
    }

    // Reads the bone, slot and event sections, all optional, into out. Each section resolves its
    // names against d, and each raises end, which gives the default duration.
    bool Animation(const std::string& name, const Json& a, SkeletonData& d, SkeletonAnimationData& out) {
        std::string path = "animations." + name;
        if (!Object(a, path))
            return false;
        out.Name = name;
        float end = 0;
        if (const Json* bones = Member(a, "bones")) {
            if (!Object(*bones, path + ".bones"))
                return false;
            for (auto b = bones->begin(); b != bones->end(); ++b) {
                std::string bp = path + ".bones." + b.key();
                int bone = d.FindBoneIndex(b.key());
                if (bone < 0)
                    return Fail(bp, "no bone \"" + b.key() + "\"");
                if (!Object(*b, bp))
                    return false;
                for (auto t = b->begin(); t != b->end(); ++t) {
                    SkeletonBoneTimeline timeline;
                    timeline.BoneIndex = bone;
                    if (t.key() == "translate")
                        timeline.Property = EnumSkeletonBoneProperty::Translate;
                    else if (t.key() == "rotate")
                        timeline.Property = EnumSkeletonBoneProperty::Rotate;
                    else if (t.key() == "scale")
                        timeline.Property = EnumSkeletonBoneProperty::Scale;
                    else
                        return Fail(bp + "." + t.key(), "unknown timeline (translate, rotate or scale)");
                    if (!BoneKeys(*t, bp + "." + t.key(), timeline.Property, timeline, end))
                        return false;
                    out.BoneTimelines.push_back(std::move(timeline));
                }
            }
        }
        if (const Json* slots = Member(a, "slots")) {
            if (!Object(*slots, path + ".slots"))
                return false;
            for (auto s = slots->begin(); s != slots->end(); ++s) {
                std::string sp = path + ".slots." + s.key();
                int slot = d.FindSlotIndex(s.key());
                if (slot < 0)
                    return Fail(sp, "no slot \"" + s.key() + "\"");
                if (!Object(*s, sp))
                    return false;
                for (auto t = s->begin(); t != s->end(); ++t) {
                    std::string tp = sp + "." + t.key();
                    if (!Array(*t, tp))
                        return false;
                    if (t->empty())
                        return Fail(tp, "a timeline needs at least one key");
                    // Starts again for each timeline, because ascending order is required within a
                    // timeline and not between them.
                    float last = 0;
                    // Attachment keys read no curve: a name cannot be blended, so the change
                    // happens at the key's time.
                    if (t.key() == "attachment") {
                        SkeletonAttachmentTimeline timeline;
                        timeline.SlotIndex = slot;
                        for (size_t i = 0; i < t->size(); ++i) {
                            std::string kp = tp + "[" + std::to_string(i) + "]";
                            SkeletonAttachmentKey k;
                            if (!KeyTime((*t)[i], kp, last, k.Time) ||
                                !Text((*t)[i], "name", kp, k.Name, false))
                                return false;
                            last = k.Time;
                            // An empty name hides the slot's attachment and needs no skin. Any
                            // other name must be found for this slot in at least one skin.
                            bool found = k.Name.empty();
                            for (const SkeletonSkin& skin : d.Skins)
                                found = found || skin.Find(slot, k.Name);
                            if (!found)
                                return Fail(kp + ".name",
                                            "no skin has attachment \"" + k.Name + "\" for this slot");
                            timeline.Keys.push_back(std::move(k));
                        }
                        out.AttachmentTimelines.push_back(std::move(timeline));
                    } else if (t.key() == "color") {
                        SkeletonColorTimeline timeline;
                        timeline.SlotIndex = slot;
                        for (size_t i = 0; i < t->size(); ++i) {
                            std::string kp = tp + "[" + std::to_string(i) + "]";
                            SkeletonColorKey k;
                            if (!KeyTime((*t)[i], kp, last, k.Time) || !Curve((*t)[i], kp, k.Curve))
                                return false;
                            // Unlike the numbers of a bone key, the colour of a colour key has no
                            // default and must be given.
                            const Json* c = Member((*t)[i], "color");
                            if (!c)
                                return Fail(kp + ".color", "missing");
                            if (!ColorValue(*c, kp + ".color", k.Value))
                                return false;
                            last = k.Time;
                            timeline.Keys.push_back(k);
                        }
                        out.ColorTimelines.push_back(std::move(timeline));
                    } else {
                        return Fail(tp, "unknown timeline (attachment or color)");
                    }
                    end = std::fmax(end, last);
                }
            }
        }
        if (const Json* events = Member(a, "events")) {
            if (!Array(*events, path + ".events"))
                return false;
            float last = 0;
            for (size_t i = 0; i < events->size(); ++i) {
                std::string kp = path + ".events[" + std::to_string(i) + "]";
                const Json& k = (*events)[i];
                SkeletonEvent e;
                if (!KeyTime(k, kp, last, e.Time))
                    return false;
                std::string eventName;
                if (!Text(k, "name", kp, eventName, true))
                    return false;
                // Points into d.Events, so the key stays valid only as long as that vector is
                // neither resized nor destroyed.
                e.Data = d.FindEvent(eventName);
                if (!e.Data)
                    return Fail(kp + ".name", "no event \"" + eventName + "\" in \"events\"");
                // The declared values go in first, and then the key's own fields overwrite them.
                // If "shoot" is declared with int 3 and a key gives just float 2, that key carries
                // int 3 and float 2.
                e.Int = e.Data->Int;
                e.Float = e.Data->Float;
                e.String = e.Data->String;
                if (!Integer(k, "int", kp, e.Int) || !Number(k, "float", kp, e.Float) ||
                    !Text(k, "string", kp, e.String, false))
                    return false;
                last = e.Time;
                out.Events.push_back(std::move(e));
            }
            end = std::fmax(end, last);
        }
        // An explicit "duration" wins over the last key time in both directions. With the last key
        // at 0.8 the default is 0.8, but the file may say 1.0 to hold the final pose or 0.5 to end
        // early.
        out.Duration = end;
        if (!Number(a, "duration", path, out.Duration))
            return false;
        if (out.Duration < 0)
            return Fail(path + ".duration", "must not be negative");
        return true;
    }

    bool Animations(const Json& root, SkeletonData& d) {
        const Json* anims = Member(root, "animations");
        if (!anims)
            return true;
        if (!Object(*anims, "animations"))
            return false;
        d.Animations.reserve(anims->size());
        for (auto it = anims->begin(); it != anims->end(); ++it) {
            SkeletonAnimationData a;
            if (!Animation(it.key(), *it, d, a))
                return false;
            d.Animations.push_back(std::move(a));
        }
        return true;
    }
};

} // namespace

Result<std::shared_ptr<SkeletonData>> SkeletonJson::Read(const std::string& text,
                                                         const std::string& fileName) {
    Json root;
    // Syntax errors are caught apart from the others because they alone carry a byte offset. There
    // is no field to name yet, so the offset is the best hint at the place.
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        return Problem("not valid JSON (byte " + std::to_string(e.byte) + ")", fileName);
    }
    Reader r(fileName);
    if (!root.is_object()) {
        r.Fail("(root)", "expected an object");
        return r.TakeProblem();
    }
    auto d = std::make_shared<SkeletonData>();
    d->FileName = fileName;
    // The name falls back to the file name up to its first dot, and not its last, because the
    // extension has two parts: "Skeletons/Crab.skel.json" gives "Crab". Read before the "skeleton"
    // field, which replaces it when present.
    d->Name = std::filesystem::path(fileName).filename().string();
    if (auto dot = d->Name.find('.'); dot != std::string::npos)
        d->Name.resize(dot);
    try {
        if (!r.Text(root, "skeleton", "(root)", d->Name, false))
            return r.TakeProblem();
        // The chain stops at the first section that fails, so no section looks up names in lists
        // that were left half filled. The unfinished skeleton is dropped with d, and the caller
        // gets a complete one or a problem.
        if (!r.Bones(root, *d) || !r.Slots(root, *d) || !r.Skins(root, *d) || !r.Events(root, *d) ||
            !r.Animations(root, *d))
            return r.TakeProblem();
    } catch (const Json::exception& e) {
        // Number conversions out of range and the like.
        return Problem(e.what(), fileName);
    }
    return d;
}

} // namespace engine
