/*
 * Walks the visible part of a scene graph depth-first, each parent before its children, and turns
 * it into node lists, label texts or an indented dump. The three searches share one walk, so they
 * agree on what counts as shown. The dump gets label contents from the same lookup as the text
 * search.
 */
#include "playtest/Nodes.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace playtest {
namespace {

using namespace engine;

// Nothing above the starting node is checked, so a root under a hidden parent is still walked.
void walk(Node* node, int depth, const std::function<void(Node&, int depth)>& visit) {
    if (!node || !node->isVisible())
        return;
    visit(*node, depth);
    for (Node* child : node->getChildren())
        walk(child, depth + 1, visit);
}

// A label with an empty string still yields a value; only a node that is no label yields nullopt.
std::optional<std::string> textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->getString();
    if (const auto* label = dynamic_cast<const GlyphLabel*>(&node))
        return label->getString();
    if (const auto* label = dynamic_cast<const ui::Label*>(&node))
        return label->getText();
    if (const auto* label = dynamic_cast<const ui::GlyphLabel*>(&node))
        return label->getText();
    return std::nullopt;
}

std::string lineFor(const Node& node) {
    std::string line = typeName(node);
    if (!node.getName().empty())
        line += " " + node.getName();
    if (node.getTag() != Node::noTag)
        line += fmt::format(" #{}", node.getTag());
    if (const auto text = textOf(node))
        line += fmt::format(" \"{}\"", *text);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        line += fmt::format(" <{}>", sprite->getPictureName());
    const Rect box = node.getWorldBoundingBox();
    return fmt::format("{} at {:.0f},{:.0f} size {:.0f}x{:.0f}", line, box.centre().x, box.centre().y,
                       box.size.width, box.size.height);
}

} // namespace

std::vector<Node*> shownNodes(Node* root) {
    std::vector<Node*> nodes;
    walk(root, 0, [&](Node& node, int) { nodes.push_back(&node); });
    // Parents were visited first, so after the reversal the root comes last.
    std::ranges::reverse(nodes);
    return nodes;
}

std::vector<std::string> shownTexts(Node* root) {
    std::vector<std::string> texts;
    walk(root, 0, [&](Node& node, int) {
        if (auto text = textOf(node))
            texts.push_back(std::move(*text));
    });
    return texts;
}

std::string describe(Node* root) {
    std::string text;
    walk(root, 0,
         [&](Node& node, int depth) { text += fmt::format("{:{}}{}\n", "", 2 * depth, lineFor(node)); });
    return text;
}

std::string typeName(const Node& node) {
    // The demangler allocates its result with malloc, hence free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string full = name.get();
    // Without a colon, rfind gives npos and npos + 1 wraps to 0, which keeps the whole name.
    return full.substr(full.rfind(':') + 1);
}

} // namespace playtest
