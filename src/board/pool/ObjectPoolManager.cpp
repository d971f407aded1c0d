/*
 * Keeps idle nodes in named queues so that they can be used again instead of being created anew.
 * ObjectPoolManager finds a pool by name, the pool hands out its oldest idle node or makes one,
 * and a returned node goes to the back of the queue. Nodes from the base pool carry an
 * ObjectPoolInfo, whose timer brings them back by itself; MatchItemPool uses no timer and parks
 * its pieces out of sight. Init has to supply prefab and holder before a pool can make anything.
 */
#include "board/pool/ObjectPoolManager.h"

#include <algorithm>

#include "board/piece/MatchItem.h"
#include "engine/base/Log.h"
#include "engine/scene/Layers.h"

namespace Tolva {

TOLVA_COMPONENT(ObjectPoolInfo);
TOLVA_COMPONENT(ObjectPoolManager);

void BaseObjectPool::Init(std::string poolName, NodeRef holder, Template prefab, int defauleMaxCount) {
    m_poolName = std::move(poolName);
    m_trans = holder;
    m_prefab = std::move(prefab);
    m_maxCount = defauleMaxCount;
}

// Handed over inactive, so that callers can set position and lifetime before activating it.
Ref<Node> BaseObjectPool::Make() {
    if (!m_prefab || !m_trans) return {};
    const Ref<Node> made = Templates::Instantiate(m_prefab, m_trans);
    made->SetActive(false);
    return made;
}

Ref<Node> BaseObjectPool::MakeIdle() {
    const Ref<Node> made = Make();
    if (!made) return {};
    made->SetLocalPosition(MatchItemPool::ParkedAt);
    m_queue.push_back(made);
    return made;
}

// Takes from the front while Requeue adds at the back, so the longest idle object goes first.
Ref<Node> BaseObjectPool::TakeIdle() {
    Ref<Node> obj;
    // An idle object destroyed by its board meanwhile has left an empty Ref.
    while (!obj && !m_queue.empty()) {
        obj = m_queue.front();
        m_queue.pop_front();
    }
    return obj ? obj : Make();
}

// True only if the object now waits in the queue. False means it was queued already or has been
// destroyed, so the caller must not touch it afterwards. With a bound of 10, an eleventh idle
// object is kept and a twelfth destroyed.
bool BaseObjectPool::Requeue(Node& obj) {
    if (IsQueued(obj)) return false;
    KillTweens(obj);
    // The bound counts idle objects before this one, so a pool may hold one more than its bound.
    if (static_cast<int>(m_queue.size()) > m_maxCount) {
        obj.Destroy();
        return false;
    }
    if (m_trans && obj.GetParent() != m_trans) obj.SetParent(m_trans);
    m_queue.push_back(&obj);
    obj.SetActive(false);
    return true;
}

bool BaseObjectPool::IsQueued(const Node& obj) const {
    return std::ranges::any_of(m_queue, [&](const Ref<Node>& idle) { return idle.Get() == &obj; });
}

// A negative lifetime yields nothing; 0 means no automatic return. Both fields are written before
// the caller activates the node, because OnEnable reads the lifetime to start its timer.
Ref<Node> BaseObjectPool::TakeMarked(float lifetime) {
    if (lifetime < 0) return {};
    const Ref<Node> obj = TakeIdle();
    if (!obj) return {};
    const Ref<ObjectPoolInfo> info = obj->GetOrAddComponent<ObjectPoolInfo>();
    info->poolName = m_poolName;
    info->lifetime = lifetime;
    return obj;
}

Ref<Node> BaseObjectPool::Get(float lifetime) {
    const Ref<Node> obj = TakeMarked(lifetime);
    if (obj) obj->SetActive(true);
    return obj;
}

Ref<Node> BaseObjectPool::Get(Vec2 position, float lifetime) {
    const Ref<Node> obj = TakeMarked(lifetime);
    if (!obj) return {};
    obj->SetLocalPosition(position);
    obj->SetActive(true);
    return obj;
}

void BaseObjectPool::ToLoad(int quantity) {
    for (int i = 0; i < quantity; ++i) {
        const Ref<Node> made = MakeIdle();
        if (!made) return;
        made->GetOrAddComponent<ObjectPoolInfo>()->poolName = m_poolName;
    }
}

void BaseObjectPool::Remove(Node& obj) {
    Requeue(obj);
}

// Ignores the lifetime. A missing prefab is only logged, since idle pieces may still be at hand.
Ref<Node> MatchItemPool::Get(Vec2 position, float) {
    if (!m_prefab) Log::Error("Null :" + m_poolName);
    const Ref<Node> obj = TakeIdle();
    if (!obj) return {};
    obj->SetLocalPosition(position);
    obj->SetActive(true);
    if (const Ref<MatchItem> piece = obj->GetComponent<MatchItem>()) piece->LeavePool(m_poolName);
    return obj;
}

void MatchItemPool::ToLoad(int quantity) {
    for (int i = 0; i < quantity; ++i) {
        const Ref<Node> made = MakeIdle();
        if (!made) return;
        // Pieces made in advance wait active, out of sight.
        made->SetActive(true);
    }
}

// Parks the piece only once it is really queued, as Requeue may have destroyed it.
void MatchItemPool::Remove(Node& obj) {
    if (Requeue(obj)) obj.SetLocalPosition(ParkedAt);
}

void ObjectPoolInfo::OnEnable() {
    if (lifetime <= 0) return;
    if (m_waitTime < 0) m_waitTime = lifetime;
    After(m_waitTime, [this] {
        // The manager is looked up among the parents when the time is up; a node no longer under
        // one is destroyed.
        const Ref<ObjectPoolManager> pools = ObjectPoolManager::Of(GetNode());
        if (pools) {
            pools->RemoveObject(poolName, GetNode());
        } else {
            GetNode().Destroy();
        }
    });
}

Ref<ObjectPoolManager> ObjectPoolManager::Of(const Node& pooled) {
    return pooled.GetComponentInParent<ObjectPoolManager>();
}

BaseObjectPool* ObjectPoolManager::Find(std::string_view poolName) const {
    const auto found = pools_.find(poolName);
    return found == pools_.end() ? nullptr : found->second.get();
}

bool ObjectPoolManager::ContainsPoolKey(std::string_view poolName) const {
    return !poolName.empty() && Find(poolName) != nullptr;
}

Ref<Node> ObjectPoolManager::GetObject(std::string_view poolName, Vec2 position, float lifeTime) {
    BaseObjectPool* pool = Find(poolName);
    return pool ? pool->Get(position, lifeTime) : nullptr;
}

Ref<Node> ObjectPoolManager::GetObject(std::string_view poolName, float lifeTime) {
    BaseObjectPool* pool = Find(poolName);
    return pool ? pool->Get(lifeTime) : nullptr;
}

// An object whose pool is unknown is destroyed, so callers should treat it as gone either way.
void ObjectPoolManager::RemoveObject(std::string_view poolName, Node& go) {
    if (BaseObjectPool* pool = Find(poolName)) return pool->Remove(go);
    go.Destroy();
}

Ref<Node> ObjectPoolManager::MakeHolder(std::string_view poolName, bool onFloor) {
    const Ref<Node> holder = Node::Create(std::string(poolName), GetNode());
    holder->SetLayer(Layers::UI);
    // Holders are never taken away, so the floor's are the first children.
    if (onFloor) holder->SetSiblingIndex(floorHolders_++);
    return holder;
}

}  // namespace Tolva
