// Files that the game loads as they are: shaders, clips, settings and fonts.

#include <array>

#include "bake/Files.h"
#include "bake/Step.h"

namespace nv::bake {
namespace {

constexpr std::array kCopiedFolders{"shaders", "clips", "config"};

constexpr std::array kFonts{
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};

void LinkFonts(Outputs& out) {
    for (const Path font : kFonts) {
        if (!std::filesystem::exists(font)) {
            throw Fault(font, 0, "is missing: install fonts-quicksand and fonts-noto-cjk");
        }
        out.Link("fonts/" + font.filename().string(), font);
    }
}

void PlanCopies(Plan& plan) {
    plan.Add({.name = "fonts", .work = LinkFonts});
    for (const char* folder : kCopiedFolders) {
        for (const Path& file : plan.Find(folder)) {
            const std::string asset = file.lexically_relative(plan.Content()).string();
            plan.Add({.name = asset, .inputs = {file}, .work = [=](Outputs& out) {
                          out.Write(asset, ReadFile(file));
                      }});
        }
    }
}

const StepRegistration kStep({.folder = "copies", .plan = PlanCopies});

}  // namespace
}  // namespace nv::bake
