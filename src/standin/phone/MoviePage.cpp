/*
 * Turns a film's file name into the name of a node in one template page, and switches that node
 * on.
 */
#include "standin/phone/MoviePage.h"

#include <algorithm>

#include "engine/io/Bridge.h"
#include "engine/scene/Template.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/UiRoot.h"

namespace nv::standin {

namespace {

const NeededTemplates kTemplates({"Phone/MoviePage"}, "the phone's page of a film");

constexpr std::string_view kFilms[] = {"paogan.mp4", "chuidiao.mp4", "nuqi.mp4", "zhuaidiao.mp4"};

}  // namespace

void ShowMoviePage(std::string_view file) {
    // Checked before anything is made, so a throw leaves no page behind, and front() below has a
    // root.
    if (std::ranges::count(kFilms, file) == 0 || UiRoot::All().empty())
        throw BridgeError(fmt::format("cannot play {}", file));
    const Ref<Node> page = Instantiate("Phone/MoviePage", UiRoot::All().front()->GetNode());
    // The name up to its first dot: "nuqi.mp4" switches on "nuqi".
    page->Find(file.substr(0, file.find('.')))->SetActive(true);
    page->Find<HitArea>("screen")->onClick.Set([page] { page->Destroy(); });
}

}  // namespace nv::standin
