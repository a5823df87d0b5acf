/*
 * Carries the engine's template errors over to the bake's faults. ReadXml gives elements origins
 * relative to the content folder, and PlaceOf joins that folder on again when an error comes back
 * through WithXmlFaults.
 */
#include "bake/Xml.h"

#include "bake/Files.h"
#include "engine/core/Text.h"

namespace nv::bake {

Element ReadXml(const Path& content, const Path& file) {
    return Element::Parse(ReadFile(file), file.lexically_relative(content));
}

Place PlaceOf(const Path& content, std::string_view origin) {
    const std::size_t colon = origin.find(':');
    return {content / origin.substr(0, colon), ToInt(origin.substr(colon + 1))};
}

std::string ChainAsPlaces(const Path& content, std::string_view cause) {
    constexpr std::string_view kLinks[] = {"; included from ", "; used by "};
    std::string shown;
    while (true) {
        std::size_t link = std::string_view::npos;
        std::size_t length = 0;
        for (const std::string_view word : kLinks) {
            // Takes whichever link comes first; npos is larger than any position, so a word that
            // is not found never wins. In "bad; used by a.xml:3; included from b.xml:9" the first
            // round rewrites a.xml:3, up to the next ';', and the second b.xml:9.
            if (const std::size_t at = cause.find(word); at < link) {
                link = at;
                length = word.size();
            }
        }
        if (link == std::string_view::npos) break;
        shown += cause.substr(0, link + length);
        cause.remove_prefix(link + length);
        const std::size_t end = std::min(cause.find(';'), cause.size());
        shown += PlaceOf(content, cause.substr(0, end)).ToString();
        cause.remove_prefix(end);
    }
    return shown + std::string(cause);
}

std::function<void(Outputs&)> WithXmlFaults(Path content, std::function<void(Outputs&)> work) {
    // The function owns its folder and work, so it can run after the plan that made it has
    // returned.
    return [content = std::move(content), work = std::move(work)](Outputs& out) {
        try {
            work(out);
        } catch (const TemplateError& error) {
            const std::string_view text = error.what();
            const std::size_t end = text.find(": ");
            // The origin ends at the first ": ", since the colon before its line number has no
            // space after it. Other exceptions pass through unchanged.
            throw Fault(PlaceOf(content, text.substr(0, end)), ChainAsPlaces(content, text.substr(end + 2)));
        }
    };
}

}  // namespace nv::bake
