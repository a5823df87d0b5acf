/*
 * Swaps one scene's node trees for another's and searches the active nodes. Load only notes a
 * name, which LoadPending later takes and hands to LoadNow. The searches all go through
 * ActiveNodes, so they skip inactive nodes and give their results in tree order.
 */
#include "engine/scene/Scene.h"

#include <optional>

#include "engine/scene/Template.h"

namespace nv::Scene {
namespace {

std::string current;
std::optional<std::string> pending;

// Matches from the last name backwards: "Panel/close" needs a node close whose parent is Panel, at
// any depth. For "/Panel" the slash is at 0, so the node must also be a root.
bool PathEndsWith(const Node& node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (node.Name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    if (slash == 0) return !node.Parent();
    return node.Parent() && PathEndsWith(*node.Parent(), path.substr(0, slash));
}

template <class Test>
std::vector<Ref<Node>> Where(Test test) {
    std::vector<Ref<Node>> found;
    for (Node* node : ActiveNodes()) {
        if (test(*node)) found.emplace_back(node);
    }
    return found;
}

Ref<Node> First(const std::vector<Ref<Node>>& nodes) {
    return nodes.empty() ? nullptr : nodes.front();
}

}  // namespace

void Load(std::string name) {
    pending = std::move(name);
}

void LoadNow(const std::string& name) {
    // Built first, so that a faulty scene leaves the old one standing.
    const Ref<Node> holder = Template::OfScene(name).Build();
    for (Node* root : std::vector(Node::Roots().begin(), Node::Roots().end())) {
        if (holder != root && !root->IsKeptAcrossScenes()) root->DestroyNow();
    }
    // Set before the new trees wake, so that their hooks already read the new name.
    current = name;
    // Each tree wakes as it leaves the inactive holder, in the order of the file.
    for (const Ref<Node>& root : holder->Children()) {
        // Hooks of a tree that woke earlier may have destroyed this one.
        if (root) root->SetParent(nullptr);
    }
    holder->DestroyNow();
}

bool IsLoaded() {
    return !pending;
}

const std::string& Name() {
    return current;
}

Ref<Node> Find(std::string_view path) {
    return First(FindAll(path));
}

std::vector<Ref<Node>> FindAll(std::string_view path) {
    return Where([&](const Node& node) { return PathEndsWith(node, path); });
}

Ref<Node> FindWithTag(std::string_view tag) {
    return First(FindAllWithTag(tag));
}

std::vector<Ref<Node>> FindAllWithTag(std::string_view tag) {
    return Where([&](const Node& node) { return node.Tag() == tag; });
}

std::vector<Node*> ActiveNodes() {
    std::vector<Node*> nodes;
    for (const Node* root : Node::Roots()) {
        if (!root->IsActiveInTree()) continue;
        const std::vector<Node*> tree = root->Subtree(Search::Active);
        nodes.insert(nodes.end(), tree.begin(), tree.end());
    }
    return nodes;
}

void LoadPending() {
    // The request is cleared before loading, so a Load called by a hook of the new scene stays
    // pending for the next call.
    if (const std::optional<std::string> name = std::exchange(pending, std::nullopt)) LoadNow(*name);
}

}  // namespace nv::Scene
