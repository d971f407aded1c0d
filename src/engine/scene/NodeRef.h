// The parameter type for "a node": takes a node or any component, as a reference, pointer or Ref.
#pragma once

#include "engine/base/Ref.h"

namespace Tolva {

class Component;
class Node;

class NodeRef : public Ref<Node> {
public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    NodeRef(const Node* node);
    NodeRef(const Node& node) : NodeRef(&node) {}
    NodeRef(const Component* component);
    NodeRef(const Component& component) : NodeRef(&component) {}
    template <class T>
    NodeRef(const Ref<T>& ref) : NodeRef(ref.Get()) {
        stale_ = ref.IsStale();
    }

    // Throws when it was made from a Ref whose object is gone, which must not be read as "no node".
    void RequireNotStale(const char* use) const;

private:
    bool stale_ = false;
};

}  // namespace Tolva
