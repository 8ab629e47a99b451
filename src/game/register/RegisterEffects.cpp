#include "game/register/Registration.h"

#include "effects/DragonKnight.h"
#include "effects/FireShootChanneling.h"
#include "effects/MagicSheildBall.h"
#include "effects/StalkerSwordDance.h"
#include "effects/StepBack.h"
#include "platform/TypeRegistry.h"

namespace vh {

void registerEffectsTypes() {
    TypeRegistry::add<MagicSheildBall>()
        .field("fromTr", &MagicSheildBall::fromTr)
        .field("clockwise", &MagicSheildBall::clockwise)
        .field("totalDamageCount", &MagicSheildBall::totalDamageCount)
        .field("currentDamageCount", &MagicSheildBall::currentDamageCount)
        .field("distance", &MagicSheildBall::distance)
        .field("dir", &MagicSheildBall::dir);
    TypeRegistry::add<FireShootChanneling>()
        .field("channeling_time", &FireShootChanneling::channeling_time)
        .field("canvasTr", &FireShootChanneling::canvasTr)
        .field("max_time", &FireShootChanneling::max_time)
        .field("textureHP", &FireShootChanneling::textureHP)
        .field("textureHPFrame", &FireShootChanneling::textureHPFrame);
    TypeRegistry::add<StalkerSwordDance>().field("active_time", &StalkerSwordDance::active_time);
    TypeRegistry::add<DragonKnight>().field("transform_time", &DragonKnight::transform_time);
    TypeRegistry::add<StepBack>()
        .field("active_time", &StepBack::active_time)
        .field("fromTr", &StepBack::fromTr)
        .field("active_rate", &StepBack::active_rate)
        .field("stepBack_cd", &StepBack::stepBack_cd)
        .field("enemyId", &StepBack::enemyId)
        .field("isIllusion", &StepBack::isIllusion);
}

} // namespace vh
