#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {
class Random;
class RectTransform;
class SkeletonGraphic;
} // namespace engine

// Game-wide constants and small helpers.
class GameCommon {
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr float GAME_DATA_VERSION = 0.0f;
    static constexpr float HorizonLine = -2.0f;
    static constexpr float PlayerSize = 2.0f;
    static constexpr int TENTACLE_LIMIT = 3;
    static constexpr int MAX_TENTACLE_LIMIT = 12;
    static constexpr int MAX_SLOT_LIMIT = 8;
    static constexpr int DEFAULT_SLOT = 8;
    static constexpr int DEFAULT_TENTACLEID = 7117;
    static constexpr int DEFAULT_ROLE = 1;
    static constexpr int Diamond_To_Coin_Ratio = 50;

    static constexpr int LOAD_DATA_VERSION = 0;
    static constexpr int DEFAULT_HEALTH = 5;
    static constexpr int MAX_CHAPTER = 10;
    static constexpr int MAX_LEVEL = 6;
    static constexpr int FREE_REFRESH_TIME = 4;
    static constexpr std::array<int, 13> TUTORIAL_TENTACLES = {7129, 7103, 7115, 7128, 7106, 7109, 7111,
                                                               7113, 7124, 7115, 7116, 7127, 7128};

    // A per-second speed as the step of one frame: movers step by frames, not by elapsed time.
    static constexpr float MoveSpeedPerFrame(float moveSpeed) { return moveSpeed / FRAME_RATE; }
    // Diamonds that buy the missing coins, rounded up.
    static int CalculateCurrencyExchangeValue(int lackofCoin);

    // Parts between the separators, empty parts dropped.
    static std::vector<std::string> SplitStringToArrayByComma(std::string_view s);
    static std::vector<std::string> SplitStringToArrayByColon(std::string_view s);
    static std::vector<std::string> SplitStringToArrayBySemicolon(std::string_view s);
    // The comma parts that are 32-bit integers, in order; the others are skipped.
    static std::vector<int32_t> SplitStringToInt32ListByCommon(std::string_view s);
    // The first two comma parts as numbers; (0, 0) with fewer parts, and (0, 0) with an error
    // logged when a part is not a number.
    static engine::Vector2 SplitStringToVector2ByComma(std::string_view s);

    // Exactly two decimals.
    static std::string UnitFloat2String(float value);
    // Now (UTC) since 1970 in whole seconds when bflag, else in whole milliseconds.
    static int64_t GetCurrentTimeStamp(bool bflag);
    // "hh:mm:ss" of a duration; the hours are taken within the day.
    static std::string TransTimeSecondIntToString(int64_t seconds);
    // "hh:mm" of a duration in minutes; the hours are taken within the day.
    static std::string TransTimeMinuteIntToString(int64_t minutes);

    // A weighted index: the first whose running sum of weights exceeds a uniform draw below the
    // total; 0 when none does.
    static int ProbabilityRandomNumber(const std::vector<int>& rate, engine::Random& random);

    // Plays a screen skeleton from the start: activates its object, sets the time scale, puts the
    // skeleton back in its setup pose, clears every track and starts the animation on the track.
    // The second form takes the graphic on the rect's object; a missing one is logged.
    static void ShowSkeletonAnimation(engine::SkeletonGraphic* graphic, std::string_view animationName,
                                      bool isLoop, int track = 0, float timeScale = 1);
    static void ShowSkeletonAnimation(engine::RectTransform* rect, std::string_view animationName, bool isLoop,
                                      int track = 0, float timeScale = 1);

private:
    static std::vector<std::string> Split(std::string_view s, char separator);
};
