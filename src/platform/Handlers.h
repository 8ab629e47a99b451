#pragma once
// The handler registry: button, toggle and console handlers by "Type.method" with one optional
// argument, exactly as scene data binds them ("WelcomeAction.newStartClick",
// "DataSaveController.chooseFile" 2).
#include "platform/GameObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace vh {

using HandlerArg = std::variant<std::monostate, int, float, bool, std::string>;

// What a button or toggle calls: a handler name, its argument, and optionally the object whose
// component receives it (otherwise the first live component of the type).
struct HandlerBinding {
    std::string method;
    HandlerArg arg;
    Ref<GameObject> target;
    bool empty() const { return method.empty(); }
};

class Handlers {
public:
    // `instance` is the receiving component, or none for a static handler.
    using Fn = std::function<void(Component* instance, const HandlerArg& arg)>;

    static void add(std::string name, Fn fn, bool isStatic = false);
    static bool has(std::string_view name);
    // Runs a handler on the component of its type on `target`, else on the first live one. False, with
    // a log line, when the name is unknown or no such component lives.
    static bool invoke(std::string_view name, const HandlerArg& arg = {}, GameObject* target = nullptr);
    static std::vector<std::string> names();

    // Registers a member function taking nothing or one int, float, bool or string argument.
    template <class T> static void method(std::string name, void (T::*fn)()) {
        add(std::move(name), [fn](Component* c, const HandlerArg&) { (static_cast<T*>(c)->*fn)(); });
    }
    template <class T, class A> static void method(std::string name, void (T::*fn)(A)) {
        add(std::move(name), [fn](Component* c, const HandlerArg& a) {
            (static_cast<T*>(c)->*fn)(argAs<std::decay_t<A>>(a));
        });
    }
    // Registers a static function taking nothing or one argument.
    static void function(std::string name, void (*fn)()) {
        add(std::move(name), [fn](Component*, const HandlerArg&) { fn(); }, true);
    }
    template <class A> static void function(std::string name, void (*fn)(A)) {
        add(std::move(name), [fn](Component*, const HandlerArg& a) { fn(argAs<std::decay_t<A>>(a)); }, true);
    }

    // Converts an argument (missing ones become 0, false or the empty text).
    template <class A> static A argAs(const HandlerArg& a);
};

template <> int Handlers::argAs<int>(const HandlerArg& a);
template <> float Handlers::argAs<float>(const HandlerArg& a);
template <> bool Handlers::argAs<bool>(const HandlerArg& a);
template <> std::string Handlers::argAs<std::string>(const HandlerArg& a);

} // namespace vh
