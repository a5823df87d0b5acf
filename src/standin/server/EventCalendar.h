#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/io/JsonRecord.h"

namespace nv::standin {

// The timed events of the configuration's "timedEvents" section, each on its calendar: every week from a
// weekday, every month from a day, or between two dates. Gives the board's announcements of those that run
// at `now`, each with the period that holds it. Throws JsonRecordError for a rule that cannot be read.
JsonValue RunningEvents(const JsonValue& rules, DateTime now);

// The settings of the rules that their reader takes, named as "timedEvents[2].every": each rule's calendar
// and its announcement, which goes to the game as it stands.
std::vector<std::string> SettingsReadOf(const JsonValue& rules);

// Whether an event of `type` runs at `now` on the board: one of its own announcements whose LimitTime holds
// `now`, or one of the timed events' rules. Throws JsonRecordError for a rule that cannot be read.
bool EventRuns(const JsonValue& board, const JsonValue& rules, int type, DateTime now);

}  // namespace nv::standin
