/*
 * Stores each transform's local pose and works out its world pose from it on demand. Local setters
 * change the stored values and mark the subtree dirty; world getters first bring the cached
 * matrix, rotation and scale up to date, going up through the parents as far as needed. World
 * setters convert their argument into the parent's space and end in the local setters, so every
 * pose change passes through the same marking. Re-parenting also keeps the engine informed about
 * scene roots and about objects whose active state may change.
 */
#include "platform/Engine.h"

#include <algorithm>

namespace vh {

Transform::Transform(const Transform& other)
    : Component(other), localPosition_(other.localPosition_), localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::markDirty() {
    // This shortcut relies on refresh() cleaning a parent before its child, so a clean transform
    // has no dirty ancestor. It also means that several moves without a read of the world pose in
    // between raise changeCount_ once: whoever compares the count must read the pose too, or later
    // moves will not show.
    if (dirty_) return; // children of a dirty transform are dirty already
    dirty_ = true;
    ++changeCount_;
    for (Transform* c : children_) c->markDirty();
}

// Unlike markDirty this has no early exit, because each re-parenting must raise the count of every
// descendant.
void Transform::lineageChanged() {
    ++lineageCount_;
    for (Transform* c : children_) c->lineageChanged();
}

void Transform::refresh() const {
    if (!dirty_) return;
    // The rightmost factor acts first: a point is scaled, then rotated, then moved. Another order
    // would let the scale or rotation change the local offset.
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1.0f), localScale_);
    if (parent_) {
        // The recursion ends at the first clean ancestor or at the root, so the parent's cached
        // values are current when they are combined below.
        parent_->refresh();
        world_ = parent_->world_ * local;
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
        lossyScale_ = parent_->lossyScale_ * localScale_;
    } else {
        world_ = local;
        worldRotation_ = glm::normalize(localRotation_);
        lossyScale_ = localScale_;
    }
    dirty_ = false;
}

void Transform::setLocalPosition(Vector3 p) {
    localPosition_ = p;
    markDirty();
}
void Transform::setLocalRotation(Quaternion q) {
    localRotation_ = glm::normalize(q);
    markDirty();
}
void Transform::setLocalScale(Vector3 s) {
    localScale_ = s;
    markDirty();
}

Vector3 Transform::position() const {
    refresh();
    return Vector3(world_[3]);
}
void Transform::setPosition(Vector3 p) {
    // A world position is stored as seen from the parent: under an unrotated parent at x = 10 with
    // scale 2, world x = 14 becomes local x = 2.
    if (parent_) setLocalPosition(Vector3(glm::inverse(parent_->localToWorldMatrix()) * Vector4(p, 1.0f)));
    else setLocalPosition(p);
}
Quaternion Transform::rotation() const {
    refresh();
    return worldRotation_;
}
void Transform::setRotation(Quaternion q) {
    // The world rotation is parent * local, so the local one is the parent's inverse * world, in
    // that order.
    if (parent_) setLocalRotation(glm::inverse(parent_->rotation()) * q);
    else setLocalRotation(q);
}
void Transform::setPositionAndRotation(Vector3 p, Quaternion q) {
    setPosition(p);
    setRotation(q);
}
Vector3 Transform::lossyScale() const {
    refresh();
    return lossyScale_;
}
const Matrix4& Transform::localToWorldMatrix() const {
    refresh();
    return world_;
}

Vector3 Transform::transformPoint(Vector3 p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::inverseTransformPoint(Vector3 p) const {
    return Vector3(glm::inverse(localToWorldMatrix()) * Vector4(p, 1.0f));
}
// With w = 0 the matrix's translation drops out, while its rotation and scale still apply.
Vector3 Transform::transformVector(Vector3 v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0.0f)); }

// Unlinks from the parent's list, or from the engine's roots if there is no parent. The dirty flag
// and the counters are left to the caller, as setParent does.
void Transform::detachFromParent() {
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_ = nullptr;
    } else if (hasOwner()) {
        gameObject().engine().rootChanged(*this, false);
    }
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Refuse cycles: a transform cannot become a child of its own descendant.
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return;
    // The world pose has to be read before the unlinking, since it is worked out through the old
    // parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    detachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    else gameObject().engine().rootChanged(*this, true);
    markDirty();
    lineageChanged();
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3(1.0f);
        // Undoes the parent's scale axis by axis: world 6 under a parent of 2 gives local 3. On an
        // axis where the parent's scale is 0 the world value is taken over undivided.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        setLocalScale({safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)});
    }
    // Comes last, when links and pose already describe the new place, because the new ancestors
    // may be active where the old ones were not.
    gameObject().engine().hierarchyActiveChanged(gameObject());
}

int Transform::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : gameObject().engine().sceneRoots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    // Removing first makes the index count among the other siblings: in [A, B, C], moving A to 2
    // gives [B, C, A]. An index past the end puts it last. Roots are left where they are.
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// The walk starts at this transform itself, so a transform counts as its own child.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child of that name is taken and there is no going back: if a later sibling of
        // the same name holds the rest of the path, the search still ends in null.
        for (Transform* c : cur->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path has moved nowhere and gives null, not this transform.
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

Transform* Transform::findDeep(std::string_view name) {
    if (gameObject().name() == name) return this;
    for (Transform* c : children_)
        if (Transform* t = c->findDeep(name)) return t;
    return nullptr;
}

void Transform::lookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - position();
    // Within about 1e-6 units of the target there is no usable direction, so the rotation stays as
    // it is.
    if (Vec3::sqrMagnitude(dir) < 1e-12f) return;
    setRotation(Quat::lookRotation(dir, worldUp));
}

void Transform::rotate(Vector3 euler, Space relativeTo) {
    Quaternion q = Quat::euler(euler);
    // Multiplying on the right turns about the object's own axes; on the left, as in the world
    // case, about the world's.
    if (relativeTo == Space::Self) setLocalRotation(localRotation_ * q);
    else setRotation(q * rotation());
}

void Transform::rotate(Vector3 axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) setLocalRotation(localRotation_ * Quat::angleAxis(degrees, axis));
    else setRotation(Quat::angleAxis(degrees, axis) * rotation());
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quat::angleAxis(degrees, axis);
    Vector3 p = position();
    // Turns the offset from the pivot: 180 degrees about the y axis through (1, 0, 0) takes (3, 0,
    // 0) to (-1, 0, 0).
    setPosition(point + q * (p - point));
    setRotation(q * rotation());
}

void Transform::translate(Vector3 delta, Space relativeTo) {
    // The direction is rotated but not scaled, so a delta of length 2 moves the object 2 world
    // units whatever its scale.
    if (relativeTo == Space::Self) setPosition(position() + transformDirection(delta));
    else setPosition(position() + delta);
}

} // namespace vh
