#include "activities/SaveNotice.h"

#include "activities/NoticeUtil.h"
#include "activities/VictoryAction.h"
#include "items/PackageAction.h"
#include "items/StoreAction.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/RectTransform.h"
#include "platform/StaticReset.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "player/PlayerActionController.h"
#include "player/SkillAction.h"

namespace vh {

const std::string SaveNotice::kFailedText = "Could not save: ";
const std::string SaveNotice::kFolderInUseText =
    "Another Vardenhall is using this data folder: your progress will not be saved";

namespace {
// The notice of the last failure, while it is due.
struct Due {
    uint64_t engine = 0; // the engine it belongs to
    std::string text;
    double until = 0;    // engine time
    Ref<Text> shownIn;   // the text widget that shows it now
};
Due due;
VH_RESET_STATICS(due);

// A notice line's height as NoticeUtil makes it: 60 units, scaled by 0.03.
constexpr float kNoticeLine = 60 * 0.03f;

template <class T> T* onScreen(Engine& engine) {
    return dynamic_cast<T*>(engine.firstComponentOfType(T::staticTypeName()));
}

Transform* parentOf(const Ref<GameObject>& panel, Component& screen) {
    GameObject* go = panel.get();
    Transform* parent = go ? go->transform().parent() : nullptr;
    return parent ? parent : &screen.gameObject().transform();
}

// The first root object that is a widget: the screen's canvas.
Transform* canvasOf(Engine& engine) {
    for (Transform* root : engine.sceneRoots())
        if (root->gameObject().activeSelf() && root->gameObject().getComponent<RectTransform>()) return root;
    return nullptr;
}

bool showing(const Due& d) {
    Text* text = d.shownIn.get();
    return text && text->gameObject().activeInHierarchy() && text->text == d.text;
}

// Puts the due notice on the screen on show for what is left of its time.
void show(Engine& engine, float seconds) {
    // A notice of an earlier cause still on show gives way to this one.
    if (Text* earlier = due.shownIn.get(); earlier && earlier->gameObject().name() == SaveNotice::kObjectName)
        Object::destroyImmediate(&earlier->gameObject());
    due.shownIn = {};
    // No scene, or one being torn down at the end of the program: nobody to tell.
    if (engine.sceneRoots().empty()) return;
    if (auto* battle = onScreen<PlayerActionController>(engine); battle && battle->saveNotice()) {
        battle->showSaveFailure(due.text, seconds);
        due.shownIn = battle->saveNotice();
        return;
    }
    Transform* parent = nullptr;
    const Font* font = nullptr;
    if (auto* store = onScreen<StoreAction>(engine)) {
        parent = parentOf(store->itemInfoObject, *store);
        font = store->font;
    } else if (auto* package = onScreen<PackageAction>(engine)) {
        parent = parentOf(package->itemInfoObject, *package);
        font = package->font;
    } else if (auto* skills = onScreen<SkillAction>(engine)) {
        parent = parentOf(skills->skillInfoObject, *skills);
    } else if (auto* ending = onScreen<VictoryAction>(engine)) {
        parent = &ending->gameObject().transform();
    } else {
        parent = canvasOf(engine);
    }
    GameObject* go = NoticeUtil::notice(SaveNotice::kObjectName, due.text, font, parent, seconds);
    if (!go) return;
    // One line below where the screen's own notices go, so that a purchase's notice and this one
    // shown together do not lie on each other.
    go->transform().setLocalPosition(go->transform().localPosition() + Vector3{0, -kNoticeLine, 0});
    due.shownIn = go->getComponent<Text>();
}
} // namespace

std::string SaveNotice::text(const std::string& reason) {
    const size_t cause = reason.rfind(": ");
    return kFailedText + (cause == std::string::npos ? reason : reason.substr(cause + 2));
}

void SaveNotice::failed(const std::string& reason) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    const std::string shown = text(reason);
    const double now = Time::time();
    const bool sameEngine = due.engine == engine->serial();
    // Saves failing together: the notice on show says it already.
    if (sameEngine && now < due.until && due.text == shown && showing(due)) return;
    due.engine = engine->serial();
    due.text = shown;
    due.until = now + kSeconds;
    show(*engine, kSeconds);
}

void SaveNotice::sceneLoaded() {
    Engine* engine = Engine::currentOrNull();
    if (!engine || due.engine != engine->serial()) return;
    const double left = due.until - Time::time();
    if (left <= 0 || showing(due)) return;
    show(*engine, static_cast<float>(left));
}

bool SaveNotice::showFolderInUse() {
    Engine* engine = Engine::currentOrNull();
    if (!engine || !engine->files().dataDirInUse()) return false;
    Transform* canvas = canvasOf(*engine);
    if (!canvas) return false;
    GameObject* go = GameObject::create(kFolderObjectName);
    auto* rect = go->addComponent<RectTransform>();
    // Along the foot of the screen, clear of the buttons, panels and loading texts of all three.
    rect->sizeDelta = {1200, 24};
    rect->anchoredPosition = {0, -345};
    auto* line = go->addComponent<Text>();
    line->text = kFolderInUseText;
    line->fontSize = 20;
    line->fontStyle = FontStyle::Bold;
    line->color = Color{1, 0.75f, 0.2f, 1};
    line->alignment = TextAnchor::MiddleCenter;
    go->transform().setParent(canvas, false);
    return true;
}

} // namespace vh
