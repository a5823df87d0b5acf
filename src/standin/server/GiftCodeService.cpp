// The gift-code server: the codes of the configuration's "giftCodes" section, each with its items, the days
// on which it may be used and whether one player alone may use it. Codes compare upper-cased, and the uses
// are kept in the database, each with the key that the game sent with it and the items it gave: the same key
// again from the same player is a retry of that use (its answer was lost on the way), and gets the same
// items.

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "engine/scene/Element.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextInput.h"
#include "standin/server/Bounds.h"
#include "standin/server/CrowdWarning.h"
#include "standin/server/Database.h"
#include "standin/server/Place.h"
#include "standin/server/Players.h"
#include "standin/server/Request.h"
#include "standin/server/SaleCheck.h"
#include "standin/server/ServerConfig.h"
#include "standin/server/Service.h"

namespace nv::standin {
namespace {

// The bounds of its tables, from the operator's figures (Bounds.h).
const DeclaredBounds kBounds([](const TableTotals& totals) {
    return std::vector<TableBound>{
        {.table = "giftCodeUses",
         .texts = {{"code", longest::kCode}, {"userId", 16}, {"requestKey", 64}, {"items", 64 * 1024}},
         .key = {"code", "userId"},
         .owner = "userId",
         .ownerName = "player",
         .perOwner = kMostGiftCodeUses,  // each code once: no total that players can fill before their own
         .total = totals.players * kMostGiftCodeUses,
         .forEachPlayer = kMostGiftCodeUses},
    };
});

constexpr size_t kLongestId = 10;

// The states of a reply, as the game reads them.
enum State { Given = 1, NotYet, Over, Used, NoSuchCode, Fault };

struct Item {
    std::string equipId;
    int count = 0;
    JSON_FIELDS(equipId, count)
};

struct CodeSetting {
    std::string code;
    std::vector<Item> items;
    std::string from;   // the first day of use, "" for always
    std::string until;  // the last day of use, "" for always
    bool once = false;  // one player alone may use it
    JSON_FIELDS(code, items, from, until, once)
};

struct Section {
    std::vector<CodeSetting> codes;
    JSON_FIELDS(codes)
};

struct UseRequest {
    std::string code;
    std::string channelId;
    std::string cdkCode;
    std::string userId;
    std::string requestKey;  // empty from a game that sends none: its requests are never retries
    JSON_FIELDS(code, channelId, cdkCode, userId, requestKey)
};

struct Reply {
    std::string cdkCode;
    int canUse = 0;
    int state = 0;
    std::vector<Item> cdkEquipItem;
    JSON_FIELDS(cdkCode, canUse, state, cdkEquipItem)
};

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return text;
}

// The game's field of a code, its template as the bake made it: what the field takes (its TextInput's limit
// and digits) is read there, where the game reads it, and held to with the field's own rule, so that the
// start follows the template.
constexpr const char* kCodeFieldTemplate = "UI/ITiny/ViewTiny_CDK";
constexpr const char* kCodeFieldName = "code";
const Assets::Needed kCodeField({Template::FileOf(kCodeFieldTemplate)},
                                "the gift code's field, whose length the server holds its codes to");

// The element of the field's input among the template's, or null.
const Element* FieldInput(const Element& element, bool inField = false) {
    if (inField && element.tag == "TextInput") return &element;
    for (const Element& child : element.children) {
        if (const Element* found = FieldInput(child, inField || element.Get("name") == kCodeFieldName))
            return found;
    }
    return nullptr;
}

// What the field takes, as its template sets it.
struct CodeField {
    int limit = 0;  // the most characters, 0 for any number
    bool digitsOnly = false;
};

// The field, or nothing where the template is not there or has no field (the start then says so, and holds no
// code to a length).
std::optional<CodeField> TypedCodeField() {
    const std::string file = Template::FileOf(kCodeFieldTemplate);
    std::optional<CodeField> field;
    if (const std::optional<std::string> text = Assets::TryRead(file)) {
        try {
            if (const Element root = Element::Parse(*text, file); const Element* input = FieldInput(root)) {
                CodeField read;
                const std::string digits = input->Get("digits");
                if (FromText(input->Get("limit", "0"), read.limit) &&
                    (digits.empty() || FromText(digits, read.digitsOnly)))
                    field = CodeField{.limit = std::max(read.limit, 0), .digitsOnly = read.digitsOnly};
            }
        } catch (const TemplateError&) {
        }
    }
    if (!field)
        Log::Warning("{}: no field of a gift code, whose length the codes are then not held to", file);
    return field;
}

// Why no player can send a code: longer than the field takes, with a byte that the field leaves out, or of
// Chinese ideographs alone, which the game says are mistyped and does not send.
std::optional<std::string> WhyNoPlayerCanType(const std::string& code,
                                              const std::optional<CodeField>& field) {
    const CodeField taking = field.value_or(CodeField());
    if (taking.limit > 0 && CharCount(code) > taking.limit)
        return fmt::format("longer than the {} characters that the game's field of a code takes",
                           taking.limit);
    if (TextInput::Taken(code, 0, taking.digitsOnly) != code)
        return std::string(
            taking.digitsOnly
                ? "with a character other than a digit, which the game's field of a code leaves out"
                : "with a control character, which the game's field of a code leaves out");
    for (std::size_t at = 0; at < code.size();) {
        if (!IsChineseIdeograph(NextChar(code, at))) return std::nullopt;
    }
    return std::string("of Chinese characters alone, which the game does not send");
}

// A day of the setting, or nothing when it does not parse.
std::optional<DateTime> Day(const std::string& text) {
    const std::optional<DateTime> day = DateTime::Parse(text);
    return day ? std::optional(day->Date()) : std::nullopt;
}

class GiftCodeService : public Service {
public:
    explicit GiftCodeService(ServiceContext& context) : m_database(context.database) {
        const ConfigSection settings = context.config.SettingsOf("giftCodes");
        m_section = settings.Read<Section>();
        // Each player uses each code once at most, so that the uses' table has room for every player's.
        if (m_section.codes.size() > static_cast<size_t>(kMostGiftCodes))
            settings.Refuse("codes", fmt::format("a list of at most {} codes", kMostGiftCodes));
        std::set<std::string> codes;
        const std::set<std::string> items = ItemIdsOf(context.tables);
        const std::map<std::string, int> gear = MostUpgradesOf(context.tables);
        const int highest = HighestUpgradeOf(context.tables);
        const std::optional<CodeField> field = TypedCodeField();
        for (std::size_t i = 0; i < m_section.codes.size(); ++i) {
            CodeSetting& setting = m_section.codes[i];
            const std::string at = fmt::format("codes[{}]", i);
            setting.code = Upper(setting.code);
            // A request finds the first of a code alone.
            if (!codes.insert(setting.code).second)
                settings.RefuseAt(at + ".code",
                                  "must be each code once (upper-cased), not " + setting.code + " twice");
            if (setting.code.empty()) settings.RefuseAt(at + ".code", "must be a code, not empty");
            // One that no player can send is never used, as a key that nothing reads: an older file still
            // starts.
            if (const std::optional<std::string> why = WhyNoPlayerCanType(setting.code, field))
                context.config.places->LeftAside(
                    context.config.Say(fmt::format("giftCodes.{}.code", at),
                                       fmt::format("is {}, {}: no player can use it, and it is left aside",
                                                   config_detail::Shown(setting.code), *why)));
            for (std::size_t j = 0; j < setting.items.size(); ++j) {
                const Item& item = setting.items[j];
                CheckAGivenItem(settings, fmt::format("{}.items[{}]", at, j), "equipId", item.equipId,
                                "count", item.count, items);
                // A rod's or a reel's count is its upgrades, which the game gives up to its highest alone.
                if (gear.contains(item.equipId) && item.count > highest)
                    context.config.places->LeftAside(context.config.Say(
                        fmt::format("giftCodes.{}.items[{}].count", at, j),
                        fmt::format(
                            "is {}, where the game gives a rod or a reel {} upgrades at most: the rest "
                            "is left aside",
                            item.count, highest)));
            }
            for (const char* key : {"from", "until"}) {
                const std::string& day = key == std::string_view("from") ? setting.from : setting.until;
                if (!day.empty() && !Day(day))
                    settings.RefuseAt(fmt::format("{}.{}", at, key), "must be a day, not " + day);
            }
            // Both days are used in: a code whose last day comes before its first is never used.
            if (!setting.from.empty() && !setting.until.empty() && *Day(setting.until) < *Day(setting.from))
                settings.RefuseAt(at + ".until",
                                  fmt::format("is {}, before the first day {}: the code is never used, as "
                                              "its last day must not come before its first",
                                              setting.until, setting.from));
        }
        m_database.Run(
            "CREATE TABLE IF NOT EXISTS giftCodeUses (code TEXT, userId TEXT, used INTEGER,"
            " PRIMARY KEY (code, userId))");
        // A database of a server that kept no keys gains the columns; its uses have none, and stay spent.
        for (const char* column : {"requestKey", "items"}) {
            if (m_database.Run("SELECT 1 FROM pragma_table_info('giftCodeUses') WHERE name = ?", column)
                    .empty())
                m_database.Run(
                    ("ALTER TABLE giftCodeUses ADD COLUMN " + std::string(column) + " TEXT").c_str());
        }
    }

