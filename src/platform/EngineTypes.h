#pragma once
// Registers the engine's own component types (colliders, rigid bodies, animators, UI, renderers,
// cameras, audio) with their data fields, so scenes and templates can carry them.
namespace vh {
void registerEngineTypes();
// Per module, called by registerEngineTypes.
void registerCoreTypes();
void registerPhysicsTypes();
void registerAnimationTypes();
void registerUiTypes();
} // namespace vh
