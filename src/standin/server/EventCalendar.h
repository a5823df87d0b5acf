#pragma once

#include <optional>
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

// A setting that the game cannot use as it stands, named as "timedEvents[2].announcement.type", and why.
struct BoardFault {
    std::string setting;
    std::string why;
};

// What the game lacks to read an entry of the board, a page or a timed event, as "has no showLevel, ...": it
// stops reading the board at such an entry, and takes nothing that follows it. Nothing where it lacks
// nothing, or where its type is no whole number, which the game cannot read at all.
std::optional<std::string> WhatTheBoardLacks(const JsonValue& entry);

// The first of the rules, which their calendars can read (RunningEvents), that the game cannot use: one whose
// announcement is of no type that the game has, or lacks what the game needs of its type, or one of an event
// that runs at a moment at or after `now` where an earlier rule of the same event, or an announcement of it
// on the board, runs too. The game lists both, and runs the event by the times of the one that comes last.
std::optional<BoardFault> FaultOfRules(const JsonValue& rules, const JsonValue& board, DateTime now);

}  // namespace nv::standin
