/*
 * Turns slot file bytes into a checked PlayerSaveVO and back, keeping no state between calls.
 * Reading goes through plainText, which strips the byte-order mark and undoes the scrambling where
 * needed, and then parse, which reads the JSON and passes the record to impossible. Writing runs
 * the same checks first, then SaveWriter builds the JSON text and scramble turns it into file
 * bytes. Both directions share impossible, so a rule changed there changes what is read and what
 * is written together. Failures come back as a false or empty result, with the reason in the
 * optional error string.
 */
#include "content/SaveCodec.h"

#include "content/ContentSettings.h"
#include "content/RecordsJson.h"
#include "content/TextCodec.h"
#include "platform/StringUtil.h"

#include <charconv>
#include <set>

static_assert(vh::SaveCodec::kMaxTextBytes == vh::JsonUtility::kMaxTextBytes,
              "a save the writer accepts must be one the JSON reader reads");

namespace vh {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Looks only at the outermost two characters, so "{oops}" passes here and is left for the JSON
// reader to refuse.
bool looksLikeJson(std::string_view str) {
    size_t first = str.find_first_not_of(" \r\n");
    if (first == std::string_view::npos) return false;
    size_t last = str.find_last_not_of(" \r\n");
    char a = str[first], b = str[last];
    return first < last && ((a == '{' && b == '}') || (a == '[' && b == ']'));
}

// Returns the first fault found, or none. The caller passes the same uid set for each list, so uid
// 7 equipped and uid 7 in the package count as a duplicate.
std::optional<std::string> checkItems(const std::vector<LoadItemVO>& items, const char* list,
                                      std::set<int32_t>& uids) {
    for (const LoadItemVO& item : items) {
        std::string where = std::string(list) + " item " + std::to_string(item.uid);
        if (item.uid < 1) return where + ": uid must be 1 or more";
        if (!uids.insert(item.uid).second) return where + ": uid is used twice";
        if (item.itemId < 1) return where + ": item id " + std::to_string(item.itemId) + " is not an item";
        if (item.itemlv < 0 || item.itemlv > 15)
            return where + ": upgrade level " + std::to_string(item.itemlv) + " is outside 0..15";
        if (item.position < 0 || item.position > 4)
            return where + ": slot " + std::to_string(item.position) + " is outside 0..4";
        if (item.itemStar < 0 || item.itemStar > 5)
            return where + ": star grade " + std::to_string(item.itemStar) + " is outside 0..5";
    }
    return std::nullopt;
}

// Entries are "number:gift:level" joined by ';'. For example "1:2:5;3:-1:4" adds up to 9, which
// fits a level 9 hero and is refused at level 8. Empty text means no skills. At most four
// different skills of up to 30 are added, so the sum stays within 120.
std::optional<std::string> checkSkills(std::string_view text, int32_t level) {
    if (text.empty()) return std::nullopt;
    int32_t sum = 0;
    std::set<int32_t> seen;
    for (std::string_view entry : StringUtil::split(text, ';')) {
        if (entry.empty()) continue;
        auto parts = StringUtil::split(entry, ':');
        std::string where = "skill entry \"" + std::string(entry) + "\"";
        auto key = StringUtil::parseInt(parts[0]);
        if (!key || *key < 1 || *key > 4) return where + ": skill number must be 1..4";
        const bool first = seen.insert(*key).second; // a repeated skill is skipped when read
        // An entry without a level has nothing to add, but its skill number has been checked and
        // already counts as seen.
        if (parts.size() < 3) continue;
        if (parts[1] != "-1" && parts[1] != "1" && parts[1] != "2" && parts[1] != "3")
            return where + ": gift must be -1, 1, 2 or 3";
        auto lvl = StringUtil::parseInt(parts[2]);
        if (!lvl || *lvl < 0 || *lvl > 30) return where + ": level must be 0..30";
        // A repeated entry must still be in range, but only the first one counts: "1:1:5;1:1:9"
        // adds 5, not 14.
        if (first) sum += *lvl;
    }
    // One skill point is earned per level.
    if (sum > level)
        return "the skill levels add up to " + std::to_string(sum) + ", above level " + std::to_string(level);
    return std::nullopt;
}
// The compact JSON of a save, written straight from the record: the bytes JsonUtility::toJson gives
// (keys in declaration order, strings escaped as the JSON library escapes them, floats through the
// library), without building a document first, which a save on the frame thread cannot afford.
class SaveWriter {
public:
    // Appends to a string the caller owns, which must outlive the writer. After a false result
    // that string holds half a record and must be thrown away.
    explicit SaveWriter(std::string& out) : out_(out) {}

