// Members that bind themselves to parts of their component's subtree, by name, before Awake.
//
//     Control<Label> TitleLabel{this, "TitleLabel"};     the nearest descendant of that name, or a path "Row/Icon"
//     Control<Animator> MatchAnimator{this};             the nearest Animator, this node included
//     Control<Node> Glow{this, "Glow", Optional};        stays empty when the template has none
//     Controls<Sprite> Stars{this, "Stars"};             every node with list="Stars", in template order
//
// On the component's own element, TitleLabel="Heading" points the control at a node of another name.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Faults.h"
#include "engine/scene/Node.h"

namespace Tolva {

enum ControlPresence { Required, Optional };

class ControlBinding {
public:
    ControlBinding(const ControlBinding&) = delete;

    // Throws a fault that names the template and the control when a required control is missing.
    virtual void Bind(Component& owner) = 0;

    // The node that a control of this name on `owner` stands for, or null.
    static Node* Resolve(const Component& owner, std::string_view name, ComponentTest test = nullptr);

protected:
    ControlBinding() = default;
    ~ControlBinding() = default;

    // A control made after its owner's Awake, as a collaborator's member, binds at once.
    void Enrol(Component& owner);

    static std::vector<Node*> ResolveList(const Component& owner, std::string_view name);
    [[noreturn]] static void ThrowMissing(const Component& owner, std::string_view name, const std::type_info& type);

    template <class T>
    static constexpr ComponentTest TestFor() {
        if constexpr (std::is_same_v<T, Node>) {
            return nullptr;
        } else {
            return &IsComponentOf<T>;
        }
    }

    template <class T>
    static Ref<T> PartOf(Node* node) {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            return node ? node->GetComponent<T>() : nullptr;
        }
    }
};

// T is Node or a component class.
template <class T>
class Control final : public Ref<T>, private ControlBinding {
public:
    explicit Control(Component* owner, std::string_view name = {}, ControlPresence presence = Required)
        : name_(name), presence_(presence) {
        Enrol(*owner);
    }

    Control& operator=(Ref<T> other) {
        Ref<T>::operator=(other);
        return *this;
    }

private:
    void Bind(Component& owner) override {
        *this = PartOf<T>(Resolve(owner, name_, TestFor<T>()));
        if (!*this && presence_ == Required) ThrowMissing(owner, name_, typeid(T));
    }

    std::string_view name_;
    ControlPresence presence_;
};

// An ordinary vector once bound: rows copied later can be appended to it.
template <class T>
class Controls final : public std::vector<Ref<T>>, private ControlBinding {
public:
    Controls(Component* owner, std::string_view name, ControlPresence presence = Required)
        : name_(name), presence_(presence) {
        Enrol(*owner);
    }

    // A bad index throws, as everywhere in the engine.
    Ref<T>& operator[](size_t index) { return this->at(Checked(index)); }
    const Ref<T>& operator[](size_t index) const { return this->at(Checked(index)); }

private:
    size_t Checked(size_t index) const {
        Require(index < this->size(), "the list \"{}\" has {} entries, not {}", name_, this->size(), index + 1);
        return index;
    }

    void Bind(Component& owner) override {
        for (Node* node : ResolveList(owner, name_)) {
            if (!this->emplace_back(PartOf<T>(node))) ThrowMissing(owner, name_, typeid(T));
        }
        if (this->empty() && presence_ == Required) ThrowMissing(owner, name_, typeid(T));
    }

    std::string_view name_;
    ControlPresence presence_;
};

}  // namespace Tolva
