#include "content/EnemyTextModuleCache.h"

#include "content/PlayerSelectController.h"
#include "platform/Debug.h"
#include "platform/Resources.h"

namespace vh {

Dictionary<int32_t, HeroBaseVO> EnemyTextModuleCache::textDic;
Dictionary<std::string, const GameObject*> EnemyTextModuleCache::moduleDic;
Dictionary<int32_t, HeroBaseVO> EnemyTextModuleCache::guardTextDic;
Dictionary<std::string, const GameObject*> EnemyTextModuleCache::guardModuleDic;
Dictionary<std::string, const GameObject*> EnemyTextModuleCache::commonModuleDic;
Dictionary<int32_t, ItemVO> EnemyTextModuleCache::commonTextDic;
Dictionary<std::string, const Texture2D*> EnemyTextModuleCache::commonTextureDic;
Dictionary<std::string, const Sprite*> EnemyTextModuleCache::commonSpriteDic;
Dictionary<std::string, const Material*> EnemyTextModuleCache::commonMaterialDic;
std::vector<QuestVO> EnemyTextModuleCache::commonQuestDic;
const std::array<std::string, 4> EnemyTextModuleCache::commonModule = {
    "Prefabs/FireBall/Magic fire pro yellow", "Prefabs/FireBall/Magic fire 2", "Prefabs/FireBall/Magic fire 0",
    "Prefabs/Decal/SmallExplosionEffect"};
const std::array<std::string, 3> EnemyTextModuleCache::wizardCommonModule = {
    "Prefabs/FireBall/Magic fire pro red", "Prefabs/FireBall/Magic fire pro blue", "Prefabs/FireBall/Explosion"};

namespace {
// Model templates: a path that names no model is a content error; it is reported once and not cached,
// so the caller sees none.
const GameObject* cachedModule(Dictionary<std::string, const GameObject*>& dic, const std::string& path) {
    if (const GameObject* const* hit = dic.find(path)) return *hit;
    if (path.empty()) return nullptr;
    const GameObject* module = Resources::loadPrefab(path);
    if (!module) {
        Debug::logError("no model template at \"" + path + "\"");
        return nullptr;
    }
    dic.add(path, module);
    return module;
}

template <class T, class Load>
const T* cachedResource(Dictionary<std::string, const T*>& dic, const std::string& path, Load load) {
    if (const T* const* hit = dic.find(path)) return *hit;
    if (path.empty()) return nullptr;
    const T* value = load(path); // a missing one is cached as none, so it is looked for only once
    dic.add(path, value);
    return value;
}
} // namespace

const GameObject* EnemyTextModuleCache::getEnemyModuleById(const std::string& animator) {
    return cachedModule(moduleDic, animator);
}
const GameObject* EnemyTextModuleCache::getGuardModuleById(const std::string& animator) {
    return cachedModule(guardModuleDic, animator);
}
const GameObject* EnemyTextModuleCache::getCommonModuleByPath(const std::string& animator) {
    return cachedModule(commonModuleDic, animator);
}

const GameObject* EnemyTextModuleCache::getCommonModuleById(int32_t itemId) {
    if (itemId == 20000) return getCommonModuleByPath("Prefabs/FireBall/Magic fire 2");
    if (itemId == 20001) return getCommonModuleByPath("Prefabs/FireBall/Magic fire 0");
    return getCommonModuleByPath("Prefabs/FireBall/Magic fire pro yellow");
}

const Texture2D* EnemyTextModuleCache::getCommonTextureByPath(const std::string& path) {
    return cachedResource(commonTextureDic, path, [](const std::string& p) { return Resources::loadTexture(p); });
}
const Sprite* EnemyTextModuleCache::getCommonSpriteByPath(const std::string& path) {
    return cachedResource(commonSpriteDic, path, [](const std::string& p) { return Resources::loadSprite(p); });
}
const Material* EnemyTextModuleCache::getCommonMaterialByPath(const std::string& path) {
    return cachedResource(commonMaterialDic, path, [](const std::string& p) { return Resources::loadMaterial(p); });
}

const GameObject* EnemyTextModuleCache::getPlayerModule(int32_t roleId) {
    if (roleId == 3) return getCommonModuleByPath("Prefabs/PrefabPlayer03/Demon/HuaYao/HuaYao_02");
    if (roleId == 2) return getCommonModuleByPath("Prefabs/Mryotaisu/Prefabs/Muryotaisu");
    if (PlayerSelectController::roleId != 1) PlayerSelectController::roleId = 1;
    return getCommonModuleByPath("Prefabs/PrefabPlayer/prefaps/arthur_01");
}

void EnemyTextModuleCache::resetForTests() {
    textDic.clear();
    moduleDic.clear();
    guardTextDic.clear();
    guardModuleDic.clear();
    commonModuleDic.clear();
    commonTextDic.clear();
    commonTextureDic.clear();
    commonSpriteDic.clear();
    commonMaterialDic.clear();
    commonQuestDic.clear();
}

} // namespace vh
