/*
 * Guards the JSON parser with cheap size and depth scans, turns its exceptions into a false
 * result, and widens floats through their shortest decimal text.
 */
#include "platform/JsonUtility.h"

#include "platform/FloatChars.h"

#include <cstdlib>

namespace vh {

double shortestDouble(float f) {
    // JSON has no infinity or NaN, so both become 0.
    if (!std::isfinite(f)) return 0.0;
    char buf[64];
    auto res = floatToChars(buf, buf + sizeof buf, f);
    *res.ptr = '\0';
    // Parsing the digits gives 0.1 for 0.1f; a plain cast would give 0.10000000149011612.
    return std::strtod(buf, nullptr);
}

namespace JsonUtility {

namespace {
// Rejects nesting deeper than the limit before the parser builds anything.
bool depthWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escape = false;
    for (char c : text) {
        if (inString) {
            // An escaped quote must not end the string, or brackets after it would count.
            if (escape) escape = false;
            else if (c == '\\') escape = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') {
            if (++depth > limit) return false;
        } else if (c == '}' || c == ']') --depth;
    }
    return true;
}
} // namespace

bool parse(std::string_view text, Json& out, std::string* error) {
    if (text.size() > kMaxTextBytes) {
        if (error) *error = "text too large";
        return false;
    }
    if (!depthWithin(text, kMaxDepth)) {
        if (error) *error = "nested too deeply";
        return false;
    }
    try {
        // A throw here leaves `out` as it was.
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

} // namespace JsonUtility
} // namespace vh
