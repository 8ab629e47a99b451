#pragma once
// JSON views of the live scene for the console and the client: a flat list of objects, and the scene
// as a tree in the form scene files take (components with their registered fields).
#include "platform/JsonUtility.h"

namespace vh {

class Engine;

class SceneDump {
public:
    // Every live object in hierarchy order: [{"path", "name", "active" (own flag), "activeInHierarchy",
    // "position" (world), "components" (type names, the transform left out)}].
    static Json objectsJson(Engine& engine);
    static Json objectsJson();
    // Every live object with a widget, in hierarchy order, as a player reads it: [{"path", "shown"
    // (active in the hierarchy), "text" and "textShown" (Text), "sprite" (resource path, "" for none)
    // and "imageShown" (Image), "pressable" (Button, Toggle), "isOn" (Toggle)}].
    static Json uiJson(Engine& engine);
    // {"name": the loaded scene, "objects": [nodes]} where a node is {"name", "active", "position",
    // "rotation", "scale" (local), "components": [{"type", "enabled"?, fields...}], "children"}.
    static Json sceneJson(Engine& engine);
    static Json sceneJson();
};

} // namespace vh
