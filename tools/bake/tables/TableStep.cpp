/*
 * Registers the step that bakes the tables and does its work. BakeTables loads and checks the
 * tables, applies the rules that span rows, and only then writes the game data and the nickname
 * lists. After that it walks the rows again and asks for each text and icon they need, giving the
 * row's place so that a lack can be traced to the table.
 */
#include "bake/tables/TableStep.h"

#include "bake/tables/Derived.h"
#include "bake/tables/Nicknames.h"
#include "bake/tables/Rules.h"
#include "bake/tables/TableSet.h"
#include "engine/core/Text.h"

namespace nv::bake {
namespace {

void RequireText(Outputs& out, const std::string& key, const CsvRow& row) {
    out.Require("text " + key, row.Where());
}

void RequireTextsOfSchemas(const TableSet& tables, Outputs& out) {
    for (const TableSchema& schema : Schemas()) {
        // The pattern's {} becomes the row's id: "{}_Name" asks for "carp_Name" in the row carp.
        for (const std::string_view pattern : schema.texts) {
            for (const CsvRow& row : tables.Rows(schema.file)) {
                RequireText(out, Replace(pattern, "{}", row.Text("id")), row);
            }
        }
    }
}

// The texts that only some rows of a table need, or that a cell names.
void RequireOtherTexts(const TableSet& tables, Outputs& out) {
    // Fish of the kinds key and litter share one text per kind; the others each need their own,
    // named after their id.
    for (const CsvRow& fish : tables.Rows("Fish")) {
        const std::string& kind = fish.Text("kind");
        RequireText(out,
                    kind == "key"      ? "key_desc"
                    : kind == "litter" ? "painegg_desc"
                                       : fish.Text("id") + "_BookDesc",
                    fish);
    }
    // Positions count from 0 but the texts from 1: position 0 needs PlaceName_1 and, padded to two
    // digits, _ChallengeChapter_01. Both ids must be rows of Places, as the results of Find are
    // used at once.
    for (int position = 0; position < Rules::kPlaceCount; ++position) {
        const CsvRow& place = *tables.Find("Places", Rules::PlaceId(position));
        const CsvRow& challenge = *tables.Find("Places", Rules::ChallengeId(position));
        RequireText(out, place.Text("id") + "_OpenName", place);
        RequireText(out, fmt::format("PlaceName_{}", position + 1), place);
        RequireText(out, challenge.Text("id") + "_Desc", challenge);
        RequireText(out, fmt::format("_ChallengeChapter_{:02}", position + 1), challenge);
    }
    for (const CsvRow* item : tables.Where("Items", "shop", "yes")) {
        RequireText(out, "_Shop_SellInfo_" + item->Text("id"), *item);
    }
    for (const CsvRow& tank : tables.Rows("Tanks")) {
        RequireText(out, Derived::FirstStepOf(tank), tank);
    }
    // In these columns the cell itself is the text key, so nothing is added to it.
    for (const auto& [table, column] :
         {std::pair{"KnotTasks", "text"}, {"RedPackets", "name"}, {"Competitions", "name"}}) {
        for (const CsvRow& row : tables.Rows(table)) {
            RequireText(out, row.Text(column), row);
        }
    }
}

void RequireIcons(const TableSet& tables, Outputs& out) {
    for (const std::string& table : Words(kItemTables)) {
        for (const CsvRow& item : tables.Rows(table)) {
            out.Require(fmt::format("Icon/Item/{}.png", item.Text("id")), item.Where());
        }
    }
}

void PlanTables(Plan& plan) {
    const Path folder = plan.Content() / "tables";
    // One step takes all the tables as its inputs, because references and rules cross from file to
    // file. The folder is captured by value, as the work can outlast this call.
    plan.Add({.name = "all", .inputs = plan.Find("tables", ".csv"), .work = [folder](Outputs& out) {
                  BakeTables(folder, out);
              }});
}

// Nothing uses this by name: making it at program start is what registers the step.
const StepRegistration kStep({.folder = "tables", .plan = PlanTables});

}  // namespace

void BakeTables(const Path& folder, Outputs& out) {
    const TableSet tables(folder);
    // The rules take a finished set, so they can count on cells that fit their columns. A fault
    // thrown up to here comes before anything is written.
    Rules::CheckWorld(tables);
    Rules::CheckItems(tables);
    Rules::CheckGoals(tables);
    Rules::CheckRewards(tables);

    out.Write("Android/other/data/data.json", tables.ToJson());
    BakeNicknames(tables, out);
    RequireTextsOfSchemas(tables, out);
    RequireOtherTexts(tables, out);
    RequireIcons(tables, out);
}

}  // namespace nv::bake
