/*
 * Checks that renderers hold their own materials and that the built-in components are described
 * correctly in the type registry. The material test changes a clone and then looks at the source,
 * the shared material and a later clone for side effects. The registry test runs a table of type,
 * field and kind, then resolves enum names to values and a field to its address.
 */
#include "platform/Engine.h"
#include "platform/EngineTypes.h"
#include "platform/Gui.h"
#include "platform/Look.h"
#include "platform/MeshRenderer.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/TypeRegistry.h"

#include <gtest/gtest.h>

using namespace vh;

TEST(UiRenderers, MaterialCopiesAreIndependent) {
    Engine engine;
    // Materials refer to this texture by pointer, so the checks below compare addresses, not
    // contents.
    Texture2D skin{"Prefabs/PrefabPlayer/Textures/arthur", 64, 64, Color::white()};
    Material shared;
    shared.path = "Prefabs/PrefabPlayer/Materials/arthur";
    shared.setTexture("_MainTex", &skin);

    GameObject* model = GameObject::create("arthur_01");
    GameObject* body = GameObject::create("body");
    // The skinned renderer sits on a child, so cloning the model has to copy the hierarchy as
    // well, and the copy is looked up with getComponentInChildren.
    body->transform().setParent(&model->transform(), false);
    auto* skinned = body->addComponent<SkinnedMeshRenderer>();
    skinned->setMaterial(&shared);
    auto* plain = model->addComponent<MeshRenderer>();
    // Setting no material is allowed and leaves the renderer without a main texture.
    plain->setMaterial(nullptr);
    EXPECT_EQ(plain->material.mainTexture(), nullptr);

    GameObject* illusion = Object::instantiate(*model);
    auto* copy = illusion->getComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(copy, nullptr);
    // If the clone still pointed at the source's component, the independence checks below would
    // mean nothing.
    ASSERT_NE(copy, skinned);
    // Clearing the clone's texture must touch neither the source renderer nor the shared material
    // that was assigned to it.
    copy->material.setTexture("_MainTex", nullptr);
    EXPECT_EQ(copy->material.mainTexture(), nullptr);
    EXPECT_EQ(skinned->material.mainTexture(), &skin);
    EXPECT_EQ(shared.mainTexture(), &skin);
    // A second clone, made after the first was changed, still gets the texture from the model.
    EXPECT_EQ(
        Object::instantiate(*model)->getComponentInChildren<SkinnedMeshRenderer>()->material.mainTexture(),
        &skin);
}

TEST(UiRenderers, EngineTypesAreRegisteredWithTheirFields) {
    // Registration runs before any Engine exists in this test; one is made only for the address
    // check at the end.
    registerEngineTypes();
    struct Case {
        const char* type;
        const char* field;
        FieldKind kind;
    };
    const Case cases[] = {
        {"Animator", "controller", FieldKind::String},
        {"RectTransform", "sizeDelta", FieldKind::Vector2},
        {"RectTransform", "anchoredPosition", FieldKind::Vector2},
        {"RectTransform", "pivot", FieldKind::Vector2},
        {"Text", "text", FieldKind::String},
        {"Text", "fontSize", FieldKind::Int},
        {"Text", "color", FieldKind::Color},
        {"Text", "fontStyle", FieldKind::Enum},
        {"Text", "alignment", FieldKind::Enum},
        {"Text", "font", FieldKind::Font},
        {"Image", "sprite", FieldKind::Sprite},
        {"Image", "color", FieldKind::Color},
        {"Button", "onClick", FieldKind::Handler},
        {"Button", "interactable", FieldKind::Bool},
        {"Toggle", "isOn", FieldKind::Bool},
        {"Toggle", "onValueChanged", FieldKind::Handler},
        {"Joystick", "slot", FieldKind::Int},
        {"MeshRenderer", "material", FieldKind::MaterialCopy},
        {"SkinnedMeshRenderer", "material", FieldKind::MaterialCopy},
        {"Light", "intensity", FieldKind::Float},
        {"Light", "color", FieldKind::Color},
        {"Halo", "color", FieldKind::Color},
        {"WeaponTrail", "emit", FieldKind::Bool},
        {"AudioSource", "clip", FieldKind::AudioClip},
        {"AudioSource", "playOnAwake", FieldKind::Bool},
        {"Look", "shape", FieldKind::Enum},
        {"Look", "size", FieldKind::Vector3},
    };
    // ASSERT stops at the first missing type, creator or field, since the following lines would
    // dereference it. A wrong kind is only recorded, so the other rows still run.
    for (const Case& c : cases) {
        const TypeInfo* info = TypeRegistry::find(c.type);
        ASSERT_NE(info, nullptr) << c.type;
        ASSERT_TRUE(info->create) << c.type;
        // The created object must report the same name it is registered under.
        EXPECT_STREQ(info->create()->typeName(), c.type);
        const FieldInfo* f = info->field(c.field);
        ASSERT_NE(f, nullptr) << c.type << "." << c.field;
        EXPECT_EQ(f->kind, c.kind) << c.type << "." << c.field;
    }

    // Looks up a name's number, with -1 for an unknown name. It does not check type or field for
    // null; the ones used below were already asserted in the table loop. Both returns must have
    // the same type, so v has to be an int.
    auto enumValue = [](const char* type, const char* field, const std::string& name) {
        for (auto& [n, v] : TypeRegistry::find(type)->field(field)->enumNames)
            if (n == name) return v;
        return -1;
    };
    EXPECT_EQ(enumValue("Look", "shape", "capsule"), static_cast<int>(Look::Shape::Capsule));
    EXPECT_EQ(enumValue("Look", "shape", "none"), static_cast<int>(Look::Shape::None));
    EXPECT_EQ(enumValue("Text", "alignment", "MiddleCenter"), static_cast<int>(TextAnchor::MiddleCenter));
    EXPECT_EQ(enumValue("Text", "fontStyle", "BoldAndItalic"), static_cast<int>(FontStyle::BoldAndItalic));

    // The material field reaches the base part of a concrete renderer.
    Engine engine;
    auto* r = GameObject::create("r")->addComponent<MeshRenderer>();
    // The address arrives untyped and the cast adjusts nothing, so it must already point exactly
    // at the Material.
    auto* m = static_cast<Material*>(TypeRegistry::find("MeshRenderer")->field("material")->address(*r));
    EXPECT_EQ(m, &r->material);
}
