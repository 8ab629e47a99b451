#pragma once
// The JSON utility for plain records: keys in declaration order, compact output, missing keys keep
// their defaults, unknown keys are ignored. Records declare their fields once with VH_JSON_RECORD.
// Reading is strict about types and ranges: a wrong type, an out-of-range number or malformed text
// fails with a message and leaves the record as it was.
//
// Include this header only where records are read or written; it pulls in the JSON library.
#include "platform/Math.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vh {

using Json = nlohmann::ordered_json;

// A float as the double with the same shortest decimal form, so that 0.1f is written "0.1".
double shortestDouble(float f);

namespace JsonUtility {
inline constexpr size_t kMaxTextBytes = 4 * 1024 * 1024;
inline constexpr int kMaxDepth = 64;

// Parses text into a JSON value; false with a message on malformed text, on text larger than
// kMaxTextBytes or nested deeper than kMaxDepth.
bool parse(std::string_view text, Json& out, std::string* error = nullptr);

template <class T> std::string toJson(const T& record) {
    Json j = record;
    return j.dump();
}

// A field of a record that refused its value, named with the fields that hold it
// ("current_item.uid: expected an integer, got string").
class FieldError : public std::invalid_argument {
public:
    FieldError(const std::string& path, const std::string& reason)
        : std::invalid_argument(path + ": " + reason), path_(path), reason_(reason) {}
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string path_, reason_;
};

// Reads one field of a record (VH_JSON_RECORD); what it refuses is thrown as a FieldError.
template <class T> void readField(const Json& value, T& field, const char* name) {
    try {
        value.get_to(field);
    } catch (const FieldError& e) {
        throw FieldError(std::string(name) + "." + e.path(), e.reason());
    } catch (const std::exception& e) {
        throw FieldError(name, e.what());
    }
}

template <class T> bool fromJson(std::string_view text, T& record, std::string* error = nullptr) {
    Json j;
    if (!parse(text, j, error)) return false;
    if (!j.is_object()) {
        if (error) *error = "expected a JSON object";
        return false;
    }
    try {
        T parsed = record;
        from_json(j, parsed);
        record = std::move(parsed);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}
} // namespace JsonUtility

} // namespace vh

// Declares the JSON form of a plain record: its fields in declaration order. Reading sets only the
// keys present (a null counts as absent), so the record's own values stay for the others.
#define VH_JSON_TO_(v1) j[#v1] = t.v1;
#define VH_JSON_FROM_(v1)                                                                                    \
    if (auto it = j.find(#v1); it != j.end() && !it->is_null()) ::vh::JsonUtility::readField(*it, t.v1, #v1);
#define VH_JSON_RECORD(Type, ...)                                                                            \
    inline void to_json(::vh::Json& j, const Type& t) {                                                      \
        j = ::vh::Json::object();                                                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VH_JSON_TO_, __VA_ARGS__))                                  \
    }                                                                                                        \
    inline void from_json(const ::vh::Json& j, Type& t) {                                                    \
        if (!j.is_object()) throw std::invalid_argument("expected an object for " #Type);                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VH_JSON_FROM_, __VA_ARGS__))                                \
    }

namespace nlohmann {
// Floats are written in their shortest form and read from any JSON number.
template <> struct adl_serializer<float> {
    template <class J> static void to_json(J& j, float f) { j = vh::shortestDouble(f); }
    template <class J> static void from_json(const J& j, float& f) {
        if (!j.is_number()) throw std::invalid_argument("expected a number, got " + std::string(j.type_name()));
        double d = j.template get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            throw std::out_of_range("number out of range for a float");
        f = static_cast<float>(d);
    }
};
// 32-bit integers are range-checked; an integral float (1.0) is accepted.
template <> struct adl_serializer<int32_t> {
    template <class J> static void to_json(J& j, int32_t v) { j = static_cast<int64_t>(v); }
    template <class J> static void from_json(const J& j, int32_t& v) {
        if (j.is_number_integer() || j.is_number_unsigned()) {
            if (j.is_number_unsigned()) {
                uint64_t u = j.template get<uint64_t>();
                if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                    throw std::out_of_range("number out of range for a 32-bit integer");
                v = static_cast<int32_t>(u);
                return;
            }
            int64_t i = j.template get<int64_t>();
            if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
                throw std::out_of_range("number out of range for a 32-bit integer");
            v = static_cast<int32_t>(i);
            return;
        }
        if (j.is_number_float()) {
            double d = j.template get<double>();
            if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int32_t>::min() &&
                d <= std::numeric_limits<int32_t>::max()) {
                v = static_cast<int32_t>(d);
                return;
            }
            throw std::out_of_range("number is not a 32-bit integer");
        }
        throw std::invalid_argument("expected an integer, got " + std::string(j.type_name()));
    }
};
// Booleans are strict already: only a JSON boolean reads as one.
} // namespace nlohmann

namespace glm {
// Vectors and quaternions as the engine writes them: {"x":..,"y":..,"z":..(,"w":..)}.
template <class J> void to_json(J& j, const vec3& v) { j = J{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
template <class J> void from_json(const J& j, vec3& v) {
    vec3 r = v;
    if (j.contains("x")) r.x = j.at("x").template get<float>();
    if (j.contains("y")) r.y = j.at("y").template get<float>();
    if (j.contains("z")) r.z = j.at("z").template get<float>();
    v = r;
}
template <class J> void to_json(J& j, const quat& q) { j = J{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; }
template <class J> void from_json(const J& j, quat& q) {
    quat r = q;
    if (j.contains("x")) r.x = j.at("x").template get<float>();
    if (j.contains("y")) r.y = j.at("y").template get<float>();
    if (j.contains("z")) r.z = j.at("z").template get<float>();
    if (j.contains("w")) r.w = j.at("w").template get<float>();
    q = r;
}
} // namespace glm
