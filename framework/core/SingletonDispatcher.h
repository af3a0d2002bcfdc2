#pragma once
#include <type_traits>

#include "framework/core/ClassKey.h"
#include "framework/core/GameMessageDispatcher.h"

// A dispatcher class with one process-wide instance (modules and module centres): the
// constructor stores it, the destructor forgets it, and the static message operations act on
// it and do nothing without one. Base is a GameMessageDispatcher taking the type key.
template <class T, class Base> class SingletonDispatcher : public Base {
public:
    static T* Instance() { return static_cast<T*>(_instance); }

    template <class M> static void AddMsgListener(const GameMessageDefine::CallbackHandler<M>& handler) {
        if (_instance)
            Bus()->template AddMsgListener<M>(handler);
    }
    template <class M, class Owner>
    static void AddMsgListener(std::type_identity_t<Owner>* target, void (Owner::*method)(M*)) {
        AddMsgListener<M>(GameMessageDefine::CallbackHandler<M>(target, method));
    }
    template <class M> static void RemoveMsgListener(const GameMessageDefine::CallbackHandler<M>& handler) {
        if (_instance)
            Bus()->template RemoveMsgListener<M>(handler);
    }
    template <class M, class Owner>
    static void RemoveMsgListener(std::type_identity_t<Owner>* target, void (Owner::*method)(M*)) {
        RemoveMsgListener<M>(GameMessageDefine::CallbackHandler<M>(target, method));
    }
    // Without an instance the message still goes back to the pool.
    template <class M> static void DispatchMsg(M* msg) { GameMessageDispatcher::DispatchOn(Bus(), msg); }

protected:
    SingletonDispatcher() : Base(ClassKey::GetType<T>()) { _instance = this; }
    ~SingletonDispatcher() override {
        if (_instance == this)
            _instance = nullptr;
    }

private:
    static GameMessageDispatcher* Bus() { return _instance; }
    static inline SingletonDispatcher* _instance = nullptr;
};

class BaseModule;
// The base of every module: class T gets its static _instance and message operations.
template <class T> using SingletonModule = SingletonDispatcher<T, BaseModule>;
