#include "framework/core/TimeCountingModule.h"

#include <cstdint>
#include <limits>

#include "engine/core/Time.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/OneMuniteCountingMessage.h"
#include "framework/core/OneSecondCountingMessage.h"
#include "framework/save/ArchiveModule.h"

TimeCountingModule::TimeCountingModule() = default;
TimeCountingModule::~TimeCountingModule() = default;

void TimeCountingModule::Update() {
    const float frame = engine::Time::DeltaTime();
    _secondCounting += frame;
    _minuteCounting += frame;
    // Restarted from zero, not reduced by the period: the overshoot is dropped.
    if (_secondCounting > 1.0f) {
        _secondCounting = 0;
        DispatchMsg(GameMessagePool::Get<OneSecondCountingMessage>());
    }
    if (_minuteCounting > 60.0f) {
        _minuteCounting = 0;
        RecordPlayTime();
        DispatchMsg(GameMessagePool::Get<OneMuniteCountingMessage>());
    }
}

void TimeCountingModule::RecordPlayTime() {
    const int32_t minutes = ArchiveModule::Get<int32_t>(PLAYTIME_KEY, 0);
    // Held at the largest count rather than wrapped past it (a signed overflow).
    if (minutes < std::numeric_limits<int32_t>::max())
        ArchiveModule::Set<int32_t>(PLAYTIME_KEY, minutes + 1);
}
