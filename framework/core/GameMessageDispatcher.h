#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/core/ClassKey.h"
#include "framework/core/GameMessageCallback.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/ReusableObject.h"

// A message bus of its own: listeners subscribe per message class and hear only what is
// dispatched on this dispatcher. Every module, centre, game state and screen is one.
class GameMessageDispatcher : public ReusableObject {
public:
    template <class T> using Handler = GameMessageDefine::CallbackHandler<T>;

    explicit GameMessageDispatcher(std::string_view ownerType);
    ~GameMessageDispatcher() override;

    template <class T> void AddMsgListener(const Handler<T>& handler) {
        if (!handler)
            return;
        GameMessageCallback<T>* list = Find<T>();
        if (!list) {
            auto created = std::make_unique<GameMessageCallback<T>>();
            list = created.get();
            _callbacks.push_back({ClassKey::GetIndex<T>(), std::move(created)});
        }
        list->Register(handler);
    }
    template <class T, class Owner>
    void AddMsgListener(std::type_identity_t<Owner>* target, void (Owner::*method)(T*)) {
        AddMsgListener<T>(Handler<T>(target, method));
    }

    // An emptied list counts as gone; its object is kept so that a dispatch walking it stays
    // valid and a later subscription needs no allocation.
    template <class T> void RemoveMsgListener(const Handler<T>& handler) {
        if (GameMessageCallback<T>* list = Find<T>())
            list->Deregister(handler);
    }
    template <class T, class Owner>
    void RemoveMsgListener(std::type_identity_t<Owner>* target, void (Owner::*method)(T*)) {
        RemoveMsgListener<T>(Handler<T>(target, method));
    }

    // Calls T's listeners in subscription order, then returns the message to the pool, also
    // when a listener throws (the exception still reaches the caller).
    template <class T> void DispatchMsg(T* msg) {
        if (!msg)
            return;
        ReleaseAfterDispatch release(msg);
        if (GameMessageCallback<T>* list = Find<T>())
            list->Invoke(msg);
    }

    // The static forms of the owners: a missing dispatcher calls nobody but still takes the
    // message back, so the sender's message is never lost to the pool.
    template <class T> static void DispatchOn(GameMessageDispatcher* dispatcher, T* msg) {
        if (!msg)
            return;
        if (dispatcher) {
            dispatcher->DispatchMsg(msg);
        } else {
            GameMessagePool::Release(msg);
        }
    }

    template <class T> std::size_t ListenerCount() const {
        const GameMessageCallback<T>* list = Find<T>();
        return list ? list->Count() : 0;
    }

    // Removes every listener of every message class.
    void Reset() override;

private:
    struct Slot {
        int classIndex;
        std::unique_ptr<IGameMessageCallback> callback;
    };
    struct ReleaseAfterDispatch {
        explicit ReleaseAfterDispatch(ReusableObject* msg) : _msg(msg) {}
        ~ReleaseAfterDispatch() { GameMessagePool::Release(_msg); }
        ReleaseAfterDispatch(const ReleaseAfterDispatch&) = delete;
        ReleaseAfterDispatch& operator=(const ReleaseAfterDispatch&) = delete;
        ReusableObject* _msg;
    };

    template <class T> GameMessageCallback<T>* Find() const {
        const int index = ClassKey::GetIndex<T>();
        for (const Slot& slot : _callbacks)
            if (slot.classIndex == index)
                return static_cast<GameMessageCallback<T>*>(slot.callback.get());
        return nullptr;
    }

    std::vector<Slot> _callbacks;
};
