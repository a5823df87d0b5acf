#include "engine/scene/Object.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/io/Assets.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"

namespace nv {
namespace {

struct Sentence {
    ObjectId id;
    double due;
};

struct Register {
    std::vector<std::uint32_t> freeIndices;
    std::vector<Sentence> doomed;
    std::vector<Object*> dead;
};

// Never destroyed: static Refs and routines may be touched while the program ends.
Register& TheRegister() {
    static Register* instance = new Register;
    return *instance;
}

}  // namespace

// Place 0 never has a tenant, so an empty id needs no test of its own.
constinit ObjectId::Tenant ObjectId::s_nobody{};
constinit ObjectId::Tenant* ObjectId::s_tenants = &s_nobody;

EmptyRef::EmptyRef(std::string_view typeName)
    : std::logic_error(fmt::format("used a {} that is absent or destroyed", typeName)) {}

Object::Object() {
    static auto& tenants = *new std::vector<ObjectId::Tenant>(1);
    std::vector<std::uint32_t>& freeIndices = TheRegister().freeIndices;
    if (freeIndices.empty()) {
        freeIndices.push_back(static_cast<std::uint32_t>(tenants.size()));
        tenants.push_back({});
        ObjectId::s_tenants = tenants.data();
    }
    m_id.index = freeIndices.back();
    freeIndices.pop_back();
    tenants[m_id.index].object = this;
    m_id.generation = ++tenants[m_id.index].generation;
}

Object::~Object() {
    // Only a constructor that threw gets here unburied.
    if (IsAlive()) ObjectId::s_tenants[m_id.index].object = nullptr;
}

void Object::Destroy(float delay) {
    TheRegister().doomed.push_back({m_id, Time::Exact() + delay});
}

void Object::Bury() {
    ObjectId::s_tenants[m_id.index].object = nullptr;
    TheRegister().freeIndices.push_back(m_id.index);
    TheRegister().dead.push_back(this);
}

void Object::DestroyDue() {
    // By index, because destruction hooks may sentence more objects.
    std::vector<Sentence>& doomed = TheRegister().doomed;
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        Object* object = doomed[i].id.Find();
        if (object && Time::HasReached(doomed[i].due)) object->DestroyNow();
    }
    std::erase_if(doomed, [](const Sentence& sentence) { return !sentence.id.Find(); });
}

void Object::ReleaseDead() {
    for (Object* object : std::exchange(TheRegister().dead, {})) {
        if (object->m_pins > 0) {
            TheRegister().dead.push_back(object);
        } else {
            delete object;
        }
    }
}

Object::Pin::Pin(const Object* object) : m_object(object) {
    if (m_object) ++m_object->m_pins;
}

Object::Pin::~Pin() {
    if (m_object) --m_object->m_pins;
}

void LogEscaped(const Object* culprit, const std::exception& error) {
    // Said already, in the line that ends the game.
    if (dynamic_cast<const Threads::NotStarted*>(&error)) return;
    // No fault of the game's, such as no descriptor left: what was left undone is done at the next try.
    if (const auto* asset = dynamic_cast<const Assets::AssetError*>(&error); asset && !asset->IsMissing()) {
        const std::string line =
            fmt::format("{} stopped: {}", culprit ? culprit->Path() : "a callback", error.what());
        asset->IsNews() ? Log::Warning("{}", line) : Log::Info("{}", line);
        return;
    }
    Log::Error("exception in {}: {}", culprit ? culprit->Path() : "a callback", error.what());
}

}  // namespace nv
