/*
 * Decides what a defeated enemy leaves behind and lays it on the ground. dropItems chooses the
 * elite, boss or ordinary roll; the roll yields item ids, getItem turns them into records, and
 * layOut creates one pick-up per record at its place in a ring. itemReserved skips the roll and
 * puts back an item whose data is already known. Unknown ids, missing models and unknown scenes
 * simply lead to fewer drops.
 */
#include "items/ItemDropUtil.h"

#include "content/EnemyTextModuleCache.h"
#include "content/LoadFileUtil.h"
#include "content/RecordsJson.h"
#include "items/ItemTouchAI.h"
#include "platform/BoxCollider.h"
#include "platform/Random.h"
#include "platform/Rigidbody.h"
#include "state/BattleCache.h"

#include <array>
#include <string>

namespace vh {

// Tables 1 to 4 of each kind are the columns of the common rolls. Table 5 is used only by the
// elite pools and the boss's last band. None may be left empty, since a pick always reads an
// element.
const std::vector<int32_t> ItemDropUtil::enemisDropSkills1 = {10005};
const std::vector<int32_t> ItemDropUtil::enemisDropSkills2 = {10006, 10007};
const std::vector<int32_t> ItemDropUtil::enemisDropSkills3 = {9};
const std::vector<int32_t> ItemDropUtil::enemisDropSkills4 = {8, 10001};
const std::vector<int32_t> ItemDropUtil::enemisDropSkills5 = {7};
const std::vector<int32_t> ItemDropUtil::enemisDropEquip1 = {5000, 5004, 5024, 5008, 5012, 5034};
const std::vector<int32_t> ItemDropUtil::enemisDropEquip2 = {5001, 5020, 5025, 5026, 5009,
                                                             5013, 5028, 5031, 5035};
const std::vector<int32_t> ItemDropUtil::enemisDropEquip3 = {5002, 5005, 5027, 5023, 5010,
                                                             5014, 5029, 5032, 5036};
const std::vector<int32_t> ItemDropUtil::enemisDropEquip4 = {5003, 5021, 5006, 5022, 5011,
                                                             5015, 5030, 5033, 5037, 5038};
// The boss roll takes the first entry of this table and of enemisDropSkills5 directly, so
// reordering them changes that drop.
const std::vector<int32_t> ItemDropUtil::enemisDropEquip5 = {1, 2, 3, 6, 5007};

namespace {

// The upper bounds of the four columns of the common roll by scene; a negative bound is never met.
// The draw is compared widened to double: the decimal bounds are not exact floats (0.5 and 1 are, so
// comparing them in either precision is the same).
constexpr std::array<std::array<double, 4>, 5> kColumns = {{
    {0.5, 0.8, 1, -1},
    {0.3, 0.8, 1, -1},
    {0.3, 0.7, 0.99, 1},
    {0.3, 0.6, 0.98, 1},
    {0.3, 0.6, 0.97, 1},
}};

// The literal 0.3 as a float widens to about 0.300000012, just above the double 0.3. A draw of
// exactly that float therefore misses the 0.3 bound and falls into the next column.
bool atMost(float r, double bound) {
    return static_cast<double>(r) <= bound;
}

int32_t pick(const std::vector<int32_t>& table) {
    // The upper end of the integer range is exclusive, so the index stays within the table. An
    // empty table has no valid index.
    return table[static_cast<size_t>(Random::range(0, static_cast<int>(table.size())))];
}

// One draw, then one pick from the table of the first column whose bound the draw meets.
void columnRoll(int32_t scene, const std::array<const std::vector<int32_t>*, 4>& tables,
                std::vector<int32_t>& out) {
    // Leaves before drawing, so an unknown scene adds nothing and uses up no random number.
    if (scene < 1 || scene > 5) return;
    const float r = Random::value();
    // Scenes count from 1 and rows from 0. In scene 4 a draw of 0.65 passes over 0.3 and 0.6,
    // meets 0.98 and picks from the third table.
    const auto& bounds = kColumns[static_cast<size_t>(scene - 1)];
    for (size_t c = 0; c < bounds.size(); ++c)
        if (atMost(r, bounds[c])) {
            out.push_back(pick(*tables[c]));
            return;
        }
}

void abilityRoll(int32_t scene, std::vector<int32_t>& out) {
    columnRoll(scene,
               {&ItemDropUtil::enemisDropSkills1, &ItemDropUtil::enemisDropSkills2,
                &ItemDropUtil::enemisDropSkills3, &ItemDropUtil::enemisDropSkills4},
               out);
}

void append(std::vector<int32_t>& out, const std::vector<int32_t>& more) {
    // The two vectors must be different objects, because a vector may not insert a range of its
    // own elements.
    out.insert(out.end(), more.begin(), more.end());
}

// A copy of the item's drop model with its pick-up, placed and named, gone after its lifetime.
void layOut(Transform* parent, Vector3 position, const std::string& name, int32_t id,
            const std::string& itemName, int32_t level, const std::vector<int32_t>& slot) {
    const GameObject* model = EnemyTextModuleCache::getCommonModuleById(id);
    // An item without a model is left out quietly, and the others are still laid out.
    if (!model) return;
    GameObject* drop = Object::instantiate(*model, parent);
    drop->transform().setPosition(position);
    drop->setName(name);
    // With gravity off, a drop that has a body keeps the height it was placed at.
    if (auto* body = drop->getComponent<Rigidbody>()) body->useGravity = false;
    auto* touch = drop->addComponent<ItemTouchAI>();
    touch->dropItemId = id;
    touch->dropItemName = itemName;
    touch->dropItemLevel = level;
    // Only the first slot entry is used; with an empty list the pick-up keeps its default
    // position.
    if (!slot.empty()) touch->dropItemPosition = slot[0];
    drop->addComponent<BoxCollider>()->isTrigger = true;
    Object::destroy(drop, ItemDropUtil::kLifetime);
}

// Eight places per ring, rings 2 units apart.
Vector3 ringOffset(size_t i) {
    // Places 0 to 7 get distance 2, places 8 to 15 get 4. Index 12 is the fifth place of the
    // second ring, giving the offset (4, 0.2, 4).
    const float d = 2.0f * static_cast<float>(i / 8 + 1);
    static constexpr std::array<std::array<float, 2>, 8> kPlaces = {
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
    const auto& p = kPlaces[i % 8];
    return {p[0] * d, 0.2f, p[1] * d};
}

} // namespace

void ItemDropUtil::dropItemCommon(int32_t scenceId, std::vector<int32_t>& dropItems) {
    columnRoll(scenceId, {&enemisDropEquip1, &enemisDropEquip2, &enemisDropEquip3, &enemisDropEquip4},
               dropItems);
}

std::vector<ItemVO> ItemDropUtil::getDropItems(int32_t scenceId) {
    std::vector<int32_t> ids;
    // One draw decides the kind: up to 0.2 a stone, below 0.5 an item from the common roll, below
    // 0.7 a healing item, and above that nothing. The common roll then makes a draw of its own.
    const float r = Random::value();
    if (atMost(r, 0.2))
        ids.push_back(kStoneId);
    else if (r < 0.5f)
        dropItemCommon(scenceId, ids);
    else if (static_cast<double>(r) < 0.7)
        ids.push_back(kHealId);
    return getItem(ids);
}

std::vector<ItemVO> ItemDropUtil::getDropItemsByBoss(int32_t scenceId) {
    std::vector<int32_t> ids;
    // Gives 1 to 3 extra rolls, as the upper end is exclusive. The stones and three healing items
    // below are paid whatever these rolls bring.
    const int k = Random::range(1, 4);
    static constexpr std::array<int, 5> kStones = {1, 2, 3, 1, 5};
    const int stones = scenceId >= 1 && scenceId <= 5 ? kStones[static_cast<size_t>(scenceId - 1)] : 1;
    ids.insert(ids.end(), static_cast<size_t>(stones), kStoneId);
    ids.insert(ids.end(), 3, kHealId);
    const bool known = scenceId >= 1 && scenceId <= 5;
    for (int n = 0; n < k; ++n) {
        const float r = Random::value();
        // An unknown scene still gets the fixed drops but no rolled ones. The check also protects
        // the tables below, which are indexed by scene without a further test.
        if (r == 0 || !known) continue;
        // The bands are about 30 percent ability, 62 percent equipment, 6 percent the scene's rare
        // item and the last 2 percent its rarest. A roll of 0.95 in scene 2 gives item 3.
        if (atMost(r, 0.3)) {
            abilityRoll(scenceId, ids);
        } else if (atMost(r, 0.92)) {
            dropItemCommon(scenceId, ids);
        } else if (atMost(r, 0.98)) {
            static constexpr std::array<int32_t, 5> kRare = {5038, 3, 2, 5007, 7};
            ids.push_back(kRare[static_cast<size_t>(scenceId - 1)]);
        } else if (scenceId <= 3) {
            static constexpr std::array<int32_t, 3> kRarest = {3, 2, 6};
            ids.push_back(kRarest[static_cast<size_t>(scenceId - 1)]);
        } else {
            // Scenes 4 and 5 have no fixed rarest item; a second draw splits evenly between item 1
            // and item 7.
            ids.push_back(Random::value() <= 0.5f ? enemisDropEquip5[0] : enemisDropSkills5[0]);
        }
    }
    return getItem(ids);
}

std::vector<ItemVO> ItemDropUtil::getDropItemsByElite(int32_t scenceId) {
    // The pool is a copy, so appending to it leaves the shared tables unchanged. Joined tables are
    // picked from as one list: in scene 1 the ability side holds 9, 10006 and 10007, each equally
    // likely.
    std::vector<int32_t> pool;
    switch (scenceId) {
    case 1:
        if (Random::value() < 0.5f) {
            pool = enemisDropEquip4;
        } else {
            pool = enemisDropSkills3;
            append(pool, enemisDropSkills2);
        }
        break;
    case 2:
        if (static_cast<double>(Random::value()) < 0.7) {
            pool = enemisDropEquip4;
        } else {
            pool = enemisDropSkills3;
            append(pool, enemisDropSkills4);
        }
        break;
    case 3:
        if (static_cast<double>(Random::value()) < 0.7) {
            pool = enemisDropEquip4;
            append(pool, enemisDropSkills4);
        } else {
            pool = enemisDropEquip5;
            append(pool, enemisDropSkills5);
        }
        break;
    // Scenes 4 and 5 have a single pool each, so no draw is spent on choosing one.
    case 4:
        pool = enemisDropEquip4;
        append(pool, enemisDropSkills4);
        break;
    case 5:
        pool = enemisDropEquip5;
        append(pool, enemisDropSkills5);
        break;
    default:
        break;
    }
    std::vector<int32_t> ids;
    // Another scene has no pool: the elite still pays its stones and its healing drop.
    if (!pool.empty()) ids.push_back(pick(pool));
    // With a pool this makes 17 ids, enough to fill two rings and start a third at distance 6.
    ids.insert(ids.end(), 15, kStoneId);
    ids.push_back(kHealId);
    return getItem(ids);
}

std::vector<ItemVO> ItemDropUtil::getItem(const std::vector<int32_t>& ids) {
    std::vector<ItemVO> records;
    // Order and repeats are kept, so fifteen stone ids become fifteen records. Ids that cannot be
    // resolved are dropped, and the result may be shorter than the input.
    for (int32_t id : ids) {
        // Stones and healing items come from the cache; all other ids are read from their own
        // text, such as item_10005.txt.
        if (id == kStoneId || id == kHealId) {
            if (auto record = EnemyTextModuleCache::getCommonTextById(id)) records.push_back(*record);
            continue;
        }
        std::string text = LoadFileUtil::load("item/", "item_" + std::to_string(id) + ".txt");
        if (text.empty()) continue;
        ItemVO record;
        if (JsonUtility::fromJson(text, record)) records.push_back(std::move(record));
    }
    return records;
}

void ItemDropUtil::dropItems(Transform* enemyTr, bool isBoss, int32_t fightClubSceneId) {
    if (!enemyTr) return;
    // A positive fightClubSceneId wins over isBoss and also supplies the scene number; the other
    // two rolls use the current battle scene.
    std::vector<ItemVO> records = fightClubSceneId > 0 ? getDropItemsByElite(fightClubSceneId)
                                  : isBoss             ? getDropItemsByBoss(BattleCache::scenceId)
                                                       : getDropItems(BattleCache::scenceId);
    const Vector3 at = enemyTr->position();
    const std::string& enemyName = enemyTr->gameObject().name();
    for (size_t i = 0; i < records.size(); ++i) {
        const ItemVO& item = records[i];
        // The drops hang under the enemy's parent, beside the enemy, so they do not depend on the
        // enemy object staying alive.
        layOut(enemyTr->parent(), at + ringOffset(i), "Drop_Item_" + enemyName + "_" + item.name, item.id,
               item.name, item.level, item.position);
    }
}

void ItemDropUtil::itemReserved(Transform* enemyTr, const ReservedItemVO& reservedItemVO) {
    if (!enemyTr) return;
    const ReservedItemVO& kept = reservedItemVO;
    // Here the pick-up is a child of the given transform and goes to its stored position with no
    // ring offset. It gets the same limited lifetime as a fresh drop.
    layOut(enemyTr, kept.dropPosition, "Drop_Item_" + kept.name, kept.id, kept.name, kept.level,
           kept.position);
}

} // namespace vh
