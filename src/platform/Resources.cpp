#include "platform/Resources.h"

#include "platform/AnimatorController.h"
#include "platform/Engine.h"

namespace vh {

struct Resources::Impl {
    std::map<std::string, GameObject*, std::less<>> prefabs;
};

const Texture2D* Material::getTexture(const std::string& property) const {
    auto it = textures.find(property);
    return it == textures.end() ? nullptr : it->second;
}

Resources::Resources(Engine& engine, std::filesystem::path assetsDir)
    : engine_(engine), assetsDir_(std::move(assetsDir)), impl_(std::make_unique<Impl>()) {}
Resources::~Resources() = default;

void Resources::addPrefab(std::string path, GameObject* root) { impl_->prefabs[std::move(path)] = root; }

const GameObject* Resources::prefab(std::string_view path) {
    auto it = impl_->prefabs.find(path);
    return it == impl_->prefabs.end() ? nullptr : it->second;
}
const Sprite* Resources::sprite(std::string_view) { return nullptr; }
const Texture2D* Resources::texture(std::string_view) { return nullptr; }
const Material* Resources::material(std::string_view) { return nullptr; }
const AudioClip* Resources::audioClip(std::string_view) { return nullptr; }
const Font* Resources::font(std::string_view) { return nullptr; }
std::shared_ptr<const AnimatorController> Resources::animatorController(std::string_view) { return nullptr; }
std::vector<std::string> Resources::prefabPaths() {
    std::vector<std::string> out;
    for (auto& [k, v] : impl_->prefabs) out.push_back(k);
    (void)engine_;
    return out;
}

const GameObject* Resources::loadPrefab(std::string_view p) { return Engine::current().resources().prefab(p); }
const Sprite* Resources::loadSprite(std::string_view p) { return Engine::current().resources().sprite(p); }
const Texture2D* Resources::loadTexture(std::string_view p) { return Engine::current().resources().texture(p); }
const Material* Resources::loadMaterial(std::string_view p) { return Engine::current().resources().material(p); }
const AudioClip* Resources::loadAudioClip(std::string_view p) {
    return Engine::current().resources().audioClip(p);
}
const Font* Resources::loadFont(std::string_view p) { return Engine::current().resources().font(p); }
std::shared_ptr<const AnimatorController> Resources::loadAnimatorController(std::string_view p) {
    return Engine::current().resources().animatorController(p);
}

} // namespace vh
