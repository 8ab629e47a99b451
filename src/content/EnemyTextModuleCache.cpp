/*
 * Loads content records, model templates and other resources on first request and answers later
 * requests from static dictionaries. The getters pass a key or file name to one of three helpers,
 * which differ in how they treat a failed load: records and models are tried again next time,
 * while textures, sprites and materials remember the miss. The two init functions call the same
 * getters ahead of need, so that later lookups find filled caches. Enemy records and models are
 * emptied when the enemies of another scene are prepared.
 */
#include "content/EnemyTextModuleCache.h"

#include "content/LoadFileUtil.h"
#include "content/PlayerSelectController.h"
#include "content/RecordsJson.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/StaticReset.h"
#include "state/BattleCache.h"
#include "world/ScenceTrigger.h"

#include <algorithm>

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
// Lists every mutable cache above; a new one belongs here too.
VH_RESET_STATICS(EnemyTextModuleCache::textDic, EnemyTextModuleCache::moduleDic,
                 EnemyTextModuleCache::guardTextDic, EnemyTextModuleCache::guardModuleDic,
                 EnemyTextModuleCache::commonModuleDic, EnemyTextModuleCache::commonTextDic,
                 EnemyTextModuleCache::commonTextureDic, EnemyTextModuleCache::commonSpriteDic,
                 EnemyTextModuleCache::commonMaterialDic, EnemyTextModuleCache::commonQuestDic);
const std::array<std::string, 4> EnemyTextModuleCache::commonModule = {
    "Prefabs/FireBall/Magic fire pro yellow", "Prefabs/FireBall/Magic fire 2",
    "Prefabs/FireBall/Magic fire 0", "Prefabs/Decal/SmallExplosionEffect"};
const std::array<std::string, 3> EnemyTextModuleCache::wizardCommonModule = {
    "Prefabs/FireBall/Magic fire pro red", "Prefabs/FireBall/Magic fire pro blue",
    "Prefabs/FireBall/Explosion"};

namespace {
// Model templates: a path that names no model is a content error; it is reported once and not cached,
// so the caller sees none.
const GameObject* cachedModule(Dictionary<std::string, const GameObject*>& dic, const std::string& path) {
    if (const GameObject* const* hit = dic.find(path)) return *hit;
    if (path.empty()) return nullptr;
    const GameObject* module = Resources::loadPrefab(path);
    // Nothing is stored on failure, so a later request for the path goes through the load and the
    // error again.
    if (!module) {
        Debug::logError("no model template at \"" + path + "\"");
        return nullptr;
    }
    dic.add(path, module);
    return module;
}

// Record getters: a cached record is handed out as a copy; an uncached one is read from its table,
// cached, then copied. A record that is missing or does not parse gives none.
template <class R>
std::optional<R> cachedRecord(Dictionary<int32_t, R>& dic, int32_t id, std::string_view dir,
                              const std::string& file) {
    if (const R* hit = dic.find(id)) return *hit;
    std::string text = LoadFileUtil::load(dir, file);
    if (text.empty()) return std::nullopt;
    // Parsing goes into a local, so a record that fails halfway never reaches the cache.
    R record;
    std::string error;
    if (!JsonUtility::fromJson(text, record, &error)) {
        Debug::logError("content record \"" + std::string(dir) + file + "\" does not parse: " + error);
        return std::nullopt;
    }
    dic.set(id, record);
    return *dic.find(id);
}

template <class T, class Load>
const T* cachedResource(Dictionary<std::string, const T*>& dic, const std::string& path, Load load) {
    // hit points at the stored pointer, so a stored null counts as found and is returned without
    // another load.
    if (const T* const* hit = dic.find(path)) return *hit;
    if (path.empty()) return nullptr;
    const T* value = load(path); // a missing one is cached as none, so it is looked for only once
    dic.add(path, value);
    return value;
}
} // namespace

std::optional<HeroBaseVO> EnemyTextModuleCache::getEnemyTextById(int32_t produceHeroId) {
    return cachedRecord(textDic, produceHeroId, "enemy/", "enemy_" + std::to_string(produceHeroId) + ".txt");
}
std::optional<HeroBaseVO> EnemyTextModuleCache::getGuardTextById(int32_t produceHeroId) {
    // Guards share the enemy folder but not the dictionary: id 5 is enemy_5.txt in textDic and
    // guard_5.txt in guardTextDic, so equal ids cannot collide.
    return cachedRecord(guardTextDic, produceHeroId, "enemy/",
                        "guard_" + std::to_string(produceHeroId) + ".txt");
}
std::optional<ItemVO> EnemyTextModuleCache::getCommonTextById(int32_t itemId) {
    return cachedRecord(commonTextDic, itemId, "item/", "item_" + std::to_string(itemId) + ".txt");
}

