// The pools of one board: every piece and effect on it is a scene object that is taken from a pool named after its
// template and handed back there, so that a busy board makes no new objects once it has warmed up.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/templates/Templates.h"

namespace Tolva {

class MatchItem;

// The idle objects of one template.
class BaseObjectPool {
public:
    virtual ~BaseObjectPool() = default;

    // Only stores its arguments.
    virtual void Init(std::string poolName, NodeRef holder, Template prefab, int defauleMaxCount);
    // Active, at that position local to the board. A negative lifetime gives none; one above 0 returns the object
    // after that many seconds.
    virtual Ref<Node> Get(Vec2 position, float lifetime);
    // The same, where the object was last left.
    Ref<Node> Get(float lifetime);
    // Makes that many objects in advance, parked at MatchItemPool::ParkedAt.
    virtual void ToLoad(int quantity);
    // Takes an object back; one returned twice is queued once. Beyond the bound it is destroyed.
    virtual void Remove(Node& obj);
    void Destroy() { m_queue.clear(); }

    const std::string& Name() const { return m_poolName; }
    size_t IdleCount() const { return m_queue.size(); }
    int maxCount() const { return m_maxCount; }

protected:
    // Inactive, under the holder; empty once the template or the holder is gone.
    Ref<Node> Make();
    // A new object, parked and queued as idle.
    Ref<Node> MakeIdle();
    // The oldest idle object, or a new one.
    Ref<Node> TakeIdle();
    // Idle and still inactive, with its marker set for this pool and lifetime.
    Ref<Node> TakeMarked(float lifetime);
    // Queues a returned object as idle, inactive under the holder. False when it was queued already, or destroyed
    // for being beyond the bound.
    bool Requeue(Node& obj);
    bool IsQueued(const Node& obj) const;

    std::deque<Ref<Node>> m_queue;
    int m_maxCount = 0;
    Template m_prefab;
    Ref<Node> m_trans;
    std::string m_poolName;
};

// The pool of one kind of piece. A piece goes back only through Remove, and the pool hands out no piece that a cell
// of some layer still refers to.
class MatchItemPool final : public BaseObjectPool {
public:
    static constexpr Vec2 ParkedAt{1000, 1000};

    Ref<Node> Get(Vec2 position, float lifetime) override;
    void ToLoad(int quantity) override;
    void Remove(Node& obj) override;
};

// On every object that a BaseObjectPool hands out.
class ObjectPoolInfo final : public Component {
public:
    float lifetime = 0;  // Seconds; 0 or less: it stays out until someone returns it.
    std::string poolName;

    void OnEnable() override;

private:
    // Taken at the first activation and kept for the object's whole life.
    float m_waitTime = -1;
};

class ObjectPoolManager final : public Component {
public:
    // Where the pool of a returned object is looked for: the board that the object stands on.
    static Ref<ObjectPoolManager> Of(const Node& pooled);

    bool ContainsPoolKey(std::string_view poolName) const;
    Ref<Node> GetObject(std::string_view poolName, Vec2 position, float lifeTime);
    Ref<Node> GetObject(std::string_view poolName, float lifeTime);
    // An object of a pool that the manager does not know is destroyed.
    void RemoveObject(std::string_view poolName, Node& go);

    template <class T>
    T& CreatObjectPool(std::string_view poolName, Template prefab, int defauleMaxCount) {
        return MakePool<T>(poolName, std::move(prefab), defauleMaxCount, false);
    }
    // The same for what lies on the board's floor, under its pieces: the cells' tiles, their outline and the bottom
    // layer. Its objects are drawn under those of every other pool, whichever of the two was made first.
    template <class T>
    T& CreatFloorPool(std::string_view poolName, Template prefab, int defauleMaxCount) {
        return MakePool<T>(poolName, std::move(prefab), defauleMaxCount, true);
    }
    template <class T>
    T& CreatObjectPool(std::string_view poolName, Template prefab, int quantity, int defauleMaxCount) {
        const bool existed = Find(poolName) != nullptr;
        T& pool = CreatObjectPool<T>(poolName, std::move(prefab), defauleMaxCount);
        if (!existed) pool.ToLoad(quantity);
        return pool;
    }

    BaseObjectPool* Find(std::string_view poolName) const;

private:
    template <class T>
    T& MakePool(std::string_view poolName, Template prefab, int defauleMaxCount, bool onFloor) {
        if (BaseObjectPool* existing = Find(poolName)) return dynamic_cast<T&>(*existing);
        auto pool = std::make_unique<T>();
        T& made = *pool;
        made.Init(std::string(poolName), MakeHolder(poolName, onFloor), std::move(prefab), defauleMaxCount);
        pools_.emplace(std::string(poolName), std::move(pool));
        return made;
    }
    // The holders are drawn in the order of the container's children: the floor's first, in the order they came.
    Ref<Node> MakeHolder(std::string_view poolName, bool onFloor);

    std::map<std::string, std::unique_ptr<BaseObjectPool>, std::less<>> pools_;
    int floorHolders_ = 0;
};

}  // namespace Tolva
