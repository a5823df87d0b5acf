#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// Finds prohibited words in a text, by exact comparison, through a tree of their characters.
class ProhibitedWord {
public:
    void createTree(std::span<const std::string> arr);

    // Adds to `words` the shortest word that begins at each position of the text.
    void searchWord(std::string_view content);

    std::vector<std::string> words;

private:
    struct Node {
        char32_t c = 0;
        bool flag = false;  // a word ends here
        std::vector<Node> nodes{};
    };

    static Node* findNode(Node& node, char32_t c);

    Node rootNode;
};

}  // namespace nv
