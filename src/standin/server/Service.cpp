/*
 * Keeps one process-wide list of named service factories, filled by registration objects as they
 * are constructed and handed out as a sorted copy; JSON routes are wrapped here into text routes.
 */
#include "standin/server/Service.h"

#include <algorithm>

namespace nv::standin {
namespace {

// A function-local static is built on first use, so registrations made during static
// initialisation find the list ready, whatever order the files are initialised in.
std::vector<ServiceRegistration::Entry>& Registered() {
    static std::vector<ServiceRegistration::Entry> entries;
    return entries;
}

}  // namespace

void Routes::Json(const char* path, JsonAnswer answer) {
    Text(path, "application/json",
         [answer = std::move(answer)](const Call& call) { return PrintJson(answer(call)); });
}

ServiceRegistration::ServiceRegistration(std::string name, Factory factory) {
    Registered().push_back({std::move(name), std::move(factory)});
}

std::vector<ServiceRegistration::Entry> ServiceRegistration::All() {
    std::vector<Entry> entries = Registered();
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

}  // namespace nv::standin
