/*
 * Turns changes in the world between two calls into sound cues. scan compares each live object
 * with the Watch kept from the scan before, keyed by creation index, then goes through the watches
 * whose object has gone, and last looks at the selected button. It has to run on the same
 * SoundCues frame after frame, since a change shows only against the last scan.
 */
#include "SoundCues.h"

#include "FigureMesh.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"

#include <array>
#include <cstring>
#include <string_view>

namespace vh::client {

namespace {

size_t hitMarkers(const GameObject& go) {
    size_t n = 0;
    for (auto& c : go.components())
        if (std::strcmp(c->typeName(), "AddPhysicalDamage") == 0 || std::strcmp(c->typeName(), "AddMagicalDamage") == 0)
            ++n;
    return n;
}

} // namespace

std::vector<Cue> SoundCues::scan(Engine& engine, const Transform* hero) {
    // One cue a sound a frame, at the loudest asked for.
    std::array<float, kSoundCount> loudest{};
    auto cue = [&](Sound s, float volume) {
        float& v = loudest[static_cast<size_t>(s)];
        v = std::max(v, volume);
    };
    const GameObject* heroObject = hero ? &hero->gameObject() : nullptr;
    Vector3 heroAt = hero ? hero->position() : Vector3{0, 0, 0};

    for (GameObject* go : engine.liveObjects()) {
        const std::string& name = go->name();
        auto [it, fresh] = watched_.try_emplace(go->creationIndex());
        Watch& w = it->second;
        w.seen = true;
        bool isHero = go == heroObject;
        if (const Animator* animator = go->getComponent<Animator>();
            animator && animator->controller() && go->activeInHierarchy()) {
            Act act = actOf(animator->getCurrentAnimatorStateInfo().name);
            // act is -1 until the object is first seen animated, so a fighter that appears in
            // mid-swing is only noted. Attack to Claw is a change and cues again; a held state
            // does not.
            if (w.act >= 0 && static_cast<int>(act) != w.act) {
                if (act == Act::Attack || act == Act::Claw || act == Act::Cast) cue(Sound::Swing, isHero ? 0.9f : 0.3f);
                if (act == Act::Die) cue(Sound::Death, isHero ? 1.0f : 0.45f);
            }
            w.act = static_cast<int>(act);
            size_t markers = hitMarkers(*go);
            // Only a rise in the count is a blow; a marker that goes away is silent.
            if (markers > w.markers && !fresh) cue(isHero ? Sound::Hurt : Sound::Hit, isHero ? 0.9f : 0.6f);
            w.markers = markers;
        }
        if (name == "ProtectSheild") {
            bool active = go->activeInHierarchy();
            if (active && !w.active && !fresh && go->transform().parent() == hero) cue(Sound::Shield, 0.8f);
            w.active = active;
        }
        if (fresh && primed_ && (name.starts_with("Revcovery_") || name == "Health_Sphere"))
            cue(Sound::Heal, name == "Health_Sphere" ? 0.4f : 0.9f);
        if (name.starts_with("Drop_Item_")) {
            Vector3 p = go->transform().position();
            // The position is kept here because the object can no longer be asked once it is gone.
            w.x = p.x, w.z = p.z, w.drop = true;
        }
    }
    // A drop that went away beside the hero was picked up.
    for (auto it = watched_.begin(); it != watched_.end();) {
        Watch& w = it->second;
        if (!w.seen) {
            float dx = w.x - heroAt.x, dz = w.z - heroAt.z;
            // Within 3 units on the ground, height left out: 2 and 2 away gives 8 and is heard, 3
            // and 0 gives 9 and is not.
            if (w.drop && hero && dx * dx + dz * dz < 9) cue(Sound::PickUp, 0.8f);
            it = watched_.erase(it);
            continue;
        }
        // Cleared for the next scan, where a watch still unmarked after the object loop means its
        // object has gone.
        w.seen = false;
        ++it;
    }
    // A button taken.
    GameObject* selected = engine.input().currentSelectedGameObject();
    if (selected != selected_ && selected && selected->getComponent<Button>()) cue(Sound::Button, 0.6f);
    selected_ = selected;

    std::vector<Cue> out;
    // The first scan fills the watches but its cues are dropped; nothing here clears primed_
    // again.
    if (primed_)
        for (size_t i = 0; i < kSoundCount; ++i)
            if (loudest[i] > 0) out.push_back({static_cast<Sound>(i), loudest[i]});
    primed_ = true;
    return out;
}

} // namespace vh::client