const GameObject* EnemyTextModuleCache::getEnemyModuleById(const std::string& animator) {
    return cachedModule(moduleDic, animator);
}
const GameObject* EnemyTextModuleCache::getGuardModuleById(const std::string& animator) {
    return cachedModule(guardModuleDic, animator);
}
const GameObject* EnemyTextModuleCache::getCommonModuleByPath(const std::string& animator) {
    return cachedModule(commonModuleDic, animator);
}

// Ids other than 20000 and 20001 get the yellow fire. All three paths are also in commonModule, so
// they are already cached once initCommonTextAndModule has loaded them.
const GameObject* EnemyTextModuleCache::getCommonModuleById(int32_t itemId) {
    if (itemId == 20000) return getCommonModuleByPath("Prefabs/FireBall/Magic fire 2");
    if (itemId == 20001) return getCommonModuleByPath("Prefabs/FireBall/Magic fire 0");
    return getCommonModuleByPath("Prefabs/FireBall/Magic fire pro yellow");
}

const Texture2D* EnemyTextModuleCache::getCommonTextureByPath(const std::string& path) {
    return cachedResource(commonTextureDic, path,
                          [](const std::string& p) { return Resources::loadTexture(p); });
}
const Sprite* EnemyTextModuleCache::getCommonSpriteByPath(const std::string& path) {
    return cachedResource(commonSpriteDic, path,
                          [](const std::string& p) { return Resources::loadSprite(p); });
}
const Material* EnemyTextModuleCache::getCommonMaterialByPath(const std::string& path) {
    return cachedResource(commonMaterialDic, path,
                          [](const std::string& p) { return Resources::loadMaterial(p); });
}

const GameObject* EnemyTextModuleCache::getPlayerModule(int32_t roleId) {
    if (roleId == 3) return getCommonModuleByPath("Prefabs/PrefabPlayer03/Demon/HuaYao/HuaYao_02");
    if (roleId == 2) return getCommonModuleByPath("Prefabs/Mryotaisu/Prefabs/Muryotaisu");
    // Reached for every id except 2 and 3, and writes the shared role, not the argument: asked for
    // id 0 while the shared role is 2, it sets the shared role to 1.
    if (PlayerSelectController::roleId != 1) PlayerSelectController::roleId = 1;
    return getCommonModuleByPath("Prefabs/PrefabPlayer/prefaps/arthur_01");
}

std::optional<QuestVO> EnemyTextModuleCache::getCommonQuestText(std::vector<QuestVO>* questVOs) {
    // A parsed table is kept for later calls; after a failed load the list is still empty, so the
    // next call tries again.
    if (commonQuestDic.empty()) {
        std::string text = LoadFileUtil::load("quest/", "quest.txt");
        if (text.empty()) return std::nullopt;
        QuestSaveVO table;
        std::string error;
        if (!JsonUtility::fromJson(text, table, &error)) {
            Debug::logError("the quest table does not parse: " + error);
            return std::nullopt;
        }
        if (table.data.empty()) return std::nullopt;
        commonQuestDic = std::move(table.data);
    }
    int count = static_cast<int>(commonQuestDic.size());
    // Draws are independent and may repeat, so count tries can miss a free question: with four
    // entries of which three are used, even draws miss the fourth with (3/4)^4, about 32 percent.
    for (int attempt = 0; attempt < count; ++attempt) {
        const QuestVO& q = commonQuestDic[static_cast<size_t>(Random::range(0, count))];
        if (questVOs && std::find(questVOs->begin(), questVOs->end(), q) != questVOs->end()) continue;
        if (!q.answer || q.answer->empty() || q.question.empty() || q.option.size() < 4) continue;
        return q;
    }
    // No draw fitted. The caller's list is emptied so that later calls can pick from the whole
    // table again, and entry 0, which exists because an empty table returned earlier, is handed
    // out without the loop's tests.
    if (questVOs) questVOs->clear();
    return commonQuestDic[0];
}

// The calls are made for their effect on the caches. The wizard paths are loaded only when the
// shared role is 2, so it must be set first.
void EnemyTextModuleCache::initCommonTextAndModule() {
    if (PlayerSelectController::roleId == 2)
        for (const std::string& path : wizardCommonModule)
            getCommonModuleByPath(path);
    for (const std::string& path : commonModule)
        getCommonModuleByPath(path);
    getCommonTextById(20000);
    getCommonTextById(20001);
}

void EnemyTextModuleCache::initEnemyTextAndModule(int32_t sceneTo) {
    // Compares with the scene still recorded in BattleCache, so this has to run before scenceId
    // moves on to sceneTo; afterwards it returns without loading anything. Scene 6 leaves the
    // caches as they are.
    if (sceneTo == 6 || sceneTo == BattleCache::scenceId) return;
    textDic.clear();
    moduleDic.clear();
    for (int32_t id : ScenceTrigger::getEnemies(sceneTo)) {
        std::optional<HeroBaseVO> record = getEnemyTextById(id);
        if (!record) continue;
        // Enemies with the same animator share one template, so the second finds it cached.
        if (!record->animator.empty() && !moduleDic.contains(record->animator))
            getEnemyModuleById(record->animator);
    }
}

} // namespace vh
