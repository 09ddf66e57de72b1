/*
 * Turns catalogue JSON text into records by means of one table per record type, which maps each
 * JSON key to a small function that checks a value and writes one field. The public row readers
 * pass a table and an array name to a shared loop, which starts each row from a default record and
 * keeps it only if no key fails. Sprite lists take a simpler path that copies arrays of names by
 * position. Faults are logged and reading goes on, so callers get whatever could be read, possibly
 * nothing.
 */
#include "foundation/CatalogueReader.h"

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/EnumNames.h"
#include "foundation/JsonRead.h"

namespace hexpop {
namespace {

using nlohmann::json;

// Each field reader checks the value's type and stores it; false means a wrong type.
template <class Record>
using FieldReader = std::function<bool(const json&, Record&)>;

// Field is deduced from the member pointer, so the assignment converts to whatever integer type
// the record declares. The lambda holds just that pointer; the record to fill is supplied on each
// call.
template <class Record, class Field>
FieldReader<Record> Int(Field Record::*member) {
    return [member](const json& v, Record& r) {
        auto value = jsonread::AsInt(v);
        if (value) r.*member = *value;
        return value.has_value();
    };
}

template <class Record>
FieldReader<Record> Float(float Record::*member) {
    return [member](const json& v, Record& r) {
        auto value = jsonread::AsFloat(v);
        if (value) r.*member = *value;
        return value.has_value();
    };
}

template <class Record>
FieldReader<Record> Bool(bool Record::*member) {
    return [member](const json& v, Record& r) {
        // get<bool>() throws on another JSON type, so the type is tested first. The numbers 0 and
        // 1 and the text "true" are refused.
        if (!v.is_boolean()) return false;
        r.*member = v.get<bool>();
        return true;
    };
}

template <class Record>
FieldReader<Record> Text(std::string Record::*member) {
    return [member](const json& v, Record& r) {
        // A number is not turned into text, and an explicit null is refused too. To keep the
        // default, a row must leave the key out.
        if (!v.is_string()) return false;
        r.*member = v.get<std::string>();
        return true;
    };
}

// The parser is passed as a plain function pointer, and Enum must come out the same from the
// member and from the parser, so pairing a colour field with a type parser does not compile. A
// name the parser doesn't know counts as a wrong value: "color": "Teal" gives nullopt, and the row
// is dropped.
template <class Record, class Enum>
FieldReader<Record> Named(Enum Record::*member, std::optional<Enum> (*parse)(std::string_view)) {
    return [member, parse](const json& v, Record& r) {
        if (!v.is_string()) return false;
        auto value = parse(v.get<std::string>());
        if (value) r.*member = *value;
        return value.has_value();
    };
}

template <class Record>
FieldReader<Record> Vector3(engine::Vector3 Record::*member) {
    return [member](const json& v, Record& r) {
        if (!v.is_array() || v.size() != 3) return false;
        auto x = jsonread::AsFloat(v[0]), y = jsonread::AsFloat(v[1]), z = jsonread::AsFloat(v[2]);
        // The vector is written only once all three parts have been read, so [1, 2, "x"] changes
        // nothing.
        if (!x || !y || !z) return false;
        r.*member = engine::Vector3(*x, *y, *z);
        return true;
    };
}

// A new BubbleData field needs an entry here before rows may use it, since an unlisted key rejects
// its row. std::less<> lets find compare keys without first building a std::string. The table is
// built on the first call and then shared by reference.
const std::map<std::string, FieldReader<BubbleData>, std::less<>>& BubbleFields() {
    static const std::map<std::string, FieldReader<BubbleData>, std::less<>> fields{
        {"type", Named(&BubbleData::type, &ParseBubbleType)},
        {"color", Named(&BubbleData::color, &ParseBubbleColor)},
        {"sprite", Text(&BubbleData::sprite)},
        {"ID", Int(&BubbleData::ID)},
        {"layer", Int(&BubbleData::layer)},
        {"allowForce", Bool(&BubbleData::allowForce)},
        {"valueBad", Float(&BubbleData::valueBad)},
        {"valueTime", Int(&BubbleData::valueTime)},
        {"rotation", Int(&BubbleData::rotation)},
        {"size", Int(&BubbleData::size)},
        {"flipX", Bool(&BubbleData::flipX)},
        {"effect", Text(&BubbleData::effect)},
        {"preloadNumber", Int(&BubbleData::preloadNumber)},
        {"durationEffect", Float(&BubbleData::durationEffect)},
        {"additionDelay", Float(&BubbleData::additionDelay)},
        {"useAnimObject", Bool(&BubbleData::useAnimObject)},
        {"animObjectType", Named(&BubbleData::animObjectType, &ParsePoolItem)},
        {"animClip", Text(&BubbleData::animClip)},
        {"typeAudio", Named(&BubbleData::typeAudio, &ParseTypeAudio)},
    };
    return fields;
}

const std::map<std::string, FieldReader<ItemData>, std::less<>>& ItemFields() {
    static const std::map<std::string, FieldReader<ItemData>, std::less<>> fields{
        {"type", Named(&ItemData::type, &ParseItemType)},
        {"isMovingItem", Bool(&ItemData::isMovingItem)},
        {"sprite", Text(&ItemData::sprite)},
        {"ID", Int(&ItemData::ID)},
        {"layer", Int(&ItemData::layer)},
        {"scale", Float(&ItemData::scale)},
        {"rotation", Int(&ItemData::rotation)},
        {"posOffset", Vector3(&ItemData::posOffset)},
        {"useAnimObject", Bool(&ItemData::useAnimObject)},
        {"animObjectType", Named(&ItemData::animObjectType, &ParsePoolItem)},
    };
    return fields;
}

// Record is deduced from the field table. An empty result can mean broken text, a missing array or
// no usable rows; the log tells these apart.
template <class Record>
std::vector<Record> ReadRows(std::string_view text, std::string_view fileName, std::string_view arrayKey,
                             const std::map<std::string, FieldReader<Record>, std::less<>>& fields) {
    std::vector<Record> rows;
    auto parsed = jsonread::Parse(text);
    std::string file(fileName);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("Catalogue " + file + " is not a JSON object; it gives no records");
        return rows;
    }
    auto array = parsed->find(arrayKey);
    if (array == parsed->end() || !array->is_array()) {
        engine::Log::Error("Catalogue " + file + " has no array \"" + std::string(arrayKey) + "\"");
        return rows;
    }
    // i is the position in the file, not in the result: if row 1 of three is bad, row 2 ends up at
    // rows[1].
    for (std::size_t i = 0; i < array->size(); ++i) {
        const json& node = (*array)[i];
        std::string where = "Catalogue " + file + " row " + std::to_string(i);
        if (!node.is_object()) {
            engine::Log::Error(where + " is not an object; row skipped");
            continue;
        }
        // This tests presence only. An "ID" of the wrong type fails later in its field reader, and
        // repeated IDs are not looked for here.
        if (!node.contains("ID")) {
            engine::Log::Error(where + " has no \"ID\"; row skipped");
            continue;
        }
        // A new record for each row keeps values of an earlier row from leaking into absent
        // fields.
        Record record;
        bool ok = true;
        // Reading stops at the first bad key, so a row with two faults logs one. The half-filled
        // record is then discarded through ok.
        for (const auto& [key, value] : node.items()) {
            auto field = fields.find(key);
            if (field == fields.end()) {
                engine::Log::Error(where + ": unknown field \"" + key + "\"; row skipped");
                ok = false;
                break;
            }
            if (!field->second(value, record)) {
                engine::Log::Error(where + ": field \"" + key + "\" has a wrong value; row skipped");
                ok = false;
                break;
            }
        }
        if (ok) rows.push_back(std::move(record));
    }
    return rows;
}

// A missing array and an array of no entries both return an empty list, but only the first is
// logged. With ["a", 5, "c"] the result is "a", "", "c", so index 2 still finds "c".
std::vector<std::string> ReadNames(const json& object, std::string_view key, std::string_view fileName) {
    std::vector<std::string> names;
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) {
        engine::Log::Error("Catalogue " + std::string(fileName) + " has no array \"" + std::string(key) + "\"");
        return names;
    }
    for (const json& v : *it) {
        // A wrong entry keeps its slot (the arrays are indexed), as an empty name.
        names.push_back(v.is_string() ? v.get<std::string>() : std::string());
        if (!v.is_string()) {
            engine::Log::Error("Catalogue " + std::string(fileName) + ": an entry of \"" + std::string(key) +
                               "\" is not a text");
        }
    }
    return names;
}

}  // namespace

std::vector<BubbleData> CatalogueReader::ReadBubbles(std::string_view text, std::string_view fileName) {
    return ReadRows(text, fileName, "bubbleDatas", BubbleFields());
}

std::vector<ItemData> CatalogueReader::ReadItems(std::string_view text, std::string_view fileName) {
    return ReadRows(text, fileName, "itemDatas", ItemFields());
}

CatalogueReader::SpriteSets CatalogueReader::ReadSprites(std::string_view text, std::string_view fileName) {
    SpriteSets sets;
    auto parsed = jsonread::Parse(text);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("Catalogue " + std::string(fileName) + " is not a JSON object; no sprite sets");
        return sets;
    }
    // Each list is read on its own, so a missing "targetIcons" leaves the other two intact.
    sets.targetIcons = ReadNames(*parsed, "targetIcons", fileName);
    sets.twoColors = ReadNames(*parsed, "twoColors", fileName);
    sets.goldBubbleLevels = ReadNames(*parsed, "goldBubbleLevels", fileName);
    return sets;
}

}  // namespace hexpop
