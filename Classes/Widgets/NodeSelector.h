#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Node.h"

#include <functional>

namespace tilewander {

/// Gives a node one stored callback, by which it reports to whoever made it.
class NodeSelector {
public:
    using Selector = std::function<void(Node* sender)>;

    /// `node` is the node that this is part of.
    explicit NodeSelector(Node& node) : node_(node) {}
    virtual ~NodeSelector() = default;

    void setSelector(Selector selector) { selector_ = std::move(selector); }
    /// Calls a member function of `target`, with the sender if it takes one, for as long as `target` lives.
    template <class T, class... Sender>
    void setSelector(T* target, void (T::*method)(Sender...)) {
        selector_ = [target = Weak<T>(target), method]([[maybe_unused]] Node* sender) {
            if (T* alive = target.get())
                (alive->*method)(Sender{sender}...);
        };
    }
    void resetSelector() { selector_ = nullptr; }

    void invokeSelector() { invokeSelector(&node_); }
    void invokeSelector(Node* sender) {
        // A copy, because the callback may replace itself.
        if (const Selector selector = selector_)
            selector(sender);
    }

private:
    Node& node_;
    Selector selector_;
};

} // namespace tilewander
