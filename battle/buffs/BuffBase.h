#pragma once
#include <string_view>

#include "battle/animation/IEffectSpawner.h"
#include "battle/buffs/EnumBuffType.h"
#include "framework/core/ClassKey.h"

class BaseRole;
class IBuffTarget;
struct BuffParams;
struct BuffTemplate;

// A timed status on one role, built from a buff row. Its container ticks it once per frame,
// deinitialises it exactly once when its time is over (or the role goes) and drops it.
class BuffBase {
public:
    GAME_TYPE_KEY(BuffBase);
    // Sums of 1/60 s frame times miss round durations by a hair.
    static constexpr float TIME_EPSILON = 1e-4f;

    explicit BuffBase(int buffID);
    virtual ~BuffBase();
    BuffBase(const BuffBase&) = delete;
    BuffBase& operator=(const BuffBase&) = delete;

    // Nothing sets the stored type, so a kind that does not override this reports Undefined.
    virtual EnumBuffType BuffType() const { return _buffType; }
    // Stores the owner and shows the row's effect on it.
    virtual void Initialize(BaseRole* buffOwner);
    // Hands the effect back, once.
    virtual void Deinitialize();
    virtual void UpdateByModule();
    // Restarts the buff's time.
    virtual void Refresh();
    virtual void ForceActive() {}
    virtual void Active() {}
    // The parameters of the row in its kind's format, read before Initialize.
    virtual void ReadParams(BuffParams& /*params*/) {}
    // The class's type key, for the container's class tests.
    virtual std::string_view ClassType() const { return TYPE; }

    int BuffID() const;
    const BuffTemplate* Template() const { return _buffTemplate; }
    BaseRole* Owner() const { return _buffOwner; }
    bool IsTerminated() const { return _isTeriminated; }
    float Duration() const; // seconds
    float ElapsedTime() const { return _elapsedTime; }
    void ForceTerminate() { _isTeriminated = true; }
    const EffectHandle& ShownEffect() const { return _effectObject; }
    // Gives the shown effect back; a showing that is already over is left alone.
    void ReleaseEffect();

protected:
    // The battle's frame time: nothing passes while the battle is paused or not started.
    static float FrameTime();
    // The owner's buff-facing side; null when it has none.
    IBuffTarget* OwnerTarget() const;
    bool OwnerIsNormalEnemy() const;
    bool OwnerIsBoss() const;
    bool OwnerIsDead() const;

    const BuffTemplate* _buffTemplate = nullptr;
    BaseRole* _buffOwner = nullptr;
    EffectHandle _effectObject;
    float _elapsedTime = 0;
    bool _isTeriminated = false;
    EnumBuffType _buffType = EnumBuffType::Undefined;

private:
    friend class BuffContainer;
    // The container's tick pass that last ticked this buff.
    unsigned _tickedPass = 0;
};

// Declares a kind's type key and reports it to the container's class tests.
#define GAME_BUFF_CLASS(Name)                                                                                \
    GAME_TYPE_KEY(Name);                                                                                     \
    std::string_view ClassType() const override {                                                            \
        return TYPE;                                                                                         \
    }
