/*
 * Keeps one table of callable handlers by name and runs them with a loosely typed argument.
 * Registration fills the table; invoke looks the name up, picks a receiving component unless the
 * handler is static, and calls the stored function through the engine's guard. The argAs
 * conversions at the end let a handler take its own parameter type whatever type the argument
 * holds.
 */
#include "platform/Handlers.h"

#include "platform/Engine.h"
#include "platform/StringUtil.h"

#include <map>

namespace vh {

namespace {
struct Entry {
    Handlers::Fn fn;
    bool isStatic;
};
// The table is built on first use, so handlers may be registered during static initialisation. The
// transparent comparison lets a string_view be looked up without making a string.
std::map<std::string, Entry, std::less<>>& registry() {
    static std::map<std::string, Entry, std::less<>> r;
    return r;
}
} // namespace

// Adding a name again replaces the earlier handler.
void Handlers::add(std::string name, Fn fn, bool isStatic) { registry()[std::move(name)] = {std::move(fn), isStatic}; }

bool Handlers::has(std::string_view name) { return registry().find(name) != registry().end(); }

std::vector<std::string> Handlers::names() {
    std::vector<std::string> out;
    for (auto& [k, v] : registry()) out.push_back(k);
    return out;
}

bool Handlers::invoke(std::string_view name, const HandlerArg& arg, GameObject* target) {
    auto it = registry().find(name);
    if (it == registry().end()) {
        Debug::logError("unknown handler " + std::string(name));
        return false;
    }
    Engine& engine = Engine::current();
    Component* instance = nullptr;
    if (!it->second.isStatic) {
        // "WelcomeAction.newStartClick" gives the type "WelcomeAction"; a name without a dot is
        // taken whole.
        std::string_view type = name.substr(0, name.find('.'));
        if (target)
            for (auto& c : target->components())
                if (type == c->typeName()) {
                    instance = c.get();
                    break;
                }
        if (!instance) instance = engine.firstComponentOfType(type);
        if (!instance) {
            Debug::logError("handler " + std::string(name) + ": no live " + std::string(type));
            return false;
        }
    }
    engine.guarded(instance, std::string(name).c_str(), [&] { it->second.fn(instance, arg); });
    return true;
}

template <> int Handlers::argAs<int>(const HandlerArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    // The cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&a)) return StringUtil::parseInt(*s).value_or(0);
    return 0;
}
template <> float Handlers::argAs<float>(const HandlerArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1.0f : 0.0f;
    if (auto* s = std::get_if<std::string>(&a)) {
        try {
            // Reads a leading number, so "1.5x" gives 1.5; text with no number, or one out of
            // range, throws and becomes 0.
            return std::stof(*s);
        } catch (...) {
            return 0;
        }
    }
    return 0;
}
template <> bool Handlers::argAs<bool>(const HandlerArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    if (auto* f = std::get_if<float>(&a)) return *f != 0;
    // Only these exact spellings count as true; "True" and "yes" are false.
    if (auto* s = std::get_if<std::string>(&a)) return *s == "true" || *s == "1";
    return false;
}
template <> std::string Handlers::argAs<std::string>(const HandlerArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    // Writes six decimals, so 0.5 becomes "0.500000".
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
    return {};
}

} // namespace vh
