/*
 * Wraps a command of a concrete type T behind the CommandHolder interface, so it can be run and
 * given back without the caller knowing T.
 */
#pragma once
#include <string_view>

#include "framework/core/ClassKey.h"
#include "framework/core/CommandHolder.h"
#include "framework/core/CommandPool.h"

inline constexpr std::string_view COMMAND_HOLDER_NAME = "TCommandHolder";

template <class T> class TCommandHolder final : public CommandHolder {
public:
    static constexpr const char* TYPE = GenericTypeName<COMMAND_HOLDER_NAME, T>::VALUE;
    using TypeKeyOwner = TCommandHolder;

    TCommandHolder() : CommandHolder(TYPE) {}

    void Assemble(T* command) { _command = command; }
    void Reset() override { _command = nullptr; }
    void Run() override {
        if (_command)
            _command->Run();
    }
    /* Gives back the wrapped command, not the holder. It has to come before Reset, which forgets
       the pointer. */
    void Release() override { CommandPool::Release(_command); }

private:
    T* _command = nullptr;
};
