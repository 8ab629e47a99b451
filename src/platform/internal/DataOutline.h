#pragma once
// The outline of a data file that maps paths to definitions: its top-level keys and where each
// value's text lies, found by one validating pass over the bytes without building anything. The
// resources index every template file this way and parse a definition only when it is first asked
// for, instead of parsing every file whole at the first request.
//
// The pass checks what the full parser checks (the JSON grammar, strings and their escapes, UTF-8,
// the nesting limit, nothing after the document) and says only whether the text is sound; when it is
// not, the caller parses the file whole for the parser's own message.
#include "platform/JsonUtility.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vh::data {

struct OutlineEntry {
    std::string key;
    size_t offset = 0; // the value's text
    size_t length = 0;
    bool isObject = false;
};

struct Outline {
    bool topIsObject = false;
    std::vector<OutlineEntry> entries; // in file order, duplicates included
};

namespace detail {

class OutlineScanner {
public:
    explicit OutlineScanner(std::string_view text) : p_(text.data()), begin_(text.data()), end_(p_ + text.size()) {}

    bool document(Outline& out) {
        space();
        if (p_ < end_ && *p_ == '{') {
            out.topIsObject = true;
            if (!topObject(out)) return false;
        } else if (!value(0)) {
            return false;
        }
        space();
        return p_ == end_;
    }

private:
    void space() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }
    bool eat(char c) {
        if (p_ >= end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    bool topObject(Outline& out) {
        ++p_; // '{'
        space();
        if (eat('}')) return true;
        for (;;) {
            space();
            const char* keyStart = p_;
            if (!string()) return false;
            OutlineEntry e;
            if (!decodeKey(std::string_view(keyStart, static_cast<size_t>(p_ - keyStart)), e.key)) return false;
            space();
            if (!eat(':')) return false;
            space();
            e.offset = static_cast<size_t>(p_ - begin_);
            e.isObject = p_ < end_ && *p_ == '{';
            if (!value(1)) return false;
            e.length = static_cast<size_t>(p_ - begin_) - e.offset;
            out.entries.push_back(std::move(e));
            space();
            if (eat('}')) return true;
            if (!eat(',')) return false;
        }
    }

    // A key with escapes is decoded by the parser itself; most have none.
    static bool decodeKey(std::string_view token, std::string& key) {
        if (token.find('\\') == std::string_view::npos) {
            key.assign(token.substr(1, token.size() - 2));
            return true;
        }
        try {
            key = Json::parse(token).get<std::string>();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // `depth` is the nesting of the value: a container at depth kMaxDepth or more is refused, as the
    // full parse refuses it.
    bool value(int depth) {
        if (p_ >= end_) return false;
        switch (*p_) {
        case '{':
        case '[':
            return container(depth);
        case '"':
            return string();
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            return number();
        }
    }

    bool container(int depth) {
        if (depth >= JsonUtility::kMaxDepth) return false;
        const bool object = *p_ == '{';
        const char close = object ? '}' : ']';
        ++p_;
        space();
        if (eat(close)) return true;
        for (;;) {
            space();
            if (object) {
                if (!string()) return false;
                space();
                if (!eat(':')) return false;
                space();
            }
            if (!value(depth + 1)) return false;
            space();
            if (eat(close)) return true;
            if (!eat(',')) return false;
        }
    }

    bool literal(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }
    bool digits() {
        if (p_ >= end_ || !digit(*p_)) return false;
        while (p_ < end_ && digit(*p_))
            ++p_;
        return true;
    }
    bool number() {
        eat('-');
        if (p_ >= end_) return false;
        if (*p_ == '0') ++p_;
        else if (!digits()) return false;
        if (eat('.') && !digits()) return false;
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (!eat('+')) eat('-');
            if (!digits()) return false;
        }
        return true;
    }

    static bool hex(char c) { return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
    unsigned hex4() { // 0x10000 when malformed
        if (end_ - p_ < 4) return 0x10000;
        unsigned v = 0;
        for (int i = 0; i < 4; ++i, ++p_) {
            if (!hex(*p_)) return 0x10000;
            const char c = *p_;
            v = v * 16 + static_cast<unsigned>(digit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
        }
        return v;
    }
    bool escape() {
        if (p_ >= end_) return false;
        const char c = *p_++;
        if (c != 'u') return c == '"' || c == '\\' || c == '/' || c == 'b' || c == 'f' || c == 'n' || c == 'r' || c == 't';
        const unsigned u = hex4();
        if (u >= 0x10000 || (u >= 0xDC00 && u <= 0xDFFF)) return false; // a lone low surrogate
        if (u < 0xD800 || u > 0xDBFF) return true;
        // A high surrogate must be followed by an escaped low one.
        if (!eat('\\') || !eat('u')) return false;
        const unsigned low = hex4();
        return low >= 0xDC00 && low <= 0xDFFF;
    }
    // One UTF-8 sequence after its lead byte, as the parser accepts them (no overlong forms, no
    // surrogates, nothing above U+10FFFF).
    bool utf8(unsigned char lead) {
        auto cont = [&](unsigned char lo, unsigned char hi) {
            if (p_ >= end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c < lo || c > hi) return false;
            ++p_;
            return true;
        };
        if (lead >= 0xC2 && lead <= 0xDF) return cont(0x80, 0xBF);
        if (lead == 0xE0) return cont(0xA0, 0xBF) && cont(0x80, 0xBF);
        if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return cont(0x80, 0xBF) && cont(0x80, 0xBF);
        if (lead == 0xED) return cont(0x80, 0x9F) && cont(0x80, 0xBF);
        if (lead == 0xF0) return cont(0x90, 0xBF) && cont(0x80, 0xBF) && cont(0x80, 0xBF);
        if (lead >= 0xF1 && lead <= 0xF3) return cont(0x80, 0xBF) && cont(0x80, 0xBF) && cont(0x80, 0xBF);
        if (lead == 0xF4) return cont(0x80, 0x8F) && cont(0x80, 0xBF) && cont(0x80, 0xBF);
        return false;
    }
    bool string() {
        if (!eat('"')) return false;
        while (p_ < end_) {
            const auto c = static_cast<unsigned char>(*p_++);
            if (c == '"') return true;
            if (c == '\\') {
                if (!escape()) return false;
            } else if (c < 0x20) {
                return false;
            } else if (c >= 0x80 && !utf8(c)) {
                return false;
            }
        }
        return false;
    }

    const char* p_;
    const char* begin_;
    const char* end_;
};

} // namespace detail

// False when the text is not sound JSON (then `out` is incomplete).
inline bool outline(std::string_view text, Outline& out) {
    return detail::OutlineScanner(text).document(out);
}

} // namespace vh::data
