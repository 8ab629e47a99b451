#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy.
#include "platform/Component.h"

#include <string_view>

namespace vh {

enum class Space { Self, World };

class Transform final : public Component {
    VH_COMPONENT(Transform)
public:
    Transform() = default;
    // A copy takes the local pose only; hierarchy links are never copied.
    Transform(const Transform& other);

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return Quat::eulerAngles(localRotation_); }
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quat::euler(degrees)); }

    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    Vector3 eulerAngles() const { return Quat::eulerAngles(rotation()); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quat::euler(degrees)); }
    void setPositionAndRotation(Vector3 p, Quaternion q);
    // Product of the scales from the root down (exact without skew).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vec3::forward; }
    Vector3 right() const { return rotation() * Vec3::right; }
    Vector3 up() const { return rotation() * Vec3::up; }

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, otherwise the local pose.
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const { return children_.at(static_cast<size_t>(index)); }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    Transform* root();
    bool isChildOf(const Transform& other) const;

    // A direct child by name, or a path of names separated by "/"; inactive children included.
    Transform* find(std::string_view path) const;
    // This object or the first descendant of that name, depth first in hierarchy order, inactive
    // ones included.
    Transform* findDeep(std::string_view name);

    void lookAt(Vector3 worldPosition, Vector3 worldUp = Vec3::up);
    void lookAt(const Transform& target, Vector3 worldUp = Vec3::up) { lookAt(target.position(), worldUp); }
    void rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void rotateAround(Vector3 point, Vector3 axis, float degrees);
    void translate(Vector3 delta, Space relativeTo = Space::Self);

    Vector3 transformPoint(Vector3 p) const;
    Vector3 inverseTransformPoint(Vector3 p) const;
    Vector3 transformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 inverseTransformDirection(Vector3 d) const { return glm::inverse(rotation()) * d; }
    Vector3 transformVector(Vector3 v) const;

    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    // Grows whenever the world pose may have changed (own or an ancestor's move, rotation, scale or
    // re-parenting). Systems that cache world poses compare it to skip untouched transforms.
    uint32_t changeCount() const { return changeCount_; }
    // Grows whenever this transform or an ancestor is re-parented: its chain of ancestors may differ.
    uint32_t lineageCount() const { return lineageCount_; }

private:
    friend class GameObject;
    friend class Engine;
    void markDirty();
    void lineageChanged();
    void refresh() const;
    void detachFromParent();

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool dirty_ = true;
    uint32_t changeCount_ = 0;
    uint32_t lineageCount_ = 0;
    mutable Matrix4 world_{1.0f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable Vector3 lossyScale_{1, 1, 1};
};

} // namespace vh
