#pragma once
// One registration function per subsystem folder; each registers that folder's component types with
// their data fields (TypeRegistry) and its handlers (Handlers).
namespace vh {
void registerStateTypes();
void registerContentTypes();
void registerPlayerTypes();
void registerEffectsTypes();
void registerHazardsTypes();
void registerEnemiesTypes();
void registerBossesTypes();
void registerWorldTypes();
void registerItemsTypes();
void registerActivitiesTypes();
void registerAdsTypes();
} // namespace vh