    void AddRoutes(Routes& routes) override {
        routes.Json("/cdk", [this](const Call& call) { return ToJson(Use(call.body, PlaceOf(call.peer))); });
    }

private:
    Reply Use(std::string_view body, const std::string& place) {
        const UseRequest request = ReadRequest<UseRequest>(body);
        Require(request.code == "PEC0001", "code is not PEC0001");
        Require(!request.cdkCode.empty(), "cdkCode is empty");
        Reply reply{.cdkCode = request.cdkCode};
        const std::optional<std::string> player = Player(request.userId, place);
        if (!player) {
            m_noPlayer.Say(Shown(request.userId));
            reply.state = Fault;
            return reply;
        }
        reply.state = Judge(Upper(request.cdkCode), *player, request.requestKey, reply);
        return reply;
    }

    // The id as the number of a registered player, in its one spelling; nothing for any other.
    std::optional<std::string> Player(const std::string& userId, const std::string& place) {
        const bool digits = !userId.empty() && userId.size() <= kLongestId &&
                            userId.find_first_not_of("0123456789") == std::string::npos;
        const std::optional<int> uid = digits ? ParseInt(userId) : std::nullopt;
        if (!uid || *uid <= 0 || !IsPlayer(m_database, *uid, place)) return std::nullopt;
        return std::to_string(*uid);
    }

