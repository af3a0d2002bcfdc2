#pragma once
#include <cstring>
#include <type_traits>

// A call-back without arguments bound to one object and one of its member functions; equal to
// another when both name the same object and function, so it can be removed again.
class ActionHandler {
public:
    ActionHandler() = default;

    template <class Owner>
    ActionHandler(std::type_identity_t<Owner>* target, void (Owner::*method)())
        : _target(target), _invoke(target && method ? &Call<Owner> : nullptr) {
        static_assert(sizeof(method) <= sizeof(_method), "member function pointer too large");
        std::memcpy(_method, &method, sizeof(method));
    }

    void operator()() const {
        if (_invoke)
            _invoke(*this);
    }
    explicit operator bool() const { return _invoke != nullptr; }
    bool operator==(const ActionHandler& o) const {
        return _target == o._target && _invoke == o._invoke &&
               std::memcmp(_method, o._method, sizeof(_method)) == 0;
    }

private:
    struct Probe {};
    using Invoke = void (*)(const ActionHandler&);

    template <class Owner> static void Call(const ActionHandler& h) {
        void (Owner::*method)();
        std::memcpy(&method, h._method, sizeof(method));
        (static_cast<Owner*>(h._target)->*method)();
    }

    void* _target = nullptr;
    Invoke _invoke = nullptr;
    alignas(void*) unsigned char _method[sizeof(void(Probe::*)())] = {};
};
