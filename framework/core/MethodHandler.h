#pragma once
#include <cstring>
#include <type_traits>

// A call-back bound to one object and one of its member functions. Two handlers are equal when
// they name the same object and the same member function, so a listener can unsubscribe by
// building a new handler from the same pair.
template <class Arg> class MethodHandler {
public:
    MethodHandler() = default;

    template <class Owner>
    MethodHandler(std::type_identity_t<Owner>* target, void (Owner::*method)(Arg))
        : _target(target), _invoke(target && method ? &Call<Owner> : nullptr) {
        static_assert(sizeof(method) <= sizeof(_method), "member function pointer too large");
        std::memcpy(_method, &method, sizeof(method));
    }

    void operator()(Arg arg) const {
        if (_invoke)
            _invoke(*this, arg);
    }
    explicit operator bool() const { return _invoke != nullptr; }
    bool operator==(const MethodHandler& o) const {
        return _target == o._target && _invoke == o._invoke &&
               std::memcmp(_method, o._method, sizeof(_method)) == 0;
    }
    const void* Target() const { return _target; }

private:
    struct Probe {};
    using Invoke = void (*)(const MethodHandler&, Arg);

    template <class Owner> static void Call(const MethodHandler& h, Arg arg) {
        void (Owner::*method)(Arg);
        std::memcpy(&method, h._method, sizeof(method));
        (static_cast<Owner*>(h._target)->*method)(arg);
    }

    void* _target = nullptr;
    // One function per owner class: it also tells member pointers of different classes apart.
    Invoke _invoke = nullptr;
    alignas(void*) unsigned char _method[sizeof(void(Probe::*)())] = {};
};
