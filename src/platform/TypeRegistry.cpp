#include "platform/TypeRegistry.h"

#include <map>

namespace vh {

namespace {
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& types() {
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> t;
    return t;
}
} // namespace

TypeInfo& TypeRegistry::slot(std::string_view name) {
    auto& t = types();
    auto it = t.find(name);
    if (it != t.end()) return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = std::string(name);
    TypeInfo& ref = *info;
    t.emplace(std::string(name), std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::find(std::string_view name) {
    auto it = types().find(name);
    return it == types().end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::all() {
    std::vector<const TypeInfo*> out;
    for (auto& [k, v] : types()) out.push_back(v.get());
    return out;
}

} // namespace vh
