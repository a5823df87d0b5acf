/*
 * Stores words as paths of characters from a root and looks for them in a text. createTree has to
 * run before searchWord, and both add to what is there, so a second call keeps the earlier words
 * or finds.
 */
#include "game/shell/settings/ProhibitedWord.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace nv {

void ProhibitedWord::createTree(std::span<const std::string> arr) {
    for (const std::string& word : arr) {
        Node* node = &rootNode;
        for (const char32_t c : ToUtf32(word)) {
            Node* child = findNode(*node, c);
            node = child ? child : &node->nodes.emplace_back(Node{c});
        }
        // An empty word must not flag the root: the search would then stop at once at each
        // position and report an empty match.
        node->flag |= !word.empty();
    }
}

void ProhibitedWord::searchWord(std::string_view content) {
    const std::u32string text = ToUtf32(content);
    for (std::size_t start = 0; start < text.size(); ++start) {
        Node* node = &rootNode;
        std::size_t end = start;
        while (node && !node->flag && end < text.size()) node = findNode(*node, text[end++]);
        if (node && node->flag) words.push_back(FromUtf32(text.substr(start, end - start)));
    }
}

ProhibitedWord::Node* ProhibitedWord::findNode(Node& node, char32_t c) {
    const auto child = std::ranges::find(node.nodes, c, &Node::c);
    return child == node.nodes.end() ? nullptr : &*child;
}

}  // namespace nv
