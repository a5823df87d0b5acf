// Files that the game loads as they are: shaders, clips, settings and fonts.

#include <array>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/Files.h"
#include "bake/Step.h"
#include "standin/server/ServerConfig.h"

namespace nv::bake {
namespace {

constexpr std::array kCopiedFolders{"shaders", "clips", "config"};

// The files that a configuration of the server names, which the server reads as it starts: beside the
// configuration (its seeded players and the socket channel's key, without which the server does not start),
// or among the baked assets (the board's pictures, a folder that content/art/pictures draws).
struct NamedFile {
    const char* setting;  // as a JSON pointer
    bool isAmongTheAssets;
};
constexpr NamedFile kNamedFiles[] = {
    {"/social/players", false},
    {"/socket/privateKey", false},
    {"/boardPictures", true},
};

// The line of a setting that names this file: the first where its key is given that text.
int LineOfSetting(std::string_view text, const std::string& setting, const std::string& value) {
    const std::string key = "\"" + setting.substr(setting.rfind('/') + 1) + "\"";
    const std::string given = "\"" + value + "\"";
    for (size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
        std::string_view rest = text.substr(at + key.size());
        const auto skipSpaces = [&rest] {
            rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
        };
        skipSpaces();
        if (!rest.starts_with(':')) continue;
        rest.remove_prefix(1);
        skipSpaces();
        if (rest.starts_with(given)) return LineAt(text, static_cast<std::ptrdiff_t>(at));
    }
    return 0;
}

// A configuration that is no JSON is refused at its line; each file that it names must be baked.
void RequireWhatItNames(const Path& file, const std::string& text, Outputs& out) {
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& error) {
        throw Fault(file, standin::LineWhereJsonFails(text), fmt::format("is no JSON: {}", error.what()));
    }
    for (const auto& [setting, isAmongTheAssets] : kNamedFiles) {
        const nlohmann::json::json_pointer pointer(setting);
        if (!settings.contains(pointer) || !settings.at(pointer).is_string()) continue;
        const std::string named = settings.at(pointer).get<std::string>();
        if (named.empty() || Path(named).is_absolute()) continue;
        const Place place{file, LineOfSetting(text, setting, named)};
        if (!isAmongTheAssets) {
            out.Require((Path("config") / named).lexically_normal().string(), place);
        } else if (Path(named).has_extension()) {
            out.Require(named, place);
        } else {
            out.Require(named + "/", place);
        }
    }
}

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
            const bool isServerConfiguration = asset.starts_with("config/") && file.extension() == ".jsonc";
            plan.Add({.name = asset, .inputs = {file}, .work = [=](Outputs& out) {
                          std::string text = ReadFile(file);
                          if (isServerConfiguration) RequireWhatItNames(file, text, out);
                          out.Write(asset, std::move(text));
                      }});
        }
    }
}

Path SourceOfCopy(const std::string& asset) {
    const std::string_view folder = std::string_view(asset).substr(0, asset.find('/'));
    return std::ranges::find(kCopiedFolders, folder) != kCopiedFolders.end() ? Path(asset) : Path();
}

const StepRegistration kStep({.folder = "copies", .plan = PlanCopies, .sourceOf = SourceOfCopy});

}  // namespace
}  // namespace nv::bake
