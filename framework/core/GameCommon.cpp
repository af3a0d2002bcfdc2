/*
 * Stateless helpers for text parsing, time formatting, weighted draws and skeleton playback. The
 * list parsers share Split, which cuts the text and drops empty parts, and ParseWhole, which
 * accepts a part only if all of it is a number. Bad input gives a default or is skipped, with an
 * error logged where a caller would otherwise see nothing.
 */
#include "framework/core/GameCommon.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WallClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/core/LogModule.h"

namespace {
// Cuts spaces and tabs only, and returns a view into the caller's text; a blank text becomes
// empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Succeeds only when the number fills the trimmed text: " 12 " gives 12, while "12a", an empty
// text and a value out of T's range fail.
template <class T> bool ParseWhole(std::string_view text, T& out) {
    text = Trim(text);
    // std::from_chars does not accept a leading plus, so it is taken off first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
} // namespace

// The division is done in double so that ceil sees the fraction: 101 coins / 50 = 2.02, which
// costs 3 diamonds, while 100 coins cost exactly 2.
int GameCommon::CalculateCurrencyExchangeValue(int lackofCoin) {
    return static_cast<int>(std::ceil(static_cast<double>(lackofCoin) / Diamond_To_Coin_Ratio));
}

// "a,,b" gives "a" and "b". Dropping empty parts shifts the later ones, so an index into the
// result is not a column number.
std::vector<std::string> GameCommon::Split(std::string_view s, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t end = s.find(separator, start);
        if (end == std::string_view::npos)
            end = s.size();
        if (end > start)
            parts.emplace_back(s.substr(start, end - start));
        // After the last part end is s.size(), so start moves one past it and ends the loop.
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> GameCommon::SplitStringToArrayByComma(std::string_view s) {
    return Split(s, ',');
}
std::vector<std::string> GameCommon::SplitStringToArrayByColon(std::string_view s) {
    return Split(s, ':');
}
std::vector<std::string> GameCommon::SplitStringToArrayBySemicolon(std::string_view s) {
    return Split(s, ';');
}

// "1, 2,x,3" gives 1, 2, 3. Skipped parts leave no gap, so positions in the result may differ from
// those in the text.
std::vector<int32_t> GameCommon::SplitStringToInt32ListByCommon(std::string_view s) {
    std::vector<int32_t> values;
    for (const std::string& part : Split(s, ',')) {
        int32_t value = 0;
        if (ParseWhole(part, value))
            values.push_back(value);
    }
    return values;
}

// Parts after the second are ignored: "1.5,2,9" gives (1.5, 2).
engine::Vector2 GameCommon::SplitStringToVector2ByComma(std::string_view s) {
    const std::vector<std::string> parts = Split(s, ',');
    if (parts.size() < 2)
        return {};
    float x = 0, y = 0;
    if (!ParseWhole(parts[0], x) || !ParseWhole(parts[1], y)) {
        LogModule::Error("not a pair of numbers: \"" + std::string(s) + "\"");
        return {};
    }
    return {x, y};
}

std::string GameCommon::UnitFloat2String(float value) {
    // The largest float has 39 digits before the point, so with sign, point, decimals and
    // terminator it still fits.
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(value));
    return text;
}

// Rounds to the nearest unit instead of cutting off: 1700 ms gives 2 in seconds.
int64_t GameCommon::GetCurrentTimeStamp(bool bflag) {
    using namespace std::chrono;
    const auto sinceEpoch = engine::WallClock::NowUtc().time_since_epoch();
    const double ms = duration<double, std::milli>(sinceEpoch).count();
    return static_cast<int64_t>(std::llround(bflag ? ms / 1000.0 : ms));
}

// Whole days are lost: 90061 seconds is 25 h 1 min 1 s and gives "01:01:01".
std::string GameCommon::TransTimeSecondIntToString(int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

// 1505 minutes is 25 h 5 min and gives "01:05".
std::string GameCommon::TransTimeMinuteIntToString(int64_t minutes) {
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d", static_cast<int>(minutes / 60 % 24),
                  static_cast<int>(minutes % 60));
    return text;
}

// With weights {2, 0, 3} the total is 5: draws 0 and 1 give index 0, draws 2 to 4 give index 2.
// Weights are relative and need not add up to 100.
int GameCommon::ProbabilityRandomNumber(const std::vector<int>& rate, engine::Random& random) {
    int total = 0;
    for (int weight : rate)
        total += weight;
    // An empty list or one with no positive total has nothing to draw from, and index 0 is
    // returned without using the generator.
    if (total <= 0)
        return 0;
    const int draw = random.Range(0, total);
    int running = 0;
    for (std::size_t i = 0; i < rate.size(); ++i) {
        running += rate[i];
        // The comparison is strict so that a zero weight is not picked: at draw 2 the running sum
        // at index 1 is still 2.
        if (running > draw)
            return static_cast<int>(i);
    }
    return 0;
}

void GameCommon::ShowSkeletonAnimation(engine::SkeletonGraphic* graphic, std::string_view animationName,
                                       bool isLoop, int track, float timeScale) {
    if (!graphic) {
        LogModule::Error("ShowSkeletonAnimation: no skeleton graphic to play \"" +
                         std::string(animationName) + "\"");
        return;
    }
    // The object is activated before the skeleton is initialised and played; it stays active even
    // if the check below finds no skeleton data.
    graphic->GetSceneObject()->SetActive(true);
    // A load still in flight is finished now, so the animation has a skeleton to start on.
    graphic->Initialize(false);
    engine::SkeletonAnimationState* state = graphic->AnimationState();
    if (!state) {
        LogModule::Error("ShowSkeletonAnimation: \"" + graphic->GetSceneObject()->Name() +
                         "\" has no skeleton data to play \"" + std::string(animationName) + "\"");
        return;
    }
    graphic->SetTimeScale(timeScale);
    // The setup pose and the cleared tracks remove what an earlier animation left, on other tracks
    // too, before the new one starts.
    graphic->GetSkeleton()->SetToSetupPose();
    state->ClearTracks();
    state->SetAnimation(track, animationName, isLoop);
}

// Finds the graphic on the rect's own object and forwards to the overload above. A null rect takes
// the same error path as a missing component and is logged as "(none)".
void GameCommon::ShowSkeletonAnimation(engine::RectTransform* rect, std::string_view animationName,
                                       bool isLoop, int track, float timeScale) {
    engine::SkeletonGraphic* graphic =
        rect ? rect->GetSceneObject()->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (!graphic) {
        LogModule::Error("ShowSkeletonAnimation: no SkeletonGraphic on \"" +
                         (rect ? rect->GetSceneObject()->Name() : std::string("(none)")) + "\" to play \"" +
                         std::string(animationName) + "\"");
        return;
    }
    ShowSkeletonAnimation(graphic, animationName, isLoop, track, timeScale);
}