    // The names and their order mirror the VH_JSON_RECORD list of PlayerSaveVO in RecordsJson.h. A
    // field added there must be added here too, in the same place, or the two JSON forms differ.
    bool save(const PlayerSaveVO& s) {
        out_ += '{';
        integer("level", s.level, false);
        integer("gold", s.gold);
        integer("diamond", s.diamond);
        integer("stone", s.stone);
        integer("valueHP", s.valueHP);
        integer("valueMP", s.valueMP);
        integer("exp", s.exp);
        integer("scenceId", s.scenceId);
        items("current_item", s.current_item);
        items("package_list", s.package_list);
        key("skillLv");
        if (!string(s.skillLv)) return false;
        key("wordTimer");
        number(s.wordTimer);
        key("playerPosition");
        out_ += '{';
        floats({{"x", s.playerPosition.x}, {"y", s.playerPosition.y}, {"z", s.playerPosition.z}});
        out_ += '}';
        key("playerRotation");
        out_ += '{';
        floats({{"x", s.playerRotation.x}, {"y", s.playerRotation.y}, {"z", s.playerRotation.z},
                {"w", s.playerRotation.w}});
        out_ += '}';
        if (!strings("mission", s.mission) || !strings("pickup_filter_list", s.pickup_filter_list)) return false;
        integer("roleId", s.roleId);
        integer("extraAdReward", s.extraAdReward);
        out_ += '}';
        return true;
    }

private:
    // The comma goes before a member, so the first member of each object passes false. Names are
    // written unescaped and must therefore be plain literals.
    void key(std::string_view name, bool comma = true) {
        if (comma) out_ += ',';
        out_ += '"';
        out_ += name;
        out_ += "\":";
    }
    void integer(std::string_view name, int64_t value, bool comma = true) {
        key(name, comma);
        // The longest 64-bit value, the lowest negative one, takes 20 characters, so the
        // conversion always fits. No terminator is written, hence the append up to the end
        // pointer.
        char buffer[24];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        out_.append(buffer, end);
    }
    void number(float f) { out_ += Json(shortestDouble(f)).dump(); }
    void floats(std::initializer_list<std::pair<std::string_view, float>> fields) {
        bool comma = false;
        for (const auto& [name, f] : fields) {
            key(name, comma);
            number(f);
            comma = true;
        }
    }
    // The member order follows the LoadItemVO record list; an empty list gives "[]".
    void items(std::string_view name, const std::vector<LoadItemVO>& list) {
        key(name);
        out_ += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) out_ += ',';
            const LoadItemVO& item = list[i];
            out_ += '{';
            integer("uid", item.uid, false);
            integer("itemId", item.itemId);
            integer("itemlv", item.itemlv);
            integer("position", item.position);
            integer("itemStar", item.itemStar);
            out_ += '}';
        }
        out_ += ']';
    }
    bool strings(std::string_view name, const std::vector<std::string>& list) {
        key(name);
        out_ += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) out_ += ',';
            if (!string(list[i])) return false;
        }
        out_ += ']';
        return true;
    }
    // Quotes, backslashes and control characters escaped, everything else as it is.
    bool string(std::string_view text) {
        // The whole text is checked before its first byte is written, which lets the loop below
        // copy multi-byte characters one byte at a time without looking at them again.
        if (!TextCodec::isValidUtf8(text)) return false;
        out_ += '"';
        for (char c : text) {
            switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out_ += "\\u00";
                    out_ += kHex[(c >> 4) & 0xF];
                    out_ += kHex[c & 0xF];
                } else {
                    out_ += c;
                }
            }
        }
        out_ += '"';
        return true;
    }

    std::string& out_;
};
} // namespace

bool SaveCodec::isJson(std::string_view text) {
    return looksLikeJson(text);
}

std::string SaveCodec::scramble(std::string_view text) {
    // Plain ASCII, as every save the game writes, stays one byte per unit: exclusive-or'ed in place.
    static_assert(ContentSettings::saveScrambleKey < 0x80);
    bool ascii = true;
    for (char c : text)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // Both operands are below 0x80, so each result is too: the output is again ASCII, with the
    // same bytes the UTF-16 path below would give.
    if (ascii) {
        std::string out(text);
        for (char& c : out)
            c = static_cast<char>(c ^ ContentSettings::saveScrambleKey);
        return out;
    }
    // The key changes only the low seven bits of a unit, so a high surrogate stays a high one and
    // a low one a low one. Pairs stay pairs, and the result can be written as UTF-8 and turned
    // back.
    std::u16string units = TextCodec::toUtf16(text);
    for (char16_t& u : units)
        u = static_cast<char16_t>(u ^ ContentSettings::saveScrambleKey);
    return TextCodec::toUtf8(units);
}

