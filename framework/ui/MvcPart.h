#pragma once
#include <type_traits>

#include "framework/core/GameMessageDefine.h"
#include "framework/core/GameMessageDispatcher.h"

// What every part of an MVC owner shares: the owner's bus, reached through forwarding
// operations that do nothing until the part is assembled.
class MvcPart {
public:
    MvcPart() = default;
    virtual ~MvcPart() = default;
    MvcPart(const MvcPart&) = delete;
    MvcPart& operator=(const MvcPart&) = delete;

    template <class M> void AddMsgListener(const GameMessageDefine::CallbackHandler<M>& handler) {
        if (_main)
            _main->AddMsgListener<M>(handler);
    }
    template <class M, class Owner>
    void AddMsgListener(std::type_identity_t<Owner>* target, void (Owner::*method)(M*)) {
        AddMsgListener<M>(GameMessageDefine::CallbackHandler<M>(target, method));
    }
    template <class M> void RemoveMsgListener(const GameMessageDefine::CallbackHandler<M>& handler) {
        if (_main)
            _main->RemoveMsgListener<M>(handler);
    }
    template <class M, class Owner>
    void RemoveMsgListener(std::type_identity_t<Owner>* target, void (Owner::*method)(M*)) {
        RemoveMsgListener<M>(GameMessageDefine::CallbackHandler<M>(target, method));
    }
    // Without an owner the message still goes back to its pool.
    template <class M> void DispatchMsg(M* eventObj) { GameMessageDispatcher::DispatchOn(_main, eventObj); }

protected:
    GameMessageDispatcher* _main = nullptr;
};
