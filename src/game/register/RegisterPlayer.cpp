/*
 * Registers the components around the hero (battle screen, movement, revive panel and skill tree)
 * with their fields and click handlers, and adds read-only console paths for watching a fight. The
 * registrations are plain tables of names and member pointers. The console paths look up the
 * screen or the hero in the running engine at each read, so they follow scene changes and hold no
 * pointers between reads. Where the screen or the hero is absent they return null or an empty
 * object and do not fail.
 */
#include "game/register/Registration.h"

#include "activities/BuyBackAction.h"
#include "platform/Handlers.h"
#include "platform/TypeRegistry.h"
#include "content/PlayerSelectController.h"
#include "platform/ConsolePaths.h"
#include "platform/Engine.h"
#include "player/DragActionUil.h"
#include "player/DragonKnightMoveController.h"
#include "player/PlayerActionController.h"
#include "player/PlayerMoveController.h"
#include "player/SkillAction.h"

#include <map>

namespace vh {

namespace {

// Binds the battle screen's widgets, cooldown values and counters, then its buttons. The console
// path battle reads several of these same members directly in C++, so renaming one also means
// changing registerBattlePaths.
void registerBattleScreen() {
    using P = PlayerActionController;
    TypeRegistry::add<P>()
        .field("protectSheildBtnImg", &P::protectSheildBtnImg)
        .field("bloodSwordBtnImg", &P::bloodSwordBtnImg)
        .field("crushMoveBtnImg", &P::crushMoveBtnImg)
        .field("protectSheildCD", &P::protectSheildCD)
        .field("bloodSwordCD", &P::bloodSwordCD)
        .field("crushMoveCD", &P::crushMoveCD)
        .field("recoveryCD", &P::recoveryCD)
        .field("redHP", &P::redHP)
        .field("leftController", &P::leftController)
        .field("rightController", &P::rightController)
        .field("playerExpLine", &P::playerExpLine)
        .field("levelText", &P::levelText)
        .field("buyBack", &P::buyBack)
        .field("buyBackCountdown", &P::buyBackCountdown)
        .field("playerAvatar", &P::playerAvatar)
        .field("playerName", &P::playerName)
        .field("recoveryTime", &P::recoveryTime)
        .field("recoveryIntervalTime", &P::recoveryIntervalTime)
        .field("recoveryInBattle", &P::recoveryInBattle)
        .field("recoveryOutBattle", &P::recoveryOutBattle)
        .field("recoveryColddown", &P::recoveryColddown)
        .field("sheildColddown", &P::sheildColddown)
        .field("bloodColddown", &P::bloodColddown)
        .field("crushColddown", &P::crushColddown)
        .field("playerMPLine", &P::playerMPLine)
        .field("playerHPLine", &P::playerHPLine)
        .field("packButton", &P::packButton)
        .field("redPoint_package", &P::redPoint_package)
        .field("giftButton", &P::giftButton)
        .field("redPoint_skill", &P::redPoint_skill)
        .field("storeButton", &P::storeButton)
        .field("mapObject", &P::mapObject)
        .field("playerTarget", &P::playerTarget)
        .field("missionObject", &P::missionObject)
        .field("redPoint_mission", &P::redPoint_mission)
        .field("exitConfirmObject", &P::exitConfirmObject)
        .field("diamond_text", &P::diamond_text)
        .field("stone_text", &P::stone_text)
        .field("save_notice", &P::save_notice)
        .field("saveButton", &P::saveButton)
        .field("protectSheildNoPower", &P::protectSheildNoPower)
        .field("bloodSwordNoPower", &P::bloodSwordNoPower)
        .field("redPoint_getDiamond", &P::redPoint_getDiamond)
        .field("redPoint_Ad", &P::redPoint_Ad)
        .field("miniMapObject", &P::miniMapObject)
        .field("miniMap", &P::miniMap)
        .field("miniMapTarget", &P::miniMapTarget)
        .field("miniMapBtnText", &P::miniMapBtnText)
        .field("protectSheildCDNum", &P::protectSheildCDNum)
        .field("bloodSwordCDNum", &P::bloodSwordCDNum)
        .field("crushMoveCDNum", &P::crushMoveCDNum)
        .field("recoveryCDNum", &P::recoveryCDNum)
        .field("moreButton", &P::moreButton)
        .field("save_notice_time", &P::save_notice_time)
        .field("wordTimerCD", &P::wordTimerCD)
        .field("animator", &P::animator)
        .field("player", &P::player)
        .field("protectSheild", &P::protectSheild)
        .field("sword", &P::sword)
        .field("preHpValue", &P::preHpValue)
        .field("preMpValue", &P::preMpValue);

    // The text is the handler's identity and the method pointer is what runs. Spellings such as
    // sheildClick are part of that identity and have to stay in step with whatever names the
    // handler.
    Handlers::method("PlayerActionController.attackClick", &P::attackClick);
    Handlers::method("PlayerActionController.sheildClick", &P::sheildClick);
    Handlers::method("PlayerActionController.crushClick", &P::crushClick);
    Handlers::method("PlayerActionController.costClick", &P::costClick);
    Handlers::method("PlayerActionController.recoveryClick", &P::recoveryClick);
    Handlers::method("PlayerActionController.packClick", &P::packClick);
    Handlers::method("PlayerActionController.giftClick", &P::giftClick);
    Handlers::method("PlayerActionController.storeClick", &P::storeClick);
    Handlers::method("PlayerActionController.mapOpenClick", &P::mapOpenClick);
    Handlers::method("PlayerActionController.mapCloseClick", &P::mapCloseClick);
    Handlers::method("PlayerActionController.miniMapClick", &P::miniMapClick);
    Handlers::method("PlayerActionController.missionOpenClick", &P::missionOpenClick);
    Handlers::method("PlayerActionController.missionCloseClick", &P::missionCloseClick);
    Handlers::method("PlayerActionController.exitClick", &P::exitClick);
    Handlers::method("PlayerActionController.exitConfirmClick", &P::exitConfirmClick);
    Handlers::method("PlayerActionController.exitConfirmCancelClick", &P::exitConfirmCancelClick);
    Handlers::method("PlayerActionController.saveClick", &P::saveClick);
}

// Registers the two movement controllers and the drag helper. No handlers are bound here, only
// data fields.
void registerMovement() {
    using M = PlayerMoveController;
    // Much of this list comes again for DragonKnightMoveController below. The two are separate
    // registrations with separate members, so a field added to one must be added to the other by
    // hand if both need it.
    TypeRegistry::add<M>()
        .field("leftController", &M::leftController)
        .field("rightController", &M::rightController)
        .field("speedMovements", &M::speedMovements)
        .field("speedContinuousLook", &M::speedContinuousLook)
        .field("speedProgressiveLook", &M::speedProgressiveLook)
        .field("playerExpLine", &M::playerExpLine)
        .field("levelText", &M::levelText)
        .field("buyBack", &M::buyBack)
        .field("buyBackCountdown", &M::buyBackCountdown)
        .field("swordObject", &M::swordObject)
        .field("sheildObject", &M::sheildObject)
        .field("isFromDragon", &M::isFromDragon)
        .field("_rigidbody", &M::_rigidbody)
        .field("animator", &M::animator)
        .field("buyBackCountdownTime", &M::buyBackCountdownTime)
        .field("continuousRightController", &M::continuousRightController);

    using D = DragonKnightMoveController;
    // Has no swordObject, sheildObject or isFromDragon, unlike PlayerMoveController; the other
    // field names are the same in both.
    TypeRegistry::add<D>()
        .field("leftController", &D::leftController)
        .field("rightController", &D::rightController)
        .field("speedMovements", &D::speedMovements)
        .field("speedContinuousLook", &D::speedContinuousLook)
        .field("speedProgressiveLook", &D::speedProgressiveLook)
        .field("playerExpLine", &D::playerExpLine)
        .field("levelText", &D::levelText)
        .field("buyBack", &D::buyBack)
        .field("buyBackCountdown", &D::buyBackCountdown)
        .field("_rigidbody", &D::_rigidbody)
        .field("animator", &D::animator)
        .field("buyBackCountdownTime", &D::buyBackCountdownTime)
        .field("continuousRightController", &D::continuousRightController);

    TypeRegistry::add<DragActionUil>()
        .field("isMouseDown", &DragActionUil::isMouseDown)
        .field("startPosition", &DragActionUil::startPosition);
}

// Registers the revive panel's fields, three handlers bound to methods and one bound to a
// free-standing call.
void registerRevivePanel() {
    using B = BuyBackAction;
    TypeRegistry::add<B>()
        .field("playerHPLine", &B::playerHPLine)
        .field("diamondText", &B::diamondText)
        .field("adButton", &B::adButton)
        .field("adText", &B::adText);
    Handlers::method("BuyBackAction.buyback", &B::buyback);
    Handlers::method("BuyBackAction.tryAg", &B::tryAg);
    Handlers::method("BuyBackAction.exit", &B::exit);
    // Goes through function and not method like the three above. A pointer to a static member is
    // an ordinary function pointer and carries no component to act on.
    Handlers::function("BuyBackAction.tryStaticAg", &B::tryStaticAg);
}

// Binds the skill tree screen. The console path skillTree reads some of these members too, among
// them skillLearnBtn and skillInfoLv, and it also reads lotImages, which is not listed as a field
// here.
void registerSkillTree() {
    using S = SkillAction;
    TypeRegistry::add<S>()
        .field("skillInfoObject", &S::skillInfoObject)
        .field("sillInfoImage", &S::sillInfoImage)
        .field("skillInfoBasic", &S::skillInfoBasic)
        .field("skillInfoLv", &S::skillInfoLv)
        .field("skillInfoDescribe", &S::skillInfoDescribe)
        .field("skillGiftInfoDescribe", &S::skillGiftInfoDescribe)
        .field("skillLearnBtn", &S::skillLearnBtn)
        .field("diamond_text", &S::diamond_text)
        .field("available_points_text", &S::available_points_text)
        .field("adRestBtn", &S::adRestBtn)
        .field("imagePrefix", &S::imagePrefix);
    // The prefix is the C++ class name, which keeps this backClick apart from
    // PackageAction.backClick.
    Handlers::method("SkillAction.skillInfoClick", &S::skillInfoClick);
    Handlers::method("SkillAction.skillInfoLearn", &S::skillInfoLearn);
    Handlers::method("SkillAction.skillInfoConcel", &S::skillInfoConcel);
    Handlers::method("SkillAction.resetSkillPoints", &S::resetSkillPoints);
    Handlers::method("SkillAction.watchAd", &S::watchAd);
    Handlers::method("SkillAction.backClick", &S::backClick);
}

// What a script sees of the fight: the battle screen's timers and heal amounts, the hero's components
// by type (each with its data fields, in attach order; once named heroBuffs, which still reads it),
// the dragon's hit-stun and the live objects counted by name.
void registerBattlePaths() {
    // Takes a snapshot of the battle screen at each read. It has no writer, so cooldowns cannot be
    // set through this path.
    ConsolePaths::add("battle", "the battle screen: cooldowns, heal amounts, counters, the hero's state", [] {
        // The lookup is by type name and static_cast does no check at run time, so the quoted name
        // and the class in the cast must always name the same type.
        auto* s = static_cast<PlayerActionController*>(
            Engine::current().firstComponentOfType("PlayerActionController"));
        // A default Json is null, which lets a script tell that there is no battle screen from a
        // screen whose values are zero.
        if (!s) return Json();
        // Gives the countdown text only while its object is active along with its parents. A
        // hidden counter may still hold old text, so it reads as null, the same as a missing one.
        auto counter = [](const Ref<Text>& t) {
            return t && t->gameObject().activeInHierarchy() ? Json(t->text) : Json();
        };
        // Stays null when the screen has no animator; otherwise it takes the name of the current
        // state on layer 0.
        Json heroState;
        if (Animator* a = s->animator.get()) heroState = a->getCurrentAnimatorStateInfo(0).name;
        // Numbers are copied straight from the screen, while the counters are texts as displayed,
        // so the two can differ in form for the same cooldown. The sword appears by its object's
        // name, or null when there is none.
        return Json{{"sheildColddown", s->sheildColddown},
                    {"crushColddown", s->crushColddown},
                    {"bloodColddown", s->bloodColddown},
                    {"recoveryColddown", s->recoveryColddown},
                    {"recoveryTime", s->recoveryTime},
                    {"recoveryInBattle", s->recoveryInBattle},
                    {"recoveryOutBattle", s->recoveryOutBattle},
                    {"counters",
                     {{"sheild", counter(s->protectSheildCDNum)},
                      {"crush", counter(s->crushMoveCDNum)},
                      {"blood", counter(s->bloodSwordCDNum)},
                      {"recovery", counter(s->recoveryCDNum)}}},
                    {"state", heroState},
                    {"sword", s->sword ? Json(s->sword->name()) : Json()}};
    });
    // Groups the hero's components under their type names. The same reader also answers under the
    // alias heroBuffs, so a change in its shape is seen through both names.
    ConsolePaths::add("heroComponents", "the hero's components by type, each with its data fields", [] {
        Json out = Json::object();
        Transform* hero = PlayerSelectController::player.get();
        // Without a hero the result is an empty object, not null as in battle and skillTree.
        if (!hero) return out;
        for (const auto& c : hero->gameObject().components()) {
            Json fields = Json::object();
            // A component whose type is not registered has no field list to write out. It is still
            // reported, with an empty object, so a script can see that it is attached.
            if (TypeRegistry::of(*c)) {
                try {
                    // Dumping to text and parsing it back makes a field that cannot be written
                    // fail here, inside the try, where it costs one component its fields. Left for
                    // later, the failure would hit the output as a whole. As fields is assigned
                    // only after both steps succeed, it is still an empty object when the
                    // exception is caught.
                    fields = Json::parse(TypeRegistry::writeFields(*c).dump());
                } catch (const std::exception&) {
                    // A field that cannot be written out leaves the entry empty.
                }
            }
            // The first use of a type name creates a null entry, which push_back turns into an
            // array. So a type always maps to an array, even for one component: two of the same
            // type give [{...}, {...}] in the order they were met.
            out[c->typeName()].push_back(std::move(fields));
        }
        return out;
    });
    // The skill tree screen: its level line, the learn button (its name, none when hidden), the
    // points text and the greyed gift images.
    ConsolePaths::addAlias("heroBuffs", "heroComponents");
    // A read-only snapshot of the open skill tree, taken from the component and its widgets and
    // not from the saved skill table. It can therefore be used to compare what the screen shows
    // with what skillLv holds.
    ConsolePaths::add(
        "skillTree", "the skill tree screen: level line, learn button, points, greyed gifts", [] {
            // As with the battle screen, the cast is unchecked and depends on the quoted type name
            // matching the class.
            auto* s = static_cast<SkillAction*>(Engine::current().firstComponentOfType("SkillAction"));
            if (!s) return Json();
            Json greyed = Json::array();
            // The images are stored in two levels of dictionaries, and both keys are ignored. What
            // identifies a greyed gift in the output is the name of its image object, so the list
            // follows the dictionaries' order.
            s->lotImages.forEach([&](int32_t, Dictionary<int32_t, Ref<Image>>& gifts) {
                gifts.forEach([&](int32_t, Ref<Image>& image) {
                    // An empty image reference is passed over before its colour is read.
                    if (image && image->color == Color::grey()) greyed.push_back(image->gameObject().name());
                });
            });
            // The pointer may be null, so it is tested before each use below. The button's own
            // active flag is what counts there, not that of its parents, so whether the panel is
            // open has to be read from the panel value.
            Button* learn = s->skillLearnBtn.get();
            // Unlike counter in the battle path, this does not look at whether the text is
            // visible, so a hidden line still shows its last content. Only a missing widget gives
            // null.
            auto text = [](const Ref<Text>& t) { return t ? Json(t->text) : Json(); };
            // The panel value is false both when the panel object is missing and when it is
            // switched off.
            return Json{{"panel", s->skillInfoObject && s->skillInfoObject->activeSelf()},
                        {"lv", text(s->skillInfoLv)},
                        {"basic", text(s->skillInfoBasic)},
                        {"learn", learn && learn->gameObject().activeSelf() ? Json(learn->gameObject().name())
                                                                            : Json()},
                        {"points", text(s->available_points_text)},
                        {"diamond", text(s->diamond_text)},
                        {"greyed", greyed}};
        });
    // The value is a static member, so it can be read with no dragon in the scene; no component is
    // looked up.
    ConsolePaths::add("dragonStun", "seconds of hit-stun left to the dragon, -1 for none",
                      [] { return Json(DragonKnightMoveController::hitedStunnedTime); });
    // Active live objects by name: `named.NAME` is how many there are, 0 for none. A dot in a name is
    // written "\." in a path.
    ConsolePaths::addLookup("named", "named.NAME: how many active objects have that name",
                            [](const std::vector<std::string>& rest) {
                                // The list rest holds the parts of the path after named, so
                                // named.Wolf arrives as one part. Two or more parts are refused,
                                // which is why a dot inside an object name has to be escaped.
                                if (rest.size() > 1) throw ConsolePathError("named takes one object name");
                                std::map<std::string, int> counts;
                                // With no name given, every active object is counted; with one,
                                // only exact matches are. For two active objects called Wolf and
                                // one called Chest, plain named gives {"Chest": 1, "Wolf": 2} and
                                // named.Wolf gives 2.
                                for (GameObject* go : Engine::current().liveObjects())
                                    if (go->activeInHierarchy() && (rest.empty() || go->name() == rest[0]))
                                        ++counts[go->name()];
                                if (rest.empty()) return Json(counts);
                                // Indexing a std::map with a missing key inserts a zero, so a name
                                // that matched nothing comes out as 0 with no separate test. The
                                // map is local, so the added entry goes no further.
                                return Json(counts[rest[0]]);
                            });
}

} // namespace

// The battle paths only store callbacks here and look up components when read, so they do not need
// the registrations above them to have run first. By the time a path such as heroComponents is
// read, though, the types must be registered or their fields come out empty.
void registerPlayerTypes() {
    registerBattleScreen();
    registerMovement();
    registerRevivePanel();
    registerSkillTree();
    registerBattlePaths();
}

} // namespace vh
