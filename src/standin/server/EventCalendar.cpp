#include "standin/server/EventCalendar.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace nv::standin {
namespace {

constexpr const char* kDateForm = "yyyy-MM-dd HH:mm:ss";

struct Period {
    DateTime start;
    DateTime end;
};

// The longest that an event of a week or of a month runs: one that runs longer begins again before it ends,
// so that it never ends, where the game shows it ending.
constexpr int kLongestWeekly = 7;
constexpr int kLongestMonthly = 31;

// The days in which the calendar, weekdays and the days of months together, comes round again.
constexpr int kCalendarCycle = 146'097;

// The board's entries as the game takes them, by type: its timed events, each with the event that it runs
// (12 and 13 are both the fortune wheel's), the daily login screen's picture, and the pages that its call
// board opens. It takes any other type as a page that closes the board.
constexpr std::array<std::pair<int, int>, 10> kEvents{
    {{12, 13}, {13, 13}, {14, 14}, {15, 15}, {16, 16}, {24, 24}, {25, 25}, {97, 97}, {98, 98}, {99, 99}}};
constexpr int kLoginPicture = 11;
constexpr std::array kPages{1, 2, 3, 4, 5, 6, 8, 9, 17, 18, 19};

// What the game needs of a page, and of the two sign-in calendars' events, their least level.
constexpr std::array kPageNeeds{"showLevel", "versionLimit", "channelLimit", "content"};
constexpr std::array kLevelledEvents{14, 16};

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
        if (const int longest = every == "week" ? kLongestWeekly : kLongestMonthly; days > longest)
            Refuse(
                fmt::format("days of an event of every {} is {} at most: one of {} days begins again before "
                            "it ends, so it never ends, where the game shows its end",
                            every, longest, days));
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

namespace {

// The type of an entry of the board as the game reads it, 0 where it has none; nothing where it is no whole
// number, which the game cannot read.
std::optional<int> TypeOf(const JsonValue& entry) {
    const auto found = entry.find("type");
    if (found == entry.end()) return 0;
    if (!found->is_number_integer()) return std::nullopt;
    return found->get<int>();
}

std::optional<int> EventOf(int type) {
    const auto found = std::ranges::find(kEvents, type, &std::pair<int, int>::first);
    return found == kEvents.end() ? std::nullopt : std::optional(found->second);
}

bool IsPage(int type) {
    return std::ranges::count(kPages, type) > 0;
}

// The periods of a rule's calendar that run at some moment within [from, until).
std::vector<Period> PeriodsWithin(const JsonValue& rule, DateTime from, DateTime until) {
    std::vector<Period> periods;
    const std::string every = rule.value("every", "");
    if (every.empty()) {
        const Period period{ReadDate(rule.at("from")), ReadDate(rule.at("to"))};
        if (period.start < until && from < period.end) periods.push_back(period);
        return periods;
    }
    const int start = rule.at("from").get<int>();
    const int days = rule.at("days").get<int>();
    for (DateTime day = from.Date().AddDays(-days); day < until; day = day.AddDays(1)) {
        if ((every == "week" ? day.DayOfWeek() : day.Day()) != start) continue;
        const Period period{day, day.AddDays(days)};
        if (from < period.end) periods.push_back(period);
    }
    return periods;
}

// Where both calendars run together at some moment from `now` on, the moment that they begin to, if any
// (which may be before `now`).
std::optional<DateTime> FirstTogether(const JsonValue& one, const JsonValue& other, DateTime now) {
    // A calendar of dates bounds the search to its period; two that repeat, to a whole turn of the calendar.
    DateTime from = now;
    DateTime until = now.Date().AddDays(kCalendarCycle);
    for (const JsonValue* rule : {&one, &other}) {
        if (!rule->value("every", "").empty()) continue;
        from = std::max(from, ReadDate(rule->at("from")));
        until = std::min(until, ReadDate(rule->at("to")));
    }
    if (!(from < until)) return std::nullopt;
    const std::vector<Period> ones = PeriodsWithin(one, from, until);
    const std::vector<Period> others = PeriodsWithin(other, from, until);
    for (std::size_t i = 0, j = 0; i < ones.size() && j < others.size();) {
        // The moment that they begin to run together, which stays as the moments pass, so that the bake
        // and a start a second later name it alike.
        const DateTime together = std::max(ones[i].start, others[j].start);
        if (std::max(together, from) < std::min(ones[i].end, others[j].end)) return together;
        ones[i].end < others[j].end ? ++i : ++j;
    }
    return std::nullopt;
}

std::string ShownTypes() {
    return "the game's events are of the types 12 to 16, 24, 25 and 97 to 99, 11 is the login screen's "
           "picture, "
           "and 1 to 6, 8, 9 and 17 to 19 are the pages that its board opens";
}

}  // namespace

std::optional<std::string> WhatTheBoardLacks(const JsonValue& entry) {
    const std::optional<int> type = TypeOf(entry);
    if (!type || !entry.is_object()) return std::nullopt;
    const bool levelled = std::ranges::count(kLevelledEvents, *type) > 0;
    if (!levelled && (EventOf(*type) || *type == kLoginPicture)) return std::nullopt;
    for (const char* key : kPageNeeds) {
        if (!entry.contains(key))
            return fmt::format(
                "has no {}, which the game needs of {} of type {}: it would stop reading the "
                "board there, and take nothing after it",
                key, levelled ? "an event" : "a page", *type);
        if (levelled) break;
    }
    return std::nullopt;
}

std::optional<BoardFault> FaultOfRules(const JsonValue& rules, const JsonValue& board, DateTime now) {
    if (!rules.is_array()) return std::nullopt;
    // The calendars of each event as the board holds them: its own announcements first, as dates, and then
    // the rules, in the order in which the game reads them.
    struct Calendar {
        std::string at;
        int event = 0;
        JsonValue rule;
    };
    std::vector<Calendar> calendars;
    const JsonValue announcements =
        board.is_object() ? board.value("announcements", JsonValue()) : JsonValue();
    for (std::size_t i = 0; announcements.is_array() && i < announcements.size(); ++i) {
        const JsonValue& entry = announcements[i];
        const std::optional<int> type = entry.is_object() ? TypeOf(entry) : std::nullopt;
        const std::optional<int> event = type ? EventOf(*type) : std::nullopt;
        const JsonValue limit = entry.is_object() ? entry.value("LimitTime", JsonValue()) : JsonValue();
        if (!event || !limit.is_object()) continue;
        const std::optional<DateTime> start = DateTime::Parse(limit.value("StartTime", ""));
        const std::optional<DateTime> end = DateTime::Parse(limit.value("EndTime", ""));
        if (start && end && *start < *end)
            calendars.push_back({fmt::format("board.announcements[{}]", i),
                                 *event,
                                 {{"from", start->ToString(kDateForm)}, {"to", end->ToString(kDateForm)}}});
    }
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const std::string at = fmt::format("timedEvents[{}]", i);
        const JsonValue& announcement = rules[i].at("announcement");
        const std::optional<int> type = announcement.is_object() ? TypeOf(announcement) : std::nullopt;
        if (!type) continue;  // the game's record of the board cannot read it
        const std::optional<int> event = EventOf(*type);
        if (!event && *type != kLoginPicture && !IsPage(*type))
            return BoardFault{
                announcement.contains("type") ? at + ".announcement.type" : at + ".announcement",
                fmt::format("{}, which the game takes as a page of the board of no kind that it shows, and "
                            "closes the board at it: {}",
                            announcement.contains("type") ? fmt::format("is {}", *type) : "has no type",
                            ShownTypes())};
        if (const std::optional<std::string> lacks = WhatTheBoardLacks(announcement))
            return BoardFault{at + ".announcement", *lacks};
        if (!event) continue;
        for (const Calendar& earlier : calendars) {
            if (earlier.event != *event) continue;
            if (const std::optional<DateTime> both = FirstTogether(earlier.rule, rules[i], now))
                return BoardFault{
                    at + ".announcement.type",
                    fmt::format(
                        "is {}, of the event that {} runs too, and both run from {}: the game would list "
                        "both, each with its own times, and run the event by the later one's alone",
                        *type, earlier.at, both->ToString(kDateForm))};
        }
        calendars.push_back({at, *event, rules[i]});
    }
    return std::nullopt;
}

}  // namespace nv::standin