    // A retry keeps the answer of the use it repeats, with the items that the use gave, though the code's
    // days have passed since, or the code has left the configuration (its campaign ended) or gives other
    // items now: the use was spent, and the game may never have granted it.
    int Judge(const std::string& code, const std::string& userId, const std::string& key, Reply& reply) {
        if (!key.empty()) {
            const std::vector<JsonValue> use = m_database.Run(
                "SELECT items FROM giftCodeUses WHERE code = ? AND userId = ? AND requestKey = ?", code,
                userId, key);
            if (!use.empty()) {
                const JsonValue& items = use.front().at("items");
                FromJson(items.is_string() ? ParseJson(items.get<std::string>()) : JsonValue::array(),
                         reply.cdkEquipItem);
                m_givenAgain.Say(fmt::format("{} to {}", code, userId));
                return Given;
            }
        }
        const auto setting = std::ranges::find(m_section.codes, code, &CodeSetting::code);
        // A code that has left the configuration is still one that this player spent, if the uses say so.
        if (setting == m_section.codes.end()) return UsedBy(code, userId) ? Used : NoSuchCode;
        const std::optional<DateTime> from =
            setting->from.empty() ? DateTime(1, 1, 1, 0, 0, 0) : Day(setting->from);
        const std::optional<DateTime> until =
            setting->until.empty() ? DateTime(9999, 12, 31, 0, 0, 0) : Day(setting->until);
        if (!from || !until) return Fault;
        const DateTime today = DateTime::Now().Date();
        if (today < *from) return NotYet;
        if (today > *until) return Over;
        const bool used = setting->once
                              ? !m_database.Run("SELECT 1 FROM giftCodeUses WHERE code = ?", code).empty()
                              : UsedBy(code, userId);
        if (used) return Used;
        m_database.Run(
            "INSERT INTO giftCodeUses (code, userId, used, requestKey, items) VALUES (?, ?, ?, ?, ?)", code,
            userId, DateTime::UtcNow().Ticks(), key, PrintJson(ToJson(setting->items)));
        reply.cdkEquipItem = setting->items;
        return Given;
    }

    bool UsedBy(const std::string& code, const std::string& userId) {
        return !m_database.Run("SELECT 1 FROM giftCodeUses WHERE code = ? AND userId = ?", code, userId)
                    .empty();
    }

    // Said once in a while, with how many more.
    CrowdWarning m_noPlayer{"server: /cdk: a userId that is no registered player's"};
    CrowdWarning m_givenAgain{"server: a gift code given again, for the same request", Log::Level::Info};
    Database& m_database;
    Section m_section;
};

const ServiceRegistration kRegistration{
    "giftcodes", [](ServiceContext& context) { return std::make_unique<GiftCodeService>(context); }};

}  // namespace
}  // namespace nv::standin
