// Keeps what players write in the feedback form. The log names the player and the length, never the words
// or the contact.

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "standin/server/Bounds.h"
#include "standin/server/CrowdWarning.h"
#include "standin/server/Database.h"
#include "standin/server/Place.h"
#include "standin/server/Players.h"
#include "standin/server/Request.h"
#include "standin/server/ServerConfig.h"
#include "standin/server/Service.h"

namespace nv::standin {
namespace {

// The bounds of its tables, from the operator's figures (Bounds.h).
const DeclaredBounds kBounds([](const TableTotals& totals) {
    return std::vector<TableBound>{
        {.table = "feedback",
         .texts = {{"text", 4 * 1000},
                   {"contact", 4 * 1000},
                   {"since", longest::kStamp},
                   {"source", longest::kSource}},
         .owner = "uid",
         .ownerName = "player",
         .perOwnerADay = 10,
         .total = totals.players / 2,
         .place = "source",
         .ageable = "1",  // what a player wrote is read within a month
         .stamp = "at",
         .keepSeconds = 30 * kSecondsADay},
    };
});

constexpr int kMostCharacters = 1000;  // as the bounds of its table allow

struct Feedback {
    int UID = 0;
    std::string FeedBack;
    std::string Email;
    JSON_FIELDS(UID, FeedBack, Email)
};

class FeedbackService : public Service {
public:
    explicit FeedbackService(ServiceContext& context) : m_database(context.database) {
        const ConfigSection settings = context.config.SettingsOf("feedback");
        m_longest = settings.Int("longest", m_longest, 1, kMostCharacters);
        m_longestContact = settings.Int("longestContact", m_longestContact, 1, kMostCharacters);
        m_database.Run(
            "CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY, uid INTEGER, text TEXT, contact "
            "TEXT, since TEXT, at INTEGER, source TEXT DEFAULT '')");
        // What a server kept that noted neither when in seconds nor where ages from this start, of no place.
        for (const char* column : {"at", "source"}) {
            if (!m_database.Run("SELECT 1 FROM pragma_table_info('feedback') WHERE name = ?", column).empty())
                continue;
            m_database.Run(fmt::format("ALTER TABLE feedback ADD COLUMN {} {}", column,
                                       column == std::string("at") ? "INTEGER" : "TEXT DEFAULT ''")
                               .c_str());
            if (column == std::string("at")) m_database.Run("UPDATE feedback SET at = ?", Seconds());
        }
    }

    void AddRoutes(Routes& routes) override {
        routes.Json("/feedback", [this](const Call& call) {
            return JsonValue{{"State", Keep(call.body, PlaceOf(call.peer))}};
        });
    }

private:
    // 1 when it is stored. A player the server has not registered, an empty text or one too long is refused.
    static int64_t Seconds() { return DateTime::UtcNow().Ticks() / TimeSpan::kTicksPerSecond; }

    // A player's feedback within a day is counted at each place apart, so that a stranger elsewhere who
    // names the player spends none of the player's own.
    int Keep(std::string_view body, const std::string& place) {
        std::optional<Feedback> feedback;
        try {
            feedback = ReadRequest<Feedback>(body);
        } catch (const JsonRecordError&) {
            return 0;
        }
        const int length = CharCount(feedback->FeedBack);
        const bool fits = length > 0 && length <= m_longest && CharCount(feedback->Email) <= m_longestContact;
        if (!fits || !IsPlayer(m_database, feedback->UID, place)) {
            m_refused.Say(fmt::format("from {} ({} characters)", feedback->UID, length));
            return 0;
        }
        m_database.Run(
            "INSERT INTO feedback (uid, text, contact, since, at, source) VALUES (?, ?, ?, ?, ?, ?)",
            feedback->UID, feedback->FeedBack, feedback->Email, DateTime::Now().ToString(), Seconds(), place);
        Log::Info("server: feedback from {} ({} characters)", feedback->UID, length);
        return 1;
    }

    Database& m_database;
    CrowdWarning m_refused{"server: feedback refused", Log::Level::Info};  // once in a while
    int m_longest = 1000;
    int m_longestContact = 100;
};

const ServiceRegistration kRegistration{
    "feedback", [](ServiceContext& context) { return std::make_unique<FeedbackService>(context); }};

}  // namespace
}  // namespace nv::standin
