/*
 * Registers the drop, package and store components with the type registry, and the click handlers
 * of the package and store screens under text names. It also adds a console path that lists the
 * drops lying in the scene. That list is built anew from the engine's live objects at each read,
 * so nothing here has to be kept up to date as drops come and go.
 */
#include "game/register/Registration.h"

#include "items/ExhibitionPlayerScript.h"
#include "items/ItemTouchAI.h"
#include "items/PackageAction.h"
#include "items/StoreAction.h"
#include "platform/ConsolePaths.h"
#include "platform/Engine.h"
#include "platform/Handlers.h"
#include "platform/TypeRegistry.h"

namespace vh {

namespace {

// Registers the drop component and the console view of it. The path is given only a reader, so a
// script can look at drops but not change them through it.
void registerDrops() {
    TypeRegistry::add<ItemTouchAI>()
        .field("dropItemId", &ItemTouchAI::dropItemId)
        .field("dropItemName", &ItemTouchAI::dropItemName)
        .field("dropItemLevel", &ItemTouchAI::dropItemLevel)
        .field("dropItemPosition", &ItemTouchAI::dropItemPosition);
    // Drops lying in the scene, in creation order: `drops.0.itemId`, `drops.0.position`, ...
    ConsolePaths::add("drops", "the drops lying in the scene: name, item, position", [] {
        // Made an array from the start, so a scene without drops reads as [] and not as null.
        Json out = Json::array();
        for (GameObject* go : Engine::current().liveObjects()) {
            // Inactive objects and objects without the component both give a null pointer and are
            // skipped by one test. The activity test comes first, so components are looked up on
            // active objects only.
            const ItemTouchAI* drop = go->activeInHierarchy() ? go->getComponent<ItemTouchAI>() : nullptr;
            if (!drop) continue;
            // The position comes from the object's transform at the time of the read, not from the
            // registered dropItemPosition field.
            Vector3 p = go->transform().position();
            // The list of name and value pairs becomes one JSON object, and the inner braces
            // become an array of three numbers. Skipped objects take no index: if the first live
            // object is inactive and the second is a drop, that drop is drops.0.
            out.push_back({{"name", go->name()},
                           {"itemId", drop->dropItemId},
                           {"dropItemName", drop->dropItemName},
                           {"position", {p.x, p.y, p.z}}});
        }
        return out;
    });
}

// Binds the package screen's widgets and its page and selection state, then its handlers. The
// alias P shortens the member pointers only; the registered names are spelled out in full.
void registerPackage() {
    using P = PackageAction;
    TypeRegistry::add<P>()
        .field("itemInfoObject", &P::itemInfoObject)
        .field("itemInfoImage", &P::itemInfoImage)
        .field("itemInfoBasic", &P::itemInfoBasic)
        .field("itemInfoDescribe", &P::itemInfoDescribe)
        .field("itemInfoSeries", &P::itemInfoSeries)
        .field("itemInfoStoneBtn", &P::itemInfoStoneBtn)
        .field("itemInfoDiamondBtn", &P::itemInfoDiamondBtn)
        .field("itemInfoAdBtn", &P::itemInfoAdBtn)
        .field("itemDeleteObject", &P::itemDeleteObject)
        .field("itemDeleteText", &P::itemDeleteText)
        .field("itemUpdateNoticeObject", &P::itemUpdateNoticeObject)
        .field("itemUpdateNoticeText", &P::itemUpdateNoticeText)
        .field("pickUpFilterObject", &P::pickUpFilterObject)
        .field("playerDescribe", &P::playerDescribe)
        .field("diamond_text", &P::diamond_text)
        .field("stone_text", &P::stone_text)
        .field("font", &P::font)
        .field("selectedItemIndex", &P::selectedItemIndex)
        .field("currentPage", &P::currentPage);

    // Handlers are found by text, so these strings must match what refers to them letter by
    // letter. A renamed C++ method needs no change to its string, but a changed string breaks
    // whatever still uses the old one.
    Handlers::method("PackageAction.itemPageChoice", &P::itemPageChoice);
    Handlers::method("PackageAction.itemPackInfoClick", &P::itemPackInfoClick);
    Handlers::method("PackageAction.itemPackInfoEquip", &P::itemPackInfoEquip);
    Handlers::method("PackageAction.itemPackRemoveItem", &P::itemPackRemoveItem);
    Handlers::method("PackageAction.itemPackInfoDiamondActive", &P::itemPackInfoDiamondActive);
    Handlers::method("PackageAction.itemPackInfoAdActive", &P::itemPackInfoAdActive);
    Handlers::method("PackageAction.itemPackInfoDiamondActiveConfirmCancel",
                     &P::itemPackInfoDiamondActiveConfirmCancel);
    // The spelling Concel belongs to the handler's name, here and in itemDeleteConfirmConcel,
    // whereas pickUpFilterCancel is spelled the usual way. Evening them out would change the names
    // under which they are looked up.
    Handlers::method("PackageAction.itemPackInfoConcel", &P::itemPackInfoConcel);
    Handlers::method("PackageAction.itemDeleteConfirm", &P::itemDeleteConfirm);
    Handlers::method("PackageAction.itemDeleteConfirmConcel", &P::itemDeleteConfirmConcel);
    Handlers::method("PackageAction.itemDeleteConfirmSure", &P::itemDeleteConfirmSure);
    Handlers::method("PackageAction.sortItemsClick", &P::sortItemsClick);
    Handlers::method("PackageAction.pickUpFilterClick", &P::pickUpFilterClick);
    Handlers::method("PackageAction.pickUpFilterConfirmChoice", &P::pickUpFilterConfirmChoice);
    Handlers::method("PackageAction.pickUpFilterCancel", &P::pickUpFilterCancel);
    Handlers::method("PackageAction.backClick", &P::backClick);
}

// Several field names here also occur in PackageAction, such as itemInfoObject and font. They are
// bound to StoreAction's own members, so the two screens stay independent.
void registerStore() {
    using S = StoreAction;
    TypeRegistry::add<S>()
        .field("itemInfoObject", &S::itemInfoObject)
        .field("itemInfoImage", &S::itemInfoImage)
        .field("itemInfoBasic", &S::itemInfoBasic)
        .field("itemInfoDescribe", &S::itemInfoDescribe)
        .field("diamond_text", &S::diamond_text)
        .field("stone_text", &S::stone_text)
        .field("font", &S::font)
        .field("itemInfoBuyStone", &S::itemInfoBuyStone)
        .field("itemInfoBuyDiamondBtnText", &S::itemInfoBuyDiamondBtnText);

    // The class name in front keeps handlers apart where methods share a name: StoreAction has an
    // exit, and so does BuyBackAction.
    Handlers::method("StoreAction.buyItemClick", &S::buyItemClick);
    Handlers::method("StoreAction.buyItemConfirm", &S::buyItemConfirm);
    Handlers::method("StoreAction.buyItemCancel", &S::buyItemCancel);
    Handlers::method("StoreAction.exhibition", &S::exhibition);
    Handlers::method("StoreAction.exit", &S::exit);

    // Registered along with the store but with data fields only; no handler is bound for it here.
    TypeRegistry::add<ExhibitionPlayerScript>()
        .field("swordObject", &ExhibitionPlayerScript::swordObject)
        .field("sheildObject", &ExhibitionPlayerScript::sheildObject);
}

} // namespace

// The three groups register different types and names and do not depend on each other, so their
// order is free. A new group must be called from here to take effect, as the helpers are local to
// this source.
void registerItemsTypes() {
    registerDrops();
    registerPackage();
    registerStore();
}

} // namespace vh
