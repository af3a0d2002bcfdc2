#pragma once

// The listener list of one message class, seen without its class.
class IGameMessageCallback {
public:
    virtual ~IGameMessageCallback() = default;
    virtual bool IsEmpty() const = 0;
    virtual void Clear() = 0;
};
