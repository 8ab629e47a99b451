/*
 * Makes four activity components known to the engine by name: their data fields go to
 * TypeRegistry, and the calls that may be reached by name go to Handlers. Each helper covers one
 * component, and registerActivitiesTypes runs them and adds two handlers of BuyBackAction. Both
 * tables are keyed by plain strings, which the compiler does not compare with the members beside
 * them, so a key and the data that uses it must be changed together.
 */
#include "game/register/Registration.h"

#include "activities/BuyBackAction.h"
#include "activities/ExtraBossRewardAction.h"
#include "activities/FightClubTrigger.h"
#include "activities/MissionQuestTrigger.h"
#include "activities/VictoryAction.h"
#include "platform/Handlers.h"
#include "platform/TypeRegistry.h"

namespace vh {

namespace {

void registerContest() {
    using Q = MissionQuestTrigger;
    TypeRegistry::add<Q>()
        .field("missionBoard", &Q::missionBoard)
        .field("missionDescribe", &Q::missionDescribe)
        .field("questCd", &Q::questCd)
        .field("questConfirm", &Q::questConfirm)
        .field("questCdTime", &Q::questCdTime)
        .field("noticeTime", &Q::noticeTime)
        .field("noticeType", &Q::noticeType)
        .field("selectBtnPrefix", &Q::selectBtnPrefix);
    // The key joins the class name and the method name with a dot. FightClubTrigger has confirm
    // and cancel too, so the bare names would not tell the two apart.
    Handlers::method("MissionQuestTrigger.confirm", &Q::confirm);
    Handlers::method("MissionQuestTrigger.cancel", &Q::cancel);
    Handlers::method("MissionQuestTrigger.questSelectBtn", &Q::questSelectBtn);
}

void registerFightClub() {
    using F = FightClubTrigger;
    // Keys follow the members letter for letter: fightClubBoard, but figthClubConfirm. Data that
    // names these fields must use the same spelling.
    TypeRegistry::add<F>()
        .field("fightClubBoard", &F::fightClubBoard)
        .field("fightClubDescribe", &F::fightClubDescribe)
        .field("figthClubConfirm", &F::figthClubConfirm)
        .field("figthClubConfirmDiamond", &F::figthClubConfirmDiamond)
        .field("heroId", &F::heroId)
        .field("fightClubCD", &F::fightClubCD)
        .field("fightCircle", &F::fightCircle)
        .field("noticeTime", &F::noticeTime)
        .field("noticeType", &F::noticeType)
        .field("produceList", &F::produceList);
    Handlers::method("FightClubTrigger.confirm", &F::confirm);
    Handlers::method("FightClubTrigger.cancel", &F::cancel);
    Handlers::method("FightClubTrigger.init", &F::init);
    Handlers::method("FightClubTrigger.reset", &F::reset);
}

void registerBook() {
    using B = ExtraBossRewardAction;
    TypeRegistry::add<B>()
        .field("itemImage", &B::itemImage)
        .field("itemNotice", &B::itemNotice)
        .field("boardTr", &B::boardTr)
        .field("redPoint_more", &B::redPoint_more)
        .field("moreBoard", &B::moreBoard)
        .field("bookDetailImage", &B::bookDetailImage)
        .field("bookDetailNotice", &B::bookDetailNotice)
        .field("bookDetailBoardTr", &B::bookDetailBoardTr)
        .field("picIdArrayIndex", &B::picIdArrayIndex);
    Handlers::method("ExtraBossRewardAction.bookClick", &B::bookClick);
    Handlers::method("ExtraBossRewardAction.bookCancel", &B::bookCancel);
    Handlers::method("ExtraBossRewardAction.bookDetailClick", &B::bookDetailClick);
    Handlers::method("ExtraBossRewardAction.bookDetailCancel", &B::bookDetailCancel);
    Handlers::method("ExtraBossRewardAction.close", &B::close);
    // The five calls above are bound as methods of the component, this one as a function. If open
    // changes between the two forms, the binding call has to change with it.
    Handlers::function("ExtraBossRewardAction.open", &B::open);
}

void registerVictory() {
    using V = VictoryAction;
    TypeRegistry::add<V>()
        .field("finalWords", &V::finalWords)
        .field("image", &V::image)
        .field("colddown", &V::colddown)
        .field("count", &V::count)
        .field("bookList", &V::bookList);
    Handlers::method("VictoryAction.exit", &V::exit);
}

} // namespace

// Called from registerGame, whose flag keeps it from running twice; there is no such guard here.
void registerActivitiesTypes() {
    registerContest();
    registerFightClub();
    registerBook();
    registerVictory();
    // The rest of the revive panel registers with the battle screen.
    Handlers::method("BuyBackAction.adBack", &BuyBackAction::adBack);
    Handlers::function("BuyBackAction.adBackCom", &BuyBackAction::adBackCom);
}

} // namespace vh
