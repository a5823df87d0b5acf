#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace nv {

class Object;

// A place in the table of living objects, and which of its tenants is meant.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    Object* Find() const {
        const Tenant& tenant = s_tenants[index];
        return tenant.generation == generation ? tenant.object : nullptr;
    }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    struct Tenant {
        Object* object;
        std::uint32_t generation;
    };
    static Tenant s_nobody;
    static Tenant* s_tenants;
};

// What nodes and components share: an identity that Refs can test, and a death in two steps. A
// destroyed object is gone for every Ref at once, but its memory stays until the frame is over, so
// code may destroy its own object and run on to its end.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return m_id; }
    bool IsAlive() const { return m_id.Find() != nullptr; }

    // At the end of this frame, or of the first frame after a delay in game time.
    void Destroy(float delay = 0);
    virtual void DestroyNow() = 0;

    // Where the object is, for the log.
    virtual std::string Path() const = 0;

    // Keeps an object's memory, not its life.
    class Pin {
    public:
        explicit Pin(const Object* object = nullptr);
        ~Pin();
        Pin(const Pin&) = delete;

    private:
        const Object* m_object;
    };

    // The frame loop's last two steps.
    static void DestroyDue();
    static void ReleaseDead();

protected:
    Object();
    virtual ~Object();

    // Empties every Ref to this object and hands its memory over to ReleaseDead.
    void Bury();

private:
    ObjectId m_id;
    mutable int m_pins = 0;
};

void LogEscaped(const Object* culprit, const std::exception& error);

// Runs a hook or a callback. An exception ends it, is logged with the culprit's path, and goes no further.
template <class F>
void Guard(const Object* culprit, F&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        LogEscaped(culprit, error);
    }
}

}  // namespace nv
