#pragma once

#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

namespace nv::standin {

// In place of the phone's SMS verification service. A code that would go out by text message is drawn here
// and shown to the person at the desktop in a banner over the game; a check of it answers as the service
// would, later, through the bridge.
namespace SmsCenter {

// "SMS.getCode" [type, number, zone] and "SMS.commitCode" [number, zone, code].
bool Handles(std::string_view method);
void Call(std::string_view method, const JsonValue& arguments);

// The last code sent, for the pilot and for tests; empty before the first.
std::string LastCode();

}  // namespace SmsCenter

}  // namespace nv::standin
