#pragma once
#include <vector>

#include "battle/skills/ISkillTarget.h"
#include "enemies/base/SiblingBossController.h"
#include "enemies/bosses/fridge/Boss4003.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "framework/core/ClassKey.h"

class Boss4003BigBoss;
class Boss4003Fridge;
class FeedSuccessMessage;
class FeedFailedMessage;

// The fridge boss as its wave knows it: one health pool, a big boss that fights and takes the
// hits, and a fridge that the big boss feeds. Below 80 % health the big boss alternates close
// combat with feeding rounds; food that reaches the fridge is a delivery, food shot down a
// failure, and enough deliveries send the fridge out to fire one of its skills.
class Boss4003Controller : public SiblingBossController, public ISkillTarget {
public:
    GAME_TYPE_KEY(Boss4003Controller);
    // Food of one feeding round.
    static constexpr int ROUND_FOOD = 10;
    static constexpr float PHASE2_RATIO = 0.8f;
    // The fridge's feeding animation row.
    static constexpr int FEEDING_ANIMATION = 30711;

    Boss4003Controller();
    ~Boss4003Controller() override;

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void Deinitialize() override;
    void UpdateByModule() override;
    void GetDamage(DamageResult damageResult) override;

    void SpawnFridge();
    void SpawnBigBoss();
    void OnFeedSuccess(FeedSuccessMessage* msg);
    void OnFeedFailed(FeedFailedMessage* msg);
    void StartFeedFood();
    void WaitFeeding();
    void EndFeeding();
    void UpdateFirdge();

    // ISkillTarget: the big boss is aimed at, never the controller or the fridge.
    EnumSkillTargetKind SkillTargetKind() const override { return EnumSkillTargetKind::Compound; }
    void AppendTargetParts(std::vector<BaseRole*>& parts) override;

    Boss4003::Boss4003Phase CurrentPhase() const { return _currentPhase; }
    void SetPhase(Boss4003::Boss4003Phase phase) { _currentPhase = phase; }
    Boss4003BigBoss* BigBoss() const;
    Boss4003Fridge* Fridge() const;
    int FeedSuccessCount() const { return _feedSuccessCount; }
    int FeedFailedCount() const { return _feedFailedCount; }
    float WaitElapsed() const { return _waitElapsed; }
    // A place given from the boss's own spawn place (the level puts the boss, the template its
    // parts around it): the fridge's home is entry 0, the big boss's post entry 1.
    engine::Vector3 SpawnPlace(size_t index) const;
    engine::Vector3 PlaceFromOrigin(engine::Vector3 offset) const;

    int FridgeId = 0;
    int BigBossID = 0;
    int TotalFood = ROUND_FOOD;
    std::vector<engine::Vector3> SpawnPosition;
    int ChickenCount = 3;
    // Seconds a feeding round waits for its food at most: food stuck on its way, or never
    // released, must not hold the fight for ever.
    float FeedWaitLimit = 30;

private:
    template <class T> T* SpawnPart(int id, size_t place);
    // The round's food is all gone: none is coming (the feeding skill and its spawner are over)
    // and none is on its way.
    bool IsRoundFoodGone() const;
    void EndRound();
    engine::Routine DelayToDestroyParts();

    engine::Ref<Boss4003BigBoss> _boss4003BigBoss;
    engine::Ref<Boss4003Fridge> _boss4003Fridge;
    Boss4003::Boss4003Phase _currentPhase = Boss4003::Boss4003Phase::Undefined;
    int _feedSuccessCount = 0;
    int _feedFailedCount = 0;
    float _waitElapsed = 0;
    bool _isListening = false;
};
