/*
 * Registers a component's members by name, then uses the resulting descriptions to inspect, link,
 * write and create instances. The field kinds are derived from the member pointers, so the test
 * checks what was deduced as well as what was stored.
 */
#include "platform/Engine.h"
#include "platform/TypeRegistry.h"

#include <gtest/gtest.h>

using namespace vh;

namespace {
// Mixes plain values, object and component references, a list, an asset pointer, an enum and a
// handler, so that registration meets each of these member types.
class Widget : public Behaviour {
    VH_COMPONENT(Widget)
public:
    enum class Mode { A, B };
    int32_t count = 0;
    float speed = 0;
    std::string label;
    Vector3 offset{};
    Ref<GameObject> target;
    Ref<Transform> anchor;
    Ref<Widget> peer;
    std::vector<Ref<Widget>> peers;
    const Sprite* icon = nullptr;
    Mode mode = Mode::A;
    HandlerBinding onClick;
};
} // namespace

TEST(TypeRegistry, DescribesFieldsByKind) {
    TypeRegistry::add<Widget>()
        .field("count", &Widget::count)
        .field("speed", &Widget::speed)
        .field("label", &Widget::label)
        .field("offset", &Widget::offset)
        .field("target", &Widget::target)
        .field("anchor", &Widget::anchor)
        .field("peer", &Widget::peer)
        .field("peers", &Widget::peers)
        .field("icon", &Widget::icon)
        .field("mode", &Widget::mode, {{"A", Widget::Mode::A}, {"B", Widget::Mode::B}})
        .field("onClick", &Widget::onClick);
    const TypeInfo* info = TypeRegistry::find("Widget");
    ASSERT_NE(info, nullptr);
    // Ref<Widget> must be told apart from a plain object reference and also carry its target's
    // type name.
    EXPECT_EQ(info->field("peer")->kind, FieldKind::ComponentRef);
    EXPECT_EQ(info->field("peer")->refType, "Widget");
    EXPECT_EQ(info->field("peers")->kind, FieldKind::ComponentRefList);
    EXPECT_EQ(info->field("mode")->enumNames.size(), 2u);

    Engine engine;
    auto* a = GameObject::create("a")->addComponent<Widget>();
    auto* b = GameObject::create("b")->addComponent<Widget>();
    const FieldInfo* peer = info->field("peer");
    // Linking takes two steps: findOn picks the matching component on an object, then setRef
    // stores it at the member's address inside a.
    peer->setRef(peer->address(*a), peer->findOn(b->gameObject()));
    EXPECT_EQ(a->peer.get(), b);
    *static_cast<int32_t*>(info->field("count")->address(*a)) = 5;
    EXPECT_EQ(a->count, 5);
    // Creation through the description needs no GameObject.
    auto made = info->create();
    EXPECT_STREQ(made->typeName(), "Widget");
}
