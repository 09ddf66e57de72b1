// Reading an animation set from JSON. Anything wrong rejects the whole file with one
// clear log line: a half-read skeleton would move in ways nobody authored.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

namespace engine {

using Json = nlohmann::json;

// Fills a SkeletonData from parsed JSON, checking each value on the way. A failed check throws
// Broken, which leaves the target half filled; Parse catches it and discards that target.
class SkeletonData::Reader {
public:
    explicit Reader(SkeletonData& out) : out_(out) {}

    // Parts come first because skins and animations turn part names into indexes through them.
    // Sections may be absent, and each is tested with contains() since indexing a const object
    // with a missing key is not allowed.
    void Read(const Json& root) {
        Expect(root.is_object(), "the top level must be an object");
        if (root.contains("parts")) ReadParts(root["parts"]);
        if (root.contains("skins")) ReadSkins(root["skins"]);
        if (root.contains("animations")) ReadAnimations(root["animations"]);
    }

private:
    // Derives from a standard exception so that Parse can catch it together with those of the JSON
    // library.
    struct Broken : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    static void Expect(bool ok, const std::string& what) {
        if (!ok) throw Broken(what);
    }

    static float Number(const Json& j, const std::string& what) {
        Expect(j.is_number(), what + " must be a number");
        return j.get<float>();
    }
    static Vector2 Pair(const Json& j, const std::string& what) {
        // The array and size checks come first, so the elements are only touched when both exist.
        Expect(j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(), what + " must be [x, y]");
        return {j[0].get<float>(), j[1].get<float>()};
    }
    static std::string Text(const Json& j, const std::string& what) {
        Expect(j.is_string(), what + " must be a string");
        return j.get<std::string>();
    }
    int PartIndex(const std::string& name, const std::string& what) const {
        int index = out_.FindPart(name);
        Expect(index >= 0, what + " names an unknown part '" + name + "'");
        return index;
    }

    void ReadParts(const Json& parts) {
        Expect(parts.is_array(), "\"parts\" must be a list");
        for (const Json& p : parts) {
            Expect(p.is_object(), "every part must be an object");
            PartData part;
            // A missing name becomes a JSON null here, which Text rejects with the same message as
            // a name of the wrong type.
            part.name = Text(p.value("name", Json()), "a part's \"name\"");
            Expect(!part.name.empty() && out_.FindPart(part.name) < 0, "part names must be unique and not empty");
            std::string where = "part '" + part.name + "'";
            // The part itself is not in the list yet, so only parts listed earlier can be found.
            // That rules out cycles and self-parenting, and SkeletonAnimation::BuildParts relies
            // on it to have the parent bone ready.
            if (p.contains("parent")) part.parent = PartIndex(Text(p["parent"], where + " parent"), where + " parent");
            if (p.contains("sprite")) part.sprite = Text(p["sprite"], where + " sprite");
            if (p.contains("position")) part.position = Pair(p["position"], where + " position");
            if (p.contains("rotation")) part.rotation = Number(p["rotation"], where + " rotation");
            if (p.contains("scale")) part.scale = Pair(p["scale"], where + " scale");
            if (p.contains("alpha")) part.alpha = Number(p["alpha"], where + " alpha");
            if (p.contains("spriteOffset")) part.spriteOffset = Pair(p["spriteOffset"], where + " spriteOffset");
            // Without a stated order, later parts draw over earlier ones: the third in the list
            // gets 2. A stated fraction is cut off, so 2.7 becomes 2.
            part.drawOrder = static_cast<int>(out_.parts_.size());
            if (p.contains("drawOrder")) part.drawOrder = static_cast<int>(Number(p["drawOrder"], where + " drawOrder"));
            out_.parts_.push_back(std::move(part));
        }
    }

    void ReadSkins(const Json& skins) {
        Expect(skins.is_object(), "\"skins\" must map skin names to part pictures");
        for (const auto& [name, parts] : skins.items()) {
            std::string where = "skin '" + name + "'";
            Expect(parts.is_object(), where + " must map part names to sprites");
            SkinData skin{name, {}};
            // Sprites are stored by part index, so ApplySkin can look them up without names. An
            // unknown part name rejects the file.
            for (const auto& [part, sprite] : parts.items()) skin.sprites[PartIndex(part, where)] = Text(sprite, where);
            out_.skins_.push_back(std::move(skin));
        }
    }

