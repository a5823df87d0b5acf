#pragma once

#include <string>

#include "bake/tables/Schema.h"

// The columns of the game's rows that a designer does not type, because they follow from what is typed. Each
// of the first group is the Finish of one table.
namespace nv::bake::Derived {

void Fish(const TableSet& tables, const CsvRow& row, JsonRow& out);
void PlaceFish(const TableSet& tables, const CsvRow& row, JsonRow& out);
void Tank(const TableSet& tables, const CsvRow& row, JsonRow& out);
void Level(const TableSet& tables, const CsvRow& row, JsonRow& out);
void Line(const TableSet& tables, const CsvRow& row, JsonRow& out);
void Book(const TableSet& tables, const CsvRow& row, JsonRow& out);
void SignIn(const TableSet& tables, const CsvRow& row, JsonRow& out);
void Gift(const TableSet& tables, const CsvRow& row, JsonRow& out);

// An item's position, or the mark that keeps it out of the shop.
int ShopOrder(const CsvRow& item, int position);

// "Aq_0003_01" for every size of that tank.
std::string FirstStepOf(const CsvRow& tank);

}  // namespace nv::bake::Derived