std::optional<std::string> SaveCodec::plainText(std::string_view bytes, std::string* error, bool* wasPlain) {
    if (wasPlain) *wasPlain = false;
    // Removed before the other steps, since a mark in front would hide the opening brace and would
    // be unscrambled along with the text.
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
    if (!TextCodec::isValidUtf8(bytes)) {
        if (error) *error = "the file is not valid UTF-8 text";
        return std::nullopt;
    }
    bool blank = bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
    // Blank text is handed back unchanged rather than unscrambled, so that parse can report an
    // empty file.
    if (blank) return std::string(bytes);
    if (looksLikeJson(bytes)) {
        if (wasPlain) *wasPlain = true;
        return std::string(bytes);
    }
    // Whatever does not look like JSON is taken as scrambled. Nothing here tells whether the
    // result makes sense; parse finds that out.
    return scramble(bytes);
}

// Checks run in a fixed order and the first fault is the one reported. The ranges include both
// ends.
std::optional<std::string> SaveCodec::impossible(const PlayerSaveVO& s) {
    auto outside = [](const char* what, auto value, const char* range) {
        return std::string(what) + " " + std::to_string(value) + " is outside " + range;
    };
    if (s.level < 0 || s.level > 30) return outside("level", s.level, "0..30");
    if (s.roleId < 0 || s.roleId > 3) return outside("hero", s.roleId, "0..3");
    if (s.scenceId < 0 || s.scenceId > 6) return outside("chapter", s.scenceId, "0..6");
    if (s.gold < 0) return "gold " + std::to_string(s.gold) + " is negative";
    if (s.diamond < 0) return "diamonds " + std::to_string(s.diamond) + " are negative";
    if (s.stone < 0) return "stones " + std::to_string(s.stone) + " are negative";
    if (s.exp < 0) return "experience " + std::to_string(s.exp) + " is negative";
    // Written as a negation so that a NaN, which compares false with everything, is refused as
    // well.
    if (!(s.wordTimer >= 0)) return "play time is negative";
    std::set<int32_t> uids;
    if (auto bad = checkItems(s.current_item, "equipped", uids)) return bad;
    if (auto bad = checkItems(s.package_list, "package", uids)) return bad;
    // The level is already known to be 0..30 here, so it can serve as the limit for the skill
    // points.
    return checkSkills(s.skillLv, s.level);
}

bool SaveCodec::parse(std::string_view plain, PlayerSaveVO& out, std::string* error) {
    if (plain.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        if (error) *error = "the file is empty";
        return false;
    }
    // Filled apart from `out` and moved over only after the last check, so a record that fails
    // half way never reaches the caller.
    PlayerSaveVO save;
    std::string why;
    if (!JsonUtility::fromJson(plain, save, &why)) {
        if (error) *error = "not a save record: " + why;
        return false;
    }
    if (auto bad = impossible(save)) {
        if (error) *error = *bad;
        return false;
    }
    out = std::move(save);
    return true;
}

// `wasPlain` is set by the first step, so it can be true even when the parse then fails.
bool SaveCodec::decode(std::string_view bytes, PlayerSaveVO& out, std::string* error, bool* wasPlain) {
    std::optional<std::string> plain = plainText(bytes, error, wasPlain);
    return plain && parse(*plain, out, error);
}

// Checks neither the values nor the size; encode does both.
std::optional<std::string> SaveCodec::toJson(const PlayerSaveVO& save, std::string* error) {
    std::string json;
    // A starting guess to save regrowing: ten items reserve 1312 bytes. Longer texts still fit, as
    // the string grows.
    json.reserve(512 + 80 * (save.current_item.size() + save.package_list.size()));
    if (!SaveWriter(json).save(save)) {
        if (error) *error = "a text of the save is not valid UTF-8";
        return std::nullopt;
    }
    return json;
}

std::optional<std::string> SaveCodec::encode(const PlayerSaveVO& save, std::string* error) {
    if (auto bad = impossible(save)) {
        if (error) *error = *bad;
        return std::nullopt;
    }
    std::optional<std::string> json = toJson(save, error);
    if (!json) return std::nullopt;
    // The limit applies to the text before scrambling, because that is what the JSON reader is
    // given after decoding. Exactly 4194304 bytes still pass.
    if (json->size() > kMaxTextBytes) {
        if (error)
            *error = "the save is too large (" + std::to_string(json->size()) + " bytes, at most " +
                     std::to_string(kMaxTextBytes) + ")";
        return std::nullopt;
    }
    std::string bytes = scramble(*json);
    if (bytes.size() > kMaxFileBytes) {
        if (error) *error = "the save file would be too large (" + std::to_string(bytes.size()) + " bytes)";
        return std::nullopt;
    }
    return bytes;
}

} // namespace vh
