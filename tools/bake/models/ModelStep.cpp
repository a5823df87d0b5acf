/*
 * Plans the baking of models and checks that the tables' rows have theirs. PlanSources groups the
 * descriptions by source file and adds a job for each, which writes the models and packs icons of
 * the catchable ones into one atlas. PlanModels then adds a job for each known table that requires
 * the assets its rows name. The fish table links the two: fish that borrow another's model become
 * aliases of that model's icon, so that the sprites asked for by id exist.
 */
#include "bake/models/ModelStep.h"

#include <map>

#include <fmt/format.h>

#include "bake/Csv.h"
#include "bake/Files.h"
#include "bake/models/Catalogue.h"
#include "bake/models/Glb.h"
#include "bake/models/Rasteriser.h"
#include "bake/models/fish/Rig.h"
#include "bake/pictures/Atlas.h"

namespace nv::bake::models {
namespace {

// An icon's size in interface units and in pixels.
constexpr int kIconWidth = 160;
constexpr int kIconHeight = 100;
// The picture is rendered at 320 by 200 pixels, but the atlas is told a size of 160 by 100 units.
constexpr int kIconPixelsPerUnit = 2;

// The kind of model that each row of a table needs.
const std::map<std::string, std::string_view> kKindByTable{
    {"Fish.csv", "fish"}, {"Rods.csv", "rod"}, {"Reels.csv", "reel"}, {"Lures.csv", "lure"}};

// One model to bake, with the further names that its icon goes by.
struct Order {
    Description description;
    std::vector<std::string> aliases;
    Path handmade;  // an artist's own file, if it has one
};

const std::string& ModelOf(const CsvRow& row) {
    return row.Text(row.Has("model") ? "model" : "id");
}

// Keys are items too, and go by their item icons.
bool NeedsFishIcon(const CsvRow& row) {
    // Both the aliases and the demand for sprites depend on this test, so they must go on sharing
    // it.
    return !row.Text("id").starts_with("Key");
}

// Several fish may share a model, hence the multimap, which keeps the ids of one model in table
// order. A fish with id Roach and model Bream gives the entry Bream, Roach. Where id and model are
// the same there is no entry, since the icon already carries that name.
std::multimap<std::string, std::string> FishIdsByModel(const Path& table) {
    std::multimap<std::string, std::string> ids;
    if (!std::filesystem::exists(table)) return ids;
    const CsvTable fish = CsvTable::Read(table);
    for (const CsvRow& row : fish.Rows()) {
        if (NeedsFishIcon(row) && ModelOf(row) != row.Text("id")) ids.emplace(ModelOf(row), row.Text("id"));
    }
    return ids;
}

// One of the two mouth nodes is enough, but every clip in kCatchClips must be there.
void CheckCatchable(const GlbContents& contents, const Place& place) {
    const auto has = [](const std::vector<std::string>& names, std::string_view name) {
        return std::ranges::find(names, name) != names.end();
    };
    if (!has(contents.nodeNames, kMouthBone) && !has(contents.nodeNames, kOtherMouthBone)) {
        throw Fault(place, fmt::format("the model has no node '{}' or '{}'", kMouthBone, kOtherMouthBone));
    }
    for (const std::string_view clip : kCatchClips) {
        if (!has(contents.clipNames, clip))
            throw Fault(place, fmt::format("the model has no clip '{}'", clip));
    }
}

// Writes the model and returns what its icon is to show.
std::vector<Model> WriteModel(const Order& order, Outputs& out) {
    const Description& description = order.description;
    const std::string asset = AssetPathOf(description.Kind(), description.Name());
    if (order.handmade.empty()) {
        Model model = Build(description);
        out.Write(asset, WriteGlb(model));
        return {std::move(model)};
    }
    // An artist's file is passed on byte for byte; it is parsed to check it and to get the
    // surfaces for the icon. Both must happen before the bytes are moved into the output.
    std::string bytes = ReadFile(order.handmade);
    GlbContents contents = ReadGlb(bytes, {order.handmade});
    if (IsCatchable(description.Kind())) CheckCatchable(contents, {order.handmade});
    out.Write(asset, std::move(bytes));
    return std::move(contents.surfaces);
}

void BakeOrders(const std::string& name, const std::vector<Order>& orders, Outputs& out) {
    std::vector<PaintedSprite> icons;
    for (const Order& order : orders) {
        const std::vector<Model> surfaces = WriteModel(order, out);
        // The model itself has been written by now; other kinds merely go without an icon.
        if (!IsCatchable(order.description.Kind())) continue;
        Image icon = RenderIcon(surfaces, kIconWidth * kIconPixelsPerUnit, kIconHeight * kIconPixelsPerUnit);
        icon.BleedColour();
        icons.push_back({order.description.Name(),
                         order.description.Where(),
                         {.image = std::move(icon), .width = kIconWidth, .height = kIconHeight},
                         order.aliases});
    }
    if (!icons.empty()) PackAtlas("Fish" + name, std::move(icons), out);
}

// One job for each source file, whose fish share an atlas.
void PlanSources(Plan& plan) {
    const auto idsByModel = FishIdsByModel(plan.Content() / "tables/Fish.csv");
    std::map<Path, std::vector<Order>> ordersByFile;
    for (Description& description : ReadDescriptions(plan.Content())) {
        // This has to be a copy, because the description it comes from is moved away on the next
        // line.
        const Path file = description.Where().file;
        Order& order = ordersByFile[file].emplace_back(std::move(description));
        const auto [first, last] = idsByModel.equal_range(order.description.Name());
        for (auto id = first; id != last; ++id) order.aliases.push_back(id->second);
        // An artist's file is found by name, beside the description's source file.
        const Path handmade = file.parent_path() / (order.description.Name() + ".glb");
        if (std::filesystem::exists(handmade)) order.handmade = handmade;
    }

    for (auto& [file, orders] : ordersByFile) {
        Job job{.name = file.stem().string(), .inputs = {file}};
        for (const Order& order : orders) {
            // The aliases come from the fish table, which is not among this job's inputs, so the
            // recipe has to carry them for a change there to show in the job.
            job.recipe += fmt::format("{}\n{}\n", order.description.Recipe(), fmt::join(order.aliases, " "));
            if (!order.handmade.empty()) job.inputs.push_back(order.handmade);
        }
        // The job owns its name and orders, since the map they come from ends with this function.
        // The orders may be moved only after the loop above has read them.
        job.work = [name = job.name, orders = std::move(orders)](Outputs& out) {
            BakeOrders(name, orders, out);
        };
        plan.Add(std::move(job));
    }
}

void RequireModels(const Path& file, std::string_view kind, Outputs& out) {
    const CsvTable table = CsvTable::Read(file);
    for (const CsvRow& row : table.Rows()) {
        // A row with id Roach and model Bream asks for the model Bream but, if a fish, for the
        // sprite Roach.
        out.Require(AssetPathOf(kind, ModelOf(row)), row.Where());
        if (IsCatchable(kind) && NeedsFishIcon(row)) out.Require("sprite " + row.Text("id"), row.Where());
    }
}

void PlanModels(Plan& plan) {
    PlanSources(plan);
    for (const Path& file : plan.Find("tables", ".csv")) {
        const auto table = kKindByTable.find(file.filename());
        if (table == kKindByTable.end()) continue;
        // The job's name keeps the extension, so Fish.csv stays distinct from a source job called
        // Fish. The kind may be captured as a view because it points at a string literal.
        plan.Add({.name = table->first, .inputs = {file}, .work = [file, kind = table->second](Outputs& out) {
                      RequireModels(file, kind, out);
                  }});
    }
}

// Constructing this object during static initialisation is what registers the step.
const StepRegistration kStep(ModelStep());

}  // namespace

Step ModelStep() {
    return {.folder = "models",
            .plan = PlanModels,
            .uses = {"graphics/Image.cpp", "graphics/DriverLevels.cpp", "pictures/Atlas.cpp",
                     "../../src/engine/render/PixelFile.cpp"}};
}

}  // namespace nv::bake::models
