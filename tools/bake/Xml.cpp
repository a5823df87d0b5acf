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
    constexpr std::string_view kLink = "; included from ";
    std::string shown;
    for (std::size_t link; (link = cause.find(kLink)) != std::string_view::npos;) {
        shown += cause.substr(0, link + kLink.size());
        cause.remove_prefix(link + kLink.size());
        const std::size_t end = std::min(cause.find(';'), cause.size());
        shown += PlaceOf(content, cause.substr(0, end)).ToString();
        cause.remove_prefix(end);
    }
    return shown + std::string(cause);
}

std::function<void(Outputs&)> WithXmlFaults(Path content, std::function<void(Outputs&)> work) {
    return [content = std::move(content), work = std::move(work)](Outputs& out) {
        try {
            work(out);
        } catch (const TemplateError& error) {
            const std::string_view text = error.what();
            const std::size_t end = text.find(": ");
            throw Fault(PlaceOf(content, text.substr(0, end)), ChainAsPlaces(content, text.substr(end + 2)));
        }
    };
}

}  // namespace nv::bake