    static Interpolation Curve(const Json& key, const std::string& where) {
        if (!key.contains("curve")) return Interpolation::Linear;
        std::string curve = Text(key["curve"], where + " curve");
        if (curve == "linear") return Interpolation::Linear;
        if (curve == "smooth") return Interpolation::Smooth;
        if (curve == "stepped") return Interpolation::Stepped;
        throw Broken(where + " has an unknown curve '" + curve + "' (linear, smooth or stepped)");
    }

    // Reads the keys of one value; `value` is Pair or Number, matching the track's type. An empty
    // list is refused, so an empty KeyTrack means that the value was not keyed and Apply leaves it
    // alone.
    template <class T, class ReadValue>
    static void ReadKeys(const Json& keys, KeyTrack<T>& track, const std::string& where, ReadValue value) {
        Expect(keys.is_array() && !keys.empty(), where + " must be a list of keys");
        for (const Json& k : keys) {
            Expect(k.is_object() && k.contains("time") && k.contains("value"), where + " keys need time and value");
            float time = Number(k["time"], where + " time");
            Expect(time >= 0, where + " times cannot be negative");
            // Add sorts by time, so the file may list keys in any order. Keys with equal times
            // keep their file order, which makes a jump: with keys at 0, 1 and 1, the value runs
            // towards the second and from time 1 on is the third's.
            track.Add({time, value(k["value"], where + " value"), Curve(k, where)});
        }
    }

    void ReadAnimations(const Json& animations) {
        Expect(animations.is_object(), "\"animations\" must map names to animations");
        for (const auto& [name, a] : animations.items()) {
            std::string where = "animation '" + name + "'";
            Expect(a.is_object(), where + " must be an object");
            AnimationData anim{name, 0, {}};
            // Collects the latest key time over all parts of this animation: positions ending at
            // 0.8 and rotations at 1.2 give 1.2.
            float lastKey = 0;
            if (a.contains("parts")) {
                Expect(a["parts"].is_object(), where + " parts must map part names to motions");
                for (const auto& [partName, m] : a["parts"].items()) {
                    std::string at = where + " part '" + partName + "'";
                    Expect(m.is_object(), at + " must be an object");
                    PartMotion motion;
                    motion.part = PartIndex(partName, where);
                    if (m.contains("position")) ReadKeys(m["position"], motion.position, at + " position", Pair);
                    if (m.contains("rotation")) ReadKeys(m["rotation"], motion.rotation, at + " rotation", Number);
                    if (m.contains("scale")) ReadKeys(m["scale"], motion.scale, at + " scale", Pair);
                    if (m.contains("alpha")) ReadKeys(m["alpha"], motion.alpha, at + " alpha", Number);
                    lastKey = std::max({lastKey, motion.position.lastTime(), motion.rotation.lastTime(),
                                        motion.scale.lastTime(), motion.alpha.lastTime()});
                    anim.motions.push_back(std::move(motion));
                }
            }
            // Without a stated duration the animation lasts until its last key.
            anim.duration = a.contains("duration") ? Number(a["duration"], where + " duration") : lastKey;
            // Zero is allowed, for example when there are no keys; AnimationState::Advance handles
            // that case without dividing by the duration.
            Expect(anim.duration >= 0, where + " duration cannot be negative");
            out_.animations_.push_back(std::move(anim));
        }
    }

    // Not owned, so the target must outlive the reader; Parse uses the reader as a temporary
    // within one statement.
    SkeletonData& out_;
};

// Never returns null: text that is not JSON and JSON that breaks the rules both end in a log line
// and an empty set that keeps `source`.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json, std::string source) {
    auto data = std::make_shared<SkeletonData>();
    data->source_ = source;
    // With exceptions off, a syntax error yields a discarded value, which gets its own log message
    // below.
    Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        Log::Error("Animation data is not valid JSON: " + source);
        return Empty(std::move(source));
    }
    try {
        Reader(*data).Read(root);
    } catch (const std::exception& e) {
        Log::Error("Animation data broken: " + source + ": " + e.what());
        // Returns a new empty set, because `data` may already hold some parts or animations from
        // before the error.
        return Empty(std::move(source));
    }
    return data;
}

}  // namespace engine
