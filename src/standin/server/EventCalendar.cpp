#include "standin/server/EventCalendar.h"

#include <array>
#include <optional>
#include <string>

#include <fmt/format.h>

namespace nv::standin {
namespace {

constexpr const char* kDateForm = "yyyy-MM-dd HH:mm:ss";

struct Period {
    DateTime start;
    DateTime end;
};

[[noreturn]] void Refuse(const std::string& why) {
    throw JsonRecordError("timedEvents: " + why);
}

DateTime ReadDate(const JsonValue& text) {
    if (!text.is_string()) Refuse("from and to are dates");
    const std::optional<DateTime> date = DateTime::Parse(text.get<std::string>());
    if (!date) Refuse("cannot read the date " + text.get<std::string>());
    return *date;
}

int ReadCount(const JsonValue& rule, const char* key) {
    const auto found = rule.find(key);
    if (found == rule.end() || !found->is_number_integer()) Refuse(std::string(key) + " is a whole number");
    return found->get<int>();
}

// The period that holds `now`, of those that the rule repeats; none between two of them.
std::optional<Period> PeriodAt(const JsonValue& rule, DateTime now) {
    const auto found = rule.find("every");
    if (found != rule.end() && !found->is_string()) Refuse("every is week or month");
    const std::string every = found == rule.end() ? "" : found->get<std::string>();
    const DateTime today = now.Date();
    if (every == "week" || every == "month") {
        const int from = ReadCount(rule, "from");
        const int days = ReadCount(rule, "days");
        if (days < 1) Refuse("days is at least 1");
        if (every == "week" && (from < 0 || from > 6)) Refuse("from of a week is a weekday, 0 (Sunday) to 6");
        if (every == "month" && (from < 1 || from > 31)) Refuse("from of a month is a day, 1 to 31");
        // The starts of this period and of the one before, which may still run.
        for (int back = 0; back <= days; ++back) {
            const DateTime day = today.AddDays(-back);
            const bool starts = every == "week" ? day.DayOfWeek() == from : day.Day() == from;
            if (!starts) continue;
            const Period period{day, day.AddDays(days)};
            if (now >= period.start && now < period.end) return period;
        }
        return std::nullopt;
    }
    if (!every.empty()) Refuse("every is week or month");
    if (!rule.contains("from") || !rule.contains("to")) Refuse("a rule has every, or from and to");
    // "to" is the moment the event ends, and a date alone is its midnight: the day that it names is left out
    // (where a gift code's "until" takes its day in), so a window that ends where it starts never runs.
    const Period period{ReadDate(rule.at("from")), ReadDate(rule.at("to"))};
    if (period.end <= period.start)
        Refuse(
            fmt::format("the rule from {} to {} never runs: \"to\" is left out, so one day runs to the next",
                        rule.at("from").get<std::string>(), rule.at("to").get<std::string>()));
    if (now >= period.start && now < period.end) return period;
    return std::nullopt;
}

}  // namespace

JsonValue RunningEvents(const JsonValue& rules, DateTime now) {
    JsonValue running = JsonValue::array();
    if (rules.is_null()) return running;
    if (!rules.is_array()) Refuse("the section is a list");
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const JsonValue& rule = rules[i];
        std::optional<Period> period;
        try {
            if (!rule.is_object() || !rule.contains("announcement")) Refuse("each rule has its announcement");
            period = PeriodAt(rule, now);
        } catch (const JsonRecordError& error) {
            // "timedEvents[2]: ...", the rule that it names.
            throw JsonRecordError(
                fmt::format("timedEvents[{}]{}", i, std::string_view(error.what()).substr(11)));
        }
        if (!period) continue;
        JsonValue announcement = rule.at("announcement");
        announcement["LimitTime"] = {{"StartTime", period->start.ToString(kDateForm)},
                                     {"EndTime", period->end.ToString(kDateForm)}};
        running.push_back(std::move(announcement));
    }
    return running;
}

bool EventRuns(const JsonValue& board, const JsonValue& rules, int type, DateTime now) {
    const auto isType = [type](const JsonValue& announcement) {
        const auto found = announcement.find("type");
        return found != announcement.end() && found->is_number_integer() && found->get<int>() == type;
    };
    for (const JsonValue& running : RunningEvents(rules, now)) {
        if (isType(running)) return true;
    }
    const JsonValue announcements =
        board.is_object() ? board.value("announcements", JsonValue()) : JsonValue();
    if (!announcements.is_array()) return false;
    for (const JsonValue& announcement : announcements) {
        if (!announcement.is_object() || !isType(announcement)) continue;
        const JsonValue limit = announcement.value("LimitTime", JsonValue());
        if (!limit.is_object()) continue;
        const std::optional<DateTime> start = DateTime::Parse(limit.value("StartTime", ""));
        const std::optional<DateTime> end = DateTime::Parse(limit.value("EndTime", ""));
        if (start && end && *start <= now && now < *end) return true;
    }
    return false;
}

std::vector<std::string> SettingsReadOf(const JsonValue& rules) {
    constexpr std::array kKeys{"every", "from", "to", "days", "announcement"};
    std::vector<std::string> settings;
    if (!rules.is_array()) return settings;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (!rules[i].is_object()) continue;
        for (const char* key : kKeys) {
            if (rules[i].contains(key)) settings.push_back(fmt::format("timedEvents[{}].{}", i, key));
        }
    }
    return settings;
}

}  // namespace nv::standin
