/*
 * Declares a purely static cache that is filled on demand: a getter looks in its dictionary first
 * and loads only on a miss. Unlike records, resources come back as pointers to shared objects,
 * which callers must not delete and must check for null.
 */
#pragma once
// Record and resource cache: content records and loaded model templates, textures, sprites and
// materials, kept after first use. Record getters hand out copies that callers may change freely.
#include "content/QuestVO.h"
#include "items/ItemVO.h"
#include "platform/Dictionary.h"
#include "state/HeroBaseVO.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vh {

class GameObject;
struct Texture2D;
struct Sprite;
struct Material;

class EnemyTextModuleCache {
public:
    // Emptied together with moduleDic when initEnemyTextAndModule prepares another scene; the
    // dictionaries below are not.
    static Dictionary<int32_t, HeroBaseVO> textDic;
    static Dictionary<std::string, const GameObject*> moduleDic;
    static Dictionary<int32_t, HeroBaseVO> guardTextDic;
    static Dictionary<std::string, const GameObject*> guardModuleDic;
    static Dictionary<std::string, const GameObject*> commonModuleDic;
    static Dictionary<int32_t, ItemVO> commonTextDic;
    // This dictionary and the sprite and material ones may hold null values, which mark paths
    // already found to have no resource.
    static Dictionary<std::string, const Texture2D*> commonTextureDic;
    static Dictionary<std::string, const Sprite*> commonSpriteDic;
    static Dictionary<std::string, const Material*> commonMaterialDic;
    // A list despite its name; stays empty until the quest table has been parsed.
    static std::vector<QuestVO> commonQuestDic;
    static const std::array<std::string, 4> commonModule;
    static const std::array<std::string, 3> wizardCommonModule;

    static std::optional<HeroBaseVO> getEnemyTextById(int32_t produceHeroId);
    static std::optional<HeroBaseVO> getGuardTextById(int32_t produceHeroId);
    static std::optional<ItemVO> getCommonTextById(int32_t itemId);
    // The argument is a template path, the same string a record carries in its animator field, not
    // a number.
    static const GameObject* getEnemyModuleById(const std::string& animator);
    static const GameObject* getGuardModuleById(const std::string& animator);
    static const GameObject* getCommonModuleByPath(const std::string& animator);
    static const GameObject* getCommonModuleById(int32_t itemId);
    static const Texture2D* getCommonTextureByPath(const std::string& path);
    static const Sprite* getCommonSpriteByPath(const std::string& path);
    static const Material* getCommonMaterialByPath(const std::string& path);
    static const GameObject* getPlayerModule(int32_t roleId);
    // One question not in `questVOs` (which may be none), or none.
    static std::optional<QuestVO> getCommonQuestText(std::vector<QuestVO>* questVOs);
    static void initCommonTextAndModule();
    static void initEnemyTextAndModule(int32_t sceneTo);
};

} // namespace vh
