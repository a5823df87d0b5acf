/*
 * Turns ranking replies into records by splitting the quoted text at one separator per level: a
 * comma between the player's standing and the rows, '*' between rows, '#' between a row's cells.
 * ParseRanking runs the same parse as DataGameEntryWithMe and keeps just the rows. A piece that
 * cannot be read makes the whole result nullopt.
 */
#include "game/net/GameEntryRecords.h"

#include "engine/core/Text.h"

namespace nv {
namespace {

// Empty without a quotation mark.
std::string Quoted(std::string_view reply) {
    const std::vector<std::string> pieces = Split(reply, '"');
    return pieces.size() > 1 ? pieces[1] : std::string();
}

// The rank is the sixth cell: "7#h#g#Ann#50#3" gives UserName "Ann", UserScore "50" and rank 3.
// Cells after it are ignored.
std::optional<DataGameEntryRes> ParseRow(std::string_view row) {
    const std::vector<std::string> cells = Split(row, '#');
    const std::optional<int> rank = cells.size() >= 6 ? ParseInt(cells[5]) : std::nullopt;
    if (!rank) return std::nullopt;
    return DataGameEntryRes{.UserID = cells[0],
                            .UserHead = cells[1],
                            .UserScore = cells[4],
                            .UserRankScore = *rank,
                            .UserName = cells[3],
                            .GameName = cells[2]};
}

}  // namespace

std::optional<std::vector<DataGameEntryRes>> DataGameEntryRes::ParseRanking(std::string_view reply) {
    std::optional<DataGameEntryWithMe> page = DataGameEntryWithMe::Parse(reply);
    if (!page) return std::nullopt;
    return std::move(page->ResUserInfo);
}

// An empty rows piece is a ranking without rows, as beyond the last place.
std::optional<DataGameEntryWithMe> DataGameEntryWithMe::Parse(std::string_view reply) {
    // Three pieces take two quotation marks, so a reply cut off before the closing one is refused
    // here; Quoted alone would accept it.
    if (Split(reply, '"').size() < 3) return std::nullopt;
    const std::vector<std::string> parts = Split(Quoted(reply), ',');
    // "120_4,<rows>" gives MyScore "120" and MyRankScore 4. Without a comma the whole text is
    // rows, and the standing keeps its defaults.
    const bool hasStanding = parts.size() > 1;

    DataGameEntryWithMe page;
    if (hasStanding) {
        const std::vector<std::string> standing = Split(parts[0], '_');
        const std::optional<int> rank = standing.size() > 1 ? ParseInt(standing[1]) : std::nullopt;
        if (!rank) return std::nullopt;
        page.MyScore = standing[0];
        page.MyRankScore = *rank;
    }
    const std::string& rows = parts[hasStanding ? 1 : 0];
    if (rows.empty()) return page;
    for (const std::string& text : Split(rows, '*')) {
        std::optional<DataGameEntryRes> row = ParseRow(text);
        if (!row) return std::nullopt;
        page.ResUserInfo.push_back(std::move(*row));
    }
    return page;
}

std::optional<DataGameEntryOfBase> DataGameEntryOfBase::Parse(std::string_view reply) {
    const std::vector<std::string> cells = Split(Quoted(reply), '*');
    // A reply without a quotation mark ends here too, since Quoted gives an empty text.
    if (cells.size() < 4) return std::nullopt;
    return DataGameEntryOfBase{cells[0], cells[1], cells[2], cells[3]};
}

}  // namespace nv
